#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace cindral {

// A segment ring stopped by chosen colliders. While held, and after each settling step, the hit
// points on the side it turns towards cast short rays along their path; on a hit the ring is set
// back to just before the contact and stops, and it is not snapped to a segment inside the
// obstacle. "On Collision" is raised after each stop.
class PuzzleItemCollidingRotateSegments : public PuzzleItemRotateSegments {
 public:
  // "On Collision".
  engine::Event<engine::EventArgs> OnCollision;

  void Update() override;
  void AutoMoveToSegment() override;
  // Ignored while the last test found a collision.
  void SnapToNearestSegment() override;

  bool Collided() const { return collided_; }
  // The stops found by the last test (0 and 360 when it found none).
  float LowerStop() const { return lower_stop_; }
  float UpperStop() const { return upper_stop_; }

  void SetCollisionEnabled(bool enabled) { collision_enabled_ = enabled; }
  void SetPositiveHitPoints(std::vector<engine::Ref<engine::Transform>> points) {
    positive_hit_points_ = std::move(points);
  }
  void SetNegativeHitPoints(std::vector<engine::Ref<engine::Transform>> points) {
    negative_hit_points_ = std::move(points);
  }
  void SetBlockingColliders(std::vector<engine::Ref<engine::Collider>> colliders) {
    blocking_colliders_ = std::move(colliders);
  }
  void SetBackOffAngle(float angle) { back_off_angle_ = angle; }
  void SetCollisionSound(const AudioEventReference& sound) { collision_sound_ = sound; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemCollidingRotateSegments>& a) {
    a.Raises("On Collision", &PuzzleItemCollidingRotateSegments::OnCollision)
        .InheritsEvents<PuzzleItemRotateSegments>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCollidingRotateSegments>& t);

 private:
  bool TestWanted() const;
  void CollisionTest();

  bool collision_enabled_ = false;
  std::vector<engine::Ref<engine::Transform>> positive_hit_points_;
  std::vector<engine::Ref<engine::Transform>> negative_hit_points_;
  std::vector<engine::Ref<engine::Collider>> blocking_colliders_;
  float back_off_angle_ = 0.1f;
  AudioEventReference collision_sound_;

  float lower_stop_ = 0.0f;
  float upper_stop_ = 360.0f;
  bool collided_ = false;
};

}  // namespace cindral
