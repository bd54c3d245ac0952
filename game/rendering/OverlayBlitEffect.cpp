#include "game/rendering/OverlayBlitEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cindral {

void OverlayBlitEffect::RemoveFrom(engine::GameObject* object) {
  if (object == nullptr) return;
  for (OverlayBlitEffect* overlay : object->GetComponents<OverlayBlitEffect>())
    engine::DestroyImmediate(overlay);
}

OverlayBlitEffect* OverlayBlitEffect::CopyTo(const OverlayBlitEffect& source,
                                             engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  auto* copy = object->AddComponent<OverlayBlitEffect>();
  copy->shader_name_ = source.shader_name_;
  copy->texture_name_ = source.texture_name_;
  copy->wide_texture_name_ = source.wide_texture_name_;
  copy->start_disabled_ = false;
  return copy;
}

void OverlayBlitEffect::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                               bool& /*flip*/) {
  engine::Graphics::Blit(source, destination);
}

void OverlayBlitEffect::RegisterType(engine::TypeBuilder<OverlayBlitEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("ShaderName", &OverlayBlitEffect::shader_name_)
      .Field("TextureName", &OverlayBlitEffect::texture_name_)
      .Field("WideTextureName", &OverlayBlitEffect::wide_texture_name_)
      .Field("StartDisabled", &OverlayBlitEffect::start_disabled_);
}

}  // namespace cindral
