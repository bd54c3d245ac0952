// The names that join the game's level graphs, read from the graphs the game hosts and from its
// written scenes: every name one graph hears, reads or asks for is one that another graph, a
// component or a scene says.
#include "app/LevelLinks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameContentTestSupport.h"
#include "app/GameScenes.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/CameraShakeNode.h"
#include "game/nodes/CheckIncomingEventNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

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
    // The house and its tutorial. The house sends these two only from its developer commands,
    // which the shipped game never offers; the tutorial's and the house's catch-up reactions to
    // them, and the angles the tutorial's sets on its items, are for developers.
    {Kind::kEvent, "DOL_FirstEvent", "sent only by the house's developer commands"},
    {Kind::kEvent, "TutorialRevealDone", "sent only by the house's developer commands"},
    {Kind::kNeed, "DoorKnob", "its angle is set only by the developer-only reveal catch-up"},
    {Kind::kNeed, "GalleryWheel", "its angle is set only by the developer-only reveal catch-up"},
    // The submarine's lift makes its second hint available itself as the graph opens its lower
    // bottom (a method step on the lift), which no hint step shows.
    {Kind::kHintDefinition, "Hints/Maritime_MAR_SubmarineHintBallast",
     "the submarine's lift makes it available as its lower bottom opens"},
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

// Every fault of the written game, one line each: its scene, its graph, the node or binding,
// the name and why.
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

