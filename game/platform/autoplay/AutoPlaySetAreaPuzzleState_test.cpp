#include "game/platform/autoplay/AutoPlaySetAreaPuzzleState.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

class AutoPlaySetAreaPuzzleStateTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Lock", PuzzleItem::kDisabled, "Hall");
    MakeGameScene();
  }
  AutoPlaySetAreaPuzzleState* Make(const std::string& scene, const std::string& object,
                                   int state) {
    auto* action =
        GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlaySetAreaPuzzleState>();
    action->Set(scene, object, state);
    return action;
  }
};

// The state lands in the registry while the area is not loaded, and the area's item wakes in it
// once its scene loads.
TEST_F(AutoPlaySetAreaPuzzleStateTest, WakesAnItemOfAnAreaNotLoaded) {
  EXPECT_TRUE(Make("Hall", "Lock", PuzzleItem::kActive)->Execute(nullptr));
  EXPECT_EQ(registry_->GetStateByName("Hall", "Lock"), PuzzleItem::kActive);
  engine::Scene* hall = MakeSaveScene("Hall", /*game_scene=*/false);
  auto* lock = MakeItem<PuzzleItemButton>("Lock", {0, 0, 5}, hall);
  Step();
  EXPECT_EQ(lock->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(Logged().Contains(LogLevel::kError, "")) << Logged().Dump();
}

// Without a name, or for an item no definition knows, nothing is set and the step fails with a
// line that names what is missing.
TEST_F(AutoPlaySetAreaPuzzleStateTest, WithoutANameOrAKnownItemItFailsWithALine) {
  struct Case {
    const char* scene;
    const char* object;
    const char* line;
  };
  for (const Case& c : {Case{"", "Lock", "needs both a scene and an object name"},
                        Case{"Hall", "", "needs both a scene and an object name"},
                        Case{"Hall", "Latch", "Hall/Latch cannot be set"},
                        Case{"Study", "Lock", "Study/Lock cannot be set"}}) {
    EXPECT_FALSE(Make(c.scene, c.object, PuzzleItem::kActive)->Execute(nullptr)) << c.line;
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.line)) << c.line;
  }
  EXPECT_EQ(registry_->GetStateByName("Hall", "Lock"), PuzzleItem::kDisabled);
}

}  // namespace
}  // namespace cindral
