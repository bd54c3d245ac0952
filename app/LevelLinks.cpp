#include "app/LevelLinks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameScenes.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/NodeAdapter.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::app {

namespace fs = std::filesystem;
using engine::GraphTable;
using engine::Str;
using engine::Variant;
using nlohmann::json;

namespace {

// Events sent by components' own code rather than by a graph's node.
struct CodeSender {
  const char* event;
  const char* sender;
};
constexpr CodeSender kCodeSenders[] = {
    {levels::kHouseOpeningEvent, "DollsHouseReactions (once the curiosity area's cutscene played)"},
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The texts a value holds: a text, or each text of a list.
std::vector<std::string> Texts(const Variant& value) {
  std::vector<std::string> out;
  if (const std::vector<Variant>* list = value.AsList()) {
    for (const Variant& element : *list)
      if (element.GetKind() == Variant::Kind::kString && !element.AsString().empty())
        out.push_back(element.AsString());
  } else if (value.GetKind() == Variant::Kind::kString && !value.AsString().empty()) {
    out.push_back(value.AsString());
  }
  return out;
}

// What one scene file or prefab holds for the check.
void ReadObjects(const json& objects, const std::string& scene, const std::string& file,
                 LevelLinks::Facts& facts) {
  if (!objects.is_array()) return;
  for (const json& object : objects) {
    if (!object.is_object()) continue;
    std::string name = object.value("name", std::string());
    if (!name.empty()) facts.objects[scene].insert(name);
    if (object.contains("components") && object["components"].is_array()) {
      for (const json& component : object["components"]) {
        if (!component.is_object()) continue;
        std::string type = component.value("type", std::string());
        json fields = component.value("fields", json::object());
        if (!fields.is_object()) fields = json::object();
        const std::string where = Str(file, ":", name, "#", type);
        if (type == "Cutscene") {
          facts.cutscenes.insert(name);
        } else if (type == "InventoryItemPickup" && fields.contains("ItemName") &&
                   fields["ItemName"].is_string()) {
          facts.items_given.emplace(fields["ItemName"].get<std::string>(), where);
        } else if (type == "PuzzleItemReceiveInventory" && fields.contains("ExpectedItems") &&
                   fields["ExpectedItems"].is_array()) {
          for (const json& item : fields["ExpectedItems"])
            if (item.is_string())
              facts.uses.push_back({LevelLinks::Kind::kItem, item.get<std::string>(),
                                    Str("scene ", scene), where, scene});
        } else if (type == "BlackboardBoolPreset" && fields.contains("ObjectName") &&
                   fields.contains("VariableName") && fields["ObjectName"].is_string() &&
                   fields["VariableName"].is_string()) {
          facts.blackboard_written.emplace(Str(fields["ObjectName"].get<std::string>(), "/",
                                               fields["VariableName"].get<std::string>()),
                                           where);
        }
      }
    }
    if (object.contains("children")) ReadObjects(object["children"], scene, file, facts);
  }
}

json ParseFile(const fs::path& path) {
  json parsed = json::parse(ReadText(path), nullptr, false);
  if (parsed.is_discarded()) {
    engine::Log::Error(Str("Level links: ", path.string(), " is no JSON"));
    return json::object();
  }
  return parsed;
}

// Reads one graph's declaration (and its nested graphs') into the facts.
class GraphReader {
 public:
  GraphReader(LevelLinks::Facts& facts, std::string scene)
      : facts_(facts), scene_(std::move(scene)) {}

  void Read(engine::ScriptGraph& graph) {
    GraphTable* table = graph.Table();
    if (table == nullptr) return;
    graph_ = graph.GraphName();
    facts_.graphs.push_back(Str(scene_, ": ", graph_));
    table_ = table;
    for (const GraphTable::Binding& binding : table->Bindings()) ReadBinding(binding);
    for (const GraphTable::Node& node : table->Nodes()) ReadNode(node);
    for (const GraphTable::Nested& nested : table->NestedGraphs())
      if (nested.graph != nullptr) GraphReader(facts_, scene_).Read(*nested.graph);
  }

 private:
  void Add(LevelLinks::Kind kind, const std::string& name, const std::string& where,
           const std::string& scene) {
    facts_.uses.push_back({kind, name, graph_, where, scene});
  }

  // A socket's value as declared: a constant, or the variable linked into it. Null when it
  // comes from elsewhere (an event, another node's output) or is absent.
  const Variant* Value(const GraphTable::Node& node, const std::string& socket) const {
    int index = node.adapter->FindSocket(socket);
    if (index < 0) return nullptr;
    for (const GraphTable::Feed& feed : node.feeds) {
      if (feed.socket != index || feed.element >= 0) continue;
      if (feed.source.kind == GraphTable::ValueRef::kVariable)
        return &table_->Variables()[static_cast<size_t>(feed.source.index)].value;
      return nullptr;
    }
    if (index >= node.sockets.Count()) return nullptr;
    return &node.sockets.At(index);
  }
  std::vector<std::string> TextsOf(const GraphTable::Node& node, const std::string& socket) const {
    const Variant* value = Value(node, socket);
    return value != nullptr ? Texts(*value) : std::vector<std::string>();
  }
  std::string Where(const GraphTable::Node& node, const std::string& socket) const {
    return Str(node.label, " (", node.adapter->ClassName(), ") ", socket);
  }

  void ReadBinding(const GraphTable::Binding& binding) {
    const std::string& name = binding.object->BindingName();
    if (!name.empty() && !binding.object->BindsScriptMaster())
      Add(LevelLinks::Kind::kObject, name, Str("binding ", binding.label), scene_);
    if (binding.events == nullptr) return;
    // What the chains started by this binding's events compare.
    const std::string& source = binding.events->ClassName();
    for (int heard : binding.heard) {
      const std::string& event = binding.events->Events()[static_cast<size_t>(heard)].name;
      LevelLinks::Kind kind;
      if (source == "ReceiveCrossSceneEventNode") {
        kind = LevelLinks::Kind::kEvent;
      } else if (source == "CindralController" && event == "Cutscene Finished") {
        kind = LevelLinks::Kind::kCutscene;
      } else if (source == "ScriptMasterComponent" || event == "On Custom Event") {
        kind = LevelLinks::Kind::kCustom;
      } else if (source.find("ReceiveInventory") != std::string::npos) {
        kind = LevelLinks::Kind::kItem;
      } else {
        continue;
      }
      for (const std::string& to : table_->LinksFrom(Str(binding.label, ".", event))) {
        std::string label = to.substr(0, to.find('.'));
        for (const GraphTable::Node& node : table_->Nodes()) {
          if (node.label != label) continue;
          const std::string& type = node.adapter->ClassName();
          // (A comparison of incoming events is read with the nodes.)
          if (type != "CompareStringNode") continue;
          const char* socket = "B";
          for (const std::string& name : TextsOf(node, socket))
            Add(kind, name, Str(Where(node, socket), " on ", binding.label, ".", event), scene_);
        }
      }
    }
  }

  void ReadNode(const GraphTable::Node& node) {
    const std::string& type = node.adapter->ClassName();
    auto each = [&](const char* socket, const std::function<void(const std::string&)>& use) {
      for (const std::string& text : TextsOf(node, socket)) use(text);
    };
    auto uses = [&](LevelLinks::Kind kind, const char* socket) {
      each(socket, [&](const std::string& name) { Add(kind, name, Where(node, socket), scene_); });
    };
    if (type == "CheckIncomingEventNode") {
      uses(LevelLinks::Kind::kEvent, "Receiver Event Name");
    } else if (type == "SendCrossSceneEventNode") {
      each("Event Name", [&](const std::string& name) {
        facts_.events_sent.emplace(name, Str(graph_, " ", node.label));
      });
    } else if (type == "SendCustomEventNode") {
      each("Event Name", [&](const std::string& name) {
        facts_.custom_sent.emplace(name, Str(graph_, " ", node.label));
      });
    } else if (type.rfind("SetBlackboard", 0) == 0 ||
               type.find("FromBlackboard") != std::string::npos) {
      std::vector<std::string> objects = TextsOf(node, "Object Name Reference");
      std::vector<std::string> variables = TextsOf(node, "Variable Name");
      if (objects.size() != 1 || variables.size() != 1) return;  // linked at run time
      std::string entry = Str(objects[0], "/", variables[0]);
      if (type.rfind("SetBlackboard", 0) == 0)
        facts_.blackboard_written.emplace(entry, Str(graph_, " ", node.label));
      else
        Add(LevelLinks::Kind::kBlackboard, entry, Where(node, "Object Name Reference"), scene_);
    } else if (type == "AddToInventoryNode") {
      each("Target", [&](const std::string& name) {
        facts_.items_given.emplace(name, Str(graph_, " ", node.label));
      });
    } else if (type == "CompareInventoryItemNode" || type == "PlaceInventoryItemNode") {
      uses(LevelLinks::Kind::kItem, "CorrectObject");
    } else if (type == "RemoveInventoryItemsNode" || type == "SetInventoryItemStateNode" ||
               type == "SetInventoryItemExtraDescriptionIndexNode") {
      uses(LevelLinks::Kind::kItem, "Target");
    } else if (type == "GetGameObjectByNameNode") {
      uses(LevelLinks::Kind::kObject, "Name");
    } else if (type == "SaveProgressAndCheckpointNode" || type == "AddTelemetryCheckpointNode") {
      // The node records the name trimmed; level data may give it in "With Checkpoint".
      for (const char* socket : {"Checkpoint Name", "With Checkpoint"})
        each(socket, [&](const std::string& name) {
          std::string trimmed = engine::Trim(name);
          if (trimmed.empty()) return;
          facts_.checkpoints.insert(trimmed);
          LevelLinks::Checkpoint row{scene_, graph_, trimmed};
          std::vector<LevelLinks::Checkpoint>& rows = facts_.checkpoint_rows;
          if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
        });
    }
    // Scenes named by a method step's arguments (areas loaded, entered, locked, unlocked).
    for (size_t k = 0; k < node.extra_sockets.size(); ++k) {
      const std::string& socket = node.extra_sockets[k];
      if (socket != "Scene Name" && socket != "Level Name" && socket != "Sub Level") continue;
      int index = static_cast<int>(node.adapter->Sockets().size() + k);
      if (index >= node.sockets.Count()) continue;
      for (const std::string& name : Texts(node.sockets.At(index)))
        Add(LevelLinks::Kind::kScene, name, Where(node, socket), scene_);
    }
    // Hints and puzzle states addressed in another scene, by its name and the objects' names.
    if (node.adapter->FindSocket("Cross Scene: Scene Name") >= 0) {
      std::vector<std::string> scene = TextsOf(node, "Cross Scene: Scene Name");
      std::vector<std::string> targets = TextsOf(node, "Cross Scene: Target Name");
      if (scene.empty()) return;
      const std::string where = Where(node, "Cross Scene: Scene Name");
      Add(LevelLinks::Kind::kScene, scene[0], where, scene_);
      for (const std::string& target : targets)
        Add(LevelLinks::Kind::kTarget, target, Where(node, "Cross Scene: Target Name"), scene[0]);
    }
  }

  LevelLinks::Facts& facts_;
  std::string scene_;
  std::string graph_;
  GraphTable* table_ = nullptr;
};

// Every graph component type a prefab of the bundles holds, with the prefab's file.
void ReadPrefabs(const fs::path& bundles, LevelLinks::Facts& facts,
                 std::vector<std::pair<std::string, std::string>>& hosts) {
  std::error_code error;
  if (!fs::is_directory(bundles, error)) return;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bundles, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 12 && name.compare(name.size() - 12, 12, ".prefab.json") == 0)
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    json prefab = ParseFile(file);
    json objects = prefab.contains("objects") ? prefab["objects"] : json::array({prefab});
    // A prefab is shown at the hub (the examine view and the inventory live there).
    ReadObjects(objects, levels::kHubScene, file.filename().string(), facts);
    std::function<void(const json&)> walk = [&](const json& list) {
      if (!list.is_array()) return;
      for (const json& object : list) {
        if (!object.is_object()) continue;
        if (object.contains("components") && object["components"].is_array())
          for (const json& component : object["components"])
            if (component.is_object() && component.contains("type") &&
                component["type"].is_string())
              hosts.emplace_back(component["type"].get<std::string>(), file.filename().string());
        if (object.contains("children")) walk(object["children"]);
      }
    };
    walk(objects);
  }
}

