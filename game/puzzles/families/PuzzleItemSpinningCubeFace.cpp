/*
 * Turns a cube by two rings, one at a time, and compares three pairs of markers after a turn that
 * counts. Update takes a touched ring, follows it and calls Commit once it rests; the eyepiece at
 * that moment decides whether the cube keeps the turn or goes back to cube_base_rotation_. Saves
 * hold the rotations but no active ring, so a load ends a turn in progress.
 */
#include "game/puzzles/families/PuzzleItemSpinningCubeFace.h"

#include "game/save/SaveStateDigest.h"

namespace cindral {

void PuzzleItemSpinningCubeFace::SetRings(PuzzleItemRotateSegments* a,
                                          PuzzleItemRotateSegments* b) {
  ring_a_ = a;
  ring_b_ = b;
  SyncRingSettings();
}

void PuzzleItemSpinningCubeFace::SyncRingSettings() {
  // Both rings turn the cube by their Euler z; ring A the other way.
  rings_[0].ring = ring_a_;
  rings_[0].component = SpinningCubeRing::kEulerZ;
  // Turning ring A by 90 degrees turns the cube by -90 about axis_a_.
  rings_[0].sign = -1.0f;
  rings_[1].ring = ring_b_;
  rings_[1].component = SpinningCubeRing::kEulerZ;
  rings_[1].sign = 1.0f;
}

void PuzzleItemSpinningCubeFace::SetMarkers(const std::array<engine::GameObject*, 6>& markers) {
  red_marker_a_ = markers[0];
  red_marker_b_ = markers[1];
  blue_marker_a_ = markers[2];
  blue_marker_b_ = markers[3];
  gold_marker_a_ = markers[4];
  gold_marker_b_ = markers[5];
}

void PuzzleItemSpinningCubeFace::Start() {
  SpinningCubeItem::Start();
  SyncRingSettings();
  if (!IsRestored())
    for (SpinningCubeRing& ring : rings_) ring.TakeBase();
}

void PuzzleItemSpinningCubeFace::Update() {
  if (active_ring_ == kNone) {
    // Ring A wins when both are touched in one frame. The cube starts to follow in the next
    // Update, because this branch returns.
    if (Ring(kA).Touched()) {
      active_ring_ = kA;
    } else if (Ring(kB).Touched()) {
      active_ring_ = kB;
    }
    return;
  }
  SpinningCubeRing& ring = Ring(active_ring_);
  FollowTurn(ring.Follow(), AxisOf(active_ring_));
  if (ring.AtRest()) Commit();
}

void PuzzleItemSpinningCubeFace::Commit() {
  // Read once, so that the cube's turn and the marker test go by the same answer.
  bool eyepiece = EyepieceOn();
  if (eyepiece) {
    CommitTurn(Ring(active_ring_).delta, AxisOf(active_ring_));
  } else {
    // Unseen, the turn is lost for the cube.
    PlaceCube(cube_base_rotation_);
  }
  // Also done for a lost turn, so it is not made up later: ring B turned to 90 unseen and then to
  // 180 seen turns the cube by 90 only.
  for (SpinningCubeRing& ring : rings_) ring.Commit();
  active_ring_ = kNone;
  if (eyepiece) TestMarkers();
}

// Nothing remembers an earlier match, so a pair that still coincides raises its event again at the
// next commit with the eyepiece on.
void PuzzleItemSpinningCubeFace::TestMarkers() {
  if (Coincide(red_marker_a_.Get(), red_marker_b_.Get())) RedSolved.Invoke(this, engine::EventArgs{});
  if (Coincide(blue_marker_a_.Get(), blue_marker_b_.Get()))
    BlueSolved.Invoke(this, engine::EventArgs{});
  if (Coincide(gold_marker_a_.Get(), gold_marker_b_.Get()))
    GoldSolved.Invoke(this, engine::EventArgs{});
}

// A pair with a missing marker never coincides. The comparison is strict: markers exactly
// marker_distance_ apart do not count, and a distance of 0 matches nothing.
bool PuzzleItemSpinningCubeFace::Coincide(const engine::GameObject* a,
                                          const engine::GameObject* b) const {
  if (a == nullptr || b == nullptr) return false;
  return (a->GetTransform()->Position() - b->GetTransform()->Position()).Magnitude() <
         marker_distance_;
}

std::unique_ptr<SavedState> PuzzleItemSpinningCubeFace::CreateSavedState() {
  return std::make_unique<PuzzleItemSpinningCubeFaceState>();
}

void PuzzleItemSpinningCubeFace::SaveState(SavedState& state) {
  SpinningCubeItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemSpinningCubeFaceState*>(&state);
  if (record == nullptr) return;
  record->cube_base_rotation = cube_base_rotation_;
  record->ring_a_base = rings_[0].base;
  record->ring_b_base = rings_[1].base;
}

void PuzzleItemSpinningCubeFace::LoadState(const SavedState& state, int version) {
  SpinningCubeItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemSpinningCubeFaceState*>(&state);
  if (record == nullptr) return;
  rings_[0].base = record->ring_a_base;
  rings_[1].base = record->ring_b_base;
  for (SpinningCubeRing& ring : rings_) ring.delta = 0.0f;
  // Cleared along with the deltas, so a ring being followed when the load comes has to be touched
  // again to move the cube.
  active_ring_ = kNone;
  RestoreBase(record->cube_base_rotation);
}

// The names given to LeaveOut must equal those in the record's RegisterFields; renaming a field
// there means changing it here too.
void PuzzleItemSpinningCubeFace::RegisterType(engine::TypeBuilder<PuzzleItemSpinningCubeFace>& t) {
  // As the spinning cube's: a ring's base taken again from a rebuilt pose differs by rounding.
  for (const char* base : {"RingABase", "RingBBase"})
    SaveStateDigest::LeaveOut({"PuzzleItemSpinningCubeFaceState", "", base});
  using C = PuzzleItemSpinningCubeFace;
  t.Base<SpinningCubeItem>()
      .Field("RingA", &C::ring_a_)
      .Field("RingB", &C::ring_b_)
      .Field("RedMarkerA", &C::red_marker_a_)
      .Field("RedMarkerB", &C::red_marker_b_)
      .Field("BlueMarkerA", &C::blue_marker_a_)
      .Field("BlueMarkerB", &C::blue_marker_b_)
      .Field("GoldMarkerA", &C::gold_marker_a_)
      .Field("GoldMarkerB", &C::gold_marker_b_)
      .Field("MarkerDistance", &C::marker_distance_);
}

}  // namespace cindral
