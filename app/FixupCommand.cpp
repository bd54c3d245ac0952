#include "app/FixupCommand.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/scenefx/meshes/HierarchyFixup.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Str;
using nlohmann::json;

// A prefab file holds one object entry, bare or as the only object of a scene file.
bool BuildPrefab(engine::Scene& holder, const std::string& resource) {
  auto* asset = engine::Resources::Load<engine::TextAsset>(resource);
  if (asset == nullptr) {
    Log::Error(Str("No prefab resource '", resource, "'"));
    return false;
  }
  std::string error;
  std::optional<json> parsed = engine::ParseJsonObject(asset->Text(), resource, &error);
  if (!parsed) {
    Log::Error(Str("The prefab resource cannot be used: ", error));
    return false;
  }
  json& j = *parsed;
  if (!j.contains("objects")) j = json{{"objects", json::array({std::move(j)})}};
  if (!j["objects"].is_array() || j["objects"].size() != 1) {
    Log::Error(Str("The prefab resource '", resource, "' must hold exactly one object"));
    return false;
  }
  j["objects"][0]["active"] = true;
  return engine::SceneFile::Build(holder, j, resource) && holder.RootCount() == 1;
}

// An object's place: its index among the scene's roots, then among its parent's children.
using Place = std::vector<size_t>;

Place PlaceOf(const engine::GameObject* object, const engine::Scene& scene) {
  Place place;
  while (object != nullptr) {
    const engine::Transform* parent = object->GetTransform()->Parent();
    const auto& siblings =
        parent != nullptr ? parent->GetGameObject()->Children() : scene.Roots();
    size_t index = 0;
    for (const auto& s : siblings) {
      if (s.get() == object) break;
      if (!s->IsDestroyed()) ++index;
    }
    place.insert(place.begin(), index);
    object = parent != nullptr ? parent->GetGameObject() : nullptr;
  }
  return place;
}

const engine::TypeInfo* ComponentType(const json& entry) {
  auto type = entry.find("type");
  if (type == entry.end() || !type->is_string()) return nullptr;
  return engine::TypeRegistry::Global().Find(type->get<std::string>());
}

bool IsTransformEntry(const json& entry) {
  auto type = entry.find("type");
  return type != entry.end() && type->is_string() && *type == "Transform";
}

// The built component that an entry of the file became: the n-th of its type on the object.
engine::Component* BuiltComponent(engine::GameObject* object, const std::string& type, int n) {
  for (const auto& c : object->Components()) {
    if (c->IsDestroyed() || c->TypeName() != type) continue;
    if (n-- == 0) return c.get();
  }
  return nullptr;
}

// A member of a written object, or an empty list (a const json has no member to make).
const json& MemberOrEmpty(const json& object, const char* key) {
  static const json* const kEmpty = new json(json::array());
  if (!object.is_object()) return *kEmpty;
  auto it = object.find(key);
  return it != object.end() ? *it : *kEmpty;
}

bool HasText(const json& value) {
  return value.is_string() && !value.get_ref<const std::string&>().empty();
}

