#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PostFXEffect;

// Sits on the game camera with the post effects and keys them by their exact type, so that
// the camera driver and scene effects find an effect without knowing the camera.
class PostFXController : public engine::Behaviour {
 public:
  // The controller that woke last, or null.
  static PostFXController* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Enters the effect under its type (once; a second effect of a type replaces the first).
  void Register(PostFXEffect* effect);
  PostFXEffect* FindEffect(std::type_index type) const;

  // The effect of type T on the controller, or null without a controller or such an effect.
  template <class T>
  static T* GetEffect() {
    PostFXController* controller = Instance();
    if (controller == nullptr) return nullptr;
    return dynamic_cast<T*>(controller->FindEffect(typeid(T)));
  }

  static void RegisterType(engine::TypeBuilder<PostFXController>& t);

 private:
  std::unordered_map<std::type_index, engine::Ref<PostFXEffect>> effects_;
};

}  // namespace cindral
