/*
 * Checks through list counts, capacities and addresses that the pool grows on demand, reuses its
 * buffers and does not hand one builder to two takers.
 */
#include "game/platform/StringBuilderPool.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace cindral {
namespace {

// Three builders are prepared and four taken, so the last is made on demand; all four are free
// afterwards, as the pool does not shrink.
TEST(StringBuilderPoolTest, TakingPastThePreparedBuildersMakesMoreAndAllComeBack) {
  StringBuilderPool pool(500, 3);
  std::string* taken[4];
  for (auto*& builder : taken) builder = &pool.Take();
  EXPECT_EQ(pool.FreeCount(), 0);
  EXPECT_EQ(pool.InUseCount(), 4);
  for (auto* builder : taken) EXPECT_GE(builder->capacity(), 500u);
  for (auto* builder : taken) pool.Return(*builder);
  EXPECT_EQ(pool.FreeCount(), 4);
  EXPECT_EQ(pool.InUseCount(), 0);
}

TEST(StringBuilderPoolTest, ATakenBuilderIsEmptyAndKeepsItsCapacity) {
  StringBuilderPool pool(8, 1);
  std::string& builder = pool.Take();
  // Far beyond the 8 reserved, so a kept buffer can be told from a new one.
  builder.assign(1000, 'x');
  size_t grown = builder.capacity();
  pool.Return(builder);
  std::string& again = pool.Take();
  EXPECT_EQ(&again, &builder);
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(again.capacity(), grown);
  pool.Return(again);
}

TEST(StringBuilderPoolTest, ABuilderReturnedTwiceIsHandedOutOnce) {
  engine::LogCapture log;
  StringBuilderPool pool(16, 0);
  std::string& builder = pool.Take();
  pool.Return(builder);
  pool.Return(builder);
  EXPECT_EQ(pool.FreeCount(), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::kWarning), 1);
  // The first Take uses up the one free entry and the second makes a builder; a doubled entry
  // would give the same address twice.
  std::string& first = pool.Take();
  std::string& second = pool.Take();
  EXPECT_NE(&first, &second);
}

TEST(StringBuilderPoolTest, LeaseReturnsItsBuilder) {
  StringBuilderPool pool(16, 1);
  {
    StringBuilderPool::Lease lease(pool);
    lease->append("text");
    EXPECT_EQ(pool.InUseCount(), 1);
  }
  EXPECT_EQ(pool.InUseCount(), 0);
  EXPECT_EQ(pool.FreeCount(), 1);
}

}  // namespace
}  // namespace cindral
