/*
 * Turns finger strokes on a globe into three linked effects: a push on a ball, a tilt of the globe
 * and a stored charge. OnTouchMove raises the charge, finds where the finger meets the touch
 * surface, sends the ball a drive vector and sets the tilt speeds. Update then turns those speeds
 * into a pose, tests the ball against the goal and free zones, plays the sounds and drains the
 * charge while no finger is down. Start must run first, because the ball offset, the tilt and the
 * glow are all measured from the rest values it records.
 */
#include "game/puzzles/items/PuzzleItemGlobe.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
// Strokes and ball offsets are compared in the horizontal plane, so height differences on the
// globe add nothing to their length.
Vector3 Flat(Vector3 v) {
  v.y = 0.0f;
  return v;
}
}  // namespace

void PuzzleItemGlobe::SetStroke(float push_strength, float max_stroke_offset,
                                float max_ball_offset) {
  push_strength_ = push_strength;
  max_stroke_offset_ = max_stroke_offset;
  max_ball_offset_ = max_ball_offset;
}

void PuzzleItemGlobe::SetCharge(float max_charge, float drain) {
  max_charge_ = max_charge;
  charge_drain_ = drain;
}

void PuzzleItemGlobe::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  if (GizmoMarker* ball = ball_.Get()) {
    ball_start_ = ball->GetPosition();
  } else {
    engine::Log::Error("The globe " + GetGameObject()->Path() + " has no ball to steer", this);
  }
  // The glow and the pose found here become the rest state that Update and StepTilt return to, so
  // set both before Start runs.
  if (LevelValue* glow = glow_target_.Get()) base_glow_ = glow->Level();
  if (engine::Transform* globe = globe_transform_.Get()) {
    rest_rotation_ = globe->Rotation();
    rest_right_ = globe->Right();
  }
}

// Each caller passes its own flag, so one bad field does not silence the next. The flag is never
// cleared. A NaN denominator also fails the test and gives 0.
float PuzzleItemGlobe::Fraction(float num, float den, const char* field, bool& logged) {
  if (den > 0.0f) return num / den;
  if (!logged) {
    logged = true;
    engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(),
                                   "#PuzzleItemGlobe, field ", field, ": ", den,
                                   " must be above 0; its share is 0"),
                       this);
  }
  return 0.0f;
}

