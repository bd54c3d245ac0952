#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// Shows the children of its object one after another: all are hidden when it is enabled, then,
// after a delay, switched on in sibling order at a fixed interval. Runs on real time so that it
// also works while the game is paused. Excluded children stay hidden and take no slot.
class StaggeredReveal : public engine::Behaviour {
 public:
  // Hides every direct child and starts the sequence again.
  void Restart();
  // Excluding hides the child at once; including only lets it show when its slot comes.
  void SetExcluded(engine::GameObject* child, bool excluded);

  void SetDelay(float seconds) { delay_ = seconds; }
  void SetInterval(float seconds) { interval_ = seconds; }
  float Elapsed() const { return elapsed_; }

  void OnEnable() override { Restart(); }
  void Update() override;

  static void RegisterType(engine::TypeBuilder<StaggeredReveal>& t);

 private:
  bool IsExcluded(const engine::GameObject* child) const;

  float delay_ = 0.4f;
  float interval_ = 0.15f;
  float elapsed_ = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> excluded_;
};

}  // namespace cindral
