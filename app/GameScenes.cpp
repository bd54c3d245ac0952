#include "app/GameScenes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <typeinfo>
#include <vector>

#include "app/Player.h"
#include "app/SceneObjectNames.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/AssetStore.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelAssetCache.h"
#include "game/core/SubLevelEntry.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/maritime/MAR_StrongboxData.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/platform/BundleManager.h"
#include "game/playeraids/HintLink.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/scenefx/levelprops/HintDefinition.h"

namespace cindral::app {

namespace fs = std::filesystem;
using engine::Log;
using engine::Str;
using nlohmann::json;

namespace {

constexpr const char* kStatesFolder = "PuzzleStates";

std::string ReadText(const fs::path& path, bool* found = nullptr) {
  std::ifstream in(path, std::ios::binary);
  if (found != nullptr) *found = static_cast<bool>(in);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string AssetList(const char* type) {
  return json({{"type", type}, {"fields", {{"groups", json::array()}}}}).dump() + "\n";
}

struct Built {
  std::string text;
  std::vector<std::string> clashes;
  std::vector<std::string> made;
  // What building the frame warned of.
  std::vector<std::string> frame_faults;
  // Resource path -> file text of each puzzle item's state definition.
  std::map<std::string, std::string> definitions;
};

// A hint link without a hint names the definition of its own object's key: the hint manager keys
// a hint's availability by the link's object and its puzzle flag by the definition the link
// names, so a link naming none reaches no hint.
void LinkHints(engine::Scene& scene) {
  std::map<std::string, HintDefinition*> by_key;
  for (HintDefinition* definition :
       engine::Resources::LoadAll<HintDefinition>(HintDefinition::kResourceFolder))
    by_key.emplace(definition->Key(), definition);
  std::vector<engine::GameObject*> open;
  for (const auto& root : scene.Roots()) open.push_back(root.get());
  while (!open.empty()) {
    engine::GameObject* object = open.back();
    open.pop_back();
    for (const auto& child : object->Children()) open.push_back(child.get());
    auto* link = object->GetComponent<HintLink>();
    if (link == nullptr || link->Hint() != nullptr) continue;
    auto found = by_key.find(CrossSceneReference::MakeKey(scene.Name(), object->Name()));
    if (found != by_key.end()) link->SetHint(found->second);
  }
}

// The puzzle-state definitions the frames name (resource path -> the frame and object naming
// it): hand-made files the writer never writes over.
using HandMadeStates = std::map<std::string, std::string>;

void CollectHandMadeStates(const json& value, const std::string& holder, HandMadeStates& out) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (text.rfind(Str(kStatesFolder, "/"), 0) == 0) out.emplace(text, holder);
  } else if (value.is_object() && value.contains("name") && value["name"].is_string() &&
             value.contains("components")) {
    const std::string name = value["name"].get<std::string>();
    const std::string frame = holder.substr(0, holder.find(' '));
    CollectHandMadeStates(value["components"], Str(frame, " (its '", name, "')"), out);
    if (value.contains("children")) CollectHandMadeStates(value["children"], frame, out);
  } else if (value.is_array() || value.is_object()) {
    for (const json& element : value) CollectHandMadeStates(element, holder, out);
  }
}

Built BuildScene(engine::World& world, const GameScenePlan& plan, const fs::path& content,
                 const std::string& frame_text, const std::set<std::string>& game_names,
                 const HandMadeStates& hand_made_states) {
  Built built;
  engine::Scene* scene = world.Scenes().CreateEditingScene(plan.scene);
  {
    // What the frame cannot hold (a field it cannot set, a reference to an object that only the
    // graphs make, since those come after it) would be left out of the scene without a word.
    engine::LogCapture frame_log;
    engine::SceneFile::BuildFromText(*scene, frame_text,
                                     (content / GameScenes::FrameFile(plan)).string());
    for (engine::LogLevel level : {engine::LogLevel::kWarning, engine::LogLevel::kError})
      for (std::string& line : frame_log.Messages(level)) built.frame_faults.push_back(line);
  }
  for (const std::string& fault : built.frame_faults)
    Log::Error(Str("Game scenes: the frame of ", plan.scene, " does not build whole: ", fault));

  LevelSkeleton skeleton;
  skeleton.WithoutController();
  // The game scene stays loaded under every area: its objects are found there.
  if (plan.area) {
    skeleton.LeaveOut(LevelSkeleton::kControllerObject);
    for (const std::string& name : game_names) skeleton.LeaveOut(name);
  }
  engine::GameObject* hosts = engine::GameObject::CreateIn(scene, GameScenes::kHostsObject);
  std::vector<engine::ScriptGraph*> graphs;
  for (const std::string& type : plan.hosts) {
    engine::GameObject* holder =
        engine::GameObject::Create(GameScenes::HostName(type), hosts->GetTransform());
    auto* host = dynamic_cast<engine::GraphComponent*>(holder->AddComponent(type));
    auto* graph = host != nullptr ? dynamic_cast<engine::ScriptGraph*>(host->Logic()) : nullptr;
    if (graph == nullptr) {
      Log::Error(Str("Game scenes: '", type, "' in ", plan.scene, " is no graph component"));
      continue;
    }
    holder->AddComponent<UScriptStateSaver>();
    graphs.push_back(graph);
  }
  // A graph another one nests runs inside it: a host of its own would run every reaction twice.
  std::set<std::string> nested;
  std::vector<engine::ScriptGraph*> open(graphs.begin(), graphs.end());
  while (!open.empty()) {
    engine::ScriptGraph* graph = open.back();
    open.pop_back();
    if (graph->Table() == nullptr) continue;
    for (const engine::GraphTable::Nested& inner : graph->Table()->NestedGraphs()) {
      if (inner.graph == nullptr) continue;
      nested.insert(typeid(*inner.graph).name());
      open.push_back(inner.graph);
    }
  }
  for (size_t i = 0; i < graphs.size(); ++i)
    if (nested.count(typeid(*graphs[i]).name()) != 0)
      Log::Error(Str("Game scenes: '", plan.hosts[i], "' in ", plan.scene,
                     " is nested by another graph there; it must not be hosted again"));
  skeleton.Adopt(*scene);
  for (engine::ScriptGraph* graph : graphs) skeleton.Build(scene, *graph);
  // The game scene's graphs hear custom events on its script master, and a custom event goes up
  // from its sender, a graph's host, through the host's parents: the hosts stand under the
  // master, or what one of them sends none hears.
  if (engine::GameObject* master = skeleton.Find(std::string(engine::ScriptMaster::kObjectName));
      !plan.area && master != nullptr)
    hosts->GetTransform()->SetParent(master->GetTransform(), false);
  LinkHints(*scene);
  std::vector<engine::Object*> added_assets;
  // A puzzle item of any kind is touched through its receiver and picked by its collider.
  for (const std::string& name : skeleton.Made()) {
    engine::GameObject* object = skeleton.Find(name);
    if (object == nullptr || object->GetComponent<PuzzleItem>() == nullptr) continue;
    if (object->GetComponent<engine::Collider>() == nullptr)
      object->AddComponent<engine::BoxCollider>();
    if (object->GetComponent<TouchInterface>() == nullptr) object->AddComponent<TouchInterface>();
    // Each item's saved state is keyed by its scene and path; a bound item starts active, as
    // the graphs expect of the items they listen to.
    auto* item = object->GetComponent<PuzzleItem>();
    engine::AssetStore* store = engine::AssetStore::Current();
    if (item->StateDefinition() != nullptr || store == nullptr) continue;
    std::string path = Str(kStatesFolder, "/", plan.scene, "_", name);
    // A frame names that file for an object of its own: the bound name has left the frame (a
    // rename), and the hand-made file stays as it is.
    if (auto hand_made = hand_made_states.find(path); hand_made != hand_made_states.end()) {
      std::string fault =
          Str("the graphs bind '", name, "', which the frame does not hold; its puzzle state '",
              path, "' is the hand-made one ", hand_made->second,
              " names, and is not written over: give the frame's object its bound name again");
      Log::Error(Str("Game scenes: the frame of ", plan.scene, " does not build whole: ", fault));
      built.frame_faults.push_back(std::move(fault));
      continue;
    }
    auto definition = std::make_unique<PuzzleStateDefinition>();
    definition->SetSceneName(plan.scene);
    definition->SetObjectPath(object->Path());
    definition->SetDefaultState(PuzzleItem::kActive);
    auto* added = static_cast<PuzzleStateDefinition*>(store->Add(path, std::move(definition)));
    if (added == nullptr) continue;
    item->SetStateDefinition(added);
    added_assets.push_back(added);
    built.definitions[path] = json({{"type", "PuzzleStateDefinition"},
                                    {"fields",
                                     {{"SceneName", plan.scene},
                                      {"ObjectPath", object->Path()},
                                      {"DefaultState", PuzzleItem::kActive}}}})
                                  .dump() +
                              "\n";
  }

  if (!plan.area) {
    engine::GameObject* controller = skeleton.Find(LevelSkeleton::kControllerObject);
    auto* areas = controller != nullptr ? controller->GetComponent<SubLevelManager>() : nullptr;
    if (areas == nullptr) {
      Log::Error(Str("Game scenes: the game frame has no '", LevelSkeleton::kControllerObject,
                     "' with a SubLevelManager"));
    } else {
      // The list follows the areas' order (the saved level index is a position in it); an
      // entry the frame gives for an area (its placeholder, its content) keeps its settings.
      std::vector<SubLevelEntry> given = std::move(areas->SubLevels());
      areas->SubLevels().clear();
      for (const GameScenePlan& other : GameScenes::Scenes()) {
        if (!other.area) continue;
        auto own = std::find_if(given.begin(), given.end(), [&](const SubLevelEntry& entry) {
          return entry.scene_name == other.scene;
        });
        SubLevelEntry entry;
        if (own != given.end()) {
          entry = *own;
          given.erase(own);
        }
        entry.scene_name = other.scene;
        areas->SubLevels().push_back(entry);
      }
      for (const SubLevelEntry& stray : given)
        Log::Error(Str("Game scenes: the game frame lists the sub-level '", stray.scene_name,
                       "', which is no area"));
    }
  }
  built.text = engine::SkeletonScene::ToCompactSceneFile(*scene);
  built.clashes = skeleton.Clashes();
  built.made = skeleton.Made();
  world.Scenes().CloseEditingScene(scene);
  for (engine::Object* asset : added_assets) engine::AssetStore::Current()->Unload(asset);
  return built;
}

}  // namespace