// The kitchen's developer command sends its own reveal event: were the house's sender gone (or
// the name misspelt at one end), that command would not count as a sender.
TEST_F(LevelLinksTest, ADeveloperCommandIsNoSenderOfTheEventItSends) {
  LevelLinks::Facts changed = facts_;
  ASSERT_EQ(changed.events_sent.count(levels::kitchen::kRevealEvent), 1u);
  ASSERT_EQ(changed.events_only_by_developer.count(levels::kitchen::kRevealEvent), 1u);
  changed.events_sent.erase(levels::kitchen::kRevealEvent);
  bool told = false;
  for (const LevelLinks::Fault& fault : LevelLinks::Check(changed))
    told =
        told || (fault.use.graph == "Kitchen" && fault.use.name == levels::kitchen::kRevealEvent &&
                 fault.why.find("only a developer command sends it") != std::string::npos);
  EXPECT_TRUE(told);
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

// A written scene that gives a key twice in an object does not load in the game: the check
// names the file, the place and the key, where it used to read the one value the parser kept.
TEST_F(LevelLinksTest, AWrittenSceneThatRepeatsAKeyIsAFaultNamingTheKey) {
  for (const LevelLinks::Fault& fault : LevelLinks::Check(facts_))
    EXPECT_NE(fault.use.kind, Kind::kUnloadable) << fault.Describe();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cindral-links-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const char* part : {"frames", "streaming", "resources"})
    std::filesystem::copy(testing::GameContent() / part, folder / part,
                          std::filesystem::copy_options::recursive);
  const std::filesystem::path garden =
      folder / "streaming" / "AssetBundles" / "iOS" / "garden_scene" / "Garden.scene.json";
  std::string text;
  {
    std::ifstream in(garden, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string face = "{\"name\":\"GardenFace\",";
  const size_t at = text.find(face);
  ASSERT_NE(at, std::string::npos);
  text.insert(at + face.size(), "\"name\":\"GardenFace\",");
  std::ofstream(garden, std::ios::binary) << text;
  std::vector<std::string> refused;
  for (const LevelLinks::Fault& fault : LevelLinks::Check(LevelLinks::Gather(folder.string())))
    if (fault.use.kind == Kind::kUnloadable) refused.push_back(fault.Describe());
  EXPECT_EQ(refused,
            std::vector<std::string>{
                "Garden / scene Garden: streaming/AssetBundles/iOS/garden_scene/Garden.scene.json:"
                "3:22: written file 'Garden.scene.json' does not load: the key 'name' is given "
                "again in the same object (first at line 3, column 2)"});
  std::filesystem::remove_all(folder);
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

// --- Each class of fault on a small fixture: a graph or two, a scene written as the writer
// writes one, and the definitions they name.

// A hint step on a bound object, making its hint available (or not).
class HintStepGraph : public engine::ScriptGraph {
 public:
  explicit HintStepGraph(bool available = true) {
    Bind("O001", "Lamp");
    Node<SetHintAvailableNode>("N001").Set("Available", available);
    Link("O001", "N001.Target");
  }
};
// Switches the lamp's hint to its second set, and the other scene's lamp's to its third.
class HintSetGraph : public engine::ScriptGraph {
 public:
  HintSetGraph() {
    Bind("O001", "Lamp");
    Node<SetHintSetNode>("N001").Set("Set", 1);
    Link("O001", "N001.Target");
    Node<SetHintSetNode>("N002")
        .Set("Set", 2)
        .Set("Cross Scene: Scene Name", "Other")
        .Set("Cross Scene: Target Name", engine::VariantList{engine::Variant("Lamp")});
  }
};
class CrossHintGraph : public engine::ScriptGraph {
 public:
  CrossHintGraph() {
    Node<SetHintAvailableNode>("N001")
        .Set("Cross Scene: Scene Name", "Other")
        .Set("Cross Scene: Target Name", engine::VariantList{engine::Variant("Lamp")});
  }
};
class CrossStateGraph : public engine::ScriptGraph {
 public:
  CrossStateGraph() {
    Node<SetPuzzleStateNode>("N001")
        .Set("State", 2)
        .Set("Cross Scene: Scene Name", "Other")
        .Set("Cross Scene: Target Name", engine::VariantList{engine::Variant("Lever")});
  }
};
// Switches link 2 of a network.
class PathLinkGraph : public engine::ScriptGraph {
 public:
  PathLinkGraph() {
    Bind("O001", "Junction");
    Method<PathSliderNetwork>("M001", "O001",
                              [](PathSliderNetwork& network, const engine::SocketValues& s) {
                                network.SetLink(s.Int(0), s.Bool(1));
                              })
        .Set("Index", 2)
        .Set("Enabled", true);
  }
};
// Switches a lamp's light by the component's name.
class ToggleGraph : public engine::ScriptGraph {
 public:
  ToggleGraph() {
    Bind("O001", "Lamp");
    Node<engine::ToggleComponentNode>("N001")
        .Set("Component Name", engine::VariantList{engine::Variant("Light")});
    Link("O001", "N001.Target");
  }
};
class ReceiverGraph : public engine::ScriptGraph {
 public:
  ReceiverGraph() { Bind("O001", "Slot").Events<InventoryDroppedOnReceiverEvent>(); }
};
class SolvedGraph : public engine::ScriptGraph {
 public:
  SolvedGraph() { Bind("O001", "Marker").Events<PuzzleItemSolvedEvent>(); }
};
class MarkerGraph : public engine::ScriptGraph {
 public:
  MarkerGraph() { Bind("O001", "Marker"); }
};
// The marker bound as another scene's object.
class ElsewhereMarkerGraph : public engine::ScriptGraph {
 public:
  ElsewhereMarkerGraph() { Bind("O001", "Marker").InAnotherScene(); }
};
class ShakeGraph : public engine::ScriptGraph {
 public:
  ShakeGraph() { Node<CameraShakeNode>("N001").Set("Shake Data Name", "Rumble"); }
};
// Sends "Reveal" only from a developer command, and hears it.
class DeveloperSenderGraph : public engine::ScriptGraph {
 public:
  DeveloperSenderGraph() {
    BindShared("H001", engine::kScriptMasterObject).Events<DebugCommandEventNode>();
    Node<SendCrossSceneEventNode>("N001").Set("Event Name", "Reveal");
    Node<CheckIncomingEventNode>("N002").Set("Receiver Event Name", "Reveal");
    Link("H001.On Button Pressed", "N001.In");
  }
};
// Binds a lever and a knob, two puzzle items of the area.
class TwoItemsGraph : public engine::ScriptGraph {
 public:
  TwoItemsGraph() {
    Bind("O001", "Lever").Events<PuzzleItemSolvedEvent>();
    Bind("O002", "Knob").Events<PuzzleItemSolvedEvent>();
  }
};
// Binds the first of the globe's rings, which the check's table lists.
class ListedRingGraph : public engine::ScriptGraph {
 public:
  ListedRingGraph() { Bind("O001", "CUR_GlobeRing1").Events<PuzzleItemSolvedEvent>(); }
};
// Hears what a slot refuses and compares it with "Coin", to answer that wrong item.
class WrongItemGraph : public engine::ScriptGraph {
 public:
  WrongItemGraph() {
    Bind("O001", "Slot").Events<InventoryDroppedOnReceiverEvent>();
    Node<engine::CompareStringNode>("N001").Set("B", "Coin");
    Link("O001.Item Dropped Invalid", "N001.In");
  }
};
// Activates the lever once the marker is solved; first disables it, when asked.
class ActivateLeverGraph : public engine::ScriptGraph {
 public:
  explicit ActivateLeverGraph(bool disables_first = false) {
    Bind("O001", "Marker").Events<PuzzleItemSolvedEvent>();
    Bind("O002", "Lever");
    Node<SetPuzzleStateNode>("N001").Set("State", 2);
    Link("O001.On Solved", "N001.In");
    Link("O002", "N001.Target");
    if (!disables_first) return;
    Node<SetPuzzleStateNode>("N002").Set("State", 0);
    Link("O002", "N002.Target");
  }
};
// Arms the dial to check its order, or makes its hint available.
class ArmDialGraph : public engine::ScriptGraph {
 public:
  explicit ArmDialGraph(bool by_hint) {
    Bind("O001", "Dial");
    if (by_hint) {
      Node<SetHintAvailableNode>("N001").Set("Available", true);
      Link("O001", "N001.Target");
      return;
    }
    Method<PuzzleItemRotateGlow>(
        "M001", "O001",
        [](PuzzleItemRotateGlow& dial, const engine::SocketValues&) { dial.set_CheckOrder(true); });
  }
};
class GiveGraph : public engine::ScriptGraph {
 public:
  GiveGraph() {
    Node<AddToInventoryNode>("N001").Set("Target", engine::VariantList{engine::Variant("Key")});
  }
};

// The small game of one case.
struct Fixture {
  LevelLinks::Facts facts;
  void Scene(const std::string& scene, const std::string& objects, bool hand_made = true) {
    LevelLinks::ReadScene(scene, scene + ".scene.json", "{\"objects\": [" + objects + "]}",
                          hand_made, facts);
  }
  void Definition(const std::string& path, const std::string& type, const std::string& scene,
                  const std::string& object, bool available = true) {
    Define(path, type, scene, object,
           std::string("\"initiallyAvailable\": ") + (available ? "true" : "false"));
  }
  // A puzzle-state definition of the object that starts it in `state`.
  void State(const std::string& path, const std::string& scene, const std::string& object,
             int state) {
    Define(path, "PuzzleStateDefinition", scene, object,
           "\"DefaultState\": " + std::to_string(state));
  }
  void Define(const std::string& path, const std::string& type, const std::string& scene,
              const std::string& object, const std::string& field) {
    LevelLinks::ReadDefinition(path,
                               "{\"type\": \"" + type + "\", \"fields\": {\"SceneName\": \"" +
                                   scene + "\", \"ObjectPath\": \"/" + object + "\", " + field +
                                   "}}",
                               facts);
  }
  // A scene as the writer writes it from a frame that holds `frame_objects`.
  void Written(const std::string& scene, const std::string& objects,
               const std::string& frame_objects) {
    LevelLinks::ReadWrittenScene(scene, scene + ".scene.json", "{\"objects\": [" + objects + "]}",
                                 "frames/" + scene + ".frame.json",
                                 "{\"objects\": [" + frame_objects + "]}", facts);
  }
  // A scene of one first face, 10 in front of its view, that holds all it shows (or what
  // `holds` gives, as the Face's fields), with the objects given; its graphs are read (by
  // `graphs`) before where the objects stand is.
  void Faces(const std::string& scene, const std::string& objects,
             const std::function<void()>& graphs,
             const std::string& holds = R"("ContainsAll": true)") {
    const std::string text = std::string(R"({"name": "AreaData", "components": [
          {"type": "LevelSceneInfo", "fields": {"firstFace": "/AreaFace#Face"}}]},
        {"name": "AreaFace", "transform": {"position": [0, 0, 10]},
         "components": [{"type": "BoxCollider"}, {"type": "Face", "fields":
          {"Locked": false, )") + holds + R"(}}],
         "children": [{"name": "AreaFaceView", "transform": {"position": [0, 0, -10]},
          "components": [{"type": "Camera", "enabled": false},
                         {"type": "CameraLimitsFixed"}]}]}, )" +
                             objects;
    Scene(scene, text);
    graphs();
    LevelLinks::ReadFaces(scene, "{\"objects\": [" + text + "]}", facts);
  }
  template <class G, class... Args>
  void Graph(const std::string& scene, Args... args) {
    G graph(args...);
    LevelLinks::ReadGraph(graph, scene, facts);
  }
};

// A pickup of the item "Key", hidden as it is taken.
constexpr const char* kKeyPickup = R"({"name": "Pickup", "components": [
    {"type": "InventoryItemPickup", "fields": {"ItemName": "Key"}},
    {"type": "VisibilityController"}]})";

