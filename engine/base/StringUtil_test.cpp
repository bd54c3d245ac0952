/*
 * Checks how NumberedLabel joins a prefix to a number: zeros pad to three digits unless a third
 * argument sets another width, longer numbers stay whole, and a minus sign stands before the
 * padding.
 */
#include "engine/base/StringUtil.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StringUtilTest, NumberedLabelsPadToThreeDigitsAndKeepLongerNumbers) {
  EXPECT_EQ(NumberedLabel("N", 7), "N007");
  EXPECT_EQ(NumberedLabel("M", 95), "M095");
  EXPECT_EQ(NumberedLabel("O", 379), "O379");
  EXPECT_EQ(NumberedLabel("V", 12345), "V12345");
  EXPECT_EQ(NumberedLabel("", 0), "000");
  EXPECT_EQ(NumberedLabel("X", -4), "X-004");
  EXPECT_EQ(NumberedLabel("Segment", 3, 2), "Segment03");
  EXPECT_EQ(NumberedLabel("S", 123, 2), "S123");
  EXPECT_EQ(NumberedLabel("Receiver", 4, 1), "Receiver4");
}

}  // namespace
}  // namespace engine