// Reads the graph a component type hosts, built in the editing scene.
void ReadHost(engine::Scene* editing, const std::string& type, const std::string& scene,
              bool must_be_graph, LevelLinks::Facts& facts) {
  engine::GameObject* holder = engine::GameObject::CreateIn(editing, GameScenes::HostName(type));
  auto* host = dynamic_cast<engine::GraphComponent*>(holder->AddComponent(type));
  auto* graph = host != nullptr ? dynamic_cast<engine::ScriptGraph*>(host->Logic()) : nullptr;
  if (graph == nullptr) {
    if (must_be_graph)
      engine::Log::Error(Str("Level links: '", type, "' in ", scene, " is no graph component"));
    return;
  }
  // The editing scene wakes nothing: the declaration is resolved here, as Awake would.
  graph->OnAwake();
  GraphReader(facts, scene).Read(*graph);
  graph->OnDestroy();
}

// Reads every graph the game's scenes host (of those, only the hosts of `only` when given).
void ReadSceneHosts(engine::Scene* editing, LevelLinks::Facts& facts,
                    const std::set<std::string>* only = nullptr) {
  for (const GameScenePlan& plan : GameScenes::Scenes())
    for (const std::string& type : plan.hosts)
      if (only == nullptr || only->count(type) != 0)
        ReadHost(editing, type, plan.scene, true, facts);
}

