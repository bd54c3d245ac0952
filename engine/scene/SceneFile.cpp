/*
 * Turns scene JSON into live objects and back. Loading runs from file to text to parsed JSON to
 * Build, and each stage returns false with a logged error when it cannot go on. Build works in two
 * passes: BuildObjects creates the objects and components and queues their fields as
 * PendingFields, then the fields are applied through a ReferenceCodec once every path can be
 * resolved. Write goes the other way, and its reference text has the form that the codec reads.
 * References to assets go through two process-wide hooks, which must be set before files that name
 * assets are read or written.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/FolderBounds.h"
#include "engine/base/Log.h"
#include "engine/base/NearestName.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using nlohmann::json;

// Allocated on first use and not deleted, so the hook stays reachable whatever the order of static
// construction and destruction. It holds an empty function until SetAssetResolver fills it, so
// callers test it before calling.
std::function<Object*(const std::string&, const FieldType&)>& AssetResolver() {
  static auto* f = new std::function<Object*(const std::string&, const FieldType&)>();
  return *f;
}
// Kept like the resolver above. While it is empty, WriteReference uses the object's own name.
std::function<std::string(const Object*)>& AssetNamer() {
  static auto* f = new std::function<std::string(const Object*)>();
  return *f;
}

// Tells whether a field of this type refers to something in a scene: a GameObject, or a registered
// type derived from Component. An unregistered type counts as no scene type.
bool IsSceneType(std::type_index type) {
  if (type == std::type_index(typeid(GameObject))) return true;
  const TypeInfo* info = TypeRegistry::Global().Find(type);
  // Looked up once and then kept, so Component must be registered before the first call that gets
  // this far.
  static const TypeInfo* component = TypeRegistry::Global().Find<Component>();
  if (info != nullptr && component != nullptr) return info->IsA(component);
  return false;
}

// Finds what a reference text names: an object path, optionally followed by '#' and a component
// type. "/Root/Child#Behaviour" splits into the path "/Root/Child" and the type "Behaviour". The
// given scene is searched first, so a path present in two scenes means the one being loaded. The
// result is null when the path is unknown or nothing there fits the field.
Object* ResolveInScene(Scene* scene, const std::string& text, const FieldType& type) {
  std::string path = text;
  std::string component_type;
  size_t hash = text.find('#');
  if (hash != std::string::npos) {
    path = text.substr(0, hash);
    component_type = text.substr(hash + 1);
  }
  GameObject* object = scene != nullptr ? scene->FindByPath(path) : nullptr;
  if (object == nullptr) {
    // Persistent objects and other loaded scenes come second.
    if (World* world = World::Current()) {
      for (Scene* s : world->Scenes().AllScenes()) {
        if (s == scene) continue;
        object = s->FindByPath(path);
        if (object != nullptr) break;
      }
    }
  }
  if (object == nullptr) return nullptr;
  if (!component_type.empty()) {
    for (const auto& c : object->Components()) {
      if (c->IsDestroyed()) continue;
      const TypeInfo* t = c->Type();
      // IsA also accepts derived types, so a base name picks the first component that descends
      // from it. The accepts test then rules out one that the field cannot hold.
      if (t != nullptr && t->IsA(component_type) &&
          (type.accepts == nullptr || type.accepts(c.get())))
        return c.get();
    }
    // A component named outright but not found gives null; the object itself is not offered in its
    // place.
    return nullptr;
  }
  // A null accepts means the field takes anything. Past this line it is set, which is why the loop
  // below calls it unchecked.
  if (type.accepts == nullptr || type.accepts(object)) return object;
  // A component field named by its object's path: the first component that fits.
  for (const auto& c : object->Components())
    if (!c->IsDestroyed() && type.accepts(c.get())) return c.get();
  return nullptr;
}

// Produces the text that ResolveInScene reads: a path for an object, path#Type for a component. A
// component without an object has no path and gives empty text.
std::string WriteReference(const Object* o) {
  if (const auto* go = dynamic_cast<const GameObject*>(o)) return go->Path();
  if (const auto* c = dynamic_cast<const Component*>(o)) {
    if (c->GetGameObject() == nullptr) return std::string();
    return c->GetGameObject()->Path() + "#" + c->TypeName();
  }
  if (AssetNamer()) return AssetNamer()(o);
  return o->Name();
}

// One component's fields, held back until all objects exist. The raw pointer usually leads into
// the parsed document, which must therefore outlive the queue.
struct PendingFields {
  Object* target;
  const json* fields;
  GameObject* owner;
  std::string type_name;
  std::shared_ptr<const json> own;  // what `fields` points at when it is no part of the file
};

// The keys each kind of entry may have. Any other is a slip (a misspelt key would drop what it
// holds without a word), reported with the key likely meant.
const std::vector<std::string>& SceneKeys() {
  static const auto* keys = new std::vector<std::string>{"name", "objects"};
  return *keys;
}
const std::vector<std::string>& ObjectKeys() {
  static const auto* keys = new std::vector<std::string>{
      "name", "active", "layer", "tag", "transform", "components", "children"};
  return *keys;
}
const std::vector<std::string>& TransformKeys() {
  static const auto* keys = new std::vector<std::string>{"position", "rotation", "euler", "scale"};
  return *keys;
}
const std::vector<std::string>& ComponentKeys() {
  static const auto* keys = new std::vector<std::string>{"type", "enabled", "fields"};
  return *keys;
}

// The entry must be a JSON object, since key() of a nlohmann iterator throws for other kinds; the
// callers check this first.
void WarnUnknownKeys(const json& j, const std::vector<std::string>& known, const char* entry,
                     const std::string& where) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
    std::string meant = DidYouMean(it.key(), known);
    // With no close match to suggest, the message lists the keys that are allowed.
    if (meant.empty()) meant = Str(" (its keys are ", Join(known, ", "), ")");
    Log::Warning(Str(where, ": ", entry, " has no key '", it.key(), "'", meant,
                     "; what it holds is ignored"));
  }
}

// Applies the parts that are present and well formed. A missing or malformed part leaves that part
// of the transform as it was, without stopping the others.
void ReadTransform(Transform* t, const json& j, const std::string& where) {
  if (!j.is_object()) {
    Log::Warning(Str(where, ": \"transform\" must be an object"));
    return;
  }
  WarnUnknownKeys(j, TransformKeys(), "a transform", where);
  // Shared by all four reads: each one overwrites it, so the values must be used before the next
  // call.
  float f[4];
  auto floats = [&](const char* key, size_t n) {
    // A missing key is no mistake and returns false without a warning.
    if (!j.contains(key)) return false;
    const json& v = j[key];
    if (!v.is_array() || v.size() != n) {
      Log::Warning(Str(where, ": transform \"", key, "\" must be a list of ", n, " numbers"));
      return false;
    }
    for (size_t i = 0; i < n; ++i) {
      if (!FloatFromJson(v[i], f[i])) {
        Log::Warning(Str(where, ": transform \"", key, "\" must be a list of ", n,
                         " numbers within the float range, not item ", i, " ", JsonText(v[i])));
        return false;
      }
    }
    return true;
  };
  if (floats("position", 3)) t->SetLocalPosition(Vector3(f[0], f[1], f[2]));
  if (floats("rotation", 4)) t->SetLocalRotation(Quaternion(f[0], f[1], f[2], f[3]));
  // Read after "rotation", so when an entry gives both, the Euler angles win.
  if (floats("euler", 3)) t->SetLocalRotation(Quaternion::Euler(f[0], f[1], f[2]));
  if (floats("scale", 3)) t->SetLocalScale(Vector3(f[0], f[1], f[2]));
}

// The names a scene file may give a component, for suggestions.
std::vector<std::string> ComponentTypeNames() {
  std::vector<std::string> names;
  const TypeInfo* component = TypeRegistry::Global().Find<Component>();
  for (const TypeInfo* type : TypeRegistry::Global().All())
    if (!type->IsAbstract() && component != nullptr && type->IsA(component))
      names.push_back(type->Name());
  return names;
}

// Adds an object's components and sets their enabled state at once, but just queues their fields,
// since those may refer to objects not built yet. A bad entry is reported and skipped, and the
// rest of the list still counts.
void ReadComponents(GameObject* object, const json& components, const std::string& here,
                    std::vector<PendingFields>& pending) {
  if (!components.is_array()) {
    Log::Warning(Str(here, ": \"components\" must be a list"));
    return;
  }
  for (const auto& cj : components) {
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
      if (cj.is_object()) WarnUnknownKeys(cj, ComponentKeys(), "a component entry", here);
      Log::Warning(Str(here, ": a component needs a \"type\""));
      continue;
    }
    std::string type_name = cj["type"].get<std::string>();
    // A Transform entry gets this check in its own branch below, after the message that explains
    // it, so it is left out here to avoid warning twice.
    if (type_name != "Transform")
      WarnUnknownKeys(cj, ComponentKeys(), "a component entry", Str(here, "#", type_name));
    Component* c = nullptr;
    if (type_name == "Transform") {
      // A plain transform is the object's placement, which the "transform" key gives: the
      // entry's fields of that key's names are read as it, the rest as the component's fields
      // (localPosition and its kin), each unknown one warned about.
      Log::Warning(Str(here,
                       "#Transform: a Transform is not a component entry; the object's "
                       "placement is its \"transform\" key (position, rotation or euler, "
                       "scale). The entry's fields are read as that key's, those it has no "
                       "name for as the Transform's fields"));
      WarnUnknownKeys(cj, ComponentKeys(), "a component entry", Str(here, "#", type_name));
      if (cj.contains("enabled"))
        Log::Warning(Str(here,
                         "#Transform: a Transform is never switched off; \"enabled\" is "
                         "ignored"));
      auto fields = cj.find("fields");
      if (fields == cj.end()) continue;
      if (!fields->is_object()) {
        // Queued as it stands, so ApplyJsonFields deals with the wrong kind of value just as it
        // does for other components.
        pending.push_back({object->GetTransform(), &*fields, object, type_name, nullptr});
        continue;
      }
      // Splits the fields by name. With "position" and "localScale", position goes to placement
      // and is applied at once, while localScale goes to rest and waits with the other queued
      // fields.
      json placement = json::object();
      // Built here and not part of the document, so it needs an owner that lasts until the queue
      // is worked off. The queued entry shares this pointer for that purpose.
      auto rest = std::make_shared<json>(json::object());
      for (auto it = fields->begin(); it != fields->end(); ++it) {
        const std::vector<std::string>& keys = TransformKeys();
        bool placing = std::find(keys.begin(), keys.end(), it.key()) != keys.end();
        (placing ? placement : *rest)[it.key()] = it.value();
      }
      if (!placement.empty()) ReadTransform(object->GetTransform(), placement, here + "#Transform");
      if (!rest->empty())
        pending.push_back({object->GetTransform(), rest.get(), object, type_name, rest});
      continue;
    }
    // Compares with the type of transform the object has now; a plain "Transform" was dealt with
    // above.
    if (type_name == object->GetTransform()->TypeName()) {
      // A kind of transform (a rect transform) is set up as a component.
      c = object->GetTransform();
    } else {
      // Looked up before adding, so an unknown name gets an error with a suggestion drawn from the
      // registered component types.
      const TypeInfo* type = TypeRegistry::Global().Find(type_name);
      if (type == nullptr) {
        Log::Error(Str(here, ": unknown component type '", type_name, "'",
                       DidYouMean(type_name, ComponentTypeNames())));
        continue;
      }
      c = object->AddComponent(type_name);
    }
    // Without a component there is nothing to enable and no target for the fields, so the entry
    // ends here.
    if (c == nullptr) continue;
    if (cj.contains("enabled") && !cj["enabled"].is_boolean()) {
      Log::Warning(Str(here, "#", type_name, ": \"enabled\" ", JsonText(cj["enabled"]),
                       " is not true or false; the component stays as it is"));
    } else if (cj.contains("enabled")) {
      // Behaviours and other components with an enabled flag (colliders) alike.
      bool enabled = cj["enabled"].get<bool>();
      // A Behaviour is switched through SetEnabled, the call that raises its OnEnable and
      // OnDisable. Other components go through their registered "enabled" field, and a type
      // without one is left alone.
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->SetEnabled(enabled);
      } else if (const TypeInfo* type = c->Type()) {
        if (const FieldInfo* field = type->FindField("enabled")) field->set(*c, enabled);
      }
    }
    if (cj.contains("fields")) pending.push_back({c, &cj["fields"], object, type_name, nullptr});
  }
}

// The entry's name; a name that is not text is reported and the default used.
std::string NameOf(const json& j, const std::string& where) {
  auto name = j.find("name");
  if (name == j.end()) return "GameObject";
  if (name->is_string()) return name->get<std::string>();
  Log::Warning(Str(where, ": the name ", JsonText(*name), " is not text; \"GameObject\" is used"));
  return "GameObject";
}

// One object entry without its children; null when the entry is not an object.
GameObject* BuildObject(Scene& scene, Transform* parent, const json& j, const std::string& name,
                        const std::string& here, std::vector<PendingFields>& pending) {
  // A child is created under its parent's transform; the scene argument serves for entries without
  // a parent.
  GameObject* object =
      parent != nullptr ? GameObject::Create(name, parent) : GameObject::CreateIn(&scene, name);
  if (object == nullptr) return nullptr;
  WarnUnknownKeys(j, ObjectKeys(), "an object entry", here);
  // Set before the components are read, so those of an inactive object are added to one that is
  // already off.
  if (auto active = j.find("active"); active != j.end()) {
    if (active->is_boolean()) {
      object->SetActive(active->get<bool>());
    } else {
      Log::Warning(Str(here, ": \"active\" ", JsonText(*active),
                       " is not true or false; the object stays active"));
    }
  }
  if (j.contains("layer")) {
    int layer = 0;
    const json& v = j["layer"];
    // The conversion comes first, so the range test sees a value that was really read. 31 is
    // accepted; 32 is reported and not set.
    if (IntFromJson(v, layer) && layer >= 0 && layer <= 31) {
      object->SetLayer(layer);
    } else {
      Log::Warning(
          Str(here, ": layer ", JsonText(v), " is not a layer (0 to 31); layer 0 is kept"));
    }
  }
  if (auto tag = j.find("tag"); tag != j.end()) {
    if (tag->is_string()) {
      object->SetTag(tag->get<std::string>());
    } else {
      Log::Warning(Str(here, ": the tag ", JsonText(*tag),
                       " is not text; the object keeps the default tag"));
    }
  }
  if (j.contains("transform")) ReadTransform(object->GetTransform(), j["transform"], here);
  if (j.contains("components")) ReadComponents(object, j["components"], here, pending);
  return object;
}

}  // namespace

// Counts levels of objects, for a list of entries or for a single one. An entry with no children,
// or an empty list of them, is 1; one holding a childless child is 2. Other kinds of value give 0.
// Lists are walked with an explicit stack, so a very deep document can be measured without deep
// recursion; the single-entry branch recurses once, into its list.
size_t SceneFile::NestingDepth(const json& objects) {
  if (objects.is_object()) {
    auto children = objects.find("children");
    return children != objects.end() && children->is_array() && !children->empty()
               ? 1 + NestingDepth(*children)
               : 1;
  }
  if (!objects.is_array()) return 0;
  size_t deepest = 0;
  std::vector<std::pair<const json*, size_t>> open{{&objects, 1}};
  while (!open.empty()) {
    auto [list, depth] = open.back();
    open.pop_back();
    deepest = std::max(deepest, depth);
    // Stops at the first level past the limit, so for deeper input the result is no true depth,
    // just enough to fail the comparison in WithinDepthLimit.
    if (depth > SceneFile::kMaxDepth) break;
    for (const auto& entry : *list) {
      if (!entry.is_object()) continue;
      auto children = entry.find("children");
      if (children != entry.end() && children->is_array() && !children->empty())
        open.emplace_back(&*children, depth + 1);
    }
  }
  return deepest;
}

bool SceneFile::WithinDepthLimit(const json& objects, const std::string& source) {
  // A depth of exactly kMaxDepth still passes.
  if (NestingDepth(objects) <= kMaxDepth) return true;
  Log::Error(Str(source, ": objects nest deeper than ", kMaxDepth,
                 " levels, more than a scene may have; the scene file is not loaded"));
  return false;
}

namespace {

// Builds the entries depth first with a stack of our own, so the depth costs no native stack;
// the path for messages is one string that grows and shrinks with the walk.
void BuildObjects(Scene& scene, const json& objects, const std::string& source,
                  std::vector<PendingFields>& pending) {
  // One list of entries being walked: how far it has got, the transform its objects hang under,
  // and the length to which the shared path is cut back before each entry.
  struct Level {
    const json* entries;
    size_t next;
    Transform* parent;
    size_t path_size;  // the path of the entries' parent
  };
  // "file:/Root/Child"; the file alone is "file".
  std::string path = source + ":";
  // Before the first name is added the path ends in a colon, which is dropped so that messages
  // read "file" and not "file:".
  auto at = [&path] { return path.back() == ':' ? path.substr(0, path.size() - 1) : path; };
  std::vector<Level> stack{{&objects, 0, nullptr, path.size()}};
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next >= level.entries->size()) {
      stack.pop_back();
      continue;
    }
    // The index moves on before the entry is looked at, so the early continues below cannot meet
    // the same entry again.
    const json& j = (*level.entries)[level.next++];
    // Cuts off what the previous sibling and its descendants added: after "file:/Root/A" the next
    // child of Root starts again from "file:/Root".
    path.resize(level.path_size);
    if (!j.is_object()) {
      Log::Warning(Str(at(), ": an object entry must be a JSON object"));
      continue;
    }
    std::string name = NameOf(j, at());
    path += "/";
    path += name;
    GameObject* object = BuildObject(scene, level.parent, j, name, path, pending);
    // Its children are skipped with it, as they would have no parent to hang under.
    if (object == nullptr) continue;
    auto children = j.find("children");
    if (children == j.end()) continue;
    if (!children->is_array()) {
      Log::Warning(Str(path, ": \"children\" must be a list"));
      continue;
    }
    // `level` is not used past this point: the push may move it.
    stack.push_back({&*children, 0, object->GetTransform(), path.size()});
  }
}

// Writes one object and, by recursion, its live children, under the keys that BuildObject and
// BuildObjects read.
json WriteObject(const GameObject& o, const ReferenceCodec& refs) {
  json j;
  j["name"] = o.Name();
  j["active"] = o.ActiveSelf();
  j["layer"] = o.Layer();
  j["tag"] = o.Tag();
  const Transform* t = o.GetTransform();
  Vector3 p = t->LocalPosition();
  Quaternion r = t->LocalRotation();
  Vector3 s = t->LocalScale();
  auto floats = [](std::initializer_list<float> values) {
    json list = json::array();
    for (float v : values) list.push_back(FloatToJson(v));
    return list;
  };
  // The rotation is written as x, y, z, w, the order in which ReadTransform hands the four numbers
  // to Quaternion; the two must change together.
  j["transform"] = {{"position", floats({p.x, p.y, p.z})},
                    {"rotation", floats({r.x, r.y, r.z, r.w})},
                    {"scale", floats({s.x, s.y, s.z})}};
  json components = json::array();
  for (const auto& c : o.Components()) {
    // A plain transform is the "transform" entry; a kind of transform is a component too.
    if (c->IsDestroyed() || (c.get() == t && typeid(*t) == typeid(Transform))) continue;
    json cj;
    cj["type"] = c->TypeName();
    json fields = FieldsToJson(*c, refs);
    // The flag moves from the fields to the entry itself, where ReadComponents looks for it.
    if (fields.contains("enabled")) {
      cj["enabled"] = fields["enabled"];
      fields.erase("enabled");
    }
    cj["fields"] = std::move(fields);
    components.push_back(std::move(cj));
  }
  j["components"] = std::move(components);
  json children = json::array();
  for (const auto& child : o.Children())
    if (!child->IsDestroyed()) children.push_back(WriteObject(*child, refs));
  // Moved, not copied: a copy at every level would cost the square of the depth.
  j["children"] = std::move(children);
  return j;
}

}  // namespace

// Pairs the reading and writing of references for one scene. The resolver keeps the raw scene
// pointer, so the codec must not be used to resolve after that scene is gone.
ReferenceCodec SceneFile::CodecFor(Scene* scene) {
  ReferenceCodec codec;
  codec.resolve = [scene](const std::string& text, const FieldType& type) -> Object* {
    // A field typed as plain Object could hold a scene object or an asset, and a leading slash
    // marks the scene path. Fields of scene types go to the scene below even without the slash, so
    // "Root/Child" works for them.
    if (IsSceneType(type.ref_type) || type.ref_type == std::type_index(typeid(Object))) {
      if (!text.empty() && text.front() == '/') return ResolveInScene(scene, text, type);
    }
    if (IsSceneType(type.ref_type)) return ResolveInScene(scene, text, type);
    // With no resolver set, an asset reference resolves to null.
    return AssetResolver() ? AssetResolver()(text, type) : nullptr;
  };
  codec.write = WriteReference;
  return codec;
}

// Returns false just for a document of the wrong shape or one nested too deep, and both are found
// before the first object is created. Mistakes inside single entries are logged and the build
// still returns true.
bool SceneFile::Build(Scene& scene, const json& j, const std::string& source) {
  if (j.is_object()) WarnUnknownKeys(j, SceneKeys(), "a scene file", source);
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
    Log::Error(Str(source, ": not a scene file (it needs an \"objects\" list)"));
    return false;
  }
  if (!WithinDepthLimit(j["objects"], source)) return false;
  std::vector<PendingFields> pending;
  BuildObjects(scene, j["objects"], source, pending);
  // References may point anywhere in the scene, so fields are set once every object exists.
  ReferenceCodec codec = CodecFor(&scene);
  // The queued pointers lead into j, which the caller keeps alive throughout this loop. Fields are
  // applied in the order in which the entries were queued.
  for (const auto& p : pending) {
    ApplyJsonFields(*p.target, *p.fields, codec,
                    Str(source, ":", p.owner->Path(), "#", p.type_name));
  }
  return true;
}

// Parses before looking for repeated keys, because RepeatedKeys reports nothing for text that is
// not JSON. Every repeat is logged before the load is refused, so all of them can be mended in one
// go.
bool SceneFile::BuildFromText(Scene& scene, const std::string& text, const std::string& source) {
  std::string error;
  std::optional<json> j = ParseJson(text, source, &error);
  if (!j) {
    Log::Error(Str(error, " (the scene file is not valid JSON)"));
    return false;
  }
  // The parser keeps one value of a repeated key: the others would be lost unseen.
  std::vector<std::string> repeated = RepeatedKeys(text, source);
  for (const std::string& line : repeated) Log::Error(Str(line, "; the scene file is not loaded"));
  if (!repeated.empty()) return false;
  return Build(scene, *j, source);
}

bool SceneFile::BuildFromFile(Scene& scene, const std::string& path) {
  // Binary mode keeps the bytes as they are, without newline conversion.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(Str("Cannot read the scene file '", path, "'"));
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return BuildFromText(scene, buffer.str(), path);
}

json SceneFile::Write(const Scene& scene) {
  // CodecFor takes a mutable scene for its resolving half. The writing half, WriteReference, does
  // not use the scene.
  ReferenceCodec codec = CodecFor(const_cast<Scene*>(&scene));
  json objects = json::array();
  for (const auto& root : scene.Roots())
    if (!root->IsDestroyed()) objects.push_back(WriteObject(*root, codec));
  json out;
  out["name"] = scene.Name();
  out["objects"] = std::move(objects);
  return out;
}

// Captures the path by value and reads the file when the builder runs, so a later load picks up
// what the file holds by then.
SceneBuilder SceneFile::FileBuilder(const std::string& path) {
  return [path](Scene& scene) { return BuildFromFile(scene, path); };
}

// Maps a scene name to a file in the folder. It returns true with the builder set when a file is
// found, and false with the builder untouched when the name is refused or has no file.
SceneSource SceneFile::FolderSource(const std::string& folder) {
  return [folder](const std::string& name, SceneBuilder& builder) {
    namespace fs = std::filesystem;
    // Names come from content; keep them inside the folder (an absolute name would replace it).
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/' ||
        name.front() == '\\' || name.find(':') != std::string::npos || fs::path(name).is_absolute())
      return false;
    // The longer ending is tried first: for "Level", Level.scene.json wins over Level.json.
    for (const char* ext : {".scene.json", ".json"}) {
      fs::path p = fs::path(folder) / (name + ext);
      // With an error code the check reports a failure as "no such file" instead of throwing.
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) {
        // Nor through a symbolic link out of it.
        if (std::string out = WhyOutsideFolder(p.string(), folder); !out.empty()) {
          Log::Error(Str("The scene '", name, "' is not loaded from '", p.string(), "': ", out));
          // Ends the search at once; a file with the other ending is not tried in place of the
          // refused one.
          return false;
        }
        builder = FileBuilder(p.string());
        return true;
      }
    }
    return false;
  };
}

// Replaces the hook for the whole process. Codecs fetch it at each call, so those already made use
// the new one too, and an empty function turns asset lookup off.
void SceneFile::SetAssetResolver(std::function<Object*(const std::string&, const FieldType&)> f) {
  AssetResolver() = std::move(f);
}

// An empty function brings back the fallback of writing an asset's own name.
void SceneFile::SetAssetNamer(std::function<std::string(const Object*)> f) {
  AssetNamer() = std::move(f);
}

}  // namespace engine
