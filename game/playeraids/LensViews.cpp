/*
 * Holds the steps both lens-view components build on: setting a display's material value,
 * rendering a lens camera by hand, switching a layer in the culling mask and stepping a fade. Null
 * cameras and displays are passed over, so callers need not check their refs first.
 */
#include "game/playeraids/LensViews.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace cindral {

void LensViews::SetDisplayFloat(engine::Renderer* display, const std::string& property,
                                float value) {
  if (display == nullptr) return;
  if (engine::Material* material = display->Material()) material->SetFloat(property, value);
}

void LensViews::RenderOnce(engine::Camera* lens_camera) {
  if (lens_camera == nullptr) return;
  lens_camera->SetEnabled(true);
  lens_camera->Render();
  lens_camera->SetEnabled(false);
}

bool LensViews::TextureLost(const engine::Camera* lens_camera) {
  if (lens_camera == nullptr) return false;
  const engine::RenderTexture* target = lens_camera->TargetTexture();
  return target != nullptr && !target->IsCreated();
}

void LensViews::ShowLayer(engine::Camera* main_camera, int layer_mask, bool shown) {
  if (main_camera == nullptr) return;
  int mask = main_camera->CullingMask();
  // Other layers keep their bits: mask 0101 with layer 0010 becomes 0111 when shown and 0101 again
  // when not.
  main_camera->SetCullingMask(shown ? mask | layer_mask : mask & ~layer_mask);
}

float LensViews::StepFade(float fade, float delta, float fade_time, bool in) {
  // The negated test also catches a NaN time, and an infinite one is instant too.
  if (!(fade_time > 0.0f) || !std::isfinite(fade_time)) return in ? 1.0f : 0.0f;
  float step = delta / fade_time;
  return engine::Mathf::Clamp01(in ? fade + step : fade - step);
}

}  // namespace cindral
