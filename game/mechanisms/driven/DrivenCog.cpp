/*
 * Passes turns, counted in teeth, through a tree of meshed cogs. A caller first asks
 * GetAllowedTurn, which recurses through the engaged driven parts and cuts the turn to what they
 * permit, then gives that amount to Turn, which recurses the same way and applies it without
 * asking again. Both use on_path_ to stop where the cogs form a loop. position_ follows the angle
 * in teeth, so code that rotates the cog must change both. Update separately aligns the teeth with
 * a sync target.
 */
#include "game/mechanisms/driven/DrivenCog.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/SegmentMath.h"

namespace cindral {

namespace {

// Marks a cog as being on the path being followed for the length of one call.
class PathMark {
 public:
  // Create a mark only after Enter has let the call through: one made on a refused call would, on
  // leaving, clear the flag that the outer call still needs.
  explicit PathMark(bool& flag) : flag_(flag) { flag_ = true; }
  ~PathMark() { flag_ = false; }
  PathMark(const PathMark&) = delete;
  PathMark& operator=(const PathMark&) = delete;

 private:
  bool& flag_;
};

bool HasNaN(const engine::Quaternion& q) {
  return std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z);
}

float Frac(float v) { return v - std::trunc(v); }

}  // namespace

void DrivenCog::Start() {
  DrivenCogBase::Start();
  resolved_ = rotating_.Get() != nullptr ? rotating_.Get() : GetTransform();
  // Taken before the start offset is applied; saving and loading fall back to it when a rotation
  // holds NaN.
  initial_rotation_ = resolved_.Get()->LocalRotation();
  if (teeth_ >= 1) Rotate(start_offset_ * (360.0f / static_cast<float>(teeth_)));
  position_ = start_offset_;
}

engine::Transform* DrivenCog::RotatingTransform() const {
  if (engine::Transform* t = resolved_.Get()) return t;
  return rotating_.Get() != nullptr ? rotating_.Get() : GetTransform();
}

bool DrivenCog::CanTurn() {
  // Both values are used as divisors: teeth_ for the angle per tooth, ratio_ for the result of
  // GetAllowedTurn.
  if (teeth_ >= 1 && ratio_ != 0.0f && std::isfinite(ratio_)) return true;
  if (!setup_logged_) {
    engine::Log::Error(engine::Str("DrivenCog '", GetGameObject()->Name(), "': ", teeth_,
                                   " teeth and ratio ", ratio_, " take no turn"),
                       this);
    setup_logged_ = true;
  }
  return false;
}

bool DrivenCog::Enter() {
  if (!on_path_) return true;
  if (!cycle_logged_) {
    engine::Log::Error(engine::Str("DrivenCog '", GetGameObject()->Name(),
                                   "': the driven cogs lead back to it; skipped there"),
                       this);
    cycle_logged_ = true;
  }
  return false;
}

float DrivenCog::GetAllowedTurn(float x) {
  if (!CanTurn()) return 0.0f;
  if (!Enter()) return x;  // skipped: no limit from this path
  PathMark mark(on_path_);
  float a = ratio_ * x;
  float b = a;
  for (const auto& entry : driven_) {
    DrivenCogBase* cog = entry.Get();
    if (cog == nullptr || !cog->Engaged()) continue;
    float r = cog->GetAllowedTurn(-a);
    // Meshed parts turn the opposite way, so each answer is negated back and the one nearest 0 is
    // kept. With ratio 2 and x 3, a is 6; a part that allows -4 brings b to 4, and 2 is returned
    // in the caller's teeth.
    b = a > 0.0f ? std::min(b, -r) : std::max(b, -r);
  }
  return b / ratio_;
}

void DrivenCog::Turn(float x) {
  if (!CanTurn() || !Enter()) return;
  PathMark mark(on_path_);
  float a = ratio_ * x;
  for (const auto& entry : driven_) {
    DrivenCogBase* cog = entry.Get();
    if (cog == nullptr || !cog->Engaged()) continue;
    cog->Turn(-a);
  }
  position_ += a;
  Rotate(a * (360.0f / static_cast<float>(teeth_)));
  // Wrapping must come before the home test: on 12 teeth, -5 would pass as below the threshold
  // although it stands for 7.
  WrapPosition();
  if (position_ < home_threshold_ || position_ > static_cast<float>(teeth_) - home_threshold_) {
    AtHome.Invoke(this);
  }
  if (engine::Mathf::Sign(travel_) == engine::Mathf::Sign(a)) {
    travel_ += a;
  } else {
    travel_ = a;
  }
  if (std::fabs(travel_) >= teeth_per_turn_event_) {
    // Teeth beyond the threshold are dropped: with a threshold of 12, 11 plus 3 raises one event
    // and the count restarts from 0.
    travel_ = 0.0f;
    TurnCompleted.Invoke(this);
  }
}

