// The Japanese area's development script: past the tutorial's two opening messages at the hub,
// into the area past its gate with the inro, then by touches: the inro's two puzzles on the
// area's first face (the second one's release pauses hold input, so its step waits them out),
// which open it and give it the state the shelves' first receiver asks; the inro dragged from the
// bar onto that receiver; the watched item that wakes the shelves' first stage, the rotating
// item turned to its limit (the camera then goes to ShelvesObject58), the three buttons there,
// the last of which wakes the shelves' first pickup, then watched items 7 (the camera to
// ShelvesObject04) and 9 (to ShelvesObject08).
//
// Next: the first pickup, left for now (its item is level data still to be chosen: what it
// gives serves another area), the receivers 2 to 5 with the items they expect (the shelves' key,
// whose giver is still to be found, the medallion examined in the maritime area, the dragon's
// item, the pagoda insert), the reveal and the face sequence, then the dragon, the pagoda object
// and the pagoda box, whose final item sends "JPN_AreaDone".
#include <gtest/gtest.h>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class JapanScriptTest : public testing::AreaScriptTest {};

TEST_F(JapanScriptTest, TheInroOpensAndTheShelvesFirstStagesPlayByTouchesWithoutErrors) {
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Japan", log));
  EXPECT_EQ(Lines(log, "The area Japan is ready"), 1);
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"JPN_InroOpened", "ShelvesObject01", "ShelvesCheckpoint16", "ShelvesCheckpoint13",
       "ShelvesCheckpoint15", "ShelvesCheckpoint14", "ShelvesCheckpoint18", "ShelvesCheckpoint17"},
      Reach::kOnceEach));
  EXPECT_LT(FirstLine(log, "Checkpoint reached: JPN_InroOpened"),
            FirstLine(log, "Checkpoint reached: ShelvesObject01"))
      << "the receiver takes the inro only once it is open";
  EXPECT_TRUE(EndsWithInputFree(log));
}

}  // namespace
}  // namespace cindral::app
