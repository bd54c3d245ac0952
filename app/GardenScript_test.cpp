// The garden's development script, played in the game's content: from the game scene into the
// garden past its gate, then by touches from the entry face to the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "app/AutoPlayCommand.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

class GardenScriptTest : public testing::AreaScriptTest {};

// The garden wakes without an error of its own and plays by touches to its end: the lock's chest
// and its pickup, the jug's, lens's and cog's pickups on the first face, the back wall (key, its
// two pickups, the second on a face picked from the first face, its solve); the player leaves by a
// pinch out of the first face and comes back by the garden's entrance; the jug on the fountain, its
// path puzzle by a tap on each of the six pieces, its second item and its pickup, the three columns
// through the eyepiece, the scrying bowl and its reward. Taking the reward reveals the keepsake,
// marks the garden unlocked and leaves it through the exit cutscene with the cross-scene event
// CUT_DOL_Garden. Back in the garden from the hub, the keepsake's pickup takes the reward and is
// examined; the script ends there with no input blocked. The garden it came back to is the one it
// left, though nothing was saved in between (the script starts in the game scene directly, which
// saves nothing): the first visit's pickups and the reward stay taken, and the garden as the script
// leaves it at the end is kept with them.
TEST_F(GardenScriptTest, TheGardenPlaysByTouchesFromItsLockToTheWayOutAndBackForItsKeepsake) {
  engine::LogCapture log;
  AutoPlayReport report;
  const int code = PlayFile(content_ / "areas" / "Garden.json", 600.0f, {}, &report);
  ASSERT_EQ(code, 0) << log.Dump();
  // Back before the fountain, and again for the keepsake after the way out.
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Garden", 2));
  ASSERT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Entering the area Garden")) << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"GAR_AreaRevealed", "GAR_AreaPickupTaken", "GAR_AreaSeedPickup", "GAR_BackWallPlaced",
       "GAR_BackWallSecondPickup", "GAR_BackWallDone", "GAR_FountainPlaced", "GAR_FountainPathDone",
       "GAR_FountainDone", "GAR_ColumnADone", "GAR_ColumnBDone", "GAR_ColumnCDone"},
      Reach::kAtLeastOnce));
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Garden"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Area Garden finished")) << log.Dump();
  // The keepsake is the revisit's: it comes after the way out.
  EXPECT_TRUE(ReachesCheckpoints(log, {"GAR_FinalItemCollected"}, Reach::kOnceEach));
  EXPECT_GT(FirstLine(log, "Checkpoint reached: GAR_FinalItemCollected"),
            FirstLine(log, "Cross-scene event sent: CUT_DOL_Garden"));
  EXPECT_TRUE(EndsWithInputFree(log));

  ASSERT_FALSE(report.section_states.empty());
  const std::string& end = report.section_states.back();
  const size_t from = end.find("scene Garden version");
  ASSERT_NE(from, std::string::npos) << "the garden is not kept as it was left\n" << end;
  const std::string garden = end.substr(from, end.find("\nscene ", from + 1) - from);
  for (const char* item :
       {"GAR_AreaPickup", "GAR_AreaSeedPickup", "GAR_Reward", "GAR_FinalItemPickup"}) {
    SCOPED_TRACE(item);
    EXPECT_NE(garden.find(std::string("<State object=\"") + item +
                          R"(" record="PuzzleItemState" type="InventoryItemPickup"><Data )"
                          R"(name="solved"><bool v="true"></bool>)"),
              std::string::npos)
        << garden;
  }
}

}  // namespace
}  // namespace cindral::app
