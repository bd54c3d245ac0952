#pragma once

#include <string>
#include <vector>

namespace cindral {

enum class AutoPlayStepKind { kFocusFace = 1, kParentFace = 2, kAction = 3 };

// What a step's wait also waits for: a checkpoint reached (in the current slot, or in the
// script's play without one; see AutoPlayRunner::ConditionHolds), or a cross-scene event fired.
// Either may have come before the step. Or the game's input free of blocks: a graph's pause
// holds input without moving the camera, and a touch then is dropped. Or a named puzzle item
// active (woken) or solved: the outcome of a chain that saves no checkpoint.
struct AutoPlayCondition {
  enum class Kind { kNone, kCheckpoint, kEvent, kInputFree, kActive, kSolved };
  Kind kind = Kind::kNone;
  std::string name{};

  bool IsSet() const { return kind != Kind::kNone; }
  // In the game as it stands: the current slot holds the checkpoint, or the event has fired.
  bool Holds() const;
  // "the checkpoint 'Name'", "the event 'Name'", "the input to be free", "the puzzle item
  // 'Name' to be active", "the puzzle item 'Name' to be solved".
  std::string ToString() const;
};

// A checkpoint a graph declares that the play is not meant to reach (only a developer command,
// a second branch of a choice or a fault path saves it), with the reason: the run's account
// tells it apart from the ones it missed.
struct AutoPlaySetAside {
  std::string checkpoint{};
  std::string why{};
};

// One step of an automated play: focus a face, go back to a face's parent, or run the action
// of a prefab on a named object; then wait until the game has been idle for `wait` seconds.
struct AutoPlayStep {
  int kind = 0;
  // A scene object's name (active objects only); empty for none.
  std::string target{};
  float wait = 1.0f;
  bool capture = false;
  // The resource path of a prefab carrying an AutoPlayAction.
  std::string action{};
  // The wait counts only once this holds.
  AutoPlayCondition until{};
  // The step stands for play before its script (the development entry into an area, the
  // messages of a game just started): played when the script is played alone, left out where
  // another script includes it.
  bool entry = false;
  // The step leaves the area for the hub, as a player may mid-way: a playthrough may quit
  // there and continue the slot in a new process (an include's "throughLeave" / "afterLeave").
  bool leaves = false;
  // The step brings the player back into the area after that leave. A continue resumes inside
  // the finale area rather than at the hub, so its play goes on after this step instead
  // ("afterReturn").
  bool returns = false;

  // For lists and logs: the prefab when set, else the kind and the target.
  std::string ToString() const;
};

// Steps played from a freshly loaded game scene, after an optional developer save.
struct AutoPlaySection {
  std::string dev_save;
  std::vector<AutoPlayStep> steps;
};

struct AutoPlayScript {
  std::string name;
  std::vector<AutoPlaySection> sections;
  // The first section plays in the scene that is showing (the front end) instead of a freshly
  // loaded game scene; later sections still load it.
  bool from_showing_scene = false;
};

}  // namespace cindral
