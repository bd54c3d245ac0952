// The items the doll's house's receivers take, against who hands them over: each receiver's
// item is handed over once, in the state it asks, by an area, a hub pickup that gives it, or
// the house itself; the hub's frame expects it on that receiver and the inventory defines it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/JsonSource.h"
#include "engine/vscript/GraphTable.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseScene.h"
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"
#include "game/levels/foyer/FOY_FinalItem.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace dollshouse;

std::filesystem::path Content() {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : ".") / "content" / "game";
}

// The fields of each component of a scene's frame objects, by object name and component type.
std::map<std::string, std::map<std::string, nlohmann::json>> FrameFields(
    const std::string& scene) {
  std::ifstream in(Content() / "frames" / (scene + ".frame.json"));
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<nlohmann::json> frame = engine::ParseJsonObject(text.str(), scene, &error);
  std::map<std::string, std::map<std::string, nlohmann::json>> fields;
  if (!frame) {
    ADD_FAILURE() << error;
    return fields;
  }
  std::vector<const nlohmann::json*> objects;
  const nlohmann::json& document = *frame;
  if (document.contains("objects"))
    for (const nlohmann::json& object : document.at("objects")) objects.push_back(&object);
  while (!objects.empty()) {
    const nlohmann::json& object = *objects.back();
    objects.pop_back();
    if (object.contains("children"))
      for (const nlohmann::json& child : object.at("children")) objects.push_back(&child);
    if (!object.contains("components")) continue;
    for (const nlohmann::json& component : object.at("components"))
      fields[object.value("name", "")][component.value("type", "")] =
          component.value("fields", nlohmann::json::object());
  }
  return fields;
}

std::map<std::string, std::map<std::string, nlohmann::json>> HubFrameFields() {
  return FrameFields("Game");
}

std::string Text(const char* text) { return text != nullptr ? text : ""; }

bool IsArea(const std::string& giver) {
  for (int area = 1; area <= 8; ++area)
    if (giver == kAreas[area]) return true;
  return false;
}

TEST(DollsHouseItemsTest, EveryReceiversItemIsHandedOverOnceInTheStateItAsks) {
  for (int k = 1; k <= 14; ++k) {
    const std::string item = kItems[k];
    const std::string wanted = k == 8 ? kItemStates[0] : k == 13 ? kItemStates[1] : "";
    int givers = 0;
    for (const HouseItem& row : kHouseItems) {
      if (item != row.item) continue;
      ++givers;
      EXPECT_EQ(Text(row.state), wanted) << item;
    }
    EXPECT_EQ(givers, 1) << item << " (placement " << k << ")";
  }
  EXPECT_EQ(std::size(kHouseItems), 14u);
}

TEST(DollsHouseItemsTest, EachGiverIsAnAreaAHubPickupGivingTheItemOrTheHousesGift) {
  auto frame = HubFrameFields();
  for (const HouseItem& row : kHouseItems) {
    const std::string giver = row.giver;
    if (IsArea(giver)) {
      // An item handed over in a state is made by the area's play; any other is picked up
      // there under the house's name.
      if (row.state != nullptr) continue;
      int pickups = 0;
      for (auto& [name, components] : FrameFields(giver))
        if (components.count("InventoryItemPickup") &&
            components["InventoryItemPickup"].value("ItemName", "") == row.item)
          ++pickups;
      EXPECT_EQ(pickups, 1) << giver << " hands over " << row.item;
      continue;
    }
    if (giver == kHouseGives) {
      // The house's second gift, on the event that opens its eighth area.
      EXPECT_EQ(std::string(row.item), kItems[10]);
      continue;
    }
    ASSERT_TRUE(frame.count(giver)) << giver << " is neither an area nor a hub object";
    ASSERT_TRUE(frame[giver].count("InventoryItemPickup")) << giver << " is no pickup";
    EXPECT_EQ(frame[giver]["InventoryItemPickup"].value("ItemName", ""), row.item) << giver;
  }
}

TEST(DollsHouseItemsTest, TheHubFrameExpectsEachItemOnItsReceiverAndTheInventoryDefinesIt) {
  auto frame = HubFrameFields();
  for (int k = 1; k <= 14; ++k) {
    const std::string receiver = kSceneObjects[kPlacementReceivers[k]].name;
    ASSERT_TRUE(frame[receiver].count("PuzzleItemReceiveInventory")) << receiver;
    EXPECT_EQ(frame[receiver]["PuzzleItemReceiveInventory"].value("ExpectedItems",
                                                                  nlohmann::json::array()),
              nlohmann::json::array({kItems[k]}))
        << receiver;
    EXPECT_TRUE(std::filesystem::exists(Content() / "resources" / "Inventory" /
                                        (std::string(kItems[k]) + ".json")))
        << kItems[k];
  }
}

