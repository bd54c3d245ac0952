#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// The game scene's hand-made list of the objects level graphs look up by name, so that most
// lookups are one table access instead of a scene search. It registers with the game
// controller, whose FindNamedObject then asks it first.
//
// The name table is built once, at wake (the last object of a name wins); objects destroyed
// later read as absent and fall through to the later steps of Find.
class SceneObjectRegistry : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Builds the table and registers with the controller; nothing (a warning) without one.
  void Register();
  void Unregister();
  // The controller's registry is this one.
  bool IsRegistered() const;

  // A name or a path ("/A/B/Obj", "A/B/Obj", "Obj"): the table's object, checked against the
  // path's parent names (all but the first); then the controller's, the inventory's and the
  // eyepiece's own objects by name; then the engine's scene search. Null when nothing matches.
  engine::GameObject* Find(const std::string& name_or_path) const;

  const std::vector<engine::Ref<engine::GameObject>>& Objects() const { return objects_; }
  void SetObjects(std::vector<engine::Ref<engine::GameObject>> objects) {
    objects_ = std::move(objects);
  }

  static void RegisterType(engine::TypeBuilder<SceneObjectRegistry>& t);

 private:
  engine::GameObject* FindInTable(const std::string& path) const;

  std::vector<engine::Ref<engine::GameObject>> objects_;
  std::unordered_map<std::string, engine::Ref<engine::GameObject>> table_;
};

}  // namespace cindral
