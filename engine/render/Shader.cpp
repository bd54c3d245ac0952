/*
 * Holds shader declarations and the shader state shared by a whole World. Property names become
 * integer ids through one program-wide table, while global values, keywords, the LOD cap and the
 * list of shaders sit in a module of the current World. Each shader adds itself to that list when
 * constructed, and Find searches it by name. Global setters taking a name convert it to an id and
 * pass it to the id overload, which writes one of four maps; getters read the same maps and fall
 * back to a default.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Property ids are the program's, like the engine's: a component may keep one across Worlds.
class PropertyIds {
 public:
  static PropertyIds& Instance() {
    // Never deleted, so ids can still be looked up while other static objects are being destroyed
    // at exit.
    static PropertyIds* ids = new PropertyIds();  // lives for the program
    return *ids;
  }
  // Gives a new name the next id, counting from 1: the first name is stored at names_[0] and gets
  // id 1. Ids are never removed or reused, so 0 and negative numbers never name a property.
  int Get(std::string_view name) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = ids_.find(name);
    if (it != ids_.end()) return it->second;
    names_.emplace_back(name);
    int id = static_cast<int>(names_.size());
    ids_.emplace(names_.back(), id);
    return id;
  }
  // Returns a copy made under the lock, since a later Get may reallocate names_ and would
  // invalidate a reference.
  std::string Name(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (id < 1 || id > static_cast<int>(names_.size())) return std::string();
    return names_[id - 1];
  }

 private:
  struct Hash {
    using is_transparent = void;
    // Hashing as string_view, together with is_transparent and equal_to<>, lets Get search by view
    // without building a std::string; the standard gives a string and its view equal hashes.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  std::mutex mutex_;
  std::unordered_map<std::string, int, Hash, std::equal_to<>> ids_;
  std::vector<std::string> names_;
};

// The current World's shaders (for Find) and global shader state.
struct ShaderState : WorldModule {
  // A Ref here does not keep its shader alive; once the shader is destroyed Get() returns null,
  // and Find drops the entry.
  std::vector<Ref<Shader>> shaders;
  std::unordered_map<int, float> floats;
  std::unordered_map<int, Vector4> vectors;
  std::unordered_map<int, Matrix4x4> matrices;
  std::unordered_map<int, Ref<Texture>> textures;
  // The order is an invariant: EnableKeyword and IsKeywordEnabled use binary searches that fail on
  // an unsorted list.
  std::vector<std::string> keywords;  // sorted
  int maximum_lod = Shader::kUnlimitedLod;
};

// For callers that write; null only when there is no World. Readers use FoundState, which can also
// be null when the World has no ShaderState, and must then answer their default.
ShaderState* State() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<ShaderState>() : nullptr;
}

const ShaderState* FoundState() {
  World* world = World::Current();
  return world != nullptr ? world->FindModule<ShaderState>() : nullptr;
}

template <class Map, class V>
void SetGlobal(Map ShaderState::*map, int id, const V& value) {
  if (ShaderState* state = State()) {
    (state->*map)[id] = value;
  } else {
    Log::Error(Str("Shader: the global '", Shader::IDToProperty(id), "' was set with no World"));
  }
}

template <class Map, class V>
V GetGlobal(Map ShaderState::*map, int id, V fallback) {
  const ShaderState* state = FoundState();
  if (state == nullptr) return fallback;
  auto it = (state->*map).find(id);
  return it == (state->*map).end() ? fallback : V(it->second);
}

}  // namespace

void ShaderProperty::RegisterStruct(StructBuilder<ShaderProperty>& s) {
  s.Field("name", &ShaderProperty::name)
      .Field("type", &ShaderProperty::type)
      .Field("value", &ShaderProperty::value)
      .Field("vector", &ShaderProperty::vector)
      .Field("texture", &ShaderProperty::texture);
}

Shader::Shader() : Shader(std::string()) {}

Shader::Shader(std::string name) : Object(std::move(name)) {
  // A shader made with no World is never listed, so Find cannot return it. The name may still
  // change after this point, because Find compares the name at the time of the search.
  if (ShaderState* state = State()) state->shaders.emplace_back(this);
}

Shader::~Shader() = default;

void Shader::SetProperties(std::vector<ShaderProperty> properties) {
  properties_ = std::move(properties);
  Index();
}

void Shader::AddProperty(ShaderProperty property) {
  for (ShaderProperty& p : properties_) {
    // Replacing in place keeps both position and name, so property_ids_ stays correct without
    // another Index(); only an appended property needs one.
    if (p.name == property.name) {
      p = std::move(property);
      return;
    }
  }
  properties_.push_back(std::move(property));
  Index();
}

// Rebuilds the ids to run parallel to properties_. Any change to the names, number or order of the
// properties must be followed by this, or FindPropertyById would return the wrong entry.
void Shader::Index() {
  property_ids_.clear();
  for (const ShaderProperty& p : properties_) property_ids_.push_back(PropertyToID(p.name));
}

// The pointer leads into properties_, so it must not be kept across SetProperties or AddProperty.
// If a name is declared twice, the first entry wins.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
  for (const ShaderProperty& p : properties_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const ShaderProperty* Shader::FindPropertyById(int id) const {
  for (size_t i = 0; i < property_ids_.size(); ++i) {
    if (property_ids_[i] == id) return &properties_[i];
  }
  return nullptr;
}

void Shader::SetPasses(std::vector<std::string> passes) {
  if (passes.empty()) {
    Log::Warning(Str("Shader '", Name(), "': a shader has at least one pass; keeping one"), this);
    // The one pass kept has an empty name, like the initial value of passes_.
    passes.emplace_back();
  }
  passes_ = std::move(passes);
}

int Shader::FindPass(std::string_view name) const {
  for (size_t i = 0; i < passes_.size(); ++i) {
    // Pass names ignore case, unlike property and shader names: "combine" finds "Combine".
    if (EqualsIgnoreCase(passes_[i], name)) return static_cast<int>(i);
  }
  return -1;
}

int Shader::EffectiveMaximumLOD() const {
  int global = GlobalMaximumLOD();
  // Any negative value counts as unset, while 0 is a real cap. With a global cap of 600, a
  // shader's 900 gives 600, 200 gives 200 and -1 gives 600.
  return maximum_lod_ >= 0 ? std::min(maximum_lod_, global) : global;
}

Shader* Shader::Find(const std::string& name) {
  if (ShaderState* state = State()) {
    // Entries of destroyed shaders are removed first, so the loop below can call Name() without a
    // null check.
    std::erase_if(state->shaders, [](const Ref<Shader>& s) { return s.Get() == nullptr; });
    for (const Ref<Shader>& s : state->shaders) {
      if (s->Name() == name) return s.Get();
    }
  }
  Log::Warning(Str("Shader::Find: no shader named '", name, "'"));
  return nullptr;
}

int Shader::PropertyToID(std::string_view name) { return PropertyIds::Instance().Get(name); }

std::string Shader::IDToProperty(int id) { return PropertyIds::Instance().Name(id); }

void Shader::SetGlobalFloat(std::string_view name, float value) {
  SetGlobalFloat(PropertyToID(name), value);
}
void Shader::SetGlobalFloat(int id, float value) { SetGlobal(&ShaderState::floats, id, value); }
void Shader::SetGlobalInt(std::string_view name, int value) {
  SetGlobalFloat(PropertyToID(name), static_cast<float>(value));
}
// Ints share the float map, so a value set as an int can be read with GetGlobalFloat.
void Shader::SetGlobalInt(int id, int value) { SetGlobalFloat(id, static_cast<float>(value)); }
void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
  SetGlobalVector(PropertyToID(name), value);
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
  SetGlobal(&ShaderState::vectors, id, value);
}
void Shader::SetGlobalColor(std::string_view name, const Color& value) {
  SetGlobalVector(PropertyToID(name), static_cast<Vector4>(value));
}
// Colours share the vector map in the same way, so a colour and a vector under one id overwrite
// each other.
void Shader::SetGlobalColor(int id, const Color& value) {
  SetGlobalVector(id, static_cast<Vector4>(value));
}
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
  SetGlobalMatrix(PropertyToID(name), value);
}
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) {
  SetGlobal(&ShaderState::matrices, id, value);
}
void Shader::SetGlobalTexture(std::string_view name, Texture* value) {
  SetGlobalTexture(PropertyToID(name), value);
}
void Shader::SetGlobalTexture(int id, Texture* value) {
  SetGlobal(&ShaderState::textures, id, Ref<Texture>(value));
}

float Shader::GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
float Shader::GetGlobalFloat(int id) { return GetGlobal(&ShaderState::floats, id, 0.0f); }
int Shader::GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
// The cast drops the fraction towards zero: a global float of 2.9 reads as 2, and -2.9 as -2.
int Shader::GetGlobalInt(int id) { return static_cast<int>(GetGlobalFloat(id)); }
Vector4 Shader::GetGlobalVector(std::string_view name) {
  return GetGlobalVector(PropertyToID(name));
}
Vector4 Shader::GetGlobalVector(int id) { return GetGlobal(&ShaderState::vectors, id, Vector4()); }
Color Shader::GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
Color Shader::GetGlobalColor(int id) { return Color(GetGlobalVector(id)); }
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) {
  return GetGlobalMatrix(PropertyToID(name));
}
Matrix4x4 Shader::GetGlobalMatrix(int id) {
  return GetGlobal(&ShaderState::matrices, id, Matrix4x4::Identity());
}
Texture* Shader::GetGlobalTexture(std::string_view name) {
  return GetGlobalTexture(PropertyToID(name));
}
// Does its own lookup because the map holds a Ref, while callers get the plain pointer.
Texture* Shader::GetGlobalTexture(int id) {
  const ShaderState* state = FoundState();
  if (state == nullptr) return nullptr;
  auto it = state->textures.find(id);
  return it == state->textures.end() ? nullptr : it->second.Get();
}

bool Shader::HasGlobal(int id) {
  const ShaderState* state = FoundState();
  if (state == nullptr) return false;
  return state->floats.count(id) != 0 || state->vectors.count(id) != 0 ||
         state->matrices.count(id) != 0 || state->textures.count(id) != 0;
}

void Shader::EnableKeyword(const std::string& keyword) {
  ShaderState* state = State();
  // With no World the call is dropped without a log entry, unlike the global value setters.
  if (state == nullptr || keyword.empty()) return;
  auto it = std::lower_bound(state->keywords.begin(), state->keywords.end(), keyword);
  // lower_bound gives the first keyword not less than the new one, which is either its duplicate
  // or the place that keeps the order: BLOOM goes before VIGNETTE.
  if (it == state->keywords.end() || *it != keyword) state->keywords.insert(it, keyword);
}

void Shader::DisableKeyword(const std::string& keyword) {
  if (ShaderState* state = State()) std::erase(state->keywords, keyword);
}

bool Shader::IsKeywordEnabled(const std::string& keyword) {
  const ShaderState* state = FoundState();
  return state != nullptr &&
         std::binary_search(state->keywords.begin(), state->keywords.end(), keyword);
}

std::vector<std::string> Shader::GlobalKeywords() {
  const ShaderState* state = FoundState();
  return state != nullptr ? state->keywords : std::vector<std::string>();
}

int Shader::GlobalMaximumLOD() {
  const ShaderState* state = FoundState();
  return state != nullptr ? state->maximum_lod : kUnlimitedLod;
}

void Shader::SetGlobalMaximumLOD(int lod) {
  if (ShaderState* state = State()) state->maximum_lod = lod;
}

void Shader::RegisterType(TypeBuilder<Shader>& t) {
  // Name, properties and passes go through their setters, so loaded data also gets its ids indexed
  // and at least one pass; the plain fields need no such upkeep.
  t.Property("name", &Shader::Name, &Shader::SetName)
      .Property("properties", &Shader::Properties, &Shader::SetProperties)
      .Property("passes", &Shader::Passes, &Shader::SetPasses)
      .Field("keywords", &Shader::keywords_)
      .Field("supported", &Shader::supported_)
      .Field("renderQueue", &Shader::render_queue_)
      .Field("maximumLOD", &Shader::maximum_lod_);
}

}  // namespace engine
