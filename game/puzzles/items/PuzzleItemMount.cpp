/*
 * Drives a turntable lock by moving its arms between two parents and stepping a small state
 * machine. Slider limit events call Attach and Detach, while Update runs Watch until the locking
 * pose is found and then Bolt until the bolts are home; after that the key item's solved event
 * ends the puzzle. LoadState stores a copy of a mount record, and the next Update applies it
 * before stepping the mode. Start has to run first, since it sets the parents, the handlers and
 * the angle from which steps are counted.
 */
#include "game/puzzles/items/PuzzleItemMount.h"

#include <tuple>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;
using engine::Transform;
using engine::Vector3;

namespace {
// How near to 1 the dot of the turntable's and an arm's up must be for the arm to stand.
constexpr float kUprightTolerance = 0.01f;

// One NaN or infinite component is enough to reject a saved rotation; ApplyRestored then keeps the
// transform's current one.
bool IsFinite(const engine::Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
}  // namespace

// Stops at the first missing entry, so several gaps give one error and the table's order decides
// which is named. The carried parts are optional and not listed.
bool PuzzleItemMount::CheckReferences() {
  struct Required {
    const char* field;
    bool present;
  };
  const Required required[] = {
      {"SliderA", slider_a_.Get() != nullptr},
      {"SliderB", slider_b_.Get() != nullptr},
      {"Turntable", turntable_.Get() != nullptr},
      {"KeyItem", key_item_.Get() != nullptr},
      {"ArmA", arm_a_.Get() != nullptr},
      {"ArmB", arm_b_.Get() != nullptr},
      {"BoltA", bolt_a_.Get() != nullptr},
      {"BoltB", bolt_b_.Get() != nullptr},
      {"BoltTargetA", bolt_target_a_.Get() != nullptr},
      {"BoltTargetB", bolt_target_b_.Get() != nullptr},
  };
  for (const Required& r : required) {
    if (!r.present) {
      ReportConfigurationError(r.field, "the reference is missing");
      return false;
    }
  }
  return true;
}

void PuzzleItemMount::Start() {
  PuzzleItem::Start();
  // The lines below use the required references without null tests. On failure nothing is
  // reparented and no handler is added.
  if (!CheckReferences()) return;
  Transform* table = turntable_->GetTransform();
  arm_a_->SetParent(table, true);
  arm_b_->SetParent(table, true);
  if (Transform* c = carried_a_.Get()) c->SetParent(table, true);
  if (Transform* c = carried_b_.Get()) c->SetParent(table, true);

  // The handlers look the references up when the event fires instead of capturing the transforms,
  // so one that has become null by then reaches the null tests in Attach and Detach.
  auto attach_a = [this](engine::Object*, const engine::EventArgs&) {
    Attach(arm_a_.Get(), carried_a_.Get());
  };
  auto detach_a = [this](engine::Object*, const engine::EventArgs&) {
    Detach(arm_a_.Get(), carried_a_.Get());
  };
  auto attach_b = [this](engine::Object*, const engine::EventArgs&) {
    Attach(arm_b_.Get(), carried_b_.Get());
  };
  auto detach_b = [this](engine::Object*, const engine::EventArgs&) {
    Detach(arm_b_.Get(), carried_b_.Get());
  };
  // An arm goes back to the turntable as soon as its slider leaves the upper limit; the lower
  // limit repeats the same parenting.
  slider_a_->UpperLimitHit.Add(this, attach_a);
  slider_a_->LowerLimitHit.Add(this, detach_a);
  slider_a_->UpperLimitReleased.Add(this, detach_a);
  slider_b_->UpperLimitHit.Add(this, attach_b);
  slider_b_->LowerLimitHit.Add(this, detach_b);
  slider_b_->UpperLimitReleased.Add(this, detach_b);
  key_item_->OnSolved.Add(this, &PuzzleItemMount::OnKeySolved);

  // The start pose counts as one step, not as 0. With a step of 72 the mount already stands at its
  // locking angle, and the tilt of the arms is what holds the lock back.
  initial_rotation_ = table->LocalRotation();
  turntable_->RebaseAngle(step_angle_);
}

// Under the mount's own transform the parts no longer inherit the turntable's rotation.
// ApplyRestored also calls this to rebuild the hierarchy after a load.
void PuzzleItemMount::Attach(Transform* arm, Transform* carried) {
  if (carried != nullptr) carried->SetParent(GetTransform(), true);
  if (arm != nullptr) arm->SetParent(GetTransform(), true);
}

void PuzzleItemMount::Detach(Transform* arm, Transform* carried) {
  PuzzleItemRotatable* turntable = turntable_.Get();
  if (turntable == nullptr) return;
  if (carried != nullptr) carried->SetParent(turntable->GetTransform(), true);
  if (arm != nullptr) arm->SetParent(turntable->GetTransform(), true);
}

void PuzzleItemMount::OnKeySolved(engine::Object* sender, const engine::EventArgs& args) {
  if (PuzzleItem* key = key_item_.Get()) key->CancelTouches();
  ItemSolved();
}

void PuzzleItemMount::EnableSliders(bool enabled) {
  // An empty optional equals neither true nor false, so the first call, or the first after a
  // reset, reaches the sliders; later ones act on a change.
  if (sliders_enabled_ == enabled) return;
  sliders_enabled_ = enabled;
  if (PuzzleItemSlider* a = slider_a_.Get()) a->SetEnabled(enabled);
  if (PuzzleItemSlider* b = slider_b_.Get()) b->SetEnabled(enabled);
}

void PuzzleItemMount::Update() {
  if (IsMisconfigured()) return;
  // The loaded pose goes in before the mode is stepped, so Watch reads the restored angle. The
  // reset makes this happen once per load.
  if (restored_ != nullptr) {
    ApplyRestored();
    restored_.reset();
  }
  if (mode_ == kWatching) {
    Watch();
  } else if (mode_ == kBolting) {
    Bolt();
  }
}

void PuzzleItemMount::Watch() {
  PuzzleItemRotatable* turntable = turntable_.Get();
  if (turntable == nullptr || arm_a_.Get() == nullptr || arm_b_.Get() == nullptr) return;
  float angle = turntable->Angle();
  // The remainder falls in 0 to the step, so an angle just short of a step lands near its top end
  // and both ends must be tested. With a step of 72 and a tolerance of 1, 143.5 leaves 71.5 and
  // 144.5 leaves 0.5, both open; 140 leaves 68 and is shut.
  float r = Mathf::Repeat(angle, step_angle_);
  EnableSliders(r <= angle_tolerance_ || std::fabs(r - step_angle_) <= angle_tolerance_);
  // The sliders are gated even while the turntable turns, but locking needs it at rest.
  if (turntable->IsMoving()) return;
  // The dot of two unit vectors is the cosine of the angle between them, so a tolerance of 0.01
  // allows a tilt of about 8 degrees from the turntable's up.
  Vector3 up = turntable->GetTransform()->Up();
  bool upright = std::fabs(Vector3::Dot(up, arm_a_->Up()) - 1.0f) <= kUprightTolerance &&
                 std::fabs(Vector3::Dot(up, arm_b_->Up()) - 1.0f) <= kUprightTolerance;
  // This compares the angle itself, not the remainder: 144 opens the sliders but is 72 away from
  // the locking angle.
  if (!upright || std::fabs(angle - step_angle_) > angle_tolerance_) return;
  // Forgetting the cached value forces the next call through to the sliders, which are then shut
  // by their state instead.
  sliders_enabled_.reset();
  EnableSliders(true);
  for (PuzzleItemSlider* slider : {slider_a_.Get(), slider_b_.Get()})
    if (slider != nullptr) slider->SetState(kDisabled);
  turntable->SetState(kDisabled);
  mode_ = kBolting;
  PlayEffectClip(lock_clip_.Get());
}

void PuzzleItemMount::Bolt() {
  float step = bolt_speed_ * engine::Time::DeltaTime();
  // A bolt still short of its goal clears this, so the lock waits for the slower of the two. A
  // pair with a missing end is skipped and holds nothing up.
  bool home = true;
  const std::pair<Transform*, Transform*> bolts[] = {{bolt_a_.Get(), bolt_target_a_.Get()},
                                                     {bolt_b_.Get(), bolt_target_b_.Get()}};
  for (const auto& [bolt, target] : bolts) {
    if (bolt == nullptr || target == nullptr) continue;
    // The target's local position is used as the bolt's own, so the two need the same parent space
    // to coincide.
    Vector3 goal = target->LocalPosition();
    bolt->SetLocalPosition(Vector3::MoveTowards(bolt->LocalPosition(), goal, step));
    if (!MathUtil::ApproxEqualVector3Default(bolt->LocalPosition(), goal)) home = false;
  }
  if (!home) return;
  mode_ = kLockedIn;
  if (PuzzleItem* key = key_item_.Get()) key->SetState(kActive);
}

std::unique_ptr<SavedState> PuzzleItemMount::CreateSavedState() {
  return std::make_unique<MountState>();
}

void PuzzleItemMount::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<MountState*>(&state);
  if (record == nullptr) return;
  // The pose it stands in now: a load must not jump back to where it started.
  if (PuzzleItemRotatable* turntable = turntable_.Get()) {
    record->turntable_rotation = turntable->GetTransform()->LocalRotation();
    // The angle is saved beside the rotation because a rotation alone cannot tell 72 from 432
    // degrees.
    record->turntable_angle = turntable->TotalAngle();
  }
  if (Transform* a = arm_a_.Get()) record->arm_a_rotation = a->LocalRotation();
  if (Transform* b = arm_b_.Get()) record->arm_b_rotation = b->LocalRotation();
  if (PuzzleItemSlider* a = slider_a_.Get()) {
    record->slider_a_position = a->GetTransform()->Position();
    record->slider_a_rotation = a->GetTransform()->Rotation();
  }
  if (PuzzleItemSlider* b = slider_b_.Get()) {
    record->slider_b_position = b->GetTransform()->Position();
    record->slider_b_rotation = b->GetTransform()->Rotation();
  }
}

