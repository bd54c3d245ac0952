/*
 * Keeps an object's local position, rotation and scale, and derives its world pose from them on
 * demand. Changes go through MarkChanged, which flags the whole subtree as stale; world reads go
 * through UpdateWorld or UpdateInverse, which bring the ancestors up to date first and cache the
 * result. The hierarchy itself lives in the GameObjects: an object is owned by its parent's child
 * list or by its scene's root list, and SetParent moves that ownership along with the pose and the
 * active state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Division by a zero scale gives 0 instead of infinity or NaN, so (6, 5, 4) divided by (2, 0, 4)
// is (3, 0, 1).
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
  return Vector3(SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z));
}

// Finds the list that owns the object: its parent's children, or the scene's roots if it has no
// parent. Null means it has neither. The accessors return const lists, hence the casts; callers
// here do modify them.
std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject* object) {
  if (object->Parent() != nullptr)
    return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&object->Parent()->Children());
  if (object->GetScene() != nullptr)
    return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&object->GetScene()->Roots());
  return nullptr;
}

}  // namespace

Transform::Transform()
    : local_position_(Vector3::Zero()),
      local_rotation_(Quaternion::Identity()),
      local_scale_(Vector3::One()) {}

Transform* Transform::Parent() const {
  GameObject* o = GetGameObject();
  return (o != nullptr && o->parent_ != nullptr) ? o->parent_->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  GameObject* self = GetGameObject();
  if (self == nullptr || self->IsDestroyed()) return;
  // A destroyed parent counts as no parent, so the object becomes a root.
  if (parent != nullptr && parent->IsDestroyed()) parent = nullptr;
  if (parent == Parent()) return;
  // IsChildOf is also true for the transform itself, so this refuses self-parenting as well as
  // cycles.
  if (parent != nullptr && parent->IsChildOf(this)) {
    Log::Error(Str("Cannot make '", parent->GetGameObject()->Name(), "' the parent of '",
                   self->Name(), "': it is one of its children"),
               self);
    return;
  }
  Vector3 world_position;
  Quaternion world_rotation;
  Vector3 world_scale;
  // The world pose must be read before the links change, because these getters compute it through
  // the current parent.
  if (world_position_stays) {
    world_position = Position();
    world_rotation = Rotation();
    world_scale = LossyScale();
  }

  // Move ownership from the old container to the new one.
  std::vector<std::unique_ptr<GameObject>>* from = SiblingsOf(self);
  std::unique_ptr<GameObject> owned;
  if (from != nullptr) {
    auto it =
        std::find_if(from->begin(), from->end(),
                     [self](const std::unique_ptr<GameObject>& p) { return p.get() == self; });
    if (it != from->end()) {
      // The pointer is moved out first, so that erase removes an empty slot; erasing a slot that
      // still owned the object would destroy it.
      owned = std::move(*it);
      from->erase(it);
    }
  }
  if (!owned) {
    Log::Error("SetParent: the object is not in the hierarchy", self);
    return;
  }
  Scene* scene = self->scene_;
  if (parent != nullptr) {
    GameObject* parent_object = parent->GetGameObject();
    self->parent_ = parent_object;
    // Children always share their parent's scene, so the whole subtree changes scene with the
    // object.
    if (parent_object->scene_ != scene) self->SetSceneRecursive(parent_object->scene_);
    parent_object->children_.push_back(std::move(owned));
  } else {
    self->parent_ = nullptr;
    if (scene != nullptr) scene->AddRoot(std::move(owned));
  }

  // Solves for the local values that reproduce the saved world pose under the new parent: a world
  // scale of 6 under a parent scale of 3 becomes 2. If world_position_stays is false the local
  // values are kept, and the object may jump in the world.
  if (world_position_stays) {
    if (parent != nullptr) {
      local_position_ = parent->InverseTransformPoint(world_position);
      local_rotation_ = Quaternion::Inverse(parent->Rotation()) * world_rotation;
      local_scale_ = SafeDivide(world_scale, parent->LossyScale());
    } else {
      local_position_ = world_position;
      local_rotation_ = world_rotation;
      local_scale_ = world_scale;
    }
  }
  // Needed even when the local values did not change, since the cached world pose was built on the
  // former parent.
  MarkChanged();

  // The new place may change whether the object is active in the hierarchy.
  bool parent_active = self->parent_ != nullptr
                           ? self->parent_->ActiveInHierarchy()
                           : (self->scene_ != nullptr && self->scene_->IsLoaded());
  bool should_be_active = parent_active && self->ActiveSelf();
  World* world = World::Current();
  if (world != nullptr) {
    // Calls the World only when the state really changes; a move between two active places
    // triggers neither call.
    if (should_be_active && !self->ActiveInHierarchy()) {
      world->ActivateHierarchy(self);
    } else if (!should_be_active && self->ActiveInHierarchy()) {
      world->DeactivateHierarchy(self);
    }
  }
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (Transform* p = t->Parent()) t = p;
  return const_cast<Transform*>(t);
}

int Transform::ChildCount() const {
  GameObject* o = GetGameObject();
  return o != nullptr ? static_cast<int>(o->children_.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
  GameObject* o = GetGameObject();
  if (o == nullptr || index < 0 || index >= static_cast<int>(o->children_.size())) {
    Log::Error(Str("Transform child out of bounds: ", index), this);
    return nullptr;
  }
  return o->children_[index]->GetTransform();
}

int Transform::GetSiblingIndex() const {
  GameObject* self = GetGameObject();
  auto* siblings = SiblingsOf(self);
  if (siblings == nullptr) return 0;
  for (size_t i = 0; i < siblings->size(); ++i)
    if ((*siblings)[i].get() == self) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = GetGameObject();
  auto* siblings = SiblingsOf(self);
  if (siblings == nullptr) return;
  int current = GetSiblingIndex();
  // Any index is accepted and pulled into range. SetAsLastSibling relies on this: with four
  // siblings its huge index becomes 3.
  index = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  if (index == current) return;
  std::unique_ptr<GameObject> owned = std::move((*siblings)[current]);
  // Erasing before inserting makes index the final position. Moving B to 2 in A, B, C, D gives A,
  // C, D and then A, C, B, D.
  siblings->erase(siblings->begin() + current);
  siblings->insert(siblings->begin() + index, std::move(owned));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* parent) const {
  if (parent == nullptr) return false;
  // Starts at this transform, so a transform counts as its own child.
  for (const Transform* t = this; t != nullptr; t = t->Parent())
    if (t == parent) return true;
  return false;
}

// Walks down from this object, one name per level. Empty parts are skipped, so "A//B" means "A/B".
// Only the first living child of a given name is followed: if the rest of the path is missing
// below it, a namesake further on is not tried.
Transform* Transform::Find(std::string_view path) const {
  GameObject* o = GetGameObject();
  if (o == nullptr) return nullptr;
  std::vector<std::string> parts = Split(path, '/');
  GameObject* current = o;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (!child->IsDestroyed() && child->Name() == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return current->GetTransform();
}

// Takes the children from the last to the first and keeps their world poses. The count is read
// again on each pass because SetParent shrinks the list.
void Transform::DetachChildren() {
  while (ChildCount() > 0) GetChild(ChildCount() - 1)->SetParent(nullptr, true);
}

// Marks the whole subtree, because every descendant's world pose depends on this one. Together
// with UpdateWorld, which refreshes parents first, this keeps the rule that an up-to-date
// transform has no stale ancestor.
void Transform::MarkChanged() {
  has_changed_ = true;
  ++pose_version_;
  world_dirty_ = true;
  inverse_dirty_ = true;
  GameObject* o = GetGameObject();
  if (o == nullptr) return;
  for (const auto& child : o->children_) child->GetTransform()->MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& position) {
  local_position_ = position;
  MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  // Normalising here keeps rounding errors from building up when rotations are multiplied again
  // and again, as Rotate does.
  local_rotation_ = rotation.Normalized();
  MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
  local_scale_ = scale;
  MarkChanged();
}

Vector3 Transform::LocalEulerAngles() const { return local_rotation_.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& euler) {
  SetLocalRotation(Quaternion::Euler(euler));
}

void Transform::UpdateWorld() const {
  // Checking its own flag is enough, since a change in an ancestor would have set it too.
  if (!world_dirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
  Transform* parent = Parent();
  if (parent != nullptr) {
    parent->UpdateWorld();
    local_to_world_ = parent->local_to_world_ * local;
    world_rotation_ = parent->world_rotation_ * local_rotation_;
    // Multiplies the scales axis by axis, so 2 under 3 gives 6. The skew that a rotated child gets
    // under an unevenly scaled parent is not in this value, only in the matrix.
    lossy_scale_ = Vector3::Scale(parent->lossy_scale_, local_scale_);
  } else {
    local_to_world_ = local;
    world_rotation_ = local_rotation_;
    lossy_scale_ = local_scale_;
  }
  world_dirty_ = false;
  // The inverse belongs to the former matrix and has to be computed anew.
  inverse_dirty_ = true;
}

void Transform::UpdateInverse() const {
  UpdateWorld();
  if (!inverse_dirty_) return;
  float det = local_to_world_.Determinant();
  // A determinant near zero means some axis is flattened or tiny: a scale of 0.00001 on all three
  // axes gives about 1e-15 and counts as not invertible. world_to_local_ then keeps an old value,
  // so readers must check inverse_ok_ first.
  inverse_ok_ = std::isfinite(det) && std::fabs(det) > 1e-12f;
  if (inverse_ok_) world_to_local_ = local_to_world_.Inverse();
  // Cleared after a failure too, so the test is not repeated until the pose changes.
  inverse_dirty_ = false;
}

Vector3 Transform::Position() const {
  Transform* parent = Parent();
  // For a root the local position is the world position, so no matrix is needed.
  if (parent == nullptr) return local_position_;
  UpdateWorld();
  return local_to_world_.GetPosition();
}

void Transform::SetPosition(const Vector3& position) {
  Transform* parent = Parent();
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  UpdateWorld();
  return world_rotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  Transform* parent = Parent();
  // The world rotation is the parent's times the local one, so the parent's inverse goes on the
  // left to recover the local part.
  SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation
                                     : rotation);
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }

Vector3 Transform::LossyScale() const {
  UpdateWorld();
  return lossy_scale_;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::Forward() const { return Rotation() * Vector3::Forward(); }
Vector3 Transform::Right() const { return Rotation() * Vector3::Right(); }
Vector3 Transform::Up() const { return Rotation() * Vector3::Up(); }

void Transform::SetForward(const Vector3& forward) {
  SetRotation(Quaternion::LookRotation(forward));
}
void Transform::SetUp(const Vector3& up) {
  // The turn starts from the world axis, not from the present rotation, so any earlier spin about
  // that axis is lost. SetRight works the same way.
  SetRotation(Quaternion::FromToRotation(Vector3::Up(), up));
}
void Transform::SetRight(const Vector3& right) {
  SetRotation(Quaternion::FromToRotation(Vector3::Right(), right));
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  UpdateWorld();
  return local_to_world_;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  UpdateInverse();
  return inverse_ok_ ? world_to_local_ : local_to_world_.Inverse();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  UpdateWorld();
  return local_to_world_.MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  UpdateInverse();
  // When the matrix has no inverse, the transforms are undone one level at a time instead.
  return inverse_ok_ ? world_to_local_.MultiplyPoint3x4(point) : InverseTransformPointSlow(point);
}

// Step by step, so that a zero scale on one axis only loses that axis.
Vector3 Transform::InverseTransformPointSlow(const Vector3& point) const {
  Transform* parent = Parent();
  // The parent is undone first and chooses its own fast or slow path. With no rotation, local x 1
  // and scale 2, a parent-space x of 7 becomes (7 - 1) / 2 = 3.
  Vector3 p = parent != nullptr ? parent->InverseTransformPoint(point) : point;
  return SafeDivide(Quaternion::Inverse(local_rotation_) * (p - local_position_), local_scale_);
}

// Applies rotation only, so the length is kept; TransformVector applies scale as well, and neither
// adds the position.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  UpdateWorld();
  return local_to_world_.MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  UpdateInverse();
  return inverse_ok_ ? world_to_local_.MultiplyVector(vector) : InverseTransformVectorSlow(vector);
}

Vector3 Transform::InverseTransformVectorSlow(const Vector3& vector) const {
  Transform* parent = Parent();
  Vector3 v = parent != nullptr ? parent->InverseTransformVector(vector) : vector;
  // As for points, but without subtracting the position, since a vector has no place.
  return SafeDivide(Quaternion::Inverse(local_rotation_) * v, local_scale_);
}

void Transform::Translate(const Vector3& translation, Space relative_to) {
  if (relative_to == Space::kWorld) {
    SetPosition(Position() + translation);
  } else {
    // The offset is turned by the object's rotation but not scaled: a step of 1 covers one world
    // unit even at scale 2.
    SetPosition(Position() + TransformDirection(translation));
  }
}

void Transform::Rotate(const Vector3& euler, Space relative_to) {
  Quaternion q = Quaternion::Euler(euler);
  if (relative_to == Space::kSelf) {
    // Multiplying on the right turns about the object's own axes; the world branch multiplies on
    // the left to turn about the world's.
    SetLocalRotation(local_rotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relative_to) {
  if (relative_to == Space::kSelf) {
    SetLocalRotation(local_rotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the pivot and adds the pivot back. Half a turn about the y axis around x
  // 1 takes an object from x 3 to x -1: the offset 2 becomes -2.
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& world_up) {
  Vector3 direction = target - Position();
  // A target closer than about 1e-6 gives no usable direction, so the rotation is left as it is.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, world_up));
}

void Transform::LookAt(const Transform* target, const Vector3& world_up) {
  if (target == nullptr || target->IsDestroyed()) return;
  LookAt(target->Position(), world_up);
}

void Transform::RegisterType(TypeBuilder<Transform>& t) {
  // Registers the local values only, since the world ones are derived. Writes through these
  // properties use the ordinary setters, so they normalise the rotation and mark the subtree as
  // changed.
  t.Base<Component>()
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

}  // namespace engine
