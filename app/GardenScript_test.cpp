// The garden's development script, played in the game's content: from the game scene into the
// garden past its gate, then by touches from the entry face to the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "app/AutoPlayCommand.h"
#include "engine/base/Log.h"
#include "game/levels/garden/GardenData.h"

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
  const int code = PlayFile(content_ / "areas" / "Garden.json", 600.0f, {"Garden"}, &report);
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

// The garden in either order its back wall and its columns may come: the garden's own script (the
// back wall, the fountain, then the columns) and the columns played right after the first face's
// pickups, before the back wall. Each plays by touches to the way out and back for the keepsake,
// with a hint asked for after every checkpoint. Each hint of the garden's puzzles is shown only
// while what it names is still to do: the wall key's receiver until the key is placed, the jug's
// fountain until the jug is on it, the columns' first piece until it is tapped, and the scrying
// bowl, which the columns' end offers, until the bowl is reached.
struct GardenOrder {
  const char* script;
  // Checkpoints that must come once each, in this order.
  std::vector<std::string> order;
};

class GardenOrderTest : public testing::AreaScriptTest,
                        public ::testing::WithParamInterface<GardenOrder> {};

TEST_P(GardenOrderTest, PlaysToTheEndAndEachHintNamesOnlyWhatIsStillToDo) {
  const GardenOrder& row = GetParam();
  hint_asks_ = true;
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Garden", log, &report, 1200.0f, row.script));
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Garden", 2));
  EXPECT_TRUE(ReachesCheckpoints(log, row.order, Reach::kOnceEachInOrder));
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"GAR_AreaRevealed", "GAR_AreaPickupTaken", "GAR_AreaSeedPickup", "GAR_BackWallPlaced",
       "GAR_BackWallSecondPickup", "GAR_BackWallDone", "GAR_FountainPlaced", "GAR_FountainPathDone",
       "GAR_FountainDone", "GAR_ColumnAOpened", "GAR_ColumnADone", "GAR_ColumnBOpened",
       "GAR_ColumnBDone", "GAR_ColumnCOpened", "GAR_ColumnCDone", "GAR_FinalItemCollected"},
      Reach::kOnceEach));
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Garden"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Area Garden finished")) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log));

  const std::vector<HintAsk> asks = HintAsks(log);
  const std::string bowl = std::string("Garden::") + levels::garden::kBowlFace;
  const int columns_done = AskAfter(asks, "GAR_ColumnCDone");
  ASSERT_GE(columns_done, 0) << log.Dump();
  EXPECT_EQ(asks[static_cast<size_t>(columns_done)].hint, bowl);
  struct Done {
    std::string hint;
    const char* from;  // from the ask after this checkpoint on it is never shown
  };
  const Done done[] = {
      {std::string("Garden::") + levels::garden::kBackWallReceiver, "GAR_BackWallPlaced"},
      {std::string("Garden::") + levels::garden::kFountainReceiver, "GAR_FountainPlaced"},
      {std::string("Garden::") + levels::garden::kColumnsFirstItem, "GAR_ColumnAOpened"},
      {bowl, "DOL_GardenDone"},
  };
  for (const Done& d : done) {
    const int from = AskAfter(asks, d.from);
    ASSERT_GE(from, 0) << "no ask after " << d.from << log.Dump();
    for (size_t i = static_cast<size_t>(from); i < asks.size(); ++i)
      EXPECT_NE(asks[i].hint, d.hint) << "after " << asks[i].checkpoint;
  }
  for (size_t i = 0; i < static_cast<size_t>(columns_done); ++i)
    EXPECT_NE(asks[i].hint, bowl) << "after " << asks[i].checkpoint;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, GardenOrderTest,
    ::testing::Values(GardenOrder{"Garden", {"GAR_BackWallDone", "GAR_FountainDone",
                                             "GAR_ColumnAOpened", "GAR_ColumnCDone"}},
                      GardenOrder{"GardenColumnsFirst", {"GAR_AreaSeedPickup", "GAR_ColumnAOpened",
                                                         "GAR_ColumnCDone", "GAR_BackWallPlaced",
                                                         "GAR_BackWallDone", "GAR_FountainDone"}}),
    [](const ::testing::TestParamInfo<GardenOrder>& info) {
      return std::string(info.param.script);
    });

}  // namespace
}  // namespace cindral::app
