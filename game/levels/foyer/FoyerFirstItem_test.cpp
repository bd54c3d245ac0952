// The first item dragged onto either receiver of the foyer: the receiver taken out of play, the
// pause, the clip and the camera's glide to the common face, the clip's end that opens the
// cube's part of the room and saves; then that state through a save in a fresh World; and the
// chain without its clip.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryEntry.h"

namespace cindral::levels {
namespace {

// What one receiver does with the first item.
struct Receiver {
  const char* what;
  engine::Vector3 at;
  int label;     // the receiver's label that is disabled
  int shown;     // the item's counterpart in it
  int locked;    // the face locked at once
  int glide_to;  // the face the camera moves to
};
const Receiver kReceivers[] = {
    {"first receiver", testing::kFirstReceiverAt, 29, 109, 216, 108},
    {"second receiver", testing::kSecondReceiverAt, 30, 110, 217, 32},
};

class FoyerFirstItemTest : public testing::FoyerAreaTest {
 protected:
  // The receivers made active by the first pickup, and the first item in its fitted state.
  void Ready() {
    TakePickup(105);
    Hold(Text(3), Text(1));
    // Faces the clip's end unlocks start locked, so that the unlock shows.
    Component<Face>(61)->Lock();
    Component<Face>(202)->Lock();
  }
};

TEST_F(FoyerFirstItemTest, TheFirstItemTakesItsReceiverOutThenPlaysTheClipAndMovesTheCamera) {
  for (const Receiver& r : kReceivers) {
    SCOPED_TRACE(r.what);
    BuildFoyer();
    Ready();
    // First in the wrong state: the hint comes up.
    inventory_->FindItem(Text(3))->state_string = "Loose";
    DropOn(Text(3), r.at);
    Dismiss();
    ASSERT_TRUE(Flag("examineHintShowing"));
    inventory_->FindItem(Text(3))->state_string = Text(1);
    DropOn(Text(3), r.at);
    EXPECT_FALSE(inventory_->IsHeld(Text(3)));
    EXPECT_TRUE(Visible(r.shown));
    EXPECT_EQ(StateOf(r.label), PuzzleItem::kDisabled);
    EXPECT_EQ(StateOf(76), PuzzleItem::kDisabled);
    EXPECT_TRUE(Locked(r.locked));
    EXPECT_EQ(Message(), "") << "the other item's node finds another item and does nothing";
    EXPECT_EQ(Blocks(), 1);

    StepSeconds(0.3f);
    EXPECT_FALSE(Playing(16, 9)) << "after 0.4 s";
    StepSeconds(0.15f);
    EXPECT_TRUE(Playing(16, 9));
    ASSERT_TRUE(StepUntil([&] { return !Playing(16, 9); }, 60));
    Step();
    EXPECT_TRUE(Locked(203));
    EXPECT_FALSE(Locked(61));
    EXPECT_FALSE(Locked(202));
    EXPECT_TRUE(Component<GogglesReactiveBase>(61)->IsListening());
    EXPECT_EQ(StateOf(10), PuzzleItem::kActive) << "the cube";
    EXPECT_FALSE(Flag("examineHintShowing"));
    EXPECT_EQ(Line(), Text(20)) << "the flag goes, the hint stays";
    EXPECT_TRUE(Checkpointed(Text(5)));
    EXPECT_GT(Blocks(), 0) << "the second pause still holds input";

    // The glide starts 1.4 s after the drop, whether or not the clip has ended.
    StepSeconds(0.6f);
    EXPECT_EQ(controller_->CurrentFace(), desk_);
    ASSERT_TRUE(StepUntil([&] { return controller_->CurrentFace() != desk_; }, 60));
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(r.glide_to));
    EXPECT_FLOAT_EQ(controller_->GetCameraController()->SpeedFactor(), 0.01f);
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// After the first item and a save, a fresh World brings back the disabled receiver (a drop on
// it is inactive), the active cube and the armed face text, and runs nothing of the chain again.
TEST_F(FoyerFirstItemTest, TheStateAfterTheFirstItemComesBackFromASaveAndNothingRunsAgain) {
  BuildFoyer();
  Ready();
  DropOn(Text(3), testing::kFirstReceiverAt);
  StepThroughBlocks();
  StepUntilIdleCamera();
  TakePickup(116);
  StepThroughBlocks();
  ASSERT_TRUE(Flag(Foyer::kFaceTextPending));
  ASSERT_TRUE(Checkpointed(Text(5)));
  std::string saved = SavedGameScene();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  Again();
  BuildFoyer(saved);
  EXPECT_EQ(StateOf(29), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(30), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(10), PuzzleItem::kActive);
  EXPECT_TRUE(Flag(Foyer::kFaceTextPending));
  Hold(Text(2), Text(1));
  // A disabled receiver is not picked: the drop reaches neither of its labels.
  DropOn(Text(2), testing::kFirstReceiverAt);
  EXPECT_EQ(Variable("droppedItemName1"), "");
  EXPECT_EQ(Variable("droppedItemName3"), "");
  EXPECT_TRUE(inventory_->IsHeld(Text(2)));
  EXPECT_FALSE(Visible(107));
  StepSeconds(2.0f);
  EXPECT_FALSE(Playing(16, 9));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(controller_->CurrentFace(), desk_);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without its clip the chain stops at the clip: one error, however long it waits; the cube
// stays inactive and the checkpoint is not saved, but the camera still moves.
TEST_F(FoyerFirstItemTest, AMissingClipIsLoggedOnceAndOnlyItsOwnContinuationIsLost) {
  BuildFoyer(std::string(), nullptr,
             [this] { Component<engine::Animation>(16)->RemoveClip(Text(9)); });
  Ready();
  DropOn(Text(3), testing::kSecondReceiverAt);
  StepSeconds(3.0f);
  StepUntilIdleCamera();
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, Text(9)));
  EXPECT_EQ(StateOf(10), PuzzleItem::kDisabled);
  EXPECT_FALSE(Checkpointed(Text(5)));
  EXPECT_FALSE(Locked(203)) << "the clip's end did not run";
  EXPECT_TRUE(Locked(61));
  EXPECT_EQ(controller_->CurrentFace(), Component<Face>(32));
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
