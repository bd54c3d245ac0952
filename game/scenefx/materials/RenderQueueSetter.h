#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {

// Sets the render queue of one material slot of its object's renderer, or of a material
// instance slot's material, once at start.
class RenderQueueSetter : public engine::Behaviour {
 public:
  void Start() override;

  void SetRenderQueue(int queue) { render_queue_ = queue; }
  void SetMaterialSlot(int slot) { material_slot_ = slot; }
  void SetHolder(MaterialInstanceSlot* holder) { holder_ = holder; }
  void SetUseSharedMaterials(bool shared) { use_shared_materials_ = shared; }

  static void RegisterType(engine::TypeBuilder<RenderQueueSetter>& t);

 private:
  int render_queue_ = 2000;
  int material_slot_ = 0;
  engine::Ref<MaterialInstanceSlot> holder_;
  bool use_shared_materials_ = false;
};

}  // namespace cindral