const std::vector<GameScenePlan>& GameScenes::Scenes() {
  static const std::vector<GameScenePlan> scenes = {
      {kGameScene,
       false,
       // The eyepiece lesson's graph rides on the letter the tutorial hands out.
       {"DollsHouseComponent", "HUB_MedallionComponent",
        "DOL_LensBoxComponent", "DOL_GazeboComponent", "DOL_BellComponent"}},
      {"Foyer", true, {"FoyerComponent", "FOY_MedallionComponent", "FOY_FinalItemComponent"}},
      {"Garden",
       true,
       {"GardenComponent", "GAR_FinalItemComponent"}},
      {"Kitchen",
       true,
       {"KitchenComponent", "KIT_BottleComponent", "KIT_StairsComponent", "KIT_FinalItemComponent"}},
      {"Study",
       true,
       {"StudyComponent", "STU_CowcatcherComponent", "STU_PressureGaugeComponent",
        "STU_FinalItemComponent"}},
      {"Curiosity",
       true,
       {"CuriosityComponent", "CUR_IronComponent", "CUR_SunMoonEmblemComponent",
        "CUR_FinalItemComponent"}},
      {"Japan",
       true,
       {"JPN_Main_Component", "JPN_Cicada_Component", "JPN_Inro_Component",
        "JPN_ParchmentCodex_Component", "JPN_StainedGlassWindow_Component",
        "JPN_FinalItem_Component"}},
      {"Maritime",
       true,
       {"MaritimeComponent", "MAR_MedallionComponent", "MAR_FinalItemComponent"}},
      {"ArtRoom", true, {"ArtRoomComponent", "ART_FinalItemComponent"}},
      {"Attic", true, {"AtticFinalComponent"}},
  };
  return scenes;
}

