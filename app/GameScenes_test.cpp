// The game's scenes under content/game: what the level graphs' binding tables make is what is
// checked in, and each scene streams from its own bundle with its marker and its graphs' hosts.
#include "app/GameScenes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContentTestSupport.h"
#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/CindralController.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/dollshouse/DOL_Bell.h"
#include "game/levels/dollshouse/DOL_Gazebo.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseComponent.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/foyer/FOY_FinalItem.h"
#include "game/levels/maritime/MAR_StrongboxData.h"
#include "game/levels/tutorial/Tutorial.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleSceneLoadOperation.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {

fs::path Content() { return testing::GameContent(); }

class GameScenesTest : public testing::GameContentTest {};

TEST_F(GameScenesTest, TheCheckedInFilesAreWhatTheGraphsMake) {
  std::vector<std::string> clashes;
  auto files = GameScenes::Files(Content().string(), &clashes);
  std::vector<std::string> drifted;
  for (const GameScenes::Drift& drift : GameScenes::Drifted(Content().string(), files))
    drifted.push_back(drift.Describe());
  EXPECT_EQ(drifted, std::vector<std::string>()) << "run cindral_scenes to write them again";
  for (const std::string& clash : clashes) std::cout << "join clash: " << clash << "\n";
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// A level designer renames the pickup a garden graph binds, in its frame: the renamed object
// still names its hand-made puzzle state, which the writer, making a stand-in for the bound
// name, would write over. It writes nothing and says which frame and file.
TEST_F(GameScenesTest, ARenamedBoundObjectNeverWritesOverItsHandMadeState) {
  testing::ContentCopy copy;
  ASSERT_FALSE(copy.Root().empty());
  ASSERT_EQ(copy.Edit("frames/Garden.frame.json", R"("name": "GAR_Reward")",
                      R"("name": "GAR_RewardChest")"),
            1);
  const std::string state = "resources/PuzzleStates/Garden_GAR_Reward.json";
  const std::string before = copy.Read(state);
  ASSERT_FALSE(before.empty());
  GameScenesOptions options;
  options.content_dir = copy.Root().string();
  EXPECT_EQ(GameScenes::Run(options), GameScenes::kUnusable);
  EXPECT_EQ(copy.Read(state), before);
  bool told = false;
  for (const std::string& line : Logged().Messages(engine::LogLevel::kError))
    told = told || (line.find("'GAR_Reward'") != std::string::npos &&
                    line.find("PuzzleStates/Garden_GAR_Reward") != std::string::npos &&
                    line.find("frames/Garden.frame.json") != std::string::npos);
  EXPECT_TRUE(told) << Logged().Dump();
}

// A written file edited by hand is named with where it first differs: the line and column,
// and in a scene the first object by its path and what of it differs.
TEST(GameScenesDifferenceTest, TheFirstObjectOrLineThatDiffersIsNamed) {
  std::ifstream in(Content() / "streaming" / "AssetBundles" / "iOS" / "garden_scene" /
                   "Garden.scene.json");
  std::stringstream read;
  read << in.rdbuf();
  const std::string made = read.str();
  ASSERT_FALSE(made.empty());
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = made;
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  // Where "GardenFaceView" and "GardenView" part: at the F.
  const size_t view_column =
      made.substr(made.find("\n{\"name\":\"GardenFace\"") + 1).find("\"GardenFaceView\"") + 8;
  struct Case {
    const char* what;
    std::string file;
    std::string says;  // the whole account
  };
  const Case cases[] = {
      {"the same", made, ""},
      {"a child renamed", edited("\"GardenFaceView\"", "\"GardenView\""),
       engine::Str("line 3, column ", view_column,
                   ", the object /GardenFace/GardenFaceView: its 'name' is \"GardenView\" in the "
                   "file, \"GardenFaceView\" as the graphs make it")},
      {"a field changed", edited("\"size\":[8.0,6.0,0.2]", "\"size\":[8.0,6.0,0.5]"),
       "the object /GardenFace: its 'components[0].fields.size' (its BoxCollider's) is "
       "[8.0,6.0,0.5] in the file, [8.0,6.0,0.2] as the graphs make it"},
      // Past where a quote of the whole list would end.
      {"a component removed after a collider",
       edited(
           ",{\"type\":\"HintLink\",\"fields\":{\"Hint\":\"Hints/Garden_GAR_FountainReceiver\"}}",
           ""),
       "the object /GAR_FountainReceiver: its 'components[3]' (a HintLink) is missing from the "
       "file: "},
      {"a component added",
       edited("{\"type\":\"TouchInterface\"}],\"transform\":{\"position\":[200.55",
              "{\"type\":\"TouchInterface\"},{\"type\":\"Light\"}],"
              "\"transform\":{\"position\":[200.55"),
       "the object /GAR_FountainReceiver: the file has 'components[5]' (a Light) the graphs do "
       "not make: {\"type\":\"Light\"}"},
      {"an expected item changed", edited("\"GAR_BackWallKey\"]", "\"GAR_BackWallKeys\"]"),
       "the object /GAR_FountainReceiver: its 'components[2].fields.ExpectedItems' (its "
       "PuzzleItemReceiveInventory's) is [\"GAR_FountainJug\",\"GAR_BackWallKeys\"] in the file, "
       "[\"GAR_FountainJug\",\"GAR_BackWallKey\"] as the graphs make it"},
      // The parser keeps one of the two, so the values alone would not tell.
      {"a key given twice",
       edited("{\"name\":\"GardenFace\",", "{\"name\":\"GardenFace\",\"name\":\"GardenFace\","),
       "line 3, column 22, the key 'name' is given again in the same object (first at line 3, "
       "column 2); the game does not load a scene that repeats a key"},
      {"an object added", edited("\n]}", ",\n{\"name\":\"Extra\"}\n]}"),
       "the file has an object /Extra the graphs do not make there"},
      {"a scene renamed", edited("{\"name\": \"Garden\",", "{\"name\": \"Gardens\","),
       "line 1, column 17, the scene's 'name'"},
      {"no JSON", made.substr(0, 40), "line 2, column 9 (the file is no longer JSON)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string says = GameScenes::FirstDifference(made, c.file);
    if (c.says.empty() || std::string(c.what) == "a child renamed") {
      EXPECT_EQ(says, c.says);
    } else {
      EXPECT_NE(says.find(c.says), std::string::npos) << says;
    }
  }
  // Two long values that part past a quote's length are each quoted where they part.
  const std::string long_text(70, 'a');
  auto scene = [](const std::string& text) {
    return "{\"objects\": "
           "[{\"name\":\"A\",\"components\":[{\"type\":\"T\",\"fields\":{\"Text\":\"" +
           text + "\"}}]}]}";
  };
  EXPECT_NE(GameScenes::FirstDifference(scene(long_text + "x"), scene(long_text + "y"))
                .find("its 'components[0].fields.Text' (its T's) is ..." + std::string(20, 'a') +
                      "y\" in the file, ..." + std::string(20, 'a') + "x\" as the graphs make it"),
            std::string::npos)
      << GameScenes::FirstDifference(scene(long_text + "x"), scene(long_text + "y"));
  // A file that is no scene is told by its line.
  EXPECT_EQ(
      GameScenes::FirstDifference("{\"bundles\": [\n  1,\n  2]}", "{\"bundles\": [\n  1,\n  3]}"),
      "line 3, column 3");
  const std::string without_data = edited(made.substr(made.find("\n{\"name\":\"GardenData\""),
                                                      made.find("\n{\"name\":\"GardenFace\"") -
                                                          made.find("\n{\"name\":\"GardenData\"")),
                                          "");
  EXPECT_NE(GameScenes::FirstDifference(made, without_data)
                .find("the object /GardenData is missing from the file"),
            std::string::npos)
      << GameScenes::FirstDifference(made, without_data);
}

// A written file that repeats a key is told as what it is, not as a file that differs.
TEST(GameScenesDifferenceTest, AFileThatRepeatsAKeyIsToldSo) {
  const fs::path folder =
      fs::temp_directory_path() / ("cindral-repeat-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "a.scene.json") << R"({"objects": [{"name":"A","name":"A"}]})";
  std::vector<GameScenes::Drift> drifted =
      GameScenes::Drifted(folder.string(), {{"a.scene.json", R"({"objects": [{"name":"A"}]})"}});
  ASSERT_EQ(drifted.size(), 1u);
  EXPECT_TRUE(drifted[0].repeated_key);
  EXPECT_EQ(drifted[0].Describe(),
            "'a.scene.json' repeats a key: line 1, column 26, the key 'name' is given again in "
            "the same object (first at line 1, column 15); the game does not load a scene that "
            "repeats a key");
  fs::remove_all(folder);
}

// A frame is built before the graphs' objects are made, so a field naming one of those cannot be
// set: the writer says so and writes (or checks) nothing, where it used to drop the field.
TEST_F(GameScenesTest, AFrameFieldThatCannotBeSetStopsTheWriter) {
  const fs::path folder =
      fs::temp_directory_path() / ("cindral-scenes-" + std::to_string(::getpid())) / "content";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(Content() / "frames", folder / "frames", fs::copy_options::recursive);
  {
    std::ifstream in(folder / "frames" / "Japan.frame.json");
    nlohmann::json frame = nlohmann::json::parse(in);
    // The final item's hint target is one only the final-item graph's bindings make.
    frame["objects"].push_back(
        {{"name", "FrameProbe"},
         {"components",
          {{{"type", "Face"}, {"fields", {{"PuzzleObjects", {"/FinalItemHintTarget"}}}}}}}});
    std::ofstream(folder / "frames" / "Japan.frame.json") << frame.dump(1);
  }
  std::vector<std::string> faults;
  GameScenes::Files(folder.string(), nullptr, &faults);
  ASSERT_EQ(faults.size(), 1u) << Logged().Dump();
  EXPECT_EQ(faults[0].rfind("Japan: ", 0), 0u) << faults[0];
  EXPECT_NE(faults[0].find("/FinalItemHintTarget"), std::string::npos) << faults[0];
  EXPECT_TRUE(
      Logged().Contains(engine::LogLevel::kError, "the frame of Japan does not build whole"));
  for (bool check : {false, true}) {
    GameScenesOptions options;
    options.content_dir = folder.string();
    options.check = check;
    EXPECT_EQ(GameScenes::Run(options), GameScenes::kUnusable) << "check " << check;
  }
  EXPECT_FALSE(fs::exists(folder / "streaming")) << "nothing is written";
  fs::remove_all(folder.parent_path());
}

// Calls `visit` on each object of a scene file, children included.
void ForEachObject(const std::string& scene_text,
                   const std::function<void(const nlohmann::json&)>& visit) {
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& objects) {
    if (!objects.is_array()) return;
    for (const nlohmann::json& object : objects) {
      if (!object.is_object()) continue;
      visit(object);
      if (object.contains("children")) walk(object["children"]);
    }
  };
  nlohmann::json scene = nlohmann::json::parse(scene_text, nullptr, false);
  if (scene.is_object()) walk(scene.value("objects", nlohmann::json::array()));
}

// The names of a scene file's objects, children included.
std::set<std::string> ObjectNames(const std::string& scene_text) {
  std::set<std::string> names;
  ForEachObject(scene_text, [&](const nlohmann::json& object) {
    if (object.contains("name") && object["name"].is_string())
      names.insert(object["name"].get<std::string>());
  });
  return names;
}

// The objects an area's graphs bind under a name the game scene also holds: the area has its
// own (its graphs look in their own scene first), the game scene keeps its.
TEST_F(GameScenesTest, AnAreaHoldsItsOwnObjectsOfTheNamesItSharesWithTheGameScene) {
  auto files = GameScenes::Files(Content().string(), nullptr);
  const GameScenePlan* hub = GameScenes::Find(levels::kHubScene);
  ASSERT_NE(hub, nullptr);
  std::set<std::string> hub_names = ObjectNames(files[GameScenes::SceneFile(*hub)]);
  struct Case {
    const char* area;
    const char* name;
  };
  for (const Case& c : {Case{"ArtRoom", levels::kArtRoomLinkedPuzzle},
                        Case{"Maritime", levels::strongbox::kNames[levels::strongbox::kReceiver]}}) {
    SCOPED_TRACE(c.area);
    const GameScenePlan* plan = GameScenes::Find(c.area);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(ObjectNames(files[GameScenes::SceneFile(*plan)]).count(c.name), 1u) << c.name;
    EXPECT_EQ(hub_names.count(c.name), 1u) << c.name;
  }
}

// The item a scene's pickup of that name gives, or empty.
std::string PickupItem(const std::string& scene_text, const std::string& pickup) {
  std::string item;
  ForEachObject(scene_text, [&](const nlohmann::json& object) {
    if (object.value("name", "") != pickup || !object.contains("components")) return;
    for (const nlohmann::json& component : object["components"])
      if (component.value("type", "") == "InventoryItemPickup")
        item = component.value("fields", nlohmann::json::object()).value("ItemName", "");
  });
  return item;
}

// The hint a scene's HintLink on that object names, or empty.
std::string LinkedHint(const std::string& scene_text, const std::string& name) {
  std::string hint;
  ForEachObject(scene_text, [&](const nlohmann::json& object) {
    if (object.value("name", "") != name || !object.contains("components")) return;
    for (const nlohmann::json& component : object["components"])
      if (component.value("type", "") == "HintLink")
        hint = component.value("fields", nlohmann::json::object()).value("Hint", "");
  });
  return hint;
}

// A HintLink that a binding's kind makes, or a frame gives without a hint, names the definition
// of its own object's key; one the frame gives its hint keeps it, and one whose key has no
// definition names none.
TEST_F(GameScenesTest, AHintLinkNamesTheDefinitionOfItsOwnKey) {
  auto files = GameScenes::Files(Content().string(), nullptr);
  struct Case {
    const char* scene;
    const char* object;
    const char* hint;
  };
  const Case cases[] = {
      {"Attic", "FIN_HintD", "Hints/Attic_FIN_HintD"},      // the frame's, without a hint
      {"Attic", "FIN_MoverA", "Hints/Attic_FIN_MoverA"},    // a kind beside the frame's mover
      {"Foyer", "FOY_Cube010", "Hints/Foyer_FOY_Cube010"},  // the frame's, with its hint
      {levels::kHubScene, "DOL_HintTarget130", "Hints/Game_DOL_HintTarget130"},  // a kind
      {levels::kHubScene, "CUR_DoorHintGlobe", ""},  // the frame's; its key has none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    const GameScenePlan* plan = GameScenes::Find(c.scene);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(LinkedHint(files[GameScenes::SceneFile(*plan)], c.object), c.hint);
  }
}

// The maritime strongbox's thread across scenes: the hub's pickup gives the item its bell rings,
// the strongbox takes that item in the rung state, the bell's hint points at the strongbox's
// receiver in its area, and the box's contents are the item the doll's house takes.
TEST_F(GameScenesTest, TheStrongboxTakesTheGazeboTheHubsBellRingsAndHoldsTheHousesGear) {
  auto files = GameScenes::Files(Content().string(), nullptr);
  const GameScenePlan* hub = GameScenes::Find(levels::kHubScene);
  const GameScenePlan* maritime = GameScenes::Find(levels::strongbox::kAreaScene);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(maritime, nullptr);
  EXPECT_EQ(PickupItem(files[GameScenes::SceneFile(*hub)], "DOL_GazeboPickup"),
            levels::DOL_Bell::kItemName);
  EXPECT_STREQ(levels::DOL_Bell::kItemName, levels::strongbox::kCorrectItem);
  EXPECT_STREQ(levels::DOL_Bell::kItemState, levels::strongbox::kRequiredState);
  EXPECT_STREQ(levels::DOL_Bell::kHintScene, levels::strongbox::kAreaScene);
  EXPECT_STREQ(levels::DOL_Bell::kHintTarget,
               levels::strongbox::kNames[levels::strongbox::kReceiver]);
  EXPECT_EQ(PickupItem(files[GameScenes::SceneFile(*maritime)],
                       levels::strongbox::kNames[levels::strongbox::kPickup]),
            levels::kSeventhAreaHouseItem);
}

// The foyer's final item points the player at the house: the foyer's pickup gives the foyer's
// keepsake, which the graph opens in the examine view, and the receiver it hints at takes the
// house's medallion; that receiver carries the hint the foyer's graph releases, and the foyer's
// scene holds no object of its name, so that release reaches the house's.
TEST_F(GameScenesTest, TheFoyersFinalItemPointsAtTheHousesMedallionReceiver) {
  using levels::FOY_FinalItem;
  auto files = GameScenes::Files(Content().string(), nullptr);
  const GameScenePlan* hub = GameScenes::Find(levels::kHubScene);
  const GameScenePlan* foyer = GameScenes::Find("Foyer");
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(foyer, nullptr);
  const std::string& foyer_text = files[GameScenes::SceneFile(*foyer)];
  const std::string& hub_text = files[GameScenes::SceneFile(*hub)];
  EXPECT_EQ(PickupItem(foyer_text, FOY_FinalItem::kPickup), FOY_FinalItem::kKeepsake);
  EXPECT_EQ(PickupItem(foyer_text, FOY_FinalItem::kPickup), FOY_FinalItem::kExaminedItem)
      << "the examine view opens on what the pickup has just given";
  std::set<std::string> expected;
  ForEachObject(hub_text, [&](const nlohmann::json& object) {
    if (object.value("name", "") != FOY_FinalItem::kHinted) return;
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "PuzzleItemReceiveInventory")
        for (const nlohmann::json& item : component.value("fields", nlohmann::json::object())
                                              .value("ExpectedItems", nlohmann::json::array()))
          if (item.is_string()) expected.insert(item.get<std::string>());
  });
  EXPECT_EQ(expected, (std::set<std::string>{levels::kHouseMedallion}));
  EXPECT_EQ(LinkedHint(hub_text, FOY_FinalItem::kHinted),
            std::string("Hints/Game_") + FOY_FinalItem::kHinted);
  bool in_foyer = false;
  ForEachObject(foyer_text, [&](const nlohmann::json& object) {
    if (object.value("name", "") == FOY_FinalItem::kHinted) in_foyer = true;
  });
  EXPECT_FALSE(in_foyer);
}

// The hub's gazebo holds what its graph plays and switches: both clips on the gazebo, which
// carries the component the opening item switches off; the figure and its marker are the
// frame's, so the lid's placement moves an object the scene places.
TEST_F(GameScenesTest, TheHubsGazeboHoldsTheClipsAndTheComponentItsGraphUses) {
  using levels::DOL_Gazebo;
  auto files = GameScenes::Files(Content().string(), nullptr);
  const GameScenePlan* hub = GameScenes::Find(levels::kHubScene);
  ASSERT_NE(hub, nullptr);
  std::set<std::string> clips;
  std::set<std::string> components;
  std::set<std::string> placed;
  ForEachObject(files[GameScenes::SceneFile(*hub)], [&](const nlohmann::json& object) {
    const std::string name = object.value("name", "");
    if ((name == DOL_Gazebo::kPlaced || name == DOL_Gazebo::kMarker) &&
        object.contains("transform"))
      placed.insert(name);
    if (name != DOL_Gazebo::kGazebo) return;
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
      components.insert(component.value("type", ""));
      for (const nlohmann::json& clip :
           component.value("fields", nlohmann::json::object())
               .value("animations", nlohmann::json::array()))
        if (clip.is_string()) clips.insert(clip.get<std::string>());
    }
  });
  EXPECT_EQ(clips.count(std::string("Hub/") + DOL_Gazebo::kClipA), 1u);
  EXPECT_EQ(clips.count(std::string("Hub/") + DOL_Gazebo::kClipB), 1u);
  EXPECT_EQ(components.count(DOL_Gazebo::kComponent), 1u);
  EXPECT_EQ(placed, (std::set<std::string>{DOL_Gazebo::kPlaced, DOL_Gazebo::kMarker}));
}

