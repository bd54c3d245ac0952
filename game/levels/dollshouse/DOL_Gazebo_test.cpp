// The gazebo's graph on its skeleton scene: the opening item's unfolding and the inner item's
// lid, each a chain of a blocked clip and its steps, in order.
#include "game/levels/dollshouse/DOL_Gazebo.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "game/levels/dollshouse/DOL_GazeboComponent.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/InventoryEntry.h"

namespace cindral::levels {
namespace {

using engine::Vector3;

// The two items stand on opposite sides, so a tap at one position cannot land on the other.
const Vector3 kOpeningAt(2, 1, 5);
const Vector3 kInnerAt(-2, 1, 5);
// Lengths in seconds of the clips the fixture makes; DOL_Gazebo::kClipA and kClipB are their
// names. Both differ from the half second pause, so a measured time tells which step was waited
// for.
constexpr float kClipA = 0.4f;
constexpr float kClipB = 0.6f;

// Builds the graph on a small scene, with every name the tests look at defined, placed or
// collected before the first step.
class DOL_GazeboTest : public testing::DollsHouseTest {
 protected:
  // The order matters: the definitions come before the skeleton, whose callback looks them up by
  // name, and the objects can be found and fitted out only after BuildGraph.
  void SetUp() override {
    DollsHouseTest::SetUp();
    // The six start disabled, so ActiveCount() begins at 0 and any rise comes from the graph.
    for (const char* name : DOL_Gazebo::kActivated) Define(name, PuzzleItem::kDisabled);
    Define(DOL_Gazebo::kInnerItem, PuzzleItem::kActive);
    Define(DOL_Gazebo::kOpeningItem, PuzzleItem::kActive);
    if (item_known_) DefineItem(DOL_Gazebo::kGazebo);
    made_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    // Names have to be left out before BuildGraph makes the scene from the skeleton.
    for (const std::string& name : left_out_) made_->LeaveOut(name);
    component_ = BuildGraph<DOL_GazeboComponent, DOL_Gazebo>(*made_);
    PlaceAt(DOL_Gazebo::kOpeningItem, kOpeningAt);
    PlaceAt(DOL_Gazebo::kInnerItem, kInnerAt);
    gazebo_ = skeleton_->Find(DOL_Gazebo::kGazebo);
    // Both clips go on the gazebo itself, the object that O009 and O010 are bound to.
    GiveClip(gazebo_, DOL_Gazebo::kClipA, kClipA);
    GiveClip(gazebo_, DOL_Gazebo::kClipB, kClipB);
    // The component that kComponent names, so that the switch-off has something to act on.
    spinner_ = gazebo_->AddComponent<engine::BoxCollider>();
    // Just the two items whose hints the chains turn on, each added with its hint not yet
    // available.
    for (const char* name : {DOL_Gazebo::kInnerItem, DOL_Gazebo::kNextHinted}) {
      skeleton_->Find(name)->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, name), false);
    }
    if (item_known_) Collect(DOL_Gazebo::kGazebo);
    Step();
  }

  engine::Animation* Clips() const { return gazebo_->GetComponent<engine::Animation>(); }
  // Null when the inventory does not know the item, as in the gaps fixture.
  InventoryEntry* Entry() const { return inventory_->FindItem(DOL_Gazebo::kGazebo); }
  // Passes over a name that has no item in the scene, so with one left out the count reaches 5.
  int ActiveCount() const {
    int n = 0;
    for (const char* name : DOL_Gazebo::kActivated) {
      auto* item = Item<PuzzleItem>(name);
      n += item != nullptr && item->IsActive();
    }
    return n;
  }
  bool HintOn(const char* name) const { return hints_->IsHintAvailableInScene(kGameScene, name); }

  // Level data the scene leaves out, set by a fixture before SetUp.
  std::vector<std::string> left_out_;
  // When false, the gazebo's item is neither defined nor collected. Like left_out_, it is read in
  // SetUp, so a derived fixture sets it in its constructor.
  bool item_known_ = true;
  std::unique_ptr<LevelSkeleton> made_;
  DOL_GazeboComponent* component_ = nullptr;
  engine::GameObject* gazebo_ = nullptr;
  engine::BoxCollider* spinner_ = nullptr;
};

