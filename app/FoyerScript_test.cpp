// The foyer's development script, played in the game's content: from the game scene into the
// foyer past its gate, then by touches from the entry face to the way out, with a trip to the
// doll's house in between.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/foyer/FOY_FinalItem.h"

namespace cindral::app {
namespace {

class FoyerScriptTest : public testing::AreaScriptTest {};

// The foyer wakes without an error of its own and plays by touches to its end: the first
// medallion taken, fitted and placed, the cube turned through the eyepiece to both targets, each
// flash's pickup taken, the first stage's button pair. The second medallion fits only once the
// doll's house's medallion puzzle is solved while it is held: the back gesture from the first
// face asks to leave and, left to run out, leaves; the puzzle is solved at the house, and its
// entrance leads back. Then the second medallion placed, the mirror's messages, the rotators
// turned, the second and third stages, the crank handle (the foyer is marked unlocked) and the
// final item revealed and taken; the crank handle's cutscene over, the doll's house saves its
// checkpoint for it. The leave-area question takes the player back to the house, where the
// area-complete screen is closed by its button, with no input left blocked. The foyer the player
// comes back to is the one left, but for what the house set there meanwhile: the second
// medallion's socket, woken by the house's medallion puzzle, and the final item's lock, which
// the spring put back to its locked state.
TEST_F(FoyerScriptTest, TheFoyerPlaysByTouchesToItsEndWithATripToTheHouseForTheSecondMedallion) {
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_TRUE(PlaysWithoutErrors("Foyer", log, &report));
  EXPECT_TRUE(
      ComesBackAsLeft(report, log, "Foyer", 1, {"FOY_MedallionSocketB", "FOY_FinalItemLock"}));
  EXPECT_EQ(Lines(log, "Area Foyer entered at face FoyerFace"), 2) << log.Dump();
  EXPECT_EQ(Lines(log, "Leaving the area Foyer"), 2) << log.Dump();
  EXPECT_TRUE(ReachesCheckpoints(
      log,
      {"FOY_Opened", "FOY_StagesDone", "FOY_MedallionFitted", "FOY_FirstItemPlaced",
       "FOY_FirstFlashSeen", "FOY_SecondFlashSeen", "FOY_RevealDone", "FOY_FinalRevealed",
       "HUB_MedallionFitted", "FOY_SecondItemPlaced", "FOY_MessagesRead", "FOY_FinalFaceSet",
       "FOY_CubeSolved", "FOY_FinalItemCollected"},
      Reach::kOnceEachInOrder));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "The area Foyer is unlocked")) << log.Dump();
  EXPECT_EQ(Lines(log, "Checkpoint reached: DOL_FoyerCrankSeen"), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "AutoPlay: Area Foyer finished")) << log.Dump();
  EXPECT_TRUE(EndsWithInputFree(log, /*at_the_hub=*/true));
}

// A stuck player asking after every checkpoint: once the final item is collected, the foyer's
// last hints are done with (its lock's, which its solve retires) and the ask shows what the
// house asks next, the receiver of the medallion the player holds; no hint points at a slot of
// the house that nothing hears.
TEST_F(FoyerScriptTest, OnceTheFinalItemIsTakenTheHintsLeadToTheHousesMedallionReceiver) {
  hint_asks_ = true;
  engine::LogCapture log;
  ASSERT_TRUE(PlaysWithoutErrors("Foyer", log, nullptr, 1200.0f));
  const std::vector<HintAsk> asks = HintAsks(log);
  const int collected = AskAfter(asks, "FOY_FinalItemCollected");
  ASSERT_GE(collected, 0) << log.Dump();
  EXPECT_EQ(asks[collected].hint,
            std::string(levels::kHubScene) + "::" + levels::kHouseMedallionReceiver);
  for (size_t i = static_cast<size_t>(collected); i < asks.size(); ++i)
    EXPECT_NE(asks[i].hint, "Foyer::FOY_FinalItemLock") << "after " << asks[i].checkpoint;
  for (const HintAsk& ask : asks)
    EXPECT_EQ(ask.hint.find("FinalItemSlot"), std::string::npos) << ask.checkpoint;
}

// The foyer's script with the polished medallion placed on the house's receiver while the
// player is at the house between the foyer's two parts, as a player who played the maritime
// area and the art room first would have it.
std::filesystem::path WithTheMedallionPlaced(const std::filesystem::path& content,
                                             const std::filesystem::path& folder) {
  std::ifstream in(content / "areas" / "Foyer.json");
  nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  EXPECT_FALSE(file.is_discarded());
  file["prefabs"]["AutoPlay/DragPolishedMedallion"] = {
      {"components",
       {{{"type", "AutoPlayDragInventory"}, {"fields", {{"item", levels::kHouseMedallion}}}}}}};
  nlohmann::json& steps = file["scripts"][0]["sections"][0]["steps"];
  nlohmann::json played = nlohmann::json::array();
  for (const nlohmann::json& step : steps) {
    played.push_back(step);
    if (step.value("action", "") == "AutoPlay/GivePolishedMedallion")
      played.push_back({{"kind", "Action"},
                        {"action", "AutoPlay/DragPolishedMedallion"},
                        {"target", levels::kHouseMedallionReceiver},
                        {"wait", 2},
                        {"until", {{"checkpoint", "DOL_ArtRoomOpened"}}}});
  }
  EXPECT_EQ(played.size(), steps.size() + 1) << "no step gives the polished medallion";
  steps = played;
  const std::filesystem::path script = folder / "medallion-placed.json";
  std::ofstream(script) << file.dump();
  return script;
}

