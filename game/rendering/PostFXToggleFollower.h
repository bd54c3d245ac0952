#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/scene/Behaviour.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Stands for one post effect on a rendering camera: enabled exactly while the effect is, and
// draws it from the camera's image callback with the controller's shared flip flag.
class PostFXToggleFollower : public engine::Behaviour, public engine::ImageEffect {
 public:
  void Bind(PostFXEffect* effect);
  PostFXEffect* Effect() const { return effect_.Get(); }

  void OnDestroy() override;
  // Without its effect or a controller the image goes through as a plain copy.
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  static void RegisterType(engine::TypeBuilder<PostFXToggleFollower>& t);

 private:
  engine::Ref<PostFXEffect> effect_;
  engine::Subscription subscription_;
  bool warned_ = false;
};

}  // namespace cindral
