#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class GoopRipple;
class GoopSurface;
class TouchRecord;

// A liquid that answers the finger: a touch that hits its collider starts a ripple from its
// pool at the hit point and plays a sound there; by default every touch then goes on to the
// camera so the player can still look around.
class GoopTouchItem : public PuzzleItem {
 public:
  void Start() override;

  void OnTouchStart(TouchRecord& touch);

  const std::vector<engine::Ref<GoopRipple>>& Ripples() const { return ripples_; }
  std::vector<engine::Ref<GoopSurface>>& Surfaces() { return surfaces_; }
  void SetTouchCollider(engine::Collider* collider) { touch_collider_ = collider; }
  void SetPrefab(GoopRipple* prefab, int pool_size);
  void SetPassTouchToCamera(bool pass) { pass_touch_to_camera_ = pass; }
  void SetTouchSound(const AudioEventReference& sound) { touch_sound_ = sound; }

  static void RegisterType(engine::TypeBuilder<GoopTouchItem>& t);

 private:
  engine::Ref<engine::Collider> touch_collider_;
  std::vector<engine::Ref<GoopSurface>> surfaces_;
  std::vector<engine::Ref<GoopRipple>> ripples_;
  engine::Ref<GoopRipple> ripple_prefab_;
  int pool_size_ = 4;
  bool pass_touch_to_camera_ = true;
  AudioEventReference touch_sound_;
};

}  // namespace cindral
