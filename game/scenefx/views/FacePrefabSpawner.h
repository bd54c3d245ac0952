#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

class Face;

// Puts a copy of a prefab under its object at start and hangs the copy's main face (the Face
// on the copy's root) below a parent face: the parent becomes the face to go back to, and the
// face joins the parent's child faces. A copy without a face is logged and left unlinked.
class FacePrefabSpawner : public engine::Behaviour {
 public:
  void Start() override;

  void SetParentFace(Face* face);
  void SetPrefab(engine::GameObject* prefab) { prefab_ = prefab; }
  engine::GameObject* Instance() const { return instance_.Get(); }

  static void RegisterType(engine::TypeBuilder<FacePrefabSpawner>& t);

 private:
  engine::Ref<Face> parent_face_;
  engine::Ref<engine::GameObject> prefab_;
  engine::Ref<engine::GameObject> instance_;
};

}  // namespace cindral
