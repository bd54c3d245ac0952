#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/ui/UiEvent.h"
#include "game/puzzles/framework/PuzzleItemVisibleWhenActive.h"

namespace cindral {

class TouchRecord;

// A puzzle item that tells scene-wired calls when it is tapped, released and tapped twice
// within the double-tap window. The first tap arms the window; a second one inside it raises
// Double Tapped and disarms; the window running out disarms without an event.
class PuzzleItemTapEvents : public PuzzleItemVisibleWhenActive {
 public:
  static constexpr float kDoubleTapWindow = 0.4f;

  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Arms or disarms, then raises Tapped.
  void OnTap();
  // Arms or disarms without raising Tapped.
  void OnTapSilent();
  void OnRelease();
  // Raises Double Tapped and ends the window.
  void Disarm();
  void ResetState();

  bool IsArmed() const { return armed_; }
  engine::UiEvent& Tapped() { return tapped_; }
  engine::UiEvent& Released() { return released_; }
  engine::UiEvent& DoubleTapped() { return double_tapped_; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTapEvents>& t);

 private:
  void ArmOrDisarm();

  engine::UiEvent tapped_;
  engine::UiEvent released_;
  engine::UiEvent double_tapped_;
  float timer_ = 0.0f;
  bool armed_ = false;
};

}  // namespace cindral
