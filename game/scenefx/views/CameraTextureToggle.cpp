/*
 * Draws a set of cameras once into a small throwaway texture so that rendering resources are
 * prepared ahead of time. Awake gathers the cameras and lights below the object, switches it off
 * and registers it in a global reference; Show switches things on, renders, restores renderers and
 * camera targets, and unregisters it.
 */
#include "game/scenefx/views/CameraTextureToggle.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

namespace cindral {

namespace {
engine::Ref<CameraTextureToggle> g_camera_texture_toggle;
}

CameraTextureToggle* CameraTextureToggle::Instance() { return g_camera_texture_toggle.Get(); }

void CameraTextureToggle::Awake() {
  engine::GameObject* object = GetGameObject();
  // The list is fixed at wake: cameras or lights added below the object later are not part of the
  // warm-up.
  for (engine::Camera* camera : object->GetComponentsInChildren<engine::Camera>())
    cameras_.emplace_back(camera);
  for (engine::Light* light : object->GetComponentsInChildren<engine::Light>())
    behaviours_.emplace_back(light);
  object->SetActive(false);
  g_camera_texture_toggle = this;
}

void CameraTextureToggle::OnDestroy() {
  // A toggle that woke later may hold the registration by now, and it must keep it.
  if (g_camera_texture_toggle.Get() == this) g_camera_texture_toggle.Reset();
}

void CameraTextureToggle::Show() {
  engine::GameObject* object = GetGameObject();
  object->SetActive(true);
  for (const auto& ref : behaviours_) {
    engine::Light* light = ref.Get();
    if (light == nullptr) continue;
    light->GetGameObject()->SetActive(true);
    light->SetEnabled(true);
  }
  std::vector<bool> was_enabled;
  was_enabled.reserve(renderers_.size());
  for (const auto& ref : renderers_) {
    engine::Renderer* renderer = ref.Get();
    // A null entry still gets a value, so that was_enabled and renderers_ keep matching indices.
    was_enabled.push_back(renderer != nullptr && renderer->Enabled());
    if (renderer != nullptr) renderer->SetEnabled(true);
  }
  auto texture = std::make_unique<engine::RenderTexture>(kWarmUpSize, kWarmUpSize, kWarmUpDepth);
  texture->SetName("Warm-up");
  for (const auto& ref : cameras_) {
    engine::Camera* camera = ref.Get();
    if (camera == nullptr) continue;
    engine::RenderTexture* own_target = camera->TargetTexture();
    camera->SetTargetTexture(texture.get());
    camera->Render();
    // Each camera gets its target back before the texture is destroyed below, or it would be left
    // pointing at freed memory.
    camera->SetTargetTexture(own_target);
  }
  texture->Release();
  texture.reset();
  for (size_t i = 0; i < renderers_.size(); ++i) {
    if (engine::Renderer* renderer = renderers_[i].Get()) renderer->SetEnabled(was_enabled[i]);
  }
  object->SetActive(false);
  if (g_camera_texture_toggle.Get() == this) g_camera_texture_toggle.Reset();
}

void CameraTextureToggle::RegisterType(engine::TypeBuilder<CameraTextureToggle>& t) {
  t.Base<engine::Behaviour>()
      .Field("renderers", &CameraTextureToggle::renderers_)
      .Message("Show", &CameraTextureToggle::Show);
}

}  // namespace cindral
