#pragma once

namespace engine {

// Handheld-device services of the graphics driver.
class Handheld {
 public:
  Handheld() = delete;

  // Drops compiled shader variants: logged to the frame's GraphicsLog and counted.
  static void ClearShaderCache();
  static int ShaderCacheClearCount();
};

}  // namespace engine
