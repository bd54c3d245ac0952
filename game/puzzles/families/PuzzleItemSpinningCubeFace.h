#pragma once

#include <array>
#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/SpinningCubeItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

struct PuzzleItemSpinningCubeFaceState : PuzzleItemState {
  engine::Quaternion cube_base_rotation = engine::Quaternion::Identity();
  engine::Quaternion ring_a_base = engine::Quaternion::Identity();
  engine::Quaternion ring_b_base = engine::Quaternion::Identity();

  static void RegisterFields(SavedStateBuilder<PuzzleItemSpinningCubeFaceState>& b) {
    using S = PuzzleItemSpinningCubeFaceState;
    b.Base<PuzzleItemState>()
        .Field("CubeBaseRotation", &S::cube_base_rotation)
        .Field("RingABase", &S::ring_a_base)
        .Field("RingBBase", &S::ring_b_base);
  }
};

// A spinning cube on two rings without pairs: after every commit (eyepiece on) it tests three
// pairs of markers and raises "On Red Solved", "On Blue Solved" or "On Gold Solved" for each pair
// that coincides. A ring settled with the eyepiece off is lost for the cube. It never solves.
class PuzzleItemSpinningCubeFace : public SpinningCubeItem {
 public:
  static constexpr int kNone = 0;
  static constexpr int kA = 1;
  static constexpr int kB = 2;

  // "On Blue Solved", "On Red Solved", "On Gold Solved".
  engine::Event<engine::EventArgs> BlueSolved;
  engine::Event<engine::EventArgs> RedSolved;
  engine::Event<engine::EventArgs> GoldSolved;

  void Start() override;
  void Update() override;

  int ActiveRing() const { return active_ring_; }

  void SetRings(PuzzleItemRotateSegments* a, PuzzleItemRotateSegments* b);
  // Red, blue and gold pairs, in this order.
  void SetMarkers(const std::array<engine::GameObject*, 6>& markers);
  void SetMarkerDistance(float distance) { marker_distance_ = distance; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSpinningCubeFace>& a) {
    a.Raises("On Blue Solved", &PuzzleItemSpinningCubeFace::BlueSolved)
        .Raises("On Red Solved", &PuzzleItemSpinningCubeFace::RedSolved)
        .Raises("On Gold Solved", &PuzzleItemSpinningCubeFace::GoldSolved)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSpinningCubeFace>& t);

 private:
  SpinningCubeRing& Ring(int code) { return rings_[code - 1]; }
  const engine::Vector3& AxisOf(int code) const { return code == kA ? axis_a_ : axis_b_; }
  void SyncRingSettings();
  void Commit();
  void TestMarkers();
  bool Coincide(const engine::GameObject* a, const engine::GameObject* b) const;

  engine::Ref<PuzzleItemRotateSegments> ring_a_;
  engine::Ref<PuzzleItemRotateSegments> ring_b_;
  engine::Ref<engine::GameObject> red_marker_a_;
  engine::Ref<engine::GameObject> red_marker_b_;
  engine::Ref<engine::GameObject> blue_marker_a_;
  engine::Ref<engine::GameObject> blue_marker_b_;
  engine::Ref<engine::GameObject> gold_marker_a_;
  engine::Ref<engine::GameObject> gold_marker_b_;
  float marker_distance_ = 0.1f;

  int active_ring_ = kNone;
  std::array<SpinningCubeRing, 2> rings_;
};

}  // namespace cindral
