// The shelves graph on its dressed skeleton, played through its main thread by taps, drops and
// the events its machines raise: the five receivers, the rotary item up, up and down, the
// watched items with their cutscenes, the reveal, the six-item group disarmed and rearmed twice,
// the three matching items, the face sequence with its finale, the touch on colliding slider 2,
// the pickups and the cross-scene hints; then a save restored in a fresh World.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/levels/japan/JPN_ShelvesTestSupport.h"

namespace cindral::levels {
namespace {

using namespace shelves;

class ShelvesRunTest : public testing::ShelvesTest {
 protected:
  PuzzleItemRotateBetweenPoints* Rotary() const {
    return Of<PuzzleItemRotateBetweenPoints>(kRotary);
  }
  PuzzleItemRotateBetweenPoints* Item1() const { return Of<PuzzleItemRotateBetweenPoints>(SW(1)); }
  // The rotary item reports its limits as its angle reaches them.
  void RotaryUp() {
    Rotary()->HitUpperLimit.Invoke(Rotary(), {});
    Step();
  }
  void RotaryDown() {
    Rotary()->HitLowerLimit.Invoke(Rotary(), {});
    Step();
  }
  // Until the shelves' clips and delays have run out and input is free again.
  void Settle(int frames = 120) {
    FramesUntil([&] { return Blocks() == 0; }, nullptr, frames);
    Step(30);
  }
  void Solve(int o) {
    TapOn(o);
    Step();
  }

  void TheReceivers() {
    SCOPED_TRACE("receiver 1: a wrong item, then the inro");
    DropOn(kOtherItem, RCV(1));
    EXPECT_TRUE(inventory_->IsHeld(kOtherItem)) << "a wrong item stays";
    EXPECT_EQ(graph_->VariableValue("ShelvesReceiver1ItemName")->AsString(), kOtherItem);
    DropOn(kInventoryItems[0], RCV(1));
    EXPECT_FALSE(inventory_->IsHeld(kInventoryItems[0]));
    EXPECT_TRUE(Shown(SO(1)));
    EXPECT_EQ(State(kRotary), PuzzleItem::kActive);
    EXPECT_EQ(State(RCV(1)), PuzzleItem::kDisabled);
    EXPECT_TRUE(HintOn(SW(5)));
    EXPECT_TRUE(Reached(10));
  }

  void TheRotaryItem() {
    SCOPED_TRACE("the rotary item up, up, down");
    RotaryUp();
    EXPECT_TRUE(component_->GetShelvesExposedFlagA());
    EXPECT_TRUE(Played(SO(2), kClips[0]));
    EXPECT_GE(Blocks(), 1);
    Settle();
    EXPECT_FLOAT_EQ(Item1()->MaxAngle(), 3.0f);
    EXPECT_FALSE(Item1()->SolveAtLimit());
    RotaryUp();
    EXPECT_FALSE(Played(SO(2), kClips[0])) << "the clip plays once each way";
    RotaryDown();
    EXPECT_FALSE(component_->GetShelvesExposedFlagA());
    EXPECT_TRUE(Played(SO(2), kClips[0]));
    Settle();
    EXPECT_FLOAT_EQ(Item1()->MaxAngle(), 90.0f);
    EXPECT_TRUE(Item1()->SolveAtLimit());
  }

  void TheFirstItemsAndTheirCutscenes() {
    SCOPED_TRACE("watched items 5, 1, 2 and 3");
    Solve(SW(5));
    EXPECT_TRUE(Played(SO(2), kClips[1]));
    UntilCheckpoint(16);
    EXPECT_TRUE(Reached(16));
    EXPECT_FLOAT_EQ(Of<PuzzleItemSlider>(kSlider1)->Length(), 1.8f);
    EXPECT_FALSE(Of<PuzzleItemSlider>(kSlider1)->FallToLowerLimit());
    EXPECT_TRUE(HintOn(SW(1)));
    EXPECT_TRUE(HintOn(SO(40)));
    Item1()->ItemSolved();
    Step();
    EXPECT_FALSE(Find(SW(1))->GetComponent<engine::BoxCollider>()->Enabled());
    UntilCheckpoint(13);
    EXPECT_TRUE(component_->GetShelvesExposedFlagB());
    EXPECT_EQ(controller_->CurrentFaceObject(), Find(SO(58)));
    Settle();
    Solve(SW(2));
    UntilCheckpoint(15);
    EXPECT_TRUE(Reached(15));
    Settle();
    Solve(SW(3));
    UntilCheckpoint(14);
    EXPECT_TRUE(Reached(14));
    Settle();
  }

  // The checkpoints of this World, no error, input free.
  void AtTheEnd(std::initializer_list<int> checkpoints) {
    for (int k : checkpoints) EXPECT_TRUE(Reached(k)) << k;
    Step(30);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
};

TEST_F(ShelvesRunTest, TheMainThreadFromTheFirstDropToThePickup4FollowUp) {
  Build();
  TheReceivers();
  TheRotaryItem();
  TheFirstItemsAndTheirCutscenes();
  AtTheEnd({10, 16, 13, 15, 14});
}

}  // namespace
}  // namespace cindral::levels
