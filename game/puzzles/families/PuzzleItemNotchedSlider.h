#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/LoopSource.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class TouchInterface;
class TouchRecord;

// The saved record of a notched slider, after the puzzle item's flags.
struct NotchedSliderState : PuzzleItemState {
  engine::Vector3 position;
  int current_notch = 0;
  int previous_notch = 0;
  // A spring to its notch under way: the load goes on with it, and with the settle's report.
  engine::Vector3 velocity;
  bool settle_pending = false;

  static void RegisterFields(SavedStateBuilder<NotchedSliderState>& b);
};

// A knob, drawer or bead dragged along one axis whose travel is cut into equal sections; the
// boundaries are the notches (both ends included). While held it follows the finger; released
// it springs to the target notch (normally the nearest), settles, reports the notch it settled
// in and is solved when it rests exactly on its solution notch.
class PuzzleItemNotchedSlider : public PuzzleItem {
 public:
  struct NotchEventArgs {
    int new_notch = 0;
    int previous_notch = 0;
  };

  // At every rest after a release (while snapping to the nearest notch), also when unchanged.
  engine::Event<NotchEventArgs> NotchChanged;
  // In any frame whose move takes the target notch away from the nearest notch before it.
  engine::Event<NotchEventArgs> NotchCrossed;

  PuzzleItemNotchedSlider();

  // More notches than this cannot be told apart on any slider (nor counted in a float).
  static constexpr int kMaxNotchCount = 10000;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  virtual void OnTouchStart(TouchRecord& touch);
  virtual void OnTouchMove(TouchRecord& touch);
  virtual void OnTouchEnd(TouchRecord& touch);
  // Each of its notches, both ends among them.
  std::vector<RestPose> RestPoses() override;
  // The solve rule, at the end of every update.
  virtual void CheckSolved();