void DrivenCog::WrapPosition() {
  float teeth = static_cast<float>(teeth_);
  if (!std::isfinite(position_)) {
    engine::Log::Error(engine::Str("DrivenCog '", GetGameObject()->Name(),
                                   "': position is not a number; reset to 0"),
                       this);
    position_ = 0.0f;
    return;
  }
  // As repeated steps of a full count would: above it down to at most the count, below 0 up
  // to at least 0.
  if (position_ > teeth) {
    position_ = std::fmod(position_, teeth);
    // Coming from above, a full count stays a full count: on 12 teeth 24 becomes 12, while -24
    // becomes 0. IsAtRest therefore tests both ends.
    if (position_ == 0.0f) position_ = teeth;
  } else if (position_ < 0.0f) {
    position_ = std::fmod(position_, teeth);
    if (position_ < 0.0f) position_ += teeth;
  }
}

bool DrivenCog::IsAtRest() const {
  return MathUtil::ApproxEqual(position_, 0.0f, 0.5f) ||
         MathUtil::ApproxEqual(position_, static_cast<float>(teeth_), 0.5f);
}

void DrivenCog::SetSyncTarget(DrivenCog* target) { sync_target_ = target; }

void DrivenCog::Update() {
  DrivenCog* target = sync_target_.Get();
  float dt = engine::Time::DeltaTime();
  if (target == nullptr || dt <= 1.4e-45f || teeth_ < 1) return;
  // Meshing teeth run in opposite directions, so the target's phase is negated. A target at 3.25
  // with phase offset 0 and an own position of 5.5 give -0.75; the rounding below turns that into
  // 0.25, or 7.5 degrees on 12 teeth.
  float d = -(Frac(target->position_) - target->phase_offset_) - Frac(position_);
  d -= std::round(d);  // into -0.5 .. 0.5 teeth
  float degrees_per_tooth = 360.0f / static_cast<float>(teeth_);
  float h = d * degrees_per_tooth;
  SegmentMath::Approach step = SegmentMath::Toward(0.0f, h, sync_speed_ * dt);
  if (step.arrived) sync_target_ = nullptr;
  Rotate(step.value);
  position_ += step.value / degrees_per_tooth;
}

void DrivenCog::Rotate(float degrees) {
  engine::Transform* t = RotatingTransform();
  engine::Quaternion rotation = t->Rotation();
  // The current rotation carries the pivot offset and the axis into world space, so both stay
  // fixed to the part as it turns.
  engine::Vector3 pivot = t->Position() + rotation * engine::Vector3(0.0f, 0.0014f, 0.0f) * pivot_scale_;
  t->RotateAround(pivot, rotation * axis_, degrees);
}

std::unique_ptr<SavedState> DrivenCog::CreateSavedState() {
  return std::make_unique<DrivenCogState>();
}

void DrivenCog::SaveState(SavedState& state) {
  DrivenCogBase::SaveState(state);
  auto* record = dynamic_cast<DrivenCogState*>(&state);
  if (record == nullptr) return;
  engine::Transform* t = RotatingTransform();
  // The live cog is repaired too, not just the record, since a NaN would carry on into later
  // turns.
  if (HasNaN(t->LocalRotation())) t->SetLocalRotation(initial_rotation_);
  if (std::isnan(position_)) position_ = 0.0f;
  record->rotation = t->LocalRotation();
  record->position = position_;
  record->travel = travel_;
}

void DrivenCog::LoadState(const SavedState& state, int version) {
  DrivenCogBase::LoadState(state, version);
  const auto* record = dynamic_cast<const DrivenCogState*>(&state);
  if (record == nullptr) return;
  engine::Transform* t = RotatingTransform();
  t->SetLocalRotation(HasNaN(record->rotation) ? initial_rotation_ : record->rotation);
  position_ = std::isnan(record->position) ? 0.0f : record->position;
  travel_ = record->travel;
}

void DrivenCog::RegisterType(engine::TypeBuilder<DrivenCog>& t) {
  using C = DrivenCog;
  // position_ and travel_ are left out here; the saved state carries them instead.
  t.Base<DrivenCogBase>()
      .Field("DrivenCogs", &C::driven_)
      .Field("Teeth", &C::teeth_)
      .Field("Axis", &C::axis_)
      .Field("RotatingTransform", &C::rotating_)
      .Field("PivotScale", &C::pivot_scale_)
      .Field("StartOffset", &C::start_offset_)
      .Field("HomeThreshold", &C::home_threshold_)
      .Field("Ratio", &C::ratio_)
      .Field("TeethPerTurnEvent", &C::teeth_per_turn_event_)
      .Field("SyncSpeed", &C::sync_speed_)
      .Field("PhaseOffset", &C::phase_offset_);
}

}  // namespace cindral
