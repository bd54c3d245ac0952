#include "app/FixupCommand.h"

#include <unistd.h>

#include <algorithm>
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
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/scenefx/meshes/HierarchyFixup.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Str;
using nlohmann::json;

// A prefab file holds one object entry, bare or as the only object of a scene file.
struct Prefab {
  std::string text;
  engine::JsonSpans spans;
  json file;      // as a scene file
  int node = -1;  // the entry in the text
};

// The prefab's file, for messages that give a line and column: the resources folder's JSON
// file of that path when there is one, else the resource path itself.
std::string PrefabFileName(const std::string& resource) {
  const engine::World* world = engine::World::Current();
  if (world == nullptr || world->Settings().resources_path.empty()) return resource;
  std::error_code ec;
  fs::path file = fs::path(world->Settings().resources_path) / (resource + ".json");
  return fs::is_regular_file(file, ec) ? file.string() : resource;
}

bool BuildPrefab(engine::Scene& holder, const std::string& resource, Prefab& prefab) {
  auto* asset = engine::Resources::Load<engine::TextAsset>(resource);
  if (asset == nullptr) {
    // A scene in an asset bundle has no resources beside it: the content's are elsewhere.
    const std::string folder = engine::World::Current()->Settings().resources_path;
    std::error_code ec;
    Log::Error(Str("No prefab resource '", resource, "' in ", folder,
                   fs::is_directory(folder, ec)
                       ? std::string()
                       : std::string(" (no such folder: name the content's resources with "
                                     "--resources, as a scene in an asset bundle needs)")));
    return false;
  }
  prefab.text = asset->Text();
  const std::string file = PrefabFileName(resource);
  std::string error;
  std::optional<json> parsed = engine::ParseJsonObject(prefab.text, file, &error);
  if (!parsed || !prefab.spans.Scan(prefab.text)) {
    Log::Error(Str("The prefab resource cannot be used: ", error));
    return false;
  }
  // The parser keeps one value of a repeated key: the copies would carry it without a word,
  // and the game then refuses the scene they are in.
  std::vector<std::string> repeated = engine::RepeatedKeys(prefab.text, file);
  for (const std::string& line : repeated)
    Log::Error(Str(line, "; the prefab '", resource, "' cannot be used"));
  if (!repeated.empty()) return false;
  json& j = *parsed;
  prefab.node = prefab.spans.Root();
  if (j.contains("objects")) {
    prefab.node = prefab.spans.Item(prefab.spans.Member(prefab.node, "objects"), 0);
  } else {
    j = json{{"objects", json::array({std::move(j)})}};
  }
  if (!j["objects"].is_array() || j["objects"].size() != 1 || !j["objects"][0].is_object()) {
    Log::Error(Str("The prefab resource '", resource, "' must hold exactly one object"));
    return false;
  }
  j["objects"][0]["active"] = true;
  prefab.file = j;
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

// Where a value of a rewritten entry may come from: a value read from a file (the scene or the
// prefab), with what it read as. A value that reads as it did is written as it was read.
struct Source {
  std::string_view text;
  const engine::JsonSpans* spans = nullptr;
  int node = -1;                // -1: the file leaves the value out, so it read as the default
  const json* read = nullptr;   // the value as built, written by the scene writer
};

Source MemberSource(const Source& s, const std::string& key) {
  if (s.read == nullptr || !s.read->is_object()) return {};
  auto it = s.read->find(key);
  if (it == s.read->end()) return {};
  return {s.text, s.spans, s.node >= 0 ? s.spans->Member(s.node, key) : -1, &*it};
}

// The node of the file's k-th list item that is an object (the reader skips the others).
int ObjectItem(const Source& s, int list, size_t k) {
  if (list < 0) return -1;
  const auto& node = s.spans->At(list);
  if (node.kind != '[') return -1;
  for (int item : node.items) {
    if (s.spans->At(item).kind != '{') continue;
    if (k-- == 0) return item;
  }
  return -1;
}

// A text being laid out: a scalar as it is written, or an object or list of such.
struct Out {
  char kind = 'v';
  std::string scalar;
  std::vector<std::pair<std::string, Out>> members;  // keys as written, quotes included
  std::vector<Out> items;

  static Out Object() {
    Out o;
    o.kind = '{';
    return o;
  }
  static Out List() {
    Out o;
    o.kind = '[';
    return o;
  }
  void Add(const std::string& key, Out value) {
    members.emplace_back(json(key).dump(), std::move(value));
  }
  bool Empty() const { return kind == '{' ? members.empty() : kind == '[' && items.empty(); }
};

Out FromJson(const json& value) {
  if (value.is_object()) {
    Out out = Out::Object();
    for (auto it = value.begin(); it != value.end(); ++it) out.Add(it.key(), FromJson(*it));
    return out;
  }
  if (value.is_array()) {
    Out out = Out::List();
    for (const json& item : value) out.items.push_back(FromJson(item));
    return out;
  }
  Out out;
  out.scalar = value.dump();
  return out;
}

// The file's value as it was written, laid out afresh.
Out FromText(std::string_view text, const engine::JsonSpans& spans, int node) {
  const auto& n = spans.At(node);
  Out out;
  out.kind = n.kind;
  if (n.kind == '{') {
    for (const auto& [key, member] : n.members) out.Add(key, FromText(text, spans, member));
  } else if (n.kind == '[') {
    for (int item : n.items) out.items.push_back(FromText(text, spans, item));
  } else {
    out.scalar = std::string(text.substr(n.begin, n.end - n.begin));
  }
  return out;
}

// A value of the rewritten entry: as the first source read it, when it still reads so (left
// out when that file left it out and `omit` is given); an object member by member and a list
// item by item otherwise, each judged the same way; what no source holds, as the writer wrote
// it.
Out Merge(const json& now, const std::vector<Source>& sources, bool* omit) {
  for (const Source& s : sources) {
    if (s.read == nullptr || *s.read != now) continue;
    if (s.node >= 0) return FromText(s.text, *s.spans, s.node);
    if (omit != nullptr) {
      *omit = true;
      return {};
    }
    break;
  }
  if (now.is_object()) {
    // The keys in the order the first file holding the value wrote them, then the rest.
    std::vector<std::string> keys;
    for (const Source& s : sources) {
      if (s.node < 0 || s.spans->At(s.node).kind != '{') continue;
      for (const auto& [key, member] : s.spans->At(s.node).members)
        if (now.contains(key) && std::find(keys.begin(), keys.end(), key) == keys.end())
          keys.push_back(key);
      break;
    }
    for (auto it = now.begin(); it != now.end(); ++it)
      if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) keys.push_back(it.key());
    Out out = Out::Object();
    for (const std::string& key : keys) {
      std::vector<Source> inner;
      for (const Source& s : sources) inner.push_back(MemberSource(s, key));
      bool left_out = false;
      Out value = Merge(now[key], inner, &left_out);
      if (!left_out) out.Add(key, std::move(value));
    }
    return out;
  }
  if (now.is_array()) {
    Out out = Out::List();
    for (size_t i = 0; i < now.size(); ++i) {
      std::vector<Source> inner;
      for (const Source& s : sources) {
        if (s.read == nullptr || !s.read->is_array() || i >= s.read->size()) continue;
        int node = s.node >= 0 && s.spans->At(s.node).kind == '[' ? s.spans->Item(s.node, i) : -1;
        inner.push_back({s.text, s.spans, node, &(*s.read)[i]});
      }
      out.items.push_back(Merge(now[i], inner, nullptr));
    }
    return out;
  }
  return FromJson(now);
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
  if (fields.contains("enabled")) fields.erase("enabled");
  return &cache->emplace(type_name, std::move(fields)).first->second;
}

