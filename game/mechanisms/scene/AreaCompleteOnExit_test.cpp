// The area-complete screen after an area's end: an area marked unlocked and then left opens the
// screen for it once back at the hub; leaving an unfinished area, or finishing the finale, does
// not.
#include "game/mechanisms/scene/AreaCompleteOnExit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/CindralController.h"
#include "game/core/SubLevelManager.h"
#include "game/mechanisms/scene/AreaCompleteScreen.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

class AreaCompleteOnExitTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    controller_ = CindralController::Instance();
    ASSERT_NE(controller_, nullptr);
    auto* areas =
        engine::GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
    for (const char* name : {"Garden", "Kitchen", "Attic"}) {
      SubLevelEntry entry;
      entry.scene_name = name;
      areas->SubLevels().push_back(entry);
    }
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "AreaComplete");
    object->SetActive(false);
    engine::GameObject* panel = engine::GameObject::Create("Panel", object->GetTransform());
    panel->AddComponent<engine::CanvasGroup>();
    screen_ = object->AddComponent<AreaCompleteScreen>();
    screen_->SetPanel(panel->GetTransform());
    object->AddComponent<AreaCompleteOnExit>();
    object->SetActive(true);
    shown_ = controller_->AreaCompleteShown.Add(
        [this](engine::Object*, const SubLevelEventArgs& e) { shown.push_back(e.Name); });
    Step();
  }

  // What an area's closing rule does: the area marked unlocked (or not), then left at once.
  void Leave(const char* area, bool unlocked) {
    if (unlocked) controller_->UnlockSubLevel(area);
    controller_->SubLevelUnloaded.Invoke(controller_, SubLevelEventArgs{"The area's title"});
    Step(2);
  }

  CindralController* controller_ = nullptr;
  AreaCompleteScreen* screen_ = nullptr;
  engine::ScopedSubscription shown_;
  std::vector<std::string> shown;
};

TEST_F(AreaCompleteOnExitTest, AnAreaUnlockedAndLeftOpensItsScreenOnceBackAtTheHub) {
  engine::LogCapture log;
  Leave("Garden", true);
  EXPECT_EQ(shown, std::vector<std::string>{"Garden"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "The area Garden is complete"));
  EXPECT_TRUE(controller_->IsInputBlocked()) << "the screen holds the input until it closes";
  Step(5);
  EXPECT_EQ(shown.size(), 1u) << "one screen per completion";
}

TEST_F(AreaCompleteOnExitTest, LeavingAnUnfinishedAreaOrFinishingTheFinaleOpensNoScreen) {
  Leave("Kitchen", false);
  Leave("Attic", true);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(controller_->IsInputBlocked());
}

}  // namespace
}  // namespace cindral
