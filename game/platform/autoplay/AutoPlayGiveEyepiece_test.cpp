#include "game/platform/autoplay/AutoPlayGiveEyepiece.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

class AutoPlayGiveEyepieceTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
  }
  AutoPlayGiveEyepiece* Make() {
    return GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlayGiveEyepiece>();
  }
};

// The eyepiece is given once, as the opening's lesson gives it; giving it again changes
// nothing. It stays off: only its HUD button puts it on.
TEST_F(AutoPlayGiveEyepieceTest, GivesTheEyepieceOnceAndLeavesItOff) {
  auto* goggles =
      GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
  Step();
  ASSERT_FALSE(goggles->HasGoggles());
  EXPECT_TRUE(Make()->Execute(nullptr));
  EXPECT_TRUE(goggles->HasGoggles());
  EXPECT_FALSE(goggles->IsActive());
  EXPECT_TRUE(Make()->Execute(nullptr));
  EXPECT_TRUE(goggles->HasGoggles());
  EXPECT_FALSE(Logged().Contains(LogLevel::kError, "")) << Logged().Dump();
}

TEST_F(AutoPlayGiveEyepieceTest, WithoutAGogglesControllerItFailsWithALine) {
  EXPECT_FALSE(Make()->Execute(nullptr));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "No goggles controller"));
}

}  // namespace
}  // namespace cindral
