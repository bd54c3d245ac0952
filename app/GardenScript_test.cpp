// The garden's development script, played in the game's content: from the game scene into the
// garden past its gate, then by touches from the entry face.
#include <gtest/gtest.h>

#include "app/AreaScriptHintLine.h"
#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class GardenScriptTest : public testing::AreaScriptTest {};

// The garden wakes without an error of its own, and its lock reveals the chest's face by a tap:
// the camera moves there, the chest opens and the reveal's checkpoint is saved with no input
// left blocked. The script stops there: the back wall's and the fountain's placements need the
// game scene's inventory bar, and every pickup its item prompt and the items' inventory
// definitions, which the game scene does not have yet.
TEST_F(GardenScriptTest, TheGardenWakesCleanAndItsLockRevealsTheChestByATap) {
  engine::LogCapture log;
  ASSERT_EQ(Play("Garden"), 0) << log.Dump();
  EXPECT_TRUE(testing::WithoutTheHintLine(ErrorsOfTheArea(log)).empty()) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Entering the area Garden")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Face: GAR_AreaFace")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Checkpoint reached: GAR_AreaRevealed"))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Section 1 done")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, ", input blocks 0")) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
