#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
}

namespace cindral {

// Writes the source's world rotation, as (x, y, z, 0) of its quaternion, into a vector property
// of its renderer's own material every frame. Also home of the placing of marker objects along
// a ray (beams and the spots they hit), which the lasers use.
class RotationShaderVector : public engine::Behaviour {
 public:
  static constexpr const char* kPropertyName = "_Rotation";

  void Awake() override;
  void Update() override;

  void SetSource(engine::Transform* source) { source_ = source; }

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

  static void RegisterType(engine::TypeBuilder<RotationShaderVector>& t);

 private:
  engine::Ref<engine::Transform> source_;
  engine::Ref<engine::Renderer> renderer_;
  int property_id_ = -1;
  bool missing_logged_ = false;
};

}  // namespace cindral
