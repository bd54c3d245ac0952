/*
 * Pushes one colour onto a set of interface graphics every frame. Start builds the list, either
 * from the whole hierarchy or from the one graphic on the object, and Update writes to each entry.
 * Graphics added after Start are not picked up.
 */
#include "game/scenefx/materials/GraphicColourAnimator.h"

#include "engine/scene/GameObject.h"

namespace cindral {

void GraphicColourAnimator::Start() {
  graphics_.clear();
  if (include_children_) {
    for (engine::Graphic* graphic : GetGameObject()->GetComponentsInChildren<engine::Graphic>())
      graphics_.emplace_back(graphic);
  } else if (engine::Graphic* graphic = GetComponent<engine::Graphic>()) {
    graphics_.emplace_back(graphic);
  }
}

void GraphicColourAnimator::Update() {
  for (const engine::Ref<engine::Graphic>& ref : graphics_) {
    engine::Graphic* graphic = ref.Get();
    if (graphic == nullptr) continue;  // destroyed since start
    engine::Color colour = colour_;
    // The graphic's current colour is read again each frame, so its red, green and blue stay as
    // other code left them and only the alpha is replaced.
    if (only_alpha_) {
      colour = graphic->Color();
      colour.a = colour_.a;
    }
    graphic->SetColor(colour);
  }
}

void GraphicColourAnimator::RegisterType(engine::TypeBuilder<GraphicColourAnimator>& t) {
  t.Base<engine::Behaviour>()
      .Field("IncludeChildren", &GraphicColourAnimator::include_children_)
      .Field("OnlyAlpha", &GraphicColourAnimator::only_alpha_)
      .Field("Colour", &GraphicColourAnimator::colour_);
}

}  // namespace cindral
