/*
 * Lets a rotating item stop or bounce at obstacles, and adds flashing colours and angle-driven
 * visibility to its base class. Each Update first casts rays from the hit points in the direction
 * of travel and, on a hit, corrects the angle and velocity; the base update then runs on those
 * values, and visibility is judged last, from the resulting total angle. Hit groups take part only
 * while the total angle is within their range. Their flash levels carry over between frames and
 * blend from the colours read in Start towards the flash colour.
 */
#include "game/puzzles/items/PuzzleItemCollidingRotateBetweenPointsTweaked.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"

namespace cindral {

using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Either reference may be empty; the other is still switched.
void SetOn(CollidingHitGroup& group, bool on) {
  if (engine::Renderer* renderer = group.renderer.Get()) renderer->SetEnabled(on);
  if (engine::Collider* collider = group.collider.Get()) collider->SetEnabled(on);
}
}  // namespace

// Both controllers are needed: VisibilityStep does nothing while one is missing.
void PuzzleItemCollidingRotateBetweenPointsTweaked::SetShowBelow(VisibilityController* a,
                                                                 VisibilityController* b,
                                                                 float angle) {
  show_below_angle_a_ = a;
  show_below_angle_b_ = b;
  show_below_angle_ = angle;
}

void PuzzleItemCollidingRotateBetweenPointsTweaked::Start() {
  PuzzleItemRotateBetweenPoints::Start();
  for (CollidingHitGroup& group : hit_groups_) {
    // The renderer comes from the first colour animator, so a group without one has only its
    // collider switched.
    MaterialValueAnimator* first = group.colour_a.Get();
    group.renderer = first != nullptr ? first->TargetRenderer() : nullptr;
  }
  if (!hit_groups_.empty()) {
    engine::Renderer* renderer = hit_groups_.front().renderer.Get();
    // Only the first group's material is read, so all groups fade back to the same three colours.
    // Without a material the base colours keep the values they had.
    if (const engine::Material* material =
            renderer != nullptr ? renderer->SharedMaterial() : nullptr) {
      base_colour_a_ = material->GetColor(kColourPropertyA);
      base_colour_b_ = material->GetColor(kColourPropertyB);
      base_colour_c_ = material->GetColor(kColourPropertyC);
    }
  }
  // A group whose range begins above zero starts switched off; CollisionStep turns it on once the
  // total angle reaches its range.
  for (CollidingHitGroup& group : hit_groups_)
    if (group.min_angle > 0.0f) SetOn(group, false);
}

void PuzzleItemCollidingRotateBetweenPointsTweaked::Update() {
  CollisionStep();
  PuzzleItemRotateBetweenPoints::Update();
  VisibilityStep();
}

Vector3 PuzzleItemCollidingRotateBetweenPointsTweaked::ParentAxis() const {
  const engine::Transform* parent = GetTransform()->Parent();
  return parent != nullptr ? parent->Rotation() * Axis() : Axis();
}

void PuzzleItemCollidingRotateBetweenPointsTweaked::UpdateGroup(CollidingHitGroup& group,
                                                                bool in_range, float dt) {
  SetOn(group, in_range);
  // A group out of range keeps its flash level, and the fade goes on when it comes back.
  if (!in_range) return;
  const Color* bases[] = {&base_colour_a_, &base_colour_b_, &base_colour_c_};
  MaterialValueAnimator* targets[] = {group.colour_a.Get(), group.colour_b.Get(),
                                      group.colour_c.Get()};
  for (int k = 0; k < 3; ++k) {
    if (targets[k] != nullptr)
      targets[k]->SetColourValue(Color::Lerp(*bases[k], flash_colour_, group.flash_level));
  }
  // The level drops after the colours are set, so a new flash is shown at full strength once. At a
  // fade rate of 2 and a dt of 0.02 it goes from 1 to 0.96.
  group.flash_level = Mathf::Clamp01(group.flash_level - dt * flash_fade_rate_);
}

