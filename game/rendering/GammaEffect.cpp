/*
 * Draws the image through a gamma shader, or copies it when the level is 1, is unusable, or no
 * material exists. Awake reads the stored level and makes the material once; Render only uses
 * them, and each way through it writes the destination.
 */
#include "game/rendering/GammaEffect.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/HideFlags.h"
#include "engine/render/RenderTexture.h"
#include "game/core/MathUtil.h"

namespace cindral {

void GammaEffect::Awake() {
  PostFXEffect::Awake();
  level_ = engine::PlayerPrefs::GetFloat(kLevelKey, 1.0f);
  if (!shader_) shader_ = engine::Shader::Find(kShaderName);
  if (shader_) {
    material_ = std::make_unique<engine::Material>(shader_.Get());
    material_->SetName("Gamma");
    material_->SetHideFlags(engine::kHideAndDontSave);
  }
}

void GammaEffect::Reload(float default_level) {
  default_level_ = default_level;
  level_ = engine::PlayerPrefs::GetFloat(kLevelKey, default_level);
}

// SetLevel changes only the field; the level outlasts this object only through this call.
void GammaEffect::Save() { engine::PlayerPrefs::SetFloat(kLevelKey, level_); }

void GammaEffect::ResetShader() { shader_ = engine::Shader::Find(kShaderName); }

void GammaEffect::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                         bool& /*flip*/) {
  // Tested before the material, so a level of 1 needs no shader and logs nothing.
  if (MathUtil::ApproxEqual(level_, 1.0f, 0.0001f)) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // A stored level of 0 (or a damaged one) would draw through 1 / 0.
  if (!(level_ > 0.0f) || !std::isfinite(level_)) {
    // NaN lands here because it fails the comparison with 0, infinity because it is not finite.
    // The flag keeps a repeated Render from filling the log.
    if (!warned_level_)
      engine::Log::Warning(engine::Str("Gamma: the level ", level_,
                                       " is not usable; the image is copied"),
                           this);
    warned_level_ = true;
    engine::Graphics::Blit(source, destination);
    return;
  }
  if (material_ == nullptr) {
    if (!warned_shader_)
      engine::Log::Error(engine::Str("Gamma: there is no shader '", kShaderName,
                                     "'; the image is copied"),
                         this);
    warned_shader_ = true;
    engine::Graphics::Blit(source, destination);
    return;
  }
  // The shader takes the reciprocal: level 2 is sent as 0.5.
  material_->SetFloat("_InverseGamma", 1.0f / level_);
  engine::Graphics::Blit(source, destination, material_.get());
}

void GammaEffect::RegisterType(engine::TypeBuilder<GammaEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("shader", &GammaEffect::shader_)
      .Field("level", &GammaEffect::level_)
      .Field("defaultLevel", &GammaEffect::default_level_);
}

}  // namespace cindral
