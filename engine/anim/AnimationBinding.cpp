/*
 * Turns the property a curve names by text into a handle on a live object, then moves single
 * floats through that handle. Bind walks from the root to the named child, settles on a transform
 * axis, the enabled flag or a registered field, and records the target with its kind. Read and
 * Write switch on that kind and cast the target unchecked, so they rely on Bind having matched the
 * two. A failed lookup leaves the kind at kNone, which Read answers with 0 and Write ignores.
 */
#include "engine/anim/AnimationBinding.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Goes down one child name per path part: "Lid/Hinge" looks for Lid under the root, then Hinge
// under Lid. Among children of one name the first that is not destroyed is taken, with no way
// back: if it lacks the next part the result is null, even when a sibling of the same name has it.
GameObject* FindBelow(GameObject* root, const std::string& path) {
  if (path.empty()) return root;
  GameObject* at = root;
  for (const std::string& part : Split(path, '/')) {
    GameObject* next = nullptr;
    for (const auto& child : at->Children()) {
      if (!child->IsDestroyed() && child->Name() == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return at;
}

// "localPosition.x" -> kind and axis; false when it is not a transform property.
bool ParseTransformProperty(const std::string& property, AnimationBinding::Kind& kind,
                            int& axis) {
  size_t dot = property.rfind('.');
  // Exactly one character must follow the last dot: in "localPosition.x" the dot is at 13 and the
  // size is 15.
  if (dot == std::string::npos || dot + 2 != property.size()) return false;
  std::string head = property.substr(0, dot);
  char c = property[dot + 1];
  if (head == "localPosition" || head == "m_LocalPosition") {
    kind = AnimationBinding::Kind::kPosition;
  } else if (head == "localRotation" || head == "m_LocalRotation") {
    kind = AnimationBinding::Kind::kRotation;
  } else if (head == "localScale" || head == "m_LocalScale") {
    kind = AnimationBinding::Kind::kScale;
  } else {
    return false;
  }
  switch (c) {
    case 'x': axis = 0; break;
    case 'y': axis = 1; break;
    case 'z': axis = 2; break;
    case 'w': axis = 3; break;
    default: return false;
  }
  // Only a quaternion has a w. For "localPosition.w" kind and axis are already set when this gives
  // false, so a caller must not use them then.
  return axis < 3 || kind == AnimationBinding::Kind::kRotation;
}

float& Element(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float& Element(Quaternion& q, int axis) {
  return axis == 0 ? q.x : axis == 1 ? q.y : axis == 2 ? q.z : q.w;
}

}  // namespace

AnimationBinding AnimationBinding::Bind(GameObject* root, const AnimationClipCurve& curve) {
  AnimationBinding binding;
  if (root == nullptr || root->IsDestroyed()) return binding;
  GameObject* object = FindBelow(root, curve.path);
  if (object == nullptr) return binding;
  binding.owner_ = object->GetTransform();
  if (curve.type.empty() || curve.type == "Transform") {
    Kind kind = Kind::kNone;
    int axis = 0;
    if (!ParseTransformProperty(curve.property, kind, axis)) return binding;
    binding.target_ = object->GetTransform();
    binding.kind_ = kind;
    binding.axis_ = axis;
    return binding;
  }
  Component* component = object->GetComponent(curve.type);
  if (component == nullptr) return binding;
  // Tested before the field lookup, so a registered field named enabled is not reached.
  if (curve.property == "enabled" || curve.property == "m_Enabled") {
    // Read and Write cast the target to Behaviour statically, so another sort of component has to
    // be turned away here.
    if (dynamic_cast<Behaviour*>(component) == nullptr) return binding;
    binding.target_ = component;
    binding.kind_ = Kind::kEnabled;
    return binding;
  }
  const TypeInfo* type = component->Type();
  const FieldInfo* field = type != nullptr ? type->FindField(curve.property) : nullptr;
  if (field == nullptr) return binding;
  FieldKind k = field->type.kind;
  // Read and Write convert just these three kinds to and from a float.
  if (k != FieldKind::kFloat && k != FieldKind::kInt && k != FieldKind::kBool) return binding;
  binding.target_ = component;
  binding.kind_ = Kind::kField;
  binding.field_ = field;
  return binding;
}

float AnimationBinding::Read() const {
  Object* target = target_.Get();
  if (target == nullptr) return 0.0f;
  switch (kind_) {
    case Kind::kPosition: {
      Vector3 v = static_cast<Transform*>(target)->LocalPosition();
      return Element(v, axis_);
    }
    case Kind::kRotation: {
      Quaternion q = static_cast<Transform*>(target)->LocalRotation();
      return Element(q, axis_);
    }
    case Kind::kScale: {
      Vector3 v = static_cast<Transform*>(target)->LocalScale();
      return Element(v, axis_);
    }
    case Kind::kEnabled:
      return static_cast<Behaviour*>(target)->Enabled() ? 1.0f : 0.0f;
    case Kind::kField: {
      Variant v = field_->get(*target);
      float f = 0.0f;
      int i = 0;
      bool b = false;
      if (v.TryGet(f)) return f;
      if (v.TryGet(i)) return static_cast<float>(i);
      if (v.TryGet(b)) return b ? 1.0f : 0.0f;
      return 0.0f;
    }
    case Kind::kNone:
      break;
  }
  return 0.0f;
}

void AnimationBinding::Write(float value) const {
  Object* target = target_.Get();
  // A NaN or infinity is dropped and the property keeps its last value.
  if (target == nullptr || !std::isfinite(value)) return;
  switch (kind_) {
    case Kind::kPosition: {
      auto* t = static_cast<Transform*>(target);
      // Reads the whole vector first so that the other two axes keep their values.
      Vector3 v = t->LocalPosition();
      Element(v, axis_) = value;
      t->SetLocalPosition(v);
      return;
    }
    case Kind::kRotation:
      return;  // whole quaternions only: AnimationPose gathers the parts
    case Kind::kScale: {
      auto* t = static_cast<Transform*>(target);
      Vector3 v = t->LocalScale();
      Element(v, axis_) = value;
      t->SetLocalScale(v);
      return;
    }
    case Kind::kEnabled:
      static_cast<Behaviour*>(target)->SetEnabled(value > 0.5f);
      return;
    case Kind::kField:
      switch (field_->type.kind) {
        case FieldKind::kFloat: field_->set(*target, Variant(value)); break;
        case FieldKind::kInt:
          // Rounds halves away from zero: 2.5 writes 3 and -2.5 writes -3.
          field_->set(*target, Variant(static_cast<int>(std::lround(value))));
          break;
        // Bind admits no fourth kind, so what remains is bool; 0.5 itself writes false.
        default: field_->set(*target, Variant(value > 0.5f)); break;
      }
      return;
    case Kind::kNone:
      return;
  }
}

std::string DescribeCurve(const AnimationClipCurve& curve) {
  return Str(curve.path.empty() ? std::string("(self)") : curve.path, " ",
             curve.type.empty() ? std::string("Transform") : curve.type, ".", curve.property);
}

}  // namespace engine
