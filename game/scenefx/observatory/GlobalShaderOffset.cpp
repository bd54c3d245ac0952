/*
 * Once a frame, picks one of four tunable offsets by the post-render mode and the active flag, and
 * writes it to a shader property shared by all shaders. Switching the flag writes nothing itself;
 * the new value goes out with the next Update.
 */
#include "game/scenefx/observatory/GlobalShaderOffset.h"

#include "engine/render/Shader.h"
#include "game/scenefx/screen/PostRenderService.h"

namespace cindral {

bool GlobalShaderOffset::ValueForMode(int mode, float* value) const {
  switch (mode) {
    case 0:
      *value = active_ ? mode0_active_ : mode0_inactive_;
      return true;
    case 1:
      *value = active_ ? mode1_active_ : mode1_inactive_;
      return true;
    default:
      // The output is left untouched here, so Update skips the write and the property keeps its
      // last value.
      return false;
  }
}

void GlobalShaderOffset::Update() {
  float value = 0.0f;
  if (ValueForMode(PostRenderService::Instance().Mode(), &value))
    engine::Shader::SetGlobalFloat(kProperty, value);
}

void GlobalShaderOffset::RegisterType(engine::TypeBuilder<GlobalShaderOffset>& t) {
  using C = GlobalShaderOffset;
  t.Base<engine::Behaviour>()
      .Field("Mode0Active", &C::mode0_active_)
      .Field("Mode0Inactive", &C::mode0_inactive_)
      .Field("Mode1Active", &C::mode1_active_)
      .Field("Mode1Inactive", &C::mode1_inactive_)
      .Field("Active", &C::active_)
      .Message("SetActive", &C::SetActive)
      .Message("SetInactive", &C::SetInactive);
}

}  // namespace cindral
