/*
 * Checks that the node turns the save manager's two load events into its own two outputs, and that
 * its handlers on the manager come and go with its enabled state. The fixture writes a real save
 * for slot One, then counts what the node raises when that save, or a developer copy of it, is
 * loaded.
 */
#include "game/nodes/GameLoadedEvent.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/FileUtil.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

class GameLoadedEventTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    StartSlots();
    engine::Scene* game = MakeSaveScene("Game", true);
    GameObject::CreateIn(game, "Gadget")->AddComponent<testing::Gadget>();
    MakeCurrentSlot("One");
    // LoadGame("One") in the tests needs this save on disk.
    slots_->SaveNow();
    event_ = GameObject::CreateIn(game, "Graph")->AddComponent<GameLoadedEvent>();
    event_->GameLoaded.Add([this](engine::Object* sender, const engine::EventArgs&) {
      ++game_loaded_;
      EXPECT_EQ(sender, event_);
    });
    event_->DevSaveLoaded.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++dev_save_loaded_; });
  }

  // Copies the bytes of slot One's file to the developer path, creating the folder first, so slot
  // One must have been saved before.
  void MakeDevSave() {
    std::string dev = SaveManager::DevSavePath("Dev", false);
    std::string bytes;
    ASSERT_TRUE(engine::FileUtil::ReadFile(SaveManager::SaveFilePath("One"), bytes));
    ASSERT_TRUE(
        engine::FileUtil::CreateDirectories(std::filesystem::path(dev).parent_path().string()));
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(dev, bytes));
  }

  GameLoadedEvent* event_ = nullptr;
  int game_loaded_ = 0;
  int dev_save_loaded_ = 0;
};

TEST_F(GameLoadedEventTest, EachLoadFiresOnlyItsOwnOutput) {
  ASSERT_TRUE(manager_->LoadGame("One"));
  EXPECT_EQ(game_loaded_, 1);
  EXPECT_EQ(dev_save_loaded_, 0);
  MakeDevSave();
  ASSERT_TRUE(manager_->LoadDevSave("Dev", false));
  EXPECT_EQ(game_loaded_, 1);
  EXPECT_EQ(dev_save_loaded_, 1);
}

TEST_F(GameLoadedEventTest, ItListensOnlyWhileEnabled) {
  event_->SetEnabled(false);
  EXPECT_FALSE(event_->IsSubscribed());
  ASSERT_TRUE(manager_->LoadGame("One"));
  EXPECT_EQ(game_loaded_, 0);
  event_->SetEnabled(true);
  event_->SetEnabled(false);
  event_->SetEnabled(true);  // subscribed once, not twice
  ASSERT_TRUE(manager_->LoadGame("One"));
  EXPECT_EQ(game_loaded_, 1);
  // The count on the manager itself would show a handler left over from the first enable, even if
  // it raised nothing.
  EXPECT_EQ(manager_->GameLoaded.Count(), 1);
}

TEST_F(GameLoadedEventTest, ItLeavesNoHandlerOnTheManagerWhenItGoes) {
  engine::DestroyImmediate(event_->GetGameObject());
  EXPECT_EQ(manager_->GameLoaded.Count(), 0);
  EXPECT_EQ(manager_->DevSaveLoaded.Count(), 0);
}

TEST_F(GameLoadedEventTest, WithoutASaveManagerItLogsAndDisablingDoesNotFail) {
  engine::DestroyImmediate(manager_);
  // The node still holds handles from the destroyed manager here; removing through them must not
  // fail.
  event_->SetEnabled(false);  // after the manager has gone
  event_->SetEnabled(true);
  EXPECT_FALSE(event_->IsSubscribed());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no save manager"));
  event_->SetEnabled(false);
}

}  // namespace
}  // namespace cindral
