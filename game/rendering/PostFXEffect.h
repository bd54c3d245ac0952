#pragma once

#include "engine/base/Event.h"
#include "game/save/SaveableBehaviour.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace cindral {

struct PostFXEnabledArgs {
  bool enabled = false;
};

// Base of the camera's full-screen effects. The effects live on the object of the
// PostFXController, which finds them by type and switches them; they do not draw by
// themselves: a PostFXToggleFollower on a rendering camera calls Render from that camera's
// image callback.
class PostFXEffect : public SaveableBehaviour {
 public:
  // Raised with the new state whenever the effect is enabled or disabled.
  engine::Event<PostFXEnabledArgs> EnabledChanged;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Draws source into destination (null: the screen). An effect that can draw its flipped
  // variant does so while flip is set and then clears it, so only the first one of an image
  // flips.
  virtual void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                      bool& flip) = 0;
  // Asked of every registered effect, enabled or not.
  virtual bool NeedsDepthTexture() const = 0;
  // Only effects switched by the controller are asked WantsEnabled at each refresh.
  virtual bool IsSwitchedByController() const { return false; }
  virtual bool WantsEnabled() { return false; }

  static engine::Camera* MainCamera();

  static void RegisterType(engine::TypeBuilder<PostFXEffect>& t);
};

}  // namespace cindral
