/*
 * Moves the cube with one ring at a time, held in active_ring_: while that is kNone, Update looks
 * for a touched ring, otherwise the cube follows the ring until its turn is committed. Each Update
 * ends with the target test, which uses active_ring_ and last_ring_ to tell which pair moved the
 * cube. The ring Refs are what setup fills in; the other methods work on rings_, so
 * SyncRingSettings has to run before them. A save holds both ring codes and the bases, which lets
 * a load resume a turn halfway.
 */
#include "game/puzzles/families/PuzzleItemSpinningCube.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "game/audio/AudioManager.h"
#include "game/core/MathUtil.h"
#include "game/save/SaveStateDigest.h"

namespace cindral {

void PuzzleItemSpinningCube::SetRings(PuzzleItemRotateSegments* a, PuzzleItemRotateSegments* b,
                                      PuzzleItemRotateSegments* c, PuzzleItemRotateSegments* d) {
  ring_a_ = a;
  ring_b_ = b;
  ring_c_ = c;
  ring_d_ = d;
  SyncRingSettings();
}

void PuzzleItemSpinningCube::SyncRingSettings() {
  // A and C turn the cube by their Euler y, B and D by their Euler z.
  rings_[0].ring = ring_a_;
  rings_[0].component = SpinningCubeRing::kEulerY;
  rings_[1].ring = ring_b_;
  rings_[1].component = SpinningCubeRing::kEulerZ;
  rings_[2].ring = ring_c_;
  rings_[2].component = SpinningCubeRing::kEulerY;
  rings_[3].ring = ring_d_;
  rings_[3].component = SpinningCubeRing::kEulerZ;
}

// Callers pass kA to kD only; kNone would end in the default and give kC.
int PuzzleItemSpinningCube::PartnerOf(int code) {
  switch (code) {
    case kA: return kB;
    case kB: return kA;
    case kC: return kD;
    default: return kC;
  }
}

// The axes do not follow the pairs: A and C share one axis, B and D the other, so the two partners
// of a pair turn the cube about different axes.
const engine::Vector3& PuzzleItemSpinningCube::AxisOf(int code) const {
  return code == kA || code == kC ? axis_a_ : axis_b_;
}

void PuzzleItemSpinningCube::Start() {
  SpinningCubeItem::Start();
  // Has to come before TakeBase and the null check below, which reach the rings through rings_.
  SyncRingSettings();
  // After a load the bases come from the record. Taking them from the present poses would drop the
  // part of a turn already made by a ring still being followed.
  if (!IsRestored())
    for (SpinningCubeRing& ring : rings_) ring.TakeBase();
  for (SpinningCubeRing& ring : rings_)
    if (ring.ring.Get() == nullptr)
      engine::Log::Error("PuzzleItemSpinningCube: a ring is missing; it never turns the cube", this);
}

void PuzzleItemSpinningCube::Update() {
  if (active_ring_ == kNone) {
    PickActiveRing();
  } else {
    FollowActiveRing();
  }
  // Runs after the follow step, so a turn committed in this frame is tested in this frame.
  CheckTargets();
}

void PuzzleItemSpinningCube::PickActiveRing() {
  // The order decides when several rings are touched in one frame: the first whose partner is at
  // rest is taken, and D is asked before C.
  for (int code : {kA, kB, kD, kC}) {
    SpinningCubeRing& ring = Ring(code);
    if (!ring.Touched()) continue;
    // The partner must have come to rest (switched itself off) first.
    PuzzleItemRotateSegments* partner = Ring(PartnerOf(code)).ring.Get();
    if (partner != nullptr && partner->Enabled()) {
      // Only this ring is refused. The loop goes on, so a ring of the other pair can still be
      // taken in the same frame.
      ring.ring.Get()->CancelTouches();
      continue;
    }
    active_ring_ = code;
    return;
  }
}

void PuzzleItemSpinningCube::FollowActiveRing() {
  if (PuzzleItemRotateSegments* partner = Ring(PartnerOf(active_ring_)).ring.Get())
    partner->CancelTouches();
  SpinningCubeRing& ring = Ring(active_ring_);
  FollowTurn(ring.Follow(), AxisOf(active_ring_));
  // With the eyepiece off the settled ring waits: the cube keeps following it.
  if (ring.AtRest() && EyepieceOn()) Commit();
}

// The order matters: CommitTurn needs the active ring's delta before the rings commit, and
// active_ring_ is cleared last because Ring(kNone) would index rings_[-1].
void PuzzleItemSpinningCube::Commit() {
  CommitTurn(Ring(active_ring_).delta, AxisOf(active_ring_));
  for (SpinningCubeRing& ring : rings_) ring.Commit();
  last_ring_ = active_ring_;
  active_ring_ = kNone;
}

bool PuzzleItemSpinningCube::Matches(const engine::Quaternion& local_rotation,
                                     const engine::Vector3& target, float tolerance) {
  engine::Vector3 euler = local_rotation.EulerAngles();
  const float now[] = {MathUtil::WrapAngle360(euler.x), MathUtil::WrapAngle360(euler.y),
                       MathUtil::WrapAngle360(euler.z)};
  const float wanted[] = {target.x, target.y, target.z};
  // Example: 359.99 against 0 differs by 0.01 and passes a tolerance of 0.05. The limit itself
  // still matches, so a tolerance of 0 accepts equal angles only. One rotation can be written as
  // several Euler triples, so a target must be given in the form EulerAngles returns.
  for (int i = 0; i < 3; ++i)
    if (std::fabs(engine::Mathf::DeltaAngle(now[i], wanted[i])) > tolerance) return false;
  return true;
}

void PuzzleItemSpinningCube::CheckTargets() {
  // One ring still moving holds back both targets, even a ring of the pair that is not being
  // tested.
  for (const SpinningCubeRing& ring : rings_)
    if (!ring.AtRest()) return;
  if (!EyepieceOn()) return;
  const engine::Quaternion& pose = GetTransform()->LocalRotation();
  AudioManager* audio = AudioManager::Instance();
  // Example: after a committed turn of ring A, last_ring_ is 1, so the first target is tested and
  // the second is not, even if the cube happens to stand in the second pose.
  auto moved = [this](int first, int second) {
    return active_ring_ == first || active_ring_ == second || last_ring_ == first ||
           last_ring_ == second;
  };
  if (moved(kA, kB) && !first_reached_ && Matches(pose, first_target_, target_tolerance_)) {
    // The codes and the flag change before the event is raised, so a listener already sees the
    // target as reached, and later calls skip this branch.
    last_ring_ = kNone;
    first_reached_ = true;
    if (first_target_audio_.IsValid() && audio != nullptr)
      audio->PlayAttached(first_target_audio_, GetTransform());
    FirstTargetReached.Invoke(this, engine::EventArgs{});
  }
  if (moved(kC, kD) && !second_reached_ && Matches(pose, second_target_, target_tolerance_)) {
    last_ring_ = kNone;
    second_reached_ = true;
    if (second_target_audio_.IsValid() && audio != nullptr)
      audio->PlayAttached(second_target_audio_, GetTransform());
    SecondTargetReached.Invoke(this, engine::EventArgs{});
  }
  // The flags outlast the turn that set them, so the targets can be reached in either order. Once
  // both are set, ItemSolved is called again on each call that gets past the checks above.
  if (first_reached_ && second_reached_) ItemSolved();
}

// Gives up the turn without committing it: cube_base_rotation_ stays as it was. With no ring
// active, last_ring_ becomes kNone as well.
void PuzzleItemSpinningCube::ClearActiveRing() {
  for (SpinningCubeRing& ring : rings_) ring.delta = 0.0f;
  last_ring_ = active_ring_;
  active_ring_ = kNone;
}

std::unique_ptr<SavedState> PuzzleItemSpinningCube::CreateSavedState() {
  return std::make_unique<PuzzleItemSpinningCubeState>();
}

void PuzzleItemSpinningCube::SaveState(SavedState& state) {
  SpinningCubeItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemSpinningCubeState*>(&state);
  if (record == nullptr) return;
  record->cube_base_rotation = cube_base_rotation_;
  record->ring_a_base = rings_[0].base;
  record->ring_b_base = rings_[1].base;
  record->ring_c_base = rings_[2].base;
  record->ring_d_base = rings_[3].base;
  record->first_reached = first_reached_;
  record->second_reached = second_reached_;
  record->active_ring = active_ring_;
  record->last_ring = last_ring_;
}

void PuzzleItemSpinningCube::LoadState(const SavedState& state, int version) {
  SpinningCubeItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemSpinningCubeState*>(&state);
  if (record == nullptr) return;
  rings_[0].base = record->ring_a_base;
  rings_[1].base = record->ring_b_base;
  rings_[2].base = record->ring_c_base;
  rings_[3].base = record->ring_d_base;
  // The deltas are not in the record, so values left from before the load are cleared.
  for (SpinningCubeRing& ring : rings_) ring.delta = 0.0f;
  first_reached_ = record->first_reached;
  second_reached_ = record->second_reached;
  // The codes index rings_, so a value outside 0 to 4 is read as kNone: a 7 would otherwise reach
  // for rings_[6].
  auto ring_code = [](int code) { return code >= kNone && code <= kD ? code : kNone; };
  active_ring_ = ring_code(record->active_ring);
  last_ring_ = ring_code(record->last_ring);
  RestoreBase(record->cube_base_rotation);
}

void PuzzleItemSpinningCube::RegisterType(engine::TypeBuilder<PuzzleItemSpinningCube>& t) {
  // A ring's base is taken again from its pose, which a load rebuilds from the ring's angle where
  // play turned it step by step: the two differ by rounding.
  for (const char* base : {"RingABase", "RingBBase", "RingCBase", "RingDBase"})
    SaveStateDigest::LeaveOut({"PuzzleItemSpinningCubeState", "", base});
  using C = PuzzleItemSpinningCube;
  // The Refs are registered but rings_ is not; rings set through these fields take effect when
  // Start calls SyncRingSettings.
  t.Base<SpinningCubeItem>()
      .Field("RingA", &C::ring_a_)
      .Field("RingB", &C::ring_b_)
      .Field("RingC", &C::ring_c_)
      .Field("RingD", &C::ring_d_)
      .Field("FirstTarget", &C::first_target_)
      .Field("SecondTarget", &C::second_target_)
      .Field("TargetTolerance", &C::target_tolerance_)
      .Field("FirstTargetAudio", &C::first_target_audio_)
      .Field("SecondTargetAudio", &C::second_target_audio_)
      .Message("ClearActiveRing", &C::ClearActiveRing);
}

}  // namespace cindral
