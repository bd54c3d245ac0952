#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/HideFlags.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// Values of one material as the recording back end logs them at a draw call.
struct MaterialSnapshot {
  struct TextureValue {
    int id = 0;
    std::string texture;  // the texture's name, empty for none
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
  };
  std::string material;
  std::string shader;
  int render_queue = 0;
  std::vector<std::pair<int, float>> floats;
  std::vector<std::pair<int, Vector4>> vectors;
  std::vector<TextureValue> textures;
  std::vector<std::string> keywords;

  // The value the material had for the property, or the fallback.
  float Float(std::string_view name, float fallback = 0.0f) const;
  Vector4 Vector(std::string_view name, const Vector4& fallback = Vector4()) const;
  const TextureValue* Texture(std::string_view name) const;
  bool HasKeyword(std::string_view keyword) const;
};

// Named values a shader draws with. A value that was set wins; otherwise the shader's declared
// default; otherwise the global value (Shader::SetGlobal*). Colours and vectors share one store
// (a colour is a vector), as do ints and floats. Setting by id does not allocate once the
// property has a value.
class Material : public Object {
 public:
  // Render queue value that takes the shader's.
  static constexpr int kQueueFromShader = -1;

  Material();
  // A null shader gives a material with no declared properties (a warning).
  explicit Material(Shader* shader);
  ~Material() override;

  // A new material with the source's shader, values, keywords, queue and name.
  static std::unique_ptr<Material> Copy(const Material& source);
  // Takes the source's values, keywords and queue; keeps this shader.
  void CopyPropertiesFromMaterial(const Material& source);

  Shader* GetShader() const { return shader_.Get(); }
  // Keeps the values already set.
  void SetShader(Shader* shader) { shader_ = shader; }

  // Declared by the shader.
  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;

  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value);
  void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
  void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
  }
  void SetVector(int id, const Vector4& value);
  void SetColor(std::string_view name, const engine::Color& value) {
    SetColor(Shader::PropertyToID(name), value);
  }
  void SetColor(int id, const engine::Color& value) { SetVector(id, static_cast<Vector4>(value)); }
  void SetMatrix(std::string_view name, const Matrix4x4& value) {
    SetMatrix(Shader::PropertyToID(name), value);
  }
  void SetMatrix(int id, const Matrix4x4& value);
  void SetTexture(std::string_view name, Texture* value) {
    SetTexture(Shader::PropertyToID(name), value);
  }
  void SetTexture(int id, Texture* value);
  void SetTextureOffset(std::string_view name, const Vector2& offset) {
    SetTextureOffset(Shader::PropertyToID(name), offset);
  }
  void SetTextureOffset(int id, const Vector2& offset);
  void SetTextureScale(std::string_view name, const Vector2& scale) {
    SetTextureScale(Shader::PropertyToID(name), scale);
  }
  void SetTextureScale(int id, const Vector2& scale);

  // A property with no value anywhere logs a warning and gives 0 (identity, null).
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  engine::Color GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
  }
  engine::Color GetColor(int id) const { return engine::Color(GetVector(id)); }
  Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(Shader::PropertyToID(name)); }
  Matrix4x4 GetMatrix(int id) const;
  Texture* GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
  }
  Texture* GetTexture(int id) const;
  Vector2 GetTextureOffset(std::string_view name) const {
    return GetTextureOffset(Shader::PropertyToID(name));
  }
  Vector2 GetTextureOffset(int id) const;
  Vector2 GetTextureScale(std::string_view name) const {
    return GetTextureScale(Shader::PropertyToID(name));
  }
  Vector2 GetTextureScale(int id) const;

  // The conventional "_Color" and "_MainTex" properties.
  engine::Color Color() const;
  void SetColor(const engine::Color& value);
  Texture* MainTexture() const;
  void SetMainTexture(Texture* texture);
  Vector2 MainTextureOffset() const;
  void SetMainTextureOffset(const Vector2& offset);
  Vector2 MainTextureScale() const;
  void SetMainTextureScale(const Vector2& scale);

  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;
  // Sorted.
  const std::vector<std::string>& ShaderKeywords() const { return keywords_; }
  void SetShaderKeywords(std::vector<std::string> keywords);

  // The queue set, else the shader's (2000 without a shader).
  int RenderQueue() const;
  // kQueueFromShader goes back to the shader's.
  void SetRenderQueue(int queue) { render_queue_ = queue; }

  int PassCount() const;
  // Makes the pass current for immediate drawing: logged to the frame's command log. False
  // (with an error) for a pass the shader does not have.
  bool SetPass(int pass);

  int GetHideFlags() const { return hide_flags_; }
  void SetHideFlags(int flags) { hide_flags_ = flags; }

  // Every value set, with the shader's defaults for the rest of what it declares.
  MaterialSnapshot Snapshot() const;
  // The same into an existing snapshot, reusing what it has allocated.
  void SnapshotInto(MaterialSnapshot& out) const;

  static void RegisterType(TypeBuilder<Material>& t);

 private:
  struct TextureSlot {
    int id = 0;
    Ref<Texture> texture;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
  };
  // Scene and asset files list values by name.
  struct NamedFloat {
    std::string name;
    float value = 0.0f;
    static void RegisterStruct(StructBuilder<NamedFloat>& s);
  };
  struct NamedVector {
    std::string name;
    Vector4 value;
    static void RegisterStruct(StructBuilder<NamedVector>& s);
  };
  struct NamedTexture {
    std::string name;
    Ref<Texture> texture;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
    static void RegisterStruct(StructBuilder<NamedTexture>& s);
  };

  TextureSlot* FindTexture(int id);
  const TextureSlot* FindTexture(int id) const;
  TextureSlot& TextureSlotFor(int id);
  void ReportMissing(int id, const char* kind) const;

  std::vector<NamedFloat> NamedFloats() const;
  void SetNamedFloats(std::vector<NamedFloat> values);
  std::vector<NamedVector> NamedVectors() const;
  void SetNamedVectors(std::vector<NamedVector> values);
  std::vector<NamedTexture> NamedTextures() const;
  void SetNamedTextures(std::vector<NamedTexture> values);

  Ref<Shader> shader_;
  std::vector<std::pair<int, float>> floats_;
  std::vector<std::pair<int, Vector4>> vectors_;
  std::vector<std::pair<int, Matrix4x4>> matrices_;
  std::vector<TextureSlot> textures_;
  std::vector<std::string> keywords_;
  int render_queue_ = kQueueFromShader;
  int hide_flags_ = kHideNone;
};

}  // namespace engine
