#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Scales many material properties at once by one animated factor: each listed property is
// written as its authored value times Value whenever Value changes. Writes go to private
// copies of the slots' materials, made on a slot's first write.
class MaterialPropertyAnimator : public engine::Behaviour {
 public:
  static constexpr int kFloat = 0;
  static constexpr int kColour = 1;
  // Shown for an entry without a renderer.
  static constexpr const char* kNoRendererName = "(no renderer)";

  struct PropertyEntry {
    std::string property_name;
    int kind = kFloat;
    int id = -1;
    float base_float = 1.0f;
    engine::Color base_colour{1.0f, 1.0f, 1.0f, 1.0f};
    static void RegisterStruct(engine::StructBuilder<PropertyEntry>& b);
  };
  struct MaterialSlot {
    int material_index = 0;
    engine::Ref<engine::Material> copy;
    std::vector<PropertyEntry> properties;
    std::string display_name;
    static void RegisterStruct(engine::StructBuilder<MaterialSlot>& b);
  };
  struct RendererEntry {
    engine::Ref<engine::Renderer> renderer;
    std::vector<MaterialSlot> slots;
    std::string DisplayName() const;
    static void RegisterStruct(engine::StructBuilder<RendererEntry>& b);
  };

  MaterialPropertyAnimator();
  ~MaterialPropertyAnimator() override;

  void Start() override;
  void Update() override;

  // Writes every resolved property as its base value times the factor.
  void Apply(float factor);
  // Editor display: each slot's name from its renderer's shared material.
  void RefreshSlotNames();

  float Value() const { return value_; }
  void SetValue(float value) { value_ = value; }
  void SetInitialValue(bool apply, float value) {
    apply_initial_value_ = apply;
    initial_value_ = value;
  }
  std::vector<RendererEntry>& Renderers() { return renderers_; }

  static void RegisterType(engine::TypeBuilder<MaterialPropertyAnimator>& t);

 private:
  static bool Addresses(const RendererEntry& entry, const MaterialSlot& slot);

  std::string description_;
  float value_ = 1.0f;
  bool apply_initial_value_ = false;
  float initial_value_ = 1.0f;
  std::vector<RendererEntry> renderers_;
  float last_applied_ = 1.0f;
  std::vector<std::unique_ptr<engine::Material>> copies_;
};

}  // namespace cindral
