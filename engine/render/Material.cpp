/*
 * Keeps a material's own property values in short lists keyed by property id, and falls back to
 * the shader and the globals when a value is not set. Float and vector reads try the material,
 * then the default its shader declares, then the global. Snapshots turn all this into plain values
 * and names, and SetPass writes one into the graphics log, so later changes to the material don't
 * alter what was recorded. Keywords are held sorted and without duplicates, which the lookups rely
 * on.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/GraphicsLog.h"

namespace engine {

namespace {

// Looked up once at start-up, so the shorthand accessors below need no search by name.
const int kColorId = Shader::PropertyToID("_Color");
const int kMainTexId = Shader::PropertyToID("_MainTex");

// A plain search from the front. Null means the material has no value of its own, which is the
// getters' cue to fall back. The pointer is into the vector and holds only until an entry is added
// or removed.
template <class V>
V* FindValue(std::vector<std::pair<int, V>>& values, int id) {
  for (auto& [key, value] : values) {
    if (key == id) return &value;
  }
  return nullptr;
}

template <class V>
const V* FindValue(const std::vector<std::pair<int, V>>& values, int id) {
  for (const auto& [key, value] : values) {
    if (key == id) return &value;
  }
  return nullptr;
}

// Keeps one entry per id. A value set again stays in its old place, so the order is that in which
// ids were first set.
template <class V>
void SetValue(std::vector<std::pair<int, V>>& values, int id, const V& value) {
  if (V* found = FindValue(values, id)) {
    *found = value;
  } else {
    values.emplace_back(id, value);
  }
}

bool Finite(const Vector4& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

}  // namespace

float MaterialSnapshot::Float(std::string_view name, float fallback) const {
  // The list already includes the shader's declared defaults, so the fallback serves names that
  // were neither set nor declared.
  const float* found = FindValue(floats, Shader::PropertyToID(name));
  return found != nullptr ? *found : fallback;
}

Vector4 MaterialSnapshot::Vector(std::string_view name, const Vector4& fallback) const {
  const Vector4* found = FindValue(vectors, Shader::PropertyToID(name));
  return found != nullptr ? *found : fallback;
}

const MaterialSnapshot::TextureValue* MaterialSnapshot::Texture(std::string_view name) const {
  int id = Shader::PropertyToID(name);
  for (const TextureValue& t : textures) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

bool MaterialSnapshot::HasKeyword(std::string_view keyword) const {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

Material::Material() = default;

Material::Material(Shader* shader) : shader_(shader) {
  if (shader == nullptr) Log::Warning("Material: made from no shader; it declares no properties");
}

Material::~Material() = default;

std::unique_ptr<Material> Material::Copy(const Material& source) {
  auto copy = std::make_unique<Material>();
  // The name, shader and hide flags are copied here because CopyPropertiesFromMaterial leaves them
  // out.
  copy->SetName(source.Name());
  copy->shader_ = source.shader_;
  copy->CopyPropertiesFromMaterial(source);
  copy->hide_flags_ = source.hide_flags_;
  return copy;
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
  if (&source == this) return;
  floats_ = source.floats_;
  vectors_ = source.vectors_;
  matrices_ = source.matrices_;
  // The slots are copied but go on referring to the same textures.
  textures_ = source.textures_;
  keywords_ = source.keywords_;
  render_queue_ = source.render_queue_;
}

bool Material::HasProperty(std::string_view name) const {
  return HasProperty(Shader::PropertyToID(name));
}

// Asks only what the shader declares. A value set on the material for an undeclared id is stored
// and can be read, yet doesn't count here.
bool Material::HasProperty(int id) const {
  const Shader* shader = shader_.Get();
  return shader != nullptr && shader->FindPropertyById(id) != nullptr;
}

void Material::SetFloat(int id, float value) {
  // Refusing the value here keeps the old one, and NaN never reaches the snapshots through this
  // setter.
  if (!std::isfinite(value)) {
    Log::Error(Str("Material '", Name(), "': ", value, " for '", Shader::IDToProperty(id),
                   "' is not a number; ignored"),
               this);
    return;
  }
  SetValue(floats_, id, value);
}

void Material::SetVector(int id, const Vector4& value) {
  if (!Finite(value)) {
    Log::Error(Str("Material '", Name(), "': a vector for '", Shader::IDToProperty(id),
                   "' is not a number; ignored"),
               this);
    return;
  }
  SetValue(vectors_, id, value);
}

void Material::SetMatrix(int id, const Matrix4x4& value) { SetValue(matrices_, id, value); }

Material::TextureSlot* Material::FindTexture(int id) {
  for (TextureSlot& t : textures_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

const Material::TextureSlot* Material::FindTexture(int id) const {
  for (const TextureSlot& t : textures_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

// The reference is to a vector element, so it must not be held while another slot is added.
Material::TextureSlot& Material::TextureSlotFor(int id) {
  if (TextureSlot* found = FindTexture(id)) return *found;
  TextureSlot& slot = textures_.emplace_back();
  slot.id = id;
  return slot;
}

// Passing null keeps the slot, and with it any offset and scale set earlier.
void Material::SetTexture(int id, Texture* value) { TextureSlotFor(id).texture = value; }

void Material::SetTextureOffset(int id, const Vector2& offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
    Log::Error(Str("Material '", Name(), "': an offset for '", Shader::IDToProperty(id),
                   "' is not a number; ignored"),
               this);
    return;
  }
  // This may create a slot that has no texture yet, a state GetTexture has to tell apart from one
  // that was given a texture.
  TextureSlotFor(id).offset = offset;
}

void Material::SetTextureScale(int id, const Vector2& scale) {
  if (!std::isfinite(scale.x) || !std::isfinite(scale.y)) {
    Log::Error(Str("Material '", Name(), "': a scale for '", Shader::IDToProperty(id),
                   "' is not a number; ignored"),
               this);
    return;
  }
  TextureSlotFor(id).scale = scale;
}

void Material::ReportMissing(int id, const char* kind) const {
  Log::Warning(Str("Material '", Name(), "' doesn't have a ", kind, " property '",
                   Shader::IDToProperty(id), "'"),
               this);
}

float Material::GetFloat(int id) const {
  if (const float* found = FindValue(floats_, id)) return *found;
  const Shader* shader = shader_.Get();
  const ShaderProperty* declared = shader != nullptr ? shader->FindPropertyById(id) : nullptr;
  // A declared default wins over a global of the same id: with 1.0 declared and a global of 0.5,
  // the result is 1.0.
  if (declared != nullptr && declared->IsFloatLike()) return declared->value;
  if (Shader::HasGlobal(id)) return Shader::GetGlobalFloat(id);
  // A property declared as some other kind also gets this far. It gives 0 without a warning, since
  // the name does exist.
  if (declared == nullptr) ReportMissing(id, "float");
  return 0.0f;
}

Vector4 Material::GetVector(int id) const {
  if (const Vector4* found = FindValue(vectors_, id)) return *found;
  const Shader* shader = shader_.Get();
  const ShaderProperty* declared = shader != nullptr ? shader->FindPropertyById(id) : nullptr;
  // Same order as GetFloat: own value, declared default, then the global.
  if (declared != nullptr && declared->IsVectorLike()) return declared->vector;
  if (Shader::HasGlobal(id)) return Shader::GetGlobalVector(id);
  if (declared == nullptr) ReportMissing(id, "vector or colour");
  return Vector4();
}

// Shader declarations are not consulted for matrices, and a missing one gives the identity without
// a warning.
Matrix4x4 Material::GetMatrix(int id) const {
  if (const Matrix4x4* found = FindValue(matrices_, id)) return *found;
  if (Shader::HasGlobal(id)) return Shader::GetGlobalMatrix(id);
  return Matrix4x4::Identity();
}

Texture* Material::GetTexture(int id) const {
  const TextureSlot* slot = FindTexture(id);
  // Once a slot is no longer unset it settles the answer, even when Get gives null. A slot made
  // only by setting an offset or a scale goes on to the global.
  if (slot != nullptr && !slot->texture.IsUnset()) return slot->texture.Get();
  if (Texture* global = Shader::GetGlobalTexture(id)) return global;
  // Having a slot at all is enough to silence the warning, even when no texture was put in it.
  if (slot == nullptr && !HasProperty(id)) ReportMissing(id, "texture");
  return nullptr;
}

Vector2 Material::GetTextureOffset(int id) const {
  if (const TextureSlot* slot = FindTexture(id)) return slot->offset;
  if (!HasProperty(id)) ReportMissing(id, "texture");
  return Vector2();
}

Vector2 Material::GetTextureScale(int id) const {
  if (const TextureSlot* slot = FindTexture(id)) return slot->scale;
  if (!HasProperty(id)) ReportMissing(id, "texture");
  // Together with the zero offset above, a scale of 1 leaves texture coordinates unchanged.
  return Vector2(1.0f, 1.0f);
}

engine::Color Material::Color() const { return GetColor(kColorId); }
void Material::SetColor(const engine::Color& value) { SetColor(kColorId, value); }
Texture* Material::MainTexture() const { return GetTexture(kMainTexId); }
void Material::SetMainTexture(Texture* texture) { SetTexture(kMainTexId, texture); }
Vector2 Material::MainTextureOffset() const { return GetTextureOffset(kMainTexId); }
void Material::SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTexId, offset); }
Vector2 Material::MainTextureScale() const { return GetTextureScale(kMainTexId); }
void Material::SetMainTextureScale(const Vector2& scale) { SetTextureScale(kMainTexId, scale); }

void Material::EnableKeyword(const std::string& keyword) {
  if (keyword.empty()) return;
  // Finds the place that keeps the list sorted. Adding FOG to BLUR and HDR inserts it between
  // them, and adding it again finds it there and does nothing.
  auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
  if (it == keywords_.end() || *it != keyword) keywords_.insert(it, keyword);
}

void Material::DisableKeyword(const std::string& keyword) { std::erase(keywords_, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const {
  // A binary search, so it is right only while every change to the list keeps it sorted.
  return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

void Material::SetShaderKeywords(std::vector<std::string> keywords) {
  std::erase(keywords, std::string());
  // Sorting must come before unique, which removes only neighbours that are equal. HDR, an empty
  // string, FOG, HDR ends up as FOG, HDR.
  std::sort(keywords.begin(), keywords.end());
  keywords.erase(std::unique(keywords.begin(), keywords.end()), keywords.end());
  keywords_ = std::move(keywords);
}

int Material::RenderQueue() const {
  // Without a queue of its own the material asks its shader on every call, so it follows a change
  // of shader.
  if (render_queue_ != kQueueFromShader) return render_queue_;
  const Shader* shader = shader_.Get();
  return shader != nullptr ? shader->RenderQueue() : Shader::kDefaultRenderQueue;
}

int Material::PassCount() const {
  const Shader* shader = shader_.Get();
  // With no shader there are 0 passes, so SetPass refuses every index.
  return shader != nullptr ? shader->PassCount() : 0;
}

bool Material::SetPass(int pass) {
  // Checked before anything is recorded, so a refused pass leaves no command in the log. A shader
  // of three passes accepts 0 to 2.
  if (pass < 0 || pass >= PassCount()) {
    Log::Error(Str("Material '", Name(), "': SetPass(", pass, ") of a shader with ", PassCount(),
                   " passes"),
               this);
    return false;
  }
  GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kSetPass);
  command.has_material = true;
  // Written straight into the command so that the buffers of a recycled one are used again.
  // Nothing recorded in between could move the command.
  SnapshotInto(command.material);
  command.pass = pass;
  return true;
}

MaterialSnapshot Material::Snapshot() const {
  MaterialSnapshot out;
  SnapshotInto(out);
  return out;
}

// The target may still hold an older snapshot, so each part is overwritten or cleared. Assigning
// into the existing lists keeps their memory, where building new ones would allocate each time.
void Material::SnapshotInto(MaterialSnapshot& out) const {
  out.material = Name();
  const Shader* shader = shader_.Get();
  if (shader != nullptr) {
    out.shader = shader->Name();
  } else {
    out.shader.clear();
  }
  out.render_queue = RenderQueue();
  out.floats.assign(floats_.begin(), floats_.end());
  out.vectors.assign(vectors_.begin(), vectors_.end());
  // Drops surplus entries of an older snapshot. The loop then rewrites the rest in place, clearing
  // the name where a slot has no texture.
  out.textures.resize(textures_.size());
  for (size_t i = 0; i < textures_.size(); ++i) {
    const TextureSlot& t = textures_[i];
    const Texture* texture = t.texture.Get();
    MaterialSnapshot::TextureValue& value = out.textures[i];
    value.id = t.id;
    if (texture != nullptr) {
      // The name is stored, not the texture, so the snapshot can be read whatever happens to the
      // texture later.
      value.texture = texture->Name();
    } else {
      value.texture.clear();
    }
    value.offset = t.offset;
    value.scale = t.scale;
  }
  // Adds the shader's defaults for whatever the material has not set itself. An unset _Amount
  // declared as 1.0 is added as 1.0, while one set to 0.25 is already in the list and is skipped.
  // Globals are not included.
  if (shader != nullptr) {
    const std::vector<ShaderProperty>& properties = shader->Properties();
    for (size_t i = 0; i < properties.size(); ++i) {
      const ShaderProperty& p = properties[i];
      int id = Shader::PropertyToID(p.name);
      if (p.IsFloatLike() && FindValue(floats_, id) == nullptr)
        out.floats.emplace_back(id, p.value);
      if (p.IsVectorLike() && FindValue(vectors_, id) == nullptr)
        out.vectors.emplace_back(id, p.vector);
    }
  }
  out.keywords.assign(keywords_.begin(), keywords_.end());
}

void Material::NamedFloat::RegisterStruct(StructBuilder<NamedFloat>& s) {
  s.Field("name", &NamedFloat::name).Field("value", &NamedFloat::value);
}

void Material::NamedVector::RegisterStruct(StructBuilder<NamedVector>& s) {
  s.Field("name", &NamedVector::name).Field("value", &NamedVector::value);
}

void Material::NamedTexture::RegisterStruct(StructBuilder<NamedTexture>& s) {
  s.Field("name", &NamedTexture::name)
      .Field("texture", &NamedTexture::texture)
      .Field("offset", &NamedTexture::offset)
      .Field("scale", &NamedTexture::scale);
}

std::vector<Material::NamedFloat> Material::NamedFloats() const {
  std::vector<NamedFloat> out;
  // Ids are turned back into names, so the registered form does not depend on how ids were
  // numbered.
  for (const auto& [id, value] : floats_) out.push_back({Shader::IDToProperty(id), value});
  return out;
}

void Material::SetNamedFloats(std::vector<NamedFloat> values) {
  // The new list replaces the old one entirely. Going through SetFloat drops values that are not
  // finite and lets the last of several entries with one name win.
  floats_.clear();
  for (const NamedFloat& v : values) SetFloat(v.name, v.value);
}

std::vector<Material::NamedVector> Material::NamedVectors() const {
  std::vector<NamedVector> out;
  for (const auto& [id, value] : vectors_) out.push_back({Shader::IDToProperty(id), value});
  return out;
}

void Material::SetNamedVectors(std::vector<NamedVector> values) {
  vectors_.clear();
  for (const NamedVector& v : values) SetVector(v.name, v.value);
}

std::vector<Material::NamedTexture> Material::NamedTextures() const {
  std::vector<NamedTexture> out;
  for (const TextureSlot& t : textures_)
    out.push_back({Shader::IDToProperty(t.id), t.texture, t.offset, t.scale});
  return out;
}

void Material::SetNamedTextures(std::vector<NamedTexture> values) {
  textures_.clear();
  for (const NamedTexture& v : values) {
    // Looked up afresh for each entry, since adding a slot can move the others. Entries with the
    // same name share a slot, and the last one overwrites all three values.
    TextureSlot& slot = TextureSlotFor(Shader::PropertyToID(v.name));
    slot.texture = v.texture;
    slot.offset = v.offset;
    slot.scale = v.scale;
  }
}

void Material::RegisterType(TypeBuilder<Material>& t) {
  // The queue is registered as the raw field, so a material that takes its queue from the shader
  // stays that way, where RenderQueue would give the resolved number. Keywords go through their
  // setter, which restores the sorted order.
  t.Field("shader", &Material::shader_)
      .Field("renderQueue", &Material::render_queue_)
      .Property("shaderKeywords", &Material::ShaderKeywords, &Material::SetShaderKeywords)
      .Property("floats", &Material::NamedFloats, &Material::SetNamedFloats)
      .Property("vectors", &Material::NamedVectors, &Material::SetNamedVectors)
      .Property("textures", &Material::NamedTextures, &Material::SetNamedTextures);
}

}  // namespace engine
