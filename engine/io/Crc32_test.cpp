/*
 * Pins Crc32 to known values and its exact text form, wrong lengths, capitals and stray characters
 * included.
 */
#include "engine/io/Crc32.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Crc32, KnownValuesAndTheirHexForm) {
  EXPECT_EQ(Crc32::Of(""), 0u);
  EXPECT_EQ(Crc32::Of("123456789"), 0xCBF43926u);
  // The length is given because the data starts with a zero byte, which would otherwise end the
  // string.
  EXPECT_EQ(Crc32::Of(std::string("\0\xff", 2)), 0x6CDBFD72u);
  EXPECT_EQ(Crc32::Hex(0xCBF43926u), "cbf43926");
  EXPECT_EQ(Crc32::Hex(0x0000001Au), "0000001a");
  uint32_t value = 0;
  ASSERT_TRUE(Crc32::Parse("cbf43926", value));
  EXPECT_EQ(value, 0xCBF43926u);
  for (const char* bad : {"", "cbf4392", "cbf439260", "CBF43926", "cbf4392g", " bf43926"})
    EXPECT_FALSE(Crc32::Parse(bad, value)) << bad;
}

}  // namespace
}  // namespace engine
