#pragma once

#include <string>
#include <string_view>

namespace cindral {

// Numbers as JSON texts hold them, the same on every device whatever its regional settings: a
// point for the decimal separator, a comma for digit groups.
class JsonNumberText {
 public:
  JsonNumberText() = delete;

  // At most 15 significant digits, no trailing zeros; scientific form (1E+15, 1E-05) when the
  // decimal exponent is 15 or more or below -4; NaN, Infinity and -Infinity as those words.
  static void Append(std::string& out, double value);
  static std::string Format(double value);

  // A number with an optional leading or trailing sign or enclosing parentheses (negative),
  // digits with digit-group commas and at most one point, an optional exponent, an optional
  // currency sign (U+00A4) and white space around; or NaN, Infinity, -Infinity. Too large a
  // number reads as an infinity, too small a one as 0. False (value untouched) for anything else.
  static bool Parse(std::string_view text, double& value);
};

}  // namespace cindral