// A receiver that takes "Key".
constexpr const char* kKeySlot = R"({"name": "Slot", "components": [
    {"type": "PuzzleItemReceiveInventory", "fields": {"ExpectedItems": ["Key"]}}]})";

// A touchable button at `position`, with a box collider of `size`.
std::string Button(const std::string& name, const std::string& position, float size) {
  const std::string edge = std::to_string(size);
  return R"({"name": ")" + name + R"(", "transform": {"position": )" + position +
         R"(}, "components": [{"type": "BoxCollider", "fields": {"size": [)" + edge + "," + edge +
         "," + edge + R"(]}}, {"type": "TouchInterface"}, {"type": "PuzzleItemButton"}]})";
}

// A face 100 to the side of the first face, with its own view, holding the button 'Knob' in
// front of it; `link` is the first face's way to it (its fields, a FaceLink child), or empty.
std::string StageFace(const std::string& link) {
  return R"({"name": "StageFace", "transform": {"position": [100, 0, 10]},
            "components": [{"type": "BoxCollider"}, {"type": "Face", "fields": {"Locked": false,
             "ParentFace": "/AreaFace#Face", "PuzzleObjects": ["/Knob#Transform"]}}],
            "children": [{"name": "StageFaceView", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "enabled": false},
                            {"type": "CameraLimitsFixed"}]})" +
         link + "]}, " + Button("Knob", "[100, 0, 9]", 0.3f);
}

// The stage face's link, in the first face's view at the view's centre, and the first face's
// fields that list the stage as its child.
constexpr const char* kStageLink = R"(, {"name": "StageFaceLink", "transform":
    {"position": [-100, 0, -1]}, "components": [{"type": "BoxCollider",
    "fields": {"size": [0.4, 0.4, 0.2]}}, {"type": "FaceLink"}]})";
constexpr const char* kListsTheStage =
    R"("ContainsAll": true, "ChildFaces": ["/StageFace#Transform"])";

// A touchable glow dial with a hint on the first face; `fields` are its PuzzleItemRotateGlow's,
// and its four zone renderers stand under it.
std::string GlowDial(const std::string& fields) {
  std::string zones;
  for (int k = 1; k <= 4; ++k)
    zones += std::string(k > 1 ? "," : "") + R"({"name": "Zone)" + std::to_string(k) +
             R"(", "components": [{"type": "MeshRenderer"}]})";
  return R"({"name": "Dial", "transform": {"position": [0, 0, 9]},
            "components": [{"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
                           {"type": "TouchInterface"},
                           {"type": "PuzzleItemRotateGlow", "fields": {)" +
         fields + R"(}},
                           {"type": "HintLink", "fields": {"Hint": "Hints/Area_Dial"}}],
            "children": [)" +
         zones + "]}";
}
// The four zones, a quarter turn each, and the order they are lit in.
constexpr const char* kDialZones = R"("Zones": [
    {"Renderer": "/Dial/Zone1#MeshRenderer", "StartAngle": 0, "EndAngle": 90},
    {"Renderer": "/Dial/Zone2#MeshRenderer", "StartAngle": 90, "EndAngle": 180},
    {"Renderer": "/Dial/Zone3#MeshRenderer", "StartAngle": 180, "EndAngle": 270},
    {"Renderer": "/Dial/Zone4#MeshRenderer", "StartAngle": 270, "EndAngle": 360}])";
constexpr const char* kDialOrder = R"("SolutionOrder": ["/Dial/Zone3#MeshRenderer",
    "/Dial/Zone1#MeshRenderer", "/Dial/Zone4#MeshRenderer", "/Dial/Zone2#MeshRenderer"])";

struct FaultCase {
  const char* name;
  std::function<void(Fixture&)> build;
  // Every fault the check must find: its kind, its name and a part of its text.
  std::vector<std::tuple<Kind, std::string, std::string>> faults;
};

