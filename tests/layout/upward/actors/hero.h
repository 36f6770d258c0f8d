// Below it in the list stands the effects folder, which may not include this.
#pragma once
#include "effects/sparks.h"
