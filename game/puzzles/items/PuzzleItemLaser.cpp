/*
 * Steers a beam that circles an aim point and charges while it falls on a target. Update moves and
 * turns the emitter, Cast turns the ray's hits into a length, a charge and the start and stop
 * events, UpdateIndicators moves the lights after that charge, and Solve runs once they are all
 * full. Drawing comes last and uses the length the earlier steps left behind. Start has to run
 * first, since it makes the beam objects, sizes the list of light values and sets their rate.
 */
#include "game/puzzles/items/PuzzleItemLaser.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/scenefx/materials/RotationShaderVector.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {

using engine::GameObject;
using engine::Vector3;

void PuzzleItemLaser::Start() {
  PuzzleItem::Start();
  if (control_item_.Get() == nullptr) {
    ReportConfigurationError("ControlItem", "no item to freeze once charged");
    return;
  }
  if (emitter_.Get() == nullptr || aim_point_.Get() == nullptr) {
    ReportConfigurationError(emitter_.Get() == nullptr ? "Emitter" : "AimPoint",
                             "the beam has nowhere to come from");
    return;
  }
  if (GameObject* prefab = beam_prefab_.Get())
    beam_instance_ = engine::Instantiate(prefab, GetTransform());
  if (GameObject* prefab = end_prefab_.Get())
    end_instance_ = engine::Instantiate(prefab, GetTransform());
  // One value for each indicator, in the same order. UpdateIndicators walks both lists by the size
  // of this one, so the indicator list must not get shorter afterwards.
  indicator_values_.assign(indicators_.size(), 0.0f);
  if (ChargeIsInstant()) {
    engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(), "#",
                                   TypeName(), ", field ChargeTime: ", charge_time_,
                                   " seconds is no duration; a charging beam is full at once"),
                       this);
  } else {
    // An indicator fills in the time the charge needs for one indicator's share. Four indicators
    // and 5 seconds give 4 / 5 = 0.8 a second, so each takes 1.25 seconds.
    indicator_rate_ = static_cast<float>(indicators_.size()) / charge_time_;
    for (const engine::Ref<ThreeStateMotion>& motion : charge_motions_)
      if (ThreeStateMotion* m = motion.Get()) m->SetFactor(1.0f / charge_time_);
  }
  SetEnabled(false);
}

// hits_[0] is read as the nearest obstacle, so the hits have to come in order of distance. With
// fewer than two hits the length stays 0 and the charge runs down.
void PuzzleItemLaser::Cast(const Vector3& origin, const Vector3& direction) {
  engine::Physics::RaycastAll(engine::Ray(origin, direction), hits_, beam_length_);
  const engine::Collider* end_collider = end_collider_.Get();
  engine::RaycastHit end_hit;
  for (const engine::RaycastHit& hit : hits_) {
    if (end_collider != nullptr && hit.collider.Get() == end_collider) {
      end_hit = hit;
      break;
    }
  }
  ThreeStateMotion* marker = end_marker_.Get();
  const float dt = engine::Time::DeltaTime();
  length_ = 0.0f;
  bool charging = false;
  if (hits_.size() >= 2) {
    if (marker != nullptr) {
      engine::Transform* t = marker->GetTransform();
      t->SetPosition(end_hit.point);
      t->LookAt(origin);
      t->Rotate(Vector3::Up(), 90.0f);
    }
    const engine::Collider* target = target_collider_.Get();
    if (target != nullptr && hits_[0].collider.Get() == target) {
      if (marker != nullptr) marker->MoveToTargetA();
      // On the target the beam is drawn on to the end collider, on another obstacle it stops
      // there. With hits at 3 and 8, the second being the end collider, the length is 8 or 3.
      length_ = end_hit.distance;
      charge_ = ChargeIsInstant() ? 0.0f : std::min(charge_time_, charge_ + dt);
      charging = true;
    } else {
      if (marker != nullptr) marker->MoveToTargetB();
      length_ = hits_[0].distance;
    }
  }
  if (!charging) charge_ = std::max(0.0f, charge_ - dt);
  // Events go out on a change, not on each frame of charging. charging_ is set first, so a handler
  // that asks IsCharging gets the new answer.
  if (charging != charging_) {
    charging_ = charging;
    (charging ? BeamStarted : BeamStopped).Invoke(this);
  }
}