// Checks the state right after the solve, then again once the clip has ended and the rest of the
// chain has run.
TEST_F(DOL_GazeboTest, TheOpeningItemUnfoldsTheGazeboThenActivatesTheSixItemsInOrder) {
  Tap(kOpeningAt);
  EXPECT_FALSE(spinner_->Enabled()) << "the component is switched off first";
  EXPECT_TRUE(Clips()->IsPlaying(DOL_Gazebo::kClipB)) << "clip B at once";
  EXPECT_EQ(Blocks(), 1);
  EXPECT_EQ(ActiveCount(), 0);
  EXPECT_FALSE(HintOn(DOL_Gazebo::kInnerItem));

  int most = 0;
  int frames = FramesUntil([&] { return ActiveCount() > 0; }, &most);
  // The items turn active about 0.6 seconds after the tap, which is clip B's length; three frames
  // are allowed for the steps around it.
  EXPECT_NEAR(frames * kFrameTime, kClipB, 3 * kFrameTime);
  EXPECT_EQ(ActiveCount(), 6) << "all six in the one step";
  EXPECT_EQ(most, 1);
  EXPECT_EQ(Blocks(), 0);
  // The activation's targets, in the order the graph lists them.
  const engine::GraphTable::Node& activation = component_->Graph()->Table()->Nodes()[0];
  // Socket 0 of the activation holds its targets, which came from six links into the same socket.
  std::vector<engine::GameObject*> targets = activation.sockets.Objects(0);
  ASSERT_EQ(targets.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(targets[k]->Name(), DOL_Gazebo::kActivated[k]);
  EXPECT_TRUE(HintOn(DOL_Gazebo::kInnerItem));
  EXPECT_FALSE(HintOn(DOL_Gazebo::kNextHinted));
  EXPECT_TRUE(Checkpointed(DOL_Gazebo::kCheckpointA));
  EXPECT_FALSE(Checkpointed(DOL_Gazebo::kCheckpointB));
  // The inventory item is the inner item's business only.
  EXPECT_EQ(Entry()->state_string, "");
  // The chain for the inner item sets this index to 0, so -1 shows that it has not run.
  EXPECT_EQ(Entry()->extra_description_index, -1);
  EXPECT_FALSE(Clips()->IsPlaying(DOL_Gazebo::kClipA));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Follows the chain by what can be seen from outside: first the pause, then the clip, then the
// placement and all that comes after it.
TEST_F(DOL_GazeboTest, TheInnerItemOpensTheLidAfterABlockedPauseAndPlacesOnlyAfterTheClip) {
  engine::Transform* marker = skeleton_->Find(DOL_Gazebo::kMarker)->GetTransform();
  engine::Transform* placed = skeleton_->Find(DOL_Gazebo::kPlaced)->GetTransform();
  // Every coordinate differs from the placed object's zero position, and the marker is turned as
  // well, so a partial copy would show.
  marker->SetLocalPosition({0.5f, 0.25f, -1});
  marker->SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
  Tap(kInnerAt);
  EXPECT_EQ(Blocks(), 1) << "the pause blocks input";
  EXPECT_FALSE(Clips()->IsPlaying());

  int frames = FramesUntil([&] { return Clips()->IsPlaying(DOL_Gazebo::kClipA); });
  // Measured from the tap to the start of the clip, so this is the pause alone.
  EXPECT_NEAR(frames * kFrameTime, 0.5f, 2 * kFrameTime);
  EXPECT_EQ(Blocks(), 1) << "the clip blocks in its turn";
  EXPECT_EQ(placed->LocalPosition(), Vector3(0, 0, 0)) << "not before the clip has finished";
  EXPECT_EQ(Entry()->state_string, "");

  // The first change of position marks the end of the clip; the checks below then find the later
  // steps done in the same frame.
  frames = FramesUntil([&] { return placed->LocalPosition() != Vector3(0, 0, 0); });
  EXPECT_NEAR(frames * kFrameTime, kClipA, 3 * kFrameTime);
  EXPECT_EQ(placed->LocalPosition(), Vector3(0.5f, 0.25f, -1));
  // Rotations are compared by the angle between them, which leaves room for rounding.
  EXPECT_LT(engine::Quaternion::Angle(placed->LocalRotation(), marker->LocalRotation()), 0.01f);
  EXPECT_EQ(Entry()->state_string, DOL_Gazebo::kItemState);
  EXPECT_EQ(Entry()->extra_description_index, 0);
  EXPECT_TRUE(HintOn(DOL_Gazebo::kNextHinted));
  EXPECT_TRUE(Checkpointed(DOL_Gazebo::kCheckpointB));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(spinner_->Enabled()) << "the switch-off belongs to the opening item";
  EXPECT_EQ(ActiveCount(), 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// A scene without the third activated item and an inventory that never heard of the gazebo.
class DOL_GazeboGapsTest : public DOL_GazeboTest {
 protected:
  // Set in the constructor because SetUp runs after it and reads both values.
  DOL_GazeboGapsTest() {
    left_out_ = {DOL_Gazebo::kActivated[2]};
    item_known_ = false;
  }
};

// Runs both chains with a gap in each: a missing target in the first, an unknown inventory item in
// the second.
TEST_F(DOL_GazeboGapsTest, AMissingItemAndAnUnknownInventoryItemAreSkippedAndTheStepsGoOn) {
  Tap(kOpeningAt);
  // The save is the last step, so reaching it shows that the chain went past the gap.
  FramesUntil([&] { return Checkpointed(DOL_Gazebo::kCheckpointA); });
  EXPECT_EQ(ActiveCount(), 5) << "the five that are there";
  const engine::GraphTable::Node& activation = component_->Graph()->Table()->Nodes()[0];
  std::vector<engine::GameObject*> targets = activation.sockets.Objects(0);
  ASSERT_EQ(targets.size(), 6u) << "the missing one keeps its place, empty";
  // Index 2 is the third name, the one left out; the targets after it do not move up.
  EXPECT_EQ(targets[2], nullptr);
  EXPECT_TRUE(HintOn(DOL_Gazebo::kInnerItem));

  engine::Transform* marker = skeleton_->Find(DOL_Gazebo::kMarker)->GetTransform();
  engine::Transform* placed = skeleton_->Find(DOL_Gazebo::kPlaced)->GetTransform();
  marker->SetLocalPosition({0, 1, 0});
  Tap(kInnerAt);
  FramesUntil([&] { return Checkpointed(DOL_Gazebo::kCheckpointB); });
  EXPECT_TRUE(Checkpointed(DOL_Gazebo::kCheckpointB));
  // The placement comes before the inventory steps in the chain, and the hint and the save after
  // the first of them.
  EXPECT_EQ(placed->LocalPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(inventory_->FindItem(DOL_Gazebo::kGazebo), nullptr);
  EXPECT_TRUE(HintOn(DOL_Gazebo::kNextHinted));
  EXPECT_EQ(Blocks(), 0);
  // Errors are expected here, but all of them have to concern the gazebo's item.
  EXPECT_GT(Logged().Count(engine::LogLevel::kError), 0) << "nothing defines the item";
  EXPECT_EQ(ErrorsBesides(DOL_Gazebo::kGazebo), 0) << Logged().Dump();
}

// Round 1 solves the item by a tap; round 2 raises the solve directly, after the first round's
// effects have been undone.
TEST_F(DOL_GazeboTest, EachSolveOfTheOpeningItemRunsItsStepsAgain) {
  auto* opening = Item<PuzzleItem>(DOL_Gazebo::kOpeningItem);
  for (int round = 1; round <= 2; ++round) {
    if (round == 2) {
      // The six are put back, as a puzzle reset would; the next solve activates them again.
      for (const char* name : DOL_Gazebo::kActivated)
        Item<PuzzleItem>(name)->SetState(PuzzleItem::kDisabled);
      // The solved flag, the collider and the six items are all put back first. With the items
      // still active, the wait below would end at once and show nothing about round 2.
      opening->ClearSolvedFlag();
      spinner_->SetEnabled(true);
      opening->ItemSolved();
    } else {
      Tap(kOpeningAt);
    }
    EXPECT_FALSE(spinner_->Enabled()) << round;
    EXPECT_TRUE(Clips()->IsPlaying(DOL_Gazebo::kClipB)) << round;
    EXPECT_EQ(Blocks(), 1) << round;
    // Waits out clip B, since the items change only after it.
    FramesUntil([&] { return ActiveCount() > 0; });
    EXPECT_EQ(ActiveCount(), 6) << round;
    EXPECT_EQ(Blocks(), 0) << round;
  }
}

}  // namespace
}  // namespace cindral::levels
