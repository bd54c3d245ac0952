/*
 * Exercises the cache by comparing addresses, since handing back the same object is what it
 * promises. The cache is shared by the whole process, so each size is checked against one read
 * earlier in the same test.
 */
#include "game/core/WaitForSecondsCache.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

TEST(WaitForSecondsCacheTest, OneSharedWaitPerExactDuration) {
  const engine::WaitForSeconds& half = WaitForSecondsCache::Get(0.5f);
  EXPECT_EQ(half.seconds, 0.5f);
  EXPECT_EQ(&WaitForSecondsCache::Get(0.5f), &half);
  int size = WaitForSecondsCache::Size();
  const engine::WaitForSeconds& near = WaitForSecondsCache::Get(0.50001f);
  EXPECT_NE(&near, &half);
  EXPECT_EQ(near.seconds, 0.50001f);
  EXPECT_EQ(WaitForSecondsCache::Size(), size + 1);
  EXPECT_EQ(&WaitForSecondsCache::EndOfFrame(), &WaitForSecondsCache::EndOfFrame());
}

TEST(WaitForSecondsCacheTest, ANaNDurationWaitsZeroWithoutGrowingTheCache) {
  engine::LogCapture log;
  // With 0 already cached, a NaN request has to find this entry; growth afterwards would mean NaN
  // had got a key.
  const engine::WaitForSeconds& zero = WaitForSecondsCache::Get(0.0f);
  int size = WaitForSecondsCache::Size();
  EXPECT_EQ(&WaitForSecondsCache::Get(std::nanf("")), &zero);
  EXPECT_EQ(&WaitForSecondsCache::Get(std::nanf("")), &zero);
  EXPECT_EQ(WaitForSecondsCache::Size(), size);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "NaN"));
}

}  // namespace
}  // namespace cindral
