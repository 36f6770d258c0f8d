// Typed codes: the last keys typed, matched case-sensitively, reset after a match.
#include "input/input_device.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

void Type(InputDevice& input, const std::string& text) {
  for (char c : text) input.PushTypedKey(static_cast<unsigned char>(c));
}

TEST(TypedKeysTest, CodeMatchesAfterOtherKeysAndOnlyOnce) {
  InputDevice input;
  EXPECT_EQ(input.TypedKeys(), std::string(30, '0'));
  Type(input, "QWERTYLAURELS");
  EXPECT_FALSE(input.MatchTypedCode("laurels"));
  EXPECT_TRUE(input.MatchTypedCode("LAURELS"));
  EXPECT_EQ(input.TypedKeys(), std::string(30, '0'));
  EXPECT_FALSE(input.MatchTypedCode("LAURELS"));
  Type(input, "LAURELS");
  EXPECT_TRUE(input.MatchTypedCode("LAURELS"));
}

TEST(TypedKeysTest, BufferKeepsTheLastThirtyKeysAndTheLowByte) {
  InputDevice input;
  Type(input, std::string(40, 'A') + "OP");
  EXPECT_EQ(input.TypedKeys(), std::string(28, 'A') + "OP");
  input.PushTypedKey(0x100 + 'Z');
  EXPECT_EQ(input.TypedKeys().back(), 'Z');
  EXPECT_FALSE(input.MatchTypedCode(std::string(31, 'A')));  // longer than the buffer
}

TEST(TypedKeysTest, FreshBufferCompletesNoLetterCode) {
  InputDevice input;
  input.PushTypedKey('P');
  EXPECT_FALSE(input.MatchTypedCode("OP"));
  EXPECT_TRUE(input.MatchTypedCode("0P"));  // the filler is the digit zero
}

}  // namespace
}  // namespace vantrel
