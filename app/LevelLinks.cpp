#include "app/LevelLinks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/GameScenes.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/MethodStepNode.h"
#include "engine/vscript/NodeAdapter.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/Face.h"
#include "game/frontend/Localization.h"
#include "game/levels/CrossAreaData.h"
#include "game/puzzles/framework/PuzzleItem.h"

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

// Event sources whose chains only a developer runs (a debug command, the debug menu).
constexpr const char* kDeveloperNodes[] = {"DebugCommandEventNode", "DebugMenuEventNode"};

// Folders of the resources the check reads, under content/game/resources.
constexpr const char* kHintsFolder = "Hints";
constexpr const char* kStatesFolder = "PuzzleStates";
constexpr const char* kItemsFolder = "Inventory";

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

std::string LastPathElement(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

LevelLinks::ComponentFacts ComponentOf(const std::string& type, const json& fields) {
  LevelLinks::ComponentFacts out;
  out.type = type;
  for (const auto& [key, value] : fields.items()) {
    if (value.is_string()) {
      out.texts[key] = value.get<std::string>();
    } else if (value.is_array()) {
      std::vector<std::string>& list = out.lists[key];
      for (const json& element : value)
        list.push_back(element.is_string() ? element.get<std::string>() : element.dump());
    }
  }
  return out;
}

// The components a frame gives each of its objects, by object name.
using FrameTypes = std::map<std::string, std::set<std::string>>;

void CollectFrameTypes(const json& objects, FrameTypes& out) {
  if (!objects.is_array()) return;
  for (const json& object : objects) {
    if (!object.is_object() || !object.contains("name") || !object["name"].is_string()) continue;
    std::set<std::string>& types = out[object["name"].get<std::string>()];
    if (object.contains("components") && object["components"].is_array())
      for (const json& component : object["components"])
        if (component.is_object() && component.contains("type") && component["type"].is_string())
          types.insert(component["type"].get<std::string>());
    if (object.contains("children")) CollectFrameTypes(object["children"], out);
  }
}

// The object names a value's references name with the component type ("/A/B#Type" -> "B").
void ReferencedNames(const json& value, const std::string& type, std::set<std::string>& out) {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    const size_t hash = text.rfind('#');
    if (hash != std::string::npos && text.compare(hash + 1, std::string::npos, type) == 0)
      out.insert(LastPathElement(text.substr(0, hash)));
  } else if (value.is_array() || value.is_object()) {
    for (const json& element : value) ReferencedNames(element, type, out);
  }
}

// Components that hear drops on the receivers their fields name: a stand's slots, a place item.
constexpr const char* kReceiverListeners[] = {"ReceiverSlotsController", "PuzzleItemPlaceItem"};

// Where the objects of one scene file or prefab come from: a frame or prefab whose objects are
// all made by hand, or a written scene beside its frame.
struct Origin {
  // Every object made by hand, in this file (a frame's own text, a prefab).
  bool hand_made = false;
  std::string frame;
  // A written scene: the frame's objects with their components (null: none).
  const FrameTypes* frame_types = nullptr;
};