void PuzzleItemLaser::UpdateIndicators() {
  const int count = static_cast<int>(indicator_values_.size());
  int lit = 0;
  if (ChargeIsInstant()) {
    lit = charging_ ? count : 0;
  } else {
    // Rounds down, so an indicator starts to fill once its whole share is charged. With four
    // indicators and 5 seconds, a charge of 2.6 gives 2.08 and so 2. The last one starts at the
    // full 5, so an unbroken charge solves after about 6.25 seconds.
    lit = static_cast<int>(charge_ / charge_time_ * static_cast<float>(count));
  }
  const float step = engine::Time::DeltaTime() * indicator_rate_;
  for (int i = 0; i < count; ++i) {
    float& value = indicator_values_[i];
    if (ChargeIsInstant()) {
      value = i < lit ? 1.0f : 0.0f;
    } else {
      value = i < lit ? std::min(value + step, 1.0f) : std::max(value - step, 0.0f);
    }
    // The value has moved before the object is looked up, so an indicator that is missing or has
    // no renderer still counts towards solving.
    GameObject* indicator = indicators_[i].Get();
    engine::Renderer* renderer =
        indicator != nullptr ? indicator->GetComponent<engine::Renderer>() : nullptr;
    if (renderer == nullptr) continue;
    if (engine::Material* material = renderer->Material())
      material->SetFloat(kIndicatorProperty, value);
  }
  for (const engine::Ref<ThreeStateMotion>& ref : charge_motions_) {
    ThreeStateMotion* motion = ref.Get();
    if (motion == nullptr) continue;
    if (charging_)
      motion->MoveToTargetA();
    else
      motion->MoveToTargetB();
  }
}

bool PuzzleItemLaser::AllIndicatorsLit() const {
  return std::all_of(indicator_values_.begin(), indicator_values_.end(),
                     [](float v) { return MathUtil::ApproxEqualDefault(v, 1.0f); });
}

void PuzzleItemLaser::Solve() {
  if (PuzzleItem* control = control_item_.Get()) {
    if (TouchInterface* receiver = control->GetTouchInterface()) receiver->CancelAllTouches();
    control->SetState(kDisabled);
  }
  if (ThreeStateMotion* marker = end_marker_.Get()) marker->MoveToTargetB();
  ItemSolved();
  SetEnabled(false);
  // Update goes on to draw the beam after this returns, and the zero length keeps the old one from
  // being drawn once more.
  length_ = 0.0f;
}

void PuzzleItemLaser::Update() {
  engine::Transform* emitter = emitter_.Get();
  engine::Transform* aim = aim_point_.Get();
  if (IsMisconfigured() || emitter == nullptr || aim == nullptr) {
    SetEnabled(false);
    return;
  }
  const float dt = engine::Time::DeltaTime();
  // The emitter moves before it is turned, so that the ray's origin and direction both belong to
  // this frame's place on the circle.
  emitter->RotateAround(aim->Position(), Vector3::Forward(), orbit_speed_ * dt);
  emitter->LookAt(aim->Position());
  const Vector3 origin = emitter->Position();
  const Vector3 direction = emitter->Forward();
  Cast(origin, direction);
  UpdateIndicators();
  // Without indicators there is nothing to light: such a beam never solves.
  if (!indicator_values_.empty() && AllIndicatorsLit()) Solve();
  RotationShaderVector::ShowMarker(beam_instance_.Get(), origin, direction, length_, beam_width_);
  if (end_instance_.Get() != nullptr)
    RotationShaderVector::ShowMarkerScaled(end_instance_.Get(), origin, direction, length_,
                                           beam_width_, end_scale_);
}

void PuzzleItemLaser::RegisterType(engine::TypeBuilder<PuzzleItemLaser>& t) {
  using C = PuzzleItemLaser;
  t.Base<PuzzleItem>()
      .Field("ControlItem", &C::control_item_)
      .Field("Emitter", &C::emitter_)
      .Field("AimPoint", &C::aim_point_)
      .Field("OrbitSpeed", &C::orbit_speed_)
      .Field("BeamPrefab", &C::beam_prefab_)
      .Field("EndPrefab", &C::end_prefab_)
      .Field("TargetCollider", &C::target_collider_)
      .Field("EndCollider", &C::end_collider_)
      .Field("BeamLength", &C::beam_length_)
      .Field("BeamWidth", &C::beam_width_)
      .Field("EndScale", &C::end_scale_)
      .Field("ChargeTime", &C::charge_time_)
      .Field("Indicators", &C::indicators_)
      .Field("ChargeMotions", &C::charge_motions_)
      .Field("EndMarker", &C::end_marker_);
}

}  // namespace cindral
