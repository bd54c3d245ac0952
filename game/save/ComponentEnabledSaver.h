#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Behaviour;
class Camera;
class Collider;
}  // namespace engine

namespace cindral {

struct ComponentEnabledSaverState : SavedState {
  bool enabled = true;

  static void RegisterFields(SavedStateBuilder<ComponentEnabledSaverState>& b) {
    b.Base<SavedState>().Field("enabled", &ComponentEnabledSaverState::enabled);
  }
};

// Keeps the enabled flag of one component of its object, named by type, across a reload (menu
// "Common/Savers/ComponentEnabledSaver"). Names containing "collider", "camera" or
// "audiosource" (any case) pick the object's collider, camera or audio source when it has one;
// any other name picks the behaviour of exactly that type.
class ComponentEnabledSaver : public SaveableBehaviour {
 public:
  void Start() override;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // Sets the flag of the component found at start; nothing when none was found.
  void SetEnabled(bool enabled);

  const std::string& ComponentTypeName() const { return component_type_name_; }
  void SetComponentTypeName(std::string name) { component_type_name_ = std::move(name); }

  static void RegisterType(engine::TypeBuilder<ComponentEnabledSaver>& t);

 private:
  // Finds the component the name picks.
  void Resolve();
  bool Resolved() const {
    return behaviour_.Get() != nullptr || collider_.Get() != nullptr || camera_.Get() != nullptr ||
           audio_source_.Get() != nullptr;
  }

  std::string component_type_name_;
  engine::Ref<engine::Behaviour> behaviour_;
  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::Behaviour> audio_source_;
};

}  // namespace cindral
