/*
 * Keeps an animator's parameter values in one list that is copied from the controller's
 * declarations on first use. Each getter, setter and trigger call goes through Find, which builds
 * the list if needed, looks the id up and checks its type. A failed lookup logs a warning, after
 * which setters do nothing and getters return 0 or false. All four parameter types share one float
 * per entry, with bools and triggers held as 0 or 1.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {
namespace {

// Used for the wording of Find's type warning; a value outside the enum gives "?" rather than
// failing.
const char* TypeText(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
  }
  return "?";
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::StringToHash(const std::string& name) {
  // FNV-1a: fixed, so ids are the same in every run and on every platform.
  uint32_t hash = 2166136261u;
  // Reading the bytes as unsigned keeps non-ASCII names at the same id whether the platform's char
  // is signed or not. The unsigned multiplication wraps by definition, and the final cast means an
  // id may be negative.
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
  controller_ = controller;
  // Only marks the list as stale; the next access rebuilds it. Setting the same controller again
  // therefore also discards all values set so far.
  parameters_built_ = false;
}

void Animator::EnsureParameters() {
  if (parameters_built_) return;
  // Set before the controller is checked, so an animator without one settles on an empty list
  // instead of retrying at each call.
  parameters_built_ = true;
  values_.clear();
  const AnimatorController* controller = controller_.Get();
  if (controller == nullptr) return;
  for (const auto& p : controller->Parameters()) {
    Value v;
    v.id = StringToHash(p.name);
    v.parameter = p;
    switch (p.type) {
      case AnimatorControllerParameterType::Float: v.number = p.default_float; break;
      case AnimatorControllerParameterType::Int:
        v.number = static_cast<float>(p.default_int);
        break;
      // Bool and Trigger both start from default_bool, so a trigger can be declared as already
      // set.
      default: v.number = p.default_bool ? 1.0f : 0.0f; break;
    }
    values_.push_back(std::move(v));
  }
}

Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type, const char* what) {
  EnsureParameters();
  for (auto& v : values_) {
    if (v.id != id) continue;
    // Bool and Trigger stand in for each other: SetBool on a Trigger parameter works. Float and
    // Int do not mix, so GetFloat on an Int parameter warns and returns 0.
    bool bool_like = type == AnimatorControllerParameterType::Bool ||
                     type == AnimatorControllerParameterType::Trigger;
    bool matches = v.parameter.type == type ||
                   (bool_like && (v.parameter.type == AnimatorControllerParameterType::Bool ||
                                  v.parameter.type == AnimatorControllerParameterType::Trigger));
    if (matches) return &v;
    Log::Warning(Str("Animator.", what, ": parameter '", v.parameter.name, "' is a ",
                     TypeText(v.parameter.type), ", not a ", TypeText(type)),
                 this);
    // The first entry with the id decides; a later one with the same id is not tried, even if its
    // type would fit.
    return nullptr;
  }
  Log::Warning(Str("Animator.", what, ": parameter with id ", id, " does not exist"), this);
  return nullptr;
}

float Animator::GetFloat(int id) {
  Value* v = Find(id, AnimatorControllerParameterType::Float, "GetFloat");
  return v != nullptr ? v->number : 0.0f;
}

void Animator::SetFloat(int id, float value) {
  // Checked before the lookup, so a NaN or infinity never reaches the stored values and logs this
  // error whether or not the id exists.
  if (!std::isfinite(value)) {
    Log::Error(Str("Animator.SetFloat refused the value ", value), this);
    return;
  }
  if (Value* v = Find(id, AnimatorControllerParameterType::Float, "SetFloat")) v->number = value;
}

int Animator::GetInteger(int id) {
  Value* v = Find(id, AnimatorControllerParameterType::Int, "GetInteger");
  return v != nullptr ? static_cast<int>(v->number) : 0;
}

void Animator::SetInteger(int id, int value) {
  if (Value* v = Find(id, AnimatorControllerParameterType::Int, "SetInteger"))
    v->number = static_cast<float>(value);
}

bool Animator::GetBool(int id) {
  Value* v = Find(id, AnimatorControllerParameterType::Bool, "GetBool");
  return v != nullptr && v->number != 0.0f;
}

void Animator::SetBool(int id, bool value) {
  if (Value* v = Find(id, AnimatorControllerParameterType::Bool, "SetBool"))
    v->number = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(int id) {
  if (Value* v = Find(id, AnimatorControllerParameterType::Trigger, "SetTrigger"))
    v->number = 1.0f;
}

void Animator::ResetTrigger(int id) {
  if (Value* v = Find(id, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
    v->number = 0.0f;
}

bool Animator::IsTriggerSet(int id) {
  Value* v = Find(id, AnimatorControllerParameterType::Trigger, "IsTriggerSet");
  return v != nullptr && v->number != 0.0f;
}

int Animator::ParameterCount() {
  EnsureParameters();
  return static_cast<int>(values_.size());
}

const AnimatorControllerParameter* Animator::GetParameter(int index) {
  EnsureParameters();
  if (index < 0 || index >= static_cast<int>(values_.size())) return nullptr;
  // Points into values_, so it holds only until the list is next rebuilt, which a change of
  // controller brings about. It carries the declared defaults, not the current value.
  return &values_[static_cast<size_t>(index)].parameter;
}

void Animator::RegisterType(TypeBuilder<Animator>& t) {
  t.Base<Behaviour>().Field("runtimeAnimatorController", &Animator::controller_);
}

}  // namespace engine
