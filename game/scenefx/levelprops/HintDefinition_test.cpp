// Hint definitions as data assets: what the hint manager takes from the ones in its folder.
#include "game/scenefx/levelprops/HintDefinition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/HintManager.h"

namespace cindral {
namespace {

// Each test writes its assets first and makes the manager afterwards, because the manager reads
// the folder when it wakes.
class HintDefinitionTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The type has to be registered before an asset can name HintDefinition as its type.
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    folder_ = GetWorld().Settings().resources_path + "/" + HintDefinition::kResourceFolder;
    std::filesystem::create_directories(folder_);
  }

  // The fields argument is the inside of a JSON object without its braces, so an asset can leave
  // fields out and keep their defaults. A failed write ends only this helper, but the test is
  // still marked as failed.
  void WriteAsset(const std::string& file, const std::string& fields) {
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(
        folder_ + "/" + file + ".json",
        R"({"type": "HintDefinition", "fields": {)" + fields + "}}"));
  }

  // Adding the component wakes it, so the hints can be looked up straight after this returns,
  // without a step.
  HintManager* MakeManager() {
    return engine::GameObject::Create("Hints")->AddComponent<HintManager>();
  }

  std::string folder_;
};

TEST_F(HintDefinitionTest, ADefaultAssetIsAvailableAtOnceWithTheDefaultDelayAndNoStages) {
  HintDefinition made;
  EXPECT_EQ(made.HintSets(), (std::vector<std::string>{std::string()}));
  EXPECT_TRUE(made.InitiallyAvailable());
  EXPECT_EQ(made.Priority(), 0);
  EXPECT_FALSE(made.LeaveAreaHint());
  EXPECT_EQ(made.Delay(), 0.0f);

  // The key joins the scene name and the last part of the object path, so /Room/Lamp in Game
  // becomes Game::Lamp.
  WriteAsset("Lamp", R"("SceneName": "Game", "ObjectPath": "/Room/Lamp")");
  HintManager* hints = MakeManager();
  // Set after the assets were loaded and still used for the countdown below, so the asset's delay
  // of 0 is not replaced at load time.
  hints->SetDefaultDelay(42.0f);
  const HintEntry* entry = hints->FindHint("Game::Lamp");
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->available);
  EXPECT_EQ(entry->priority, 0);
  EXPECT_EQ(entry->hint_sets, (std::vector<std::string>{std::string()}));
  // The puzzle flag never comes from the asset.
  EXPECT_FALSE(entry->puzzle_active);
  EXPECT_FALSE(hints->IsCandidate("Game::Lamp"));
  // Being available is not enough: the hint becomes a candidate only once its puzzle is active as
  // well.
  hints->SetPuzzleActiveByKey("Game::Lamp", true);
  EXPECT_TRUE(hints->IsCandidate("Game::Lamp"));
  Step();
  ASSERT_NE(hints->CurrentHint(), nullptr);
  EXPECT_EQ(hints->CurrentHint()->stage_count, 0);
  EXPECT_FLOAT_EQ(hints->InitialCountdown(), 42.0f) << "a delay of 0 is the default delay";
}

TEST_F(HintDefinitionTest, EveryFieldIsCopiedAndADuplicateKeyIsRefusedWithAnError) {
  // Every value here differs from the class default, so a field that was not copied would show up.
  WriteAsset("Door", R"("SceneName": "Garden", "ObjectPath": "/Gate/Door",
                        "hintSets": ["DOOR_A", "DOOR_B"], "initiallyAvailable": false,
                        "priority": 3, "leaveAreaHint": true, "delay": 12.5)");
  // /Gate/Door and /Other/Door end in the same name within the same scene, so both assets come to
  // the key Garden::Door.
  WriteAsset("DoorAgain", R"("SceneName": "Garden", "ObjectPath": "/Other/Door", "priority": 9)");
  WriteAsset("Well", R"("SceneName": "Garden", "ObjectPath": "/Well")");
  HintManager* hints = MakeManager();
  const HintEntry* door = hints->FindHint("Garden::Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->hint_sets, (std::vector<std::string>{"DOOR_A", "DOOR_B"}));
  EXPECT_FALSE(door->available);
  EXPECT_TRUE(door->leave_room);
  EXPECT_FLOAT_EQ(door->delay, 12.5f);
  EXPECT_EQ(door->set_index, 0);
  // One of the two with the key is kept and the duplicate reported; the other assets still load.
  int duplicates = 0;
  // Counts the error lines that name the shared key; the pair must give exactly one, not one for
  // each asset.
  for (const std::string& line : Logged().Messages(engine::LogLevel::kError))
    duplicates += line.find("share the key Garden::Door") != std::string::npos ? 1 : 0;
  EXPECT_EQ(duplicates, 1) << Logged().Dump();
  EXPECT_TRUE(door->priority == 3 || door->priority == 9);
  EXPECT_TRUE(hints->HasHint("Garden::Well"));
}

}  // namespace
}  // namespace cindral
