#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoPlayCommand.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral::app::testing {

// Error lines the game scene still logs as it wakes, whatever area is played after it. They are
// mended in the game scene's frame; until then an area's script is judged without them.
inline const std::vector<std::string>& GameSceneErrorsToMend() {
  static const std::vector<std::string> errors = {};
  return errors;
}

// Plays one area's development script (content/game/areas/<Area>.json: from the game scene,
// into the area past its gate, then the area's own steps by touches) with the game's start-up
// scene and a data folder of its own.
class AreaScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    content_ = std::filesystem::path(source) / "content" / "game";
    folder_ = std::filesystem::temp_directory_path() /
              engine::Str("cindral-area-", ::getpid(), "-",
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  int Play(const std::string& area, float max_seconds = 600.0f) {
    return PlayFile(content_ / "areas" / (area + ".json"), max_seconds);
  }
  // One script of the playthrough (content/game/playthrough.json), in its own data folder.
  int PlayPlaythroughScript(const std::string& script, float max_seconds = 600.0f) {
    return PlayFile(content_ / "playthrough.json", max_seconds, {script});
  }
  int PlayFile(const std::filesystem::path& script, float max_seconds,
               std::vector<std::string> script_names = {}) {
    AutoPlayOptions options;
    options.script_file = script.string();
    options.startup_scene = (content_ / "startup.scene.json").string();
    options.data_dir = (folder_ / "data").string();
    options.dt = 1.0f / 30.0f;
    options.max_seconds = max_seconds;
    options.allow_errors = true;  // judged by ErrorsOfTheArea instead
    options.script_names = std::move(script_names);
    return AutoPlayCommand::Run(options);
  }

  // The run's error lines but for those the game scene is known to log.
  static std::vector<std::string> ErrorsOfTheArea(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : log.Entries()) {
      if (entry.level != engine::LogLevel::kError) continue;
      bool known = false;
      for (const std::string& text : GameSceneErrorsToMend())
        known = known || entry.message.find(text) != std::string::npos;
      if (!known) errors.push_back(entry.message);
    }
    return errors;
  }

  std::filesystem::path content_;
  std::filesystem::path folder_;
};

}  // namespace cindral::app::testing