// What one scene file or prefab holds for the check.
void ReadObjects(const json& objects, const std::string& scene, const std::string& file,
                 const Origin& origin, LevelLinks::Facts& facts) {
  if (!objects.is_array()) return;
  for (const json& object : objects) {
    if (!object.is_object()) continue;
    std::string name = object.value("name", std::string());
    LevelLinks::ObjectFacts record;
    record.file = file;
    const std::set<std::string>* designed = nullptr;
    if (origin.frame_types != nullptr) {
      auto found = origin.frame_types->find(name);
      if (found != origin.frame_types->end()) designed = &found->second;
    }
    record.hand_made = origin.hand_made || designed != nullptr;
    if (record.hand_made) record.frame = origin.frame;
    if (object.contains("components") && object["components"].is_array()) {
      for (const json& component : object["components"]) {
        if (!component.is_object()) continue;
        std::string type = component.value("type", std::string());
        json fields = component.value("fields", json::object());
        if (!fields.is_object()) fields = json::object();
        record.components.push_back(ComponentOf(type, fields));
        record.components.back().added =
            !origin.hand_made && (designed == nullptr || designed->count(type) == 0);
        const std::string where = Str(file, ":", name, "#", type);
        if (std::any_of(std::begin(kReceiverListeners), std::end(kReceiverListeners),
                        [&](const char* listener) { return type == listener; }))
          ReferencedNames(fields, "PuzzleItemReceiveInventory", facts.receivers_heard[scene]);
        if (type == "Cutscene") {
          facts.cutscenes.insert(name);
        } else if (type == "InventoryItemPickup" && fields.contains("ItemName") &&
                   fields["ItemName"].is_string()) {
          const std::string item = fields["ItemName"].get<std::string>();
          facts.items_given.emplace(item, where);
          facts.givers[item].push_back(where);
        } else if (type == "PuzzleItemReceiveInventory" && fields.contains("ExpectedItems") &&
                   fields["ExpectedItems"].is_array()) {
          for (const json& item : fields["ExpectedItems"]) {
            if (!item.is_string()) continue;
            LevelLinks::Use use;
            use.kind = LevelLinks::Kind::kItem;
            use.name = item.get<std::string>();
            use.graph = Str("scene ", scene);
            use.where = where;
            use.scene = scene;
            use.takes = true;
            facts.uses.push_back(use);
          }
        } else if (type == "BlackboardBoolPreset" && fields.contains("ObjectName") &&
                   fields.contains("VariableName") && fields["ObjectName"].is_string() &&
                   fields["VariableName"].is_string()) {
          facts.blackboard_written.emplace(Str(fields["ObjectName"].get<std::string>(), "/",
                                               fields["VariableName"].get<std::string>()),
                                           where);
        }
      }
    }
    if (!name.empty()) {
      facts.objects[scene].insert(name);
      facts.found[scene].emplace(name, std::move(record));
    }
    if (object.contains("children")) ReadObjects(object["children"], scene, file, origin, facts);
  }
}

json ParseText(const std::string& text, const std::string& file) {
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    engine::Log::Error(Str("Level links: ", file, " is no JSON"));
    return json::object();
  }
  return parsed;
}

// A written scene or prefab, read as the game reads it: one that is no JSON, or that gives a key
// twice in an object (the parser would keep one value), the game refuses whole, which is a
// fault of its own. A repeat's objects are read all the same, so that what else they miss is
// not told as well.
json ParseWritten(const std::string& text, const std::string& scene, const std::string& file,
                  LevelLinks::Facts& facts) {
  auto refuse = [&](const std::string& where, const std::string& why) {
    LevelLinks::Fault fault;
    fault.use.kind = LevelLinks::Kind::kUnloadable;
    fault.use.name = fs::path(file).filename().string();
    fault.use.graph = Str("scene ", scene);
    fault.use.scene = scene;
    fault.use.where = where;
    fault.why = "does not load: " + why;
    facts.unloadable.push_back(std::move(fault));
  };
  std::string error;
  std::optional<json> parsed = engine::ParseJson(text, file, &error);
  if (!parsed) {
    refuse(file, error);
    return json::object();
  }
  for (const engine::RepeatedKey& repeat : engine::FindRepeatedKeys(text)) {
    auto [line, column] = engine::LineAndColumn(text, repeat.at);
    refuse(Str(file, ":", line, ":", column), repeat.Describe(text));
  }
  return std::move(*parsed);
}

// A scene's or frame's object list (empty when it has none).
json ObjectsOf(const json& file) {
  if (file.is_object() && file.contains("objects") && file["objects"].is_array())
    return file["objects"];
  return json::array();
}

// The events of a drop the receiver refuses (an item it does not expect, or any while it
// sleeps).
constexpr const char* kRefusedDrops[] = {"Item Dropped Invalid", "Item Dropped Inactive"};

