/*
 * Gives access to the current World's text state, guards its default metrics and records keyboard
 * openings.
 */
#include "engine/text/TextSystem.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

TextSystem* TextSystem::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<TextSystem>() : nullptr;
}

void TextSystem::SetDefaultMetrics(const FontMetrics& metrics) {
  // Zero is allowed. One bad value refuses the pair, so the old advance and line height stay
  // together.
  if (!std::isfinite(metrics.advance) || !std::isfinite(metrics.line_height) ||
      metrics.advance < 0.0f || metrics.line_height < 0.0f) {
    Log::Error(Str("Font metrics (advance ", metrics.advance, ", line height ", metrics.line_height,
                   ") refused"));
    return;
  }
  metrics_ = metrics;
}

void TextSystem::OpenKeyboard(const std::string& text) {
  keyboard_visible_ = true;
  // Openings accumulate; closing the keyboard does not clear them.
  openings_.push_back(text);
}

}  // namespace engine
