#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A glow that fades in while a beam hits it and out when the beam leaves: the beam tracer
// calls SetLit as its beam reaches or leaves the object.
class BeamHitGlow : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultProperty = "_GlowAmount";
  // The fade ends within this of its target.
  static constexpr float kTolerance = 0.0001f;

  // Only a change of state restarts the fade.
  void SetLit(bool lit);
  bool Lit() const { return lit_; }

  void SetRenderer(engine::Renderer* renderer) { renderer_ = renderer; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetPropertyName(const std::string& name) { property_name_ = name; }

  static void RegisterType(engine::TypeBuilder<BeamHitGlow>& t);

 private:
  engine::Coroutine Fade(float target);

  engine::Ref<engine::Renderer> renderer_;
  float speed_ = 5.0f;
  std::string property_name_ = kDefaultProperty;
  bool lit_ = false;
};

}  // namespace cindral
