// The curiosity area's main thread played by the touches the game takes: taps on the watched
// items and the pickups, items dragged from the bar onto the receivers, the ring turned by a
// finger and let go, the found-item messages closed by a tap; saved after the ring's
// activation and finished in a fresh World.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/levels/curiosity/CuriosityRunTestSupport.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace curiosity;

// What the three pickups hand out (the level's items; the names are the tests').
constexpr const char* kPickupItems[] = {"CUR_Spyglass", "CUR_Feather", "CUR_Compass"};

class CuriosityTouchRunTest : public testing::CuriosityRunTest {
 protected:
  // The area's skeleton with every puzzle item where a tap reaches it and the pickups' items;
  // the blackboard asks for the set-up.
  void BuildPlayable(const std::string& saved = std::string()) {
    for (const char* item : kPickupItems) DefineItem(item);
    Build(saved, [this] {
      ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true));
      for (int k = 0; k < 3; ++k)
        Of<InventoryItemPickup>(kPickups[k])->SetItemName(kPickupItems[k]);
      Arrange();
    });
  }

  // The item the receiver takes, held as another area gives it, and dragged onto it.
  void Give(int receiver) {
    if (!inventory_->IsHeld(kReceiverItems[receiver])) Collect(kReceiverItems[receiver]);
    DragOnto(kReceiverItems[receiver], kReceivers[receiver]);
    EXPECT_FALSE(inventory_->IsHeld(kReceiverItems[receiver])) << "placed";
  }

  // A finger down on the ring near its middle, carried round it by the angle, held, and let go;
  // then the ring is left to come to rest.
  void TurnRingByFinger(float degrees) {
    PuzzleItemRotateSegments* ring = Ring();
    const Vector3 centre = ring->GetTransform()->Position() - Vector3(0, 0, 0.2f);
    auto on_circle = [&](float a) {
      const float r = a * 3.14159265f / 180.0f;
      return ScreenOf(centre + Vector3(std::cos(r), std::sin(r), 0.0f) * 0.15f);
    };
    const int rests = rests_;
    Touches().TouchDown(0, on_circle(0.0f));
    Step();
    constexpr int kMoves = 40;
    for (int i = 1; i <= kMoves; ++i) {
      Touches().TouchMove(0, on_circle(degrees * static_cast<float>(i) / kMoves));
      Step();
    }
    Step(20);
    Touches().TouchUp(0);
    FramesUntil([&] { return rests_ > rests; }, nullptr, 900);
    Step(2);
  }
  void CountRests() {
    Ring()->FinishedMoving.Add(nullptr,
                               [this](engine::Object*, const engine::EventArgs&) { ++rests_; });
  }

  int rests_ = 0;
};

TEST_F(CuriosityTouchRunTest, TheMainThreadByTouchesSavedAfterTheRingAndFinishedInAFreshWorld) {
  BuildPlayable();
  CountRests();
  GogglesOn();
  Enter(kCuriosityScene);
  EXPECT_TRUE(Flag("setUpDone"));
  EXPECT_TRUE(HintOn(kEntryHints[0]));

  {
    SCOPED_TRACE("the cabinet");
    TapItem(kWatched[0]);
    ASSERT_EQ(State(kRetired[0]), PuzzleItem::kDisabled) << "the tap solved it";
    FramesUntil([&] { return Reached(kCheckpoints[0]) > 0; }, nullptr, 900);
    Settle();
    EXPECT_EQ(State(kReceivers[0]), PuzzleItem::kActive);
  }
  {
    SCOPED_TRACE("the bird cage and the feather");
    Give(0);
    FramesUntil([&] { return Reached(kCheckpoints[1]) > 0; }, nullptr, 900);
    Settle();
    ASSERT_EQ(State(kPickups[1]), PuzzleItem::kActive);
    TakePickup(kPickups[1], kPickupItems[1]);
    EXPECT_TRUE(HintOn(kReceivers[2]));
    EXPECT_EQ(Reached(kCheckpoints[4]), 1);
    Settle();
  }
  {
    SCOPED_TRACE("the shelf and the orrery");
    Give(1);
    EXPECT_EQ(Reached(kCheckpoints[3]), 1);
    TapItem(kWatched[1]);
    Seconds(3.2f);
    Settle();
    EXPECT_TRUE(Locked(kSecondWatchedLocks));
  }
  {
    SCOPED_TRACE("the drawer and the compass");
    Give(2);
    FramesUntil([&] { return Reached(kCheckpoints[8]) > 0; }, nullptr, 900);
    Settle();
    ASSERT_EQ(State(kPickups[2]), PuzzleItem::kActive);
    TakePickup(kPickups[2], kPickupItems[2]);
    EXPECT_EQ(Reached(kCheckpoints[5]), 1);
    Settle();
  }
  {
    SCOPED_TRACE("the pedestal and the ring");
    Give(3);
    EXPECT_EQ(Reached(kCheckpoints[2]), 1);
    TurnRingByFinger(144.0f);
    ASSERT_EQ(Ring()->CurrentSegment(), 2) << "turned by the finger";
    EXPECT_EQ(Lit(2), 1);
    EXPECT_FALSE(Playing(kAnimated[1], kEvenPoseClip)) << "not watched yet";
    TapItem(kWatched[3]);
    FramesUntil([&] { return Reached(kCheckpoints[6]) > 0; }, nullptr, 900);
    Settle();
    EXPECT_TRUE(Flag("ringWatchEnabled"));
    EXPECT_TRUE(Flag("mechanismInEvenPose"));
    EXPECT_EQ(State(kWatched[2]), PuzzleItem::kActive);
  }
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const std::string saved = SavedGameScene();

  Again();
  BuildPlayable(saved);
  CountRests();
  Step(5);
  for (const char* name : Curiosity::kExposed) EXPECT_TRUE(Flag(name)) << name;
  EXPECT_EQ(State(kWatched[2]), PuzzleItem::kActive);
  EXPECT_EQ(State(kPickups[0]), PuzzleItem::kDisabled);
  Enter(kCuriosityScene);
  Settle();
  EXPECT_FALSE(Cutting()) << "nothing replays";
  {
    SCOPED_TRACE("the ring watched after the load");
    TurnRingByFinger(-72.0f);
    EXPECT_EQ(Ring()->CurrentSegment(), 1);
    EXPECT_FALSE(Flag("mechanismInEvenPose"));
    EXPECT_TRUE(Playing(kAnimated[1], kOddPoseClip));
    Settle();
  }
  {
    SCOPED_TRACE("the star chart, the flash and the spyglass");
    GogglesOn();
    TapItem(kWatched[2]);
    FramesUntil([&] { return Reached(kCheckpoints[7]) > 0; }, nullptr, 1200);
    Settle();
    ASSERT_EQ(State(kPickups[0]), PuzzleItem::kActive);
    EXPECT_FALSE(goggles_->IsActive());
  }
  {
    SCOPED_TRACE("leaving");
    GogglesOn();
    TakePickup(kPickups[0], kPickupItems[0]);
    EXPECT_EQ(unlocked_, std::vector<std::string>{kCuriosityScene});
    EXPECT_FALSE(goggles_->IsActive());
    Settle();
    EXPECT_TRUE(events_->HasFired(kLeftEvent));
  }
  EXPECT_EQ(Reached(kCheckpoints[7]), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
