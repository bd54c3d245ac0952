#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A local date and time to the millisecond (proleptic Gregorian, years 1..9999).
//
// Now() reads the device's local clock, or the clock a test set: a fixed moment that then runs
// on with the World's real time, so stepping frames moves it.
class DateTime {
 public:
  DateTime() = default;
  // Out-of-range parts are clamped into range with an error logged.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0);

  static DateTime Now();
  // Sets the clock Now() reads (until reset with nullopt).
  static void SetClockForTesting(std::optional<DateTime> now);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 Sunday .. 6 Saturday.
  int DayOfWeek() const;
  // Midnight of the same day.
  DateTime Date() const;
  int64_t TimeOfDayMilliseconds() const;
  // Milliseconds since 0001-01-01 00:00.
  int64_t TotalMilliseconds() const { return ms_; }

  DateTime AddMilliseconds(int64_t ms) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // Seconds from other to this.
  double SecondsSince(const DateTime& other) const;

  // Formats with the custom tokens yyyy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff, ff, f,
  // tt; other characters (and text in single quotes) stand as they are.
  std::string ToString(const std::string& format) const;
  std::string ToString() const { return ToString("yyyy-MM-dd HH:mm:ss.fff"); }
  // Reads text that matches the format exactly, with the same tokens (culture-invariant). A
  // format without a date takes today's date. Nothing (and no log) when it does not match.
  static std::optional<DateTime> ParseExact(const std::string& text, const std::string& format);

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  explicit DateTime(int64_t ms) : ms_(ms) {}
  void Civil(int& year, int& month, int& day) const;

  int64_t ms_ = 0;
};

}  // namespace engine
