/*
 * Registers the property name as a field and the value's kind, float and colour through accessors,
 * since those three live inside value_.
 */
#include "game/scenefx/materials/MaterialValueBehaviour.h"

namespace cindral {

void MaterialValueBehaviour::RegisterType(engine::TypeBuilder<MaterialValueBehaviour>& t) {
  using C = MaterialValueBehaviour;
  t.Base<engine::Behaviour>()
      .Field("PropertyName", &C::property_name_)
      .Property("Kind", &C::Kind, &C::SetKind)
      .Property("FloatValue", &C::FloatValue, &C::SetFloatValue)
      .Property("ColourValue", &C::ColourValue, &C::SetColourValue);
}

}  // namespace cindral