bool Has(const std::map<std::string, std::string>& map, const std::string& key) {
  return map.count(key) != 0;
}

}  // namespace

const char* LevelLinks::KindName(Kind kind) {
  switch (kind) {
    case Kind::kEvent:
      return "cross-scene event";
    case Kind::kCustom:
      return "custom event";
    case Kind::kCutscene:
      return "cutscene";
    case Kind::kBlackboard:
      return "blackboard entry";
    case Kind::kItem:
      return "item";
    case Kind::kScene:
      return "scene";
    case Kind::kTarget:
      return "cross-scene target";
    case Kind::kObject:
      return "object";
  }
  return "?";
}

std::string LevelLinks::Fault::Describe() const {
  return Str(use.graph, ": ", use.where, ": ", KindName(use.kind), " '", use.name, "' ", why);
}

LevelLinks::Facts LevelLinks::Gather(const std::string& content_dir) {
  Facts facts;
  const fs::path content(content_dir);
  for (const GameScenePlan& plan : GameScenes::Scenes()) {
    facts.scenes.insert(plan.scene);
    json scene = ParseFile(content / GameScenes::SceneFile(plan));
    ReadObjects(scene.value("objects", json::array()), plan.scene, plan.scene, facts);
  }
  std::vector<std::pair<std::string, std::string>> prefab_types;
  ReadPrefabs(content / "streaming", facts, prefab_types);
  for (const CodeSender& sender : kCodeSenders)
    facts.events_sent.emplace(sender.event, sender.sender);

  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    engine::Log::Error("Level links: no World to build the graphs in");
    return facts;
  }
  engine::Scene* editing = world->Scenes().CreateEditingScene("LevelLinks");
  {
    // Prefab components that are no graph are expected; only graphs are read.
    engine::LogCapture quiet;
    for (const auto& [type, file] : prefab_types) {
      if (type.find("Component") == std::string::npos) continue;
      ReadHost(editing, type, levels::kHubScene, false, facts);
    }
  }
  ReadSceneHosts(editing, facts);
  world->Scenes().CloseEditingScene(editing);
  return facts;
}

