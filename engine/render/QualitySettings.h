#pragma once

namespace engine {

enum class ColorSpace { kGamma = 0, kLinear = 1 };

// The quality knobs the game sets, per World: vertical sync, multisampling, the colour space.
class QualitySettings {
 public:
  QualitySettings() = delete;

  // Frames of vertical blank to wait (0..4; others are refused with an error). 1 until set.
  static int VSyncCount();
  static void SetVSyncCount(int count);
  // Samples (0, 2, 4 or 8; others are refused with an error). 0 until set.
  static int AntiAliasing();
  static void SetAntiAliasing(int samples);
  // Fixed by the project; gamma until a test sets it.
  static ColorSpace ActiveColorSpace();
  static void SetActiveColorSpace(ColorSpace space);
};

}  // namespace engine
