#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace cindral {

struct SubLevelEventArgs;

// A world-space canvas that opens and closes by sampling its animation's clip over the open
// time, and enables the behaviours below it only while not fully closed. While open it keeps
// the camera from being dragged (closed, it gives back only a lock of its own); closing shrinks
// its graphic back to the closed scale.
// Subclasses react through the two hooks.
class AnimatedWorldCanvas : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // The hook runs when the state changes.
  void SetOpen(bool open);
  bool IsOpen() const { return open_; }
  // The graphic back at the closed scale; the update runs again.
  void ResetScale();
  // Poses the clip at the time (seconds).
  void SampleAt(float time);

  bool IsHalted() const { return halted_; }
  void SetHalted(bool halted) { halted_ = halted; }
  float Timer() const { return timer_; }
  float OpenTime() const { return open_time_; }
  void SetOpenTime(float seconds) { open_time_ = seconds; }
  const engine::Vector2& Range() const { return range_; }
  void SetRange(const engine::Vector2& range) { range_ = range; }

  static void RegisterType(engine::TypeBuilder<AnimatedWorldCanvas>& t);

 protected:
  // Every frame while open with the open time reached.
  virtual void OnFullyOpen() {}
  virtual void OnOpenChanged() {}

  engine::Graphic* GetGraphic() const { return graphic_.Get(); }
  engine::Canvas* GetCanvas() const { return canvas_.Get(); }
  engine::CanvasGroup* GetCanvasGroup() const { return canvas_group_.Get(); }
  float SecondScale() const { return second_scale_; }
  const engine::Vector2& SizeRange() const { return size_range_; }
  float Factor() const { return factor_; }

 private:
  // How far open, 0..1; an open time of 0 opens and closes at once.
  float Fraction() const;
  float ClipLength() const;
  void ForbidCameraDrag();
  // Gives back this canvas's lock, if it holds one; the camera is free once no canvas holds one.
  void ReleaseCameraDrag();
  // Leaving the area closes the canvas at once.
  void OnAreaLeft(engine::Object* sender, const SubLevelEventArgs& args);

  engine::Ref<engine::Graphic> graphic_;
  engine::Vector2 range_{0.0f, 1.0f};
  float closed_scale_ = 0.01f;
  float second_scale_ = 0.1f;
  engine::Vector2 size_range_{40.0f, 80.0f};
  float factor_ = 4.0f;
  bool open_ = false;
  bool halted_ = false;
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::CanvasGroup> canvas_group_;
  float timer_ = 0.0f;
  std::vector<engine::Ref<engine::Behaviour>> child_behaviours_;
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;
  float open_time_ = 1.5f;
  // This canvas forbade camera drags and has not given them back yet.
  bool holds_camera_drag_ = false;
  engine::ScopedSubscription area_left_;
};

}  // namespace cindral
