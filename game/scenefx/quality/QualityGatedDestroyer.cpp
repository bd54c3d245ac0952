/*
 * Decides once, in Start, whether the object stays, from the shader level and, if asked, depth of
 * field.
 */
#include "game/scenefx/quality/QualityGatedDestroyer.h"

#include "engine/scene/World.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void QualityGatedDestroyer::Start() {
  const GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
  // With the defaults both tests must pass: level 600 with depth of field stays, 600 without it
  // goes, and 599 goes either way.
  bool keep = settings.shader_lod >= minimum_shader_level_ &&
              (!destroy_without_dof_ || settings.DepthOfFieldAllowed());
  if (!keep) engine::Destroy(GetGameObject());
}

void QualityGatedDestroyer::RegisterType(engine::TypeBuilder<QualityGatedDestroyer>& t) {
  t.Base<engine::Behaviour>()
      .Field("minimumShaderLevel", &QualityGatedDestroyer::minimum_shader_level_)
      .Field("destroyWithoutDepthOfField", &QualityGatedDestroyer::destroy_without_dof_);
}

}  // namespace cindral
