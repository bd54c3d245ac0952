#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace cindral {

class PuzzleItem;

// Why the game lets a touch go without effect, in one set of words: the automated play's
// warnings about its own gestures and the report of a touch file's touches both use them.
// The report is off unless the headless player's touch file turns it on: then each touch the
// game refuses (an item asleep, the input blocked, the game paused, a HUD button with nothing
// to do) is a warning naming the touch file's line, so a person who plays by a touch file sees
// why nothing happened.
class TouchRefusal {
 public:
  // ---- the words ----
  // What keeps the game from taking a new touch now: a message box or the found-item prompt
  // holding the touches, a cutscene, the game's input blocked, an item examined; empty when
  // nothing does.
  static std::string WhyTouchesAreRefused();
  // "the game's input was blocked (2 block(s))".
  static std::string InputBlocked(int blocks);
  // Why a puzzle item does not take a touch by its own state ("'Dial' is asleep (puzzle state
  // 0)", "... is locked ..."); empty when it is awake.
  static std::string SleepOf(const PuzzleItem& item, const std::string& name);
  // Whether the point (pixels from the bottom left) lies on the screen.
  static bool OnScreen(const engine::Vector2& point);
  // "'Dial' is off the screen, at (1100, 20)": `what` as it should read.
  static std::string OffScreen(const std::string& what, const engine::Vector2& at);

  // ---- the report of the touches the game refuses ----
  static void SetReported(bool on);
  static bool Reported();
  // Says where a finger's touch came from ("session.touches:12"); -1 asks for the last touch
  // of any finger (a HUD button's tap). None when unset or empty.
  static void SetSourceNamer(std::function<std::string(int finger_id)> namer);
  // While the report is on, a warning: "<source>: the game refused <what>: <why>" (nothing
  // when `why` is empty).
  static void Report(int finger_id, std::string_view what, std::string_view why);
  // While the report is on, a warning of the text after the source.
  static void Warn(int finger_id, std::string_view text);
  // "the touch of finger 0 at (512, 384)".
  static std::string TouchText(int finger_id, const engine::Vector2& at);
};

}  // namespace cindral
