/*
 * Sets the render queue of one material once, in Start. A holder takes precedence: its current
 * material gets the queue, and the renderer and slot number are not looked at. Otherwise the slot
 * picks from the renderer's own copies or, with use_shared_materials_, from the shared materials,
 * where the change also shows on other renderers using them.
 */
#include "game/scenefx/materials/RenderQueueSetter.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace cindral {

void RenderQueueSetter::Start() {
  if (MaterialInstanceSlot* holder = holder_.Get()) {
    if (engine::Material* material = holder->SharedMaterial())
      material->SetRenderQueue(render_queue_);
    // Returns even when the holder has no material; there is no falling back to the renderer.
    return;
  }
  auto* renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr) {
    engine::Log::Error("Render queue: there is no renderer on the object", this);
    return;
  }
  std::vector<engine::Material*> materials =
      use_shared_materials_ ? renderer->SharedMaterials() : renderer->Materials();
  if (material_slot_ < 0 || material_slot_ >= static_cast<int>(materials.size())) return;
  if (engine::Material* material = materials[material_slot_])
    material->SetRenderQueue(render_queue_);
}

void RenderQueueSetter::RegisterType(engine::TypeBuilder<RenderQueueSetter>& t) {
  t.Base<engine::Behaviour>()
      .Field("renderQueue", &RenderQueueSetter::render_queue_)
      .Field("materialSlot", &RenderQueueSetter::material_slot_)
      .Field("holder", &RenderQueueSetter::holder_)
      .Field("useSharedMaterials", &RenderQueueSetter::use_shared_materials_);
}

}  // namespace cindral
