/*
 * Holds a local date and time as one count of milliseconds since 0001-01-01 and works out calendar
 * parts only when they are asked for. The public constructor clamps its parts and packs them into
 * that count; the accessors unpack it by division and remainder. Arithmetic ends in
 * AddMilliseconds, which keeps the count within years 1 to 9999. ToString and ParseExact walk the
 * format in runs of one repeated character, so the length of a run picks the width. Now reads the
 * system clock unless a test has set the shared test clock.
 */
#include "engine/scene/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int64_t kMsPerDay = 86400000;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the very end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
  // Adding -3 to an unsigned month wraps round to the right small number.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so 584388
  // + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years. Day 0 gives era 4, yoe 369, doy
// 306 and mp 10, which is January; the year is then moved on by one to 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out leap days before dividing by 365, so the last day of a 4, 100 or 400
  // year cycle stays in its own year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// The month must already be 1 to 12, as it indexes the table. 2000 is a leap year and 1900 is not.
int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// While set is true, Now answers base plus the real time passed since realtime_at_set.
struct TestClock {
  bool set = false;
  DateTime base;
  double realtime_at_set = 0.0;
};
TestClock& Clock() {
  static TestClock clock;
  return clock;
}

double Realtime() {
  // Without a World the real time reads as 0, so a test clock set and read that way stands still.
  World* world = World::Current();
  return world != nullptr ? world->Clock().realtime_since_startup : 0.0;
}

// Length of the run of one character at i.
size_t Run(const std::string& s, size_t i) {
  // i must be inside the string. The result is at least 1, so loops that step by it always move
  // on.
  size_t n = 1;
  while (i + n < s.size() && s[i + n] == s[i]) ++n;
  return n;
}

std::string Padded(int value, size_t width) {
  // Pads only and never cuts: 5 at width 2 gives "05", while 2017 at width 2 stays "2017".
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
  // The flag is shared by all parts, so several bad ones still log a single error.
  auto clamp = [](int v, int lo, int hi, bool& bad) {
    if (v < lo || v > hi) bad = true;
    return std::clamp(v, lo, hi);
  };
  bool bad = false;
  year = clamp(year, 1, 9999, bad);
  month = clamp(month, 1, 12, bad);
  // The year and month are clamped first because the length of the month depends on them:
  // 2023-02-30 becomes 2023-02-28.
  day = clamp(day, 1, DaysInMonth(year, month), bad);
  hour = clamp(hour, 0, 23, bad);
  minute = clamp(minute, 0, 59, bad);
  second = clamp(second, 0, 59, bad);
  millisecond = clamp(millisecond, 0, 999, bad);
  if (bad) Log::Error("DateTime was given a part out of range; it was clamped");
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                 kUnixEpochDays;
  ms_ = days * kMsPerDay + ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond;
}

DateTime DateTime::Now() {
  const TestClock& clock = Clock();
  if (clock.set) {
    // The elapsed time is floored to whole milliseconds: two seconds of real time add exactly
    // 2000.
    double elapsed = Realtime() - clock.realtime_at_set;
    return clock.base.AddMilliseconds(static_cast<int64_t>(std::floor(elapsed * 1000.0)));
  }
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  // The milliseconds come from the same reading as the seconds, so the two cannot straddle a
  // change of second.
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0. A leap second can be reported as 60; it is
  // lowered to 59 so that the constructor does not log an error.
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, std::min(local.tm_sec, 59), ms);
}

void DateTime::SetClockForTesting(std::optional<DateTime> now) {
  TestClock& clock = Clock();
  clock.set = now.has_value();
  if (now) clock.base = *now;
  // Each call restarts the elapsed time from zero. After a reset the old base stays behind but is
  // not read, because set is false.
  clock.realtime_at_set = Realtime();
}

