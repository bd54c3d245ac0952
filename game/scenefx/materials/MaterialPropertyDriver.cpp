/*
 * Start resolves the property and takes the first material's value; Update writes a changed value
 * to the renderer's materials. Until Start succeeds the id stays -1, which keeps Update idle.
 */
#include "game/scenefx/materials/MaterialPropertyDriver.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace cindral {

void MaterialPropertyDriver::Start() {
  if (property_name_.empty()) return;
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr || renderer->MaterialCount() == 0) {
    engine::Log::Warning("MaterialPropertyDriver: there is no renderer material to drive", this);
    return;
  }
  property_id_ = engine::Shader::PropertyToID(property_name_);
  // ReadFrom also records the value as written, so the first Update has nothing to do.
  if (engine::Material* first = renderer->Materials()[0]) value_.ReadFrom(*first, property_id_);
}

void MaterialPropertyDriver::Update() {
  if (property_id_ < 0 || !value_.Changed()) return;
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  for (engine::Material* material : renderer->Materials())
    if (material != nullptr) value_.WriteTo(*material, property_id_);
  // Recorded after the loop, since WriteTo leaves the last written value alone.
  value_.RecordWritten();
}

void MaterialPropertyDriver::RegisterType(engine::TypeBuilder<MaterialPropertyDriver>& t) {
  t.Base<MaterialValueBehaviour>();
}

}  // namespace cindral
