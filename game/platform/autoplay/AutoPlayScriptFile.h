#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/autoplay/AutoPlayScript.h"

namespace cindral {

class AutoPlayRunner;

// A script file of the automated play, JSON:
//   {"startDelay": 10, "settleTime": 2,                 (seconds; optional)
//    "prefabs": {"AutoPlay/Press": {"components": [{"type": "AutoPlayPressButton"}]}},
//    "scripts": [{"name": "Box", "sections": [{"devSave": "", "steps": [
//        {"kind": "FocusFace", "target": "Front", "wait": 1, "capture": true},
//        {"kind": "Action", "target": "Button", "action": "AutoPlay/Press",
//         "until": {"checkpoint": "Box open"}}]}]}]}
// A kind is 1, 2, 3 or its name; other numbers are kept (the runner fails such a step). Each
// prefab is an object in scene-file form, registered under its resource path. A step's
// "until" ({"checkpoint": NAME} or {"event": NAME}, a cross-scene event) holds its wait until
// that has come. A script's "start" is "gameScene" (the default: its first section loads the
// game scene) or "showing" (it plays in the scene on the screen, such as the front end).
class AutoPlayScriptFile {
 public:
  std::vector<AutoPlayScript> scripts;
  std::optional<float> start_delay;
  std::optional<float> settle_time;
  nlohmann::json prefabs = nlohmann::json::object();

  // Null, with the reason in `error`, when the text is not such a script.
  // A key the format does not know is refused, naming it and its line and column in `source`.
  static std::optional<AutoPlayScriptFile> Parse(const std::string& text, std::string* error,
                                                 const std::string& source = "the script file");
  static std::optional<AutoPlayScriptFile> Load(const std::string& path, std::string* error);

  // Builds the prefabs as inactive templates that outlive scene loads and registers them by
  // path in the World's prefab library; false (logged) when one cannot be built.
  bool InstallPrefabs() const;
  // Hands the scripts and timings to the runner.
  void ApplyTo(AutoPlayRunner& runner) const;
};

}  // namespace cindral
