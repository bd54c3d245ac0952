/*
 * Writes a colour with a separately held alpha to a material. ApplyColor does the work, whether
 * Update calls it each frame or a message calls it once. Being switched off stops the updates but
 * not a direct call.
 */
#include "game/scenefx/materials/MaterialColorSetter.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void MaterialColorSetter::ApplyColor() {
  engine::Material* material = target_material_.Get();
  if (material == nullptr) {
    // Update comes here every frame, so without the flag a missing material would fill the log. It
    // is never reset, so the component reports this once.
    if (!missing_logged_) {
      missing_logged_ = true;
      engine::Log::Error(engine::Str("The colour setter on ", GetGameObject()->Name(),
                                     " has no material to write"),
                         this);
    }
    return;
  }
  material->SetColor(kColorProperty, engine::Color(color_.r, color_.g, color_.b, alpha_));
}

void MaterialColorSetter::RegisterType(engine::TypeBuilder<MaterialColorSetter>& t) {
  using C = MaterialColorSetter;
  t.Base<engine::Behaviour>()
      .Field("targetMaterial", &C::target_material_)
      .Field("alpha", &C::alpha_)
      .Field("color", &C::color_)
      .Message("Disable", &C::Disable)
      .Message("ApplyColor", &C::ApplyColor);
}

}  // namespace cindral