// The n-th component of the type among a written list, or null.
const json* NthComponent(const json& list, const std::string& type, int n) {
  if (!list.is_array()) return nullptr;
  for (const json& c : list)
    if (c.value("type", "") == type && n-- == 0) return &c;
  return nullptr;
}

// The file's entry for the n-th component of the type on an object entry, or -1.
int ComponentNode(const Source& entry, const std::string& type, int n) {
  if (entry.node < 0) return -1;
  int list = entry.spans->Member(entry.node, "components");
  if (list < 0 || entry.spans->At(list).kind != '[') return -1;
  for (int item : entry.spans->At(list).items) {
    int type_node = entry.spans->Member(item, "type");
    if (type_node < 0) continue;
    const auto& span = entry.spans->At(type_node);
    json name = json::parse(entry.text.substr(span.begin, span.end - span.begin), nullptr, false);
    if (!name.is_string()) continue;
    const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(name.get<std::string>());
    if (info != nullptr && info->Name() == type && n-- == 0) return item;
  }
  return -1;
}

const char* const kEntryOrder[] = {"name", "active", "layer", "tag", "transform", "components",
                                   "children"};
const char* const kComponentOrder[] = {"type", "enabled", "fields"};

// An entry of the rewritten object: what the old object or the prefab's object wrote stays as
// it was written, and the rest of what the writer wrote goes in without its defaults. Either
// source may be missing (a child the prefab lacks, a child of the prefab's own).
Out WriteEntry(const json& now, const Source& old, const Source& prefab) {
  static const json* const kEntryDefaults =
      new json{{"active", true}, {"layer", 0}, {"tag", "Untagged"}};
  const Source* const sources[] = {&old, &prefab};
  Out out = Out::Object();
  for (const char* key : kEntryOrder) {
    auto value = now.find(key);
    if (value == now.end()) continue;
    const std::string k = key;
    std::vector<Source> inner;
    for (const Source* s : sources) inner.push_back(MemberSource(*s, k));
    if (k == "transform") {
      // The parts one by one: the old object's place and the prefab's scale meet here. A file
      // may give the rotation as "euler", which the reader applies last.
      static const std::pair<const char*, json> kIdentity[] = {
          {"position", json::array({0.0, 0.0, 0.0})},
          {"rotation", json::array({0.0, 0.0, 0.0, 1.0})},
          {"scale", json::array({1.0, 1.0, 1.0})}};
      Out t = Out::Object();
      for (const auto& [part, identity] : kIdentity) {
        const json& v = (*value)[part];
        bool done = false;
        for (const Source& s : inner) {
          Source p = MemberSource(s, part);
          if (p.read == nullptr || *p.read != v) continue;
          int euler = s.node >= 0 && std::string(part) == "rotation"
                          ? s.spans->Member(s.node, "euler")
                          : -1;
          if (euler >= 0) {
            t.Add("euler", FromText(s.text, *s.spans, euler));
          } else if (p.node >= 0) {
            t.Add(part, FromText(s.text, *s.spans, p.node));
          }
          done = true;
          break;
        }
        if (!done && v != identity) t.Add(part, FromJson(v));
      }
      if (!t.Empty()) out.Add(k, std::move(t));
    } else if (k == "components") {
      Out list = Out::List();
      std::map<std::string, int> seen;
      for (const json& c : *value) {
        std::string type = c.value("type", "");
        int n = seen[type]++;
        // The n-th of the type on each side: the one the replacement made it from.
        std::vector<Source> from;
        for (size_t i = 0; i < inner.size(); ++i) {
          const json* read =
              inner[i].read != nullptr ? NthComponent(*inner[i].read, type, n) : nullptr;
          if (read != nullptr)
            from.push_back({inner[i].text, inner[i].spans, ComponentNode(*sources[i], type, n),
                            read});
        }
        json defaults = {{"type", type}, {"enabled", true}};
        if (const json* fields = DefaultFields(type)) defaults["fields"] = *fields;
        Out component = Out::Object();
        for (const char* ck : kComponentOrder) {
          if (!c.contains(ck)) continue;
          std::vector<Source> member;
          for (const Source& s : from) member.push_back(MemberSource(s, ck));
          member.push_back(MemberSource({{}, nullptr, -1, &defaults}, ck));
          bool left_out = false;
          Out v = Merge(c[ck], member, std::string(ck) == "type" ? nullptr : &left_out);
          if (!left_out && !(std::string(ck) == "fields" && v.Empty()))
            component.Add(ck, std::move(v));
        }
        list.items.push_back(std::move(component));
      }
      if (!list.Empty()) out.Add(k, std::move(list));
    } else if (k == "children") {
      Out list = Out::List();
      const Source& old_children = inner[0];
      const Source& prefab_children = inner[1];
      for (size_t i = 0; i < value->size(); ++i) {
        const json& child = (*value)[i];
        std::string name = child.value("name", "");
        // The old object's child of that name, when it had only one; the prefab's child at the
        // same place (its children come first, in order).
        Source old_child;
        if (old_children.read != nullptr && old_children.read->is_array()) {
          int count = 0;
          size_t index = 0;
          for (size_t j = 0; j < old_children.read->size(); ++j)
            if ((*old_children.read)[j].value("name", "") == name && count++ == 0) index = j;
          if (count == 1)
            old_child = {old_children.text, old_children.spans,
                         ObjectItem(old_children, old_children.node, index),
                         &(*old_children.read)[index]};
        }
        Source prefab_child;
        if (prefab_children.read != nullptr && prefab_children.read->is_array() &&
            i < prefab_children.read->size() &&
            (*prefab_children.read)[i].value("name", "") == name)
          prefab_child = {prefab_children.text, prefab_children.spans,
                          ObjectItem(prefab_children, prefab_children.node, i),
                          &(*prefab_children.read)[i]};
        list.items.push_back(WriteEntry(child, old_child, prefab_child));
      }
      if (!list.Empty()) out.Add(k, std::move(list));
    } else {
      inner.push_back(MemberSource({{}, nullptr, -1, kEntryDefaults}, k));
      bool left_out = false;
      Out v = Merge(*value, inner, k == "name" ? nullptr : &left_out);
      if (!left_out) out.Add(k, std::move(v));
    }
  }
  return out;
}

