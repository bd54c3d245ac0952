#pragma once

#include <string>

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace cindral {

// The steps both lens-view components share: a lens camera rendered once into its texture, a
// display fading with a material float, and the main camera drawing the lens layer or not.
class LensViews {
 public:
  LensViews() = delete;

  static constexpr const char* kFadeProperty = "_LensFade";
  static constexpr const char* kBlendProperty = "_LensBlend";

  // The display's own material float; nothing without a display.
  static void SetDisplayFloat(engine::Renderer* display, const std::string& property, float value);
  // Switched on for one manual render and off again: the texture holds the view from then on.
  static void RenderOnce(engine::Camera* lens_camera);
  // Whether the lens camera's texture was lost since its render.
  static bool TextureLost(const engine::Camera* lens_camera);
  // The main camera draws the layer, or not.
  static void ShowLayer(engine::Camera* main_camera, int layer_mask, bool shown);
  // One frame of a fade towards 1 (in) or 0, clamped; a fade time of 0 or less is instant.
  static float StepFade(float fade, float delta, float fade_time, bool in);
};

}  // namespace cindral
