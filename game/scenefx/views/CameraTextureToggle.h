#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A one-shot render warm-up: the object switches itself off at wake, and once the entry fade
// of its area covers the screen the game controller calls Show, which draws every camera under
// it once into a tiny texture with the listed renderers forced on. Meshes, textures and shaders
// are then ready before the player sees them.
class CameraTextureToggle : public engine::Behaviour {
 public:
  static constexpr int kWarmUpSize = 32;
  static constexpr int kWarmUpDepth = 16;

  // The toggle of the loaded scene (the last to wake), or null.
  static CameraTextureToggle* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Works once: afterwards the toggle is inactive and no longer registered. The cameras get
  // their own targets back and the warm-up texture is released.
  void Show();

  std::vector<engine::Ref<engine::Renderer>>& Renderers() { return renderers_; }

  static void RegisterType(engine::TypeBuilder<CameraTextureToggle>& t);

 private:
  std::vector<engine::Ref<engine::Renderer>> renderers_;
  std::vector<engine::Ref<engine::Camera>> cameras_;
  // Lights under the toggle, lit for the warm-up so their shader variants are made too.
  std::vector<engine::Ref<engine::Light>> behaviours_;
};

}  // namespace cindral