// A receiver's own events, or the event component that tells what was dropped on it.
bool IsItemDropSource(const std::string& type) {
  return type.find("ReceiveInventory") != std::string::npos ||
         type == "InventoryDroppedOnReceiverEvent";
}
bool IsRefusedDrop(const std::string& event) {
  return std::any_of(std::begin(kRefusedDrops), std::end(kRefusedDrops),
                     [&](const char* name) { return event == name; });
}

bool IsDeveloperNode(const std::string& type) {
  return std::any_of(std::begin(kDeveloperNodes), std::end(kDeveloperNodes),
                     [&](const char* name) { return type == name; });
}

// Reads one graph's declaration (and its nested graphs') into the facts.
class GraphReader {
 public:
  GraphReader(LevelLinks::Facts& facts, std::string scene)
      : facts_(facts), scene_(std::move(scene)) {}

  void Read(engine::ScriptGraph& graph) {
    GraphTable* table = graph.Table();
    if (table == nullptr) return;
    if (!table->IsResolved()) table->Resolve();
    graph_ = graph.GraphName();
    facts_.graphs.push_back(Str(scene_, ": ", graph_));
    table_ = table;
    FindDeveloperOnly();
    for (const GraphTable::Binding& binding : table->Bindings()) ReadBinding(binding);
    for (const GraphTable::Node& node : table->Nodes()) ReadNode(node);
    for (const GraphTable::Nested& nested : table->NestedGraphs())
      if (nested.graph != nullptr) GraphReader(facts_, scene_).Read(*nested.graph);
  }

 private:
  LevelLinks::Use& Add(LevelLinks::Kind kind, const std::string& name, const std::string& where,
                       const std::string& addressed = std::string()) {
    LevelLinks::Use use;
    use.kind = kind;
    use.name = name;
    use.graph = graph_;
    use.where = where;
    use.scene = scene_;
    use.addressed = addressed;
    facts_.uses.push_back(use);
    return facts_.uses.back();
  }

  // The node labels a chain reaches, from one "Label.Output" or a binding's event.
  std::vector<std::string> NodesFrom(const std::string& from) const {
    std::vector<std::string> labels;
    for (const std::string& to : table_->LinksFrom(from))
      labels.push_back(to.substr(0, to.find('.')));
    return labels;
  }
  const GraphTable::Node* NodeLabelled(const std::string& label) const {
    for (const GraphTable::Node& node : table_->Nodes())
      if (node.label == label) return &node;
    return nullptr;
  }

