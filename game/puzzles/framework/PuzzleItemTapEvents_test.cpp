// Taps, releases and double taps of a tap item, through real touches.
#include "game/puzzles/framework/PuzzleItemTapEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using Lines = std::vector<std::string>;

class PuzzleItemTapEventsTest : public testing::PuzzleTest {
 protected:
  PuzzleItemTapEvents* MakeTapper() {
    Define("Tapper", PuzzleItem::kActive);
    MakeGameScene();
    auto* tapper = MakeItem<PuzzleItemTapEvents>("Tapper");
    tapper->GetGameObject()->AddComponent<VisibilityController>();
    tapper->Tapped().AddListener([this](engine::BaseEventData*) { heard_.push_back("tap"); });
    tapper->Released().AddListener([this](engine::BaseEventData*) { heard_.push_back("up"); });
    tapper->DoubleTapped().AddListener(
        [this](engine::BaseEventData*) { heard_.push_back("double"); });
    // Lets the item start before a test taps it.
    Step();
    return tapper;
  }

  Lines heard_;
};

TEST_F(PuzzleItemTapEventsTest, ASecondTapInsideTheWindowIsADoubleTap) {
  struct Case {
    float gap;
    Lines heard;
  };
  // In the first row "double" precedes the second "tap" because OnTap toggles the flag before it
  // raises Tapped.
  const Case cases[] = {
      {0.3f, {"tap", "up", "double", "tap", "up"}},
      {0.5f, {"tap", "up", "tap", "up"}},
  };
  for (const Case& c : cases) {
    heard_.clear();
    PuzzleItemTapEvents* tapper = MakeTapper();
    Tap({0, 0, 5});  // two frames from finger down to the next finger down
    // Adding 0.5f rounds the gap to the nearest whole frame instead of truncating; the two frames
    // the first Tap already used come off.
    Step(static_cast<int>(c.gap / kFrameTime + 0.5f) - 2);
    Tap({0, 0, 5});
    EXPECT_EQ(heard_, c.heard) << "taps " << c.gap << " s apart";
    // After 0.3 s the second tap disarmed the item; after 0.5 s the window had run out, so the
    // second tap armed it afresh.
    EXPECT_EQ(tapper->IsArmed(), c.gap > PuzzleItemTapEvents::kDoubleTapWindow);
    Restart();
  }
}

TEST_F(PuzzleItemTapEventsTest, ASilentTapArmsWithoutRaisingTapped) {
  PuzzleItemTapEvents* tapper = MakeTapper();
  tapper->OnTapSilent();
  EXPECT_TRUE(tapper->IsArmed());
  tapper->OnTapSilent();
  EXPECT_FALSE(tapper->IsArmed());
  // The second silent tap still goes through Disarm, which raises the double tap; only Tapped is
  // left out.
  EXPECT_EQ(heard_, Lines{"double"});
  tapper->OnTap();
  // Clears the flag without an event, so the next tap arms again instead of completing a double.
  tapper->ResetState();
  tapper->OnTap();
  EXPECT_EQ(heard_, (Lines{"double", "tap", "tap"}));
}

}  // namespace
}  // namespace cindral
