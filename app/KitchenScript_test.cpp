// The kitchen's development script, played by touches in the game's content to the kitchen's
// end. The eyepiece, owned by then in the whole game, is given after the development entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/levels/kitchen/KitchenData.h"

namespace cindral::app {
namespace {

using KitchenScriptTest = testing::AreaScriptTest;

// The stove's and the pit's checkpoints, which every order of the kitchen reaches, then `more`.
std::vector<std::string> StoveAndPitThen(const std::vector<std::string>& more) {
  std::vector<std::string> names = {
      "KIT_StoveFlintReached", "KIT_StoveTinderPlaced", "KIT_StoveLit", "KIT_StoveKettleTaken",
      "KIT_StoveWoodPlaced", "KIT_StoveSeenThroughEyepiece", "KIT_StoveOvenOpened",
      "KIT_StoveRewardTaken", "KIT_PitHookHung", "KIT_PitBucketTaken", "KIT_PitCrateOpened",
      "KIT_PitLeverPulled", "KIT_PitWheelPlaced", "KIT_PitGrilleOpened", "KIT_PitBellsRung",
      "KIT_PitRewardTaken"};
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// At the hub first, the house's two threads that reach into the kitchen: the lens on receiver #59
// starts its water and wakes the pantry's bolt, the cog on receiver #67 reveals the pantry and
// wakes its knob and bolt, both across scenes while the kitchen is not loaded. In the kitchen, the
// tinder, the firewood and the hook are taken from their pickups on its first face; the stove's
// three knobs bring the camera to the flue, the dial and the flint, the bottle's cap wakes its
// label. The tinder, dragged from the bar, arms the flint, which a circling finger charges (the
// ignition); the kettle is taken, the firewood placed, the grate arms the stove's eyepiece view and
// the eyepiece, put on by its button, shows it; the damper and the oven door open the oven and its
// reward is taken. The player leaves there (pinches back from the oven's face to the first face
// and out of it: the leave question, then the hub) and comes back by the kitchen's entrance, to
// the kitchen as it was left. The pit by touches: the hook hung, the bucket the water woke taken,
// the crate opened and its wheel's prompt closed, the lever pulled, the wheel placed, the grille
// opened, the bells pulled in their order, the plug taken. The lantern taken, the stairs' three
// steps in their order (the last lights the lantern in the bar); then the plug pushed home (the pit
// floods). The bottle's label gives the funnel and reveals the final item's pickup; the funnel's
// prompt opens its examine view with no back button of its own: an item of the bar opened and
// closed brings the scene back. The final item, handed over under the house's name, is taken and
// its prompt closed. Then the pantry: the knob, its cutscene, the shelf, the dumbwaiter's tray,
// which wakes the key, the key and its prompt, then the jar and its prompt, which end the kitchen:
// marked unlocked, its final cutscene, left to the hub with the house's kitchen event, where the
// area-complete screen's Continue frees the input.
TEST_F(KitchenScriptTest, PlaysTheStoveThePitTheBottleTheFinalItemAndThePantryToItsEnd) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Kitchen", log, &report));
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Kitchen"));
  // Every object a chain switches, places or animates carries what its node needs.
  EXPECT_EQ(log.Count(engine::LogLevel::kWarning), 0)
      << engine::Join(log.Messages(engine::LogLevel::kWarning), "\n");
  for (const char* face :
       {"KIT_FaceStoveFlue", "KIT_FaceStoveDial", "KIT_FaceStoveFlint", "KIT_FaceStoveHob",
        "KIT_FaceStoveFirebox", "KIT_StoveBody", "KIT_FaceStoveBack", "KIT_FaceStoveOven",
        "KIT_FacePitHook", "KIT_FacePitCrate", "KIT_FacePitLever", "KIT_FacePitGrille",
        "KIT_FacePitDrawer", "KIT_FacePitFlood"})
    EXPECT_TRUE(log.Contains(std::string("Face: ") + face)) << face;
  EXPECT_TRUE(ReachesCheckpoints(
      log, StoveAndPitThen({"KIT_PitPlugged", "KIT_BottleOpened", "KIT_FinalItemCollected"}),
      Reach::kAtLeastOnce));
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"DOL_LensPlaced", "DOL_CogPlaced", "KIT_StairsStage1", "KIT_StairsStage2",
       "KIT_StairsStage3", "KIT_FinalItemCollected", "KIT_PantryOpened", "KIT_PantryKeyTaken"},
      Reach::kOnceEachInOrder));
  // The last stage lit the lantern the house's receiver asks for.
  EXPECT_TRUE(log.Contains("KIT_Lantern (Lit)")) << log.Dump();
  for (const char* face : {"KIT_FacePantryInside", "KIT_FacePantryJar", "KIT_FaceKitchenEnd"})
    EXPECT_TRUE(log.Contains(std::string("Face: ") + face)) << face;
  EXPECT_TRUE(SendsEventOnce(log, "KIT_WaterPitOpened"));
  EXPECT_TRUE(SendsEventOnce(log, "DOL_FlashDone"));
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Kitchen"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "The area Kitchen is unlocked")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Area Kitchen finished")) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

