#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

struct AnimationClipCurve;
struct FieldInfo;
class GameObject;
class Transform;

// A curve's property found on an object: what a sample writes to.
class AnimationBinding {
 public:
  enum class Kind { kNone, kPosition, kRotation, kScale, kEnabled, kField };

  // Finds the property a curve names below the root; an unbound binding when there is none.
  static AnimationBinding Bind(GameObject* root, const AnimationClipCurve& curve);

  bool IsBound() const { return kind_ != Kind::kNone && target_.Get() != nullptr; }
  Object* Target() const { return target_.Get(); }
  Kind GetKind() const { return kind_; }
  int Axis() const { return axis_; }
  // The transform of the bound object (mixing transforms limit by it).
  Transform* OwnerTransform() const { return owner_.Get(); }

  float Read() const;
  // Rotations are written whole by AnimationPose; this ignores them.
  void Write(float value) const;
  // Same property: two curves that write it blend into one value.
  bool SameProperty(const AnimationBinding& other) const {
    return target_ == other.target_ && kind_ == other.kind_ && axis_ == other.axis_ &&
           field_ == other.field_;
  }

 private:
  Ref<Object> target_;
  Ref<Transform> owner_;
  Kind kind_ = Kind::kNone;
  int axis_ = 0;
  const FieldInfo* field_ = nullptr;
};

// Text naming a curve in warnings: "Lid/Hinge Transform.localPosition.x".
std::string DescribeCurve(const AnimationClipCurve& curve);

}  // namespace engine
