#pragma once

#include <set>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
class Scene;
}  // namespace engine

namespace cindral {

class Face;

// The faces a player brings the camera to by touch from where they start (an area's first face,
// and the faces the level's own steps move the camera to), in the order found, the starting
// faces first. From a face: each of its child faces (those it lists, or every face of its layer
// when it collects them) whose collider, or a face link's, its view shows within the child's
// view angle (a double tap or a spread picks it there), its parent (a pinch back), and the
// eyepiece view that an object opens from it when the eyepiece button is pressed. Locks and the
// eyepiece object's listening are not read: a face a graph keeps locked for now is still one of
// the area's, so the answer is the same at any moment of the play. It reads the faces as they
// stand, woken or not (a scene being written, or one that runs), and moves nothing.
class FaceReach {
 public:
  // `scene`: the scene whose faces a face may collect and whose eyepiece views are looked for;
  // null: those of every loaded scene. Null starts are skipped.
  explicit FaceReach(const std::vector<Face*>& from, const engine::Scene* scene = nullptr);

  bool Reaches(const Face* face) const { return reached_.count(face) != 0; }
  const std::vector<Face*>& Reached() const { return order_; }

  // A reached face that holds the object (FaceHolding) and whose view shows it (its collider's
  // centre, else its position), or null.
  Face* FaceShowing(const engine::GameObject& object) const;

  // Whether the face's view (as it would be chosen) has the point in front of it and on the
  // screen.
  static bool Shows(const Face& face, const engine::Vector3& point);
  // Where a touch finds the object: its collider's centre, else its position.
  static engine::Vector3 TouchPoint(const engine::GameObject& object);
  // The colliders a pick finds the face by: its own and those of its face links.
  static std::vector<engine::Collider*> PickColliders(const Face& face);

  // The face's child faces: those it lists, and every face of its layer when it collects them.
  std::vector<Face*> ChildrenOf(Face& face) const;
  // The eyepiece view the eyepiece button opens from the face, or null; and the other way.
  Face* EyepieceViewOf(const Face* face) const;
  Face* NormalFaceOf(const Face* view) const;

 private:
  void Add(Face* face);

  std::vector<Face*> all_;
  std::vector<std::pair<Face*, Face*>> eyepiece_views_;  // normal face, eyepiece view
  std::set<const Face*> reached_;
  std::vector<Face*> order_;
};

// The faces FaceReach finds from these, among those of every loaded scene.
std::vector<Face*> FacesReachedByTouch(const std::vector<Face*>& from);

// The face among these that the object stands on: its own face, one that lists it among its
// puzzle objects, or one that takes any object (ContainsAll); null when none does.
Face* FaceHolding(const std::vector<Face*>& faces, const engine::GameObject& object);

}  // namespace cindral
