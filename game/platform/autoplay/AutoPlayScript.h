#pragma once

#include <string>
#include <vector>

namespace cindral {

enum class AutoPlayStepKind { kFocusFace = 1, kParentFace = 2, kAction = 3 };

// What a step's wait also waits for: a checkpoint reached (in the current slot, or in the
// script's play without one; see AutoPlayRunner::ConditionHolds), or a cross-scene event fired.
// Either may have come before the step.
struct AutoPlayCondition {
  enum class Kind { kNone, kCheckpoint, kEvent };
  Kind kind = Kind::kNone;
  std::string name{};

  bool IsSet() const { return kind != Kind::kNone; }
  // In the game as it stands: the current slot holds the checkpoint, or the event has fired.
  bool Holds() const;
  // "the checkpoint 'Name'", "the event 'Name'".
  std::string ToString() const;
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