  int CurrentNotch() const { return current_notch_; }
  int PreviousNotch() const { return previous_notch_; }
  // Nearest notch of the present position.
  int GetCurrentNearestNotch() const;
  int GetNearestNotch(float offset) const;
  // Signed distance from where the item stood in the scene before start.
  float GetSlideOffset() const;
  // Signed distance from notch 0 along the axis.
  float GetNotchPosition() const;
  bool AtUpperLimit() const { return at_upper_limit_; }
  bool AtLowerLimit() const { return at_lower_limit_; }
  // Sets the solution notch, unsolves and enables the component.
  void SetSolvedNotch(int notch);
  void SetSnapToNearest(bool snap) { snap_to_nearest_ = snap; }
  void UpdateTravel();
  // Distance between the two ends.
  float Travel() const { return travel_; }
  // The local position of a notch.
  engine::Vector3 NotchPosition(int notch) const;
  const engine::Vector3& Velocity() const { return velocity_; }
  const engine::Vector3& LowerEnd() const { return lower_end_; }
  const engine::Vector3& UpperEnd() const { return upper_end_; }
  float NotchSpacing() const { return notch_spacing_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // Settings.
  int NotchCount() const { return notch_count_; }
  void SetNotchCount(int count) { notch_count_ = count; }
  void SetSlideAxis(const engine::Vector3& axis) { slide_axis_ = axis; }
  float Limit() const { return limit_; }
  void SetLimit(float limit) { limit_ = limit; }
  void SetInitialNotch(int notch) { initial_notch_ = notch; }
  int SolvedNotch() const { return solved_notch_; }
  void SetSlideAudio(const AudioEventReference& audio) { slide_audio_ = audio; }
  void SetSettleAudio(const AudioEventReference& audio) { settle_audio_ = audio; }
  void SetNotchAudio(const AudioEventReference& audio) { notch_audio_ = audio; }
  void SetLimitAudio(const AudioEventReference& audio) { limit_audio_ = audio; }
  void SetNotchAudioInterval(float seconds) { notch_audio_interval_ = seconds; }
  void SetStartSlideAudio(const AudioEventReference& audio) { start_slide_audio_ = audio; }
  void SetPlacedAtSolvedNotch(bool placed) { placed_at_solved_notch_ = placed; }
  bool SolveOnlyWhenReleased() const { return solve_only_when_released_; }
  void SetSolveOnlyWhenReleased(bool only) { solve_only_when_released_ = only; }
  void SetDiscardVelocityOnSolve(bool discard) { discard_velocity_on_solve_ = discard; }
  void SetSnapStrength(float strength) { snap_strength_ = strength; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetMaxSpeed(float speed) { max_speed_ = speed; }
  float SolveTolerance() const { return solve_tolerance_; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemNotchedSlider>& a) {
    a.Raises<NotchEventArgs>(
         "NotchChanged", &PuzzleItemNotchedSlider::NotchChanged,
         {{"New Notch", [](const NotchEventArgs& e) { return engine::Variant(e.new_notch); }},
          {"Previous Notch",
           [](const NotchEventArgs& e) { return engine::Variant(e.previous_notch); }}})
        .Raises<NotchEventArgs>(
            "NotchCrossed", &PuzzleItemNotchedSlider::NotchCrossed,
            {{"New Notch", [](const NotchEventArgs& e) { return engine::Variant(e.new_notch); }},
             {"Previous Notch",
              [](const NotchEventArgs& e) { return engine::Variant(e.previous_notch); }}})
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemNotchedSlider>& t);

 protected:
  // Whether the slider rests on the notch (nearest and within SolveTolerance).
  bool IsOnNotch(int notch) const;
  // Marks solved with the solve actions (disable, discard velocity).
  void SolveActions();
  // The unsolve rule when no solution notch is met.
  void UnsolveRule();
  // Limit, notch count and spacing; a notch count below 2 is clamped (logged).
  void SetSpacing(float limit, int notch_count);
  void SetEndPoints(const engine::Vector3& lower, const engine::Vector3& upper) {
    lower_end_ = lower;
    upper_end_ = upper;
  }
  void RefreshLimitFlags(bool play_sounds);
  const engine::Vector3& Axis() const { return axis_; }
  bool& SnapToNearestFlag() { return snap_to_nearest_; }
  void SetCurrentNotchValue(int notch) { current_notch_ = notch; }

 private:
  void EnsureGeometry();
  float Offset(const engine::Vector3& p) const;

  // Settings.
  int notch_count_ = 10;
  engine::Vector3 slide_axis_;
  float limit_ = 0.0f;
  int initial_notch_ = 0;
  int solved_notch_ = 1;
  AudioEventReference slide_audio_;
  AudioEventReference settle_audio_;
  AudioEventReference notch_audio_;
  AudioEventReference limit_audio_;
  float notch_audio_interval_ = 0.0f;
  AudioEventReference start_slide_audio_;
  float start_slide_speed_ = 0.05f;
  float full_volume_speed_ = 3.0f;
  float volume_damping_ = 0.5f;
  bool placed_at_solved_notch_ = false;
  bool solve_only_when_released_ = false;
  bool discard_velocity_on_solve_ = false;
  float snap_strength_ = 5.0f;
  float damping_ = 0.99f;
  float max_speed_ = 100.0f;
  float settle_tolerance_ = 0.0001f;
  float solve_tolerance_ = 0.0001f;

  // Run-time state.
  engine::Vector3 velocity_;
  engine::Vector3 lower_end_;
  engine::Vector3 upper_end_;
  float notch_spacing_ = 0.0f;
  engine::Vector3 axis_;
  bool geometry_ready_ = false;
  LoopSource slide_audio_source_;
  engine::Vector3 editor_position_;
  float notch_timer_ = 0.0f;
  bool settle_pending_ = false;
  bool snap_to_nearest_ = true;
  int current_notch_ = 0;
  int previous_notch_ = 0;
  float travel_ = 0.0f;
  bool at_upper_limit_ = false;
  bool at_lower_limit_ = false;
  bool start_slide_played_ = false;
};

}  // namespace cindral
