/*
 * When its object is about to be drawn, the code tests the object's layer against the mirror's
 * culling mask, and only if they don't overlap has the mirror render and passes the texture to the
 * materials. With no mirror the materials are left as they were.
 */
#include "game/mechanisms/scene/PlanarReflectionReceiver.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void PlanarReflectionReceiver::OnWillRenderObject() {
  PlanarReflectionCamera* mirror = mirror_.Get();
  if (mirror == nullptr) return;
  int layer = GetGameObject()->Layer();
  // The mask has one bit per layer, so layer 4 tests the bit worth 16. The test comes before
  // Render, so a misplaced receiver costs no reflection pass.
  if ((mirror->CullingMask() & (1 << layer)) != 0) {
    // Reported once per receiver: the check fails the same way every frame.
    if (!reported_) {
      reported_ = true;
      engine::Log::Error(engine::Str(GetGameObject()->Path(),
                                     ": the reflection receiver is on a layer its mirror renders; "
                                     "it would reflect itself and gets no reflection"),
                         this);
    }
    return;
  }
  engine::RenderTexture* texture = mirror->Render();
  for (const engine::Ref<engine::Material>& ref : materials_) {
    if (engine::Material* material = ref.Get()) material->SetTexture(kTextureProperty, texture);
  }
}

void PlanarReflectionReceiver::RegisterType(engine::TypeBuilder<PlanarReflectionReceiver>& t) {
  t.Base<engine::Behaviour>()
      .Field("Materials", &PlanarReflectionReceiver::materials_)
      .Field("Mirror", &PlanarReflectionReceiver::mirror_);
}

}  // namespace cindral
