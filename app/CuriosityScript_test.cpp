// The curiosity area's development script: from the game scene (the tutorial's two opening
// messages closed) into the area with the four items its receivers take, then the area's main
// thread by touches to its end: the cabinet's lock, the four items dragged from the inventory bar
// onto their receivers, the three pickups and their prompts, the ring turned two segments, the
// lever and the star chart, the final item revealed, taken and examined, until the area is left
// for the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptLogTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class CuriosityScriptTest : public testing::AreaScriptLogTest {};

TEST_F(CuriosityScriptTest, TheAreaPlaysByTouchesToItsEndAndTheHub) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Curiosity"), 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Curiosity is ready"), 1);

  // The area's checkpoints, once each and in the order the script earns them.
  const char* kCheckpoints[] = {"CUR_CabinetOpened",     "CUR_BrassBirdPlaced", "CUR_FeatherTaken",
                                "CUR_ShelfFilled",       "CUR_DrawerFilled",    "CUR_CompassTaken",
                                "CUR_PedestalFilled",    "CUR_RingActivated",   "CUR_ChartSeen",
                                "CUR_FinalItemCollected"};
  int previous = -1;
  for (const char* name : kCheckpoints) {
    const std::string line = std::string("Checkpoint reached: ") + name;
    EXPECT_EQ(Lines(log, line), 1) << name;
    int at = FirstLine(log, line);
    EXPECT_GT(at, previous) << name << " came out of order";
    previous = at;
  }

  EXPECT_EQ(Lines(log, "Cross-scene event sent: CUR_AreaLeft"), 1);
  // The area is marked unlocked, and the script ends back at the hub with no input block held.
  EXPECT_EQ(Lines(log, "Area Curiosity finished in"), 1) << log.Dump();
  EXPECT_EQ(Lines(log, "Script 1 done in scene Game"), 1);
  EXPECT_EQ(Lines(log, ", input blocks 0"), 1) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
