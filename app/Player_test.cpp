#include "app/Player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("cindral-player-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
    return (folder_ / name).string();
  }
  fs::path folder_;
};

TEST_F(PlayerTest, PlaysASceneForTheFramesAsked) {
  engine::LogCapture log;
  PlayerOptions options;
  options.scene_file = Write("Tiny.scene.json", R"({"objects": [{"name": "Root"}]})");
  options.frames = 5;
  options.data_dir = (folder_ / "data").string();
  EXPECT_EQ(Player::Run(options), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Loading scene Tiny"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Played 5 frames"));
}

TEST_F(PlayerTest, RunsUntilTheScriptEndsAndRefusesBadInput) {
  engine::LogCapture log;
  PlayerOptions options;
  options.scene_file = Write("Tiny.scene.json", R"({"objects": []})");
  options.input_file = Write("touches.txt", "0.5 down 0 10 10\n0.6 up 0\n");
  options.data_dir = (folder_ / "data").string();
  options.dt = 0.1f;
  EXPECT_EQ(Player::Run(options), 0);
  // The last event at 0.6 s (frame 6) and a second of settling, at 0.1 s a frame.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Played 16 frames")) << log.Dump();

  options.scene_file = (folder_ / "missing.json").string();
  EXPECT_EQ(Player::Run(options), 2);
  options.scene_file = Write("Tiny.scene.json", R"({"objects": []})");
  options.input_file = (folder_ / "no-such-touches.txt").string();
  EXPECT_EQ(Player::Run(options), 2);
}

}  // namespace
}  // namespace cindral::app
