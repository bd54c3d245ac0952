// The names that join the game's level graphs, read from the graphs the game hosts and from its
// written scenes: every name one graph hears, reads or asks for is one that another graph, a
// component or a scene says.
#include "app/LevelLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/GameContentTestSupport.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/levels/kitchen/KitchenData.h"

namespace cindral::app {
namespace {

using Kind = LevelLinks::Kind;

// Uses whose other end the game leaves out on purpose, each with its reason.
struct Exception {
  Kind kind;
  const char* name;
  const char* reason;
};
constexpr Exception kExceptions[] = {
    {Kind::kEvent, "", ""},  // placeholder, never matches
};

template <class Table>
bool Listed(const Table& table, const LevelLinks::Fault& fault) {
  return std::any_of(std::begin(table), std::end(table), [&](const auto& e) {
    return e.kind == fault.use.kind && fault.use.name == e.name;
  });
}
bool Excepted(const LevelLinks::Fault& fault) {
  return Listed(kExceptions, fault);
}

class LevelLinksTest : public testing::GameContentTest {
 protected:
  void SetUp() override {
    GameContentTest::SetUp();
    facts_ = LevelLinks::Gather(testing::GameContent().string());
  }
  LevelLinks::Facts facts_;
};

TEST_F(LevelLinksTest, EveryJoiningNameHasItsOtherEnd) {
  ASSERT_FALSE(facts_.graphs.empty());
  std::string report;
  int count = 0;
  for (const LevelLinks::Fault& fault : LevelLinks::Check(facts_)) {
    if (Excepted(fault)) continue;
    ++count;
    report += fault.Describe() + "\n";
  }
  EXPECT_EQ(count, 0) << report;
}

// An exception that no longer fails is taken out, so none hides a new fault.
TEST_F(LevelLinksTest, EveryListedFaultStillOccurs) {
  std::vector<LevelLinks::Fault> faults = LevelLinks::Check(facts_);
  auto occurs = [&](Kind kind, const std::string& name) {
    return std::any_of(faults.begin(), faults.end(), [&](const LevelLinks::Fault& f) {
      return f.use.kind == kind && f.use.name == name;
    });
  };
  for (const Exception& e : kExceptions) {
    if (*e.name == 0) continue;
    EXPECT_TRUE(occurs(e.kind, e.name)) << e.name << " is no exception any more";
  }
}

// Each joint mended once, put back the way it was at one end: the check names that graph and
// the old name.
struct ChangedBack {
  const char* graph;
  Kind kind;
  const char* now;
  const char* before;
};
constexpr ChangedBack kChangedBack[] = {
    {"Maritime", Kind::kEvent, levels::kHouseFlashEvent, "MaritimeReveal"},
    {"ART_FinalItem", Kind::kItem, "ART_Varnish", "ART_PaintTube"},
    {"AtticFinal", Kind::kCutscene, "CUT_FIN_MoverA", "CUT_FIN_Intro"},
    {"GAR_BackWall", Kind::kBlackboard, "KIT_WaterPit/Diverted", "KIT_WaterPit/GardenFlowing"},
    {"KIT_WaterPit", Kind::kTarget, levels::kGardenBackWallPickup, "GAR_HintChannel"},
    {"JPN_Cicada", Kind::kItem, levels::kGardenHouseItem, "JPN_CicadaItem"},
    {"JPN_ParchmentCodex", Kind::kBlackboard, "JPN_PagodaBox/FinalItemCollected",
     "JPN_ParchmentCodexRecord/IconsReady"},
    {"JPN_StainedGlassWindow", Kind::kBlackboard, "JPN_FinalItem/FinalItemCollected",
     "JPN_StainedGlassWindow/IconsReady"},
    {"MAR_FinalItem", Kind::kTarget, levels::kShelvesInsertReceiver, "JPN_ShelvesReceiver"},
    {"JPN_PagodaObject", Kind::kObject, levels::kShelvesWatchedPickup, "JPN_ShelvesWatchedPickup"},
    {"Kitchen", Kind::kObject, levels::kDumbwaiterTray, "KIT_DumbwaiterHatch"},
    {"Maritime", Kind::kObject, levels::kCameraEffects, "FadeAnimation"},
    {"DollsHouse", Kind::kCutscene, levels::kFoyerCrankCutscene, "DOL_Key"},
    {"DollsHouse", Kind::kItem, levels::kKitchenLanternItem, "DOL_Emblem"},
    {"CUR_Iron", Kind::kItem, "CUR_SunDisc", "CUR_IronCoal"},
    {"KIT_Bottle", Kind::kItem, "KIT_Kettle", "KIT_Corkscrew"},
};

TEST_F(LevelLinksTest, AJointPutBackAtOneEndFailsNamingItsGraphAndName) {
  for (const ChangedBack& row : kChangedBack) {
    LevelLinks::Facts changed = facts_;
    int renamed = 0;
    for (LevelLinks::Use& use : changed.uses) {
      if (use.graph != row.graph || use.kind != row.kind || use.name != row.now) continue;
      use.name = row.before;
      ++renamed;
    }
    ASSERT_GT(renamed, 0) << row.graph << " uses no " << row.now;
    std::string report;
    bool named = false;
    for (const LevelLinks::Fault& fault : LevelLinks::Check(changed)) {
      report += fault.Describe() + "\n";
      named = named || (fault.use.graph == row.graph && fault.use.name == row.before &&
                        fault.Describe().find(row.before) != std::string::npos);
    }
    EXPECT_TRUE(named) << row.graph << " " << row.before << "\n" << report;
  }
}

// The reader sees the game: every scene, the graphs the hosts nest, the senders and givers.
TEST_F(LevelLinksTest, TheFactsCoverTheWholeGame) {
  EXPECT_EQ(facts_.scenes.size(), 10u);
  EXPECT_GT(facts_.graphs.size(), 50u);
  auto read = [&](const std::string& graph) {
    return std::find(facts_.graphs.begin(), facts_.graphs.end(), graph) != facts_.graphs.end();
  };
  EXPECT_TRUE(read("Game: DollsHouse"));
  EXPECT_TRUE(read("Game: Tutorial"));  // nested by the house
  EXPECT_TRUE(read("Maritime: MAR_Submarine"));
  EXPECT_EQ(facts_.items_given.count(levels::kHubKeyItem), 1u);
  EXPECT_EQ(facts_.events_sent.count(levels::kHouseOpeningEvent), 1u);
  EXPECT_EQ(facts_.events_sent.count(levels::kKitchenWaterPitEvent), 1u);
  EXPECT_FALSE(facts_.cutscenes.empty());
  EXPECT_GT(facts_.uses.size(), 300u);
}

// The checkpoints are read from the graphs' declarations, those of the scenes' graphs alone
// being all of them (no prefab's graph records one), so a tool can name them without the
// content files.
TEST_F(LevelLinksTest, TheCheckpointsAreThoseTheScenesGraphsRecord) {
  EXPECT_GT(facts_.checkpoints.size(), 20u);
  EXPECT_EQ(facts_.checkpoints.count("DOL_TutorialDone"), 1u);
  EXPECT_EQ(facts_.checkpoints.count(levels::kitchen::kCutsceneCheckpoint), 1u);
  EXPECT_EQ(LevelLinks::DeclaredCheckpoints(), facts_.checkpoints);
}

// Each checkpoint comes with the scene its graph runs in and the graph, a nested graph's under
// its host's scene, each once.
TEST_F(LevelLinksTest, EachCheckpointIsReadWithItsSceneAndGraph) {
  std::vector<LevelLinks::Checkpoint> rows = LevelLinks::DeclaredCheckpointRows();
  std::set<std::string> names;
  for (const LevelLinks::Checkpoint& row : rows) {
    names.insert(row.name);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), row), 1) << row.scene << " " << row.name;
  }
  EXPECT_EQ(names, facts_.checkpoints);
  auto scene_of = [&](const std::string& name) {
    auto found = std::find_if(rows.begin(), rows.end(),
                              [&](const LevelLinks::Checkpoint& row) { return row.name == name; });
    return found != rows.end() ? found->scene + "/" + found->graph : std::string("(none)");
  };
  EXPECT_EQ(scene_of("DOL_TutorialDone"), std::string(levels::kHubScene) + "/DollsHouse");
  EXPECT_EQ(scene_of(levels::kitchen::kCutsceneCheckpoint), "Kitchen/Kitchen");
  EXPECT_EQ(scene_of("KIT_StoveLit"), "Kitchen/KIT_Stove") << "a nested graph";
}

// The globe's graph gives a key back only after it was tried in the wrong receiver, so each of
// its three keys must come from a pickup of the curiosity scene.
TEST_F(LevelLinksTest, TheGlobeKeysComeFromPickupsOfItsScene) {
  for (const char* key : {levels::globe::kFirstReceiverItem, levels::globe::kSecondReceiverItem,
                          levels::globe::kThirdReceiverItem}) {
    auto given = facts_.items_given.find(key);
    ASSERT_NE(given, facts_.items_given.end()) << key;
    EXPECT_EQ(given->second.rfind("Curiosity:", 0), 0u) << key << " from " << given->second;
    EXPECT_NE(given->second.find("#InventoryItemPickup"), std::string::npos) << given->second;
  }
}

}  // namespace
}  // namespace cindral::app
