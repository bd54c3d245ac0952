/*
 * Gathers an object's colliders when it wakes, optionally adds a blocker for camera moves, and
 * switches the gathered colliders with the focus of one face. The blocker is either the object
 * itself, moved to the blocker layer, or a child copy whose colliders join the same list, so the
 * face handlers switch both sets. The face subscribed to is remembered apart from the controlling
 * face, so OnDestroy detaches from the right one even after SetControllingFace.
 */
#include "game/camera/BlockPuzzleItemCollision.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/Face.h"

namespace cindral {

namespace {
// The copy is woken inside its source's wake; it must not copy itself again.
bool g_making_copy = false;
}  // namespace

void BlockPuzzleItemCollision::Awake() {
  SaveableBehaviour::Awake();
  if (g_making_copy) return;
  for (engine::Collider* collider : GetComponents<engine::Collider>())
    colliders_.push_back(collider);
  // Comes before the face is hooked up, so that the copy's colliders are already listed when the
  // first unfocus below switches them off.
  if (should_block_camera_transitions_) MakeCameraBlocker();
  if (Face* face = controlling_face_.Get()) {
    face->OnFocused.Add(this, &BlockPuzzleItemCollision::OnFaceFocused);
    face->OnUnfocused.Add(this, &BlockPuzzleItemCollision::OnFaceUnfocused);
    subscribed_face_ = face;
    // Puts the colliders in the unfocused state at once instead of waiting for the face's first
    // event.
    OnFaceUnfocused(face, {});
  }
}

void BlockPuzzleItemCollision::MakeCameraBlocker() {
  int layer = engine::LayerMask::NameToLayer(kCameraBlockerLayer);
  // A negative layer must not go on to SetLayer, so the object stays a plain blocker.
  if (layer < 0) {
    engine::Log::Error(engine::Str("No layer is named ", kCameraBlockerLayer,
                                   "; the object cannot block camera moves"),
                       this);
    return;
  }
  // An object that blocks neither items nor faces has no use for its own layer and can be moved
  // whole; otherwise it must keep its layer, and a copy takes the other.
  if (only_blocks_camera_transitions_ && !blocks_puzzle_items_ && !blocks_faces_) {
    GetGameObject()->SetLayer(layer);
    return;
  }
  g_making_copy = true;
  engine::GameObject* copy = engine::Instantiate(GetGameObject(), GetTransform(), false);
  g_making_copy = false;
  if (copy == nullptr) return;
  engine::Transform* t = copy->GetTransform();
  // The copy is a child of its source. Keeping the source's local pose would apply it twice: a
  // root object at z = -5 would get a copy at -10.
  t->SetLocalPosition(engine::Vector3::Zero());
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3::One());
  std::string name = copy->Name();
  if (auto at = name.find(kCopyMarker); at != std::string::npos)
    name.replace(at, std::char_traits<char>::length(kCopyMarker), kCopySuffix);
  copy->SetName(name);
  copy->SetLayer(layer);
  if (auto* own = copy->GetComponent<BlockPuzzleItemCollision>()) {
    own->SetEnabled(false);
    // Removed at once, so that a lookup on the copy finds no second blocker component when this
    // returns.
    engine::DestroyImmediate(own);
  }
  for (engine::Collider* collider : copy->GetComponents<engine::Collider>())
    colliders_.push_back(collider);
}

void BlockPuzzleItemCollision::OnDestroy() {
  if (Face* face = subscribed_face_.Get()) {
    face->OnFocused.Remove(this, &BlockPuzzleItemCollision::OnFaceFocused);
    face->OnUnfocused.Remove(this, &BlockPuzzleItemCollision::OnFaceUnfocused);
  }
  SaveableBehaviour::OnDestroy();
}

void BlockPuzzleItemCollision::OnFaceFocused(engine::Object*, const engine::EventArgs&) {
  SetCollidersEnabled(true);
}

void BlockPuzzleItemCollision::OnFaceUnfocused(engine::Object*, const engine::EventArgs&) {
  SetCollidersEnabled(false);
}

void BlockPuzzleItemCollision::SetCollidersEnabled(bool enabled) {
  for (const auto& entry : colliders_)
    if (engine::Collider* collider = entry.Get()) collider->SetEnabled(enabled);
}

void BlockPuzzleItemCollision::SetControllingFace(Face* face) { controlling_face_ = face; }

void BlockPuzzleItemCollision::RegisterType(engine::TypeBuilder<BlockPuzzleItemCollision>& t) {
  using B = BlockPuzzleItemCollision;
  // The two blocking flags are also saved; the other three take effect during Awake, so changing
  // them later does not rebuild the blocker.
  t.Base<SaveableBehaviour>()
      .Field("BlocksPuzzleItems", &B::blocks_puzzle_items_, engine::kSerialized | engine::kSaved)
      .Field("BlocksFaces", &B::blocks_faces_, engine::kSerialized | engine::kSaved)
      .Field("ShouldBlockCameraTransitions", &B::should_block_camera_transitions_)
      .Field("OnlyBlocksCameraTransitions", &B::only_blocks_camera_transitions_)
      .Field("ControllingFace", &B::controlling_face_);
}

}  // namespace cindral