// What a replacement would lose of the object's entry and those under it: components of
// unknown types, fields the type lacks, references that did not resolve. The replacement copies
// only what was built, so the tool refuses rather than drop them.
void FindUnkept(const json& entry, engine::GameObject* object, std::vector<std::string>& out) {
  std::vector<std::pair<const json*, engine::GameObject*>> open{{&entry, object}};
  engine::ReferenceCodec codec = engine::SceneFile::CodecFor(nullptr);
  while (!open.empty()) {
    auto [j, built] = open.back();
    open.pop_back();
    std::string path = built->Path();
    auto components = j->find("components");
    if (components != j->end() && components->is_array()) {
      std::map<std::string, int> seen;
      for (const json& c : *components) {
        if (!c.is_object() || IsTransformEntry(c)) continue;
        const engine::TypeInfo* type = ComponentType(c);
        if (type == nullptr) {
          out.push_back(Str(path, ": the component ", engine::JsonText(c.value("type", json())),
                            " of an unknown type"));
          continue;
        }
        engine::Component* made = BuiltComponent(built, type->Name(), seen[type->Name()]++);
        auto fields = c.find("fields");
        if (made == nullptr || fields == c.end() || !fields->is_object()) continue;
        for (auto it = fields->begin(); it != fields->end(); ++it) {
          const engine::FieldInfo* field = type->FindField(it.key());
          if (field == nullptr || !field->IsSerialized()) {
            out.push_back(Str(path, "#", type->Name(), ": the unknown field '", it.key(), "'"));
            continue;
          }
          json value = engine::VariantToJson(field->get(*made), field->type, codec);
          bool lost = HasText(it.value()) && value.is_null();
          if (it.value().is_array() && value.is_array()) {
            for (size_t i = 0; i < it.value().size() && i < value.size(); ++i)
              lost = lost || (HasText(it.value()[i]) && value[i].is_null());
          }
          if (lost)
            out.push_back(Str(path, "#", type->Name(), ": the field '", it.key(),
                              "', whose reference ", engine::JsonText(it.value()),
                              " did not resolve"));
        }
      }
    }
    auto children = j->find("children");
    if (children == j->end() || !children->is_array()) continue;
    size_t k = 0;
    for (const json& child : *children) {
      if (!child.is_object()) continue;
      size_t index = 0;
      for (const auto& c : built->Children()) {
        if (c->IsDestroyed()) continue;
        if (index++ == k) open.emplace_back(&child, c.get());
      }
      ++k;
    }
  }
}

// A replaced object's entry as the file shows it: the keys in the order people write them,
// and what a new object or component has anyway left out.
nlohmann::ordered_json Readable(const json& entry, const json* defaults_of(const std::string&)) {
  static const char* const kFirst[] = {"name",   "active", "layer",      "tag",     "transform",
                                       "type",   "enabled", "fields",    "position", "rotation",
                                       "euler",  "scale",   "components", "children"};
  nlohmann::ordered_json out;
  if (entry.is_array()) {
    out = nlohmann::ordered_json::array();
    for (const json& item : entry) out.push_back(Readable(item, defaults_of));
    return out;
  }
  if (!entry.is_object()) return entry;
  out = nlohmann::ordered_json::object();
  auto keep = [&](const std::string& key, const json& value) {
    if (key == "active" && value == true) return;
    if (key == "layer" && value == 0) return;
    if (key == "tag" && value == "Untagged") return;
    if (key == "enabled" && value == true) return;
    if (key == "fields" && entry.contains("type") && entry["type"].is_string()) {
      const json* defaults = defaults_of(entry["type"].get<std::string>());
      json changed = json::object();
      for (auto it = value.begin(); it != value.end(); ++it)
        if (defaults == nullptr || !defaults->contains(it.key()) || (*defaults)[it.key()] != *it)
          changed[it.key()] = *it;
      if (!changed.empty()) out[key] = Readable(changed, defaults_of);
      return;
    }
    if (key == "transform" && value.is_object()) {
      nlohmann::ordered_json t = nlohmann::ordered_json::object();
      const std::pair<const char*, json> kIdentity[] = {
          {"position", json::array({0.0, 0.0, 0.0})},
          {"rotation", json::array({0.0, 0.0, 0.0, 1.0})},
          {"euler", json::array({0.0, 0.0, 0.0})},
          {"scale", json::array({1.0, 1.0, 1.0})}};
      for (const auto& [part, identity] : kIdentity) {
        auto it = value.find(part);
        if (it != value.end() && *it != identity) t[part] = *it;
      }
      if (!t.empty()) out[key] = t;
      return;
    }
    out[key] = Readable(value, defaults_of);
  };
  for (const char* key : kFirst)
    if (entry.contains(key)) keep(key, entry[key]);
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    bool placed = false;
    for (const char* key : kFirst) placed = placed || it.key() == key;
    if (!placed) keep(it.key(), *it);
  }
  return out;
}

// A new component's fields, by type, for leaving defaults out of the written entries.
const json* DefaultFields(const std::string& type_name) {
  static std::map<std::string, json>* cache = new std::map<std::string, json>();
  auto found = cache->find(type_name);
  if (found != cache->end()) return &found->second;
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(type_name);
  if (type == nullptr) return nullptr;
  std::unique_ptr<engine::Object> instance = type->Create();
  if (instance == nullptr) return nullptr;
  engine::ReferenceCodec codec;
  codec.write = [](const engine::Object*) { return std::string(); };
  json fields = engine::FieldsToJson(*instance, codec);
  return &cache->emplace(type_name, std::move(fields)).first->second;
}