std::vector<LevelLinks::Checkpoint> LevelLinks::DeclaredCheckpointRows() {
  return DeclaredCheckpointRows(nullptr);
}

std::vector<LevelLinks::Checkpoint> LevelLinks::DeclaredCheckpointRows(
    const std::set<std::string>* hosted) {
  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    engine::Log::Error("Level links: no World to build the graphs in");
    return {};
  }
  Facts facts;
  engine::Scene* editing = world->Scenes().CreateEditingScene("LevelLinks");
  ReadSceneHosts(editing, facts, hosted);
  world->Scenes().CloseEditingScene(editing);
  return facts.checkpoint_rows;
}

std::set<std::string> LevelLinks::DeclaredCheckpoints() {
  std::set<std::string> names;
  for (const Checkpoint& row : DeclaredCheckpointRows()) names.insert(row.name);
  return names;
}

std::vector<LevelLinks::Fault> LevelLinks::Check(const Facts& facts) {
  std::vector<Fault> faults;
  auto object_in = [&](const std::string& scene, const std::string& name) {
    auto found = facts.objects.find(scene);
    return found != facts.objects.end() && found->second.count(name) != 0;
  };
  for (const Use& use : facts.uses) {
    std::string why;
    switch (use.kind) {
      case Kind::kEvent:
        if (!Has(facts.events_sent, use.name)) why = "is heard, but nothing sends it";
        break;
      case Kind::kCustom:
        if (!Has(facts.custom_sent, use.name)) why = "is heard, but no graph sends it";
        break;
      case Kind::kCutscene:
        if (facts.cutscenes.count(use.name) == 0)
          why = "is compared, but no scene has that cutscene";
        break;
      case Kind::kBlackboard:
        if (!Has(facts.blackboard_written, use.name)) why = "is read, but nothing writes it";
        break;
      case Kind::kItem:
        if (!Has(facts.items_given, use.name)) why = "is used, but no pickup or graph gives it";
        break;
      case Kind::kScene:
        if (facts.scenes.count(use.name) == 0) why = "is addressed, but the game has no such scene";
        break;
      case Kind::kTarget:
        if (facts.scenes.count(use.scene) == 0)
          why = Str("is addressed in '", use.scene, "', which is no scene of the game");
        else if (!object_in(use.scene, use.name))
          why = Str("is addressed, but scene '", use.scene, "' has no object of that name");
        break;
      case Kind::kObject:
        // An area runs with the game scene loaded beneath it: its objects are found there too.
        if (!object_in(use.scene, use.name) && !object_in(levels::kHubScene, use.name))
          why = Str("is looked up, but neither '", use.scene, "' nor '", levels::kHubScene,
                    "' has an object of that name");
        break;
    }
    if (!why.empty()) faults.push_back({use, why});
  }
  return faults;
}

}  // namespace cindral::app
