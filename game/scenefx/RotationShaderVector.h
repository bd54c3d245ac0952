#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace cindral {

// Placing of marker objects along a ray (beams and the spots they hit). Only the two statics
// so far; the per-frame rotation writer that shares the name comes with the scene effects.
class RotationShaderVector {
 public:
  // Activates the marker when inactive and stretches it along the segment from origin to
  // origin + direction * length: centred half way, scaled (width, width, length), facing along
  // the direction. A direction that is not unit length moves the centre by its length but
  // scales by length alone. Nothing for a missing marker.
  static void ShowMarker(engine::GameObject* marker, const engine::Vector3& origin,
                         const engine::Vector3& direction, float length, float width);
  // Activates the marker when inactive, places it at origin + direction * distance and scales
  // it uniformly by size * factor. Nothing for a missing marker.
  static void ShowMarkerScaled(engine::GameObject* marker, const engine::Vector3& origin,
                               const engine::Vector3& direction, float distance, float size,
                               float factor);
};

}  // namespace cindral
