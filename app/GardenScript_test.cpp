// The garden's development script, played in the game's content: from the game scene into the
// garden past its gate, then by touches from the entry face to the way out.
#include <gtest/gtest.h>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class GardenScriptTest : public testing::AreaScriptTest {};

// The garden wakes without an error of its own and plays by touches to its end: the lock's
// chest and its two pickups, the back wall (key, its two pickups, its solve), the jug on the
// fountain, the three columns through the eyepiece, the scrying bowl and its reward. Taking the
// reward marks the garden unlocked and leaves it through the exit cutscene with the cross-scene
// event GAR_GardenLeft, back at the hub with no input blocked. The fountain's path puzzle after
// the jug is not played: the way out does not need it.
TEST_F(GardenScriptTest, TheGardenPlaysByTouchesFromItsLockToTheWayOut) {
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Garden", log));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Entering the area Garden")) << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"GAR_AreaRevealed", "GAR_AreaPickupTaken", "GAR_AreaSeedPickup", "GAR_BackWallPlaced",
       "GAR_BackWallSecondPickup", "GAR_BackWallDone", "GAR_FountainPlaced", "GAR_ColumnADone",
       "GAR_ColumnBDone", "GAR_ColumnCDone"},
      Reach::kAtLeastOnce));
  EXPECT_TRUE(SendsEventOnce(log, "GAR_GardenLeft"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Area Garden finished")) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

}  // namespace
}  // namespace cindral::app
