// The two areas the doll's house opens together, the Japanese and the maritime one, each need an
// item of the other: the maritime chart receiver the chart of the Japanese shelves, the shelves'
// third receiver the medallion the maritime area finds. Played without the other's item, an area
// waits for it and is never finished; the maritime medallion waits for the hub's, which it
// polishes; and no item of the game is handed out by pickups of two scenes, which would give it
// twice or, held already, not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "app/GameContentTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral::app {
namespace {

using nlohmann::json;

// The scenes whose frames hold a pickup giving each item, by item.
std::map<std::string, std::set<std::string>> GiversByItem() {
  std::map<std::string, std::set<std::string>> givers;
  for (const auto& entry : std::filesystem::directory_iterator(testing::GameContent() / "frames")) {
    std::ifstream in(entry.path());
    json frame = json::parse(in, nullptr, false);
    if (!frame.is_object()) {
      ADD_FAILURE() << entry.path() << " is no frame";
      continue;
    }
    const std::string scene = frame.value("name", entry.path().stem().stem().string());
    // Pointers into the frame itself: its objects and their children, depth first.
    std::vector<const json*> objects;
    auto push_all = [&objects](const json& holder, const char* key) {
      if (auto list = holder.find(key); list != holder.end() && list->is_array())
        for (const json& object : *list) objects.push_back(&object);
    };
    push_all(frame, "objects");
    while (!objects.empty()) {
      const json& object = *objects.back();
      objects.pop_back();
      for (const json& component : object.value("components", json::array()))
        if (component.value("type", "") == "InventoryItemPickup")
          givers[component.value("fields", json::object()).value("ItemName", "")].insert(scene);
      push_all(object, "children");
    }
  }
  return givers;
}

// An item handed out in two scenes comes twice to a player who plays both, or not at all from
// the second pickup when the first one's is still held.
TEST(AreaOrderTest, NoItemIsHandedOutByPickupsOfTwoScenes) {
  const auto givers = GiversByItem();
  ASSERT_FALSE(givers.empty());
  for (const auto& [item, scenes] : givers)
    EXPECT_EQ(scenes.size(), 1u)
        << item << " is given in " << engine::Join(std::vector<std::string>(scenes.begin(), scenes.end()), ", ");
  EXPECT_EQ(givers.count("MAR_Medallion"), 1u);
  EXPECT_EQ(givers.at("MAR_Medallion"), std::set<std::string>{"Maritime"});
}

struct Withheld {
  const char* area;
  // What the area's entry hands over for the other area, left out.
  const char* item;
  // The steps that use the item, left out (by their targets), the step that must wait, and the
  // checkpoint it would bring.
  std::vector<std::string> using_steps;
  const char* waiting;
  const char* never;
};

class AreaWaitsTest : public testing::AreaScriptTest,
                      public ::testing::WithParamInterface<Withheld> {
 protected:
  // The area's script without the item its entry gives for the other area and without the
  // steps that use it; the rest is played, with no step waiting for a checkpoint.
  std::filesystem::path Without(const Withheld& row) {
    std::ifstream in(content_ / "areas" / (std::string(row.area) + ".json"));
    json file = json::parse(in, nullptr, false);
    EXPECT_FALSE(file.is_discarded());
    for (auto& [name, prefab] : file["prefabs"].items()) {
      for (json& component : prefab["components"]) {
        if (component.value("type", "") != "AutoPlayEnterArea") continue;
        json& items = component["fields"]["items"];
        json kept = json::array();
        for (const json& item : items)
          if (item != row.item) kept.push_back(item);
        EXPECT_EQ(kept.size() + 1, items.size()) << name << " does not give " << row.item;
        items = kept;
      }
    }
    // The area's own script alone: another of its file plays it in another order.
    file["scripts"] = json::array({file["scripts"][0]});
    json& steps = file["scripts"][0]["sections"][0]["steps"];
    json played = json::array();
    bool waiting = false;
    for (json step : steps) {
      const std::string target = step.value("target", "");
      if (std::find(row.using_steps.begin(), row.using_steps.end(), target) !=
          row.using_steps.end())
        continue;
      waiting = waiting || target == row.waiting;
      step.erase("until");
      played.push_back(step);
    }
    EXPECT_TRUE(waiting) << "no step on " << row.waiting;
    steps = played;
    const std::filesystem::path path = folder_ / "without.json";
    std::ofstream(path) << file.dump();
    return path;
  }
};

TEST_P(AreaWaitsTest, WithoutTheOtherAreasItemTheAreaWaitsAndIsNeverFinished) {
  const Withheld& row = GetParam();
  engine::LogCapture log;
  PlayFile(Without(row), 900.0f);
  const std::string area = row.area;
  EXPECT_GE(FirstLine(log, "Area " + area + " entered"), 0) << log.Dump();
  EXPECT_GE(FirstLine(log, engine::Str(" on ", row.waiting)), 0) << "the waiting step never came\n"
                                                                << log.Dump();
  EXPECT_EQ(Lines(log, engine::Str("Checkpoint reached: ", row.never)), 0) << log.Dump();
  EXPECT_EQ(Lines(log, "The area " + area + " is unlocked"), 0) << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Area " + area + " finished"), 0) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    TheHousesPair, AreaWaitsTest,
    ::testing::Values(
        // The chart, its handle and its wheel, whose finale wakes the strongbox's receiver: the
        // gazebo finds it asleep, and the strongbox's way out never comes.
        Withheld{"Maritime", "MAR_SeaChart", {"MAR_ChartReceiver", "MAR_PullHandle", "MAR_Wheel"},
                 "MAR_StrongboxReceiverMount/DOL_GazeboLid", "MAR_StrongboxItemPlaced"},
        // The medallion on the shelves' third receiver, whose third pickup holds the pagoda
        // box's first piece: the pickup the shelves watch gives a keepsake, not the medallion.
        Withheld{"Japan", "MAR_Medallion", {}, "ShelvesReceiver3", "ShelvesReceiver3"}),
    [](const ::testing::TestParamInfo<Withheld>& info) { return std::string(info.param.area); });

// The maritime medallion's pickup polishes the hub's medallion only if it is held then, and the
// pickup gives once: its case sleeps until the hub's medallion is taken (the house wakes it), so
// the maritime area played before that leaves the medallion where it lies, to come back for.
using MaritimeMedallionTest = testing::AreaScriptTest;

TEST_F(MaritimeMedallionTest, TheCaseWaitsForTheHubsMedallion) {
  std::ifstream in(content_ / "areas" / "Maritime.json");
  json file = json::parse(in, nullptr, false);
  ASSERT_FALSE(file.is_discarded());
  json& steps = file["scripts"][0]["sections"][0]["steps"];
  json played = json::array();
  bool taking = false, left_out = false;
  for (json step : steps) {
    // The entry's three steps at the hub: the pickup woken, taken and its message closed.
    if (step.value("action", "") == "AutoPlay/WakeHubMedallion") taking = left_out = true;
    if (taking) {
      taking = step.value("action", "") != "AutoPlay/DismissMessage";
      continue;
    }
    step.erase("until");
    played.push_back(step);
  }
  ASSERT_TRUE(left_out);
  steps = played;
  const std::filesystem::path path = folder_ / "without-medallion.json";
  std::ofstream(path) << file.dump();

  engine::LogCapture log;
  PlayFile(path, 900.0f);
  ASSERT_GE(FirstLine(log, "AutoPlay: Action AutoPlay/Tap on MAR_MedallionCase"), 0) << log.Dump();
  EXPECT_GE(FirstLine(log, "the automated tap on MAR_MedallionCase: 'MAR_MedallionCase' is asleep"),
            0)
      << log.Dump();
  EXPECT_EQ(Lines(log, "Checkpoint reached: MAR_MedallionFound"), 0) << log.Dump();
  EXPECT_EQ(Lines(log, "AutoPlay: Giving the item DOL_Medallion"), 0);
}

}  // namespace
}  // namespace cindral::app
