#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/platform/autoplay/AutoPlayAreaLog.h"
#include "game/platform/autoplay/AutoPlayTouchEverything.h"

namespace cindral::app {

// The game time one process of the playthrough may take: the whole game, with room to spare
// (a process's own game time is far below it; the default limit suits a script of one area).
inline constexpr float kPlaythroughMaxSeconds = 7200.0f;

struct AutoPlayOptions {
  std::string script_file;
  std::string startup_scene;  // empty: "startup.scene.json" beside the script
  std::string data_dir;       // empty: the player's default
  std::string resources_dir;  // empty: the player's default
  float dt = 1.0f / 60.0f;
  float max_seconds = 600.0f;  // of game time
  bool allow_errors = false;   // an error-level log line does not fail the run
  bool log_frames = false;     // each echoed line starts with its frame and game time
  // After each checkpoint the run asks for a hint as a stuck player would; a hint that points
  // at nothing, shows no text or is missed is an error. Off: the play and its hashes as ever.
  bool hint_asks = false;
  // Between steps, each held item is dragged onto each receiver of the face shown that does
  // not take it, once each; a drop the game does not refuse is an error. Off: the play and its
  // hashes as ever.
  bool wrong_drops = false;
  // At the first section's end, walk the faces of this place ("Hub" or an area's name) by touch
  // and touch every touchable item there as a player could; empty: no walk. The walk changes
  // the game (a side process's, from a saved slot). Its findings go to `touch_results_file`
  // when one is named.
  std::string touch_walk{};
  std::string touch_results_file{};
  // The items the touch walk is for, one "Scene/Object" a line (AutoPlayToucher::SetMeant);
  // empty: every face of the place.
  std::string touch_meant_file{};
  // The face the walk starts on (AutoPlayToucher::SetStartFace); empty: where the game starts.
  std::string touch_face{};
  // The objects the walk touches first, in order (AutoPlayToucher::SetFirst); empty: none.
  std::vector<std::string> touch_first{};
  // Beside the play, side processes from the slot saved at its checkpoints touch everything a
  // player can touch there (TouchEverythingSides); their findings are carried over the
  // processes of one playthrough in this file. Empty: none. At most `touch_sides` run at once.
  std::string touch_everything_file{};
  int touch_sides = 3;
  // The names of the scripts to play, in the file's order; empty: every script. A playthrough
  // of several processes plays one script in each.
  std::vector<std::string> script_names{};
  // The run's hash list (see AutoPlayReport::hash_lines) is appended to this file; empty: none.
  // Appending lets the processes of one playthrough make one list.
  std::string hash_list_file{};
  // The area table is read from this file and written back at the run's end, so the last
  // process of a playthrough sums up the whole run; empty: this process's table alone.
  std::string area_table_file{};
  // Each section end's state text (what its digest is of), after the section's hash line, is
  // appended to this file: where two runs' digests differ, what differs. Empty: none.
  std::string section_states_file{};
  // The same for each checkpoint, after its hash line: where a continued game's checkpoint
  // digests as another than the game that never stopped, which records differ. Empty: none.
  std::string checkpoint_states_file{};
};

// What a run did, for the tests and the benchmark of the playthrough.
struct AutoPlayReport {
  long long frames = 0;  // frames stepped
  // The runner's lines that tell the run's course and state, in the order logged, without
  // their "AutoPlay: " prefix: each script's start ("Script 1 'Name' starts"), each checkpoint
  // with its area and state digest, each section's end with its digest and input blocks. The
  // same play gives the same list, on any machine.
  std::vector<std::string> hash_lines{};
  // What each section's end digest is of (SaveStateDigest's canonical text), in order: where
  // two runs' digests differ, what differs.
  std::vector<std::string> section_states{};
  // The same of each checkpoint, in order, when checkpoint states are asked for.
  std::vector<std::string> checkpoint_states{};
  // Each area's puzzle states as every entry found them and every leave left them, in order
  // (AutoPlayAreaLog::AreaState).
  struct AreaState {
    std::string area;
    bool entered = false;  // false: at a leave
    std::string text;
  };
  std::vector<AreaState> area_states{};
  // What the touch walk found of each touchable item it met, in the order met.
  std::vector<AutoPlayTouchOutcome> touch_outcomes{};

  // True for a runner line (prefix removed) that belongs in the hash list.
  static bool IsHashLine(const std::string& line);
};

// `cindral autoplay`: plays the game unattended from a script file with the developer tools on,
// until the script's run ends or the time limit passes.
class AutoPlayCommand {
 public:
  static constexpr const char* kDefaultStartup = "startup.scene.json";
  // The side processes' script of the touch-everything mode, beside the start scene.
  static constexpr const char* kTouchEverythingScript = "touch-everything.json";

  // Exit codes.
  static constexpr int kAllRan = 0;
  static constexpr int kStepFailed = 1;  // a step or a section failed, the run broke off, or an
                                         // error was logged
  static constexpr int kUnreadable = 2;  // the script (or the start scene) cannot be loaded, or
                                         // the hash list or the area table cannot be used (one
                                         // that is no regular file included)
  static constexpr int kTimedOut = 3;

  // Under the player's error rule (see ApplyErrorRule). The report, when given, is filled
  // however the run ends.
  static int Run(const AutoPlayOptions& options, AutoPlayReport* report = nullptr);
  // Writes the names of the file's scripts to standard output, one a line: 0, or kUnreadable
  // (logged).
  static int ListScripts(const std::string& script_file);
  // The checkpoints the game's graphs can save, by area as the area table names them, read
  // from the graphs' declarations (in a World of their own when none is current). Given a
  // content folder (the start scene's), those of the graphs its scene files host and the
  // demo's own: the account of the content played.
  static std::vector<AutoPlayDeclaredCheckpoint> DeclaredCheckpoints(
      const std::string& content_dir = std::string());
  // Every component type the scene files of a content folder name (its own and its bundles').
  static std::set<std::string> SceneComponentTypes(const std::string& content_dir);
  // Writes them to standard output, one a line: area, graph and name, separated by tabs. 0.
  static int ListCheckpoints();

 private:
  static int Play(const AutoPlayOptions& options, AutoPlayReport& report);
};

}  // namespace cindral::app
