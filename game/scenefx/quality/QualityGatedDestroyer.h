#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Removes its object at start on devices below a shader level, or, when asked, on devices
// without depth of field.
class QualityGatedDestroyer : public engine::Behaviour {
 public:
  static constexpr const char* kShaderLevelTooltip = "Destroy if below this shader lod";
  static constexpr const char* kDepthOfFieldTooltip = "Destroy if Depth of Field is disabled";

  void Start() override;

  void SetMinimumShaderLevel(int level) { minimum_shader_level_ = level; }
  void SetDestroyWithoutDepthOfField(bool destroy) { destroy_without_dof_ = destroy; }

  static void RegisterType(engine::TypeBuilder<QualityGatedDestroyer>& t);

 private:
  int minimum_shader_level_ = 600;
  bool destroy_without_dof_ = true;
};

}  // namespace cindral
