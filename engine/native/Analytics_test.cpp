/*
 * Runs a table of events through Analytics and then inspects what was recorded, relying on the
 * fixture to supply a World. The order matters, since the later checks count on the events left by
 * the table.
 */
#include "engine/native/Analytics.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class AnalyticsTest : public testing::EngineTest {};

TEST_F(AnalyticsTest, EventsAreCheckedAndRecorded) {
  Analytics::EventData ten;
  // Exactly kMaxParameters entries, the largest accepted size; the copy below adds one more to
  // cross the limit.
  for (int i = 0; i < 10; ++i) ten.emplace_back("k" + std::to_string(i), Variant(i));
  Analytics::EventData eleven = ten;
  eleven.emplace_back("k10", Variant(10));
  struct Case {
    std::string name;
    Analytics::EventData data;
    AnalyticsResult result;
  };
  const Case cases[] = {
      {"checkpoint",
       {{"name", Variant("hall")},
        {"seconds", Variant("12.5")},
        {"hint", Variant("0")},
        {"playTime", Variant(754)}},
       AnalyticsResult::kOk},
      {"empty", {}, AnalyticsResult::kOk},
      {"ten", ten, AnalyticsResult::kOk},
      {"eleven", eleven, AnalyticsResult::kTooManyItems},
      {"", {}, AnalyticsResult::kInvalidData},
  };
  // The streamed name tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(Analytics::CustomEvent(c.name, c.data), c.result) << c.name;
  // Three of the five rows are accepted. ASSERT stops the test here, because the lines below index
  // into the list.
  ASSERT_EQ(Analytics::Events().size(), 3u);
  EXPECT_EQ(Analytics::Events()[0].name, "checkpoint");
  // Index 3 is playTime, which shows that parameters keep their order.
  EXPECT_EQ(Analytics::Events()[0].data[3].second.AsInt(), 754);
  EXPECT_EQ(Analytics::Events()[0].data[1].first, "seconds");

  // Disabling blocks new events but keeps those already recorded.
  Analytics::SetEnabled(false);
  EXPECT_EQ(Analytics::CustomEvent("off"), AnalyticsResult::kAnalyticsDisabled);
  EXPECT_EQ(Analytics::Events().size(), 3u);
}

}  // namespace
}  // namespace engine
