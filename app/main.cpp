#include <CLI/CLI.hpp>

#include "app/Player.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
  CLI::App app{"cindral: the headless player of the game and its tools"};
  app.require_subcommand(1);

  cindral::app::PlayerOptions options;
  CLI::App* run = app.add_subcommand("run", "load a scene file and play it headless");
  run->add_option("scene", options.scene_file, "the scene file (JSON)")->required();
  run->add_option("--input", options.input_file, "a file of timed touches");
  run->add_option("--frames", options.frames, "frames to play (default: until the input ends)");
  run->add_option("--dt", options.dt, "seconds per frame")->check(CLI::PositiveNumber);
  run->add_option("--data", options.data_dir, "the persistent data folder");
  run->add_option("--resources", options.resources_dir, "the resources folder");
  run->add_option("--width", options.screen_width, "screen width in pixels")
      ->check(CLI::PositiveNumber);
  run->add_option("--height", options.screen_height, "screen height in pixels")
      ->check(CLI::PositiveNumber);
  run->add_option("--platform", options.platform, "the platform the game believes it runs on");

  CLI11_PARSE(app, argc, argv);

  engine::Log::SetEchoToStdout(true);
  engine::Log::SetEchoLevel(engine::LogLevel::kInfo);
  if (run->parsed()) return cindral::app::Player::Run(options);
  return 1;
}
