/*
 * Turns the command line into one call of a subcommand's code, and its result into the process's
 * exit code. Main refuses an unknown first word, then registers the subcommands, each with an
 * options struct of its own that CLI11 fills during the parse. After the parse come the checks
 * that involve several options, and then a chain of branches runs the chosen command. That
 * command's code passes through WithLogWritten, which replaces it by 2 when log lines were lost.
 * Listings and the types reference branch off before the log is echoed to standard output, so that
 * order matters.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/AutoPlayCommand.h"
#include "app/FixupCommand.h"
#include "app/Player.h"
#include "app/SaveCommand.h"
#include "app/TypesCommand.h"
#include "engine/base/Log.h"
#include "engine/base/LogCounter.h"
#include "engine/base/StringUtil.h"

namespace cindral::app {

namespace {

// A number within [low, high] (above low when low_open), with a message that names the limits
// as written rather than in the full digits of the type's largest value.
CLI::Validator Within(double low, double high, bool low_open, const std::string& description) {
  // CLI11 takes an empty string from a validator as acceptance and any other text as the reason
  // for refusal. The lambda captures by value because it runs during the parse, long after this
  // call and its arguments are gone. The description serves twice: at the end of the refusal
  // message and as the option's type text in the help.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0.0;
        // The finite check gives a text that parses to infinity or NaN the same message as one
        // that does not parse, instead of calling it out of range.
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value))
          return engine::Str("'", text, "' is not a number");
        // Only the low end can be open. With limits 0 and 3600 and low_open set, 0 is refused
        // while 0.001 and 3600 pass; with low_open clear, 0 passes too.
        bool above = low_open ? value > low : value >= low;
        if (above && value <= high) return std::string();
        return engine::Str(text, " is out of range: it must be ", description);
      },
      description);
}

// Main compares the first argument with these names before CLI11 sees it, so a subcommand
// registered below but absent here is refused as unknown when it comes first. The message for an
// unknown name spells the list out by hand and has to change along with it.
constexpr const char* kSubcommands[] = {"run", "autoplay", "fixup", "types", "save"};

// Footer of the top-level help only. Each subcommand sets a narrower footer, so a change in the
// meaning of a code touches both texts.
constexpr const char* kExitCodes =
    "Exit codes: 0 done; 1 the run failed (an error-level log line, a failed step or save, a "
    "touch file not played to its end, a failed replacement, a damaged save file); 2 the "
    "command line, or a file or folder it names, cannot be used (a symbolic link out of the "
    "content included), standard output cannot be written, or the log cannot be written; 3 "
    "(autoplay) the time limit passed. Each subcommand's --help gives its own.";

// A command whose log lines were lost has not told what it did, whatever it did: exit code 2,
// said on standard error (the log may have gone to standard output).
int WithLogWritten(int code) {
  // The count covers the time since Main's last ResetLogEchoLostLines, so this has to run after
  // the command has finished. A command that returned 0 but lost 4 lines ends with 2, and the
  // message on standard error still names the 0; with no loss the code passes through unchanged.
  std::string why;
  const int lost = engine::LogEchoLostLines(&why);
  if (lost == 0) return code;
  std::fprintf(stderr,
               "cindral: %d log line(s) could not be written (%s); the command's own exit code "
               "was %d, it ends with 2\n",
               lost, why.c_str(), code);
  std::fflush(stderr);
  return 2;
}

}  // namespace

int CommandLine::Main(int argc, const char* const* argv) {
  CLI::App app{"cindral: the headless player of the game and its tools"};
  // Exactly one subcommand: with none, the parse throws and Main ends with 2. The dispatch at the
  // end relies on this, as it takes the first branch that matches.
  app.require_subcommand(1);
  app.footer(kExitCodes);
  // A script that removes or replaces files before a run asks first whether the run's command
  // line can be used, so that a bad option costs nothing.
  bool check_options = false;
  // The flag belongs to the app and not to a subcommand, so it is written before the subcommand's
  // name, as in cindral --check-options run scene.json.
  app.add_flag("--check-options", check_options,
               "check the subcommand's options and stop: 0 when they can be used, 2 when not; "
               "no file is read and nothing is played");

  // A misspelt subcommand would otherwise be reported as unexpected arguments.
  if (argc > 1 && argv[1][0] != '-') {
    std::string name = argv[1];
    bool known = false;
    for (const char* sub : kSubcommands) known = known || name == sub;
    if (!known) {
      std::fprintf(stderr,
                   "cindral: unknown subcommand '%s' (the subcommands are run, autoplay, fixup, "
                   "types and save; cindral --help tells more)\n",
                   name.c_str());
      return 2;
    }
  }

  // CLI11 keeps references to these fields and writes to them during the parse, so the struct must
  // live at least until then; as a local of Main it also lasts until Player::Run has used it. A
  // field whose option is not given keeps the value its type gave it.
  PlayerOptions options;
  CLI::App* run = app.add_subcommand("run", "load a scene file and play it headless");
  run->footer(
      "Exit codes: 0 the run ended; 1 an error-level line was logged (unless --allow-errors), the "
      "touch file's events did not all play within the default of at most 100000 frames, or the "
      "run's last save was not written; 2 the command line, the scene file, the touch file or the "
      "data folder cannot be used, a scene did not load (one a symbolic link leads out of the "
      "content to included), the game's start-up gave up, or the log could not be written (said "
      "on standard error).");
  // A name without dashes makes a positional argument. Leaving it out makes the parse throw, which
  // ends in exit code 2 before any file is opened.
  run->add_option("scene", options.scene_file, "the scene file (JSON)")->required();
  run->add_option("--input", options.input_file,
                  "a touch file of timed input events; each touch the game refuses (an item "
                  "asleep, the input blocked, the game paused, off the screen) is a warning "
                  "naming its line");
  run->add_option("--frames", options.frames,
                  "frames to play (default: until the touch file's last event and 1 s more, at "
                  "most 100000 frames; 300 without a touch file); touch events a count leaves "
                  "unplayed are a warning naming how many")
      ->check(Within(0, 100000000, false, "from 0 to 100000000"));
  // The low end is open, so a frame of 0 seconds is refused. The default in the help is only text:
  // without the option CLI11 leaves options.dt alone, so changing the default means changing both
  // places.
  run->add_option("--dt", options.dt, "seconds per frame (default 1/60)")
      ->check(Within(0, 3600, true, "more than 0 and at most 3600 seconds"));
  run->add_option("--data", options.data_dir,
                  "the persistent data folder (default: $XDG_DATA_HOME/cindral, else "
                  "~/.local/share/cindral)");
  run->add_option("--resources", options.resources_dir,
                  "the resources folder (default: resources beside the scene file)");
  run->add_option("--width", options.screen_width, "screen width in pixels (default 1024)")
      ->check(Within(1, 16384, false, "from 1 to 16384 pixels"));
  run->add_option("--height", options.screen_height, "screen height in pixels (default 768)")
      ->check(Within(1, 16384, false, "from 1 to 16384 pixels"));
  // The validator returns the reason why a name is not accepted, and an empty one lets it pass. A
  // bad platform is thus a command-line error, found during the parse and so by --check-options
  // too.
  run->add_option("--platform", options.platform,
                  "the platform the game believes it runs on (default IPhonePlayer; the shipped "
                  "asset bundles are for it alone, so on another the game scene does not load)")
      ->check(CLI::Validator([](std::string& name) { return Player::WhyPlatformUnknown(name); },
                             "PLATFORM"));
  run->add_flag("--allow-errors", options.allow_errors,
                "error-level log lines do not make the exit code 1");
  run->add_flag("--log-frames", options.log_frames,
                "start each log line with its frame and game time");

  // A struct apart from the run command's, though options such as --dt and --data carry the same
  // names: each subcommand parses its own arguments into its own fields.
  AutoPlayOptions autoplay;
  CLI::App* play = app.add_subcommand("autoplay", "play the game unattended from a script");
  play->footer(
      "Exit codes: 0 every step ran; 1 a step or a section failed, the game ended first, or an "
      "error-level line was logged (unless --allow-errors); 2 the command line, the script (a "
      "--script name it lacks, its prefabs, its developer saves' names, an include or a "
      "developer save a symbolic link leads out of the content to), the start scene, the data "
      "folder, the hash list, the section states file or the area table cannot be used, or a "
      "listing or the log cannot be written; 3 the time limit passed.");
  // Checked after the parse: --list-checkpoints needs none, so the help cannot mark it required.
  play->add_option("script", autoplay.script_file,
                   "the automated-play script (JSON); needed unless --list-checkpoints");
  play->add_option("--startup", autoplay.startup_scene,
                   "the start scene file (default: startup.scene.json beside the script)");
  play->add_option("--data", autoplay.data_dir,
                   "the persistent data folder (default: $XDG_DATA_HOME/cindral, else "
                   "~/.local/share/cindral)");
  play->add_option("--resources", autoplay.resources_dir,
                   "the resources folder (default: resources beside the start scene)");
  play->add_option("--dt", autoplay.dt, "seconds per frame (default 1/60)")
      ->check(Within(0, 3600, true, "more than 0 and at most 3600 seconds"));
  play->add_option("--max-seconds", autoplay.max_seconds,
                   "the time limit, in game seconds (default 600)")
      ->check(Within(0, 1000000, true, "more than 0 and at most 1000000 seconds"));
  play->add_flag("--allow-errors", autoplay.allow_errors,
                 "error-level log lines do not make the exit code 1");
  play->add_flag("--log-frames", autoplay.log_frames,
                 "start each log line with its frame and game time");
  play->add_flag("--hint-asks", autoplay.hint_asks,
                 "after each checkpoint, ask for a hint as a stuck player would (the HUD's hint "
                 "button, the debug menu's quick hints) and account for the asks per area; a hint "
                 "that points at nothing, shows no text or is not offered is an error");
  play->add_flag("--wrong-drops", autoplay.wrong_drops,
                 "between steps, drag each held item onto each receiver of the face shown that "
                 "does not take it, once each; a drop shown as taken, an item not held after "
                 "it or a puzzle state it changed is an error");
  play->add_option("--touch-walk", autoplay.touch_walk,
                   "after the first section's steps, walk the faces of this place (Hub, or an "
                   "area entered by its entrance) by touch and touch every touchable item there "
                   "as a player could; a touch left unanswered, an item lost or a stall is an "
                   "error (the walk changes the game: for a copy of a slot)");
  play->add_option("--touch-results", autoplay.touch_results_file,
                   "write what the touch walk found of each touchable item to this file (JSON)");
  play->add_option("--touch-meant", autoplay.touch_meant_file,
                   "the items the touch walk is for, one Scene/Object a line: it goes only to the "
                   "faces that show one, and touches everything there");
  play->add_option("--touch-face", autoplay.touch_face,
                   "the face the touch walk starts on, as the camera stood when the slot was "
                   "saved (one only a graph's camera move shows); it comes back there for what "
                   "only that face leads to");
  // The delimiter splits one argument at its commas and keeps the order, so "A,B" gives A and then
  // B. A name that itself contains a comma would be split as well.
  play->add_option("--touch-first", autoplay.touch_first,
                   "objects the touch walk touches first, in this order, at the hub or in its "
                   "place (a receiver: a drop of the held item it takes), as a player plays an "
                   "order the script does not; one not taken is an error that ends the walk")
      ->delimiter(',');
  play->add_option("--touch-everything", autoplay.touch_everything_file,
                   "beside the play, at its checkpoints, side processes continue a copy of the "
                   "slot and touch everything a player can touch there (touch-everything.json "
                   "beside the start scene); their findings are carried over one playthrough's "
                   "processes in this file, and once the game is played whole each touchable "
                   "item of the frames no side touched is an error (unless listed with its reason)");
  // CLI::Range includes both ends: 1 and 16 pass, 0 and 17 are refused.
  play->add_option("--touch-sides", autoplay.touch_sides,
                   "side processes of --touch-everything that run at once (default 3)")
      ->check(CLI::Range(1, 16));
  play->add_option("--script", autoplay.script_names,
                   "play only the script of this name (repeatable; default: every script)");
  play->add_option("--hash-list", autoplay.hash_list_file,
                   "append the run's script starts, checkpoints and section ends, each with its "
                   "state digest, to this file");
  play->add_option("--section-states", autoplay.section_states_file,
                   "append each section end's state text, which its digest is of, after the "
                   "section's hash-list line, to this file");
  play->add_option("--checkpoint-states", autoplay.checkpoint_states_file,
                   "append each checkpoint's state text, which its digest is of, after the "
                   "checkpoint's hash-list line, to this file (each is as large as a save)");
  play->add_option("--area-table", autoplay.area_table_file,
                   "start the areas' summary table from this file (when it is there) and write "
                   "it back at the end, so one playthrough's processes make one table");
  // The two listing flags are locals and not fields of AutoPlayOptions, because they choose which
  // function is called and AutoPlayCommand::Run is never reached with either set.
  bool list_scripts = false;
  play->add_flag("--list-scripts", list_scripts,
                 "write the names of the file's scripts, one a line, and play nothing");
  // This flag also lifts the need for a script in the check after the parse; --list-scripts does
  // not, since it reads the script file.
  bool list_checkpoints = false;
  play->add_flag("--list-checkpoints", list_checkpoints,
                 "write the checkpoints the game's graphs can save, one a line (area, graph and "
                 "name, tab-separated), and play nothing; needs no script");

  FixupOptions fixup;
  // The option is worded as a negative while the field is positive, so the flag is kept here and
  // turned round just before the command runs.
  bool no_fix_references = false;
  CLI::App* fix = app.add_subcommand(
      "fixup", "replace objects of a scene file by copies of a prefab, keeping their set-up");
  fix->footer(
      "Exit codes: 0 written (or nothing to change); 1 a replacement failed (the file is left as "
      "it was); 2 the command line, the scene, the prefab or a path cannot be used (a key given "
      "twice in the scene or the prefab included), a replaced object or the prefab holds what "
      "the tool cannot keep, a replacement would hold a puzzle item without a state "
      "definition, a reference would lose what it names (the file is left as it was), the scene "
      "file cannot be written back, or the tool's messages cannot be written (said on standard "
      "error).");
  fix->add_option("scene", fixup.scene_file, "the scene file (JSON), written back in place")
      ->required();
  fix->add_option("--prefab", fixup.prefab, "the prefab's resource path")->required();
  // Required means at least one target; repeated options add to the same list.
  fix->add_option("--target", fixup.targets,
                  "an object to replace, by hierarchy path (at least one; repeatable)")
      ->required();
  fix->add_option("--reference-root", fixup.reference_root,
                  "repair references only in this hierarchy (default: the whole scene)");
  fix->add_flag("--no-fix-references", no_fix_references,
                "do not repair references to the replaced objects: each is written empty, and "
                "named");
  fix->add_option("--resources", fixup.resources_dir,
                  "the resources folder (default: resources beside the scene file)");

  TypesOptions types;
  CLI::App* list = app.add_subcommand(
      "types", "write the reference of every registered component type and its fields");
  list->footer("Exit codes: 0 written; 2 the output file, or standard output, cannot be written.");
  list->add_option("--out", types.out_file, "the file to write (default: standard output)");

  SaveOptions save;
  CLI::App* show = app.add_subcommand(
      "save", "print a save slot file's header, slot record and scene records as text");
  show->footer(
      "Exit codes: 0 the file reads whole; 1 the file is damaged (reported as the game reports "
      "it); 2 the command line is wrong, the file is missing or cannot be read, or standard "
      "output cannot be written.");
  show->add_option("file", save.file, "the slot file")->required();

  try {
    // The bound structs and flags hold their initial values until this returns. Validators and
    // required arguments are checked in here, and a request for help leaves by the same exception
    // as an error does. CLI11 has a different nonzero code for each kind of error, 106 for a
    // missing required argument for instance, and the handler folds them into 2 after app.exit has
    // printed the message.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help is asked for (0); every other complaint about the command line is exit code 2.
    return app.exit(e) == 0 ? 0 : 2;
  }
  // Stands before the return for --check-options, so that "cindral --check-options autoplay"
  // without a script gives 2 and not 0.
  if (play->parsed() && !list_checkpoints && autoplay.script_file.empty()) {
    std::fprintf(stderr,
                 "cindral autoplay: the script is required (only --list-checkpoints needs "
                 "none); cindral autoplay --help tells more\n");
    return 2;
  }
  // By now the parse has run every validator, so reaching this line is the whole answer. It
  // returns before any command is called and before the log's echo is set up.
  if (check_options) return 0;

  // The count is shared by the whole process; what an earlier call of Main left in it would
  // otherwise turn this command's code into 2.
  engine::ResetLogEchoLostLines();
  // The lambda is called on the spot, and its result is the argument. The command has therefore
  // ended before WithLogWritten reads the count of lost lines, and every return inside goes
  // through that check.
  return WithLogWritten([&] {
    // The reference goes to standard output alone; its log lines stay on standard error.
    if (list->parsed()) return TypesCommand::Run(types);
    // Both listings return before the log is echoed to standard output, which a script may be
    // reading line by line. Checkpoints come first: with both flags given the script may be empty,
    // and ListScripts would then get an empty path.
    if (play->parsed() && list_checkpoints) return AutoPlayCommand::ListCheckpoints();
    if (play->parsed() && list_scripts) return AutoPlayCommand::ListScripts(autoplay.script_file);
    // From here on log lines of info level and above go to standard output. Only run, autoplay
    // proper, fixup and save get this far.
    engine::Log::SetEchoToStdout(true);
    engine::Log::SetEchoLevel(engine::LogLevel::kInfo);
    if (run->parsed()) return Player::Run(options);
    if (play->parsed()) return AutoPlayCommand::Run(autoplay);
    if (fix->parsed()) {
      // Set whether or not the flag was given, so the field's own initial value has no effect
      // here.
      fixup.fix_references = !no_fix_references;
      return FixupCommand::Run(fixup);
    }
    if (show->parsed()) return SaveCommand::Run(save);
    // A subcommand registered above without a branch of its own in this chain would end here, with
    // the code for an unusable command line.
    return 2;
  }());
}

}  // namespace cindral::app