// One line, spaced as people write it: {"type": "Light", "fields": {"range": 2}}.
std::string OneLine(const Out& value) {
  if (value.kind == '{') {
    std::vector<std::string> members;
    for (const auto& [key, member] : value.members)
      members.push_back(Str(key, ": ", OneLine(member)));
    return Str("{", engine::Join(members, ", "), "}");
  }
  if (value.kind == '[') {
    std::vector<std::string> items;
    for (const auto& item : value.items) items.push_back(OneLine(item));
    return Str("[", engine::Join(items, ", "), "]");
  }
  return value.scalar;
}

// The text of a value that starts at `column` of a line indented by `indent`: on one line when
// it fits in 100 columns, else a member or item a line, indented two more.
std::string TextAt(const Out& value, size_t indent, size_t column) {
  std::string line = OneLine(value);
  if (column + line.size() <= 100 || value.kind == 'v' || value.Empty()) return line;
  std::string pad(indent + 2, ' ');
  std::vector<std::string> parts;
  if (value.kind == '{') {
    for (const auto& [key, member] : value.members) {
      std::string k = key + ": ";
      parts.push_back(pad + k + TextAt(member, pad.size(), pad.size() + k.size()));
    }
  } else {
    for (const auto& item : value.items)
      parts.push_back(pad + TextAt(item, pad.size(), pad.size()));
  }
  bool object = value.kind == '{';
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
  Splice(std::string_view text, const engine::JsonSpans& spans, const std::set<Place>& replaced,
         const Source& prefab)
      : text_(text), spans_(spans), replaced_(replaced), prefab_(prefab) {}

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
          Out entry_text = WriteEntry(now, {text_, &spans_, node, &was}, prefab_);
          edits_.Replace(span.begin, span.end,
                         TextAt(entry_text, IndentOf(text_, span.begin), column));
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
    // A changed value is written over the old one; what of it still reads as it did (the
    // rest of an event's calls) stays as it was written.
    auto change = [&](int in_node, const std::string& key, const json& value, const json* read) {
      int member = spans_.Member(in_node, key);
      if (member < 0) return false;
      const auto& span = spans_.At(member);
      std::vector<Source> old;
      if (read != nullptr) old.push_back({text_, &spans_, member, read});
      edits_.Replace(span.begin, span.end,
                     TextAt(Merge(value, old, nullptr), IndentOf(text_, span.begin),
                            ColumnOf(text_, span.begin)));
      return true;
    };
    if (was.value("enabled", json(true)) != now.value("enabled", json(true)) &&
        !change(component_node, "enabled", now.value("enabled", json(true)), nullptr))
      edits_.Insert(spans_.At(component_node).end - 1,
                    Str(", \"enabled\": ", now.value("enabled", json(true)).dump()));
    const json& before = MemberOrEmpty(was, "fields");
    const json& fields = MemberOrEmpty(now, "fields");
    if (!fields.is_object()) return;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const json* read =
          before.is_object() && before.contains(it.key()) ? &before[it.key()] : nullptr;
      if (read != nullptr && *read == *it) continue;
      if (!change(fields_node, it.key(), *it, read))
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
  const Source& prefab_;
  engine::TextEdits edits_;
};

