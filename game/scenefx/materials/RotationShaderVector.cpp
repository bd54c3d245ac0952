/*
 * Feeds a transform's world rotation to a shader property each frame, and places marker objects
 * along rays. Awake finds the renderer, resolves the property id and settles on a source; Update
 * copies the rotation. The two marker functions are static and use none of that state.
 */
#include "game/scenefx/materials/RotationShaderVector.h"

#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Vector3;

void RotationShaderVector::Awake() {
  renderer_ = GetComponent<engine::Renderer>();
  property_id_ = engine::Shader::PropertyToID(kPropertyName);
  // A source set beforehand is kept; otherwise the object reports its own rotation.
  if (source_.Get() == nullptr) source_ = GetTransform();
}

void RotationShaderVector::Update() {
  engine::Renderer* renderer = renderer_.Get();
  engine::Transform* source = source_.Get();
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr || source == nullptr) {
    if (!missing_logged_)
      engine::Log::Error("RotationShaderVector: no renderer material or source to write", this);
    // Never cleared, so a component logs at most once in its life, not once a frame.
    missing_logged_ = true;
    return;
  }
  engine::Quaternion q = source->Rotation();
  // The quaternion's w is left out; for a unit quaternion its size follows from the other three,
  // but not its sign.
  material->SetVector(property_id_, {q.x, q.y, q.z, 0.0f});
}

void RotationShaderVector::ShowMarker(engine::GameObject* marker, const Vector3& origin,
                                      const Vector3& direction, float length, float width) {
  if (marker == nullptr) return;
  if (!marker->ActiveSelf()) marker->SetActive(true);
  engine::Transform* transform = marker->GetTransform();
  Vector3 centre = origin + direction * (length * 0.5f);
  transform->SetPosition(centre);
  transform->SetLocalScale({width, width, length});
  // The position has to be set first, because LookAt turns the marker from where it stands; a
  // target one direction ahead of the centre makes it face along the ray.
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

void RotationShaderVector::RegisterType(engine::TypeBuilder<RotationShaderVector>& t) {
  t.Base<engine::Behaviour>().Field("source", &RotationShaderVector::source_);
}

}  // namespace cindral
