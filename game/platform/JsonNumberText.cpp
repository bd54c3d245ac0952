/*
 * Turns doubles into text and back without the C locale. Append rounds to 15 significant digits,
 * splits them into a digit string and a decimal exponent, and lays these out in plain or
 * scientific form. Parse walks a cursor once over the trimmed text, taking sign, parenthesis,
 * currency sign and digits in a fixed order, and hands the bare number to from_chars. Because of
 * the rounding, a value may come back slightly changed: 0.1 + 0.2 prints as 0.3.
 */
#include "game/platform/JsonNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace cindral {
namespace {

// The two UTF-8 bytes of U+00A4, hence the prefix test and the skip by size() in take_currency.
constexpr std::string_view kCurrencySign = "\xC2\xA4";

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void JsonNumberText::Append(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  // Negative zero compares equal to 0.0, so only signbit can tell the two apart.
  if (value == 0.0) {
    out += std::signbit(value) ? "-0" : "0";
    return;
  }
  // d.dddddddddddddde±XX: the value rounded to 15 significant digits.
  char buffer[40];
  // Precision 14 counts the digits after the point, which makes 15 with the one before it. The
  // longest result, with sign, point and a three-digit exponent, is 22 characters, so it fits the
  // buffer.
  auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const char* p = buffer;
  const char* end = written.ptr;
  bool negative = *p == '-';
  if (negative) ++p;
  char digits[16];
  int count = 0;
  digits[count++] = *p++;
  if (*p == '.') {
    ++p;
    while (p < end && *p != 'e' && count < 15) digits[count++] = *p++;
  }
  while (p < end && *p != 'e') ++p;
  int exponent = 0;
  if (p < end) {
    ++p;
    // from_chars accepts a leading minus but not a plus, so the plus must be skipped or the
    // exponent would stay 0.
    if (p < end && *p == '+') ++p;
    std::from_chars(p, end, exponent);
  }
  while (count > 1 && digits[count - 1] == '0') --count;

  if (negative) out += '-';
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits + 1, static_cast<size_t>(count - 1));
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    // The exponent has at least two digits: 1E-05, but 1E+100.
    if (magnitude < 10) out += '0';
    char exp_text[8];
    auto exp_end = std::to_chars(exp_text, exp_text + sizeof exp_text, magnitude).ptr;
    out.append(exp_text, exp_end);
  } else if (exponent >= 0) {
    // The whole part has exponent + 1 digits, filled up with zeros. 1500 has digits 15 and
    // exponent 3, giving 15 and then 00; 12.5 has digits 125 and exponent 1, giving 12, the point
    // and 5.
    for (int i = 0; i <= exponent; ++i) out += i < count ? digits[i] : '0';
    if (count > exponent + 1) {
      out += '.';
      out.append(digits + exponent + 1, static_cast<size_t>(count - exponent - 1));
    }
  } else {
    out += "0.";
    // For 0.00015 the digits are 15 and the exponent is -4, so three zeros come between the point
    // and the digits.
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(digits, static_cast<size_t>(count));
  }
}

std::string JsonNumberText::Format(double value) {
  std::string text;
  Append(text, value);
  return text;
}

