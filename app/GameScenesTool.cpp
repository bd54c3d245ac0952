// cindral_scenes: writes the game's scenes under content/game from the graphs' binding tables,
// or (--check) tells whether the checked-in files are still what the graphs make.
#include <CLI/CLI.hpp>

#include <filesystem>

#include "app/GameScenes.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

int main(int argc, char** argv) {
  cindral::app::GameScenesOptions options;
  CLI::App app{"cindral_scenes: the game's scenes, written from the level graphs"};
  app.footer(
      "Exit codes: 0 written (or current); 1 a checked file differs; 2 the content folder is "
      "unusable, a frame does not build whole (a bound name it lost among them: its hand-made "
      "puzzle state is never written over) or a file cannot be written.");
  app.add_option("--content", options.content_dir, "the content folder (default content/game)");
  app.add_flag("--check", options.check, "compare with the files instead of writing them");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  engine::Log::SetEchoToStdout(true);
  engine::Log::SetEchoLevel(engine::LogLevel::kInfo);
  // The frames name resources (clips, puzzle states) as the game finds them: the World the scenes
  // are built in reads the content's own folders.
  engine::WorldSettings settings;
  const std::filesystem::path content(options.content_dir);
  settings.resources_path = (content / "resources").string();
  settings.streaming_assets_path = (content / "streaming").string();
  engine::World world(settings);
  return cindral::app::GameScenes::Run(options);
}
