#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneTrack.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Cutscene;

// A set of tracks acting on one object, the actor (none for the director's camera group). Its
// tracks are the CutsceneTrack components on the children of its object.
class CutsceneGroup : public Component {
 public:
  CutsceneGroup();
  ~CutsceneGroup() override;

  GameObject* Actor() const { return actor_.Get(); }
  void SetActor(GameObject* actor) { actor_ = actor; }

  // The tracks in child order; switched-off children are left out.
  std::vector<CutsceneTrack*> Tracks() const;
  Cutscene* GetCutscene() const;

  // Adds a track on a new child object.
  CutsceneTrack* AddTrack(std::string name = "Track") {
    return AddTrack<CutsceneTrack>(std::move(name));
  }
  template <class T>
  T* AddTrack(std::string name = "Track") {
    static_assert(std::is_base_of_v<CutsceneTrack, T>);
    GameObject* object = GameObject::Create(std::move(name), GetTransform());
    return object != nullptr ? object->AddComponent<T>() : nullptr;
  }

  static void RegisterType(TypeBuilder<CutsceneGroup>& t);

 private:
  Ref<GameObject> actor_;
};

}  // namespace engine
