#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/scenefx/materials/MaterialValueAnimator.h"

namespace cindral {

class VisibilityController;

// A hand-placed point on the moving part that looks ahead along its path. Side true: it leads
// when the item turns toward lower angles; false: toward higher angles.
struct CollidingHitPoint {
  engine::Ref<engine::Transform> point;
  bool side = false;

  static void RegisterStruct(engine::StructBuilder<CollidingHitPoint>& b) {
    b.Field("Point", &CollidingHitPoint::point).Field("Side", &CollidingHitPoint::side);
  }
};

// The hit points of one part that collides within an angle range; its renderer and collider
// are on only within that range, and its three colour targets flash when the finger runs it
// into an obstacle.
struct CollidingHitGroup {
  engine::Ref<MaterialValueAnimator> colour_a;
  engine::Ref<MaterialValueAnimator> colour_b;
  engine::Ref<MaterialValueAnimator> colour_c;
  engine::Ref<engine::Collider> collider;
  float min_angle = 0.0f;
  float max_angle = 720.0f;
  std::vector<CollidingHitPoint> hit_points;
  // Run time.
  float flash_level = 0.0f;
  engine::Ref<engine::Renderer> renderer;

  static void RegisterStruct(engine::StructBuilder<CollidingHitGroup>& b) {
    b.Field("ColourA", &CollidingHitGroup::colour_a)
        .Field("ColourB", &CollidingHitGroup::colour_b)
        .Field("ColourC", &CollidingHitGroup::colour_c)
        .Field("Collider", &CollidingHitGroup::collider)
        .Field("MinAngle", &CollidingHitGroup::min_angle)
        .Field("MaxAngle", &CollidingHitGroup::max_angle)
        .Field("HitPoints", &CollidingHitGroup::hit_points);
  }
};

// A lid, door or arm turned between two limits that obstacles stop: each frame its hit points
// look ahead along their paths, and one about to run into an obstacle puts the item just short
// of it. Held by the finger it stops dead and its part flashes; let go it bounces back. Each
// group of hit points works within its own angle range, switching its renderer and collider
// with it. Two visibility-controlled objects are shown while the total angle is at most
// ShowBelowAngle. The saved state is the base's.
class PuzzleItemCollidingRotateBetweenPointsTweaked : public PuzzleItemRotateBetweenPoints {
 public:
  // The material colours the flash blends from, read from the first group's renderer.
  static constexpr const char* kColourPropertyA = "_Color";
  static constexpr const char* kColourPropertyB = "_EmissionColor";
  static constexpr const char* kColourPropertyC = "_RimColor";

  // "On Collision": raised on every collision.
  engine::Event<engine::EventArgs> OnCollision;

  void Start() override;
  void Update() override;

  float LowerCollisionAngle() const { return lower_collision_angle_; }
  float UpperCollisionAngle() const { return upper_collision_angle_; }
  const std::vector<CollidingHitGroup>& HitGroups() const { return hit_groups_; }

  void SetCollisionEnabled(bool enabled) { collision_enabled_ = enabled; }
  void SetFlashColour(const engine::Color& colour) { flash_colour_ = colour; }
  void SetFlashFadeRate(float rate) { flash_fade_rate_ = rate; }
  void SetHitGroups(std::vector<CollidingHitGroup> groups) { hit_groups_ = std::move(groups); }
  void SetObstacles(std::vector<engine::Ref<engine::Collider>> obstacles) {
    obstacles_ = std::move(obstacles);
  }
  void SetBounce(float bounce) { bounce_ = bounce; }
  void SetLookAheadAngle(float degrees) { look_ahead_angle_ = degrees; }
  void SetBackOffAngle(float degrees) { back_off_angle_ = degrees; }
  void SetCollisionSound(const AudioEventReference& sound) { collision_sound_ = sound; }
  void SetShowBelow(VisibilityController* a, VisibilityController* b, float angle);

  static void DescribeSockets(
      engine::NodeAdapter<PuzzleItemCollidingRotateBetweenPointsTweaked>& a) {
    a.Raises("On Collision", &PuzzleItemCollidingRotateBetweenPointsTweaked::OnCollision)
        .InheritsEvents<PuzzleItemRotateBetweenPoints>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCollidingRotateBetweenPointsTweaked>& t);

 private:
  void CollisionStep();
  // Renderer and collider on or off, and for a group in range its colours and flash fade.
  void UpdateGroup(CollidingHitGroup& group, bool in_range, float dt);
  void VisibilityStep();
  engine::Vector3 ParentAxis() const;

  bool collision_enabled_ = false;
  engine::Color flash_colour_{0.0f, 0.0f, 0.0f, 0.0f};
  float flash_fade_rate_ = 1.0f;
  std::vector<CollidingHitGroup> hit_groups_;
  std::vector<engine::Ref<engine::Collider>> obstacles_;
  float bounce_ = 1.0f;
  float look_ahead_angle_ = 0.1f;
  float back_off_angle_ = 0.5f;
  AudioEventReference collision_sound_;
  engine::Ref<VisibilityController> show_below_angle_a_;
  engine::Ref<VisibilityController> show_below_angle_b_;
  float show_below_angle_ = 207.0f;
  float lower_collision_angle_ = 0.0f;
  float upper_collision_angle_ = 360.0f;
  engine::Color base_colour_a_;
  engine::Color base_colour_b_;
  engine::Color base_colour_c_;
};

}  // namespace cindral
