#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// An endless ring, wheel or dial that comes to rest on one of SegmentCount evenly spaced
// segments of its angle (0..360, so indices wrap around the full turn). It reports every change
// of the nearest segment, settles after release (at constant speed, or by momentum that may
// carry it past segments) and is solved while it rests on its solution segment.
class PuzzleItemRotateSegments : public PuzzleItemRotatable {
 public:
  struct SegmentChangeEventArgs {
    int old_segment = 0;
    int new_segment = 0;
  };

  // After SnapToNearestSegment.
  engine::Event<engine::EventArgs> SnappedToSegment;
  // "On Segment Change": the nearest segment changed (during drags and settling alike).
  engine::Event<SegmentChangeEventArgs> SegmentChange;
  // "On Finished Moving": the settling move arrived on a segment.
  engine::Event<engine::EventArgs> FinishedMoving;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Each segment it settles on.
  std::vector<RestPose> RestPoses() override;
  // The settling step while released.
  void ApplyFreeMotion() override { AutoMoveToSegment(); }
  virtual void AutoMoveToSegment();
  bool CanBeTouched(const engine::Ray& ray, int pick_mode) override;
  void OnTouchStart(TouchRecord& touch) override;
  void OnTouchEnd(TouchRecord& touch) override;
  float LingerTime() const override { return linger_time_; }
  bool CanStop() const override { return can_stop_at_rest_; }

  int CurrentSegment() const { return current_segment_; }
  // Puts the item on a segment at once and solves or unsolves; no event.
  void SetSegment(int segment);
  // Puts the item at an angle and declares the segment.
  void SetSegmentWithAngle(int segment, float angle);
  // Turns at once onto the nearest segment.
  virtual void SnapToNearestSegment();
  int GetNearestSegment() const;
  bool IsAtSegment(int segment) const;
  bool IsAtStartSegment() const { return IsAtSegment(start_segment_); }
  bool IsAtNearestSegment() const { return IsAtSegment(GetNearestSegment()); }
  bool IsOnSegment() const;
  // A held AI touch asks for a segment by its value; the ring settles there and then ends the
  // touch. A segment outside the ring ends it at once.
  void OnAITouchMove(float value);
  void OnAITouchEnd();
  int AITargetSegment() const { return ai_target_segment_; }
  void SetReturningToStart(bool returning) { returning_to_start_ = returning; }
  bool ReturningToStart() const { return returning_to_start_; }
  float SegmentAngle() const { return segment_angle_; }
  void SetSegmentAngle(float angle);

  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  int SegmentCount() const { return segment_count_; }
  void SetSegmentCount(int count) { segment_count_ = count; }
  int StartSegment() const { return start_segment_; }
  void SetStartSegment(int segment) { start_segment_ = segment; }
  int SolutionSegment() const { return solution_segment_; }
  void SetSolutionSegment(int segment) { solution_segment_ = segment; }
  void SetStartOffset(float offset) { start_offset_ = offset; }
  void SetSegmentChangeAudio(const AudioEventReference& audio) { segment_change_audio_ = audio; }
  void SetSettleAudio(const AudioEventReference& audio) { settle_audio_ = audio; }
  void SetSnapSpeed(float speed) { snap_speed_ = speed; }
  float AngleOffset() const { return angle_offset_; }
  void SetAngleOffset(float offset) { angle_offset_ = offset; }
  void SetNoAutoMoveUntilFirstTouch(bool on) { no_auto_move_until_first_touch_ = on; }
  // While false, touches on the item are ignored.
  bool Touchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }
  // Switches the settling onto the nearest segment off; a touch start clears it again.
  bool NoAutoMove() const { return no_auto_move_; }
  void SetNoAutoMove(bool off) { no_auto_move_ = off; }
  // While set, every settling step switches the settling off again (so a released dial stays
  // where it is let go).
  bool AutoStop() const { return auto_stop_; }
  void SetAutoStop(bool on) { auto_stop_ = on; }
  // The settling speed; 0 stops the settling.
  float SnapSpeed() const { return snap_speed_; }
  void SetAllowMomentum(bool allow) { allow_momentum_ = allow; }
  void SetMomentumAcceleration(float acceleration) { momentum_acceleration_ = acceleration; }
  void SetMomentumMaxSpeed(float speed) { momentum_max_speed_ = speed; }
  void SetReturnToStartOnRelease(bool on) { return_to_start_on_release_ = on; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetLingerTime(float time) { linger_time_ = time; }
  void SetCanStopAtRest(bool can) { can_stop_at_rest_ = can; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemRotateSegments>& a) {
    a.Raises("SnappedToSegment", &PuzzleItemRotateSegments::SnappedToSegment)
        .Raises<SegmentChangeEventArgs>(
            "On Segment Change", &PuzzleItemRotateSegments::SegmentChange,
            {{"Old Segment",
              [](const SegmentChangeEventArgs& e) { return engine::Variant(e.old_segment); }},
             {"New Segment",
              [](const SegmentChangeEventArgs& e) { return engine::Variant(e.new_segment); }}})
        .Raises("On Finished Moving", &PuzzleItemRotateSegments::FinishedMoving)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateSegments>& t);

 protected:
  // Pose at start and turned by angle degrees, before any start turn.
  void PlaceFromStartPose(float angle);
  // Solved on the solution segment when within 0.1 degrees of it, else unsolved.
  void SolveTest(int segment, float angle);

 private:
  void CheckSegmentChange();
  void EndAITouch();

  int segment_count_ = 5;
  int start_segment_ = 0;
  int solution_segment_ = 0;
  float start_offset_ = 0.0f;
  AudioEventReference segment_change_audio_;
  AudioEventReference settle_audio_;
  float snap_speed_ = 360.0f;
  float angle_offset_ = 0.0f;
  bool no_auto_move_until_first_touch_ = false;
  bool touchable_ = true;
  bool allow_momentum_ = true;
  float momentum_acceleration_ = 90.0f;
  float momentum_max_speed_ = 90.0f;
  bool return_to_start_on_release_ = false;
  float damping_ = 0.99f;
  float linger_time_ = 1.0f;
  bool can_stop_at_rest_ = true;

  bool auto_stop_ = false;

  float segment_angle_ = 72.0f;
  bool no_auto_move_ = false;
  int current_segment_ = 0;
  bool touched_once_ = false;
  bool returning_to_start_ = false;
  int ai_target_segment_ = -1;
};

}  // namespace cindral
