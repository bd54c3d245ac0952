/*
 * Copies a transform's local z scale and the inverse of its local x scale into two floats of the
 * renderer's material. Awake finds the renderer and the property ids once; Update then reads the
 * scale anew each frame.
 */
#include "game/scenefx/materials/ScaleToShaderFloats.h"

#include "engine/base/Log.h"
#include "engine/render/Shader.h"

namespace cindral {

void ScaleToShaderFloats::Awake() {
  renderer_ = GetComponent<engine::Renderer>();
  length_id_ = engine::Shader::PropertyToID(kLengthProperty);
  inverse_width_id_ = engine::Shader::PropertyToID(kInverseWidthProperty);
  // A source that was set earlier is kept; otherwise the object measures itself.
  if (source_.Get() == nullptr) source_ = GetTransform();
}

void ScaleToShaderFloats::Update() {
  engine::Renderer* renderer = renderer_.Get();
  engine::Transform* source = source_.Get();
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr || source == nullptr) {
    // Update comes here each frame while something is missing, so the flag limits the log to one
    // error in the component's life.
    if (!missing_logged_)
      engine::Log::Error("ScaleToShaderFloats: no renderer material or source", this);
    missing_logged_ = true;
    return;
  }
  const engine::Vector3& scale = source->LocalScale();
  material->SetFloat(length_id_, scale.z);
  material->SetFloat(inverse_width_id_, 1.0f / scale.x);
}

void ScaleToShaderFloats::RegisterType(engine::TypeBuilder<ScaleToShaderFloats>& t) {
  t.Base<engine::Behaviour>().Field("source", &ScaleToShaderFloats::source_);
}

}  // namespace cindral