  // The nodes whose every chain starts at a developer command: what they send is no sender of
  // the game's.
  void FindDeveloperOnly() {
    developer_only_.clear();
    std::map<std::string, std::vector<std::string>> next;  // node -> nodes its chains reach
    std::set<std::string> reached;
    for (const GraphTable::Node& node : table_->Nodes()) {
      std::vector<std::string>& out = next[node.label];
      for (const auto& output : node.adapter->Outputs())
        for (const std::string& to : NodesFrom(Str(node.label, ".", output.name)))
          out.push_back(to);
      for (const auto& event : node.adapter->Events())
        for (const std::string& to : NodesFrom(Str(node.label, ".", event.name))) out.push_back(to);
      for (const std::string& to : out) reached.insert(to);
    }
    auto spread = [&](std::vector<std::string> open, std::set<std::string>& into) {
      while (!open.empty()) {
        std::string label = open.back();
        open.pop_back();
        if (!into.insert(label).second) continue;
        for (const std::string& to : next[label]) open.push_back(to);
      }
    };
    // Live chains start at the scene's events, the graph's inputs, what nested graphs raise and
    // the nodes that raise events of their own; a developer's start at its command.
    std::vector<std::string> live_roots;
    std::vector<std::string> developer_roots;
    for (const GraphTable::Binding& binding : table_->Bindings()) {
      if (binding.events == nullptr) continue;
      std::vector<std::string>& roots =
          IsDeveloperNode(binding.events->ClassName()) ? developer_roots : live_roots;
      for (int heard : binding.heard)
        for (const std::string& to : NodesFrom(Str(
                 binding.label, ".", binding.events->Events()[static_cast<size_t>(heard)].name)))
          roots.push_back(to);
    }
    for (const std::string& from : table_->ChainSources())
      for (const std::string& to : NodesFrom(from)) live_roots.push_back(to);
    for (const std::string& root : live_roots) reached.insert(root);
    for (const std::string& root : developer_roots) reached.insert(root);
    for (const GraphTable::Node& node : table_->Nodes()) {
      if (reached.count(node.label) != 0) continue;
      if (IsDeveloperNode(node.adapter->ClassName()))
        developer_roots.push_back(node.label);
      else
        live_roots.push_back(node.label);
    }
    std::set<std::string> live;
    std::set<std::string> developer;
    spread(live_roots, live);
    spread(developer_roots, developer);
    for (const std::string& label : developer)
      if (live.count(label) == 0) developer_only_.insert(label);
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
  // An open socket's constant (a method step's argument), or null.
  const Variant* ExtraValue(const GraphTable::Node& node, const std::string& socket) const {
    for (size_t k = 0; k < node.extra_sockets.size(); ++k) {
      if (node.extra_sockets[k] != socket) continue;
      int index = static_cast<int>(node.adapter->Sockets().size() + k);
      return index < node.sockets.Count() ? &node.sockets.At(index) : nullptr;
    }
    return nullptr;
  }
  std::vector<std::string> TextsOf(const GraphTable::Node& node, const std::string& socket) const {
    const Variant* value = Value(node, socket);
    return value != nullptr ? Texts(*value) : std::vector<std::string>();
  }
  // The object names a socket is bound to: each binding linked into it, each name a bound
  // list linked into it looks up.
  std::vector<std::string> BoundNames(const GraphTable::Node& node, int socket) const {
    std::vector<std::string> names;
    for (const GraphTable::Feed& feed : node.feeds) {
      if (feed.socket != socket) continue;
      if (feed.source.kind == GraphTable::ValueRef::kBinding) {
        const GraphTable::Binding& binding =
            table_->Bindings()[static_cast<size_t>(feed.source.index)];
        const std::string& name = binding.object->BindingName();
        if (!name.empty() && !binding.object->BindsScriptMaster()) names.push_back(name);
      } else if (feed.source.kind == GraphTable::ValueRef::kVariable) {
        for (const std::string& name :
             table_->Variables()[static_cast<size_t>(feed.source.index)].looked_up)
          if (!name.empty()) names.push_back(name);
      }
    }
    return names;
  }
  std::string Where(const GraphTable::Node& node, const std::string& socket) const {
    return Str(node.label, " (", node.adapter->ClassName(), ") ", socket);
  }
  const GraphTable::Binding* BindingLabelled(const std::string& label) const {
    for (const GraphTable::Binding& binding : table_->Bindings())
      if (binding.label == label) return &binding;
    return nullptr;
  }

  void ReadBinding(const GraphTable::Binding& binding) {
    const std::string& name = binding.object->BindingName();
    const bool named = !name.empty() && !binding.object->BindsScriptMaster();
    // Another scene's object is looked up there; this scene need not hold it.
    if (named && !binding.elsewhere) Add(LevelLinks::Kind::kObject, name, Str("binding ", binding.label));
    if (binding.events == nullptr) return;
    // A receiver's drops heard: its valid drops, or every drop to judge them.
    if (named && !binding.elsewhere) {
      for (int heard : binding.heard) {
        const std::string& event = binding.events->Events()[static_cast<size_t>(heard)].name;
        if (event == "Valid Item Dropped" || event == "ItemDropped")
          facts_.receivers_heard[scene_].insert(name);
      }
    }
    // What the events it hears need of the object.
    if (named && !binding.heard.empty()) {
      for (const engine::NodeAdapterBase::Requirement& need : binding.events->Requirements()) {
        bool for_heard = need.for_event.empty();
        for (int heard : binding.heard)
          for_heard = for_heard ||
                      binding.events->Events()[static_cast<size_t>(heard)].name == need.for_event;
        LevelLinks::Use& use =
            Add(LevelLinks::Kind::kNeed, name,
                Str("binding ", binding.label, " (hears ", binding.events->ClassName(), ")"));
        use.need = need.component;
        if (for_heard) use.field = need.non_empty_field;
      }
    }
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
      } else if (IsItemDropSource(source)) {
        kind = LevelLinks::Kind::kItem;
      } else {
        continue;
      }
      for (const std::string& label : NodesFrom(Str(binding.label, ".", event))) {
        const GraphTable::Node* node = NodeLabelled(label);
        // (A comparison of incoming events is read with the nodes.)
        if (node == nullptr || node->adapter->ClassName() != "CompareStringNode") continue;
        const char* socket = "B";
        for (const std::string& text : TextsOf(*node, socket)) {
          LevelLinks::Use& use =
              Add(kind, text, Str(Where(*node, socket), " on ", binding.label, ".", event));
          // A drop refused by the receiver is compared only to answer a wrong item.
          use.takes = kind == LevelLinks::Kind::kItem && !IsRefusedDrop(event);
        }
      }
    }
  }

  void ReadNode(const GraphTable::Node& node) {
    const std::string& type = node.adapter->ClassName();
    auto each = [&](const char* socket, const std::function<void(const std::string&)>& use) {
      for (const std::string& text : TextsOf(node, socket)) use(text);
    };
    auto uses = [&](LevelLinks::Kind kind, const char* socket, bool takes = false) {
      each(socket,
           [&](const std::string& name) { Add(kind, name, Where(node, socket)).takes = takes; });
    };
    const bool developer_only = developer_only_.count(node.label) != 0;
    auto sender = [&] {
      return Str(graph_, " ", node.label, developer_only ? " (a developer command's chain)" : "");
    };
    ReadNeeds(node);
    if (type == "CheckIncomingEventNode") {
      uses(LevelLinks::Kind::kEvent, "Receiver Event Name");
    } else if (type == "SendCrossSceneEventNode") {
      each("Event Name", [&](const std::string& name) {
        (developer_only ? facts_.events_only_by_developer : facts_.events_sent)
            .emplace(name, sender());
      });
    } else if (type == "SendCustomEventNode") {
      if (!developer_only)
        each("Event Name",
             [&](const std::string& name) { facts_.custom_sent.emplace(name, sender()); });
    } else if (type.rfind("SetBlackboard", 0) == 0 ||
               type.find("FromBlackboard") != std::string::npos) {
      std::vector<std::string> objects = TextsOf(node, "Object Name Reference");
      std::vector<std::string> variables = TextsOf(node, "Variable Name");
      if (objects.size() != 1 || variables.size() != 1) return;  // linked at run time
      std::string entry = Str(objects[0], "/", variables[0]);
      if (type.rfind("SetBlackboard", 0) == 0)
        facts_.blackboard_written.emplace(entry, Str(graph_, " ", node.label));
      else
        Add(LevelLinks::Kind::kBlackboard, entry, Where(node, "Object Name Reference"));
    } else if (type == "AddToInventoryNode") {
      // A developer's item is no giver of the game's; a step that hands an item back (one
      // tried in the wrong place) gives it again, and is no giver of its own.
      const Variant* hand_back = Value(node, "Hand Back");
      const bool again = hand_back != nullptr && hand_back->AsBool();
      if (!developer_only)
        each("Target", [&](const std::string& name) {
          facts_.items_given.emplace(name, Str(graph_, " ", node.label));
          if (!again) facts_.givers[name].push_back(Str(scene_, ": ", graph_, " ", node.label));
        });
    } else if (type == "CompareInventoryItemNode" || type == "PlaceInventoryItemNode") {
      uses(LevelLinks::Kind::kItem, "CorrectObject", true);
    } else if (type == "RemoveInventoryItemsNode") {
      uses(LevelLinks::Kind::kItem, "Target", true);
    } else if (type == "SetInventoryItemStateNode" ||
               type == "SetInventoryItemExtraDescriptionIndexNode") {
      uses(LevelLinks::Kind::kItem, "Target");
    } else if (type == "GetGameObjectByNameNode") {
      uses(LevelLinks::Kind::kObject, "Name");
    } else if (type == "ToggleComponentNode") {
      // It switches components by name: each target needs each of them.
      int targets = node.adapter->FindSocket("Target");
      for (const std::string& name : BoundNames(node, targets))
        each("Component Name", [&](const std::string& component) {
          Add(LevelLinks::Kind::kNeed, name, Where(node, "Component Name")).need = component;
        });
    } else if (type == "FocusOnFaceNode" || type == "FocusOnFaceInstantNode" ||
               type == "TriggerCutsceneNode") {
      // The faces a step moves the camera to (a cutscene's end face among them).
      if (!developer_only)
        for (const char* socket : {"Face", "EndFace"}) {
          int index = node.adapter->FindSocket(socket);
          if (index < 0) continue;
          for (const std::string& name : BoundNames(node, index))
            facts_.faces_moved_to[scene_].insert(name);
        }
    } else if (type == "SetPuzzleStateNode") {
      // The states the game's own chains give: a developer's catch-up opens nothing a player
      // meets.
      if (!developer_only) {
        const int state = StateSet(node);
        if (int targets = node.adapter->FindSocket("Target"); targets >= 0)
          for (const std::string& name : BoundNames(node, targets))
            Add(LevelLinks::Kind::kStateSet, name, Where(node, "Target")).index = state;
        std::vector<std::string> scene = TextsOf(node, "Cross Scene: Scene Name");
        if (!scene.empty())
          for (const std::string& name : TextsOf(node, "Cross Scene: Target Name"))
            Add(LevelLinks::Kind::kStateSet, name, Where(node, "Cross Scene: Target Name"),
                scene[0])
                .index = state;
      }
    } else if (type == "CameraShakeNode") {
      uses(LevelLinks::Kind::kShake, "Shake Data Name");
    } else if (type == "SetPathPointActiveNode") {
      const Variant* link = Value(node, "Connection");
      int points = node.adapter->FindSocket("Dynamic Points");
      for (const std::string& name : BoundNames(node, points))
        Add(LevelLinks::Kind::kPathLink, name, Where(node, "Connection")).index =
            link != nullptr ? link->AsInt() : 0;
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
        Add(LevelLinks::Kind::kScene, name, Where(node, socket));
    }
    // Hints and puzzle states addressed in another scene, by its name and the objects' names.
    if (node.adapter->FindSocket("Cross Scene: Scene Name") >= 0) {
      std::vector<std::string> scene = TextsOf(node, "Cross Scene: Scene Name");
      std::vector<std::string> targets = TextsOf(node, "Cross Scene: Target Name");
      if (scene.empty()) return;
      const std::string where = Where(node, "Cross Scene: Target Name");
      Add(LevelLinks::Kind::kScene, scene[0], Where(node, "Cross Scene: Scene Name"));
      const bool hint = type == "SetHintAvailableNode" || type == "SetHintSetNode";
      for (const std::string& target : targets) {
        Add(LevelLinks::Kind::kTarget, target, where, scene[0]);
        if (hint)
          Add(LevelLinks::Kind::kHint, target, where, scene[0]).index = MakesAvailable(node);
        if (type == "SetHintSetNode")
          Add(LevelLinks::Kind::kHintSet, target, where, scene[0]).index = SetChosen(node);
        else if (type == "SetPuzzleStateNode")
          Add(LevelLinks::Kind::kState, target, where, scene[0]);
      }
    }
  }

  // The state a puzzle-state step sets, when it is declared (a constant, or a variable's first
  // value); -1 when another node gives it.
  int StateSet(const GraphTable::Node& node) const {
    const Variant* state = Value(node, "State");
    return state != nullptr && state->GetKind() == Variant::Kind::kInt ? state->AsInt() : -1;
  }

  // The set a Set Hint Set step switches to, when it is declared; -1 when another node gives it.
  int SetChosen(const GraphTable::Node& node) const {
    const Variant* set = Value(node, "Set");
    return set != nullptr && set->GetKind() == Variant::Kind::kInt ? set->AsInt() : -1;
  }

  // 1 when a hint step makes its hints available (a constant true, or a value linked in).
  int MakesAvailable(const GraphTable::Node& node) const {
    if (node.adapter->ClassName() != "SetHintAvailableNode") return 0;
    const Variant* available = Value(node, "Available");
    return available == nullptr || available->AsBool() ? 1 : 0;
  }

  // What the node acts on through its sockets' objects, and a method step through its
  // binding's.
  void ReadNeeds(const GraphTable::Node& node) {
    const std::vector<engine::NodeAdapterBase::Socket>& sockets = node.adapter->Sockets();
    for (size_t s = 0; s < sockets.size(); ++s) {
      if (sockets[s].needs.empty()) continue;
      for (const std::string& name : BoundNames(node, static_cast<int>(s))) {
        Add(LevelLinks::Kind::kNeed, name, Where(node, sockets[s].name)).need = sockets[s].needs;
        // The hint manager keys a hint step by the hint link's own object.
        if (sockets[s].needs == "HintLink") {
          Add(LevelLinks::Kind::kHintTarget, name, Where(node, sockets[s].name)).index =
              MakesAvailable(node);
          if (node.adapter->ClassName() == "SetHintSetNode")
            Add(LevelLinks::Kind::kHintSet, name, Where(node, sockets[s].name)).index =
                SetChosen(node);
        }
      }
    }
    auto* step = dynamic_cast<const engine::MethodStepNode*>(node.object);
    if (step == nullptr || step->ComponentName().empty()) return;
    const GraphTable::Binding* binding = BindingLabelled(step->BindingLabel());
    if (binding == nullptr) return;
    const std::string& name = binding->object->BindingName();
    if (name.empty() || binding->object->BindsScriptMaster()) return;
    const std::string where =
        Str(node.label, " (method on ", step->ComponentName(), ") ", binding->label);
    Add(LevelLinks::Kind::kNeed, name, where).need = step->ComponentName();
    if (developer_only_.count(node.label) == 0)
      Add(LevelLinks::Kind::kArmed, name, where).need = step->ComponentName();
    if (step->ComponentName() == "PathSliderNetwork") {
      if (const Variant* index = ExtraValue(node, "Index"))
        Add(LevelLinks::Kind::kPathLink, name, where).index = index->AsInt();
    }
  }

  LevelLinks::Facts& facts_;
  std::string scene_;
  std::string graph_;
  GraphTable* table_ = nullptr;
  std::set<std::string> developer_only_;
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
    json prefab = ParseWritten(ReadText(file), levels::kHubScene,
                               fs::relative(file, bundles.parent_path()).generic_string(), facts);
    json objects = prefab.contains("objects") ? prefab["objects"] : json::array({prefab});
    // A prefab is shown at the hub (the examine view and the inventory live there).
    Origin origin;
    origin.hand_made = true;
    origin.frame = file.filename().string();
    ReadObjects(objects, levels::kHubScene, file.filename().string(), origin, facts);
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