// The charge grows by the frame time per call up to its cap, so with a cap of 10 it takes ten
// seconds of movement to reach full strength.
void PuzzleItemGlobe::OnTouchMove(TouchRecord& touch) {
  const float dt = engine::Time::DeltaTime();
  if (ParentFollower* follower = follower_.Get()) follower->ResetAndEnable();
  charge_ = std::min(charge_ + dt, max_charge_);
  const float charged = Fraction(charge_, max_charge_, "MaxCharge", charge_logged_);

  engine::Collider* surface = touch_surface_.Get();
  engine::Camera* camera = touch.Camera();
  GizmoMarker* ball = ball_.Get();
  bool hit_surface = false;
  engine::RaycastHit hit;
  if (surface != nullptr && camera != nullptr) {
    const engine::Vector2& at = touch.PixelPosition();
    // The surface is enabled just for this one ray and is left disabled afterwards, whatever state
    // it was in before.
    surface->SetEnabled(true);
    hit_surface = surface->Raycast(camera->ScreenPointToRay(Vector3(at.x, at.y, 0.0f)), hit,
                                   Mathf::Infinity);
    surface->SetEnabled(false);
  }
  if (hit_surface && ball != nullptr) {
    const Vector3 h =
        Vector3::ClampMagnitude(Flat(hit.point - surface->Bounds().Center()), max_stroke_offset_);
    const Vector3 v =
        Vector3::ClampMagnitude(Flat(ball->GetPosition() - ball_start_), max_ball_offset_);
    const Vector3 m = ball->GetPosition() - ball->Offset();
    const Vector3 e = h - last_stroke_;
    // The stroke length counts twice, once in h and once in its share. With strength 1, half
    // charge and a stroke of 0.5 out of 1, the push is h * 0.25, a length of 0.125.
    Vector3 g = h * (push_strength_ * charged *
                     Fraction(h.Magnitude(), max_stroke_offset_, "MaxStrokeOffset", stroke_logged_));
    const Vector3 before = g;
    // A stroke change along the ball's movement strengthens the push and one against it weakens
    // it: at steer strength 10 and a movement of 0.05 the change is up to half the push either
    // way. Very small vectors are skipped, as their direction means little.
    if (e.Magnitude() > 0.01f && m.Magnitude() > 0.01f)
      g += g * (Vector3::Dot(m.Normalized(), e.Normalized()) * steer_strength_ * m.Magnitude());
    // This boost grows as the ball nears its offset limit and as the stroke lines up with that
    // offset, towards or away from the start. It uses the push from before steering, so the two
    // boosts add instead of multiplying.
    g += before * (std::abs(Vector3::Dot(v.Normalized(), h.Normalized())) *
                   Fraction(v.Magnitude(), max_ball_offset_, "MaxBallOffset", ball_offset_logged_) *
                   steer_strength_ * m.Magnitude());
    ball->SetDriveVector(g);
    last_stroke_ = h;
  } else {
    // After a miss the next hit measures its change from the surface centre, not from an old
    // stroke.
    last_stroke_ = Vector3::Zero();
  }
  const engine::Vector2 moved = touch.Position() - touch.PreviousPosition();
  // Charge makes the same finger movement tilt faster: half charge between scales 20 and 200 gives
  // 110.
  const float scale = Mathf::Lerp(min_spin_scale_, max_spin_scale_, charged);
  tilt_speed_[0] = moved.x * scale;
  tilt_speed_[1] = moved.y * scale;
}

void PuzzleItemGlobe::StepTilt(float dt, bool touched) {
  engine::Transform* globe = globe_transform_.Get();
  if (globe == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    // A held globe follows the finger's speed alone; the spring and damping act once it is
    // released. The power of dt makes damping independent of frame rate: 0.98 leaves 2 percent of
    // the speed after one second.
    if (!touched) {
      tilt_speed_[i] -= tilt_spring_ * tilt_angle_[i] * dt;
      tilt_speed_[i] *= std::pow(Mathf::Clamp01(1.0f - tilt_damping_), dt);
    }
    tilt_angle_[i] = Mathf::Clamp(tilt_angle_[i] + tilt_speed_[i] * dt, -max_tilt_, max_tilt_);
  }
  // The pose is rebuilt from rest each frame, so the angles are absolute and rounding errors do
  // not pile up.
  globe->SetRotation(rest_rotation_);
  globe->Rotate(globe->Up(), tilt_angle_[0], engine::Space::kWorld);
  globe->Rotate(rest_right_, tilt_angle_[1], engine::Space::kWorld);
}

void PuzzleItemGlobe::StepRoll(float d) {
  engine::AudioSource* roll = roll_source_.Get();
  if (roll == nullptr) return;
  const float target = Mathf::InverseLerp(0.0f, roll_full_speed_, d) * roll_max_volume_;
  const bool playing = roll->IsPlaying();
  // A silent source fades in from 0 rather than from the volume it last had.
  const float volume =
      Mathf::Lerp(playing ? roll->Volume() : 0.0f, target, MathUtil::Damp(roll_volume_rate_));
  const ParentFollower* follower = follower_.Get();
  const bool follower_off = follower != nullptr && !follower->Enabled();
  if (!playing) {
    if (volume > 0.0f) {
      roll->SetVolume(0.0f);
      roll->Play();
      roll->SetVolume(volume);
    }
  } else if (volume <= 0.0f || follower_off) {
    roll->SetVolume(0.0f);
    roll->Stop();
  } else {
    roll->SetVolume(volume);
  }
}