// The hub the areas write their states and hints into is the scene the startup scene's loader
// enters, and the game scene these files hold.
TEST_F(GameScenesTest, TheHubTheAreasAddressIsTheSceneTheLoaderEnters) {
  std::ifstream in(Content() / "startup.scene.json");
  nlohmann::json startup = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(startup.is_object());
  std::string entered;
  for (const nlohmann::json& object : startup.value("objects", nlohmann::json::array()))
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", std::string()) == "SceneLoader")
        entered = component.value("fields", nlohmann::json::object())
                      .value("gameSceneName", std::string());
  EXPECT_EQ(entered, levels::kHubScene);
  EXPECT_EQ(SceneLoader().GameSceneName(), levels::kHubScene) << "its default";
  const GameScenePlan* hub = GameScenes::Find(levels::kHubScene);
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->area);
}

// The game scene lists every area of the catalogue, the ones the scene loader reports first
// and in its order, the finale area last.
TEST_F(GameScenesTest, TheAreasAreTheSceneLoadersInItsOrderThenTheFinale) {
  SceneLoader loader;
  std::vector<std::string> areas;
  for (const GameScenePlan& plan : GameScenes::Scenes())
    if (plan.area) areas.push_back(plan.scene);
  std::vector<std::string> expected = loader.AreaNames();
  expected.push_back("Attic");
  EXPECT_EQ(areas, expected);
}

