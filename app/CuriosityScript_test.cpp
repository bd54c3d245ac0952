// The curiosity area's development script: from the game scene (the tutorial's two opening
// messages closed) into the area, then the area's main thread by touches to its end: the eight
// items its receivers and sockets take picked up from their pickups on the first face (nothing
// else hands them over), each prompt closed, the cabinet's lock, the four items dragged from the
// inventory bar onto their receivers, the three pickups and their prompts, the ring turned two
// segments, the lever and the star chart, whose solve reveals the final item, taken and examined,
// the sun-and-moon emblem tapped open and its two found-item prompts closed, the iron's latch,
// reward release and pickup tapped and its key examined, the anatomical model's four items dragged
// onto their sockets, its key and lens taken, its chest zoomed into by a pinch (the movie), its
// viewer lever, clasp, model and check button tapped, until the area is left for the hub.
//
// Not played yet: the model's material piece (its two materials, set by the piece's selector and
// knobs, end in CUR_AnatomyComplete and the event CUR_AnatomicalModelDone the maritime
// submarine waits for) and the globe. The check button's solve starts the piece's tuning, but
// the piece answers its knobs only while its two loops sound, and the game has no audio manager
// or bank for them yet (nor does the frame give the piece its second knob, selector or tuning).
#include <gtest/gtest.h>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class CuriosityScriptTest : public testing::AreaScriptTest {};

TEST_F(CuriosityScriptTest, TheAreaPlaysByTouchesToItsEndAndTheHub) {
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Curiosity", log));
  EXPECT_EQ(Lines(log, "The area Curiosity is ready"), 1);

  // The area's checkpoints, once each and in the order the script earns them.
  EXPECT_TRUE(ReachesCheckpoints(
      log, {"CUR_CabinetOpened",      "CUR_BrassBirdPlaced",     "CUR_FeatherTaken",
            "CUR_ShelfFilled",        "CUR_DrawerFilled",        "CUR_CompassTaken",
            "CUR_PedestalFilled",     "CUR_RingActivated",       "CUR_ChartSeen",
            "CUR_FinalItemCollected", "CUR_SunMoonEmblemOpened", "CUR_IronFinished",
            "CUR_JawPlaced",          "CUR_HeartPlaced",         "CUR_KeyTaken",
            "CUR_EyePlaced",          "CUR_MovieWatched",        "CUR_LensTaken",
            "CUR_HandPlaced",         "CUR_ViewerRaised",        "CUR_ModelReleased",
            "CUR_ModelSolved"},
      Reach::kOnceEachInOrder));

  // The event the house plays its curiosity cutscene on.
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Curiosity"));
  // The area is marked unlocked, and the script ends back at the hub with no input block held.
  EXPECT_EQ(Lines(log, "Area Curiosity finished in"), 1) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

}  // namespace
}  // namespace cindral::app
