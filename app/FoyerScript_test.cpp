// The foyer's development script, played in the game's content: from the game scene into the
// foyer past its gate, then by touches from the entry face.
#include <gtest/gtest.h>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class FoyerScriptTest : public testing::AreaScriptTest {};

// The foyer wakes without an error of its own and plays by touches from its opening item to the
// reveal after the second medallion's pickup: the first medallion taken, fitted and placed, the
// cube turned through the eyepiece to both targets by its rings, each flash's pickup taken, with
// no input left blocked. The script stops there: the second medallion fits only once the doll's
// house's medallion puzzle (HUB_MedallionPuzzle, in the game scene) is solved while it is held,
// which takes the hub's thread out of the foyer and back; the foyer's placing of it, its stages
// and its ending follow from that.
TEST_F(FoyerScriptTest, TheFoyerPlaysByTouchesFromItsOpeningToTheSecondMedallionsReveal) {
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Foyer", log));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Entering the area Foyer")) << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"FOY_FirstItemPlaced", "FOY_StagesDone", "FOY_MedallionFitted", "FOY_Opened",
       "FOY_SecondFlashSeen", "FOY_SecondItemPlaced", "FOY_RevealDone"},
      Reach::kAtLeastOnce));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Face: FOY_Prop015")) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log));
}

}  // namespace
}  // namespace cindral::app