// The files load whole: no type, field or reference of theirs is refused. What the machines
// and items on them still lack (level data that no binding table holds: puzzle state
// definitions, slider axes, a mechanism's parts) they log as they wake; those lines are shown,
// not counted here.
TEST_F(GameScenesTest, EachSceneStreamsFromItsBundleWithItsMarkerAndGraphHosts) {
  ASSERT_NO_FATAL_FAILURE(OpenBundles());
  for (const GameScenePlan& plan : GameScenes::Scenes()) {
    SCOPED_TRACE(plan.scene);
    Logged().Clear();
    engine::Scene* scene = Stream(plan);
    ASSERT_NE(scene, nullptr) << Logged().Dump();
    LevelSceneInfo* marker = nullptr;
    engine::GameObject* hosts = nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      if (marker == nullptr) marker = root->GetComponent<LevelSceneInfo>();
      if (root->Name() == GameScenes::kHostsObject) hosts = root;
    }
    // The game scene's hosts stand under its script master.
    if (hosts == nullptr && !plan.area)
      if (engine::GameObject* master = engine::ScriptMaster::Find())
        if (engine::Transform* under = master->GetTransform()->Find(GameScenes::kHostsObject))
          hosts = under->GetGameObject();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->FirstFace(), nullptr) << "its first face";
    ASSERT_NE(hosts, nullptr);
    for (const std::string& type : plan.hosts) {
      engine::Transform* host = hosts->GetTransform()->Find(GameScenes::HostName(type));
      ASSERT_NE(host, nullptr) << type;
      EXPECT_NE(host->GetGameObject()->GetComponent(type), nullptr) << type;
    }
    for (engine::LogLevel level : {engine::LogLevel::kWarning, engine::LogLevel::kError}) {
      for (const std::string& line : Logged().Messages(level)) {
        const bool of_the_file = line.find(plan.scene + ".scene.json") != std::string::npos ||
                                 line.find("[Bundles]") != std::string::npos;
        if (of_the_file) {
          ADD_FAILURE() << line;
        } else if (level == engine::LogLevel::kError) {
          std::cout << plan.scene << " wakes with: " << line << "\n";
        }
      }
    }
    if (plan.area) engine::SceneManager::UnloadSceneAsync(scene);
    Step(2);
  }
}

