#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { kWorld, kSelf };

// Position, rotation and scale of a GameObject, relative to its parent. The hierarchy itself
// belongs to GameObject (which owns its children); Transform reads it from there.
class Transform : public Component {
 public:
  Transform();

  // Hierarchy.
  Transform* Parent() const;
  // world_position_stays keeps the world pose (the default, as the engine does).
  void SetParent(Transform* parent, bool world_position_stays = true);
  Transform* Root() const;
  int ChildCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform* parent) const;
  // A child by name or by a relative path "a/b/c"; inactive children included.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  // Local pose.
  const Vector3& LocalPosition() const { return local_position_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& LocalScale() const { return local_scale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& euler);

  // World pose.
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& euler);
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  void SetForward(const Vector3& forward);
  void SetUp(const Vector3& up);
  void SetRight(const Vector3& right);

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;

  // Points honour position, rotation and scale; directions rotation only; vectors rotation and
  // scale.
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void Translate(const Vector3& translation, Space relative_to = Space::kSelf);
  void Rotate(const Vector3& euler, Space relative_to = Space::kSelf);
  void Rotate(const Vector3& axis, float angle, Space relative_to = Space::kSelf);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& target, const Vector3& world_up = Vector3::Up());
  void LookAt(const Transform* target, const Vector3& world_up = Vector3::Up());

  // Set by the engine whenever the pose changes; components clear it when they have used it.
  bool HasChanged() const { return has_changed_; }
  void SetHasChanged(bool changed) { has_changed_ = changed; }
  // Moves on whenever the world pose may have changed (this transform's or an ancestor's), so
  // what a component derives from the pose can tell whether it still holds.
  uint64_t PoseVersion() const { return pose_version_; }

  static void RegisterType(TypeBuilder<Transform>& t);

 private:
  friend class ObjectFactory;

  void MarkChanged();
  // World values are cached and rebuilt when this or an ancestor changed.
  void UpdateWorld() const;
  void UpdateInverse() const;
  Vector3 InverseTransformPointSlow(const Vector3& point) const;
  Vector3 InverseTransformVectorSlow(const Vector3& vector) const;

  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_;
  bool has_changed_ = true;
  uint64_t pose_version_ = 0;

  mutable bool world_dirty_ = true;
  mutable bool inverse_dirty_ = true;
  mutable bool inverse_ok_ = false;  // false when a zero scale makes the matrix singular
  mutable Matrix4x4 local_to_world_;
  mutable Matrix4x4 world_to_local_;
  mutable Quaternion world_rotation_;
  mutable Vector3 lossy_scale_;
};

}  // namespace engine
