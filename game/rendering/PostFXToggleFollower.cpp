/*
 * Ties a camera component to one effect: Bind copies the effect's enabled state and subscribes to
 * its changes, and OnRenderImage passes the image to the controller.
 */
#include "game/rendering/PostFXToggleFollower.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/rendering/PostFXController.h"

namespace cindral {

void PostFXToggleFollower::Bind(PostFXEffect* effect) {
  // Binding again must drop the old subscription, or the former effect would still switch this
  // follower.
  subscription_.Remove();
  effect_ = effect;
  if (effect == nullptr) {
    engine::Log::Error("PostFX: a follower is bound to no effect", this);
    return;
  }
  // The event reports only later changes, so the present state is copied first.
  SetEnabled(effect->Enabled());
  // The handler holds a reference it can test rather than a bare this, in case the follower is
  // gone when the event fires.
  engine::Ref<PostFXToggleFollower> self(this);
  subscription_ = effect->EnabledChanged.Add(
      [self](engine::Object*, const PostFXEnabledArgs& args) {
        if (PostFXToggleFollower* follower = self.Get()) follower->SetEnabled(args.enabled);
      });
}

void PostFXToggleFollower::OnDestroy() { subscription_.Remove(); }

void PostFXToggleFollower::OnRenderImage(engine::RenderTexture* source,
                                         engine::RenderTexture* destination) {
  PostFXEffect* effect = effect_.Get();
  PostFXController* controller = PostFXController::Instance();
  if (effect == nullptr || controller == nullptr) {
    // The image callback recurs, so the warning is given once per follower.
    if (!warned_) {
      engine::Log::Warning(effect == nullptr
                               ? "PostFX: the follower's effect is gone; the image is copied"
                               : "PostFX: there is no controller; the image is copied",
                           this);
      warned_ = true;
    }
    engine::Graphics::Blit(source, destination);
    return;
  }
  controller->RenderEffect(effect, source, destination);
}

void PostFXToggleFollower::RegisterType(engine::TypeBuilder<PostFXToggleFollower>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
