/*
 * Copies its offset to each named texture every frame and does no timing of its own, so movement
 * comes from whatever changes the registered Offset and Scale fields.
 */
#include "game/scenefx/textures/TextureOffsetAnimator.h"

namespace cindral {

void TextureOffsetAnimator::Start() { renderer_ = GetComponent<engine::Renderer>(); }

void TextureOffsetAnimator::Update() {
  engine::Renderer* renderer = renderer_.Get();
  if (renderer == nullptr) return;
  engine::Material* material = renderer->Material();
  if (material == nullptr) return;
  for (const std::string& name : texture_names_) {
    material->SetTextureOffset(name, offset_);
    // With the switch off the scale is not written at all, so the material keeps the one it has.
    if (animate_scale_) material->SetTextureScale(name, scale_);
  }
}

void TextureOffsetAnimator::RegisterType(engine::TypeBuilder<TextureOffsetAnimator>& t) {
  t.Base<engine::Behaviour>()
      .Field("TextureNames", &TextureOffsetAnimator::texture_names_)
      .Field("Offset", &TextureOffsetAnimator::offset_)
      .Field("AnimateScale", &TextureOffsetAnimator::animate_scale_)
      .Field("Scale", &TextureOffsetAnimator::scale_);
}

}  // namespace cindral
