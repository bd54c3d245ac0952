/*
 * Checks calendar arithmetic, the clock that tests can set, and formatting and parsing with the
 * same tokens. The fixture puts the real clock back after each test, because the test clock is
 * shared by the whole process. Tests that depend on today's date or on passing time set that clock
 * first.
 */
#include "engine/scene/DateTime.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class DateTimeTest : public testing::EngineTest {
 protected:
  void TearDown() override {
    DateTime::SetClockForTesting(std::nullopt);
    EngineTest::TearDown();
  }
};

TEST_F(DateTimeTest, PartsAndArithmeticAcrossLeapDays) {
  DateTime t(2024, 2, 28, 23, 59, 59, 999);
  EXPECT_EQ(t.DayOfWeek(), 3);  // a Wednesday
  // One millisecond carries through every part of the time and into 29 February, as 2024 is a leap
  // year.
  DateTime next = t.AddMilliseconds(1);
  EXPECT_EQ(next.Month(), 2);
  EXPECT_EQ(next.Day(), 29);
  EXPECT_EQ(next.Hour(), 0);
  EXPECT_EQ(next.AddDays(1).Month(), 3);
  EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), 4);
  EXPECT_DOUBLE_EQ(next.SecondsSince(t), 0.001);
  // The exact result is 01:29:59.999; formatting drops the seconds and does not round the minute
  // up.
  EXPECT_EQ(t.AddMinutes(90).ToString("HH:mm"), "01:29");
}

TEST_F(DateTimeTest, TheTestClockRunsOnWithRealTime) {
  DateTime::SetClockForTesting(DateTime(2017, 6, 1, 11, 59, 58, 250));
  EXPECT_EQ(DateTime::Now().ToString(), "2017-06-01 11:59:58.250");
  // Four steps of half a second add 2 seconds, carrying 11:59:58.250 over noon to 12:00:00.250.
  Step(4, 0.5f);
  DateTime now = DateTime::Now();
  EXPECT_EQ(now.Hour(), 12);
  EXPECT_EQ(now.Minute(), 0);
  EXPECT_EQ(now.Millisecond(), 250);
}

struct FormatCase {
  DateTime time;
  const char* format;
  const char* text;
};

TEST_F(DateTimeTest, FormatsAndParsesTheSameTokens) {
  const FormatCase cases[] = {
      {DateTime(2017, 6, 1, 0, 5, 9), "h", "12"},
      {DateTime(2017, 6, 1, 13, 5, 9), "h", "1"},
      {DateTime(2017, 6, 1, 13, 5, 9), "hh tt", "01 PM"},
      {DateTime(2017, 6, 1, 13, 5, 9), "HH", "13"},
      {DateTime(2017, 6, 1, 7, 5, 9), "H:mm:ss", "7:05:09"},
      {DateTime(2009, 12, 31, 22, 30, 0, 45), "dd/MM/yyyy HH:mm:ss.fff", "31/12/2009 22:30:00.045"},
      {DateTime(2009, 1, 2, 3, 4, 5), "yyyy'T'M-d", "2009T1-2"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(c.time.ToString(c.format), c.text);
  }
  // Fixes today's date, which the time-only format below falls back on.
  DateTime::SetClockForTesting(DateTime(2017, 6, 1, 9, 0, 0));
  auto full = DateTime::ParseExact("31/12/2009 22:30:00.045", "dd/MM/yyyy HH:mm:ss.fff");
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(*full, DateTime(2009, 12, 31, 22, 30, 0, 45));
  auto time_only = DateTime::ParseExact("10:15 PM", "hh:mm tt");
  ASSERT_TRUE(time_only.has_value());
  EXPECT_EQ(*time_only, DateTime(2017, 6, 1, 22, 15, 0));  // today's date
  // In turn: no AM or PM, an hour above 12, a letter among the minutes, trailing text, and no text
  // at all.
  for (const char* bad : {"10:15", "25:00 PM", "10:1x PM", "10:15 PM extra", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DateTime::ParseExact(bad, "hh:mm tt").has_value());
  }
  // The digits fit the format, but February 2020 has only 29 days.
  EXPECT_FALSE(DateTime::ParseExact("30/02/2020", "dd/MM/yyyy").has_value());
}

}  // namespace
}  // namespace engine
