#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// Where text sits in its rectangle (values as the game stores them).
enum class TextAnchor {
  kUpperLeft = 0,
  kUpperCenter = 1,
  kUpperRight = 2,
  kMiddleLeft = 3,
  kMiddleCenter = 4,
  kMiddleRight = 5,
  kLowerLeft = 6,
  kLowerCenter = 7,
  kLowerRight = 8,
};

// The interface's own text graphic. Setting the text, size or alignment marks it for
// rebuilding only when the value changes.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  virtual void SetText(const std::string& text);
  int FontSize() const { return font_size_; }
  void SetFontSize(int size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  float LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing);

  static void RegisterType(TypeBuilder<Text>& t);

 private:
  std::string text_;
  int font_size_ = 14;
  TextAnchor alignment_ = TextAnchor::kUpperLeft;
  float line_spacing_ = 1.0f;
};

}  // namespace engine
