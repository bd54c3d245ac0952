#pragma once

namespace engine {

// Headless glyph metrics, in units of the font size: every character advances the same width
// and every line takes the same height. Tests set them to measure texts.
struct FontMetrics {
  float advance = 0.5f;
  float line_height = 1.2f;
};

}  // namespace engine
