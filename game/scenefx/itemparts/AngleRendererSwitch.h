#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Shows one set of renderers while the rotatable on its object stands at an angle and another
// set otherwise. The angle counts full turns, so TargetAngle + 360 is another position.
class AngleRendererSwitch : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  void SetTargetAngle(float degrees) { target_angle_ = degrees; }
  void SetTolerance(float degrees) { tolerance_ = degrees; }
  void SetShowAtAngle(std::vector<engine::Ref<engine::Renderer>> renderers) {
    show_at_angle_ = std::move(renderers);
  }
  void SetHideAtAngle(std::vector<engine::Ref<engine::Renderer>> renderers) {
    hide_at_angle_ = std::move(renderers);
  }

  static void RegisterType(engine::TypeBuilder<AngleRendererSwitch>& t);

 private:
  float target_angle_ = 0.0f;
  float tolerance_ = 0.0f;
  std::vector<engine::Ref<engine::Renderer>> show_at_angle_;
  std::vector<engine::Ref<engine::Renderer>> hide_at_angle_;
  engine::Ref<PuzzleItemRotatable> rotatable_;
  bool missing_logged_ = false;
};

}  // namespace cindral
