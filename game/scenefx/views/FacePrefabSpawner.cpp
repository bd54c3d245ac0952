/*
 * Instantiates a prefab under the component's own transform and links the copy's root Face to a
 * parent face in both directions. Start does all the work once, so the prefab and the parent face
 * have to be set before it runs. A missing prefab, Face or parent ends it early with an error.
 */
#include "game/scenefx/views/FacePrefabSpawner.h"

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/Face.h"

namespace cindral {

void FacePrefabSpawner::Start() {
  engine::GameObject* prefab = prefab_.Get();
  if (prefab == nullptr) {
    engine::Log::Error("A face prefab spawner has no prefab; nothing is spawned", this);
    return;
  }
  engine::GameObject* instance = engine::Instantiate(prefab, GetTransform());
  if (instance == nullptr) return;
  // Kept before the face checks, so Instance() returns the copy even when it ends up unlinked.
  instance_ = instance;
  engine::Transform* placed = instance->GetTransform();
  // Drops whatever offset the prefab carried: the copy sits exactly on the spawner.
  placed->SetLocalPosition(engine::Vector3::Zero());
  placed->SetLocalRotation(engine::Quaternion::Identity());

  Face* face = instance->GetComponent<Face>();
  if (face == nullptr) {
    engine::Log::Error("The spawned prefab '" + prefab->Name() +
                           "' has no face on its root; it is not linked to a parent face",
                       this);
    return;
  }
  Face* parent = parent_face_.Get();
  if (parent == nullptr) {
    engine::Log::Error("A face prefab spawner has no parent face; the spawned face is not linked",
                       this);
    return;
  }
  // Reached with both faces known, so a link is never made in one direction only.
  face->SetParentFace(parent);
  parent->ChildFaces().emplace_back(face->GetTransform());
}

void FacePrefabSpawner::SetParentFace(Face* face) { parent_face_ = face; }

void FacePrefabSpawner::RegisterType(engine::TypeBuilder<FacePrefabSpawner>& t) {
  t.Base<engine::Behaviour>()
      .Field("parentFace", &FacePrefabSpawner::parent_face_)
      .Field("prefab", &FacePrefabSpawner::prefab_);
}

}  // namespace cindral