// One line, spaced as people write it: {"type": "Light", "fields": {"range": 2}}.
std::string OneLine(const nlohmann::ordered_json& value) {
  if (value.is_object()) {
    std::vector<std::string> members;
    for (auto it = value.begin(); it != value.end(); ++it)
      members.push_back(Str(nlohmann::ordered_json(it.key()).dump(), ": ", OneLine(*it)));
    return Str("{", engine::Join(members, ", "), "}");
  }
  if (value.is_array()) {
    std::vector<std::string> items;
    for (const auto& item : value) items.push_back(OneLine(item));
    return Str("[", engine::Join(items, ", "), "]");
  }
  return value.dump();
}

// The text of a value that starts at `column` of a line indented by `indent`: on one line when
// it fits in 100 columns, else a member or item a line, indented two more.
std::string TextAt(const nlohmann::ordered_json& value, size_t indent, size_t column) {
  std::string line = OneLine(value);
  if (column + line.size() <= 100 || (!value.is_object() && !value.is_array()) || value.empty())
    return line;
  std::string pad(indent + 2, ' ');
  std::vector<std::string> parts;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      std::string key = nlohmann::ordered_json(it.key()).dump() + ": ";
      parts.push_back(pad + key + TextAt(*it, pad.size(), pad.size() + key.size()));
    }
  } else {
    for (const auto& item : value) parts.push_back(pad + TextAt(item, pad.size(), pad.size()));
  }
  bool object = value.is_object();
  return Str(object ? "{" : "[", "\n", engine::Join(parts, ",\n"), "\n", std::string(indent, ' '),
             object ? "}" : "]");
}

size_t ColumnOf(std::string_view text, size_t offset) {
  return engine::LineAndColumn(text, offset).second - 1;
}

// The spaces that start the line the offset is on.
size_t IndentOf(std::string_view text, size_t offset) {
  size_t start = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  start = start == std::string_view::npos ? 0 : start + 1;
  size_t end = start;
  while (end < offset && text[end] == ' ') ++end;
  return end - start;
}

// Rewrites in the file's text only what the replacement changed: the replaced objects' entries
// whole, and elsewhere the component fields whose values changed (repaired references). Every
// other byte stays as read.
class Splice {
 public:
  Splice(std::string_view text, const engine::JsonSpans& spans, const std::set<Place>& replaced)
      : text_(text), spans_(spans), replaced_(replaced) {}

  void Entries(int list_node, const json& entries, const json& before, const json& after,
               const Place& parent) {
    struct Level {
      int list_node;
      const json* entries;
      const json* before;
      const json* after;
      Place place;
    };
    std::vector<Level> open{{list_node, &entries, &before, &after, parent}};
    while (!open.empty()) {
      Level level = std::move(open.back());
      open.pop_back();
      if (!level.entries->is_array() || !level.before->is_array() || !level.after->is_array())
        continue;
      size_t k = 0;
      for (size_t i = 0; i < level.entries->size(); ++i) {
        const json& entry = (*level.entries)[i];
        if (!entry.is_object()) continue;
        if (k >= level.before->size() || k >= level.after->size()) break;
        Place place = level.place;
        place.push_back(k);
        int node = spans_.Item(level.list_node, i);
        const json& was = (*level.before)[k];
        const json& now = (*level.after)[k];
        ++k;
        if (node < 0) continue;
        if (replaced_.count(place) != 0) {
          const auto& span = spans_.At(node);
          size_t column = ColumnOf(text_, span.begin);
          edits_.Replace(span.begin, span.end,
                         TextAt(Readable(now, DefaultFields), IndentOf(text_, span.begin), column));
          continue;
        }
        Components(entry, node, was, now);
        auto children = entry.find("children");
        if (children != entry.end())
          open.push_back({spans_.Member(node, "children"), &*children,
                          &MemberOrEmpty(was, "children"), &MemberOrEmpty(now, "children"),
                          place});
      }
    }
  }

  const engine::TextEdits& Edits() const { return edits_; }