const std::vector<FaultCase>& FaultCases() {
  static const std::vector<FaultCase> cases = {
      {"a hint step's object without a HintLink",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "VisibilityController"}]})");
         f.Definition("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp");
         f.Graph<HintStepGraph>("Area");
       },
       {{Kind::kNeed, "Lamp", "needs a HintLink, but the object in 'Area' has none"}}},
      {"a method step's object without its component",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Junction", "components": [{"type": "Animation"}]})");
         f.Graph<PathLinkGraph>("Area");
       },
       {{Kind::kNeed, "Junction", "needs a PathSliderNetwork"}}},
      {"a component switched by name that the object lacks",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "VisibilityController"}]})");
         f.Graph<ToggleGraph>("Area");
       },
       {{Kind::kNeed, "Lamp", "needs a Light, but the object in 'Area' has none"}}},
      {"a heard puzzle item's events on an object that is none",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Marker", "components": [{"type": "VisibilityController"}]})");
         f.Graph<SolvedGraph>("Area");
       },
       {{Kind::kNeed, "Marker", "needs a PuzzleItem"}}},
      {"a receiver heard for valid drops that expects no item",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Slot", "components": [{"type": "PuzzleItemReceiveInventory",
                             "fields": {"ExpectedItems": []}}]})");
         f.Graph<ReceiverGraph>("Area");
       },
       {{Kind::kNeed, "Slot", "needs its PuzzleItemReceiveInventory's ExpectedItems filled"}}},
      {"a hint target whose key has no definition, with a link that names none",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "HintLink"}]})");
         f.Graph<HintStepGraph>("Area");
       },
       {{Kind::kHintTarget, "Lamp", "no hint definition under the key 'Area::Lamp'"},
        {Kind::kHintLink, "Lamp", "names no hint definition, and none has its key"}}},
      {"a hint link that names a definition of another key",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                             {"type": "HintLink", "fields": {"Hint": "Hints/Area_Door"}}]},
                            {"name": "Door"})");
         f.Definition("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp");
         f.Definition("Hints/Area_Door", "HintDefinition", "Area", "Door");
         f.Graph<HintStepGraph>("Area");
       },
       {{Kind::kHintLink, "Lamp", "but the hint manager keys its availability by its own"},
        {Kind::kHintDefinition, "Hints/Area_Door", "is reached by no HintLink and no step"}}},
      {"steps that switch hints to sets their definitions do not list",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                             {"type": "HintLink", "fields": {"Hint": "Hints/Area_Lamp"}}]})");
         f.Scene("Other", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                             {"type": "HintLink", "fields": {"Hint": "Hints/Other_Lamp"}}]})");
         f.Define("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp", R"("hintSets": ["A"])");
         f.Define("Hints/Other_Lamp", "HintDefinition", "Other", "Lamp",
                  R"("hintSets": ["B", "B2", "B3"])");
         f.Graph<HintSetGraph>("Area");
       },
       {{Kind::kHintSet, "Lamp",
         "switches the hint 'Area::Lamp' to its set 1, but resources/Hints/Area_Lamp.json lists 1 "
         "set(s)"}}},
      {"a hint definition that nothing reaches",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                             {"type": "HintLink", "fields": {"Hint": "Hints/Area_Lamp"}}]}, {"name": "Shelf"})");
         f.Definition("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp");
         f.Definition("Hints/Area_Shelf", "HintDefinition", "Area", "Shelf");
         f.Graph<HintStepGraph>("Area");
       },
       {{Kind::kHintDefinition, "Hints/Area_Shelf", "is reached by no HintLink and no step"}}},
      {"a hint that starts unavailable and is never made available",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                             {"type": "HintLink", "fields": {"Hint": "Hints/Area_Lamp"}}]})");
         f.Definition("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp", false);
         f.Graph<HintStepGraph>("Area", false);
       },
       {{Kind::kHintDefinition, "Hints/Area_Lamp", "no step makes it available"}}},
      {"a hint definition naming an object its scene lacks",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                             {"type": "HintLink", "fields": {"Hint": "Hints/Area_Lamp"}}]})");
         f.Definition("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp");
         f.Definition("Hints/Area_Gone", "HintDefinition", "Area", "Gone");
         f.Graph<HintStepGraph>("Area");
       },
       {{Kind::kHintDefinition, "Hints/Area_Gone", "which scene 'Area' lacks"}}},
      {"a hint addressed across scenes without its definition",
       [](Fixture& f) {
         f.Scene("Area", "");
         f.Scene("Other", R"({"name": "Lamp"})");
         f.Graph<CrossHintGraph>("Area");
       },
       {{Kind::kHint, "Lamp", "no hint definition has the key 'Other::Lamp'"}}},
      {"a puzzle state addressed across scenes without its definition",
       [](Fixture& f) {
         f.Scene("Area", "");
         f.Scene("Other", R"({"name": "Lever"})");
         f.Graph<CrossStateGraph>("Area");
       },
       {{Kind::kState, "Lever", "no puzzle-state definition has the key 'Other::Lever'"}}},
      {"a network switched at a link it does not have",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Junction", "components": [{"type": "PathSliderNetwork",
                             "fields": {"Links": [{"Enabled": true}, {"Enabled": false}]}}]})");
         f.Graph<PathLinkGraph>("Area");
       },
       {{Kind::kPathLink, "Junction",
         "switches link 2, but its PathSliderNetwork in 'Area' has 2"}}},
      {"a camera shake without a helper on the camera",
       [](Fixture& f) {
         f.Scene("Game", R"({"name": "CameraRig", "components": [{"type": "CameraController"}]})");
         f.Graph<ShakeGraph>("Game");
       },
       {{Kind::kShake, "Rumble", "no camera of 'Game' carries a CameraShakeHelper"}}},
      {"an event only a developer command sends",
       [](Fixture& f) {
         f.Scene("Area", "");
         f.Graph<DeveloperSenderGraph>("Area");
       },
       {{Kind::kEvent, "Reveal", "only a developer command sends it"}}},
      {"an item with two givers",
       [](Fixture& f) {
         f.Scene("Area", std::string(kKeyPickup) + "," + kKeySlot);
         LevelLinks::ReadItemDefinition("Key", f.facts);
         f.Graph<GiveGraph>("Area");
         f.Graph<ReceiverGraph>("Area");
       },
       {{Kind::kGiven, "Key", "is given by 2"}}},
      {"an item given that nothing takes",
       [](Fixture& f) {
         f.Scene("Area", kKeyPickup);
         LevelLinks::ReadItemDefinition("Key", f.facts);
       },
       {{Kind::kGiven, "Key", "no receiver expects it and no step takes it"}}},
      {"an item without an inventory definition",
       [](Fixture& f) {
         f.Scene("Area", std::string(kKeyPickup) + "," + kKeySlot);
         LevelLinks::ReadItemDefinition("Lamp", f.facts);
         f.Graph<ReceiverGraph>("Area");
       },
       {{Kind::kGiven, "Key", "has no inventory definition"}}},
      // The game refuses such a file whole; its objects are read all the same.
      {"a written scene that gives a key twice",
       [](Fixture& f) { f.Scene("Area", R"({"name": "Lamp", "name": "Lamp"})"); },
       {{Kind::kUnloadable, "Area.scene.json",
         "Area.scene.json:1:31: written file 'Area.scene.json' does not load: the key 'name' is "
         "given again in the same object (first at line 1, column 15)"}}},
      {"a written scene that is no JSON",
       [](Fixture& f) { f.Scene("Area", R"({"name": )"); },
       {{Kind::kUnloadable, "Area.scene.json", "does not load: Area.scene.json:1:"}}},
      {"a bound name the frame no longer holds (renamed there), made by the writer alone",
       [](Fixture& f) {
         f.Written("Area",
                   R"({"name": "RewardRenamed", "components": [{"type": "BoxCollider"}]},
                      {"name": "Marker", "components": [{"type": "InventoryItemPickup"},
                       {"type": "BoxCollider"}, {"type": "TouchInterface"}]})",
                   R"({"name": "RewardRenamed", "components": [{"type": "BoxCollider"}]})");
         f.Graph<MarkerGraph>("Area");
       },
       {{Kind::kUnheld, "Marker",
         "no frame or prefab holds it: the scene writer makes it alone (InventoryItemPickup, "
         "BoxCollider, TouchInterface) in 'Area', at no place a player reaches; add it to "
         "frames/Area.frame.json"}}},
      {"a frame's object made a puzzle item by the writer alone",
       [](Fixture& f) {
         f.Written("Area",
                   R"({"name": "Marker", "components": [{"type": "VisibilityController"},
                       {"type": "PuzzleItemButton"}, {"type": "TouchInterface"}]})",
                   R"({"name": "Marker", "components": [{"type": "VisibilityController"}]})");
         f.Graph<SolvedGraph>("Area");
       },
       {{Kind::kNeed, "Marker",
         "needs a PuzzleItem, which frames/Area.frame.json does not give it: the scene writer "
         "adds a PuzzleItemButton"}}},
      {"a receiver of a given item whose drops nothing hears",
       [](Fixture& f) {
         f.Scene("Area", std::string(kKeyPickup) + R"(,
                            {"name": "Door", "components": [{"type": "PuzzleItemReceiveInventory",
                             "fields": {"ExpectedItems": ["Key"]}}]})");
         LevelLinks::ReadItemDefinition("Key", f.facts);
       },
       {{Kind::kUnheard, "Door",
         "expects 'Key', which the game gives, but no graph, stand or place item hears"}}},
      {"a bound puzzle item on no face a player reaches",
       [](Fixture& f) {
         f.Faces("Area", R"({"name": "Lever", "transform": {"position": [0, 0, 9]},
                 "components": [{"type": "BoxCollider"}, {"type": "PuzzleItemButton"}]},
                {"name": "Knob", "transform": {"position": [0, 0, -9]},
                 "components": [{"type": "BoxCollider"}, {"type": "PuzzleItemButton"}]})",
                 [&] { f.Graph<TwoItemsGraph>("Area"); });
       },
       {{Kind::kOffFace, "Knob", "stands on no face a player reaches by touch from 'AreaFace'"}}},
      // The check's table lists the globe's rings as on no face a player reaches.
      {"a listed object that stands on a reached face after all",
       [](Fixture& f) {
         f.Faces("Curiosity", R"({"name": "CUR_GlobeRing1", "transform": {"position": [0, 0, 9]},
                 "components": [{"type": "BoxCollider"}, {"type": "PuzzleItemRotateSegments"}]})",
                 [&] { f.Graph<ListedRingGraph>("Curiosity"); });
       },
       {{Kind::kOffFace, "CUR_GlobeRing1",
         "is listed as on no face a player reaches, but stands on 'AreaFace': take its row out"}}},
      {"a listed object a hint is offered on",
       [](Fixture& f) {
         f.Faces("Curiosity", R"({"name": "CUR_GlobeRing1",
                 "components": [{"type": "BoxCollider"}, {"type": "PuzzleItemRotateSegments"},
                                {"type": "HintLink", "fields": {"Hint": "Hints/Curiosity_Ring"}}]})",
                 [&] { f.Graph<ListedRingGraph>("Curiosity"); });
         f.Definition("Hints/Curiosity_Ring", "HintDefinition", "Curiosity", "CUR_GlobeRing1");
       },
       {{Kind::kOffFace, "CUR_GlobeRing1",
         "but a hint is offered on it (key 'Curiosity::CUR_GlobeRing1')"}}},
      {"an item a receiver's graph compares that no inventory definition holds",
       [](Fixture& f) {
         f.Scene("Area", std::string(kKeyPickup) + "," + kKeySlot);
         LevelLinks::ReadItemDefinition("Key", f.facts);
         f.Graph<WrongItemGraph>("Area");
       },
       {{Kind::kItem, "Coin", "is used, but no pickup or graph gives it"},
        {Kind::kGiven, "Coin", "has no inventory definition"}}},
      // Answering a wrong item with a word takes nothing.
      {"an item compared only as a wrong drop, that nothing takes",
       [](Fixture& f) {
         f.Scene("Area", std::string(kKeyPickup) + "," + kKeySlot + R"(,
                 {"name": "CoinPickup", "components": [{"type": "VisibilityController"},
                  {"type": "InventoryItemPickup", "fields": {"ItemName": "Coin"}}]})");
         LevelLinks::ReadItemDefinition("Key", f.facts);
         LevelLinks::ReadItemDefinition("Coin", f.facts);
         f.Graph<WrongItemGraph>("Area");
       },
       {{Kind::kGiven, "Coin", "no receiver expects it and no step takes it"}}},
      {"a pickup without what hides it once taken",
       [](Fixture& f) {
         f.Scene("Area", std::string(R"({"name": "Pickup", "components": [
                 {"type": "InventoryItemPickup", "fields": {"ItemName": "Key"}}]},)") + kKeySlot);
         LevelLinks::ReadItemDefinition("Key", f.facts);
         f.Graph<ReceiverGraph>("Area");
       },
       {{Kind::kUnhidden, "Pickup",
         "has no VisibilityController, so it stays in view once its item is taken"}}},
      {"a touchable item behind a larger one on its face",
       [](Fixture& f) {
         f.Faces("Area", std::string(Button("Lever", "[0, 0, 9]", 1.0f)) + "," +
                             Button("Knob", "[0.1, 0, 9.6]", 0.3f),
                 [] {});
       },
       {{Kind::kCovered, "Knob",
         "cannot be touched: from the view of the face 'AreaFace', the ray at its touch point "
         "meets the collider of 'Lever' first"}}},
      // Which of the two a touch finds is not to be relied on: neither counts as reached.
      {"two touchable items stacked at one place",
       [](Fixture& f) {
         f.Faces("Area", Button("Inlet", "[0, 0, 9]", 1.0f) + "," +
                             Button("Outlet", "[0, 0, 9]", 1.0f),
                 [] {});
       },
       {{Kind::kCovered, "Inlet", "meets the collider of 'Outlet' first"},
        {Kind::kCovered, "Outlet", "meets the collider of 'Inlet' first"}}},
      {"a part of an item its face holds, which the face does not hold",
       [](Fixture& f) {
         f.Faces("Area", R"({"name": "Rotor", "transform": {"position": [0, 0, 9]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
                                {"type": "PuzzleItemButton"}],
                 "children": [)" + Button("Valve", "[1, 0, 0]", 0.3f) + "," +
                             Button("Brake", "[-1, 0, 0]", 0.3f) + "]}",
                 [] {}, R"("PuzzleObjects": ["/Rotor#Transform", "/Rotor/Brake#Transform"])");
       },
       {{Kind::kCovered, "Valve",
         "is a part of 'Rotor', which the face 'AreaFace' holds, but the face does not hold the "
         "part itself, so every touch passes it"}}},
      // The stage's face stands apart from the first face, which neither lists it nor shows
      // a link to it: only a graph's camera move ever led there.
      {"a face holding a touchable item that no touch from the first face reaches",
       [](Fixture& f) { f.Faces("Area", StageFace(""), [] {}); },
       {{Kind::kUnreachedFace, "StageFace",
         "holds the touchable item 'Knob', but no chain of child faces, faces on its layer and "
         "face links from 'AreaFace' reaches it"}}},
      // The stage's link stands in the first face's view; a moving item of the first face
      // passes in front of it at one of its rests, where a double tap on the link goes to it.
      {"a slider of the face that covers a child face's link at its track's end",
       [](Fixture& f) {
         f.Faces(
             "Area", StageFace(kStageLink) + "," + R"({"name": "Gate",
                  "transform": {"position": [-1, 0, 8]},
                  "components": [{"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
                                 {"type": "TouchInterface"},
                                 {"type": "PuzzleItemSlider",
                                  "fields": {"SlideAxis": [1, 0, 0], "Length": 1}}]})",
             [] {}, kListsTheStage);
       },
       {{Kind::kLinkCovered, "Gate",
         "at the end of its track covers the pick point of the link 'StageFaceLink' of the child "
         "face 'StageFace' on the face 'AreaFace'"}}},
      {"a lever of the face that covers a child face's link at one of its limits",
       [](Fixture& f) {
         f.Faces(
             "Area", StageFace(kStageLink) + "," + R"({"name": "Lever",
                  "transform": {"position": [0.5, 0, 8]},
                  "components": [{"type": "BoxCollider",
                                  "fields": {"center": [0.5, 0, 0], "size": [0.3, 0.3, 0.3]}},
                                 {"type": "TouchInterface"},
                                 {"type": "PuzzleItemRotateBetweenPoints",
                                  "fields": {"MinAngle": 0, "MaxAngle": 180}}]})",
             [] {}, kListsTheStage);
       },
       {{Kind::kLinkCovered, "Lever",
         "at 180 degrees covers the pick point of the link 'StageFaceLink'"}}},
      {"a touchable item at the scene's origin on no face",
       [](Fixture& f) { f.Faces("Area", Button("Knob", "[0, 0, 0]", 0.3f), [] {}); },
       {{Kind::kAtOrigin, "Knob", "stands at the scene's origin on no face"}}},
      {"sliders with no axis and with no length",
       [](Fixture& f) {
         f.Faces("Area", R"({"name": "Rail", "transform": {"position": [0.5, 0, 9]},
                  "components": [{"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
                                 {"type": "TouchInterface"},
                                 {"type": "PuzzleItemSlider", "fields": {"Length": 1}}]},
                 {"name": "Bolt", "transform": {"position": [-0.5, 0, 9]},
                  "components": [{"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}},
                                 {"type": "TouchInterface"},
                                 {"type": "PuzzleItemCollidingSlider",
                                  "fields": {"Axis": [1, 0, 0]}}]})",
                 [] {});
       },
       {{Kind::kTrackless, "Rail", "has no axis to slide along"},
        {Kind::kTrackless, "Bolt", "has no length to slide along"}}},
      {"a glow dial stripped of its zones that a graph arms",
       [](Fixture& f) {
         f.Faces("Area", GlowDial(kDialOrder), [&] { f.Graph<ArmDialGraph>("Area", false); });
         f.Definition("Hints/Area_Dial", "HintDefinition", "Area", "Dial");
       },
       {{Kind::kUnsolvable, "Dial",
         "M001 (method on PuzzleItemRotateGlow) O001: unsolvable item 'Dial' is armed here, but "
         "its level data gives a player no way to solve it (no zones in Area.scene.json:Dial): "
         "give it one in Area.scene.json"}}},
      {"a glow dial with no solution order whose hint a graph makes available",
       [](Fixture& f) {
         f.Faces("Area", GlowDial(kDialZones), [&] { f.Graph<ArmDialGraph>("Area", true); });
         f.Definition("Hints/Area_Dial", "HintDefinition", "Area", "Dial");
       },
       {{Kind::kUnsolvable, "Dial",
         "unsolvable item 'Dial' has its hint made available here, but its level data gives a "
         "player no way to solve it (no solution order in Area.scene.json:Dial)"}}},
      {"a hint whose object carries only its link, which nothing can ever flag",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "HintLink",
                             "fields": {"Hint": "Hints/Area_Lamp"}}]})");
         f.Definition("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp");
         f.Graph<HintStepGraph>("Area");
       },
       {{Kind::kNeverFlagged, "Lamp",
         "links the hint 'Area::Lamp', which can never get its puzzle flag: the object carries "
         "HintLink, no puzzle item, face or mover"}}},
      // A machine that names the object flags it, and a hint listed silent must be one.
      {"a hint listed silent that its puzzle item flags after all",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                             {"type": "HintLink", "fields": {"Hint": "Hints/Area_Lamp"}}]},
                            {"name": "Valve", "components": [{"type": "HintLink",
                             "fields": {"Hint": "Hints/Area_Valve"}}]},
                            {"name": "Lift", "components": [{"type": "SubmarineLift",
                             "fields": {"FirstHint": "/Valve#HintLink"}}]})");
         f.Definition("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp");
         f.Definition("Hints/Area_Valve", "HintDefinition", "Area", "Valve");
         f.Graph<HintStepGraph>("Area");
         LevelLinks::ReadPresumptions(R"({"silent": [{"hint": "Area::Lamp", "why": "never"}]})",
                                      "resources/HintPresumptions/Area.json", f.facts);
       },
       {{Kind::kNeverFlagged, "Lamp",
         "is listed silent, but PuzzleItemButton gives its hint its puzzle flag: take the row "
         "out"}}},
      {"hint sets without their rows, and rows amiss",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                             {"type": "HintLink", "fields": {"Hint": "Hints/Area_Lamp"}}]},
                            {"name": "Shade"})");
         f.Define("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp",
                  R"("hintSets": ["LAMP", "LAMP_LIT"])");
         f.Graph<HintStepGraph>("Area");
         LevelLinks::ReadItemDefinition("Key", f.facts);
         LevelLinks::ReadStringTable(
             "# Area hints\nLAMP_H1=Look\nLAMP_H2=Light it\nLAMP_LIT_H1=Lit\n", f.facts);
         LevelLinks::ReadPresumptions(R"({"sets": [
             {"hint": "Area::Lamp", "set": "LAMP", "stages": [[{"held": "Coin"},
              {"solved": "Area::Gone"}, {"unsolved": "Area::Shade"}]],
              "followedBy": ["Area::Switch"]},
             {"hint": "Area::Door", "set": "DOOR", "stages": [[]]}]})",
                                      "resources/HintPresumptions/Area.json", f.facts);
         LevelLinks::ReadPresumptions(R"({"sets": [{"hint": "Area::Lamp", "set": "LAMP_LIT",
                                          "stages": [[{"hold": "Key"}]]}]})",
                                      "resources/HintPresumptions/More.json", f.facts);
       },
       {{Kind::kPresumption, "Area::Lamp", "has the set 'LAMP_LIT' with no row"},
        {Kind::kPresumption, "Area::Lamp (set LAMP)",
         "tells 1 stage(s), but the string table holds 2 text(s) of the set"},
        {Kind::kPresumption, "Area::Lamp (set LAMP)",
         R"(stage 1: {"held": "Coin"} names the item 'Coin', which has no inventory definition)"},
        {Kind::kPresumption, "Area::Lamp (set LAMP)",
         R"(stage 1: {"solved": "Area::Gone"} names 'Area::Gone', which scene 'Area' lacks)"},
        {Kind::kPresumption, "Area::Lamp (set LAMP)",
         R"(stage 1: {"unsolved": "Area::Shade"} names 'Area::Shade', which carries no puzzle item)"},
        {Kind::kPresumption, "Area::Lamp (set LAMP)",
         "is followed by 'Area::Switch', which its "
         "scene lacks"},
        {Kind::kPresumption, "Area::Door (set DOOR)", "is a row of no hint definition"},
        {Kind::kPresumption, "(tables)",
         "resources/HintPresumptions/More.json: stage 1 of the row of 'Area::Lamp' (set "
         "'LAMP_LIT'): a presumption has the unknown key 'hold'"}}},
      {"a bare object the scene writer made for a bound name",
       [](Fixture& f) {
         f.Scene("Area", R"({"name": "Marker"})", false);
         f.Graph<MarkerGraph>("Area");
       },
       {{Kind::kStandIn, "Marker", "a stand-in the scene writer made in 'Area'"}}},
  };
  return cases;
}

