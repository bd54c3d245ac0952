// Linked transforms: the offset taken at connecting, pushes and pulls through the blackboard,
// the pull on solving and the error without a counterpart.
#include "game/scenefx/levelprops/LinkedTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/UpdateLinkedTransformNode.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// Provides a blackboard in the game scene and a state definition named "Full" for the puzzle item
// whose solving triggers a pull.
class LinkedTransformTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Full", 2);
    MakeGameScene();
    engine::GameObject::CreateIn(game_scene_, "Blackboard")->AddComponent<ObjectSyncBlackboard>();
  }
  // An inactive object, so that the link is configured before it wakes.
  static engine::GameObject* Object(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    // Placed while still inactive, because the offset is measured in the wake and a later move
    // would not count.
    object->GetTransform()->SetPosition(at);
    return object;
  }
};

// Follows one change from the small object to the full one: moved, pushed by the node, left alone
// until the item is solved, then pulled with the offset added.
TEST_F(LinkedTransformTest, APulledPositionKeepsTheOffsetOfTheConnection) {
  engine::GameObject* mini = Object("Mini", {0, 0, 0});
  auto* mini_link = mini->AddComponent<LinkedTransform>();
  // The key is the object's own name, so this link finds itself as its counterpart and its offset
  // is zero.
  mini_link->SetKey("Mini");
  mini_link->SetSync(true, false, true);
  engine::GameObject* full = Object("Full", {10, 0, 0});
  auto* full_link = full->AddComponent<LinkedTransform>();
  // No key is set on this link; the check below expects it to report the counterpart's key, so
  // both use the same blackboard entries.
  full_link->SetCounterpart(mini_link);
  full_link->SetSync(true, false, true);
  // Added before the object is activated, because the link looks for the item only in its wake.
  auto* item = full->AddComponent<PuzzleItem>();
  item->SetStateDefinition(Definition(kGameScene, "Full"));
  mini->SetActive(true);
  full->SetActive(true);
  EXPECT_TRUE(full_link->IsConnected());
  EXPECT_EQ(full_link->Key(), "Mini");
  EXPECT_EQ(full_link->Offset(), Vector3(10, 0, 0));
  Step();  // the first to start writes, the other reads
  EXPECT_EQ(full->GetTransform()->Position(), Vector3(10, 0, 0));

  mini->GetTransform()->SetPosition({1, 2, 3});
  mini->GetTransform()->SetLocalScale({2, 2, 2});
  UpdateLinkedTransformNode node;
  // The node acts on the object passed to it and pushes that link's position and scale. The log
  // line checked next comes from UpdateLinked.
  node.In({nullptr, mini});
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "Updating the linked transform Mini"));
  EXPECT_EQ(full->GetTransform()->Position(), Vector3(10, 0, 0)) << "pulled only on demand";
  // Solving raises the event the link subscribed to, and the pull gives (1, 2, 3) + (10, 0, 0) =
  // (11, 2, 3). The scale is taken over as stored, with no offset.
  item->ItemSolved();
  EXPECT_EQ(full->GetTransform()->Position(), Vector3(11, 2, 3));
  EXPECT_EQ(full->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

// Covers the failure path of connecting: the link logs an error but stays usable, with a zero
// offset.
TEST_F(LinkedTransformTest, WithoutACounterpartTheOffsetStaysZeroAndAPullBeforeAPushKeepsThePose) {
  engine::GameObject* lone = Object("Lone", {4, 0, 0});
  auto* link = lone->AddComponent<LinkedTransform>();
  // No object has this name and no counterpart is set, so both ways of finding one fail.
  link->SetKey("Nobody");
  link->SetSync(true, true, true);
  lone->SetActive(true);
  EXPECT_FALSE(link->IsConnected());
  EXPECT_EQ(link->Offset(), Vector3(0, 0, 0));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Nobody has no counterpart"));
  Step();
  // Whether the position comes from the blackboard or from the fallback, it is the object's own,
  // and 4 + 0 leaves it at 4.
  link->Pull();
  EXPECT_EQ(lone->GetTransform()->Position(), Vector3(4, 0, 0));
}

}  // namespace
}  // namespace cindral
