// The fields of one replay line after its first word: the input changes and the window messages
// of a frame, written and read back.
#pragma once

#include <string>
#include <string_view>

#include "input/frame_input.h"

namespace vantrel {

// " k=1e,cb m=3,-1,0,1 w=D41" for the changes and messages of `frame` (empty when none), each
// field after a space.
std::string FormatFrameFields(const ReplayFrame& frame);

// Reads the space-separated fields of a frame line into `frame` (its input changes and
// messages; the milliseconds are not among them). False with `error` for a field that is
// malformed, repeated, unknown or past its limits.
bool ParseFrameFields(std::string_view fields, ReplayFrame& frame, std::string& error);

// Splits at single spaces; an empty piece (two spaces, a space at either end) is kept as empty.
std::vector<std::string_view> SplitFields(std::string_view text, char separator = ' ');

// Whole-text numbers: no sign for unsigned, no spaces, no leading '+'. False when the text is
// not such a number or does not fit.
bool ParseDecimal(std::string_view text, long long& value);
bool ParseHex(std::string_view text, unsigned long long& value);

}  // namespace vantrel
