#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

// Base of the world-space controls the player holds to activate. While held the hold timer
// rises to the hold time, then the activated hook runs once; released, it falls back at the
// same rate. The panel's animation shows the progress over ProgressRange of its default clip.
// Leaving an area arms the control again.
class HoldActivatePanel : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Stores the flag and runs the held-changed hook when it changes.
  void SetHeld(bool held);
  bool Held() const { return held_; }
  bool Activated() const { return activated_; }
  float HoldTimer() const { return hold_timer_; }
  float HoldTime() const { return hold_time_; }
  void SetHoldTime(float seconds) { hold_time_ = seconds; }
  // 0 .. 1 of the hold.
  float Progress() const;
  float TargetFieldOfView() const { return field_of_view_.x; }
  float FieldOfViewRate() const { return field_of_view_rate_; }
  void SetFieldOfView(const engine::Vector2& fov) { field_of_view_ = fov; }
  void SetFieldOfViewRate(float rate) { field_of_view_rate_ = rate; }
  const engine::Vector2& ProgressRange() const { return progress_range_; }
  const std::vector<engine::Ref<engine::Graphic>>& Graphics() const { return graphics_; }
  engine::Canvas* PanelCanvas() const { return canvas_.Get(); }
  const std::string& ClipName() const { return clip_name_; }

  static void RegisterType(engine::TypeBuilder<HoldActivatePanel>& t);

 protected:
  // When the hold timer reaches the hold time.
  virtual void OnActivated() {}
  // After every change of the held flag.
  virtual void OnHeldChanged() {}

  void SetActivated(bool activated) { activated_ = activated; }
  void ClearHold() {
    hold_timer_ = 0.0f;
    held_ = false;
  }

 private:
  void OnSubLevelUnloaded(engine::Object* sender, const SubLevelEventArgs& args);
  void ShowProgress();

  // The share of the default clip the hold runs over (x 0..0.99, y 0.01..1).
  engine::Vector2 progress_range_ = {0.0f, 1.0f};
  // Kept for the scenes that set it; the hold does not read it.
  engine::Vector2 fade_range_ = {0.01f, 0.1f};
  engine::Vector2 field_of_view_ = {40.0f, 80.0f};
  float field_of_view_rate_ = 4.0f;
  std::vector<engine::Ref<engine::Graphic>> graphics_;
  float hold_time_ = 1.5f;

  bool held_ = false;
  bool activated_ = false;
  float hold_timer_ = 0.0f;
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::CanvasGroup> canvas_group_;
  engine::Ref<engine::Animation> animation_;
  engine::Ref<engine::Collider> collider_;
  std::string clip_name_;
  engine::ScopedSubscription unloaded_;
};

}  // namespace cindral
