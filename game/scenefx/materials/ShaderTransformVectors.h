#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

class MaterialInstanceSlot;

// Writes a transform's world forward (w 0) and world position (w 1) into two vector
// properties of a material every frame: the editable copy of a material slot when one is
// given, else the renderer's own material.
class ShaderTransformVectors : public engine::Behaviour {
 public:
  static constexpr const char* kDirectionProperty = "_SourceDirection";
  static constexpr const char* kPositionProperty = "_SourcePosition";

  void Start() override;
  void Update() override { Apply(); }

  void SetSource(engine::Transform* source) { source_ = source; }
  void SetMaterialInstance(MaterialInstanceSlot* slot);

  static void RegisterType(engine::TypeBuilder<ShaderTransformVectors>& t);

 private:
  void Apply();

  engine::Ref<engine::Transform> source_;
  engine::Ref<MaterialInstanceSlot> material_instance_;
  int direction_property_id_ = -1;
  int position_property_id_ = -1;
  engine::Ref<engine::Renderer> target_renderer_;
  engine::Ref<engine::Transform> used_transform_;
  bool started_ = false;
  bool missing_logged_ = false;
};

}  // namespace cindral
