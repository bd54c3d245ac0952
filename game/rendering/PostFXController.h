#pragma once

#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class RenderTexture;
}

namespace cindral {

class PostFXEffect;
class QMPostFXStack;

// Sits on the game camera with the post effects and keys them by their exact type, so that
// the camera driver and scene effects find an effect without knowing the camera. It switches
// the effects from the graphics settings, sets the main camera's depth-texture mode from their
// needs and holds the flip flag the effects of one image share.
class PostFXController : public engine::Behaviour {
 public:
  // The controller that woke last; null once it is destroyed.
  static PostFXController* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Switches the controller's effects, sets the depth-texture mode, the flip flag and
  // anti-aliasing (0 while the eyepiece is on).
  void Refresh();
  void RenderEffect(PostFXEffect* effect, engine::RenderTexture* source,
                    engine::RenderTexture* destination);

  // Enters the effect under its exact type (once; a second effect of a type replaces the
  // first).
  void Register(PostFXEffect* effect);
  PostFXEffect* FindEffect(std::type_index type) const;
  // The registered effects, in the order they were entered.
  std::vector<PostFXEffect*> Effects() const;

  // The combined effect stack of the controller's object, found when it woke; null without one.
  QMPostFXStack* Stack() const;
  bool RunsOnWindows() const { return runs_on_windows_; }
  bool& FlipNextEffect() { return flip_next_effect_; }

  // The effect of type T on the controller, or null without a controller or such an effect.
  template <class T>
  static T* GetEffect() {
    PostFXController* controller = Instance();
    if (controller == nullptr) return nullptr;
    return dynamic_cast<T*>(controller->FindEffect(typeid(T)));
  }
  // The registered T, or a new T added to the controller's object and registered; the main
  // camera's mirror then copies the effects again so the new one is drawn. Null without a
  // controller.
  template <class T>
  static T* AddEffect() {
    return dynamic_cast<T*>(AddEffectOfType(typeid(T), [](engine::GameObject* object) {
      return static_cast<PostFXEffect*>(object->AddComponent<T>());
    }));
  }
  // Sets the enabled state of the registered T, when there is one.
  template <class T>
  static void SetEffectEnabled(bool enabled) {
    if (T* effect = GetEffect<T>()) effect->SetEnabled(enabled);
  }

  static void RegisterType(engine::TypeBuilder<PostFXController>& t);

 private:
  static PostFXEffect* AddEffectOfType(
      std::type_index type, const std::function<PostFXEffect*(engine::GameObject*)>& add);

  std::vector<std::pair<std::type_index, engine::Ref<PostFXEffect>>> effects_;
  engine::Ref<QMPostFXStack> stack_;
  bool runs_on_windows_ = false;
  bool flip_next_effect_ = false;
};

}  // namespace cindral
