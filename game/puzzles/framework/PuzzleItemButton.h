#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class TouchRecord;

// The saved record of a button: the puzzle item's fields, then whether it is pressed.
struct ButtonState : PuzzleItemState {
  bool pressed = false;

  static void RegisterFields(SavedStateBuilder<ButtonState>& b) {
    b.Base<PuzzleItemState>().Field("pressed", &ButtonState::pressed);
  }
};

// A push button: a touch pushes it in along PressDirection (in its own rotated space) by
// PressDistance, lifting the finger lets it spring back, and by default the release solves it.
// Variants solve on touch, stay pressed until the next touch, unsolve on release, or pop up
// out of their housing while the puzzle is active.
class PuzzleItemButton : public PuzzleItem {
 public:
  using PressedEventHandler = engine::Event<engine::EventArgs>::Handler;
  using ReleasedEventHandler = engine::Event<engine::EventArgs>::Handler;

  // "Button pressed" (before IsPressed turns true), "Button released" (once back at rest).
  engine::Event<engine::EventArgs> ButtonPressed;
  engine::Event<engine::EventArgs> ButtonReleased;

  void Start() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Pushes the button in; a pressed button is released instead.
  void Press();
  // Back to the rest position; nothing when not pressed.
  void Release();
  bool IsPressed() const { return is_pressed_; }

  const engine::Vector3& RestPosition() const { return rest_position_; }
  // A local position; non-finite components keep the previous one (logged once).
  void SetRestPosition(const engine::Vector3& local_position);

  const engine::Vector3& PressDirection() const { return press_direction_; }
  void SetPressDirection(const engine::Vector3& direction);
  float PressDistance() const { return press_distance_; }
  void SetPressDistance(float distance);
  void SetPressSound(const AudioEventReference& sound) { press_sound_ = sound; }
  void SetReleaseSound(const AudioEventReference& sound) { release_sound_ = sound; }
  bool SolvesButton() const { return solves_button_; }
  void SetSolvesButton(bool solves) { solves_button_ = solves; }
  bool StaysPressed() const { return stays_pressed_; }
  void SetStaysPressed(bool stays) { stays_pressed_ = stays; }
  bool PopUpWhenActive() const { return pop_up_when_active_; }
  void SetPopUpWhenActive(bool pop_up) { pop_up_when_active_ = pop_up; }
  bool SolveOnTouch() const { return solve_on_touch_; }
  void SetSolveOnTouch(bool solve) { solve_on_touch_ = solve; }
  bool UnsolveOnRelease() const { return unsolve_on_release_; }
  void SetUnsolveOnRelease(bool unsolve) { unsolve_on_release_ = unsolve; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // The pop-up: rises by one push on becoming active, sinks by one on becoming disabled.
  void OnStateChanged(int state) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemButton>& a) {
    a.Raises("Button pressed", &PuzzleItemButton::ButtonPressed)
        .Raises("Button released", &PuzzleItemButton::ButtonReleased)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemButton>& t);

 private:
  // One push, in the parent's space.
  engine::Vector3 PressOffset() const;

  engine::Vector3 press_direction_;
  float press_distance_ = 0.5f;
  AudioEventReference press_sound_;
  AudioEventReference release_sound_;
  bool solves_button_ = true;
  bool stays_pressed_ = false;
  bool pop_up_when_active_ = false;
  bool solve_on_touch_ = false;
  bool unsolve_on_release_ = false;

  engine::Vector3 rest_position_;
  bool is_pressed_ = false;
};

}  // namespace cindral
