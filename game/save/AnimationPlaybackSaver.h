#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// Keeps the playback of an animation driven by a rotatable puzzle item: so far only the whole
// turns it sets aside before the pose is applied, so that a crank wound many times round plays
// its clip from a small angle again.
class AnimationPlaybackSaver : public engine::Behaviour {
 public:
  // The offset for the driving item's total angle T, n = |T| / 360: for T >= 0 none while n is
  // under 2, else -i * 360 with i the smallest even number from 2 for which i + 2 reaches n; for
  // T < 0, +i * 360 with i the smallest even number from 2 that reaches n. Stored and marked to
  // be applied. Without a driving item a warning is logged and nothing is stored.
  void RebaseTurnOffset();

  // The offset in degrees for a total angle (the rule above).
  static float TurnOffsetFor(float total_angle);

  PuzzleItemRotatable* DrivingItem() const { return driving_item_.Get(); }
  void SetDrivingItem(PuzzleItemRotatable* item) { driving_item_ = item; }
  float TurnOffset() const { return turn_offset_; }
  bool IsOffsetPending() const { return offset_pending_; }
  // The pose has taken the offset.
  void ClearPendingOffset() { offset_pending_ = false; }

  static void RegisterType(engine::TypeBuilder<AnimationPlaybackSaver>& t);

 private:
  engine::Ref<PuzzleItemRotatable> driving_item_;
  float turn_offset_ = 0.0f;
  bool offset_pending_ = false;
};

}  // namespace cindral
