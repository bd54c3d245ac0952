#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

namespace cindral {

// A lid or flap between two limits that, turned past AngleToPushToMax, drives itself on to
// its maximum and otherwise falls back towards its start (unless DisableAutoReturn). With the
// base's solve-at-lower-limit option, a turn below -AngleToPushToMax drives it to its minimum.
// The push acts whether or not a finger holds it; the limits stop it at either end.
class PuzzleItemAutoRotateBetweenPoints : public PuzzleItemRotateBetweenPoints {
 public:
  void Update() override;

  float AngleToPushToMax() const { return angle_to_push_to_max_; }
  void SetAngleToPushToMax(float angle) { angle_to_push_to_max_ = angle; }
  // Degrees per second squared.
  float PushSpeed() const { return push_speed_; }
  void SetPushSpeed(float speed);
  bool DisableAutoReturn() const { return disable_auto_return_; }
  void SetDisableAutoReturn(bool disable) { disable_auto_return_ = disable; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemAutoRotateBetweenPoints>& t);

 private:
  float angle_to_push_to_max_ = 0.0f;
  float push_speed_ = 0.0f;
  bool disable_auto_return_ = false;
};

}  // namespace cindral
