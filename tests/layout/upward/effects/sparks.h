// A lower layer reaching up: the check must refuse this include.
#pragma once
#include "actors/hero.h"
#include "render/texture.h"
