#include "app/Player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/DemoTools.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {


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

namespace cindral::app {
namespace {

// Every component type that a scene file of the sample content names must be registered.
void CollectTypes(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    if (j.contains("components") && j["components"].is_array()) {
      for (const auto& c : j["components"])
        if (c.is_object() && c.contains("type") && c["type"].is_string())
          out.push_back(c["type"].get<std::string>());
    }
    for (const auto& [key, value] : j.items()) CollectTypes(value, out);
  } else if (j.is_array()) {
    for (const auto& value : j) CollectTypes(value, out);
  }
}

TEST(ContentTest, EverySceneFileNamesOnlyRegisteredComponentTypes) {
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  RegisterGameTypes(engine::TypeRegistry::Global());
  RegisterDemoTools(engine::TypeRegistry::Global());
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "content")) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !engine::EndsWith(name, ".scene.json")) continue;
    std::ifstream in(entry.path());
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << entry.path();
    std::vector<std::string> types;
    CollectTypes(j, types);
    for (const auto& type : types)
      EXPECT_NE(engine::TypeRegistry::Global().Find(type), nullptr) << type << " in " << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace cindral::app
