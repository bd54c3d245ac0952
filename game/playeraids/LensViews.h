#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
class Camera;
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

  // For the views of both components (a display, its fade property and the fade):
  // One frame in; true once the view is fully in.
  template <class View>
  static bool FadeIn(View& view, float delta, float fade_time) {
    view.fade = StepFade(view.fade, delta, fade_time, true);
    SetDisplayFloat(view.display.Get(), view.fade_property, view.fade);
    return view.fade >= 1.0f;
  }
  // One frame out; the display goes off once the view is fully out.
  template <class View>
  static void FadeOut(View& view, float delta, float fade_time) {
    view.fade = StepFade(view.fade, delta, fade_time, false);
    SetDisplayFloat(view.display.Get(), view.fade_property, view.fade);
    if (view.fade <= 0.0f) SetDisplayEnabled(view.display.Get(), false);
  }
  // Every display off and every fade 0, the materials as they are.
  template <class View>
  static void HideAll(std::vector<View>& views) {
    for (View& view : views) {
      SetDisplayEnabled(view.display.Get(), false);
      view.fade = 0.0f;
    }
  }
  static void SetDisplayEnabled(engine::Renderer* display, bool enabled) {
    if (display != nullptr) display->SetEnabled(enabled);
  }
};

}  // namespace cindral
