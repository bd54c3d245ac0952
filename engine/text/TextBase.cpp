/*
 * Holds a text's string, font size and alignment, and computes its size and bounds from fixed
 * glyph metrics instead of a real font. The setters mark the graphic's vertices dirty only when a
 * value differs. Measurements are not cached: TextBounds asks for the preferred size, which counts
 * lines and characters and looks up the metrics again on every call.
 */
#include "engine/text/TextBase.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/KeyboardState.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TextBase::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  SetVerticesDirty();
}

void TextBase::SetFontSize(float size) {
  // The finite check must come before the equality test: NaN equals nothing, so it would be stored
  // and would mark the text dirty on every call. Zero is accepted.
  if (!std::isfinite(size) || size < 0.0f) {
    Log::Error(Str("Text font size ", size, " refused"), this);
    return;
  }
  if (font_size_ == size) return;
  font_size_ = size;
  SetVerticesDirty();
}

void TextBase::SetAlignment(TextAnchor alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  SetVerticesDirty();
}

FontMetrics TextBase::Metrics() const {
  if (metrics_) return *metrics_;
  TextSystem* system = TextSystem::Current();
  return system != nullptr ? system->DefaultMetrics() : FontMetrics();
}

// Counts line breaks plus one, so "a\n" has two lines, while an empty text has none and thus no
// height.
int TextBase::LineCount() const {
  if (text_.empty()) return 0;
  return 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
}

int TextBase::LongestLine() const {
  int longest = 0;
  int current = 0;
  // Decoding first counts code points, not bytes: a two-byte accented letter advances once. A
  // carriage return takes no width, so "ab\r\n" measures 2.
  for (char32_t c : DecodeUtf8(text_)) {
    if (c == U'\n') {
      current = 0;
      continue;
    }
    if (c == U'\r') continue;
    longest = std::max(longest, ++current);
  }
  return longest;
}

float TextBase::PreferredWidth() const {
  return static_cast<float>(LongestLine()) * Metrics().advance * font_size_;
}

float TextBase::PreferredHeight() const {
  return static_cast<float>(LineCount()) * Metrics().line_height * font_size_;
}

Bounds TextBase::TextBounds() const {
  Vector2 size(PreferredWidth(), PreferredHeight());
  const RectTransform* rect = GetRectTransform();
  engine::Rect area = rect != nullptr ? rect->GetRect() : engine::Rect();
  // Relies on TextAnchor running left to right within a row and rows running from upper to lower:
  // value 5 gives column 2 and row 1, the right middle.
  int a = static_cast<int>(alignment_);
  int column = a % 3;  // left, centre, right
  int row = a / 3;     // upper, middle, lower
  float x = column == 0   ? area.XMin() + size.x / 2.0f
            : column == 1 ? area.Center().x
                          : area.XMax() - size.x / 2.0f;
  // Y points up, so an upper row hangs half the block's height below YMax and a lower row stands
  // half of it above YMin.
  float y = row == 0   ? area.YMax() - size.y / 2.0f
            : row == 1 ? area.Center().y
                       : area.YMin() + size.y / 2.0f;
  return Bounds(Vector3(x, y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

void TextBase::RegisterType(TypeBuilder<TextBase>& t) {
  t.Base<Graphic>()
      .Field("text", &TextBase::text_)
      .Field("fontSize", &TextBase::font_size_)
      .Field("alignment", &TextBase::alignment_)
      .Message("SetText", &TextBase::SetText);
}

}  // namespace engine
