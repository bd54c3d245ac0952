#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// A puzzle item that sinks along a local axis while a finger presses it and springs back to
// rest when the finger lifts, clicking each way, with an optional callback on every press. It
// solves nothing itself: others react to the callback or to the base events.
class PressableItem : public PuzzleItem {
 public:
  void Start() override;

  // Touch messages of the item's receiver.
  void OnTouchStart(TouchRecord& touch) { Press(); }
  void OnTouchEnd(TouchRecord& touch) { Release(); }

  // Sinks by the press depth from where it is now (two presses sink twice as far).
  void Press();
  // Back to the rest position.
  void Release();

  bool IsPressed() const { return is_pressed_; }
  const engine::Vector3& RestPosition() const { return rest_position_; }
  void SetPressAxis(const engine::Vector3& axis) { press_axis_ = axis; }
  void SetPressDepth(float depth) { press_depth_ = depth; }
  void SetPressClip(engine::AudioClip* clip) { press_clip_ = clip; }
  void SetReleaseClip(engine::AudioClip* clip) { release_clip_ = clip; }
  void SetPressed(std::function<void()> callback) { pressed_ = std::move(callback); }

  static void RegisterType(engine::TypeBuilder<PressableItem>& t);

 private:
  engine::Vector3 press_axis_;
  float press_depth_ = 0.5f;
  engine::Ref<engine::AudioClip> press_clip_;
  engine::Ref<engine::AudioClip> release_clip_;
  std::function<void()> pressed_;
  engine::Vector3 rest_position_;
  bool is_pressed_ = false;
};

}  // namespace cindral