class LevelLinksFixtureTest : public testing::GameContentTest {};

TEST_F(LevelLinksFixtureTest, EachClassOfFaultIsFoundOnItsOwnFixture) {
  for (const FaultCase& c : FaultCases()) {
    SCOPED_TRACE(c.name);
    Fixture fixture;
    c.build(fixture);
    std::vector<LevelLinks::Fault> faults = LevelLinks::Check(fixture.facts);
    std::string report;
    for (const LevelLinks::Fault& fault : faults) report += fault.Describe() + "\n";
    EXPECT_EQ(faults.size(), c.faults.size()) << report;
    for (const auto& [kind, name, text] : c.faults) {
      bool found = std::any_of(faults.begin(), faults.end(), [&](const LevelLinks::Fault& f) {
        return f.use.kind == kind && f.use.name == name &&
               f.Describe().find(text) != std::string::npos;
      });
      EXPECT_TRUE(found) << LevelLinks::KindName(kind) << " '" << name << "' " << text << "\n"
                         << report;
    }
  }
}

// The stage's face mended: the first face lists it and shows its link (the face's own collider
// stands out of the first face's view), so a player comes back to it by touch.
TEST_F(LevelLinksFixtureTest, AFaceTheFirstFaceListsAndShowsALinkToIsReached) {
  Fixture f;
  f.Faces("Area",
          StageFace(R"(, {"name": "StageFaceLink", "transform": {"position": [-100, 0, -1]},
                       "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 0.4, 0.2]}},
                                      {"type": "FaceLink"}]})"),
          [] {}, R"("ContainsAll": true, "ChildFaces": ["/StageFace#Transform"])");
  std::string report;
  for (const LevelLinks::Fault& fault : LevelLinks::Check(f.facts))
    report += fault.Describe() + "\n";
  EXPECT_EQ(report, "");
}

