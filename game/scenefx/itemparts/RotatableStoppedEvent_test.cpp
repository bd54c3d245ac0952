// The stopped event of a turned item: never while a finger holds it, once when it rests after
// the release.
#include "game/scenefx/itemparts/RotatableStoppedEvent.h"

#include <gtest/gtest.h>

#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {
namespace {

class RotatableStoppedEventTest : public testing::FamilyTest {};

TEST_F(RotatableStoppedEventTest, FiresOnceAfterTheReleaseAndNotWhileHeldStill) {
  auto* item = MakeItem<PuzzleItemRotatable>("Item");
  auto* stopped = item->GetGameObject()->AddComponent<RotatableStoppedEvent>();
  stopped->SetRotatable(item);
  int fired = 0;
  stopped->Stopped.Add([&](engine::Object* sender, const engine::EventArgs&) {
    EXPECT_EQ(sender, stopped);
    ++fired;
  });
  Step();
  Step(5);
  EXPECT_EQ(fired, 0);  // never turned

  DragArc({0, 0, 5}, 0.4f, 0.0f, 90.0f, 10);
  Hold();  // the finger rests: the item is still, but held
  EXPECT_FALSE(item->IsMoving());
  EXPECT_TRUE(stopped->WasMoving());
  EXPECT_EQ(fired, 0);

  Up();
  item->SetAngularVelocity(0.0f);  // this item has no damping of its own
  Step(3);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(stopped->Enabled());
}

TEST_F(RotatableStoppedEventTest, KeptEnabledItFiresAgainForTheNextTurn) {
  auto* item = MakeItem<PuzzleItemRotatable>("Item");
  auto* stopped = item->GetGameObject()->AddComponent<RotatableStoppedEvent>();
  stopped->SetRotatable(item);
  stopped->SetDisableAfterFiring(false);
  int fired = 0;
  stopped->Stopped.Add([&](engine::Object*, const engine::EventArgs&) { ++fired; });
  Step();
  for (int turn = 1; turn <= 2; ++turn) {
    item->SetAngularVelocity(90.0f);
    item->Wake();
    Step(2);
    item->SetAngularVelocity(0.0f);
    Step(2);
    EXPECT_EQ(fired, turn);
  }
}

}  // namespace
}  // namespace cindral