void PuzzleItemCollidingRotateBetweenPointsTweaked::CollisionStep() {
  if (!collision_enabled_ || hit_groups_.empty()) {
    lower_collision_angle_ = 0.0f;
    upper_collision_angle_ = 360.0f;
    return;
  }
  const float dt = engine::Time::FixedDeltaTime();
  const float velocity = Velocity();
  const float d = velocity < 0.0f ? -1.0f : 1.0f;
  // Points marked with side true are tested for negative velocity, the others for positive. Zero
  // counts as positive, so an item at rest still tests the second kind.
  const bool leading_side = velocity < 0.0f;
  const float total = TotalAngle();
  const Vector3 centre = GetTransform()->Position();
  const Vector3 world_axis = GetWorldAxis();
  const Vector3 tangent_axis = ParentAxis();
  // A held item moves only by the velocity the finger's drag gave it in this frame.
  const bool turned_by_finger = IsTouched() && velocity != 0.0f;
  float best = std::numeric_limits<float>::max();
  bool collided = false;
  Vector3 r;
  Vector3 v;
  auto turned = [&](const Vector3& p, float degrees) {
    return Quaternion::AngleAxis(degrees, world_axis) * (p - centre) + centre;
  };
  // Group updates and flash fades run once per obstacle, as the design has it.
  for (const auto& obstacle_ref : obstacles_) {
    engine::Collider* obstacle = obstacle_ref.Get();
    if (obstacle == nullptr) continue;
    for (CollidingHitGroup& group : hit_groups_) {
      bool in_range = !(total < group.min_angle || total > group.max_angle);
      UpdateGroup(group, in_range, dt);
      if (!in_range) continue;
      for (const CollidingHitPoint& hit_point : group.hit_points) {
        engine::Transform* point = hit_point.point.Get();
        if (point == nullptr || hit_point.side != leading_side) continue;
        Vector3 p = point->Position();
        // The start is turned against the travel and the end along it, so the reach spans both
        // angles. A look-ahead of 2 degrees and a travel of 3 give the chord of 5 degrees, about
        // 0.087 at radius 1. The ray itself begins at the point, so it sees further than this
        // frame's travel.
        Vector3 start = turned(p, hit_point.side ? look_ahead_angle_ : -look_ahead_angle_);
        Vector3 end = turned(p, velocity * dt);
        float reach = (end - start).Magnitude();
        // The cross product of axis and radius is the tangent of the point's circle; d flips it
        // for negative velocity so that the ray looks where the point is going.
        Vector3 direction = Vector3::Cross(tangent_axis, p - centre).Normalized() * d;
        engine::RaycastHit hit;
        if (!obstacle->Raycast(engine::Ray(p, direction), hit, reach)) continue;
        // The nearest hit over all obstacles and groups decides the result, and at equal distances
        // the first one found stays.
        if (!(hit.distance < best)) continue;
        best = hit.distance;
        r = hit.point - p;
        v = hit.point - centre;
        if (turned_by_finger) group.flash_level = 1.0f;
        collided = true;
      }
    }
  }
  // Limits left by an earlier collision are opened to the full circle again once nothing is hit.
  if (!collided) {
    lower_collision_angle_ = 0.0f;
    upper_collision_angle_ = 360.0f;
    return;
  }
  // The gap to the obstacle as an angle seen from the centre: a gap of 0.1 at radius 1 is about
  // 5.7 degrees.
  float s = std::atan2(r.Magnitude(), v.Magnitude()) * Mathf::Rad2Deg;
  // Only the angle within the turn is set; the turns stay.
  float turns = static_cast<float>(Turns()) * 360.0f;
  // With a raw angle of 90 on turn 1, a gap of 5.7 and a back-off of 1, the upper limit becomes
  // 95.7 and the angle 360 + 95.7 - 1 = 454.7. The back-off leaves the item just short of the
  // contact; negative velocity mirrors the signs.
  if (velocity >= 0.0f) {
    upper_collision_angle_ = MathUtil::WrapAngle360(RawAngle() + s);
    SetAngle(turns + upper_collision_angle_ - back_off_angle_);
  } else {
    lower_collision_angle_ = MathUtil::WrapAngle360(RawAngle() - s);
    SetAngle(turns + lower_collision_angle_ + back_off_angle_);
  }
  // A held item stops dead, while a free one turns back with a share of its speed: 40 at a bounce
  // of 0.5 becomes -20.
  Velocity() = IsTouched() ? 0.0f : -velocity * bounce_;
  // The flag was taken before the velocity was cleared; testing Velocity() here would leave a held
  // item silent.
  if (turned_by_finger && collision_sound_.IsValid())
    collision_sound_.PlayAt({}, GetTransform()->Position());
  // Raised last, so handlers see the corrected angle and velocity.
  OnCollision.Invoke(this);
}

void PuzzleItemCollidingRotateBetweenPointsTweaked::VisibilityStep() {
  VisibilityController* a = show_below_angle_a_.Get();
  VisibilityController* b = show_below_angle_b_.Get();
  if (a == nullptr || b == nullptr) return;
  // The limit itself still counts as shown, and the total angle includes whole turns, so a later
  // turn does not show the two again.
  bool show = TotalAngle() <= show_below_angle_;
  a->SetVisibleForReason(show, VisibilityReason::kScript);
  b->SetVisibleForReason(show, VisibilityReason::kScript);
}

void PuzzleItemCollidingRotateBetweenPointsTweaked::RegisterType(
    engine::TypeBuilder<PuzzleItemCollidingRotateBetweenPointsTweaked>& t) {
  using Self = PuzzleItemCollidingRotateBetweenPointsTweaked;
  t.Base<PuzzleItemRotateBetweenPoints>()
      .Description("A tweaked version of PuzzleItemCollidingRotateBetweenPoints.")
      .Field("CollisionEnabled", &Self::collision_enabled_)
      .Field("FlashColour", &Self::flash_colour_)
      .Field("FlashFadeRate", &Self::flash_fade_rate_)
      .Field("HitGroups", &Self::hit_groups_)
      .Field("Obstacles", &Self::obstacles_)
      .Field("Bounce", &Self::bounce_)
      .Field("LookAheadAngle", &Self::look_ahead_angle_)
      .Field("BackOffAngle", &Self::back_off_angle_)
      .Field("CollisionSound", &Self::collision_sound_)
      .Field("ShowBelowAngleA", &Self::show_below_angle_a_)
      .Field("ShowBelowAngleB", &Self::show_below_angle_b_)
      .Field("ShowBelowAngle", &Self::show_below_angle_);
}

}  // namespace cindral
