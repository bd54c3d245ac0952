// The foyer's development script, played in the game's content: from the game scene into the
// foyer past its gate, then by touches from the entry face.
#include <gtest/gtest.h>

#include "app/AreaScriptHintLine.h"
#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class FoyerScriptTest : public testing::AreaScriptTest {};

// The foyer wakes without an error of its own, and the opening item opens by a tap and saves
// its checkpoint with no input left blocked. The script stops there: the first pickup needs the
// game scene's item prompt, inventory bar and the foyer items' inventory definitions, which the
// game scene does not have yet; the rest of the foyer's thread follows from that pickup.
TEST_F(FoyerScriptTest, TheFoyerWakesCleanAndItsOpeningItemOpensByATap) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Foyer"), 0) << log.Dump();
  EXPECT_TRUE(testing::WithoutTheHintLine(ErrorsOfTheArea(log)).empty()) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Entering the area Foyer")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Checkpoint reached: FOY_FirstItemPlaced"))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Section 1 done")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, ", input blocks 0")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
