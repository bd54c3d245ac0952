#include "game/camera/FaceReach.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/camera/Face.h"
#include "game/playeraids/GogglesReactiveBase.h"

namespace cindral {

std::vector<Face*> FacesReachedByTouch(const std::vector<Face*>& from) {
  // The eyepiece views by the face they open from.
  std::multimap<const Face*, Face*> eyepiece_views;
  for (GogglesReactiveBase* reactive :
       engine::FindObjectsOfType<GogglesReactiveBase>(/*include_inactive=*/true)) {
    Face* view = reactive->EyepieceFace();
    if (view == nullptr) view = reactive->GetComponent<Face>();
    if (view != nullptr && reactive->NormalFace() != nullptr)
      eyepiece_views.emplace(reactive->NormalFace(), view);
  }

  std::vector<Face*> reached;
  std::set<const Face*> seen;
  auto reach = [&](Face* face) {
    if (face != nullptr && seen.insert(face).second) reached.push_back(face);
  };
  for (Face* face : from) reach(face);
  for (size_t i = 0; i < reached.size(); ++i) {
    Face* face = reached[i];
    for (const auto& entry : face->ChildFaces()) {
      engine::Transform* child = entry.Get();
      Face* child_face = child != nullptr ? child->GetGameObject()->GetComponent<Face>() : nullptr;
      // A face without a collider of its own or of a link cannot be picked.
      if (child_face != nullptr && !child_face->FaceColliders().empty()) reach(child_face);
    }
    if (face->HasParent()) reach(face->FindParentFace());
    auto [begin, end] = eyepiece_views.equal_range(face);
    for (auto it = begin; it != end; ++it) reach(it->second);
  }
  return reached;
}

Face* FaceHolding(const std::vector<Face*>& faces, const engine::GameObject& object) {
  for (Face* face : faces) {
    if (face == nullptr) continue;
    if (face->GetGameObject() == &object || face->ContainsAllObjects()) return face;
    const auto& listed = face->PuzzleObjects();
    if (std::any_of(listed.begin(), listed.end(),
                    [&object](const auto& entry) { return entry.Get() == object.GetTransform(); }))
      return face;
  }
  return nullptr;
}

}  // namespace cindral