// The references of the scene that the file could not name: written as a path (and a type),
// each must read back as the object it points at. Two components of a type on one object, or
// two siblings of a name, can be told apart by nothing but the first.
void CheckNames(const engine::Variant& v, const engine::FieldType& type,
                const engine::ReferenceCodec& codec, const std::string& where,
                std::vector<std::string>& out) {
  switch (type.kind) {
    case engine::FieldKind::kObjectRef: {
      engine::Object* o = v.AsObject();
      if (dynamic_cast<engine::GameObject*>(o) == nullptr &&
          dynamic_cast<engine::Component*>(o) == nullptr)
        return;
      std::string text = codec.write(o);
      if (codec.resolve(text, type) != o)
        out.push_back(Str(where, " points at what \"", text, "\" would not name again"));
      return;
    }
    case engine::FieldKind::kList:
      if (const engine::VariantList* list = v.AsList(); list != nullptr && type.element)
        for (size_t i = 0; i < list->size(); ++i)
          CheckNames((*list)[i], *type.element, codec, Str(where, "[", i, "]"), out);
      return;
    case engine::FieldKind::kStruct:
      if (type.struct_info == nullptr) return;
      for (const auto& member : type.struct_info->fields)
        if (const engine::Variant* item = v.Find(member.name))
          CheckNames(*item, member.type, codec, Str(where, ".", member.name), out);
      return;
    default:
      return;
  }
}

