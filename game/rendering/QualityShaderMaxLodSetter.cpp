/*
 * Decides once, in Start, whether to apply the shader level cap, going by the current graphics
 * settings; this class does not react to settings that change later.
 */
#include "game/rendering/QualityShaderMaxLodSetter.h"

#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void QualityShaderMaxLodSetter::Start() {
  if (ShouldApply()) Apply(MaxLod());
}

bool QualityShaderMaxLodSetter::ShouldApply() const {
  // The settings are not read at all in this case.
  if (!conditional_) return true;
  const GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
  // Each condition counts only if chosen: low_end with when_low_end_ unset changes nothing, and
  // with none chosen the result is false.
  return (when_eyepiece_effect_off_ && settings.goggles_effect_off) ||
         (when_low_end_ && settings.low_end) ||
         (when_no_depth_of_field_ && settings.depth_of_field_level == DepthOfFieldLevel::kOff);
}

void QualityShaderMaxLodSetter::RegisterType(engine::TypeBuilder<QualityShaderMaxLodSetter>& t) {
  t.Base<ShaderMaxLodSetter>()
      .Field("conditional", &QualityShaderMaxLodSetter::conditional_)
      .Field("whenEyepieceEffectOff", &QualityShaderMaxLodSetter::when_eyepiece_effect_off_)
      .Field("whenLowEnd", &QualityShaderMaxLodSetter::when_low_end_)
      .Field("whenNoDepthOfField", &QualityShaderMaxLodSetter::when_no_depth_of_field_);
}

}  // namespace cindral