// A custom event goes up from its sender, a graph's host, and the game scene's graphs hear it on
// the script master: in the game scene as written, the house's developer command 6 sends the
// tutorial's reveal, which the nested tutorial hears there, showing the ten objects it reveals
// to a developer who skipped it.
TEST_F(GameScenesTest, TheHousesCommandSixShowsTheTutorialsRevealedObjectsInTheGameScene) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  levels::DollsHouse* house = nullptr;
  engine::ForEachGameObject([&](engine::GameObject* object) {
    if (auto* host = object->GetComponent<levels::DollsHouseComponent>(); house == nullptr && host)
      house = host->Graph();
  });
  ASSERT_NE(house, nullptr);
  engine::GameObject* master = engine::ScriptMaster::Find();
  ASSERT_NE(master, nullptr);
  auto* commands = master->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(commands, nullptr);
  const int kRevealed[] = {65, 68, 71, 73, 72, 51, 74, 75, 76, 77};
  auto visibility = [](int o) {
    engine::GameObject* object = engine::GameObject::Find(levels::Tutorial::ObjectName(o));
    return object != nullptr ? object->GetComponent<VisibilityController>() : nullptr;
  };
  for (int o : kRevealed) {
    ASSERT_NE(visibility(o), nullptr) << levels::Tutorial::ObjectName(o);
    visibility(o)->SetVisibleForReason(false, VisibilityReason::kScript);
  }
  ASSERT_FALSE(house->NestedTutorial().Flag("RevealDone"));
  engine::GameObject* facade = engine::GameObject::Find(levels::kHouseFacade);
  ASSERT_NE(facade, nullptr);
  auto* swapper = facade->GetComponent<MaterialTextureSwapper>();
  ASSERT_NE(swapper, nullptr);
  Logged().Clear();
  commands->Fire(levels::dollshouse::CompareStringB(15));
  Step(3);
  EXPECT_TRUE(house->NestedTutorial().Flag("RevealDone"));
  for (int o : kRevealed)
    EXPECT_TRUE(visibility(o)->IsVisible()) << levels::Tutorial::ObjectName(o);
  // A frame later the house's own custom event, heard there too, swaps the facade.
  EXPECT_EQ(swapper->CurrentSet(), 2);
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kWarning, "MaterialTextureSwapper"))
      << Logged().Dump();
}

// The game scene started as a direct start does, then each area entered through the
// controller from its own bundle and left again.
TEST_F(GameScenesTest, TheStartedGameEntersEachAreaFromItsBundle) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  for (const GameScenePlan& plan : GameScenes::Scenes()) {
    if (!plan.area) continue;
    SCOPED_TRACE(plan.scene);
    controller_->EnterSubLevelBlack(plan.scene, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return controller_->IsInSubLevel(); }, 600)) << Logged().Dump();
    EXPECT_EQ(controller_->CurrentAreaSceneName(), plan.scene);
    EXPECT_NE(engine::SceneManager::GetSceneByName(plan.scene), nullptr);
    controller_->ExitSubLevelImmediate();
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsInSubLevel(); }, 600)) << Logged().Dump();
    Step(5);
    EXPECT_EQ(engine::SceneManager::GetSceneByName(plan.scene), nullptr) << "unloaded";
  }
  for (const std::string& line : Logged().Messages(engine::LogLevel::kError))
    std::cout << "entering the areas: " << line << "\n";
}

}  // namespace
}  // namespace cindral::app
