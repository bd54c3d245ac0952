#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// Draws, once at start, every material that warm-up targets point at through a small
// off-screen target, so their shader variants exist before they are first seen. Each material
// is drawn once per listed behaviour, with the first 1, 2, ... behaviours switched on.
class ShaderWarmup : public engine::Behaviour {
 public:
  static constexpr int kTargetSize = 32;

  void Start() override;

  void SetWarmupCamera(engine::Camera* camera) { warmup_camera_ = camera; }
  void SetQuad(engine::GameObject* quad) { quad_ = quad; }
  void SetBehaviours(std::vector<engine::Ref<engine::Behaviour>> behaviours) {
    behaviours_ = std::move(behaviours);
  }

  static void RegisterType(engine::TypeBuilder<ShaderWarmup>& t);

 private:
  engine::Ref<engine::Camera> warmup_camera_;
  engine::Ref<engine::GameObject> quad_;
  std::vector<engine::Ref<engine::Behaviour>> behaviours_;
};

}  // namespace cindral