const GameScenePlan* GameScenes::Find(const std::string& scene) {
  for (const GameScenePlan& plan : Scenes())
    if (plan.scene == scene) return &plan;
  return nullptr;
}

std::string GameScenes::BundleOf(const GameScenePlan& plan) {
  return SubLevelManager::BundleNameFor(plan.scene);
}

std::string GameScenes::SceneFile(const GameScenePlan& plan) {
  return Str("streaming/", BundleManager::kBundlesFolder, "/", kPlatform, "/", BundleOf(plan), "/",
             plan.scene, ".scene.json");
}

std::string GameScenes::FrameFile(const GameScenePlan& plan) {
  return Str("frames/", plan.scene, ".frame.json");
}

std::string GameScenes::HostName(const std::string& host_type) {
  std::string name = host_type;
  for (const char* suffix : {"_Component", "Component"}) {
    std::string s(suffix);
    if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) {
      name.resize(name.size() - s.size());
      break;
    }
  }
  // A graph may bind an object of its own name (the emblem, the inro): the host keeps apart.
  return name + "Graph";
}

std::map<std::string, std::string> GameScenes::Files(const std::string& content_dir,
                                                     std::vector<std::string>* clashes,
                                                     std::vector<std::string>* frame_faults) {
  const fs::path content(content_dir);
  std::unique_ptr<engine::World> own;
  if (engine::World::Current() == nullptr) {
    // The frames name the content's own resources (clips, textures, shaders) by path.
    engine::WorldSettings settings;
    settings.resources_path = (content / "resources").string();
    own = std::make_unique<engine::World>(settings);
  }
  engine::World& world = *engine::World::Current();

  // Every scene's hand-made part: the game scene's frame holds the controller, the rig and the
  // HUD; an area's, its marker, faces, views and the level data its machines are set up with.
  std::map<std::string, std::string> frames;
  std::set<std::string> game_names;
  HandMadeStates hand_made_states;
  for (const GameScenePlan& plan : Scenes()) {
    bool found = false;
    frames[plan.scene] = ReadText(content / FrameFile(plan), &found);
    if (!found)
      Log::Error(Str("Game scenes: cannot read the frame '", (content / FrameFile(plan)).string(),
                     "'"));
    auto frame = json::parse(frames[plan.scene], nullptr, false);
    if (frame.is_discarded() || !frame.is_object()) continue;
    CollectHandMadeStates(frame.value("objects", json::array()), FrameFile(plan), hand_made_states);
    if (!plan.area) CollectObjectNames(frame.value("objects", json::array()), game_names);
  }

  std::map<std::string, std::string> files;
  json bundles = json::array();
  for (const GameScenePlan& plan : Scenes()) {
    Built built =
        BuildScene(world, plan, content, frames[plan.scene], game_names, hand_made_states);
    // What the game scene's graphs bind is found there from every area, but for the objects
    // an area holds under the same name (its graphs take their own scene's first).
    if (!plan.area) {
      game_names.insert(built.made.begin(), built.made.end());
      game_names.erase(levels::kArtRoomLinkedPuzzle);
      game_names.erase(levels::strongbox::kNames[levels::strongbox::kReceiver]);
    }
    files[SceneFile(plan)] = built.text;
    if (clashes != nullptr)
      for (const std::string& clash : built.clashes) clashes->push_back(plan.scene + ": " + clash);
    if (frame_faults != nullptr)
      for (const std::string& fault : built.frame_faults)
        frame_faults->push_back(plan.scene + ": " + fault);
    for (const auto& [path, text] : built.definitions) files["resources/" + path + ".json"] = text;
    bundles.push_back({{"name", BundleOf(plan)}, {"dependencies", json::array()}});
    files[Str("resources/", SubLevelAssetCache::kTextureListFolder, "/", plan.scene, ".json")] =
        AssetList("AreaAssetList");
    files[Str("resources/", SubLevelAssetCache::kPrefabListFolder, "/", plan.scene, ".json")] =
        AssetList("AreaSecondaryAssetList");
  }
  json manifest = {{"type", "AssetBundleManifest"}, {"fields", {{"bundles", bundles}}}};
  files[Str("streaming/", BundleManager::kBundlesFolder, "/", kPlatform, "/", kPlatform, "/",
            BundleManager::kManifestAssetName, ".json")] = manifest.dump(1) + "\n";
  return files;
}

