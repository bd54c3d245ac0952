#pragma once

#include <string>
#include <vector>

namespace cindral {

enum class AutoPlayStepKind { kFocusFace = 1, kParentFace = 2, kAction = 3 };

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
};

}  // namespace cindral
