#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// The material a depth-of-field level asks for.
struct DofLevelMaterial {
  int level = 1;
  engine::Ref<engine::Material> material;

  static void RegisterStruct(engine::StructBuilder<DofLevelMaterial>& b);
};

// Adapts authored materials to the device's depth-of-field level once, at start: on each listed
// renderer, slots holding the named material (or its instanced copy) get the level's material,
// or the renderer is switched off instead.
class DofLevelMaterialSwapper : public engine::Behaviour {
 public:
  // What a material's name gains when a renderer makes its own copy of it.
  static constexpr const char* kInstanceSuffix = " (Instance)";

  void Start() override;

  void SetMaterialName(std::string name) { material_name_ = std::move(name); }
  std::vector<engine::Ref<engine::Renderer>>& Renderers() { return renderers_; }
  std::vector<DofLevelMaterial>& LevelMaterials() { return level_materials_; }
  void SetDisableRenderer(bool disable) { disable_renderer_ = disable; }

  static void RegisterType(engine::TypeBuilder<DofLevelMaterialSwapper>& t);

 private:
  std::string material_name_;
  std::vector<engine::Ref<engine::Renderer>> renderers_;
  std::vector<DofLevelMaterial> level_materials_;
  bool disable_renderer_ = false;
};

}  // namespace cindral
