/*
 * Pushes one layer onto an object and, when asked, down its hierarchy, deciding for each object
 * below whether this setter is the one in charge of it.
 */
#include "game/scenefx/scene/LayerSetter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/scenefx/scene/MarkerComponentA.h"

namespace cindral {

void LayerSetter::Apply() {
  engine::GameObject* own = GetGameObject();
  own->SetLayer(layer_.Layer());
  if (!include_children_) return;
  // Passing true takes in inactive objects, so they already have the layer when they are
  // activated.
  for (engine::Transform* at : own->GetComponentsInChildren<engine::Transform>(true)) {
    engine::GameObject* object = at->GetGameObject();
    if (object == own || object->GetComponent<MarkerComponentA>() != nullptr) continue;
    // The nearest setter upwards decides, counting one on the object itself.
    if (object->GetComponentInParent<LayerSetter>(true) != this) continue;
    object->SetLayer(layer_.Layer());
  }
}

void LayerSetter::RegisterType(engine::TypeBuilder<LayerSetter>& t) {
  t.Base<engine::Behaviour>()
      .Field("layer", &LayerSetter::layer_)
      .Field("includeChildren", &LayerSetter::include_children_);
}

}  // namespace cindral
