#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/levels/CrossAreaData.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class AudioEventSource;
class PuzzleItemRotateBetweenPoints;
struct SceneRestoredEventArgs;

struct AnatomicalModelPieceState : PuzzleItemState {
  bool first_applied = false;
  bool second_applied = false;

  static void RegisterFields(SavedStateBuilder<AnatomicalModelPieceState>& b) {
    b.Base<PuzzleItemState>()
        .Field("FirstApplied", &AnatomicalModelPieceState::first_applied)
        .Field("SecondApplied", &AnatomicalModelPieceState::second_applied);
  }
};

// One tuning of the two pieces: each knob's target total angle and the loop it tunes.
struct AnatomyTuning {
  engine::Ref<AudioEventSource> first_source;
  float first_angle = 0.0f;
  engine::Ref<AudioEventSource> second_source;
  float second_angle = 0.0f;

  static void RegisterStruct(engine::StructBuilder<AnatomyTuning>& b);
};

// A two-piece tuning puzzle. A notched slider selects one of two pieces; each piece has a knob
// and a renderer and plays a loop whose pitch rises towards 1 as its knob nears its target,
// the slider cross-fading the two loops. Holding the selected knob still near its target for
// ApplyTime applies the piece (applied material, an event). Until then its renderer blinks,
// faster the nearer the knob; the knob not selected turns back to 0. Which targets apply is an
// index the level keeps in the object blackboard. The item is not touched itself.
class AnatomicalModelPiece : public PuzzleItem {
 public:
  // The level's blackboard entries.
  static constexpr const char* kBlackboardObject = levels::kAnatomicalModelBoard;
  static constexpr const char* kTuningIndex = "TuningIndex";
  // Read after a restore: both set restarts the puzzle, the first clear stops it.
  static constexpr const char* kStartedFlag = "TuningStarted";
  static constexpr const char* kRunningFlag = "TuningRunning";
  // The maritime radio reads it for its second set-up.
  static constexpr const char* kBothAppliedFlag = levels::kSecondSetupFlag;

  using PieceEventHandler = engine::Event<engine::EventArgs>::Handler;
  engine::Event<engine::EventArgs> FirstMaterialApplied;
  engine::Event<engine::EventArgs> SecondMaterialApplied;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Activate();
  void Deactivate();

  // The pitch of a loop for a knob at position with target (normalised units): 1 on target,
  // towards MinPitch far away.
  float PitchFor(float position, float target) const;

  bool FirstApplied() const { return first_applied_; }
  bool SecondApplied() const { return second_applied_; }
  float FirstTimer() const { return first_timer_; }
  float SecondTimer() const { return second_timer_; }
  bool FirstReturning() const { return first_returning_; }
  bool SecondReturning() const { return second_returning_; }
  AudioEventSource* FirstSourceInUse() const;
  AudioEventSource* SecondSourceInUse() const;

  // Settings.
  void SetRotatables(PuzzleItemRotateBetweenPoints* first, PuzzleItemRotateBetweenPoints* second);
  void SetPieceSelector(PuzzleItemNotchedSlider* selector);
  void SetRenderers(engine::Renderer* first, engine::Renderer* second);
  void SetMaterials(engine::Material* highlight, engine::Material* applied);
  void SetDefaultSource(AudioEventSource* source);
  std::vector<AnatomyTuning>& Tunings() { return tunings_; }
  void SetPitchSpread(float degrees) { pitch_spread_ = degrees; }
  void SetReturnSpeed(float speed) { return_speed_ = speed; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<AnatomicalModelPiece>& a) {
    a.Raises("FirstMaterialApplied", &AnatomicalModelPiece::FirstMaterialApplied)
        .Raises("SecondMaterialApplied", &AnatomicalModelPiece::SecondMaterialApplied)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<AnatomicalModelPiece>& t);

 private:
  static constexpr float kNoTarget = std::numeric_limits<float>::max();
  // Below this the first knob's range cannot turn degrees into normalised units.
  static constexpr float kMinRange = 1e-4f;

  void UpdatePieces(bool initial);
  // Turns an unselected, untouched knob back towards 0; false when the player holds the
  // selected knob.
  bool ReturnStep(PuzzleItemRotateBetweenPoints* knob, bool selected);
  bool ApplyCheck(float& timer, bool active, bool moving, bool highlighted, float position,
                  float target, float threshold);
  void OnNotchCrossed(engine::Object* sender, const PuzzleItemNotchedSlider::NotchEventArgs& args);
  void OnSceneRestored(engine::Object* sender, const SceneRestoredEventArgs& args);
  // The selector's travel as a fraction of its length; 0 without a selector or length.
  float SelectorFraction() const;
  void SetMaterialOf(engine::Renderer* renderer, engine::Material* material);
  // The first renderer's material before anything changed it, once.
  void TakeStartMaterial();
  AudioEventSource* SourceOr(const engine::Ref<AudioEventSource>& source) const;

  engine::Ref<PuzzleItemRotateBetweenPoints> first_rotatable_;
  engine::Ref<PuzzleItemRotateBetweenPoints> second_rotatable_;
  engine::Ref<PuzzleItemNotchedSlider> piece_selector_;
  float return_speed_ = 360.0f;
  std::vector<AnatomyTuning> tunings_;
  float pitch_spread_ = 5.0f;
  float match_angle_ = 15.0f;
  float apply_time_ = 1.0f;
  float min_pitch_ = 0.4f;
  float pitch_smoothing_ = 0.5f;
  float pitch_knee_ = 0.3f;
  engine::Ref<engine::Renderer> first_renderer_;
  engine::Ref<engine::Renderer> second_renderer_;
  engine::Ref<engine::Material> highlight_material_;
  engine::Ref<engine::Material> applied_material_;
  float highlight_phase_far_ = 0.5f;
  float highlight_phase_near_ = 0.2f;
  float plain_phase_far_ = 1.0f;
  float plain_phase_near_ = 0.1f;
  float blink_ramp_angle_ = 15.0f;
  engine::Ref<AudioEventSource> default_source_;

  float first_timer_ = 0.0f;
  float second_timer_ = 0.0f;
  float blink_countdown_ = 0.0f;
  bool first_applied_ = false;
  bool second_applied_ = false;
  bool first_returning_ = false;
  bool second_returning_ = false;
  engine::Ref<engine::Material> start_material_;
  bool start_material_taken_ = false;
  float range_ = 0.0f;
  engine::Ref<AudioEventSource> first_source_in_use_;
  engine::Ref<AudioEventSource> second_source_in_use_;
  float first_target_ = kNoTarget;
  float second_target_ = kNoTarget;
  engine::ScopedSubscription notch_crossed_;
  engine::ScopedSubscription scene_restored_;
};

}  // namespace cindral
