/*
 * Works out, breadth first, which faces touch can bring the camera to. The constructor gathers the
 * faces and eyepiece pairs, then walks a list that grows as it goes: a reached face may add
 * children its view shows, its parent and its eyepiece views. Add keeps the set and the ordered
 * list in step, so parents and children that point at each other do not make the walk endless.
 * FaceShowing later searches that list, with FaceHolding deciding membership and Shows visibility.
 */
#include "game/camera/FaceReach.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/Face.h"
#include "game/camera/FaceLink.h"
#include "game/playeraids/GogglesReactiveBase.h"

namespace cindral {

namespace {

// A destroyed object is skipped together with everything below it.
template <class T>
void CollectInScene(engine::GameObject& object, std::vector<T*>& out) {
  if (object.IsDestroyed()) return;
  for (T* component : object.template GetComponents<T>()) out.push_back(component);
  for (const auto& child : object.Children()) CollectInScene(*child, out);
}

// Every component of the type in the scene, or in every loaded scene when it is null.
template <class T>
std::vector<T*> AllOf(const engine::Scene* scene) {
  if (scene == nullptr) return engine::FindObjectsOfType<T>(/*include_inactive=*/true);
  std::vector<T*> out;
  for (const auto& root : scene->Roots()) CollectInScene(*root, out);
  return out;
}

}  // namespace

// Links on inactive objects count too, so the result does not depend on what is switched on.
std::vector<engine::Collider*> FaceReach::PickColliders(const Face& face) {
  std::vector<engine::Collider*> colliders = face.GetComponents<engine::Collider>();
  for (FaceLink* link : face.GetGameObject()->GetComponentsInChildren<FaceLink>(true))
    for (engine::Collider* collider : link->GetComponents<engine::Collider>())
      colliders.push_back(collider);
  return colliders;
}

// Gives the first match when a face has several eyepiece views, whereas the constructor's walk
// adds them all.
Face* FaceReach::EyepieceViewOf(const Face* face) const {
  for (const auto& [normal, view] : eyepiece_views_)
    if (normal == face) return view;
  return nullptr;
}

Face* FaceReach::NormalFaceOf(const Face* view) const {
  for (const auto& [normal, eyepiece] : eyepiece_views_)
    if (eyepiece == view) return normal;
  return nullptr;
}

FaceReach::FaceReach(const std::vector<Face*>& from, const engine::Scene* scene)
    : all_(AllOf<Face>(scene)) {
  for (GogglesReactiveBase* reactive : AllOf<GogglesReactiveBase>(scene)) {
    // The eyepiece view is the face on the object (found when it wakes).
    Face* view = reactive->EyepieceFace();
    if (view == nullptr) view = reactive->GetComponent<Face>();
    if (view != nullptr && reactive->NormalFace() != nullptr)
      eyepiece_views_.emplace_back(reactive->NormalFace(), view);
  }
  for (Face* face : from) Add(face);
  // Add appends to order_ inside this loop, which can move its storage; an index stays valid where
  // an iterator would not.
  for (size_t i = 0; i < order_.size(); ++i) {
    Face* face = order_[i];
    if (engine::Camera* camera = face->FindViewCamera()) {
      const engine::Vector3 looking = camera->GetTransform()->Forward();
      for (Face* child : ChildrenOf(*face)) {
        // Passing over reached children also absorbs the duplicates ChildrenOf can return.
        if (Reaches(child) || !child->IsWithinViewAngle(looking)) continue;
        for (engine::Collider* collider : PickColliders(*child)) {
          // One collider with its centre in view is enough; a visible edge alone does not count.
          if (!Shows(*face, collider->Bounds().Center())) continue;
          Add(child);
          break;
        }
      }
    }
    if (face->HasParent()) Add(face->FindParentFace());
    for (const auto& [normal, view] : eyepiece_views_)
      if (normal == face) Add(view);
  }
}

// Null is ignored, so callers may pass a missing start or parent unchecked.
void FaceReach::Add(Face* face) {
  if (face == nullptr || !reached_.insert(face).second) return;
  order_.push_back(face);
}

std::vector<Face*> FaceReach::ChildrenOf(Face& face) const {
  std::vector<Face*> children;
  for (const auto& entry : face.ChildFaces()) {
    engine::Transform* child = entry.Get();
    if (child == nullptr) continue;
    if (Face* found = child->GetGameObject()->GetComponent<Face>()) children.push_back(found);
  }
  // A face that collects the faces of its layer has them all as children once it wakes.
  if (face.CollectsFacesOnLayer()) {
    // all_ can span several scenes, so the layer number alone would mix them. A listed face on
    // this layer appears twice.
    const int layer = face.GetGameObject()->Layer();
    for (Face* other : all_)
      if (other != &face &&
          other->GetGameObject()->GetScene() == face.GetGameObject()->GetScene() &&
          other->GetGameObject()->Layer() == layer)
        children.push_back(other);
  }
  return children;
}

engine::Vector3 FaceReach::TouchPoint(const engine::GameObject& object) {
  if (auto* collider = object.GetComponent<engine::Collider>()) return collider->Bounds().Center();
  return object.GetTransform()->Position();
}

bool FaceReach::Shows(const Face& face, const engine::Vector3& point) {
  engine::Camera* view = face.FindViewCamera();
  if (view == nullptr) return false;
  engine::Vector3 at = view->WorldToViewportPoint(point);
  // The depth test is needed because a point behind the camera can still project between 0 and 1.
  // The borders count: x 1.0 is shown, 1.01 is not.
  return at.z > view->NearClipPlane() && at.z < view->FarClipPlane() && at.x >= 0.0f &&
         at.x <= 1.0f && at.y >= 0.0f && at.y <= 1.0f;
}

Face* FaceReach::FaceShowing(const engine::GameObject& object) const {
  const engine::Vector3 point = TouchPoint(object);
  // Faces are asked one at a time, since FaceHolding over the whole list would stop at the first
  // holder even if its view misses the object.
  for (Face* face : order_)
    if (FaceHolding({face}, object) != nullptr && Shows(*face, point)) return face;
  return nullptr;
}

std::vector<Face*> FacesReachedByTouch(const std::vector<Face*>& from) {
  return FaceReach(from).Reached();
}

Face* FaceHolding(const std::vector<Face*>& faces, const engine::GameObject& object) {
  for (Face* face : faces) {
    if (face == nullptr) continue;
    // List order decides: an earlier face that takes any object wins over a later one that lists
    // it.
    if (face->GetGameObject() == &object || face->ContainsAllObjects()) return face;
    const auto& listed = face->PuzzleObjects();
    if (std::any_of(listed.begin(), listed.end(),
                    [&object](const auto& entry) { return entry.Get() == object.GetTransform(); }))
      return face;
  }
  return nullptr;
}

}  // namespace cindral
