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
// "until" ({"checkpoint": NAME}, {"event": NAME} a cross-scene event, or {"inputFree": true} no
// input block held) holds its wait until that has come. A script's "start" is "gameScene" (the default: its first section loads the
// game scene) or "showing" (it plays in the scene on the screen, such as the front end).
// A step {"entry": true} stands for the play before its script (see AutoPlayStep::entry). In
// place of a step, {"include": "areas/Garden.json", "script": "Garden"} plays that file's
// one-section script (the file's only one when no name is given) without its entry steps; the
// path is relative to this file's folder and must stay inside the folder of the file the load
// began with (no '..', no symbolic link out of it), and the included file's prefabs join this
// one's (a path defined otherwise in both is refused); a script of the same file read before
// the including one is included so too. A section's "devSave" is a file name of
// the developer-save folder, never a path of its own (no '/' or '\\'). Every script has a name
// of its own, on one line.
// "setAside": [{"checkpoint": NAME, "why": TEXT}] lists checkpoints the play is not meant to
// reach, each with its reason (an included file's join this one's); the run's account tells them
// apart from those it missed.
class AutoPlayScriptFile {
 public:
  // The most steps a file may hold, its includes' steps counted: includes nest, so a few short
  // files could otherwise multiply into millions.
  static constexpr size_t kMaxSteps = 10000;
  // The most scripts a file may hold, and sections in all its scripts: a file is read whole,
  // and each script is a process of a playthrough, each section a fresh game scene.
  static constexpr size_t kMaxScripts = 1000;
  static constexpr size_t kMaxSections = 10000;

  std::vector<AutoPlayScript> scripts;
  std::optional<float> start_delay;
  std::optional<float> settle_time;
  nlohmann::json prefabs = nlohmann::json::object();
  std::vector<AutoPlaySetAside> set_aside;

  // Null, with the reason in `error`, when the text is not such a script.
  // A key the format does not know is refused, naming it and its line and column in `source`.
  // Includes are found under `folder` (empty: the working folder).
  static std::optional<AutoPlayScriptFile> Parse(const std::string& text, std::string* error,
                                                 const std::string& source = "the script file",
                                                 const std::string& folder = "");
  static std::optional<AutoPlayScriptFile> Load(const std::string& path, std::string* error);

  // Builds the prefabs as inactive templates that outlive scene loads and registers them by
  // path in the World's prefab library; false (logged) when one cannot be built.
  bool InstallPrefabs() const;
  // Hands the scripts and timings to the runner.
  void ApplyTo(AutoPlayRunner& runner) const;

 private:
  // Includes nest at most this deep, which also ends a file that includes itself.
  static constexpr int kMaxIncludeDepth = 4;
  // What one load shares across its includes: each file is read once at each depth.
  struct Loading;
  // What one file has joined of the files it includes, so that a second include of a file
  // costs only its steps.
  struct Joined;
  static std::optional<AutoPlayScriptFile> ParseAt(const std::string& text, std::string* error,
                                                   const std::string& source,
                                                   const std::string& folder, int depth,
                                                   Loading& loading);
  // The file as read at that depth, kept in `loading`; null with the reason in `error`.
  static AutoPlayScriptFile* LoadAt(const std::string& path, std::string* error, int depth,
                                    Loading& loading);
  // The steps an include step names (one section of one script), its file's prefabs joined to
  // this file's. A script that starts in the scene showing is included only by one that starts
  // so too (`showing`).
  bool Include(const nlohmann::json& step, const std::string& source, const std::string& folder,
               int depth,
               const std::string& where, bool showing, std::vector<AutoPlayStep>& steps,
               std::string* error, Loading& loading, Joined& joined);
};

}  // namespace cindral
