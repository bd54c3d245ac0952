#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace cindral {

class Face;

// The faces a player reaches by touch from where they start, in the order found (the starting
// faces first). From a face: each of its child faces that has a collider to pick it by (its own
// or a FaceLink's: a tap or a double tap), its parent (a pinch back), and the eyepiece view that
// an object opens from this face when the eyepiece button is pressed. Locks and the eyepiece
// object's listening are not read: a face a graph keeps locked for now is still one of the
// area's, so the answer is the same at any moment of the play. Null starts are skipped.
std::vector<Face*> FacesReachedByTouch(const std::vector<Face*>& from);

// The face among these that the object stands on: its own face, one that lists it among its
// puzzle objects, or one that takes any object (ContainsAll); null when none does.
Face* FaceHolding(const std::vector<Face*>& faces, const engine::GameObject& object);

}  // namespace cindral
