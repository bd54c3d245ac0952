#pragma once

#include "game/rendering/PostFXEffect.h"

namespace cindral {

// A post effect that does no work: it copies the image through unchanged and switches itself
// off when it wakes, so a camera stack can keep a slot that scenes switch on by name.
class EmptyFX : public PostFXEffect {
 public:
  void Awake() override;

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<EmptyFX>& t);
};

}  // namespace cindral
