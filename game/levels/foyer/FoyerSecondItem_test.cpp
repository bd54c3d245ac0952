// The second item dragged onto either receiver of the foyer: the receiver and the socket behind
// it taken out of play, a face locked, the clip after a pause and the camera's glide a second
// later, held without a gap; the clip's end that swaps faces, lets a face hear the eyepiece
// again, renews the cube's hints and saves. The right item in the wrong state shows its message
// and does nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryEntry.h"

namespace cindral::levels {
namespace {

struct Receiver {
  const char* what;
  engine::Vector3 at;
  int disabled;  // the receiver's label that is disabled
  int shown;     // the item's counterpart in it
  int locked;    // the face locked at once
  int glide_to;  // the face the camera moves to (one face under two labels)
};
const Receiver kReceivers[] = {
    {"first receiver", testing::kFirstReceiverAt, 41, 107, 219, 120},
    {"second receiver", testing::kSecondReceiverAt, 42, 106, 218, 119},
};

class FoyerSecondItemTest : public testing::FoyerAreaTest {
 protected:
  void Ready() {
    TakePickup(105);
    Hold(Text(2), Text(1));
    LinkHint(126, false);
    for (int o : {117, 205}) Component<Face>(o)->Lock();
  }
  static std::string Key(int o) { return CrossSceneReference::MakeKey(kGameScene, Name(o)); }
};

TEST_F(FoyerSecondItemTest, TheSecondItemTakesItsReceiverOutPlaysTheClipAndMovesTheCamera) {
  for (const Receiver& r : kReceivers) {
    SCOPED_TRACE(r.what);
    BuildFoyer();
    Ready();
    ASSERT_FALSE(Checkpointed(Text(7)));
    DropOn(Text(2), r.at);
    EXPECT_FALSE(inventory_->IsHeld(Text(2)));
    EXPECT_TRUE(Visible(r.shown));
    EXPECT_EQ(StateOf(r.disabled), PuzzleItem::kDisabled);
    EXPECT_EQ(StateOf(78), PuzzleItem::kDisabled) << "the socket behind";
    EXPECT_TRUE(Locked(r.locked));
    EXPECT_EQ(Message(), "") << "the first item's node finds another item";
    EXPECT_EQ(Blocks(), 1);

    // Seconds from the drop's last frame (the drop lands a frame or two earlier), with input
    // held at every frame.
    int frames = 0;
    auto held_until = [&](const std::function<bool()>& done) {
      while (!done() && frames < 600) {
        EXPECT_GT(Blocks(), 0) << "frame " << frames;
        Step();
        ++frames;
      }
      return frames / 60.0f;
    };
    EXPECT_NEAR(held_until([&] { return Playing(118, 30); }), 0.4f, 0.05f);
    held_until([&] { return !Playing(118, 30); });
    Step();
    ++frames;
    EXPECT_TRUE(Locked(204));
    EXPECT_FALSE(Locked(117));
    EXPECT_FALSE(Locked(205));
    EXPECT_TRUE(Component<GogglesReactiveBase>(117)->IsListening());
    EXPECT_TRUE(hints_->IsHintAvailableByKey(Key(126)));
    EXPECT_EQ(hints_->FindHint(Key(126))->set_index, 1);
    EXPECT_TRUE(Checkpointed(Text(7)));
    EXPECT_EQ(controller_->CurrentFace(), desk_);

    // The glide 1.4 s after the drop, held to its arrival.
    EXPECT_NEAR(held_until([&] { return controller_->CurrentFace() != desk_; }), 1.4f, 0.05f);
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(r.glide_to));
    EXPECT_FLOAT_EQ(controller_->GetCameraController()->SpeedFactor(), 0.01f);
    held_until([&] { return driver_->IsIdle(); });
    Step();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The right item in the wrong state: the message on either receiver, and nothing else.
TEST_F(FoyerSecondItemTest, TheWrongStateShowsTheMessageOnEitherReceiverAndChangesNothing) {
  BuildFoyer();
  Ready();
  inventory_->FindItem(Text(2))->state_string = "Loose";
  for (const Receiver& r : kReceivers) {
    SCOPED_TRACE(r.what);
    DropOn(Text(2), r.at);
    EXPECT_EQ(Message(), Text(12));
    EXPECT_TRUE(inventory_->IsHeld(Text(2)));
    EXPECT_FALSE(Visible(r.shown));
    EXPECT_EQ(StateOf(r.disabled), PuzzleItem::kActive);
    EXPECT_FALSE(Locked(r.locked));
    EXPECT_EQ(Blocks(), 0);
    // Not to be closed before its 1.5 s.
    StepSeconds(1.0f);
    TapScreen({50, 50});
    EXPECT_EQ(Message(), Text(12));
    StepSeconds(0.6f);
    TapScreen({50, 50});
    Step();
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(Playing(118, 30));
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