bool JsonNumberText::Parse(std::string_view text, double& value) {
  std::string_view trimmed = Trim(text);
  if (trimmed == "NaN") {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (trimmed == "Infinity" || trimmed == "-Infinity") {
    value = trimmed[0] == '-' ? -std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::infinity();
    return true;
  }

  size_t i = 0;
  const size_t n = trimmed.size();
  auto skip_white = [&] {
    while (i < n && IsWhite(trimmed[i])) ++i;
  };
  // Like take_sign, this moves the cursor only on a match, so it can be tried at each place where
  // the mark may stand.
  auto take_currency = [&] {
    if (trimmed.substr(i).starts_with(kCurrencySign)) {
      i += kCurrencySign.size();
      skip_white();
      return true;
    }
    return false;
  };
  auto take_sign = [&](bool& negative) {
    if (i < n && (trimmed[i] == '+' || trimmed[i] == '-')) {
      negative = trimmed[i] == '-';
      ++i;
      skip_white();
      return true;
    }
    return false;
  };

  bool negative = false;
  bool has_sign = take_sign(negative);
  bool parentheses = false;
  if (!has_sign && i < n && trimmed[i] == '(') {
    parentheses = true;
    negative = true;
    ++i;
    skip_white();
  }
  bool has_currency = take_currency();
  // Allows the sign after the currency sign as well as before it.
  if (has_currency && !has_sign && !parentheses) has_sign = take_sign(negative);

  // The digits, point and exponent, without group commas, for from_chars.
  std::string plain;
  size_t mantissa_start = i;
  int integer_digits = 0;
  int fraction_digits = 0;
  bool has_groups = false;
  // Group sizes are not checked, and a comma is never a decimal separator: 1,5 reads as 15. A
  // comma before the first digit ends the loop.
  while (i < n && (IsDigit(trimmed[i]) || (trimmed[i] == ',' && integer_digits > 0))) {
    if (trimmed[i] == ',') {
      has_groups = true;
    } else {
      ++integer_digits;
    }
    ++i;
  }
  if (i < n && trimmed[i] == '.') {
    ++i;
    while (i < n && IsDigit(trimmed[i])) {
      ++fraction_digits;
      ++i;
    }
  }
  // One digit on either side of the point is enough, so .5 and 5. pass while a lone point fails.
  if (integer_digits + fraction_digits == 0) return false;
  long long exponent = 0;
  if (i < n && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (trimmed[i] == '+' || trimmed[i] == '-')) {
      exponent_negative = trimmed[i] == '-';
      ++i;
    }
    if (i >= n || !IsDigit(trimmed[i])) return false;
    while (i < n && IsDigit(trimmed[i])) {
      // Further digits are consumed but no longer counted once the exponent reaches 100000000,
      // which keeps it from overflowing.
      if (exponent < 100000000) exponent = exponent * 10 + (trimmed[i] - '0');
      ++i;
    }
    if (exponent_negative) exponent = -exponent;
  }
  // Cut before white space is skipped, so the slice ends with the number itself, exponent
  // included.
  std::string_view mantissa = trimmed.substr(mantissa_start, i - mantissa_start);
  skip_white();
  if (!has_currency) has_currency = take_currency();
  // A trailing sign counts only if none came earlier and no parenthesis is open: 5- reads as -5,
  // but -5- fails at the end check.
  if (!has_sign && !parentheses) take_sign(negative);
  if (parentheses) {
    if (i >= n || trimmed[i] != ')') return false;
    ++i;
    skip_white();
  }
  if (i != n) return false;

  if (has_groups) {
    plain.reserve(mantissa.size());
    for (char c : mantissa) {
      if (c != ',') plain += c;
    }
    mantissa = plain;
  }
  double result = 0.0;
  auto parsed = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), result);
  // from_chars reports overflow and underflow alike and leaves result unset. For 1e400 the whole
  // part has one digit, so magnitude is 401 and the result infinity; for 0.001e-400 two zeros
  // follow the point, so it is -402 and the result 0.
  if (parsed.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: where the first significant digit sits decides.
    long long magnitude = exponent;
    size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, std::min(point, mantissa.find_first_of("eE")));
    size_t first = whole.find_first_not_of("0,");
    if (first != std::string_view::npos) {
      magnitude += static_cast<long long>(whole.size() - first);
    } else {
      std::string_view fraction =
          point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
      magnitude -= static_cast<long long>(fraction.find_first_not_of('0'));
    }
    result = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (parsed.ec != std::errc() || parsed.ptr != mantissa.data() + mantissa.size()) {
    return false;
  }
  // Negating last turns -0 into negative zero, which Append prints as -0 again. Failures return
  // before this assignment, so they leave value alone.
  value = negative ? -result : result;
  return true;
}

}  // namespace cindral
