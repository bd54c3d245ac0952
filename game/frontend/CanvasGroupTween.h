#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace cindral {

// Drives the two backdrops of the front end from the opacity of the current menu panel. Each
// panel belongs to one of two families; the family's backdrop follows the panel's fade-in while
// the other gives way, so panels of one family keep their backdrop up and a change of family
// cross-fades it. A panel of neither family is left by following the panel being left, so the
// backdrops only fall.
class CanvasGroupTween : public engine::Behaviour {
 public:
  // Follows group (or fallback when group is in neither list); without animate the backdrops
  // jump to their end weights.
  void SetTarget(engine::CanvasGroup* group, engine::CanvasGroup* fallback, bool animate);
  // Fades the second backdrop out on its own over the given time, the first kept hidden.
  void SetAlphaImmediate(float seconds);
  // True while a listed panel is followed.
  bool IsTracking() const { return target_known_; }

  void SetLists(std::vector<engine::Ref<engine::CanvasGroup>> list_a,
                std::vector<engine::Ref<engine::CanvasGroup>> list_b);
  void SetBackdrops(engine::CanvasGroup* of_a, engine::CanvasGroup* of_b);

  void OnEnable() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<CanvasGroupTween>& t);

 private:
  static bool Contains(const std::vector<engine::Ref<engine::CanvasGroup>>& list,
                       const engine::CanvasGroup* group);
  void JumpWeights();
  void ShowWeights();
  static float AlphaOf(const engine::Ref<engine::CanvasGroup>& group);
  static void SetAlphaOf(const engine::Ref<engine::CanvasGroup>& group, float alpha);

  std::vector<engine::Ref<engine::CanvasGroup>> list_a_;
  std::vector<engine::Ref<engine::CanvasGroup>> list_b_;
  engine::Ref<engine::CanvasGroup> backdrop_of_a_;
  engine::Ref<engine::CanvasGroup> backdrop_of_b_;
  float master_ = 0.0f;
  float weight_of_a_ = 0.0f;
  float weight_of_b_ = 0.0f;
  engine::Ref<engine::CanvasGroup> target_;
  bool target_known_ = false;
  bool target_in_b_ = false;
  float hold_timer_ = 0.0f;
  float hold_duration_ = 0.0f;
};

}  // namespace cindral