void PuzzleItemGlobe::Update() {
  const float dt = engine::Time::DeltaTime();
  const bool touched = IsTouched();
  StepTilt(dt, touched);
  GizmoMarker* ball = ball_.Get();
  const float d = ball != nullptr ? (ball->GetPosition() - ball->Offset()).Magnitude() : 0.0f;
  const engine::Collider* goal = goal_zone_.Get();
  const engine::Collider* free = free_zone_.Get();
  const bool in_goal = ball != nullptr && goal != nullptr &&
                       GameUtils::PointInsideCollider(goal, ball->GetPosition());
  // A frame without time has no speed to test.
  if (!IsSolved() && in_goal && dt > 0.0f && d / dt > goal_speed_) {
    ReachedGoal.Invoke(this);
    ItemSolved();
  } else if (!IsSolved() && ball != nullptr && free != nullptr &&
             !GameUtils::PointInsideCollider(free, ball->GetPosition()) &&
             engine::Time::CurrentTime() - last_knock_ > bump_interval_) {
    if (engine::AudioSource* bump = bump_source_.Get()) {
      bump->SetPitch(engine::Random::Range(0.95f, 1.05f));
      bump->SetVolume(Mathf::InverseLerp(0.1f, bump_full_speed_, d));
      bump->Play();
    }
    // The time is stored even without a bump source, so a ball that stays outside the free zone
    // counts as knocking once per interval.
    last_knock_ = engine::Time::CurrentTime();
  }
  StepRoll(d);
  // A full charge of 10 at a drain of 2 is gone after five seconds without touch.
  if (!touched) charge_ = std::max(0.0f, charge_ - dt * charge_drain_);
  if (LevelValue* glow = glow_target_.Get(); glow != nullptr && !IsSolved())
    glow->SetLevel(Mathf::Lerp(base_glow_, glow_max_, Mathf::InverseLerp(0.0f, max_charge_, charge_)));
}

// Fraction's error messages quote MaxCharge, MaxStrokeOffset and MaxBallOffset, so rename those
// strings together with the fields here.
void PuzzleItemGlobe::RegisterType(engine::TypeBuilder<PuzzleItemGlobe>& t) {
  using C = PuzzleItemGlobe;
  t.Base<PuzzleItem>()
      .Description("For the globe in the curiosity room")
      .Field("Follower", &C::follower_)
      .Field("Ball", &C::ball_)
      .Field("PushStrength", &C::push_strength_)
      .Field("MaxCharge", &C::max_charge_)
      .Field("SteerStrength", &C::steer_strength_)
      .Field("TouchSurface", &C::touch_surface_)
      .Field("MaxStrokeOffset", &C::max_stroke_offset_)
      .Field("MaxBallOffset", &C::max_ball_offset_)
      .Field("GoalZone", &C::goal_zone_)
      .Field("GoalSpeed", &C::goal_speed_)
      .Field("GlowTarget", &C::glow_target_)
      .Field("GlowMax", &C::glow_max_)
      .Field("ChargeDrain", &C::charge_drain_)
      .Field("GlobeTransform", &C::globe_transform_)
      .Field("MinSpinScale", &C::min_spin_scale_)
      .Field("MaxSpinScale", &C::max_spin_scale_)
      .Field("MaxTilt", &C::max_tilt_)
      .Field("TiltDamping", &C::tilt_damping_)
      .Field("TiltSpring", &C::tilt_spring_)
      .Field("RollSource", &C::roll_source_)
      .Field("RollVolumeRate", &C::roll_volume_rate_)
      .Field("RollFullSpeed", &C::roll_full_speed_)
      .Field("RollMaxVolume", &C::roll_max_volume_)
      .Field("FreeZone", &C::free_zone_)
      .Field("BumpSource", &C::bump_source_)
      .Field("BumpInterval", &C::bump_interval_)
      .Field("BumpFullSpeed", &C::bump_full_speed_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove);
}

}  // namespace cindral
