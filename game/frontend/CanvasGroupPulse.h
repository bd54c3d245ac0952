#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace cindral {

// Pulses the alpha of the canvas group on its object (or of every active group in its subtree)
// while enabled, a 0 -> 1 -> 0 triangle on game time; disabled, the groups are fully opaque.
class CanvasGroupPulse : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void SetPeriod(float period) { period_ = period; }
  // Collects the groups again.
  void SetIncludeChildren(bool include);

  static void RegisterType(engine::TypeBuilder<CanvasGroupPulse>& t);

 private:
  void CollectGroups();
  void SetAlpha(float alpha);

  float period_ = 1.0f;
  bool include_children_ = false;
  std::vector<engine::Ref<engine::CanvasGroup>> groups_;
};

}  // namespace cindral
