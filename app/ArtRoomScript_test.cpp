// The art room's development script, played by touches in the game's content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using ArtRoomScriptTest = testing::AreaScriptTest;

// The frame's handle is taken and set in the frame; the switch opens its mechanism from the
// overview and the revealed panel plays the first cutscene; the chisel, taken, goes on its stand,
// and the placed chisel and the colour wheel open the stages; the player leaves there (pinches
// back to the overview and out of it) and comes back by the art room's entrance to the room as
// it was left; the canvas opens the stages up to the varnish; the
// sketchbook offers the charcoal, whose taking wakes the easel's lock; the lock reveals the
// palette, which is taken and examined, and its collection wakes the sealed jar; the jar,
// collected, opens through its cutscene and stays locked, and a touch on it then leaves the
// room: the area unlocked, its exit event sent, back at the hub with the palette for the attic.
TEST_F(ArtRoomScriptTest, PlaysFromTheHandleToTheExitByTouches) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("ArtRoom", log, &report));
  EXPECT_TRUE(ComesBackAsLeft(report, log, "ArtRoom"));
  EXPECT_TRUE(log.Contains("new blackboard variable DropDone = true")) << "the handle set";
  EXPECT_TRUE(log.Contains("Face: ART_SwitchFace")) << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"ART_ChiselRevealed", "ART_ChiselTaken", "ART_ChiselPlaced", "ART_WheelSolved",
       "ART_CanvasSolved", "ART_VarnishTaken", "ART_CharcoalTaken", "ART_JarOpened"},
      Reach::kOnceEachInOrder));
  EXPECT_TRUE(log.Contains("The area ArtRoom is unlocked")) << log.Dump();
  EXPECT_TRUE(log.Contains("AutoPlay: Area ArtRoom finished")) << log.Dump();
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_ArtRoom"));
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

// A stuck player asking after every checkpoint: the varnish taken, the hint leads on to the
// sketchbook (whose solve offers the charcoal's), the charcoal taken, to the easel's lock it
// wakes; each is offered while it can be played, and no hint points out of the room.
TEST_F(ArtRoomScriptTest, TheRewardsHintsLeadOnInTheRoom) {
  hint_asks_ = true;
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("ArtRoom", log, nullptr));
  const std::vector<HintAsk> asks = HintAsks(log);
  EXPECT_TRUE(AsksShow(asks, {{"ART_VarnishTaken", "ArtRoom::ART_Sketchbook"},
                              {"ART_CharcoalTaken", "ArtRoom::ART_EaselLock"}}))
      << log.Dump();
  for (const HintAsk& ask : asks) {
    if (ask.hint.empty()) continue;
    EXPECT_EQ(ask.hint.rfind("ArtRoom::", 0), 0u) << ask.checkpoint;
  }
}

}  // namespace
}  // namespace cindral::app
