#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <string>

#include "app/AutoPlayCommand.h"
#include "app/FixupCommand.h"
#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral::app {

namespace {

// A number within [low, high] (above low when low_open), with a message that names the limits
// as written rather than in the full digits of the type's largest value.
CLI::Validator Within(double low, double high, bool low_open, const std::string& description) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value))
          return engine::Str("'", text, "' is not a number");
        bool above = low_open ? value > low : value >= low;
        if (above && value <= high) return std::string();
        return engine::Str(text, " is out of range: it must be ", description);
      },
      description);
}

}  // namespace

int CommandLine::Main(int argc, const char* const* argv) {
  CLI::App app{"cindral: the headless player of the game and its tools"};
  app.require_subcommand(1);

  PlayerOptions options;
  CLI::App* run = app.add_subcommand("run", "load a scene file and play it headless");
  run->add_option("scene", options.scene_file, "the scene file (JSON)")->required();
  run->add_option("--input", options.input_file, "a file of timed touches");
  run->add_option("--frames", options.frames, "frames to play (default: until the input ends)")
      ->check(Within(0, 100000000, false, "from 0 to 100000000"));
  run->add_option("--dt", options.dt, "seconds per frame")
      ->check(Within(0, 3600, true, "more than 0 and at most 3600 seconds"));
  run->add_option("--data", options.data_dir, "the persistent data folder");
  run->add_option("--resources", options.resources_dir, "the resources folder");
  run->add_option("--width", options.screen_width, "screen width in pixels")
      ->check(Within(1, 16384, false, "from 1 to 16384 pixels"));
  run->add_option("--height", options.screen_height, "screen height in pixels")
      ->check(Within(1, 16384, false, "from 1 to 16384 pixels"));
  run->add_option("--platform", options.platform, "the platform the game believes it runs on");

  AutoPlayOptions autoplay;
  CLI::App* play = app.add_subcommand("autoplay", "play the game unattended from a script");
  play->add_option("script", autoplay.script_file, "the automated-play script (JSON)")->required();
  play->add_option("--startup", autoplay.startup_scene,
                   "the start scene file (default: startup.scene.json beside the script)");
  play->add_option("--data", autoplay.data_dir, "the persistent data folder");
  play->add_option("--resources", autoplay.resources_dir, "the resources folder");
  play->add_option("--dt", autoplay.dt, "seconds per frame")
      ->check(Within(0, 3600, true, "more than 0 and at most 3600 seconds"));
  play->add_option("--max-seconds", autoplay.max_seconds, "the time limit, in game seconds")
      ->check(Within(0, 1000000, true, "more than 0 and at most 1000000 seconds"));

  FixupOptions fixup;
  bool no_fix_references = false;
  CLI::App* fix = app.add_subcommand(
      "fixup", "replace objects of a scene file by copies of a prefab, keeping their set-up");
  fix->add_option("scene", fixup.scene_file, "the scene file (JSON), written back in place")
      ->required();
  fix->add_option("--prefab", fixup.prefab, "the prefab's resource path")->required();
  fix->add_option("--target", fixup.targets,
                  "an object to replace, by hierarchy path (repeatable)");
  fix->add_option("--reference-root", fixup.reference_root,
                  "repair references only in this hierarchy (default: the whole scene)");
  fix->add_flag("--no-fix-references", no_fix_references, "leave references to replaced objects");
  fix->add_option("--resources", fixup.resources_dir,
                  "the resources folder (default: resources beside the scene file)");

  CLI11_PARSE(app, argc, argv);

  engine::Log::SetEchoToStdout(true);
  engine::Log::SetEchoLevel(engine::LogLevel::kInfo);
  if (run->parsed()) return Player::Run(options);
  if (play->parsed()) return AutoPlayCommand::Run(autoplay);
  if (fix->parsed()) {
    fixup.fix_references = !no_fix_references;
    return FixupCommand::Run(fixup);
  }
  return 1;
}

}  // namespace cindral::app
