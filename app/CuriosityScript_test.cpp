// The curiosity area's development script: from the game scene (the tutorial's two opening
// messages closed) into the area, then the area's main thread by touches to its end. The globe
// first: its closing item tapped, the pickup it frees (the brass bird) taken, the brass key taken
// and dragged onto the first globe receiver, whose item is tapped; the silver key the fourth
// cutscene frees onto the second receiver, whose item's cutscene frees the shelf figure. Then the
// six items the receivers and sockets take picked up, each prompt closed, the cabinet's lock, the
// bird and the shelf figure dragged onto their receivers; the player leaves there (pinches back
// to the first face and out of it) and comes back by the area's entrance to the area as it was
// left; the gold key the bird cage wakes onto the
// third globe receiver, its item and the globe's final item tapped (the globe's finale); the
// other receivers, the three pickups, the ring turned two segments, the lever and the star chart,
// whose solve reveals the final item, taken and examined, the sun-and-moon emblem tapped open and
// its two found-item prompts closed, the iron's latch, reward release and pickup tapped and its
// key examined, the anatomical model's four items dragged onto their sockets, its key and lens
// taken, its chest zoomed into by a pinch (the movie), its viewer lever, clasp, model and check
// button tapped, the material piece's first knob turned to its tuning, its selector slid to the
// second piece and that knob turned too, until the area is left for the hub.
#include <gtest/gtest.h>

#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class CuriosityScriptTest : public testing::AreaScriptTest {};

TEST_F(CuriosityScriptTest, TheAreaPlaysByTouchesToItsEndAndTheHub) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Curiosity", log, &report));
  EXPECT_EQ(Lines(log, "The area Curiosity is ready"), 2) << "the entry and the return";
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Curiosity"));

  // The area's checkpoints, once each and in the order the script earns them.
  EXPECT_TRUE(ReachesCheckpoints(
      log, {"GlobeLastPickupFace",    "CUR_GlobeOpeningPickup",  "GlobeFirstReceiver",
            "GlobeFourthCutscene",    "GlobeSecondReceiver",     "GlobeFirstCutscene",
            "CUR_CabinetOpened",      "CUR_BrassBirdPlaced",     "CUR_FeatherTaken",
            "CUR_ShelfFilled",        "GlobeThirdReceiver",      "GlobeSecondCutscene",
            "GlobeThirdCutscene",     "CUR_DrawerFilled",        "CUR_CompassTaken",
            "CUR_PedestalFilled",     "CUR_RingActivated",       "CUR_ChartSeen",
            "CUR_FinalItemCollected", "CUR_SunMoonEmblemOpened", "CUR_IronFinished",
            "CUR_JawPlaced",          "CUR_HeartPlaced",         "CUR_KeyTaken",
            "CUR_EyePlaced",          "CUR_MovieWatched",        "CUR_LensTaken",
            "CUR_HandPlaced",         "CUR_ViewerRaised",        "CUR_ModelReleased",
            "CUR_ModelSolved",        "CUR_AnatomyComplete"},
      Reach::kOnceEachInOrder));

  // The model's finale, which the maritime submarine waits for, and the event the house plays
  // its curiosity cutscene on.
  EXPECT_TRUE(SendsEventOnce(log, "CUR_AnatomicalModelDone"));
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Curiosity"));
  // The area is marked unlocked, and the script ends back at the hub with no input block held.
  EXPECT_EQ(Lines(log, "Area Curiosity finished in"), 1) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

// A stuck player's asks, once after every checkpoint of the area: the iron's latch is offered as
// the emblem hands over the sun disc the iron uses up, and the model's chest zoom as the third
// socket's cutscene unlocks it; each is shown at the next ask and neither again once the script
// has done what it asks. (The lens's hint comes from the kitchen's key, which the whole game's
// roads play and this script's entry does not.)
TEST_F(CuriosityScriptTest, TheModelsAndTheIronsHintsLeaveOnceDone) {
  hint_asks_ = true;
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Curiosity", log, nullptr, 900.0f));
  const std::vector<HintAsk> asks = HintAsks(log);
  struct Case {
    const char* hint;
    const char* shown_after;
    const char* gone_from;
  };
  const Case cases[] = {
      {"Curiosity::CUR_IronLatch", "CUR_SunMoonEmblemOpened", "CUR_IronFinished"},
      {"Curiosity::CUR_FaceChestZoom", "CUR_EyePlaced", "CUR_MovieWatched"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(ShownThenGone(asks, {c.hint}, c.shown_after, c.gone_from)) << c.hint;
}

}  // namespace
}  // namespace cindral::app
