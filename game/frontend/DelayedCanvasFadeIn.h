#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace cindral {

// Fades a canvas group in after a delay each time it is enabled, on real time so that it runs
// while the game is paused; one long frame advances it by at most a second.
class DelayedCanvasFadeIn : public engine::Behaviour {
 public:
  void Restart();
  void SetDuration(float seconds) { duration_ = seconds; }
  void SetDelay(float seconds) { delay_ = delay_left_ = seconds; }
  void SetGroup(engine::CanvasGroup* group) { group_ = group; }
  float Progress() const { return progress_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<DelayedCanvasFadeIn>& t);

 private:
  engine::Ref<engine::CanvasGroup> group_;
  float progress_ = 0.0f;
  float delay_left_ = 0.0f;
  float duration_ = 0.5f;
  float delay_ = 0.0f;
  float last_realtime_ = 0.0f;
  bool started_ = false;
};

}  // namespace cindral
