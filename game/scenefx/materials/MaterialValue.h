#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace cindral {

// The animatable float or colour of the material value animators, with the value last written
// so an unchanged value writes nothing. Colours compare with the engine's colour tolerance.
struct MaterialValue {
  static constexpr int kFloat = 0;
  static constexpr int kColour = 1;

  int kind = kFloat;
  float float_value = 0.0f;
  engine::Color colour_value{0.0f, 0.0f, 0.0f, 0.0f};
  float last_float = 0.0f;
  engine::Color last_colour{0.0f, 0.0f, 0.0f, 0.0f};

  bool KnownKind() const { return kind == kFloat || kind == kColour; }
  // Whether the value differs from the one last written (never for an unknown kind).
  bool Changed() const;
  void RecordWritten();
  // Takes the material's current value as both the value and the last written one.
  void ReadFrom(const engine::Material& material, int id);
  void WriteTo(engine::Material& material, int id) const;
};

}  // namespace cindral
