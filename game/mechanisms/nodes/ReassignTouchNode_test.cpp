/*
 * Checks that a touch begun on one item moves to another through the node, and that calls lacking
 * an object or a TouchInterface change nothing.
 */
#include "game/mechanisms/nodes/ReassignTouchNode.h"

#include <gtest/gtest.h>

#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {
namespace {

class ReassignTouchNodeTest : public testing::FamilyTest {};

TEST_F(ReassignTouchNodeTest, TheFingerGoesOnDrivingTheOtherObject) {
  auto* lever = MakeItem<PuzzleItemButton>("Item", {0, 0, 5});
  auto* box = MakeItem<PuzzleItemButton>("Other", {3, 0, 5});
  engine::GameObject* bare = engine::GameObject::CreateIn(game_scene_, "Bare");
  Step();
  // The press lands at the lever's position; the box stands three units along x, so only the
  // lever's count rises to 1.
  Down({0, 0, 5});
  TouchInterface* from = lever->GetTouchInterface();
  TouchInterface* to = box->GetTouchInterface();
  ASSERT_EQ(from->TouchCount(), 1);
  ReassignTouchNode node;
  node.In(lever->GetGameObject(), nullptr);  // a missing object or receiver: nothing
  node.In(lever->GetGameObject(), bare);
  node.In(nullptr, box->GetGameObject());
  EXPECT_EQ(from->TouchCount(), 1);
  node.In(lever->GetGameObject(), box->GetGameObject());
  EXPECT_TRUE(node.Out());
  EXPECT_EQ(from->TouchCount(), 0);
  EXPECT_EQ(to->TouchCount(), 1);
  // Lifting the finger has to empty the new owner, which shows that the release follows the
  // handed-over touch.
  Up();
  EXPECT_EQ(to->TouchCount(), 0);
}

}  // namespace
}  // namespace cindral
