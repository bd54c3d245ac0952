/*
 * Update measures real time between frames, uses up the delay first and then raises the progress
 * that it writes to the group's alpha. Restart hides the group and rewinds both. Start runs it
 * once a group has been looked for, and each later enable runs it again.
 */
#include "game/frontend/DelayedCanvasFadeIn.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

void DelayedCanvasFadeIn::Restart() {
  delay_left_ = delay_;
  progress_ = 0.0f;
  if (group_) group_->SetAlpha(0.0f);
}

void DelayedCanvasFadeIn::Awake() {
  delay_left_ = delay_;
  last_realtime_ = engine::Time::RealtimeSinceStartup();
}

void DelayedCanvasFadeIn::Start() {
  if (!group_) group_ = GetGameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
  if (!group_) engine::Log::Error("DelayedCanvasFadeIn: no canvas group to fade in", this);
  started_ = true;
  Restart();
}

void DelayedCanvasFadeIn::OnEnable() {
  // The first enable comes before Start has found the group; Start restarts then.
  if (started_) Restart();
}

void DelayedCanvasFadeIn::Update() {
  float now = engine::Time::RealtimeSinceStartup();
  // The clamp also keeps a clock that steps back from lengthening the delay.
  float dt = std::clamp(now - last_realtime_, 0.0f, 1.0f);
  last_realtime_ = now;
  if (progress_ >= 1.0f) return;
  // The frame that ends the delay counts whole towards the fade: with 0.1 s left, a 0.2 s frame
  // over a 0.5 s duration gives 0.4.
  if (delay_left_ >= 0.0f) delay_left_ -= dt;
  if (delay_left_ >= 0.0f) return;
  // A zero duration shows the group at once.
  progress_ = duration_ > 0.0f ? std::clamp(progress_ + dt / duration_, 0.0f, 1.0f) : 1.0f;
  if (group_) group_->SetAlpha(progress_);
}

void DelayedCanvasFadeIn::RegisterType(engine::TypeBuilder<DelayedCanvasFadeIn>& t) {
  t.Base<engine::Behaviour>()
      .Field("group", &DelayedCanvasFadeIn::group_)
      .Field("duration", &DelayedCanvasFadeIn::duration_)
      .Field("delay", &DelayedCanvasFadeIn::delay_);
}

}  // namespace cindral
