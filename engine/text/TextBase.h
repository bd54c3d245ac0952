#pragma once

#include <optional>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/text/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

// The text kit's text, in the world or on a canvas: its string, size and alignment, and the
// bounds the laid out characters take. Headless layout: each character (a code point) takes
// the advance times the font size, each line the line height times the font size; the block
// sits in the rect transform's rectangle by its alignment. Changes mark it for rebuilding only
// when a value changes.
class TextBase : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text);
  float FontSize() const { return font_size_; }
  // Non-finite or negative sizes are refused with an error.
  void SetFontSize(float size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);

  // This text's metrics, else the World's (TextSystem).
  FontMetrics Metrics() const;
  void SetMetrics(const FontMetrics& metrics) { metrics_ = metrics; }

  int LineCount() const;
  // Characters of the longest line.
  int LongestLine() const;
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The laid out text in the object's space; empty (zero size at the alignment point) for
  // an empty text.
  Bounds TextBounds() const;

  static void RegisterType(TypeBuilder<TextBase>& t);

 private:
  std::string text_;
  float font_size_ = 36.0f;
  TextAnchor alignment_ = TextAnchor::kUpperLeft;
  std::optional<FontMetrics> metrics_;
};

}  // namespace engine