std::vector<GameScenes::Drift> GameScenes::Drifted(
    const std::string& content_dir, const std::map<std::string, std::string>& files) {
  std::vector<Drift> drifted;
  for (const auto& [path, text] : files) {
    bool found = false;
    std::string on_disk = ReadText(fs::path(content_dir) / path, &found);
    if (!found) {
      drifted.push_back({path, "it is missing"});
    } else if (on_disk != text) {
      drifted.push_back(
          {path, FirstDifference(text, on_disk), !engine::FindRepeatedKeys(on_disk).empty()});
    }
  }
  return drifted;
}

namespace {

// A value as a short text for a message.
std::string Short(const json& value) {
  std::string text = value.dump();
  return text.size() <= 60 ? text : text.substr(0, 57) + "...";
}

// Two values that differ, each as a short text around where their texts part, so that two long
// values that begin alike are not quoted alike.
std::pair<std::string, std::string> Excerpts(const json& made, const json& file) {
  const std::string a = made.dump();
  const std::string b = file.dump();
  if (a.size() <= 60 && b.size() <= 60) return {a, b};
  size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  const size_t from = common > 20 ? common - 20 : 0;
  auto cut = [&](const std::string& text) {
    std::string part = text.substr(from, 50);
    return (from > 0 ? "..." : "") + part + (from + part.size() < text.size() ? "..." : "");
  };
  return {cut(a), cut(b)};
}

// An object entry's members but its children, by which two entries are compared.
json WithoutChildren(const json& entry) {
  if (!entry.is_object()) return entry;
  json own = entry;
  own.erase("children");
  return own;
}

// A component (or any list element with a type) is named by its type.
std::string TypeOf(const json& element) {
  return element.is_object() && element.contains("type") && element["type"].is_string()
             ? element["type"].get<std::string>()
             : std::string();
}

// How two values differ at their first part that does: the part's path below `path` ("name",
// "components[1].fields.size") and what the file and the graphs hold there. A list element
// added or left out is told as such, not as every element after it differing.
std::string ValueDifference(const json& made, const json& file, const std::string& path,
                            const std::string& owner) {
  const std::string of = owner.empty() ? std::string() : Str(" (its ", owner, "'s)");
  // A short list is quoted whole (a vector, a few names), not down to its element; an object is
  // told down to its member.
  const bool whole = made.is_array() && made.dump().size() <= 60 && file.dump().size() <= 60;
  if (!whole && made.is_object() && file.is_object()) {
    std::set<std::string> keys;
    for (const json* side : {&made, &file})
      for (auto it = side->begin(); it != side->end(); ++it) keys.insert(it.key());
    // The name first: an object renamed is told as such.
    std::vector<std::string> order(keys.begin(), keys.end());
    auto name = std::find(order.begin(), order.end(), "name");
    if (name != order.end()) std::rotate(order.begin(), name, name + 1);
    for (const std::string& key : order) {
      const std::string at = path.empty() ? key : Str(path, ".", key);
      if (!file.contains(key))
        return Str("the file has no '", at, "'", of, " (the graphs make ", Short(made[key]), ")");
      if (!made.contains(key))
        return Str("the file has a '", at, "'", of, " the graphs do not make: ", Short(file[key]));
      if (made[key] != file[key]) return ValueDifference(made[key], file[key], at, owner);
    }
  } else if (!whole && made.is_array() && file.is_array()) {
    size_t i = 0;
    while (i < made.size() && i < file.size() && made[i] == file[i]) ++i;
    auto rest_equal = [](const json& longer, const json& shorter, size_t skip) {
      for (size_t j = skip; j < shorter.size(); ++j)
        if (longer[j + 1] != shorter[j]) return false;
      return true;
    };
    auto element = [&](const json& list) {
      const std::string type = TypeOf(list[i]);
      return Str("'", path, "[", i, "]'", type.empty() ? std::string() : Str(" (a ", type, ")"));
    };
    if (i < made.size() &&
        (i >= file.size() || (made.size() == file.size() + 1 && rest_equal(made, file, i))))
      return Str("its ", element(made), of, " is missing from the file: ", Short(made[i]));
    if (i < file.size() &&
        (i >= made.size() || (file.size() == made.size() + 1 && rest_equal(file, made, i))))
      return Str("the file has ", element(file), of, " the graphs do not make: ", Short(file[i]));
    if (i < made.size()) {
      const std::string type = TypeOf(made[i]);
      return ValueDifference(made[i], file[i], Str(path, "[", i, "]"),
                             type.empty() || TypeOf(file[i]) != type ? owner : type);
    }
  }
  auto [made_text, file_text] = Excerpts(made, file);
  return Str("its '", path, "'", of, " is ", file_text, " in the file, ", made_text,
             " as the graphs make it");
}

// The first object, in the file's order, whose own entry or count of children differs.
std::string FirstObjectDifference(const json& made, const json& file) {
  struct Level {
    const json* made;
    const json* file;
    std::string parent;
    size_t next = 0;
  };
  static const json kNone = json::array();
  auto list = [](const json& entry, const char* key) -> const json& {
    if (!entry.is_object()) return kNone;
    auto it = entry.find(key);
    return it != entry.end() && it->is_array() ? *it : kNone;
  };
  std::vector<Level> open{{&list(made, "objects"), &list(file, "objects"), ""}};
  while (!open.empty()) {
    Level& level = open.back();
    const size_t i = level.next++;
    const bool in_made = i < level.made->size();
    const bool in_file = i < level.file->size();
    if (!in_made && !in_file) {
      open.pop_back();
      continue;
    }
    auto name_of = [](const json& entry) {
      return entry.is_object() && entry.contains("name") && entry["name"].is_string()
                 ? entry["name"].get<std::string>()
                 : std::string("?");
    };
    const std::string path =
        Str(level.parent, "/", name_of(in_made ? (*level.made)[i] : (*level.file)[i]));
    if (!in_file) return Str("the object ", path, " is missing from the file");
    if (!in_made) return Str("the file has an object ", path, " the graphs do not make there");
    const json& m = (*level.made)[i];
    const json& f = (*level.file)[i];
    // Names that part here and meet again further on: an object added or left out, not renamed.
    if (name_of(m) != name_of(f)) {
      auto later = [&](const json& siblings, const std::string& name) {
        for (size_t j = i + 1; j < siblings.size(); ++j)
          if (name_of(siblings[j]) == name) return true;
        return false;
      };
      if (later(*level.file, name_of(m)) && !later(*level.made, name_of(f)))
        return Str("the file has an object ", level.parent, "/", name_of(f),
                   " the graphs do not make there");
      if (later(*level.made, name_of(f)) && !later(*level.file, name_of(m)))
        return Str("the object ", path, " is missing from the file");
    }
    if (WithoutChildren(m) != WithoutChildren(f))
      return Str("the object ", path, ": ",
                 ValueDifference(WithoutChildren(m), WithoutChildren(f), "", ""));
    const json& made_children = list(m, "children");
    const json& file_children = list(f, "children");
    if (made_children != file_children) open.push_back({&made_children, &file_children, path});
  }
  return std::string();
}

}  // namespace

