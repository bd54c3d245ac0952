// The collider link: the item switches the linked collider with its state from the start.
#include "game/scenefx/itemparts/PuzzleColliderLink.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

class PuzzleColliderLinkTest : public testing::PuzzleTest {};

TEST_F(PuzzleColliderLinkTest, TheChildColliderFollowsTheItemsStateFromTheStart) {
  struct Case {
    const char* name;
    int state;
    bool collider_on;
  };
  // The numbers serve both as the defined starting state and as the item's state; only 0 expects
  // the collider to be off.
  const Case cases[] = {{"Disabled", 0, false}, {"Locked", 1, true}, {"Active", 2, true}};
  for (const Case& c : cases) Define(c.name, c.state);
  MakeGameScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* item = MakeItem<PuzzleItem>(c.name);
    engine::GameObject* part = engine::GameObject::Create("Part", item->GetTransform());
    auto* collider = part->AddComponent<engine::BoxCollider>();
    // Starts the collider the wrong way round, so the later check passes only if the link really
    // switched it.
    collider->SetEnabled(!c.collider_on);
    part->AddComponent<PuzzleColliderLink>();  // finds the item on its parent
    Step();
    EXPECT_EQ(item->Collider(), collider);
    EXPECT_EQ(collider->Enabled(), c.collider_on);
    // Moves each case across the on/off border: Disabled goes from 0 to 2 and turns the collider
    // on, Locked and Active go to 0 and turn it off.
    item->SetState(c.state == 0 ? 2 : 0);  // the item now switches the linked collider
    EXPECT_EQ(collider->Enabled(), c.state == 0);
  }
}

// The object has no parent, so Awake finds no item, and Start warns and returns before it touches
// the collider, which stays on.
TEST_F(PuzzleColliderLinkTest, WithoutAnItemItWarnsAndLinksNothing) {
  MakeGameScene();
  engine::GameObject* loose = engine::GameObject::Create("Loose");
  auto* collider = loose->AddComponent<engine::BoxCollider>();
  loose->AddComponent<PuzzleColliderLink>();
  Step();
  EXPECT_TRUE(collider->Enabled());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no puzzle item"));
}

}  // namespace
}  // namespace cindral
