/*
 * Picks an overlay texture and its companion for the screen's shape and blends them over the
 * camera image. Start does all the loading and builds the material, so the shader and texture
 * names have to be set before it runs. OnRenderImage then only passes the prepared values on each
 * frame. CopyTo and RemoveFrom move the effect between objects by its settings, not by its loaded
 * state.
 */
#include "game/rendering/OverlayBlitEffect.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HideFlags.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {
float MainAspect(float fallback) {
  engine::Camera* camera = engine::Camera::Main();
  return camera != nullptr ? camera->Aspect() : fallback;
}
}  // namespace

void OverlayBlitEffect::Start() {
  float aspect = MainAspect(kWideAspect);
  // The tolerance takes in screens just under the limit: 1.495 counts as wide, 1.333 as standard.
  // With no main camera the fallback is 1.5, so the wide variant is chosen.
  bool wide = aspect > kWideAspect || std::fabs(aspect - kWideAspect) < 0.01f;
  const std::string& name = wide ? wide_texture_name_ : standard_texture_name_;
  design_aspect_ = wide ? kWideAspect : kStandardAspect;
  overlay_ = engine::Resources::Load<engine::Texture>(name);
  second_ = engine::Resources::Load<engine::Texture>(name + kSecondTextureSuffix);
  if (shader_) {
    material_ = std::make_unique<engine::Material>(shader_.Get());
    material_->SetName("Overlay");
    material_->SetHideFlags(engine::kDontSave);
  }
  // Comes last, so that the textures and material are ready if the component is enabled later.
  if (start_disabled_) SetEnabled(false);
}

void OverlayBlitEffect::OnRenderImage(engine::RenderTexture* source,
                                      engine::RenderTexture* destination) {
  if (material_ == nullptr) {
    if (!warned_) engine::Log::Error("Overlay: there is no shader; the image is copied", this);
    warned_ = true;
    engine::Graphics::Blit(source, destination);
    return;
  }
  // The screen's aspect is read anew each frame, while the design aspect stays as Start chose it.
  material_->SetFloat("_Aspect", MainAspect(kWideAspect));
  material_->SetTexture("_OverlayTex", overlay_.Get());
  material_->SetTexture(kSecondTextureSuffix, second_.Get());
  material_->SetFloat("_DesignAspect", design_aspect_);
  engine::Graphics::Blit(source, destination, material_.get(), 0);
}

void OverlayBlitEffect::RemoveFrom(engine::GameObject* object) {
  if (object == nullptr) return;
  for (OverlayBlitEffect* overlay : object->GetComponents<OverlayBlitEffect>())
    engine::DestroyImmediate(overlay);
}

OverlayBlitEffect* OverlayBlitEffect::CopyTo(const OverlayBlitEffect& source,
                                             engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  auto* copy = object->AddComponent<OverlayBlitEffect>();
  copy->shader_ = source.shader_;
  copy->standard_texture_name_ = source.standard_texture_name_;
  copy->wide_texture_name_ = source.wide_texture_name_;
  // Needed because a new component defaults to start-disabled. Textures, material and design
  // aspect aren't copied; the copy's own Start makes them.
  copy->start_disabled_ = false;
  return copy;
}

void OverlayBlitEffect::RegisterType(engine::TypeBuilder<OverlayBlitEffect>& t) {
  t.Base<engine::Behaviour>()
      .Field("Shader", &OverlayBlitEffect::shader_)
      .Field("StandardTextureName", &OverlayBlitEffect::standard_texture_name_)
      .Field("WideTextureName", &OverlayBlitEffect::wide_texture_name_)
      .Field("StartDisabled", &OverlayBlitEffect::start_disabled_)
      .Field("DesignAspect", &OverlayBlitEffect::design_aspect_);
}

}  // namespace cindral
