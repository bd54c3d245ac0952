/*
 * Places existing marker objects along a ray by writing their transforms: one function stretches a
 * marker over a segment, the other sets an evenly scaled one at a single distance. No state is
 * kept between calls.
 */
#include "game/scenefx/RotationShaderVector.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Vector3;

void RotationShaderVector::ShowMarker(engine::GameObject* marker, const Vector3& origin,
                                      const Vector3& direction, float length, float width) {
  if (marker == nullptr) return;
  if (!marker->ActiveSelf()) marker->SetActive(true);
  engine::Transform* transform = marker->GetTransform();
  // From origin (1, 0, 0) along (0, 0, 1) with length 4, the centre is (1, 0, 2).
  Vector3 centre = origin + direction * (length * 0.5f);
  transform->SetPosition(centre);
  transform->SetLocalScale({width, width, length});
  // LookAt takes a point, not a direction, and turns from the current position, so the position
  // has to be set first.
  transform->LookAt(centre + direction);
}

void RotationShaderVector::ShowMarkerScaled(engine::GameObject* marker, const Vector3& origin,
                                            const Vector3& direction, float distance, float size,
                                            float factor) {
  if (marker == nullptr) return;
  if (!marker->ActiveSelf()) marker->SetActive(true);
  engine::Transform* transform = marker->GetTransform();
  transform->SetPosition(origin + direction * distance);
  float scale = size * factor;
  transform->SetLocalScale({scale, scale, scale});
}

}  // namespace cindral