void PuzzleItemMount::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  // Applied at the next update: by then every item of the scene has started (the sliders
  // have taken their geometry from their scene poses) and every record has been applied (the
  // turntable's own among them, which would otherwise undo this one).
  if (const auto* record = dynamic_cast<const MountState*>(&state)) {
    // A copy is kept because it is applied after this call has returned.
    restored_ = std::make_unique<MountState>(*record);
  } else {
    // With no pending record, ApplyRestored takes its start pose branch at once.
    restored_.reset();
    ApplyRestored();
  }
}

void PuzzleItemMount::ApplyRestored() {
  PuzzleItemRotatable* turntable = turntable_.Get();
  if (turntable == nullptr) return;
  Transform* table = turntable->GetTransform();
  const MountState* record = restored_.get();
  if (record == nullptr) {
    table->SetLocalRotation(initial_rotation_);
    turntable->RebaseAngle(step_angle_);
    return;
  }
  if (IsFinite(record->turntable_rotation)) table->SetLocalRotation(record->turntable_rotation);
  // Records written before the angle was saved stood at the start pose.
  turntable->RebaseAngle(std::isfinite(record->turntable_angle) ? record->turntable_angle
                                                                : step_angle_);
  // The sliders are placed before the loop below asks whether they are at their end.
  if (PuzzleItemSlider* a = slider_a_.Get())
    a->GetTransform()->SetPositionAndRotation(record->slider_a_position, record->slider_a_rotation);
  if (PuzzleItemSlider* b = slider_b_.Get())
    b->GetTransform()->SetPositionAndRotation(record->slider_b_position, record->slider_b_rotation);
  // Each arm sat where its slider put it: on the mount while pushed fully in.
  const std::tuple<PuzzleItemSlider*, Transform*, Transform*, engine::Quaternion> arms[] = {
      {slider_a_.Get(), arm_a_.Get(), carried_a_.Get(), record->arm_a_rotation},
      {slider_b_.Get(), arm_b_.Get(), carried_b_.Get(), record->arm_b_rotation}};
  for (const auto& [slider, arm, carried, rotation] : arms) {
    // The parent is set before the rotation, because the saved rotation is local to the parent the
    // arm had when it was saved.
    if (slider != nullptr && slider->IsAtEnd()) {
      Attach(arm, carried);
    } else {
      Detach(arm, carried);
    }
    if (arm != nullptr && IsFinite(rotation)) arm->SetLocalRotation(rotation);
  }
}

