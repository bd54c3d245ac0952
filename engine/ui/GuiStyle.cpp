/*
 * Estimates text size from character count and font size alone; a positive fixed size overrides
 * it.
 */
#include "engine/ui/GuiStyle.h"

#include "engine/input/KeyboardState.h"

namespace engine {
namespace {

constexpr float kPadding = 4.0f;

}  // namespace

float GuiStyle::TextWidth(const std::string& text) const {
  if (fixed_width_ > 0.0f) return fixed_width_;
  float size = static_cast<float>(font_size_ > 0 ? font_size_ : kDefaultFontSize);
  // "Back" at size 13 gives 4 * 13 * 0.5 + 8 = 34.
  return static_cast<float>(DecodeUtf8(text).size()) * size * 0.5f + 2.0f * kPadding;
}

float GuiStyle::LineHeight() const {
  if (fixed_height_ > 0.0f) return fixed_height_;
  float size = static_cast<float>(font_size_ > 0 ? font_size_ : kDefaultFontSize);
  return size * 1.5f + 2.0f * kPadding;
}

}  // namespace engine
