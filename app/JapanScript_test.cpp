// The Japanese area's development script: past the tutorial's two opening messages at the hub,
// into the area past its gate with the maritime area's medallion, then by touches:
// - the inro picked up on the area's first face and its two puzzles there (the second one's
//   release pauses hold input, so its step waits them out), which open it and give it the state
//   the shelves' first receiver asks; the inro dragged from the bar onto that receiver;
// - the watched item that wakes the shelves' first stage, the rotating item turned to its limit
//   (the camera then goes to ShelvesObject58), the three buttons there, the last of which wakes
//   the first pickup: the sea chart the maritime area's chart receiver takes;
// - watched items 7 (the camera to ShelvesObject04) and 9 (to ShelvesObject08, which wakes the
//   three parts of the reveal's combination there); the three parts tapped: the reveal's
//   cutscene ends on ShelvesObject14, whose item moves on to ShelvesObject06;
// - there the key's pickup, the key on receiver 2, the item it wakes (a clip, then receiver 3),
//   the medallion on receiver 3 (a clip, then the third pickup: the pagoda box's first piece);
// - back to the first face, the piece on the pagoda box's receiver A (its cutscene ends on
//   PagodaBoxFaceC), the slider stage's puzzle there, which opens the compartment on
//   PagodaBoxFaceB; there the pagoda's three parts and the compartment's pickup, the dragon's
//   pearl;
// - back to the first face, the three parts on the pagoda's receivers there: the third plays the
//   pagoda's finale, whose cutscene ends on PagodaBoxFaceJ and wakes the switch check puzzle.
//
// Next: the switch indicators and the final item, whose exit sends "JPN_AreaDone"; besides the
// way out, the dragon (the pearl on its receiver A), the shelves' receiver 4 and face sequence,
// the pagoda box's second piece and parts stage.
#include <gtest/gtest.h>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class JapanScriptTest : public testing::AreaScriptTest {};

TEST_F(JapanScriptTest, TheShelvesFirstHalfThePagodaBoxFirstPieceAndThePagodaPlayByTouchesWithoutErrors) {
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Japan", log));
  EXPECT_EQ(Lines(log, "The area Japan is ready"), 1);
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"JPN_InroOpened", "ShelvesObject01", "ShelvesCheckpoint16", "ShelvesCheckpoint13",
       "ShelvesCheckpoint15", "ShelvesCheckpoint14", "ShelvesPickup1", "ShelvesCheckpoint18",
       "ShelvesCheckpoint17", "ShelvesCheckpoint09", "ShelvesCheckpoint08", "ShelvesPickup2",
       "ShelvesReceiver2", "ShelvesCheckpoint01", "ShelvesReceiver3", "JPN_PagodaBoxFirstPiece",
       "PagodaBoxPickupB", "JPN_PagodaPart1Placed", "JPN_PagodaPart2Placed", "JPN_PagodaFinale"},
      Reach::kOnceEachInOrder));
  EXPECT_TRUE(EndsWithInputFree(log));
}

}  // namespace
}  // namespace cindral::app
