// The collider suspender and the trigger list holder.
#include "game/scenefx/scene/ColliderSuspender.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/scene/ListHolder.h"

namespace cindral {
namespace {

class ColliderSuspenderTest : public engine::testing::EngineTest {
 protected:
  // The trigger messages reach the holder through its registered type.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(ColliderSuspenderTest, EachColliderGetsBackItsEarlierStateOrStaysOnIfSwitchedOnMeanwhile) {
  MakeScene();
  engine::GameObject* root = engine::GameObject::Create("Root");
  auto* own = root->AddComponent<engine::BoxCollider>();
  engine::GameObject* child = engine::GameObject::Create("Child", root->GetTransform());
  auto* was_off = child->AddComponent<engine::BoxCollider>();
  // Both child colliders start off and are recorded alike; only one is switched on during the
  // suspension, so that alone explains their different ends.
  was_off->SetEnabled(false);
  auto* turned_on = child->AddComponent<engine::BoxCollider>();
  turned_on->SetEnabled(false);
  // Added last, because OnEnable runs within AddComponent: the colliders must already exist in
  // their starting states.
  auto* suspender = root->AddComponent<ColliderSuspender>();
  ASSERT_TRUE(suspender->Suspended().has_value());
  // Colliders that were already off are recorded too, hence three and not one.
  EXPECT_EQ(suspender->Suspended()->size(), 3u);
  EXPECT_FALSE(own->Enabled());

  turned_on->SetEnabled(true);  // meanwhile
  // Runs OnDisable at once, which restores the colliders and drops the list.
  suspender->SetEnabled(false);
  EXPECT_FALSE(suspender->Suspended().has_value());
  EXPECT_TRUE(own->Enabled());
  EXPECT_FALSE(was_off->Enabled());
  EXPECT_TRUE(turned_on->Enabled());
}

TEST_F(ColliderSuspenderTest, AListHolderKeepsAColliderOnceUntilItLeaves) {
  MakeScene();
  engine::GameObject* volume = engine::GameObject::Create("Volume");
  volume->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* holder = volume->AddComponent<ListHolder>();
  engine::GameObject* body = engine::GameObject::Create("Body");
  body->GetTransform()->SetPosition({0, 5, 0});
  auto* collider = body->AddComponent<engine::BoxCollider>();
  // A kinematic body is not moved by gravity, so it enters and leaves the volume only when the
  // test sets its position.
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  // Overlaps are found by the physics steps, so each move is followed by a few before the holder
  // is asked.
  Step(3);
  EXPECT_FALSE(holder->Contains(collider));

  body->GetTransform()->SetPosition({0, 0, 0});
  Step(3);
  EXPECT_TRUE(holder->Contains(collider));
  // Called directly to deliver a second enter with no exit between; the holder must still list the
  // collider once.
  holder->OnTriggerEnter(collider);  // entering twice without leaving
  EXPECT_EQ(holder->Inside().size(), 1u);

  body->GetTransform()->SetPosition({0, 5, 0});
  Step(3);
  EXPECT_FALSE(holder->Contains(collider));
  EXPECT_TRUE(holder->Inside().empty());
  // Asking about null is allowed and answers false, here with an empty list.
  EXPECT_FALSE(holder->Contains(nullptr));
}

}  // namespace
}  // namespace cindral
