#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace cindral {

// What can set a hint's puzzle flag, without which the hint is never a candidate: a component
// of one of `kOwnObjectKinds` on the hint's object, beside the HintLink naming it, or a machine
// whose field (`kNamingFields`) names a component of the hint's object. (A graph's cross-scene
// Set Puzzle State step flags one by its key too; only the level check reads the graphs.)
struct HintFlagSources {
  static constexpr const char* kOwnObjectKinds[] = {"PuzzleItem", "Face", "ScriptedMover",
                                                    "CameraMonitorLift"};
  struct NamingField {
    const char* type;
    const char* field;
  };
  static constexpr NamingField kNamingFields[] = {{"PuzzleItemNoiseRotor", "HintObject"},
                                                  {"SubmarineLift", "FirstHint"},
                                                  {"SubmarineLift", "SecondHint"}};

  // Whether a registered component type (by name) flags the HintLink of its own object.
  static bool FlagsOwnObject(const std::string& type);
  // Empty when a live component can set the flag of the hint keyed by `object`; else what the
  // object carries instead ("it carries only a HintLink").
  static std::string WhyNeverFlagged(const engine::GameObject& object);
};

}  // namespace cindral