// The kitchen in either order its water pit and its stove's kettle may come: the kitchen's own
// script (the kettle, then the pit) and the pit played whole before the stove is lit. Each plays
// by touches to the kitchen's end, leaves and comes back to the kitchen as it left it, with a hint
// asked for after every checkpoint. The pit's way in, its hook's slot, is hinted only while the
// slot waits (the kettle offers it, and a pit already open has nothing there to offer), and the
// bells' pulls only while the bells wait.
struct KitchenOrder {
  const char* script;
  // Checkpoints that must come once each, in this order.
  std::vector<std::string> order;
  // Whether the ask after the kettle shows the pit's way in.
  bool way_in_after_the_kettle;
};

class KitchenOrderTest : public testing::AreaScriptTest,
                         public ::testing::WithParamInterface<KitchenOrder> {};

TEST_P(KitchenOrderTest, PlaysToTheEndAndThePitsHintsNameOnlyWhatIsStillToDo) {
  const KitchenOrder& row = GetParam();
  hint_asks_ = true;
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Kitchen", log, &report, 1200.0f, row.script));
  EXPECT_TRUE(ComesBackAsLeft(report, log, "Kitchen"));
  EXPECT_EQ(log.Count(engine::LogLevel::kWarning), 0)
      << engine::Join(log.Messages(engine::LogLevel::kWarning), "\n");
  EXPECT_TRUE(ReachesCheckpoints(log, row.order, Reach::kOnceEachInOrder));
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      StoveAndPitThen({"KIT_StairsStage1", "KIT_StairsStage2", "KIT_StairsStage3", "KIT_PitPlugged",
                       "KIT_BottleOpened", "KIT_FinalItemCollected", "KIT_PantryOpened",
                       "KIT_PantryKeyTaken"}),
      Reach::kOnceEach));
  EXPECT_TRUE(SendsEventOnce(log, "CUT_DOL_Kitchen"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Area Kitchen finished")) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));

  const std::vector<HintAsk> asks = HintAsks(log);
  const std::string way_in = std::string("Kitchen::") + levels::kWaterPitWayIn;
  const std::string pulls = std::string("Kitchen::") + levels::kWaterPitHinted;
  const int kettle = AskAfter(asks, "KIT_StoveKettleTaken");
  ASSERT_GE(kettle, 0) << log.Dump();
  EXPECT_EQ(asks[static_cast<size_t>(kettle)].hint == way_in, row.way_in_after_the_kettle)
      << asks[static_cast<size_t>(kettle)].hint;
  const int grille = AskAfter(asks, "KIT_PitGrilleOpened");
  ASSERT_GE(grille, 0) << log.Dump();
  EXPECT_EQ(asks[static_cast<size_t>(grille)].hint, pulls);
  const int hung = AskAfter(asks, "KIT_PitHookHung");
  const int rung = AskAfter(asks, "KIT_PitBellsRung");
  ASSERT_GE(hung, 0) << log.Dump();
  ASSERT_GE(rung, 0) << log.Dump();
  for (size_t i = 0; i < asks.size(); ++i) {
    const int at = static_cast<int>(i);
    if (at >= hung) {
      EXPECT_NE(asks[i].hint, way_in) << "after " << asks[i].checkpoint;
    }
    if (at < grille || at >= rung) {
      EXPECT_NE(asks[i].hint, pulls) << "after " << asks[i].checkpoint;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, KitchenOrderTest,
    ::testing::Values(
        KitchenOrder{"Kitchen",
                     {"KIT_StoveKettleTaken", "KIT_PitHookHung", "KIT_PitGrilleOpened",
                      "KIT_PitBellsRung"},
                     true},
        KitchenOrder{"KitchenPitFirst",
                     {"KIT_PitHookHung", "KIT_PitGrilleOpened", "KIT_PitBellsRung",
                      "KIT_PitRewardTaken", "KIT_StoveLit", "KIT_StoveKettleTaken"},
                     false}),
    [](const ::testing::TestParamInfo<KitchenOrder>& info) {
      return std::string(info.param.script);
    });

}  // namespace
}  // namespace cindral::app
