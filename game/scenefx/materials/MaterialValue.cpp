/*
 * The kind picks which of the two values is compared, read and written; an unknown kind matches
 * neither branch and so does nothing.
 */
#include "game/scenefx/materials/MaterialValue.h"

namespace cindral {

bool MaterialValue::Changed() const {
  if (kind == kFloat) return float_value != last_float;
  if (kind == kColour) return colour_value != last_colour;
  return false;
}

// Both values are recorded whatever the kind, so the unused one also counts as written.
void MaterialValue::RecordWritten() {
  last_float = float_value;
  last_colour = colour_value;
}

void MaterialValue::ReadFrom(const engine::Material& material, int id) {
  if (kind == kFloat) float_value = material.GetFloat(id);
  if (kind == kColour) colour_value = material.GetColor(id);
  RecordWritten();
}

void MaterialValue::WriteTo(engine::Material& material, int id) const {
  if (kind == kFloat) material.SetFloat(id, float_value);
  if (kind == kColour) material.SetColor(id, colour_value);
}

}  // namespace cindral