// An item a chain activates is the gate the chain opens: it fails only when the item starts
// active and no step ever makes it locked or disabled, so the chain gates nothing.
TEST_F(LevelLinksFixtureTest, AnItemAChainActivatesFailsWhenItStartsActive) {
  struct Row {
    int start;
    bool disabled_first;
    bool fails;
  };
  constexpr Row kRows[] = {{2, false, true}, {1, false, false}, {0, false, false}, {2, true, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << "starts " << row.start
                                      << (row.disabled_first ? ", disabled by a step" : ""));
    Fixture f;
    f.Scene("Area", R"({"name": "Marker", "components": [{"type": "PuzzleItemButton"}]},
                       {"name": "Lever", "components": [{"type": "PuzzleItemButton",
                        "fields": {"StateDefinition": "PuzzleStates/Area_Lever"}}]})");
    f.State("PuzzleStates/Area_Lever", "Area", "Lever", row.start);
    f.Graph<ActivateLeverGraph>("Area", row.disabled_first);
    std::string report;
    for (const LevelLinks::Fault& fault : LevelLinks::Check(f.facts)) report += fault.Describe() + "\n";
    if (row.fails)
      EXPECT_NE(report.find("N001 (SetPuzzleStateNode) Target: gated item 'Lever' is activated "
                            "here, and by no step made locked or disabled, but its state "
                            "'PuzzleStates/Area_Lever' starts it active in 'Area'"),
                std::string::npos)
          << report;
    else
      EXPECT_EQ(report, "");
  }
}

