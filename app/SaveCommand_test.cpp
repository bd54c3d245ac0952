#include "app/SaveCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Player.h"
#include "engine/base/Log.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveSlotInfo.h"
#include "game/save/SceneSaveState.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;

class SaveCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("cindral-save-cmd-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    Player::RegisterTypes();
    SaveSlotInfo info("Demo");
    info.checkpoints = {SaveSlotInfo::CheckpointHash("Demo_AreaLeft")};
    SceneSaveState scene;
    scene.scene_name = "Game";
    auto record = std::make_unique<SavedState>();
    record->object_name = "Button";
    record->type_name = "SavedState";
    record->fields.emplace_back("solved", engine::Variant(true));
    scene.states.push_back(std::move(record));
    std::vector<SceneSaveEntry> entries = {{"Game", scene.ToXml()}};
    bytes_ = SaveFile::Build(info, &entries);
  }
  void TearDown() override { fs::remove_all(folder_); }

  int Run(const std::string& bytes, std::string* printed) {
    std::ofstream(folder_ / "Demo.save", std::ios::binary) << bytes;
    SaveOptions options;
    options.file = (folder_ / "Demo.save").string();
    ::testing::internal::CaptureStdout();
    int code = SaveCommand::Run(options);
    *printed = ::testing::internal::GetCapturedStdout();
    return code;
  }

  fs::path folder_;
  std::string bytes_;
};

TEST_F(SaveCommandTest, PrintsTheHeaderTheSlotRecordAndTheSceneRecords) {
  engine::LogCapture log;
  std::string printed;
  EXPECT_EQ(Run(bytes_, &printed), SaveCommand::kSound) << log.Dump();
  for (const char* expected : {"header (24 bytes", ": sound", "version             2",
                               "slot record", "Demo", "scene Game (version 1, 1 records)",
                               "  Button  SavedState", "    solved = "})
    EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
  EXPECT_EQ(log.Count(engine::LogLevel::kError), 0) << log.Dump();
}

// Damage is reported as the game reports it, and the file is left as it was.
TEST_F(SaveCommandTest, ADamagedFileIsReportedAsTheGameReportsIt) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* logged;
  };
  std::string header_flip = bytes_;
  header_flip[4] ^= 0x01;
  std::string cut = bytes_.substr(0, bytes_.size() - 5);
  const Case cases[] = {
      {"a flipped header bit", header_flip, "Damaged save file"},
      {"a cut scene block", cut, "Damaged save file"},
      {"not a save", "not a save file", "Damaged save file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    std::string printed;
    EXPECT_EQ(Run(c.bytes, &printed), SaveCommand::kDamaged);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.logged)) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "the game would not continue it"));
    std::ifstream in(folder_ / "Demo.save", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
  }
  engine::LogCapture log;
  SaveOptions missing;
  missing.file = (folder_ / "Nobody.save").string();
  EXPECT_EQ(SaveCommand::Run(missing), SaveCommand::kUnreadable);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "No save file at")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
