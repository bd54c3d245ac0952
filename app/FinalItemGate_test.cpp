// Every area's final item is reached only through the area's chains: its development script is
// played with the steps that reach the area's last checkpoint before the final item's left out
// (from the first step after the checkpoint before that one), then the final item's own steps,
// and the final item is refused: locked, asleep or out of reach, its own checkpoint or the
// area's closing event never comes. Likewise an area that cannot be entered again is not left
// before its final item is taken: with the item's steps left out, its way out stays shut.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app {
namespace {

using nlohmann::json;

struct EarlyFinalItem {
  const char* area;
  // The checkpoint the kept steps end on: the play did get that far.
  const char* reached;
  // The first step left out, and the first of the final item's own steps (by their targets).
  const char* left_out_from;
  const char* final_from;
  // The line that taking the final item writes.
  const char* taken;
  // The case's name, where the area has more than one.
  const char* name = nullptr;
};

class FinalItemGateTest : public testing::AreaScriptTest,
                          public ::testing::WithParamInterface<EarlyFinalItem> {
 protected:
  // The area's script with the steps from `left_out_from` up to `final_from` left out. The final
  // item's steps may lie in a later section (the attic's is resumed inside it): they follow in
  // the first section, without that section's entry. Their waits for a checkpoint or an event
  // are dropped, since a refused item never brings them.
  std::filesystem::path EarlyScript(const EarlyFinalItem& row) {
    std::ifstream in(content_ / "areas" / (std::string(row.area) + ".json"));
    json file = json::parse(in, nullptr, false);
    EXPECT_FALSE(file.is_discarded());
    // The area's own script alone: another of its file plays it in another order.
    file["scripts"] = json::array({file["scripts"][0]});
    json& script = file["scripts"][0];
    json& sections = script["sections"];
    const json first = sections[0]["steps"];
    json steps = json::array();
    size_t i = 0;
    for (; i < first.size() && first[i].value("target", "") != row.left_out_from; ++i)
      steps.push_back(first[i]);
    EXPECT_LT(i, first.size()) << "no step on " << row.left_out_from;
    bool found = false;
    for (size_t k = 0; k < sections.size() && !found; ++k) {
      const json& in_section = sections[k]["steps"];
      // In the first section the final item's steps come after those left out.
      for (size_t n = k == 0 ? i : 0; n < in_section.size(); ++n) {
        const json& step = in_section[n];
        found = found || step.value("target", "") == row.final_from;
        if (!found || step.value("entry", false)) continue;
        json kept = step;
        kept.erase("until");
        steps.push_back(kept);
      }
    }
    EXPECT_TRUE(found) << "no step on " << row.final_from;
    sections = json::array({json{{"steps", steps}}});
    const std::filesystem::path path = folder_ / "early.json";
    std::ofstream(path) << file.dump();
    return path;
  }
};

TEST_P(FinalItemGateTest, TheFinalItemIsRefusedBeforeTheLastCheckpoint) {
  const EarlyFinalItem& row = GetParam();
  engine::LogCapture log;
  PlayFile(EarlyScript(row), 900.0f, {row.area});
  ASSERT_GE(FirstLine(log, std::string("Checkpoint reached: ") + row.reached), 0) << log.Dump();
  EXPECT_EQ(Lines(log, row.taken), 0) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Areas, FinalItemGateTest,
    ::testing::Values(
        // Without the crank handle and its message.
        EarlyFinalItem{"Foyer", "FOY_CubeSolved", "FOY_Prop070", "FOY_FinalItemLock",
                       "Checkpoint reached: FOY_FinalItemCollected"},
        // Without the scrying bowl, the garden's cutscene at the house and the way back in.
        EarlyFinalItem{"Garden", "GAR_ColumnCDone", "GAR_BowlFace", "GAR_FinalItemPickup",
                       "Checkpoint reached: GAR_FinalItemCollected"},
        // Without the bottle.
        EarlyFinalItem{"Kitchen", "KIT_PitPlugged", "KIT_BottleLabel", "KIT_FinalItemPickup",
                       "Checkpoint reached: KIT_FinalItemCollected"},
        // Without the star chart.
        EarlyFinalItem{"Curiosity", "CUR_RingActivated", "CUR_StarChart", "CUR_FinalItemPickup",
                       "Checkpoint reached: CUR_FinalItemCollected"},
        // Without the pagoda's three parts, its switches and the seal they release.
        EarlyFinalItem{"Japan", "DragonCheckpointA", "PagodaPartReceiver1", "FinalItemPickup",
                       "Checkpoint reached: JPN_FinalItemCollected"},
        // Without the strongbox's cover lifted.
        EarlyFinalItem{"Maritime", "MAR_StrongboxB4Solved", "MAR_StrongboxCoverGripLow",
                       "MAR_StrongboxContents", "Cross-scene event sent: CUT_DOL_Strongbox"},
        // Without the sketchbook and the charcoal.
        EarlyFinalItem{"ArtRoom", "ART_VarnishTaken", "ART_Sketchbook", "ART_EaselLock",
                       "Cross-scene event sent: CUT_DOL_ArtRoom"},
        // The palette revealed and left where it lies: the jar, the way out, stays asleep.
        EarlyFinalItem{"ArtRoom", "ART_CharcoalTaken", "ART_Palette", "ART_SealedJar",
                       "Cross-scene event sent: CUT_DOL_ArtRoom", "ArtRoomLeftWithoutItsPalette"},
        // Without the desk's closing reveal, whose return wakes the lock (whose solve wakes the
        // study's pickup).
        EarlyFinalItem{"Study", "STU_DeskCheckpoint136", "STU_DeskObject167", "STU_FinalItemPickup",
                       "Checkpoint reached: STU_FinalItemCollected"},
        // The closing reveal's button, on the face the hand-over shows, before the desk's stages:
        // it sleeps until the rotor's pickup, so its reveal and return never come.
        EarlyFinalItem{"Study", "STU_DeskObject002", "STU_DeskObject015", "STU_DeskObject167",
                       "Checkpoint reached: STU_DeskCheckpoint252", "StudyRevealBeforeTheDesk"},
        // Without the locket and the offering.
        EarlyFinalItem{"Attic", "FIN_Environment3", "FIN_Locket", "FIN_Key", "Level complete"}),
    [](const ::testing::TestParamInfo<EarlyFinalItem>& info) {
      return std::string(info.param.name != nullptr ? info.param.name : info.param.area);
    });

// The foyer's last part is played only once the house's spring has reopened it: its script
// stands for the spring by an entry step after the house's medallion puzzle (another gives the
// medallion the seventh area has polished by then). Without the spring's step
// the whole rest is played, the crank handle taken and its cutscene seen (the area is marked
// unlocked by then), but the lock of the final item sleeps: the final item is never taken.
class ReopenedFoyerGateTest : public testing::AreaScriptTest {};

TEST_F(ReopenedFoyerGateTest, TheFoyersFinalItemWaitsForTheHousesSpring) {
  std::ifstream in(content_ / "areas" / "Foyer.json");
  json file = json::parse(in, nullptr, false);
  ASSERT_FALSE(file.is_discarded());
  json& steps = file["scripts"][0]["sections"][0]["steps"];
  json kept = json::array();
  bool medallion = false;
  int dropped = 0;
  for (const json& step : steps) {
    if (medallion && step.value("entry", false) &&
        step.value("action", "") == std::string("AutoPlay/SpringReopensFoyer")) {
      ++dropped;
      continue;
    }
    if (step.contains("until") &&
        step["until"].value("checkpoint", "") == std::string("HUB_MedallionFitted"))
      medallion = true;
    kept.push_back(step);
  }
  ASSERT_EQ(dropped, 1) << "the script stands for the spring by one entry step";
  steps = kept;
  const std::filesystem::path path = folder_ / "no-spring.json";
  std::ofstream(path) << file.dump();

  engine::LogCapture log;
  PlayFile(path, 900.0f);
  ASSERT_GE(FirstLine(log, "Checkpoint reached: DOL_FoyerCrankSeen"), 0) << log.Dump();
  EXPECT_EQ(Lines(log, "Checkpoint reached: FOY_FinalItemCollected"), 0) << log.Dump();
}

}  // namespace
}  // namespace cindral::app
