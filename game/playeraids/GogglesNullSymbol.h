#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/playeraids/LensViews.h"

namespace cindral {

// A flickering symbol that scripts and animation events show and hide. While shown, its
// material's fade follows Perlin noise between the minimum and maximum; with a follow source
// it copies that transform's local pose every frame.
class GogglesNullSymbol : public engine::Behaviour {
 public:
  // The material float the flicker drives: the one the lens views fade.
  static constexpr const char* kFadeProperty = LensViews::kFadeProperty;

  void Start() override;
  void Update() override;

  void Show();
  void Hide();

  bool IsShowing() const { return showing_; }
  void SetFollowSource(engine::Transform* source) { follow_source_ = source; }
  void SetRange(float minimum, float maximum) {
    minimum_value_ = minimum;
    maximum_value_ = maximum;
  }
  void SetFlickerSpeed(float speed) { flicker_speed_ = speed; }

  static void RegisterType(engine::TypeBuilder<GogglesNullSymbol>& t);

 private:
  void Flicker();

  float minimum_value_ = 0.8f;
  float maximum_value_ = 1.0f;
  float flicker_speed_ = 100.0f;
  engine::Ref<engine::Transform> follow_source_;
  bool showing_ = false;
  float time_ = 0.0f;
  bool missing_renderer_logged_ = false;
};

}  // namespace cindral