std::string GameScenes::FirstDifference(const std::string& made, const std::string& file) {
  if (made == file) return std::string();
  size_t at = 0;
  while (at < made.size() && at < file.size() && made[at] == file[at]) ++at;
  json made_json = json::parse(made, nullptr, false);
  const bool scene = made_json.is_object() && made_json.contains("objects");
  // The parser keeps one value of a repeated key, so the texts differ where the values may not.
  if (std::vector<engine::RepeatedKey> repeated = engine::FindRepeatedKeys(file);
      !repeated.empty()) {
    auto [line, column] = engine::LineAndColumn(file, repeated.front().at);
    return Str("line ", line, ", column ", column, ", ", repeated.front().Describe(file),
               repeated.size() > 1 ? Str(", and ", repeated.size() - 1, " more") : std::string(),
               scene ? "; the game does not load a scene that repeats a key" : "");
  }
  auto [line, column] = engine::LineAndColumn(file, at);
  std::string where = Str("line ", line, ", column ", column);
  json file_json = json::parse(file, nullptr, false);
  if (file_json.is_discarded()) return where + " (the file is no longer JSON)";
  if (!scene || !file_json.is_object()) return where;
  // The scene's own keys, then its objects.
  for (auto it = made_json.begin(); it != made_json.end(); ++it) {
    if (it.key() == "objects") continue;
    if (!file_json.contains(it.key()) || file_json[it.key()] != *it)
      return Str(where, ", the scene's '", it.key(), "'");
  }
  std::string object = FirstObjectDifference(made_json, file_json);
  return object.empty() ? where : Str(where, ", ", object);
}