std::vector<std::string> UnnameableReferences(engine::Scene& scene) {
  engine::ReferenceCodec codec = engine::SceneFile::CodecFor(&scene);
  std::vector<std::string> out;
  std::vector<engine::GameObject*> open;
  for (engine::GameObject* root : scene.GetRootGameObjects()) open.push_back(root);
  while (!open.empty()) {
    engine::GameObject* o = open.back();
    open.pop_back();
    if (o->IsDestroyed()) continue;
    for (const auto& c : o->Components()) {
      const engine::TypeInfo* type = c->Type();
      if (c->IsDestroyed() || type == nullptr) continue;
      for (const engine::FieldInfo* field : type->AllFields())
        if (field->IsSerialized() && field->get)
          CheckNames(field->get(*c), field->type, codec,
                     Str(o->Path(), "#", type->Name(), " field '", field->name, "'"), out);
    }
    for (const auto& child : o->Children()) open.push_back(child.get());
  }
  return out;
}

// The puzzle items of the replacements that have no state definition: the game asks every
// puzzle item's state as it starts, and one without a definition logs an error each time and
// never takes part (the button prefab put on a dial adds a second item beside the dial's).
std::vector<std::string> ItemsWithoutState(
    const std::vector<engine::Ref<engine::GameObject>>& made) {
  std::vector<std::string> out;
  std::vector<engine::GameObject*> open;
  for (const auto& ref : made)
    if (engine::GameObject* o = ref.Get()) open.push_back(o);
  while (!open.empty()) {
    engine::GameObject* o = open.back();
    open.pop_back();
    if (o->IsDestroyed()) continue;
    for (const auto& c : o->Components()) {
      auto* item = dynamic_cast<const PuzzleItem*>(c.get());
      if (c->IsDestroyed() || item == nullptr || item->StateDefinition() != nullptr) continue;
      out.push_back(Str(o->Path(), "#", c->TypeName()));
    }
    for (const auto& child : o->Children()) open.push_back(child.get());
  }
  std::sort(out.begin(), out.end());
  return out;
}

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
  Prefab prefab;
  if (!BuildPrefab(*prefab_holder, options.prefab, prefab)) return FixupCommand::kUnusable;
  // What the copies would lack of the prefab is refused as what they would lose of the old.
  std::vector<std::string> unusable;
  FindUnkept(prefab.file["objects"][0], prefab_holder->GetRootGameObjects().front(), unusable);
  if (!unusable.empty()) {
    for (const std::string& what : unusable)
      Log::Error(Str("The prefab '", options.prefab, "' cannot be copied whole: ", what));
    Log::Error(Str(scene_path.string(), " is left as it was: the prefab holds ", unusable.size(),
                   " thing(s) the tool cannot copy"));
    return FixupCommand::kUnusable;
  }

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
  // A target inside another (or named twice) would be gone before its turn came.
  for (size_t i = 0; i < targets.size(); ++i) {
    for (size_t j = 0; j < targets.size(); ++j) {
      if (i == j) continue;
      const engine::Transform* t = targets[i]->GetTransform();
      while (t != nullptr && t->GetGameObject() != targets[j].Get()) t = t->Parent();
      if (t == nullptr) continue;
      Log::Error(Str("The target '", options.targets[i], "' is ",
                     targets[i].Get() == targets[j].Get() ? "the same as" : "inside",
                     " the target '", options.targets[j], "'"));
      return FixupCommand::kUnusable;
    }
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
  // Objects the prefab has no place for go; a reference to one of them that stays in the file
  // would be left empty, so the file is not written.
  for (const std::string& path : fixup->Dropped())
    Log::Warning(Str("'", path, "' is dropped: no object of the prefab takes its place"));
  size_t broken = 0;
  for (const auto& lost : fixup->LostReferences()) {
    if (lost.dropped) {
      Log::Error(Str(lost.holder, " names '", lost.target, "', which the replacement drops"));
      ++broken;
    } else {
      Log::Warning(Str(lost.holder, " named '", lost.target, "'; not repaired, it is left empty"));
    }
  }
  if (broken > 0) {
    Log::Error(Str(scene_path.string(), " is left as it was: ", broken,
                   " reference(s) would lose what they name"));
    return FixupCommand::kUnusable;
  }
  std::vector<std::string> stateless = ItemsWithoutState(fixup->Targets());
  if (!stateless.empty()) {
    for (const std::string& where : stateless)
      Log::Error(Str(where,
                     " would be a puzzle item without a state definition ('StateDefinition' "
                     "is empty): the game logs an error for it as it starts, and the item "
                     "takes no part; give the prefab's component one, or replace an object "
                     "whose component of that type has one"));
    Log::Error(Str(scene_path.string(), " is left as it was: ", stateless.size(),
                   " puzzle item(s) would have no state definition"));
    return FixupCommand::kUnusable;
  }
  std::vector<std::string> ambiguous = UnnameableReferences(*scene);
  if (!ambiguous.empty()) {
    for (const std::string& what : ambiguous) Log::Error(what);
    Log::Error(Str(scene_path.string(), " is left as it was: ", ambiguous.size(),
                   " reference(s) would read back as another object"));
    return FixupCommand::kUnusable;
  }
  json after = engine::SceneFile::Write(*scene)["objects"];

  engine::JsonSpans spans;
  if (!spans.Scan(text)) {
    Log::Error(Str(scene_path.string(), ": the text cannot be followed; it is left as it was"));
    return FixupCommand::kUnusable;
  }
  // The prefab's entry as read; its "active" is the tool's own (the prefab is built active).
  json prefab_read = engine::SceneFile::Write(*prefab_holder)["objects"][0];
  prefab_read.erase("active");
  Source prefab_source{prefab.text, &prefab.spans, prefab.node, &prefab_read};
  Splice splice(text, spans, replaced, prefab_source);
  splice.Entries(spans.Member(spans.Root(), "objects"), file["objects"], before, after, {});
  std::string written;
  if (!splice.Edits().Apply(text, written)) {
    Log::Error(Str(scene_path.string(), ": the changes overlap; it is left as it was"));
    return FixupCommand::kUnusable;
  }
  // What the replacements make may be what the file holds already: it is left untouched.
  if (written == text) {
    Log::Info(Str("Replaced ", fixup->ReplacedCount(), " objects in ", scene_path.string(),
                  ": no change, the file already holds what the replacements make"));
    return FixupCommand::kWritten;
  }
  if (!engine::FileUtil::WriteFileAtomic(scene_path.string(), written))
    return FixupCommand::kUnusable;
  size_t emptied = fixup->LostReferences().size();
  Log::Info(
      Str("Replaced ", fixup->ReplacedCount(), " objects in ", scene_path.string(), " (",
          splice.Edits().Changes(text), " change(s)",
          fixup->Dropped().empty() ? "" : Str(", ", fixup->Dropped().size(), " object(s) dropped"),
          emptied == 0 ? "" : Str(", ", emptied, " reference(s) left empty"),
          "; the rest of the file is as it was)"));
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
  // As `run` reads it: the parser keeps one value of a repeated key, and the tool would rewrite
  // an entry other than the one the game refuses to choose.
  std::vector<std::string> repeated = engine::RepeatedKeys(text, options.scene_file);
  for (const std::string& line : repeated)
    Log::Error(Str(line, "; the scene file is left as it was"));
  if (!repeated.empty()) return kUnusable;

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