// The foyer's final item hints at what the house asks next: one of the receivers whose drops
// the house's graph hears, the one that takes the polished medallion.
TEST(DollsHouseItemsTest, TheFoyersFinalItemHintsAtTheHousesMedallionReceiver) {
  int placement = 0;
  for (int k = 1; k <= 14; ++k)
    if (std::string(kSceneObjects[kPlacementReceivers[k]].name) == FOY_FinalItem::kHinted)
      placement = k;
  ASSERT_NE(placement, 0) << FOY_FinalItem::kHinted << " is no receiver the house places on";
  EXPECT_STREQ(kItems[placement], kHouseMedallion);
  bool heard = false;
  for (const HookUpRow& row : kHookUp)
    heard |= row.object == kPlacementReceivers[placement] && row.hears == Hears::kDrops;
  EXPECT_TRUE(heard) << FOY_FinalItem::kHinted;
}

// The default state the hub's puzzle state definition of `object` gives it, -1 (with a failure)
// when its frame names none: a generated one makes the item start active.
int DefaultStateOf(std::map<std::string, std::map<std::string, nlohmann::json>>& frame,
                   const std::string& object) {
  for (auto& [type, fields] : frame[object]) {
    if (!fields.contains("StateDefinition")) continue;
    std::ifstream in(Content() / "resources" /
                     (fields["StateDefinition"].get<std::string>() + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<nlohmann::json> definition = engine::ParseJsonObject(text.str(), object, &error);
    if (!definition) {
      ADD_FAILURE() << object << ": " << error;
      return -1;
    }
    return definition->at("fields").value("DefaultState", -1);
  }
  ADD_FAILURE() << object << " has no state definition of its own in the hub's frame";
  return -1;
}

class DollsHouseFrameTest : public testing::LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterDollsHouseTypes(engine::TypeRegistry::Global());
  }
};

// An item a chain of the house wakes (a puzzle-state step that makes it active) starts asleep,
// so its play waits for that chain: ring #92 and the ring linked to the art room for receiver
// #110's cutscene, #183 and #184 for the art room's cutscene at the house, and so on.
TEST_F(DollsHouseFrameTest, EveryItemAChainOfTheHouseWakesStartsAsleep) {
  DollsHouse shape;
  const engine::GraphTable& table = *shape.Table();
  auto state_of = [&table](int k) {
    const std::string label = DollsHouse::NodeLabel("SetPuzzleStateNode", k);
    for (const engine::GraphTable::Node& node : table.Nodes())
      if (node.label == label) return node.sockets.At(node.adapter->FindSocket("State")).AsInt();
    ADD_FAILURE() << "no puzzle-state step " << k;
    return -1;
  };
  auto frame = HubFrameFields();
  std::set<std::string> woken;
  for (const SocketFeed& feed : kSocketFeeds) {
    if (std::string(feed.node_class) != "SetPuzzleStateNode" ||
        std::string(feed.socket) != "Target" || state_of(feed.k) != PuzzleItem::kActive)
      continue;
    const int label = std::stoi(feed.from + 1);
    for (const HookUpRow& row : kHookUp)
      if (row.label == label) woken.insert(DollsHouse::ObjectName(row.object));
  }
  for (int k : {92, 101, 183, 184}) EXPECT_TRUE(woken.count(DollsHouse::ObjectName(k))) << k;
  for (const std::string& object : woken) {
    const int state = DefaultStateOf(frame, object);
    EXPECT_TRUE(state == PuzzleItem::kDisabled || state == PuzzleItem::kLocked)
        << object << " starts in state " << state;
  }
}

// Ring #92 is turned by a quarter onto its solution: it starts off it, and rests only on its
// segments.
TEST(DollsHouseItemsTest, RingNinetyTwoStartsAQuarterOffItsSolution) {
  auto frame = HubFrameFields();
  const nlohmann::json& ring = frame[DollsHouse::ObjectName(92)]["PuzzleItemRotateSegments"];
  const int count = ring.value("SegmentCount", 0);
  const int start = ring.value("StartSegment", 0);
  const int solution = ring.value("SolutionSegment", 0);
  EXPECT_EQ(count, 4);
  EXPECT_EQ((solution - start + count) % count, 1) << start << " " << solution;
  EXPECT_FALSE(ring.value("AllowMomentum", true)) << "a turn carried past its segment";
}

}  // namespace
}  // namespace cindral::levels
