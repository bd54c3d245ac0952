// The sub-scene state cache: a group's states captured as its area unloads, put back when the
// area is restored again, also after a save file and a restarted game.
#include "game/scenefx/scene/SubSceneStateCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"
#include "game/scenefx/scene/SubSceneStateRestorer.h"

namespace cindral {
namespace {

using testing::Gadget;

class SubSceneStateCacheTest : public testing::SaveTest {
 protected:
  static constexpr const char* kArea = "Attic";

  void SetUp() override {
    SaveTest::SetUp();
    MakeGame();
  }

  void MakeGame() {
    game_ = MakeSaveScene("Game", /*game_scene=*/true);
    cache_ = engine::GameObject::CreateIn(game_, "StateCache")->AddComponent<SubSceneStateCache>();
    Step();
  }

  // The area as its scene file makes it: a group with a restorer at its root and two saveables.
  void MakeArea() {
    area_ = MakeSaveScene(kArea);
    engine::GameObject* group = engine::GameObject::CreateIn(area_, "Group");
    restorer_ = group->AddComponent<SubSceneStateRestorer>();
    lever_ = engine::GameObject::Create("Lever", group->GetTransform())->AddComponent<Gadget>();
    wheel_ = engine::GameObject::Create("Wheel", group->GetTransform())->AddComponent<Gadget>();
    Step();
  }

  void UnloadArea() {
    engine::SceneManager::UnloadSceneAsync(kArea);
    Step(3);
    area_ = nullptr;
  }

  engine::Scene* game_ = nullptr;
  engine::Scene* area_ = nullptr;
  SubSceneStateCache* cache_ = nullptr;
  SubSceneStateRestorer* restorer_ = nullptr;
  Gadget* lever_ = nullptr;
  Gadget* wheel_ = nullptr;
};

TEST_F(SubSceneStateCacheTest, TheLastCaptureWinsAndAComponentWithoutAnEntryKeepsItsState) {
  MakeArea();
  EXPECT_EQ(SubSceneStateCache::Instance(), cache_);
  lever_->count_ = 1;
  restorer_->CaptureChildren();
  lever_->count_ = 2;
  lever_->label_ = "second";
  restorer_->CaptureChildren();
  EXPECT_EQ(cache_->States().Count(), 2);  // the restorer itself is not kept

  engine::GameObject* late =
      engine::GameObject::Create("Late", restorer_->GetGameObject()->GetTransform());
  Gadget* added = late->AddComponent<Gadget>();
  added->count_ = 5;
  lever_->Clear();
  cache_->Restore(restorer_->GetGameObject());
  EXPECT_EQ(lever_->count_, 2);
  EXPECT_EQ(lever_->label_, "second");
  EXPECT_EQ(added->count_, 5);
}

TEST_F(SubSceneStateCacheTest, ARestoreOfAnotherSceneDoesNothing) {
  MakeArea();
  lever_->count_ = 3;
  restorer_->CaptureChildren();
  lever_->count_ = 0;
  manager_->RestoreScene("Game");
  EXPECT_EQ(lever_->count_, 0);
  manager_->RestoreScene(kArea);
  EXPECT_EQ(lever_->count_, 3);
}

TEST_F(SubSceneStateCacheTest, TheGroupComesBackAfterItsAreaUnloadsAndAfterASaveAndRestart) {
  StartSlots();
  MakeCurrentSlot("One");
  MakeArea();
  lever_->count_ = 7;
  wheel_->flag_ = true;
  UnloadArea();  // captured while the group still existed
  ASSERT_EQ(cache_->States().Count(), 2);

  MakeArea();
  EXPECT_EQ(lever_->count_, 0);
  manager_->RestoreScene(kArea);
  EXPECT_EQ(lever_->count_, 7);
  EXPECT_TRUE(wheel_->flag_);

  lever_->count_ = 9;
  UnloadArea();
  manager_->SaveNow("One");  // the area is gone: only the cache holds the group
  ASSERT_FALSE(manager_->LastSaveFailed());

  RestartWorld();
  MakeGame();
  EXPECT_EQ(cache_->States().Count(), 0);
  ASSERT_TRUE(manager_->LoadGame("One"));
  EXPECT_EQ(cache_->States().Count(), 2);
  EXPECT_EQ(cache_->Version(), SceneSaveState::kCurrentVersion);
  MakeArea();
  manager_->RestoreScene(kArea);
  EXPECT_EQ(lever_->count_, 9);
  EXPECT_TRUE(wheel_->flag_);
}

TEST_F(SubSceneStateCacheTest, AnUnreadableEntryIsSkippedAndTheOthersKept) {
  MakeArea();
  lever_->count_ = 4;
  restorer_->CaptureChildren();
  std::string xml = CaptureSceneXml(game_);
  size_t at = xml.find("<Entry key=\"Lever");
  ASSERT_NE(at, std::string::npos);
  xml.insert(at, "<Entry key=\"Broken\"><NotAState/></Entry>");
  cache_->Capture(nullptr);  // logged, nothing changes
  RestartWorld();
  MakeGame();
  ApplySceneXml(game_, xml);
  EXPECT_EQ(cache_->States().Count(), 2);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "Broken"));
}

}  // namespace
}  // namespace cindral