void DateTime::Civil(int& year, int& month, int& day) const {
  // ms_ is never negative, since both the constructor and AddMilliseconds clamp it, so plain
  // division rounds down to the day.
  CivilFromDays(ms_ / kMsPerDay - kUnixEpochDays, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}
int DateTime::Hour() const { return static_cast<int>(TimeOfDayMilliseconds() / 3600000); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayMilliseconds() / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayMilliseconds() / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ms_ % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ms_ / kMsPerDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(ms_ - ms_ % kMsPerDay); }
int64_t DateTime::TimeOfDayMilliseconds() const { return ms_ % kMsPerDay; }

DateTime DateTime::AddMilliseconds(int64_t ms) const {
  constexpr int64_t kMax = 3652059 * kMsPerDay - 1;  // 9999-12-31 23:59:59.999
  // A result before the first or after the last moment is pulled back to that end.
  return DateTime(std::clamp<int64_t>(ms_ + ms, 0, kMax));
}
DateTime DateTime::AddSeconds(double seconds) const {
  // Infinity and NaN leave the time as it is. Other amounts are rounded to the nearest
  // millisecond, so 0.0006 seconds adds one.
  return std::isfinite(seconds) ? AddMilliseconds(std::llround(seconds * 1000.0)) : *this;
}
DateTime DateTime::AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
// A day is a flat 86400 seconds; daylight saving changes play no part.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }
double DateTime::SecondsSince(const DateTime& other) const {
  return static_cast<double>(ms_ - other.ms_) / 1000.0;
}

std::string DateTime::ToString(const std::string& format) const {
  int y, mo, d;
  Civil(y, mo, d);
  int h = Hour(), mi = Minute(), s = Second(), ms = Millisecond();
  // Midnight and noon both show as 12, and 13 shows as 1.
  int h12 = h % 12 == 0 ? 12 : h % 12;
  std::string out;
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    if (c == '\'') {
      size_t end = format.find('\'', i + 1);
      // An unclosed quote takes the rest of the format; i then lands past the end and the loop
      // stops.
      if (end == std::string::npos) end = format.size();
      out += format.substr(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    size_t n = Run(format, i);
    switch (c) {
      // Four or more letters give the full year, fewer give the year within its century: 2009 with
      // "yy" is "09".
      case 'y': out += n >= 4 ? Padded(y, 4) : Padded(y % 100, n); break;
      case 'M': out += Padded(mo, std::min<size_t>(n, 2)); break;
      case 'd': out += Padded(d, std::min<size_t>(n, 2)); break;
      case 'H': out += Padded(h, std::min<size_t>(n, 2)); break;
      case 'h': out += Padded(h12, std::min<size_t>(n, 2)); break;
      case 'm': out += Padded(mi, std::min<size_t>(n, 2)); break;
      case 's': out += Padded(s, std::min<size_t>(n, 2)); break;
      // These are leading digits of the fraction, cut and not rounded: 45 ms is "045", so "ff"
      // gives "04".
      case 'f': out += Padded(ms, 3).substr(0, std::min<size_t>(n, 3)); break;
      case 't': out += (h < 12 ? std::string("AM") : std::string("PM")).substr(0, n >= 2 ? 2 : 1); break;
      default: out.append(n, c); break;
    }
    i += n;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseExact(const std::string& text, const std::string& format) {
  // -1 marks a part the text has not supplied, which 0 could not do for every part; the time of
  // day simply starts at midnight.
  int y = -1, mo = -1, d = -1, h = 0, mi = 0, s = 0, ms = 0;
  int h12 = -1;
  int pm = -1;
  size_t at = 0;
  // Reads between min and max digits; a one-letter token takes one or two.
  auto digits = [&](size_t min, size_t max, int& out) {
    size_t start = at;
    int value = 0;
    while (at < text.size() && at - start < max && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + (text[at] - '0');
      ++at;
    }
    if (at - start < min) return false;
    out = value;
    return true;
  };
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    if (c == '\'') {
      size_t end = format.find('\'', i + 1);
      if (end == std::string::npos) end = format.size();
      std::string literal = format.substr(i + 1, end - i - 1);
      // at never passes the end of the text here, because a failed match returns first. Too short
      // a remainder just compares unequal.
      if (text.compare(at, literal.size(), literal) != 0) return std::nullopt;
      at += literal.size();
      i = end + 1;
      continue;
    }
    size_t n = Run(format, i);
    bool ok = true;
    size_t lo = n >= 2 ? 2 : 1;
    switch (c) {
      // A short year is taken as 20xx, so "17" is 2017. The comma makes the assignment yield true,
      // and it runs only after the digits were read.
      case 'y': ok = n >= 4 ? digits(4, 4, y) : digits(2, 2, y) && (y += 2000, true); break;
      case 'M': ok = digits(lo, 2, mo); break;
      case 'd': ok = digits(lo, 2, d); break;
      case 'H': ok = digits(lo, 2, h); break;
      case 'h': ok = digits(lo, 2, h12); break;
      case 'm': ok = digits(lo, 2, mi); break;
      case 's': ok = digits(lo, 2, s); break;
      case 'f': {
        int f = 0;
        ok = digits(std::min<size_t>(n, 3), std::min<size_t>(n, 3), f);
        // Scales a short fraction up to milliseconds: "5" read with "f" becomes 500.
        for (size_t k = std::min<size_t>(n, 3); k < 3; ++k) f *= 10;
        ms = f;
        break;
      }
      case 't': {
        std::string word = text.substr(at, n >= 2 ? 2 : 1);
        if (word == "AM" || word == "A") pm = 0;
        else if (word == "PM" || word == "P") pm = 1;
        else ok = false;
        at += word.size();
        break;
      }
      default:
        for (size_t k = 0; k < n && ok; ++k, ++at) ok = at < text.size() && text[at] == c;
        break;
    }
    if (!ok) return std::nullopt;
    i += n;
  }
  // Text left over after the format is used up is a mismatch.
  if (at != text.size()) return std::nullopt;
  if (h12 >= 0) {
    if (h12 < 1 || h12 > 12) return std::nullopt;
    // A 12-hour value replaces one read by "H". 12 AM becomes 0, 12 PM 12 and 10 PM 22; without a
    // marker the hour counts as morning.
    h = h12 % 12 + (pm == 1 ? 12 : 0);
  } else if (pm == 1 && h < 12) {
    h += 12;
  }
  // Each missing date part is filled in by itself, so a format with only day and month takes just
  // the year from today.
  if (y < 0 || mo < 0 || d < 0) {
    DateTime today = Now();
    int ty, tm, td;
    today.Civil(ty, tm, td);
    if (y < 0) y = ty;
    if (mo < 0) mo = tm;
    if (d < 0) d = td;
  }
  // Checked here because the constructor would clamp a bad part and log an error, whereas a failed
  // parse returns nothing and stays quiet. The fraction has at most three digits and needs no
  // check.
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 ||
      mi > 59 || s > 59)
    return std::nullopt;
  return DateTime(y, mo, d, h, mi, s, ms);
}

}  // namespace engine
