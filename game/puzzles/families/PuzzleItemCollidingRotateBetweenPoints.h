#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace cindral {

// A lever or flap between two limits that is stopped by chosen colliders: before each step its
// hit points cast short rays along their path, and a hit bounces it back by CollisionBounce
// (1 full rebound, 0 dead stop). Held by a finger it stops dead instead, silently. Either way
// "On Collision" is raised after the response.
class PuzzleItemCollidingRotateBetweenPoints : public PuzzleItemRotateBetweenPoints {
 public:
  // "On Collision".
  engine::Event<engine::EventArgs> OnCollision;

  void Update() override;

  bool Collided() const { return collided_; }

  void SetCollisionEnabled(bool enabled) { collision_enabled_ = enabled; }
  void SetRotateHitPoints(std::vector<engine::Ref<engine::Transform>> points) {
    rotate_hit_points_ = std::move(points);
  }
  void SetBlockingColliders(std::vector<engine::Ref<engine::Collider>> colliders) {
    blocking_colliders_ = std::move(colliders);
  }
  void SetCollisionBounce(float bounce) { collision_bounce_ = bounce; }
  void SetCollisionSound(const AudioEventReference& sound) { collision_sound_ = sound; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemCollidingRotateBetweenPoints>& a) {
    a.Raises("On Collision", &PuzzleItemCollidingRotateBetweenPoints::OnCollision)
        .InheritsEvents<PuzzleItemRotateBetweenPoints>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCollidingRotateBetweenPoints>& t);

 private:
  void CollisionTest();

  bool collision_enabled_ = false;
  std::vector<engine::Ref<engine::Transform>> rotate_hit_points_;
  std::vector<engine::Ref<engine::Collider>> blocking_colliders_;
  float collision_bounce_ = 1.0f;
  AudioEventReference collision_sound_;

  float nearest_hit_ = 0.0f;
  bool collided_ = false;
};

}  // namespace cindral