// Every JSON file of a resource folder, by its resource path ("Hints/Foyer_FOY_Cube010").
std::vector<std::pair<std::string, fs::path>> ResourceFiles(const fs::path& resources,
                                                            const char* folder) {
  std::vector<std::pair<std::string, fs::path>> files;
  std::error_code error;
  const fs::path dir = resources / folder;
  if (!fs::is_directory(dir, error)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
    if (entry.path().extension() != ".json") continue;
    files.emplace_back(Str(folder, "/", entry.path().stem().string()), entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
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

}  // namespace

void LevelLinks::ReadGraph(engine::ScriptGraph& graph, const std::string& scene, Facts& facts) {
  GraphReader(facts, scene).Read(graph);
}

void LevelLinks::ReadScene(const std::string& scene, const std::string& file,
                           const std::string& text, bool hand_made, Facts& facts) {
  facts.scenes.insert(scene);
  json parsed = ParseWritten(text, scene, file, facts);
  json objects = parsed.contains("objects") ? parsed["objects"] : json::array({parsed});
  Origin origin;
  origin.hand_made = hand_made;
  if (hand_made) origin.frame = file;
  ReadObjects(objects, scene, file, origin, facts);
}

void LevelLinks::ReadWrittenScene(const std::string& scene, const std::string& file,
                                  const std::string& text, const std::string& frame_file,
                                  const std::string& frame_text, Facts& facts) {
  facts.scenes.insert(scene);
  facts.frames[scene] = frame_file;
  FrameTypes designed;
  CollectFrameTypes(ObjectsOf(ParseText(frame_text, frame_file)), designed);
  Origin origin;
  origin.frame = frame_file;
  origin.frame_types = &designed;
  ReadObjects(ObjectsOf(ParseWritten(text, scene, file, facts)), scene, scene, origin, facts);
}

void LevelLinks::ReadDefinition(const std::string& resource_path, const std::string& text,
                                Facts& facts) {
  json parsed = ParseText(text, resource_path);
  json fields = parsed.value("fields", json::object());
  if (!fields.is_object()) return;
  const std::string scene = fields.value("SceneName", std::string());
  const std::string object = LastPathElement(fields.value("ObjectPath", std::string()));
  const std::string type = parsed.value("type", std::string());
  const std::string key = Str(scene, "::", object);
  if (type == "HintDefinition") {
    HintDefinitionFacts hint;
    hint.scene = scene;
    hint.object = object;
    hint.key = key;
    hint.available = !fields.contains("initiallyAvailable") ||
                     !fields["initiallyAvailable"].is_boolean() ||
                     fields["initiallyAvailable"].get<bool>();
    if (const json sets = fields.value("hintSets", json::array()); sets.is_array())
      for (const json& set : sets)
        if (set.is_string() && !set.get<std::string>().empty())
          hint.sets.push_back(set.get<std::string>());
    facts.hint_definitions[resource_path] = hint;
  } else if (type == "PuzzleStateDefinition") {
    facts.state_keys.insert(key);
    // (A definition that gives none starts its item disabled.)
    const json state = fields.value("DefaultState", json(0));
    facts.state_defaults[resource_path] = state.is_number_integer() ? state.get<int>() : 0;
  }
}

void LevelLinks::ReadItemDefinition(const std::string& item, Facts& facts) {
  facts.item_definitions.insert(item);
}

LevelLinks::Facts LevelLinks::Gather(const std::string& content_dir) {
  Facts facts;
  const fs::path content(content_dir);
  for (const GameScenePlan& plan : GameScenes::Scenes()) {
    facts.scenes.insert(plan.scene);
    // What the frame holds was made by hand; the rest of the scene by the writer.
    ReadWrittenScene(plan.scene, GameScenes::SceneFile(plan),
                     ReadText(content / GameScenes::SceneFile(plan)), GameScenes::FrameFile(plan),
                     ReadText(content / GameScenes::FrameFile(plan)), facts);
  }
  std::vector<std::pair<std::string, std::string>> prefab_types;
  ReadPrefabs(content / "streaming", facts, prefab_types);
  for (const CodeSender& sender : kCodeSenders)
    facts.events_sent.emplace(sender.event, sender.sender);
  const fs::path resources = content / "resources";
  for (const char* folder : {kHintsFolder, kStatesFolder})
    for (const auto& [path, file] : ResourceFiles(resources, folder))
      ReadDefinition(path, ReadText(file), facts);
  for (const auto& [path, file] : ResourceFiles(resources, kItemsFolder))
    ReadItemDefinition(LastPathElement(path), facts);
  ReadStringTable(
      ReadText(resources / "Localization" / Str(Localization::kDefaultLanguage, ".txt")), facts);
  facts.presumptions_read = true;
  for (const auto& [path, file] : ResourceFiles(resources, HintPresumptionTables::kResourceFolder))
    ReadPresumptions(ReadText(file), Str("resources/", path, ".json"), facts);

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
  // Where the puzzle items stand, with the faces the graphs move the camera to.
  for (const GameScenePlan& plan : GameScenes::Scenes())
    ReadFaces(plan.scene, ReadText(content / GameScenes::SceneFile(plan)), facts);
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

}  // namespace cindral::app
