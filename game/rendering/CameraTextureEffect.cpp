/*
 * Blurs a texture by pairs of blits that go out to a pooled temporary and back.
 * BlurTargetTexture() passes the camera's target as both source and destination, while Blur()
 * takes any two textures. The camera and the material are looked up on first need and then kept.
 */
#include "game/rendering/CameraTextureEffect.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

CameraTextureEffect::CameraTextureEffect() = default;
CameraTextureEffect::~CameraTextureEffect() = default;

// Also sets the enabled state in both directions: a level of 2 switches a disabled effect back on.
void CameraTextureEffect::SetLevel(int level) {
  level_ = level;
  SetEnabled(level > 0);
}

// A failed lookup is remembered too, so GetComponent() runs once per object.
engine::Camera* CameraTextureEffect::OwnCamera() {
  if (!camera_looked_up_) {
    camera_ = GetComponent<engine::Camera>();
    camera_looked_up_ = true;
  }
  return camera_.Get();
}

// Failure is not remembered: material_ stays empty and the next call tries again.
engine::Material* CameraTextureEffect::EnsureMaterial() {
  if (!material_) material_ = EffectMaterial::FromShader(shader_, kShaderName);
  return material_.get();
}

void CameraTextureEffect::BlurTargetTexture() {
  if (!Enabled()) return;
  engine::Camera* camera = OwnCamera();
  engine::RenderTexture* target = camera != nullptr ? camera->TargetTexture() : nullptr;
  if (target == nullptr) {
    engine::Log::Error("CameraTextureEffect: the camera has no target texture to blur", this);
    return;
  }
  Blur(target, target);
}

void CameraTextureEffect::Blur(engine::RenderTexture* source, engine::RenderTexture* destination) {
  if (source == nullptr) {
    engine::Log::Error("CameraTextureEffect: nothing to blur", this);
    return;
  }
  engine::Camera* camera = OwnCamera();
  engine::RenderTexture* target = camera != nullptr ? camera->TargetTexture() : nullptr;
  // The temporary takes the size of the camera's target even when the source is another texture.
  int width = target != nullptr ? target->Width() : source->Width();
  int height = target != nullptr ? target->Height() : source->Height();
  engine::Material* material = level_ >= 1 ? EnsureMaterial() : nullptr;
  // Level is a registered field, so it can be below 1 without SetLevel() having switched the
  // effect off; that happens here, after the copy.
  if (level_ < 1 || material == nullptr) {
    if (level_ >= 1) engine::Log::Error("CameraTextureEffect: no blur shader; copying", this);
    engine::Graphics::Blit(source, destination);
    if (level_ < 1) SetEnabled(false);
    return;
  }
  engine::RenderTexture* temporary =
      engine::RenderTexture::GetTemporary(width, height, 0, engine::kRenderTextureARGB32);
  temporary->SetFilterMode(engine::FilterMode::kBilinear);
  // Turns a spread in texels into a fraction of the texture: 1 at a width of 512 gives 1/512.
  material->SetFloat(kStepXProperty, spread_x_ / static_cast<float>(width));
  material->SetFloat(kStepYProperty, spread_y_ / static_cast<float>(height));
  // All rounds but the last write back into the source, so from level 2 up its content is
  // overwritten. Level 3 makes two rounds here and a third into the destination.
  for (int i = 0; i < level_ - 1; ++i) {
    engine::Graphics::Blit(source, temporary, material, 0);
    engine::Graphics::Blit(temporary, source, material, 1);
  }
  engine::Graphics::Blit(source, temporary, material, 0);
  engine::Graphics::Blit(temporary, destination, material, 1);
  engine::RenderTexture::ReleaseTemporary(temporary);
}

void CameraTextureEffect::RegisterType(engine::TypeBuilder<CameraTextureEffect>& t) {
  t.Base<engine::Behaviour>()
      .Field("Shader", &CameraTextureEffect::shader_)
      .Field("Level", &CameraTextureEffect::level_)
      .Field("SpreadX", &CameraTextureEffect::spread_x_)
      .Field("SpreadY", &CameraTextureEffect::spread_y_);
}

}  // namespace cindral