void PuzzleItemMount::RegisterType(engine::TypeBuilder<PuzzleItemMount>& t) {
  t.Base<PuzzleItem>()
      .Field("SliderA", &PuzzleItemMount::slider_a_)
      .Field("SliderB", &PuzzleItemMount::slider_b_)
      .Field("Turntable", &PuzzleItemMount::turntable_)
      .Field("KeyItem", &PuzzleItemMount::key_item_)
      .Field("ArmA", &PuzzleItemMount::arm_a_)
      .Field("ArmB", &PuzzleItemMount::arm_b_)
      .Field("BoltA", &PuzzleItemMount::bolt_a_)
      .Field("BoltB", &PuzzleItemMount::bolt_b_)
      .Field("AngleTolerance", &PuzzleItemMount::angle_tolerance_)
      .Field("BoltSpeed", &PuzzleItemMount::bolt_speed_)
      .Field("CarriedA", &PuzzleItemMount::carried_a_)
      .Field("CarriedB", &PuzzleItemMount::carried_b_)
      .Field("BoltTargetA", &PuzzleItemMount::bolt_target_a_)
      .Field("BoltTargetB", &PuzzleItemMount::bolt_target_b_)
      .Field("LockClip", &PuzzleItemMount::lock_clip_)
      .Field("StepAngle", &PuzzleItemMount::step_angle_);
}

}  // namespace cindral
