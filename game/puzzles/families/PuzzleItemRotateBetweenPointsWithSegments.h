#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// A rotatable between MinAngle and MaxAngle whose range holds SegmentCount + 1 rest positions
// (index 0 at MinAngle to SegmentCount at MaxAngle). After release it moves at constant speed
// to the nearest position (or back to its start one), reports changes of the nearest position
// and the position it settled on, and is solved on its solution position.
class PuzzleItemRotateBetweenPointsWithSegments : public PuzzleItemRotatable {
 public:
  struct SegmentEventArgs {
    int old_segment = 0;
    int new_segment = 0;
  };

  // "Hit Upper Limit" (only with UpperLimitEvents), "Hit Lower Limit", "Left Upper Limit",
  // "Left Lower Limit".
  engine::Event<engine::EventArgs> HitUpperLimit;
  engine::Event<engine::EventArgs> HitLowerLimit;
  engine::Event<engine::EventArgs> LeftUpperLimit;
  engine::Event<engine::EventArgs> LeftLowerLimit;
  // The nearest position changed; the item settled on a position after release.
  engine::Event<SegmentEventArgs> SegmentChanged;
  engine::Event<SegmentEventArgs> SettledOnSegment;

  void Start() override;
  void Update() override;
  float GetLimitCorrection() override;
  // Each segment it settles on, both limits among them.
  std::vector<RestPose> RestPoses() override;
  // Settling toward the target position while released.
  void ApplyFreeMotion() override;
  void OnTouchStart(TouchRecord& touch) override;
  void OnTouchEnd(TouchRecord& touch) override;

  int CurrentSegment() const { return current_segment_; }
  int LastSettledSegment() const { return last_settled_segment_; }
  int GetNearestSegment() const;
  // Puts the item at an angle and declares the segment; solves on the solution segment.
  void SetSegment(int segment, float angle);
  // Puts the item on a segment; with notify, and only when SegmentChanged has a subscriber,
  // raises it and solves or unsolves.
  void SetAngleAndSolve(int segment, bool notify);
  // A spring move toward segment x SegmentAngle (measured from 0, not from MinAngle).
  void MoveToSegment(int segment);
  void ReturnToStartSegment() { returning_to_start_ = true; }
  void SetReturningToStart(bool returning) { returning_to_start_ = returning; }
  // Stops the automatic move to the nearest position after release.
  void SuppressAutoMove(bool suppress = true) { auto_move_suppressed_ = suppress; }
  // Total angle / MaxAngle (0 for a MaxAngle of 0).
  float NormalisedTotal() const;
  float SegmentAngle() const { return segment_angle_; }
  bool IsSpringMoving() const { return spring_moving_; }
  float SpringTarget() const { return spring_target_; }

  float MinAngle() const { return min_angle_; }
  float MaxAngle() const { return max_angle_; }
  void SetMinAngle(float angle);
  void SetMaxAngle(float angle);
  void SetLimitTolerance(float tolerance) { limit_tolerance_ = tolerance; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetSpringStrength(float strength) { spring_strength_ = strength; }
  void SetUpperLimitEvents(bool on) { upper_limit_events_ = on; }
  void SetSegmentChangeAudio(const AudioEventReference& audio) { segment_change_audio_ = audio; }
  void SetSettleAudio(const AudioEventReference& audio) { settle_audio_ = audio; }
  int SegmentCount() const { return segment_count_; }
  void SetSegmentCount(int count) { segment_count_ = count; }
  int StartSegment() const { return start_segment_; }
  void SetStartSegment(int segment) { start_segment_ = segment; }
  int SolutionSegment() const { return solution_segment_; }
  void SetSolutionSegment(int segment) { solution_segment_ = segment; }
  void SetSnapSpeed(float speed) { snap_speed_ = speed; }
  void SetCoastSpeed(float speed) { coast_speed_ = speed; }
  void SetReturnToStartOnRelease(bool on) { return_to_start_on_release_ = on; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemRotateBetweenPointsWithSegments>& a) {
    a.Raises("Hit Upper Limit", &PuzzleItemRotateBetweenPointsWithSegments::HitUpperLimit)
        .Raises("Hit Lower Limit", &PuzzleItemRotateBetweenPointsWithSegments::HitLowerLimit)
        .Raises("Left Upper Limit", &PuzzleItemRotateBetweenPointsWithSegments::LeftUpperLimit)
        .Raises("Left Lower Limit", &PuzzleItemRotateBetweenPointsWithSegments::LeftLowerLimit)
        .Raises<SegmentEventArgs>(
            "SegmentChanged", &PuzzleItemRotateBetweenPointsWithSegments::SegmentChanged,
            {{"Old Segment",
              [](const SegmentEventArgs& e) { return engine::Variant(e.old_segment); }},
             {"New Segment",
              [](const SegmentEventArgs& e) { return engine::Variant(e.new_segment); }}})
        .Raises<SegmentEventArgs>(
            "SettledOnSegment", &PuzzleItemRotateBetweenPointsWithSegments::SettledOnSegment,
            {{"Old Segment",
              [](const SegmentEventArgs& e) { return engine::Variant(e.old_segment); }},
             {"New Segment",
              [](const SegmentEventArgs& e) { return engine::Variant(e.new_segment); }}})
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateBetweenPointsWithSegments>& t);

 private:
  void UpdateSegmentAngle();

  float min_angle_ = 0.0f;
  float max_angle_ = 90.0f;
  float limit_tolerance_ = 2.0f;
  float damping_ = 0.99f;
  float spring_strength_ = 1.0f;
  bool upper_limit_events_ = true;
  AudioEventReference segment_change_audio_;
  AudioEventReference settle_audio_;
  int segment_count_ = 5;
  int start_segment_ = 0;
  int solution_segment_ = 0;
  float snap_speed_ = 360.0f;
  float coast_speed_ = -1.0f;
  bool return_to_start_on_release_ = false;

  bool at_upper_limit_ = false;
  bool at_lower_limit_ = false;
  float segment_angle_ = 18.0f;
  int current_segment_ = 0;
  int last_settled_segment_ = 0;
  bool spring_moving_ = false;
  float spring_target_ = 0.0f;
  bool released_ = false;
  bool returning_to_start_ = false;
  bool auto_move_suppressed_ = false;
};

}  // namespace cindral