 private:
  void Components(const json& entry, int node, const json& was, const json& now) {
    auto components = entry.find("components");
    if (components == entry.end() || !components->is_array()) return;
    const json& before = MemberOrEmpty(was, "components");
    const json& after = MemberOrEmpty(now, "components");
    int list = spans_.Member(node, "components");
    std::map<std::string, int> seen;
    for (size_t i = 0; i < components->size(); ++i) {
      const json& c = (*components)[i];
      if (!c.is_object() || IsTransformEntry(c) || ComponentType(c) == nullptr) continue;
      std::string type = ComponentType(c)->Name();
      int n = seen[type]++;
      // The n-th written component of the type.
      size_t b = 0;
      for (int found = -1; b < before.size(); ++b)
        if (before[b].value("type", "") == type && ++found == n) break;
      if (b >= before.size() || b >= after.size() || before[b] == after[b]) continue;
      Fields(spans_.Item(list, i), before[b], after[b]);
    }
  }

  void Fields(int component_node, const json& was, const json& now) {
    if (component_node < 0) return;
    std::vector<std::string> added;
    int fields_node = spans_.Member(component_node, "fields");
    auto change = [&](int in_node, const std::string& key, const json& value) {
      int member = spans_.Member(in_node, key);
      if (member >= 0) {
        const auto& span = spans_.At(member);
        edits_.Replace(span.begin, span.end, value.dump());
        return true;
      }
      return false;
    };
    if (was.value("enabled", json(true)) != now.value("enabled", json(true)) &&
        !change(component_node, "enabled", now.value("enabled", json(true))))
      edits_.Insert(spans_.At(component_node).end - 1,
                    Str(", \"enabled\": ", now.value("enabled", json(true)).dump()));
    const json& before = MemberOrEmpty(was, "fields");
    const json& fields = MemberOrEmpty(now, "fields");
    if (!fields.is_object()) return;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      if (before.is_object() && before.contains(it.key()) && before[it.key()] == *it) continue;
      if (!change(fields_node, it.key(), *it))
        added.push_back(Str(json(it.key()).dump(), ": ", it->dump()));
    }
    if (added.empty()) return;
    if (fields_node >= 0) {
      const auto& span = spans_.At(fields_node);
      edits_.Insert(span.end - 1,
                    Str(span.members.empty() ? "" : ", ", engine::Join(added, ", ")));
    } else {
      edits_.Insert(spans_.At(component_node).end - 1,
                    Str(", \"fields\": {", engine::Join(added, ", "), "}"));
    }
  }

  std::string_view text_;
  const engine::JsonSpans& spans_;
  const std::set<Place>& replaced_;
  engine::TextEdits edits_;
};

// The entry of the file an object was built from, found by its place.
const json* EntryAt(const json& file, const Place& place) {
  const json* list = &file["objects"];
  const json* entry = nullptr;
  for (size_t index : place) {
    if (!list->is_array()) return nullptr;
    entry = nullptr;
    size_t k = 0;
    for (const json& e : *list) {
      if (!e.is_object()) continue;
      if (k++ == index) {
        entry = &e;
        break;
      }
    }
    if (entry == nullptr) return nullptr;
    auto children = entry->find("children");
    static const json kNone = json::array();
    list = children != entry->end() ? &*children : &kNone;
  }
  return entry;
}

