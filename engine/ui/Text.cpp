/*
 * Stores the text's settings and marks the vertices dirty only on a real change, so setting the
 * same value every frame costs no rebuild.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  SetVerticesDirty();
}

void Text::SetFontSize(int size) {
  if (font_size_ == size) return;
  font_size_ = size;
  SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  if (line_spacing_ == spacing) return;
  line_spacing_ = spacing;
  SetVerticesDirty();
}

// The text setter is also registered as a message, so an interface event's persistent call can
// reach it by name.
void Text::RegisterType(TypeBuilder<Text>& t) {
  t.Base<Graphic>()
      .Field("text", &Text::text_)
      .Field("fontSize", &Text::font_size_)
      .Field("alignment", &Text::alignment_)
      .Field("lineSpacing", &Text::line_spacing_)
      .Message("SetText", &Text::SetText);
}

}  // namespace engine
