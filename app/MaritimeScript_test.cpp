// The maritime area's development script. Its entry (left out where the playthrough includes
// it) closes the tutorial's two opening messages, takes the doll's house's medallion from the
// hub's pickup #57 by a touch (the pickup woken as the house's own thread wakes it) and enters
// the area past its gate with the sea chart and the doll's house's gazebo in the state BellRung
// its bell gives it (the hub's thread into the area rings it). Then, by touches:
// - the strongbox's four first mechanisms by taps;
// - the area's final item and the medallion revealed, taken and examined (the medallion gives
//   the doll's house's DOL_Medallion, the one taken at the hub, its state Polished);
// - the dumbwaiter's two cranks turned to their stops by drags (its completion, the kitchen's
//   tray made active, leaves no line in the log; the run's exit code says the drags were played);
// - the chart dragged from the bar onto MAR_ChartReceiver, the pull handle MAR_PullHandle dragged
//   down to its end and the wheel MAR_Wheel tapped: the finale's cutscene ends on MAR_FaceBridge
//   and wakes the strongbox's receiver, which the gazebo needs later;
// - the propeller taken from its pickup and dragged onto the submarine's MAR_SubmarineReceiverA:
//   its tour of the overview and the tower ends with the submarine's first checkpoint; its valves
//   MAR_SubmarineValveA and B tapped in turn (the first shows the valves' face and wakes the
//   second, the second points the hint at the radio's receiver);
// - the radio valve taken from its pickup and dragged onto MAR_RadioReceiver; the player leaves
//   there (pinches back to the first face and out of it) and comes back by the area's entrance
//   to the area as it was left; the radio's switch
//   MAR_RadioSwitch turned on by a finger and its dial MAR_RadioDial tapped (its solve offers the
//   curiosity lens hint, with no log line);
// - the submarine's left handle MAR_SubmarineHandleLeft dragged to its first segment (the drive
//   tilts forward), its lift lever MAR_SubmarineLiftLever dragged down (the lift goes down and is
//   released at its bottom), up and down again: the lift's first phase is saved; the hologram's
//   depth lever MAR_SubmarineHologramLever pushed up four times (it springs back to its middle
//   each time), which raises the hologram to the top of its travel where its target is, and the
//   eyepiece put on by its HUD button, under which the hologram held there is solved: the lift returns and enters its second
//   phase; the lever down, up and down again: the lift halts at its lower bottom, cutscene 3 plays
//   and the lift's pickup MAR_SubmarineLogbook wakes;
// - the pickup tapped and its message closed: it hands out the crank handle, dragged onto the
//   submarine's MAR_SubmarineReceiverB, which shows its controls' face;
// - the hatch face MAR_FaceSubmarineHatch double-tapped by its link on the controls' face, which
//   zooms into the miniature, and there the periscope MAR_SubmarinePeriscope turned a quarter
//   turn: the zoom view takes the player back out with cutscene 4 onto the miniature's face;
// - the gazebo dragged onto the strongbox's receiver DOL_GazeboLid; MAR_StrongboxB1 and B2
//   tapped, MAR_StrongboxSlider dragged to its end, MAR_StrongboxB3 and B4 tapped; the cover
//   lifted by its grip to its top and let go (it falls back onto the box, which opens);
//   MAR_StrongboxContents tapped and its prompt closed: the contents are taken under the doll's
//   house's name DOL_Gear, the area is marked unlocked, the event CUT_DOL_Strongbox goes to
//   the doll's house and the player is taken to the hub, where the area-complete screen is left
//   by its Continue button. The player leaves holding what the area hands over: the gear and the
//   polished medallion for the hub, the examined medallion and the final item for the Japanese
//   shelves.
//
// Not played: the pickup's unsolve (nothing in the game unsolves a pickup), and the final
// sequence, which needs the curiosity area's blackboard flag (the anatomical model's tuning
// cannot be played in the game as it stands).
#include <gtest/gtest.h>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class MaritimeScriptTest : public testing::AreaScriptTest {};

TEST_F(MaritimeScriptTest, TheAreaPlaysByTouchesThroughTheSubmarinesLiftToTheStrongboxsEndAndTheHub) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Maritime", log, &report));
  EXPECT_EQ(Lines(log, "The area Maritime is ready"), 2) << "the entry and the return";
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Maritime"));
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
  // The lift's first phase, the hologram's return, the halt at the lower bottom, the pickup
  // that hands out the crank handle, the periscope's way out of the miniature and, with the
  // curiosity model finished before, the compass and the last valve's departure, in turn,
  // after the radio.
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"MAR_RadioValvePlaced", "MAR_SubmarineLiftLowered", "MAR_SubmarineLiftReturned",
       "MAR_SubmarineLiftStopped", "MAR_SubmarineLogbookTaken", "MAR_SubmarineCrankPlaced",
       "MAR_SubmarineSurfaced", "MAR_SubmarineDeparted"},
      Reach::kOnceEachInOrder));
  EXPECT_EQ(Lines(log, "Face: MAR_FaceSubmarineHatch"), 1) << "the zoom into the miniature";
  EXPECT_GT(FirstLine(log, "Face: MAR_FaceSubmarineMiniature"),
            FirstLine(log, "Face: MAR_FaceSubmarineHatch"));
  EXPECT_EQ(Lines(log, "AutoPlay: The eyepiece is given"), 1);
  EXPECT_EQ(Lines(log, "Face: MAR_FaceSubmarineControls"), 1);
  EXPECT_GT(FirstLine(log, "Checkpoint reached: MAR_SubmarineValvesOpened"),
            FirstLine(log, "Checkpoint reached: MAR_SubmarineZoomReady"));

  // The strongbox's second chain (the gazebo taken only in its state BellRung), its opening
  // and the departure, after its first.
  EXPECT_TRUE(
      ReachesCheckpoints(log,
                         {"MAR_StrongboxA4Solved", "MAR_StrongboxItemPlaced",
                          "MAR_StrongboxB2Solved", "MAR_StrongboxB4Solved", "MAR_StrongboxOpened"},
                         Reach::kOnceEachInOrder));
  EXPECT_EQ(Lines(log, "The area Maritime is unlocked"), 1);
  EXPECT_GT(FirstLine(log, "The area Maritime is unlocked"),
            FirstLine(log, "Checkpoint reached: MAR_StrongboxOpened"));
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Strongbox"));
  EXPECT_GT(FirstLine(log, "Cross-scene event sent: CUT_DOL_Strongbox"),
            FirstLine(log, "The area Maritime is unlocked"));
  EXPECT_EQ(Lines(log, "Area Maritime finished in"), 1) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));

  // Only what stands for earlier play is given; the medallion comes from the hub's pickup.
  EXPECT_EQ(Lines(log, "AutoPlay: Giving the item"), 2) << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Giving the item DOL_Medallion"), 0);
  EXPECT_EQ(Lines(log, "AutoPlay: Held at the section's end: DOL_Gear, DOL_Medallion (Polished), "
                       "JPN_PagodaInsert, MAR_Medallion"),
            1)
      << log.Dump();
}

}  // namespace
}  // namespace cindral::app
