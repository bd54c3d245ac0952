#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// Hands its own plane (forward normal and distance from the origin) every frame to the
// targets' materials of one shader, which clip or fade against it.
class MaterialPlanePublisher : public engine::Behaviour {
 public:
  static constexpr const char* kNormalProperty = "_PlaneNormal";
  static constexpr const char* kDistanceProperty = "_PlaneDistance";

  void Start() override;
  void Update() override;

  void AddTarget(engine::GameObject* target) { targets_.emplace_back(target); }
  void SetShaderName(std::string name) { shader_name_ = std::move(name); }
  size_t MaterialCount() const { return materials_.size(); }

  static void RegisterType(engine::TypeBuilder<MaterialPlanePublisher>& t);

 private:
  std::vector<engine::Ref<engine::GameObject>> targets_;
  std::string shader_name_;
  std::vector<engine::Ref<engine::Material>> materials_;
};

}  // namespace cindral
