#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/camera/Face.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveableEnabledBase.h"

namespace cindral {

// A handle pulled out with two fingers, each on one of two grips. Until both grips are held it
// stays short; held by both it lengthens and, pulled past PullThreshold, stays pulled out for
// good. Outward motion is damped by a response curve (one for one grip, another for two).
// Beyond UnlockDisplacement it unlocks its faces (and locks them again below); released near
// its target it is drawn onto it and solved.
class PuzzleItemCurveSlider : public PuzzleItemSlider {
 public:
  // "Chains broken", "Dials revealed", "Dials hidden" to the level graph.
  engine::Event<engine::EventArgs> Pulled;
  engine::Event<engine::EventArgs> FacesUnlocked;
  engine::Event<engine::EventArgs> FacesLocked;

  PuzzleItemCurveSlider();

  void Start() override;
  void Update() override;
  // Its length comes from its rest length as it wakes.
  std::string MissingTrack() const override;
  // Its track's start, its end at rest and its end pulled out.
  std::vector<RestPose> RestPoses() override;
  void OnTouchStart(TouchRecord& touch) override;
  void OnTouchMove(TouchRecord& touch) override;
  void OnTouchEnd(TouchRecord& touch);
  void LoadState(const SavedState& state, int version) override;

  bool PulledOut() const { return pulled_out_; }
  bool AreFacesUnlocked() const { return faces_unlocked_; }
  int Grip1Touch() const { return grip1_touch_; }
  int Grip2Touch() const { return grip2_touch_; }
  int DrivingTouch() const { return driving_touch_; }

  float RestLength() const { return rest_length_; }
  void SetLengths(float rest, float pulled) {
    rest_length_ = rest;
    pulled_length_ = pulled;
  }
  void SetPullThreshold(float threshold) { pull_threshold_ = threshold; }
  void SetTarget(float displacement, float tolerance) {
    target_displacement_ = displacement;
    target_tolerance_ = tolerance;
  }
  void SetSpringSpeed(float speed) { spring_speed_ = speed; }
  void SetUnlockFaces(std::vector<engine::Ref<Face>> faces, float displacement) {
    unlock_faces_ = std::move(faces);
    unlock_displacement_ = displacement;
  }
  void SetSnapFlagTarget(SaveableEnabledBase* target) { snap_flag_target_ = target; }
  void SetGrips(PuzzleItem* grip1, PuzzleItem* grip2) {
    grip1_ = grip1;
    grip2_ = grip2;
  }
  void SetCurves(engine::AnimationCurve one_grip, engine::AnimationCurve two_grips) {
    one_grip_curve_ = std::move(one_grip);
    two_grip_curve_ = std::move(two_grips);
  }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemCurveSlider>& a) {
    a.Raises("Pulled", &PuzzleItemCurveSlider::Pulled)
        .Raises("FacesUnlocked", &PuzzleItemCurveSlider::FacesUnlocked)
        .Raises("FacesLocked", &PuzzleItemCurveSlider::FacesLocked)
        // The names the dragon's cage tower shows them under.
        .Alias("Chains broken", "Pulled")
        .Alias("Dials revealed", "FacesUnlocked")
        .Alias("Dials hidden", "FacesLocked")
        .InheritsEvents<PuzzleItemSlider>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCurveSlider>& t);

 private:
  // True when the grip is active and the ray hits its collider; a missing grip is reported once.
  bool GripHit(const engine::Ref<PuzzleItem>& grip, const engine::Ray& ray, const char* which,
               bool& logged);
  void SetSnapFlag(bool on);
  void SetFacesLocked(bool locked);

  float rest_length_ = 0.0f;
  float pulled_length_ = 0.0f;
  float pull_threshold_ = 0.34f;
  float target_displacement_ = 1.9578f;
  float target_tolerance_ = 0.0f;
  float spring_speed_ = 10.0f;
  std::vector<engine::Ref<Face>> unlock_faces_;
  float unlock_displacement_ = 1.5f;
  engine::Ref<SaveableEnabledBase> snap_flag_target_;
  engine::Ref<PuzzleItem> grip1_;
  engine::Ref<PuzzleItem> grip2_;
  engine::AnimationCurve one_grip_curve_;
  engine::AnimationCurve two_grip_curve_;

  float previous_displacement_ = 0.0f;
  int grip1_touch_ = -1;
  int grip2_touch_ = -1;
  int driving_touch_ = -1;
  bool pulled_out_ = false;
  bool faces_unlocked_ = false;
  bool grip1_logged_ = false;
  bool grip2_logged_ = false;
};

}  // namespace cindral