int GameScenes::Run(const GameScenesOptions& options) {
  Player::RegisterTypes();
  if (!fs::is_directory(options.content_dir)) {
    Log::Error(Str("Game scenes: '", options.content_dir, "' is not a folder"));
    return kUnusable;
  }
  std::vector<std::string> clashes;
  std::vector<std::string> frame_faults;
  std::map<std::string, std::string> files = Files(options.content_dir, &clashes, &frame_faults);
  if (!frame_faults.empty()) {
    Log::Error(Str("Game scenes: ", frame_faults.size(),
                   " frame line(s) do not build; nothing is written or checked"));
    return kUnusable;
  }
  if (options.check) {
    std::vector<Drift> drifted = Drifted(options.content_dir, files);
    for (const Drift& drift : drifted) Log::Error(Str("Game scenes: ", drift.Describe()));
    if (drifted.empty()) Log::Info(Str("Game scenes: all ", files.size(), " files are current"));
    return drifted.empty() ? kDone : kDrifted;
  }
  for (const auto& [path, text] : files) {
    fs::path target = fs::path(options.content_dir) / path;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary);
    out << text;
    if (!out) {
      Log::Error(Str("Game scenes: cannot write '", target.string(), "'"));
      return kUnusable;
    }
  }
  Log::Info(Str("Game scenes: wrote ", files.size(), " files under ", options.content_dir, " (",
                clashes.size(), " join clashes)"));
  return kDone;
}

}  // namespace cindral::app