struct FoyerEnd {
  const char* name;
  bool medallion_placed;
};

class FoyerEndTest : public testing::AreaScriptTest,
                     public ::testing::WithParamInterface<FoyerEnd> {};

// The house lets the foyer end before or after its medallion receiver has taken the polished
// medallion. Either way the collection opens the examine view, on the keepsake just taken, and
// its back button leaves it; the ask after the collection shows the receiver's hint only while
// the receiver still waits for the medallion.
TEST_P(FoyerEndTest, TheCollectionExaminesTheKeepsakeAndHintsTheReceiverOnlyWhileItWaits) {
  const FoyerEnd& row = GetParam();
  hint_asks_ = true;
  const std::filesystem::path script = row.medallion_placed
                                           ? WithTheMedallionPlaced(content_, folder_)
                                           : content_ / "areas" / "Foyer.json";
  engine::LogCapture log;
  ASSERT_EQ(PlayFile(script, 1200.0f), 0) << log.Dump();
  EXPECT_EQ(ErrorsOfTheArea(log), std::vector<std::string>()) << log.Dump();
  const int placed = FirstLine(log, "Checkpoint reached: DOL_ArtRoomOpened");
  const int collected = FirstLine(log, "Checkpoint reached: FOY_FinalItemCollected");
  ASSERT_GE(collected, 0) << log.Dump();
  EXPECT_EQ(placed >= 0 && placed < collected, row.medallion_placed) << log.Dump();
  EXPECT_GT(FirstLine(log, "AutoPlay: Action AutoPlay/ExamineBack"), collected) << log.Dump();
  const int held = FirstLine(log, "AutoPlay: Held at the section's end:");
  ASSERT_GE(held, 0) << log.Dump();
  EXPECT_NE(log.Entries()[static_cast<size_t>(held)].message.find(levels::FOY_FinalItem::kKeepsake),
            std::string::npos)
      << log.Entries()[static_cast<size_t>(held)].message;

  const std::vector<HintAsk> asks = HintAsks(log);
  const int ask = AskAfter(asks, "FOY_FinalItemCollected");
  ASSERT_GE(ask, 0) << log.Dump();
  const std::string receiver =
      std::string(levels::kHubScene) + "::" + levels::kHouseMedallionReceiver;
  if (row.medallion_placed) {
    for (size_t i = static_cast<size_t>(ask); i < asks.size(); ++i)
      EXPECT_NE(asks[i].hint, receiver) << "after " << asks[i].checkpoint;
  } else {
    EXPECT_EQ(asks[static_cast<size_t>(ask)].hint, receiver);
  }
}

INSTANTIATE_TEST_SUITE_P(Foyer, FoyerEndTest,
                         ::testing::Values(FoyerEnd{"MedallionHeld", false},
                                           FoyerEnd{"MedallionPlacedFirst", true}),
                         [](const ::testing::TestParamInfo<FoyerEnd>& info) {
                           return std::string(info.param.name);
                         });

// The playthrough plays the foyer in two parts, the second only once the house's spring has
// reopened it: the first, through the house's medallion puzzle, must hand over the bulb the
// house's first receiver takes, and leaves the foyer unfinished with its final item untaken.
TEST_F(FoyerScriptTest, TheFirstPartHandsOverTheHousesBulbAndLeavesTheFinalItem) {
  std::ifstream in(content_ / "areas" / "Foyer.json");
  nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(file.is_discarded());
  nlohmann::json& steps = file["scripts"][0]["sections"][0]["steps"];
  nlohmann::json kept = nlohmann::json::array();
  bool split = false;
  for (const nlohmann::json& step : steps) {
    kept.push_back(step);
    if (step.contains("until") &&
        step["until"].value("checkpoint", "") == std::string("HUB_MedallionFitted")) {
      split = true;
      break;
    }
  }
  ASSERT_TRUE(split) << "no step waits for the house's medallion puzzle";
  steps = kept;
  const std::filesystem::path script = folder_ / "first-part.json";
  std::ofstream(script) << file.dump();

  engine::LogCapture log;
  ASSERT_EQ(PlayFile(script, 600.0f), 0) << log.Dump();
  const int held = FirstLine(log, "AutoPlay: Held at the section's end:");
  ASSERT_GE(held, 0) << log.Dump();
  EXPECT_NE(log.Entries()[static_cast<size_t>(held)].message.find(levels::kFoyerHouseItem),
            std::string::npos)
      << log.Entries()[static_cast<size_t>(held)].message;
  EXPECT_EQ(Lines(log, "Checkpoint reached: FOY_FinalItemCollected"), 0) << log.Dump();
  EXPECT_EQ(Lines(log, "The area Foyer is unlocked"), 0) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
