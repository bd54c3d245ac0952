#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// Kinds of shader properties; values as the engine numbers them.
enum class ShaderPropertyType {
  kColor = 0,
  kVector = 1,
  kFloat = 2,
  kRange = 3,
  kTexture = 4,
  kInt = 5,
};

// One declared property: its name, kind and default. Floats, ranges and ints default to
// `value`; colours and vectors to `vector`; textures name a default ("white", "black", ...).
struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::kFloat;
  float value = 0.0f;
  Vector4 vector;
  std::string texture;

  bool IsFloatLike() const {
    return type == ShaderPropertyType::kFloat || type == ShaderPropertyType::kRange ||
           type == ShaderPropertyType::kInt;
  }
  bool IsVectorLike() const {
    return type == ShaderPropertyType::kColor || type == ShaderPropertyType::kVector;
  }

  static void RegisterStruct(StructBuilder<ShaderProperty>& s);
};

// A shader as data: what materials made from it declare (properties with defaults, passes,
// keywords, queue) and whether the device runs it. Nothing is compiled.
//
// Shaders are data assets ({"type": "Shader", "fields": {"name": "Hidden/Fade", ...}}) or made
// in code; every live shader of the current World is found by name with Find. Global values,
// keywords and the global maximum LOD belong to the current World.
class Shader : public Object {
 public:
  static constexpr int kDefaultRenderQueue = 2000;
  // The global maximum LOD before anything sets it: no cap.
  static constexpr int kUnlimitedLod = 2147483647;

  Shader();
  explicit Shader(std::string name);
  ~Shader() override;

  const std::vector<ShaderProperty>& Properties() const { return properties_; }
  void SetProperties(std::vector<ShaderProperty> properties);
  // Adds or replaces the property of that name.
  void AddProperty(ShaderProperty property);
  // The declared property, by name or id; null when undeclared.
  const ShaderProperty* FindProperty(std::string_view name) const;
  const ShaderProperty* FindPropertyById(int id) const;
  int PropertyCount() const { return static_cast<int>(properties_.size()); }

  // Pass names, one a pass; a shader declares at least one pass.
  const std::vector<std::string>& Passes() const { return passes_; }
  void SetPasses(std::vector<std::string> passes);
  int PassCount() const { return static_cast<int>(passes_.size()); }
  // The pass's index, or -1.
  int FindPass(std::string_view name) const;

  // Keywords the shader has variants for.
  const std::vector<std::string>& Keywords() const { return keywords_; }
  void SetKeywords(std::vector<std::string> keywords) { keywords_ = std::move(keywords); }

  bool IsSupported() const { return supported_; }
  void SetSupported(bool supported) { supported_ = supported; }
  int RenderQueue() const { return render_queue_; }
  void SetRenderQueue(int queue) { render_queue_ = queue; }

  // This shader's LOD cap; -1 (the default) leaves only the global one.
  int MaximumLOD() const { return maximum_lod_; }
  void SetMaximumLOD(int lod) { maximum_lod_ = lod; }
  // The cap that holds: the smaller of this shader's (when set) and the global one.
  int EffectiveMaximumLOD() const;

  // The live shader of the current World with exactly this name; null (with a warning) when
  // there is none.
  static Shader* Find(const std::string& name);

  // One id per property name for the whole program; never changes once given.
  static int PropertyToID(std::string_view name);
  // The name an id was given for; empty for an id never given.
  static std::string IDToProperty(int id);

  // Values every material falls back to when it neither sets nor declares the property.
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalInt(std::string_view name, int value);
  static void SetGlobalInt(int id, int value);
  static void SetGlobalVector(std::string_view name, const Vector4& value);
  static void SetGlobalVector(int id, const Vector4& value);
  static void SetGlobalColor(std::string_view name, const Color& value);
  static void SetGlobalColor(int id, const Color& value);
  static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
  static void SetGlobalMatrix(int id, const Matrix4x4& value);
  static void SetGlobalTexture(std::string_view name, Texture* value);
  static void SetGlobalTexture(int id, Texture* value);
  // 0 (identity, null) for values never set.
  static float GetGlobalFloat(std::string_view name);
  static float GetGlobalFloat(int id);
  static int GetGlobalInt(std::string_view name);
  static int GetGlobalInt(int id);
  static Vector4 GetGlobalVector(std::string_view name);
  static Vector4 GetGlobalVector(int id);
  static Color GetGlobalColor(std::string_view name);
  static Color GetGlobalColor(int id);
  static Matrix4x4 GetGlobalMatrix(std::string_view name);
  static Matrix4x4 GetGlobalMatrix(int id);
  static Texture* GetGlobalTexture(std::string_view name);
  static Texture* GetGlobalTexture(int id);
  // Whether a global value of any kind was set.
  static bool HasGlobal(int id);

  static void EnableKeyword(const std::string& keyword);
  static void DisableKeyword(const std::string& keyword);
  static bool IsKeywordEnabled(const std::string& keyword);
  // Enabled global keywords, sorted.
  static std::vector<std::string> GlobalKeywords();

  static int GlobalMaximumLOD();
  static void SetGlobalMaximumLOD(int lod);

  static void RegisterType(TypeBuilder<Shader>& t);

 private:
  void Index();

  std::vector<ShaderProperty> properties_;
  std::vector<int> property_ids_;  // PropertyToID of each property, same order
  std::vector<std::string> passes_{""};
  std::vector<std::string> keywords_;
  bool supported_ = true;
  int render_queue_ = kDefaultRenderQueue;
  int maximum_lod_ = -1;
  bool listed_ = false;
};

}  // namespace engine
