// The maritime area's development script: from the game scene into the area, then the
// strongbox's four first mechanisms by taps, as far as the game scene lets the area go today.
//
// Next, once the game scene's HUD has an inventory bar and a found-item prompt, the area is
// entered with the doll's house's DOL_Gazebo (rung), and the strongbox's lid is the area's own
// DOL_GazeboLid (played so with both): DOL_Gazebo dragged onto DOL_GazeboLid;
// MAR_StrongboxB1 and B2 tapped; MAR_StrongboxSlider dragged to MAR_StrongboxSliderEnd;
// MAR_StrongboxB3 and B4 tapped; MAR_StrongboxCoverGripLow dragged to MAR_StrongboxCoverGripHigh
// (40 moves; the cover, let go at its top, falls back onto the box); MAR_StrongboxContents
// tapped and its prompt closed by a tap on MAR_Backdrop, until the event MAR_StrongboxEmptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class MaritimeScriptTest : public testing::AreaScriptLogTest {};

TEST_F(MaritimeScriptTest, TheAreaWakesWithoutErrorsAndTheStrongboxsFirstMechanismsOpenByTaps) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Maritime"), 0) << log.Dump();
  EXPECT_EQ(OwnErrors(log, "Maritime"), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Maritime is ready"), 1);
  // The scene hosts the strongbox a second time beside the area graph that nests it, so each
  // of its checkpoints is recorded twice until the scene's plan hosts it once.
  EXPECT_GE(Lines(log, "Checkpoint reached: MAR_StrongboxA4Solved"), 1);
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
