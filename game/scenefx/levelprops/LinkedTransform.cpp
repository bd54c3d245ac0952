/*
 * Copies a transform to and from the blackboard under the link's key, one switch each for
 * position, rotation and scale. At the wake it measures how far it stands from its counterpart,
 * and a pull adds that offset to the stored position. Writing and reading do not depend on having
 * found a counterpart, only on a blackboard being there. A pull happens on demand, such as when
 * the object's puzzle item is solved, so a push alone does not move the other copies.
 */
#include "game/scenefx/levelprops/LinkedTransform.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

void LinkedTransform::Awake() {
  // Connecting comes before the base class's wake, so that the offset is measured from the pose
  // the object woke with.
  ConnectCounterpart();
  CrossSceneLink::Awake();
  // The puzzle item is optional and is looked up just once, so it has to be on the object before
  // the link wakes.
  if (auto* item = GetComponent<PuzzleItem>()) {
    solved_ = item->OnSolved.Add(this, [this](engine::Object*, const engine::EventArgs&) { Pull(); });
  }
}

void LinkedTransform::ConnectCounterpart() {
  CrossSceneLink* counterpart = Counterpart();
  // A counterpart set beforehand wins; the search by name is only the fallback. An object found
  // without a LinkedTransform counts as no counterpart.
  if (counterpart == nullptr && !Key().empty()) {
    // The object that carries the key's name (the key's owner finds itself: no offset).
    if (engine::GameObject* found = engine::GameObject::Find(Key()))
      counterpart = found->GetComponent<LinkedTransform>();
  }
  if (counterpart == nullptr) {
    engine::Log::Error(engine::Str("The linked transform ", Key(),
                                   " has no counterpart; its offset stays zero"),
                       this);
    return;
  }
  // Own position minus the counterpart's, in world space: an object at x = 10 and a counterpart at
  // 0 give 10. The sign must match the addition in ReadFromBlackboard. Later moves of either
  // object do not change the offset.
  offset_ = GetTransform()->Position() - counterpart->GetTransform()->Position();
  connected_ = true;
}

void LinkedTransform::WriteToBlackboard() {
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  if (blackboard == nullptr) return;
  engine::Transform* transform = GetTransform();
  // The world position is stored as it stands, without the offset; the link that reads it adds its
  // own.
  if (sync_position_) blackboard->Set(Key(), kPositionKey, engine::Variant(transform->Position()));
  if (sync_rotation_) blackboard->Set(Key(), kRotationKey, engine::Variant(transform->Rotation()));
  if (sync_scale_) blackboard->Set(Key(), kScaleKey, engine::Variant(transform->LocalScale()));
}

void LinkedTransform::ReadFromBlackboard() {
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  if (blackboard == nullptr) return;
  engine::Transform* transform = GetTransform();
  if (sync_position_) {
    engine::Vector3 stored = blackboard->GetValue(Key(), kPositionKey, transform->Position());
    // With the default factor of 1, a stored (1, 2, 3) and an offset of (10, 0, 0) give (11, 2,
    // 3). A factor of 0 would put the object exactly on the stored position.
    transform->SetPosition(stored + offset_ * offset_factor_);
  }
  // Rotation and scale take no offset, and their fallback is the present value, so a missing entry
  // leaves them unchanged.
  if (sync_rotation_)
    transform->SetRotation(blackboard->GetValue(Key(), kRotationKey, transform->Rotation()));
  if (sync_scale_)
    transform->SetLocalScale(blackboard->GetValue(Key(), kScaleKey, transform->LocalScale()));
}

void LinkedTransform::UpdateLinked() {
  engine::Log::Info(engine::Str("Updating the linked transform ", Key()), this);
  Push();
}

void LinkedTransform::RegisterType(engine::TypeBuilder<LinkedTransform>& t) {
  // The three sync switches are off by default, so a link shares nothing until at least one is
  // set.
  t.Base<CrossSceneLink>()
      .Field("offset", &LinkedTransform::offset_)
      .Field("offsetFactor", &LinkedTransform::offset_factor_)
      .Field("syncPosition", &LinkedTransform::sync_position_)
      .Field("syncRotation", &LinkedTransform::sync_rotation_)
      .Field("syncScale", &LinkedTransform::sync_scale_)
      .Message("UpdateLinked", &LinkedTransform::UpdateLinked);
}

}  // namespace cindral
