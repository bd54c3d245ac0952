#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Blends a material float from its near value, where the object started, to its far value at
// Range away from there, every frame while the renderer is enabled.
class DistanceMaterialFloat : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void Configure(std::string property_name, float far_value, float near_value, float range) {
    property_name_ = std::move(property_name);
    far_value_ = far_value;
    near_value_ = near_value;
    range_ = range;
  }
  void SetMaterialIndex(int index) { material_index_ = index; }
  // The value for a distance from the start position.
  float ValueAt(float distance) const;

  static void RegisterType(engine::TypeBuilder<DistanceMaterialFloat>& t);

 private:
  int material_index_ = 0;
  std::string property_name_;
  float far_value_ = 0.0f;
  float near_value_ = 0.0f;
  float range_ = 0.0f;

  engine::Ref<engine::Renderer> renderer_;
  engine::Vector3 start_position_;
  bool reported_ = false;
};

}  // namespace cindral
