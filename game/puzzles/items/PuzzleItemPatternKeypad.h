#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class TouchRecord;

// One pattern of a keypad: the keys that must be down (all others up).
struct KeypadSolution {
  std::vector<engine::Ref<engine::Transform>> pattern;
  bool available = true;

  static void RegisterStruct(engine::StructBuilder<KeypadSolution>& b) {
    b.Field("Pattern", &KeypadSolution::pattern).Field("Available", &KeypadSolution::available);
  }
};

// A key at run time: its state, whether it has reached its pose, and its pose when up.
struct KeypadKeyState {
  static constexpr int kUp = 0;
  static constexpr int kDown = 1;  // also the accepted pose
  static constexpr int kRejected = 2;

  engine::Ref<engine::Transform> key;
  int state = kUp;
  bool settled = true;
  engine::Quaternion rest_rotation = engine::Quaternion::Identity();
};

// The pattern index of a keypad event (-1 in "Pressed While Locked").
struct KeypadEventArgs : engine::EventArgs {
  int index = -1;
};

// The saved record of a keypad: the puzzle item's fields, the mode and the patterns' Available
// flags in pattern order.
struct PuzzleItemPatternKeypadState : PuzzleItemState {
  int mode = 1;
  std::vector<bool> available;

  static void RegisterFields(SavedStateBuilder<PuzzleItemPatternKeypadState>& b) {
    b.Base<PuzzleItemState>()
        .Field("Mode", &PuzzleItemPatternKeypadState::mode)
        .Field("Available", &PuzzleItemPatternKeypadState::available);
  }
};

// A panel of keys toggled up and down by taps, and an enter button. Enter compares the keys
// that are down with each available pattern in order: a match holds the keys in the accepted
// pose and, ResetDelay later, resets them and raises "Solution Entered" with the pattern's
// index; no match shows every key rejected and resets after the same pause. While locked the
// enter button only raises "Pressed While Locked". The keypad never marks itself solved: the
// level reads the index and decides.
class PuzzleItemPatternKeypad : public PuzzleItem {
 public:
  static constexpr int kLocked = 0;
  static constexpr int kEntering = 1;
  static constexpr int kShowingResult = 2;

  engine::Event<KeypadEventArgs> SolutionEntered;
  engine::Event<KeypadEventArgs> PressedWhileLocked;

  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // "Set Solution Available": an index beyond the patterns is ignored.
  void SetSolutionAvailable(int index, bool available);
  void SetLocked(bool locked);
  // Every key up and settled, its present pose its rest.
  void RebaseKeys();
  // The enter button back at its rest position.
  void ReleaseEnterButton();

  int KeypadMode() const { return mode_; }
  int EnteredSolution() const { return entered_solution_; }
  const std::vector<KeypadKeyState>& KeyStates() const { return key_states_; }
  const engine::Vector3& EnterButtonRest() const { return enter_rest_; }

  void SetKeys(std::vector<engine::Ref<engine::Transform>> keys) { keys_ = std::move(keys); }
  void SetEnterButton(engine::Transform* button) { enter_button_ = button; }
  void SetPressAxis(const engine::Vector3& axis) { press_axis_ = axis; }
  void SetPressDepth(float depth) { press_depth_ = depth; }
  void SetKeyClip(engine::AudioClip* clip) { key_clip_ = clip; }
  void SetKeyClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    key_clips_ = std::move(clips);
  }
  void SetAcceptedClip(engine::AudioClip* clip) { accepted_clip_ = clip; }
  void SetRejectedClip(engine::AudioClip* clip) { rejected_clip_ = clip; }
  void SetEnterClip(engine::AudioClip* clip) { enter_clip_ = clip; }
  void SetSolutions(std::vector<KeypadSolution> solutions) { solutions_ = std::move(solutions); }
  const std::vector<KeypadSolution>& Solutions() const { return solutions_; }
  void SetKeyAxis(const engine::Vector3& axis) { key_axis_ = axis; }
  void SetDownAngle(float degrees) { down_angle_ = degrees; }
  void SetRejectedAngle(float degrees) { rejected_angle_ = degrees; }
  void SetResetDelay(float seconds) { reset_delay_ = seconds; }
  void SetStartLocked(bool locked) { start_locked_ = locked; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemPatternKeypad>& a) {
    a.Raises<KeypadEventArgs>(
         "Solution Entered", &PuzzleItemPatternKeypad::SolutionEntered,
         {{"Index", [](const KeypadEventArgs& e) { return engine::Variant(e.index); }}})
        .Raises<KeypadEventArgs>(
            "Pressed While Locked", &PuzzleItemPatternKeypad::PressedWhileLocked,
            {{"Index", [](const KeypadEventArgs& e) { return engine::Variant(e.index); }}})
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemPatternKeypad>& t);

 private:
  void PressEnter();
  void ToggleKey(engine::Transform* key);
  bool Matches(const KeypadSolution& solution) const;
  void SetAllKeys(int state);
  void TurnKeys();

  std::vector<engine::Ref<engine::Transform>> keys_;
  engine::Vector3 press_axis_{0.0f, 0.0f, -1.0f};
  float press_depth_ = 0.05f;
  engine::Ref<engine::Transform> enter_button_;
  engine::Ref<engine::AudioClip> key_clip_;
  std::vector<engine::Ref<engine::AudioClip>> key_clips_;
  engine::Ref<engine::AudioClip> accepted_clip_;
  engine::Ref<engine::AudioClip> rejected_clip_;
  engine::Ref<engine::AudioClip> enter_clip_;
  std::vector<KeypadSolution> solutions_;
  engine::Vector3 key_axis_{0.0f, 0.0f, 1.0f};
  float down_angle_ = 60.0f;
  float rejected_angle_ = 120.0f;
  float reset_delay_ = 2.0f;
  bool start_locked_ = false;

  engine::Vector3 enter_rest_;
  int mode_ = kEntering;
  float reset_timer_ = 0.0f;
  std::vector<KeypadKeyState> key_states_;
  int entered_solution_ = -1;
  // The finger that pressed the enter button; its touch's end releases the button.
  int enter_finger_ = -1;
};

}  // namespace cindral
