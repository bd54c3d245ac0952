// The maritime area's development script: from the game scene (the tutorial's two opening
// messages closed) into the area, then the strongbox's four first mechanisms by taps and the
// area's final item and the medallion revealed, taken and examined (the medallion gives the
// doll's house's DOL_Medallion its state Polished), then the dumbwaiter's two cranks turned to
// their stops by drags (its completion, the kitchen's tray made active, leaves no line in the
// log; the run's exit code says the drags were played).
//
// The strongbox goes no further: its next step drops the doll's house's DOL_Gazebo, in the
// state BellRung its bell gives it, onto the strongbox's DOL_GazeboLid, and the game has no
// definition of that item yet, the development entry gives no item state, and the strongbox's
// DOL_GazeboLid is found as the hub's object of that name. Once those are mended, the steps
// are: DOL_Gazebo dragged onto DOL_GazeboLid; MAR_StrongboxB1 and B2 tapped;
// MAR_StrongboxSlider dragged to MAR_StrongboxSliderEnd; MAR_StrongboxB3 and B4 tapped;
// MAR_StrongboxCoverGripLow dragged to MAR_StrongboxCoverGripHigh (40 moves; the cover, let go
// at its top, falls back onto the box); MAR_StrongboxContents tapped and its prompt closed by a
// tap on MAR_Backdrop, until the event MAR_StrongboxEmptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class MaritimeScriptTest : public testing::AreaScriptLogTest {};

TEST_F(MaritimeScriptTest,
       TheStrongboxsFirstMechanismsTheFinalItemMedallionAndDumbwaiterPlayByTouches) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Maritime"), 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Maritime is ready"), 1);
  EXPECT_EQ(Lines(log, "Face: MAR_FaceStrongboxA3"), 1);
  EXPECT_EQ(Lines(log, "Face: MAR_FaceStrongboxA4"), 1);
  EXPECT_EQ(Lines(log, "Checkpoint reached: MAR_StrongboxA4Solved"), 1);
  EXPECT_EQ(Lines(log, "Checkpoint reached: MAR_FinalItemCollected"), 1);
  EXPECT_EQ(Lines(log, "Checkpoint reached: MAR_MedallionFound"), 1);
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
