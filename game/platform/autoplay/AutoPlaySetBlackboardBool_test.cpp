#include "game/platform/autoplay/AutoPlaySetBlackboardBool.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

class AutoPlaySetBlackboardBoolTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
  }
  AutoPlaySetBlackboardBool* Make(const char* object, const char* variable, bool value) {
    auto* action =
        GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlaySetBlackboardBool>();
    action->Set(object, variable, value);
    return action;
  }
};

// The value lands under its object for the graphs and items that read it, and a later step can
// take it back; other values of the object stay.
TEST_F(AutoPlaySetBlackboardBoolTest, SetsTheValueAndCanClearIt) {
  auto* board =
      GameObject::CreateIn(game_scene_, "Blackboard")->AddComponent<ObjectSyncBlackboard>();
  Step();
  board->Set("Model", "Other", engine::Variant(7));
  EXPECT_TRUE(Make("Model", "Done", true)->Execute(nullptr));
  EXPECT_TRUE(board->GetValue<bool>("Model", "Done", false));
  EXPECT_TRUE(Make("Model", "Done", false)->Execute(nullptr));
  EXPECT_FALSE(board->GetValue<bool>("Model", "Done", true));
  EXPECT_EQ(board->GetValue<int>("Model", "Other", 0), 7);
  EXPECT_FALSE(Logged().Contains(LogLevel::kError, "")) << Logged().Dump();
}

// Without a name nothing is set and the step fails with a line.
TEST_F(AutoPlaySetBlackboardBoolTest, WithoutANameItFailsWithALine) {
  auto* board =
      GameObject::CreateIn(game_scene_, "Blackboard")->AddComponent<ObjectSyncBlackboard>();
  Step();
  for (auto [object, variable] : {std::pair{"", "Done"}, std::pair{"Model", ""}}) {
    EXPECT_FALSE(Make(object, variable, true)->Execute(nullptr));
    EXPECT_EQ(board->FindValue(object, variable), nullptr);
  }
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "needs both an object and a variable name"));
}

}  // namespace
}  // namespace cindral