// A level designer renames the pickup the garden's graphs bind, in the garden's frame, and the
// garden is written again: the check names the bound name, its graph and the frame to edit.
TEST_F(LevelLinksFixtureTest, ARenamedBoundObjectFailsNamingTheFrameToEdit) {
  testing::ContentCopy copy;
  ASSERT_FALSE(copy.Root().empty());
  ASSERT_EQ(copy.Edit("frames/Garden.frame.json", R"("name": "GAR_Reward")",
                      R"("name": "GAR_RewardChest")"),
            1);
  std::vector<std::string> frame_faults;
  std::map<std::string, std::string> files =
      GameScenes::Files(copy.Root().string(), nullptr, &frame_faults);
  const GameScenePlan* garden = GameScenes::Find("Garden");
  ASSERT_NE(garden, nullptr);
  // The scene as the writer makes it (which it refuses to write, for the hand-made state).
  copy.Write(GameScenes::SceneFile(*garden), files[GameScenes::SceneFile(*garden)]);
  LevelLinks::Facts facts = LevelLinks::Gather(copy.Root().string());
  std::string report;
  bool named = false;
  for (const LevelLinks::Fault& fault : LevelLinks::Check(facts)) {
    report += fault.Describe() + "\n";
    named = named || (fault.use.kind == Kind::kUnheld && fault.use.name == "GAR_Reward" &&
                      fault.use.scene == "Garden" &&
                      fault.Describe().find("frames/Garden.frame.json") != std::string::npos);
  }
  EXPECT_TRUE(named) << report;
}

