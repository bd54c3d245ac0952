#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// What happens to text that does not fit its rectangle.
enum class TextClipping { kOverflow = 0, kClip = 1 };

// How one kind of immediate-mode control looks: font size (0: the default size), word wrap,
// clipping, fixed sizes (0: none) and the background image.
class GuiStyle {
 public:
  static constexpr int kDefaultFontSize = 13;

  GuiStyle() = default;
  explicit GuiStyle(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  int FontSize() const { return font_size_; }
  void SetFontSize(int size) { font_size_ = size < 0 ? 0 : size; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap) { word_wrap_ = wrap; }
  TextClipping Clipping() const { return clipping_; }
  void SetClipping(TextClipping clipping) { clipping_ = clipping; }
  float FixedWidth() const { return fixed_width_; }
  void SetFixedWidth(float width) { fixed_width_ = width; }
  float FixedHeight() const { return fixed_height_; }
  void SetFixedHeight(float height) { fixed_height_ = height; }
  Texture* Background() const { return background_.Get(); }
  void SetBackground(Texture* texture) { background_ = texture; }

  // The size a one-line text takes in this style (headless metrics: half the font size a
  // character, one and a half lines high, a padding of 4 around).
  float TextWidth(const std::string& text) const;
  float LineHeight() const;

 private:
  std::string name_;
  int font_size_ = 0;
  bool word_wrap_ = false;
  TextClipping clipping_ = TextClipping::kClip;
  float fixed_width_ = 0.0f;
  float fixed_height_ = 0.0f;
  Ref<Texture> background_;
};

}  // namespace engine
