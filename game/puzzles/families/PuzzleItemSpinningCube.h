#pragma once

#include <array>
#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/SpinningCubeItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

struct PuzzleItemSpinningCubeState : PuzzleItemState {
  engine::Quaternion cube_base_rotation = engine::Quaternion::Identity();
  engine::Quaternion ring_a_base = engine::Quaternion::Identity();
  engine::Quaternion ring_b_base = engine::Quaternion::Identity();
  engine::Quaternion ring_c_base = engine::Quaternion::Identity();
  engine::Quaternion ring_d_base = engine::Quaternion::Identity();
  bool first_reached = false;
  bool second_reached = false;
  // The ring the cube follows until it settles (0: none), and the one turned last: a load goes
  // on following it, so that the cube commits the ring's turn as it would have.
  int active_ring = 0;
  int last_ring = 0;

  static void RegisterFields(SavedStateBuilder<PuzzleItemSpinningCubeState>& b) {
    using S = PuzzleItemSpinningCubeState;
    b.Base<PuzzleItemState>()
        .Field("CubeBaseRotation", &S::cube_base_rotation)
        .Field("RingABase", &S::ring_a_base)
        .Field("RingBBase", &S::ring_b_base)
        .Field("RingCBase", &S::ring_c_base)
        .Field("RingDBase", &S::ring_d_base)
        .Field("FirstReached", &S::first_reached)
        .Field("SecondReached", &S::second_reached)
        .Field("ActiveRing", &S::active_ring)
        .Field("LastRing", &S::last_ring);
  }
};

// A cube the player turns only through four rings around it, in two pairs (A with B, C with D):
// while a ring turns the cube follows it about one of two axes, and when the ring settles the
// cube's orientation is committed, but only while the eyepiece is on. Bringing the item's own
// object to the first target with the first pair and to the second with the second solves it.
class PuzzleItemSpinningCube : public SpinningCubeItem {
 public:
  static constexpr int kNone = 0;
  static constexpr int kA = 1;
  static constexpr int kB = 2;
  static constexpr int kC = 3;
  static constexpr int kD = 4;

  engine::Event<engine::EventArgs> FirstTargetReached;
  engine::Event<engine::EventArgs> SecondTargetReached;

  void Start() override;
  void Update() override;
  void CheckTargets();

  void ClearActiveRing();

  int ActiveRing() const { return active_ring_; }
  int LastRing() const { return last_ring_; }
  bool FirstReached() const { return first_reached_; }
  bool SecondReached() const { return second_reached_; }

  void SetRings(PuzzleItemRotateSegments* a, PuzzleItemRotateSegments* b,
                PuzzleItemRotateSegments* c, PuzzleItemRotateSegments* d);
  void SetTargets(const engine::Vector3& first, const engine::Vector3& second, float tolerance) {
    first_target_ = first;
    second_target_ = second;
    target_tolerance_ = tolerance;
  }
  void SetTargetAudio(const AudioEventReference& first, const AudioEventReference& second) {
    first_target_audio_ = first;
    second_target_audio_ = second;
  }
  // The Euler angles of the local rotation match the target within the tolerance, component
  // by component, the shortest way round.
  static bool Matches(const engine::Quaternion& local_rotation, const engine::Vector3& target,
                      float tolerance);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSpinningCube>& a) {
    a.Raises("FirstTargetReached", &PuzzleItemSpinningCube::FirstTargetReached)
        .Raises("SecondTargetReached", &PuzzleItemSpinningCube::SecondTargetReached)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSpinningCube>& t);

 private:
  // Ring by its code (1..4); its partner's code.
  SpinningCubeRing& Ring(int code) { return rings_[code - 1]; }
  static int PartnerOf(int code);
  const engine::Vector3& AxisOf(int code) const;
  void PickActiveRing();
  void FollowActiveRing();
  void Commit();
  void SyncRingSettings();

  engine::Ref<PuzzleItemRotateSegments> ring_a_;
  engine::Ref<PuzzleItemRotateSegments> ring_b_;
  engine::Ref<PuzzleItemRotateSegments> ring_c_;
  engine::Ref<PuzzleItemRotateSegments> ring_d_;
  engine::Vector3 first_target_;
  engine::Vector3 second_target_;
  float target_tolerance_ = 0.0f;
  AudioEventReference first_target_audio_;
  AudioEventReference second_target_audio_;

  int active_ring_ = kNone;
  int last_ring_ = kNone;
  std::array<SpinningCubeRing, 4> rings_;
  bool first_reached_ = false;
  bool second_reached_ = false;
};

}  // namespace cindral
