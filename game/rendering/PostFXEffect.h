#pragma once

#include "engine/base/Event.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

struct PostFXEnabledArgs {
  bool enabled = false;
};

// Base of the camera's full-screen effects. The effects live on the object of the
// PostFXController, which finds them by type.
class PostFXEffect : public SaveableBehaviour {
 public:
  // Raised with the new state whenever the effect is enabled or disabled.
  engine::Event<PostFXEnabledArgs> EnabledChanged;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual bool NeedsDepthTexture() const = 0;

  static void RegisterType(engine::TypeBuilder<PostFXEffect>& t);
};

}  // namespace cindral