int Fix(const FixupOptions& options, const fs::path& scene_path, const std::string& text,
        const json& file) {
  engine::SceneSystem& scenes = engine::World::Current()->Scenes();
  std::string name = file.contains("name") && file["name"].is_string()
                         ? file["name"].get<std::string>()
                         : scene_path.stem().stem().string();
  engine::Scene* scene = scenes.CreateEditingScene(name);
  if (!engine::SceneFile::Build(*scene, file, scene_path.string())) return FixupCommand::kUnusable;

  engine::Scene* prefab_holder = scenes.CreateEditingScene("fixup prefab");
  if (!BuildPrefab(*prefab_holder, options.prefab)) return FixupCommand::kUnusable;

  std::vector<engine::Ref<engine::GameObject>> targets;
  std::set<Place> replaced;
  std::vector<std::string> unkept;
  for (const std::string& path : options.targets) {
    engine::GameObject* target = scene->FindByPath(path);
    if (target == nullptr) {
      Log::Error(Str("No object at '", path, "' in ", scene_path.string()));
      return FixupCommand::kUnusable;
    }
    targets.emplace_back(target);
    Place place = PlaceOf(target, *scene);
    replaced.insert(place);
    if (const json* entry = EntryAt(file, place)) FindUnkept(*entry, target, unkept);
  }
  if (targets.empty()) {
    Log::Error("Nothing to replace: name at least one --target");
    return FixupCommand::kUnusable;
  }
  if (!unkept.empty()) {
    for (const std::string& what : unkept)
      Log::Error(Str("A replacement would not keep ", what));
    Log::Error(Str(scene_path.string(), " is left as it was: the replaced objects hold ",
                   unkept.size(), " thing(s) the tool cannot keep"));
    return FixupCommand::kUnusable;
  }
  engine::GameObject* reference_root = nullptr;
  if (!options.reference_root.empty()) {
    reference_root = scene->FindByPath(options.reference_root);
    if (reference_root == nullptr) {
      Log::Error(Str("No object at '", options.reference_root, "' in ", scene_path.string()));
      return FixupCommand::kUnusable;
    }
  }

  json before = engine::SceneFile::Write(*scene)["objects"];
  engine::Scene* tool_scene = scenes.CreateEditingScene("fixup tool");
  engine::GameObject* tool_object = engine::GameObject::CreateIn(tool_scene, "HierarchyFixup");
  auto* fixup = tool_object->AddComponent<HierarchyFixup>();
  fixup->SetPrefab(prefab_holder->GetRootGameObjects().front());
  fixup->SetTargets(std::move(targets));
  fixup->SetFixReferences(options.fix_references);
  fixup->SetReferenceRoot(reference_root);
  fixup->ReplaceAll();
  if (fixup->FailedCount() > 0) {
    Log::Error(Str(fixup->FailedCount(), " of ", options.targets.size(), " replacements failed; ",
                   scene_path.string(), " is left as it was"));
    return FixupCommand::kReplacementFailed;
  }
  json after = engine::SceneFile::Write(*scene)["objects"];

  engine::JsonSpans spans;
  if (!spans.Scan(text)) {
    Log::Error(Str(scene_path.string(), ": the text cannot be followed; it is left as it was"));
    return FixupCommand::kUnusable;
  }
  Splice splice(text, spans, replaced);
  splice.Entries(spans.Member(spans.Root(), "objects"), file["objects"], before, after, {});
  std::string written;
  if (!splice.Edits().Apply(text, written)) {
    Log::Error(Str(scene_path.string(), ": the changes overlap; it is left as it was"));
    return FixupCommand::kUnusable;
  }
  if (!engine::FileUtil::WriteFileAtomic(scene_path.string(), written))
    return FixupCommand::kUnusable;
  Log::Info(Str("Replaced ", fixup->ReplacedCount(), " objects in ", scene_path.string(), " (",
                splice.Edits().Count(), " change(s); the rest of the file is as it was)"));
  return FixupCommand::kWritten;
}

}  // namespace

int FixupCommand::Run(const FixupOptions& options) {
  // The same types as `cindral run`: a component the tool did not know would be lost.
  Player::RegisterTypes();

  std::error_code ec;
  fs::path scene_path = fs::absolute(options.scene_file, ec);
  std::string text;
  if (ec || !engine::FileUtil::ReadFile(scene_path.string(), text)) {
    Log::Error(Str("Cannot read the scene file '", options.scene_file, "'"));
    return kUnusable;
  }
  std::string error;
  std::optional<json> file = engine::ParseJsonObject(text, options.scene_file, &error);
  if (!file) {
    Log::Error(Str("The scene file cannot be used: ", error));
    return kUnusable;
  }

  // A world of its own with nothing persistent: the tool reads resources and one scene file.
  fs::path scratch = fs::temp_directory_path(ec) / Str("cindral-fixup-", ::getpid());
  engine::WorldSettings settings;
  settings.persistent_data_path = scratch.string();
  settings.resources_path = options.resources_dir.empty()
                                ? (scene_path.parent_path() / "resources").string()
                                : options.resources_dir;
  int result = kUnusable;
  {
    engine::World world(settings);
    result = Fix(options, scene_path, text, *file);
  }
  fs::remove_all(scratch, ec);
  return result;
}

}  // namespace cindral::app
