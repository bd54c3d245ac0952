#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// Shows a message when the player touches something with nothing to operate. With
// RequireNoMove only a still tap shows it (on release) and a drag goes to the camera; it can be
// silenced while hints are off. The first message solves the item.
class PuzzleItemNoInteractionMessage : public PuzzleItem {
 public:
  // Finger travel, in normalised screen units, past which a touch becomes the camera's drag.
  static constexpr float kMoveDistance = 0.03f;

  void Start() override;
  bool CanBeTouched(const engine::Ray& ray, int pick_mode) override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  void SetMessageText(std::string text) { message_text_ = std::move(text); }
  void SetDisableWhenHintsOff(bool disable) { disable_when_hints_off_ = disable; }
  void SetMessagePosition(int position) { message_position_ = position; }
  void SetRequireNoMove(bool require) { require_no_move_ = require; }
  void SetRetouchDelay(float seconds) { retouch_delay_ = seconds; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemNoInteractionMessage>& t);

 private:
  bool AllowedByHints() const;
  void Show();
  void OnDismissed();

  std::string message_text_;
  bool disable_when_hints_off_ = false;
  int message_position_ = 0;
  bool require_no_move_ = false;
  float retouch_delay_ = 0.5f;

  float last_dismissed_ = 0.0f;
};

}  // namespace cindral
