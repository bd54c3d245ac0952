// The maritime area's development script: from the game scene (the tutorial's two opening
// messages closed) into the area with the sea chart, the propeller, the radio valve and the
// crank handle, then by touches:
// - the strongbox's four first mechanisms by taps;
// - the area's final item and the medallion revealed, taken and examined (the medallion gives
//   the doll's house's DOL_Medallion its state Polished);
// - the dumbwaiter's two cranks turned to their stops by drags (its completion, the kitchen's
//   tray made active, leaves no line in the log; the run's exit code says the drags were played);
// - the chart dragged from the bar onto MAR_ChartReceiver, the pull handle MAR_PullHandle dragged
//   down to its end and the wheel MAR_Wheel tapped: the finale's cutscene ends on MAR_FaceBridge
//   and wakes the doll's house's DOL_MaritimeBeacon;
// - the propeller dragged onto the submarine's MAR_SubmarineReceiverA: its tour of the overview
//   and the tower ends with the submarine's first checkpoint; its valves MAR_SubmarineValveA and
//   B tapped in turn (the first shows the valves' face and wakes the second, the second points
//   the hint at the radio's receiver);
// - the radio valve dragged onto MAR_RadioReceiver, the radio's switch MAR_RadioSwitch turned on
//   by a finger and its dial MAR_RadioDial tapped (its solve offers the curiosity lens hint, with
//   no log line);
// - the crank handle dragged onto the submarine's MAR_SubmarineReceiverB, which shows its
//   controls' face.
//
// Next on the submarine: its two handles MAR_SubmarineHandleLeft and Right turned to select the
// lever drive's tilt, the lift lever MAR_SubmarineLiftLever, the lift's descent, the hologram's
// dive and the lift's pickup; these machines have no level data yet. Its final sequence waits on
// the curiosity anatomical model's finale event CUR_AnatomicalModelDone, which the model's
// material piece raises only once its tuning is started, and nothing but that graph's developer
// command starts it.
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

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class MaritimeScriptTest : public testing::AreaScriptTest {};

TEST_F(MaritimeScriptTest,
       TheStrongboxsFirstMechanismsTheFinalItemMedallionAndDumbwaiterPlayByTouches) {
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Maritime", log));
  EXPECT_EQ(Lines(log, "The area Maritime is ready"), 1);
  EXPECT_EQ(Lines(log, "Face: MAR_FaceStrongboxA3"), 1);
  EXPECT_EQ(Lines(log, "Face: MAR_FaceStrongboxA4"), 1);
  EXPECT_TRUE(ReachesCheckpoints(
      log, {"MAR_StrongboxA4Solved", "MAR_FinalItemCollected", "MAR_MedallionFound"},
      Reach::kOnceEach));
  // The chart, the pull handle and the wheel, in turn.
  EXPECT_TRUE(ReachesCheckpoints(log, {"MAR_ChartPlaced", "MAR_HandlePulled", "MAR_WheelTurned"},
                                 Reach::kOnceEachInOrder));
  const int previous = FirstLine(log, "Checkpoint reached: MAR_WheelTurned");
  EXPECT_EQ(Lines(log, "Face: MAR_FaceBridge"), 1);
  EXPECT_EQ(Lines(log, "Face: MAR_FaceSubmarineTower"), 1);
  EXPECT_GT(FirstLine(log, "Checkpoint reached: MAR_SubmarineZoomReady"), previous);
  EXPECT_EQ(Lines(log, "Face: MAR_FaceSubmarineValves"), 1);
  EXPECT_GT(FirstLine(log, "Checkpoint reached: MAR_RadioValvePlaced"),
            FirstLine(log, "Checkpoint reached: MAR_SubmarineValvesOpened"));
  EXPECT_EQ(Lines(log, "MAR_Radio: switch changed"), 1) << "turned on, and left on";
  EXPECT_EQ(Lines(log, "Face: MAR_FaceSubmarineControls"), 1);
  EXPECT_GT(FirstLine(log, "Checkpoint reached: MAR_SubmarineCrankPlaced"),
            FirstLine(log, "Checkpoint reached: MAR_RadioValvePlaced"));
  EXPECT_GT(FirstLine(log, "Checkpoint reached: MAR_SubmarineValvesOpened"),
            FirstLine(log, "Checkpoint reached: MAR_SubmarineZoomReady"));
  EXPECT_TRUE(EndsWithInputFree(log));
}

}  // namespace
}  // namespace cindral::app
