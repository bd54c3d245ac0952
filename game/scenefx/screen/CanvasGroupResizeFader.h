#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cindral {

// Lets a panel of text unfold: each time it is enabled it starts transparent with no height,
// then shows at once and grows back to its authored height at 75 units a second of real time
// (the pause does not hold it).
class CanvasGroupResizeFader : public engine::Behaviour {
 public:
  static constexpr float kGrowRate = 75.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  float FullHeight() const { return full_height_; }

  static void RegisterType(engine::TypeBuilder<CanvasGroupResizeFader>& t);

 private:
  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::Text> content_;
  float full_height_ = 0.0f;
};

}  // namespace cindral
