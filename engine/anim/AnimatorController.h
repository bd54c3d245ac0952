#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A parameter an animator controller declares, with its default.
struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float default_float = 0.0f;
  int default_int = 0;
  bool default_bool = false;

  static void RegisterStruct(StructBuilder<AnimatorControllerParameter>& b) {
    b.Field("name", &AnimatorControllerParameter::name)
        .Field("type", &AnimatorControllerParameter::type)
        .Field("defaultFloat", &AnimatorControllerParameter::default_float)
        .Field("defaultInt", &AnimatorControllerParameter::default_int)
        .Field("defaultBool", &AnimatorControllerParameter::default_bool);
  }
};

// The asset an Animator runs: here only its parameters. A data asset:
//   {"type": "AnimatorController", "fields": {"name": "Lever", "parameters": [
//     {"name": "Pull", "type": "Bool"}]}}
class AnimatorController : public Object {
 public:
  AnimatorController();
  ~AnimatorController() override;

  const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }
  void AddParameter(AnimatorControllerParameter parameter);

  static void RegisterType(TypeBuilder<AnimatorController>& t);

 private:
  std::vector<AnimatorControllerParameter> parameters_;
};

}  // namespace engine