// An object bound as another scene's is not asked of the graph's own scene, which the same
// binding without the mark is.
TEST_F(LevelLinksFixtureTest, AnotherScenesObjectIsNotAskedOfTheGraphsScene) {
  for (bool elsewhere : {true, false}) {
    SCOPED_TRACE(elsewhere ? "bound as another scene's" : "bound as its own");
    Fixture f;
    f.Scene("Area", "");
    f.Scene("Other", R"({"name": "Marker"})");
    if (elsewhere)
      f.Graph<ElsewhereMarkerGraph>("Area");
    else
      f.Graph<MarkerGraph>("Area");
    std::string report;
    bool on_marker = false;
    for (const LevelLinks::Fault& fault : LevelLinks::Check(f.facts)) {
      report += fault.Describe() + "\n";
      on_marker = on_marker || fault.use.name == "Marker";
    }
    EXPECT_EQ(on_marker, !elsewhere) << report;
  }
}

// The glow dial mended: its zones and its order in the frame, the graph that arms it and the one
// that makes its hint available find nothing to tell.
TEST_F(LevelLinksFixtureTest, AGlowDialWithItsZonesAndOrderThatAGraphArmsHasNoFault) {
  Fixture f;
  f.Faces("Area", GlowDial(std::string(kDialZones) + ", " + kDialOrder), [&] {
    f.Graph<ArmDialGraph>("Area", false);
    f.Graph<ArmDialGraph>("Area", true);
  });
  f.Definition("Hints/Area_Dial", "HintDefinition", "Area", "Dial");
  std::string report;
  for (const LevelLinks::Fault& fault : LevelLinks::Check(f.facts))
    report += fault.Describe() + "\n";
  EXPECT_EQ(report, "");
}

// The same fixtures mended: a HintLink naming its own definition, made available; a network
// with the link; a receiver that expects its item, given once; the helper with the shake.
TEST_F(LevelLinksFixtureTest, AFixtureWithEveryEndInPlaceHasNoFault) {
  Fixture f;
  f.Scene("Game", R"({"name": "CameraRig", "components": [{"type": "CameraController"},
                      {"type": "CameraShakeHelper", "fields": {"Shakes": ["Shakes/Rumble"]}}]})");
  f.Scene("Area", R"({"name": "Lamp", "components": [{"type": "PuzzleItemButton"},
                      {"type": "HintLink", "fields": {"Hint": "Hints/Area_Lamp"}}]},
                     {"name": "Junction", "components": [{"type": "PathSliderNetwork",
                      "fields": {"Links": [{}, {}, {}]}}]},
                     {"name": "Slot", "components": [{"type": "PuzzleItemReceiveInventory",
                      "fields": {"ExpectedItems": ["Key"]}}]})");
  f.Definition("Hints/Area_Lamp", "HintDefinition", "Area", "Lamp", false);
  LevelLinks::ReadItemDefinition("Key", f.facts);
  f.Graph<HintStepGraph>("Area");
  f.Graph<PathLinkGraph>("Area");
  f.Graph<ReceiverGraph>("Area");
  f.Graph<GiveGraph>("Area");
  f.Graph<ShakeGraph>("Game");
  std::string report;
  for (const LevelLinks::Fault& fault : LevelLinks::Check(f.facts))
    report += fault.Describe() + "\n";
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace cindral::app
