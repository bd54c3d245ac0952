/*
 * Fills the type registry with the animation enums and classes under the text names that data
 * files use. Each enum entry pairs such a name with its value, and each class is registered by the
 * name given as an asset's or component's "type".
 */
#include "engine/anim/RegisterAnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry) {
  // The strings are part of the data format: renaming an enumerator in C++ is harmless as long as
  // its string here stays the same.
  registry.RegisterEnum<WrapMode>("WrapMode", {{"Default", WrapMode::Default},
                                               {"Once", WrapMode::Once},
                                               {"Clamp", WrapMode::Clamp},
                                               {"Loop", WrapMode::Loop},
                                               {"PingPong", WrapMode::PingPong},
                                               {"ClampForever", WrapMode::ClampForever}});
  registry.RegisterEnum<PlayMode>(
      "PlayMode", {{"StopSameLayer", PlayMode::StopSameLayer}, {"StopAll", PlayMode::StopAll}});
  registry.RegisterEnum<AnimationBlendMode>(
      "AnimationBlendMode",
      {{"Blend", AnimationBlendMode::Blend}, {"Additive", AnimationBlendMode::Additive}});
  // The names leave out the k prefix of the enumerators, so data says "Int" for kInt.
  registry.RegisterEnum<AnimationEventArgument>("AnimationEventArgument",
                                                {{"None", AnimationEventArgument::kNone},
                                                 {"Int", AnimationEventArgument::kInt},
                                                 {"Float", AnimationEventArgument::kFloat},
                                                 {"String", AnimationEventArgument::kString},
                                                 {"Object", AnimationEventArgument::kObject}});
  // Read for the "type" field of a controller's parameter, as in {"name": "Pull", "type": "Bool"}.
  // A new parameter type needs an entry here as well as a case in Animator's TypeText.
  registry.RegisterEnum<AnimatorControllerParameterType>(
      "AnimatorControllerParameterType", {{"Float", AnimatorControllerParameterType::Float},
                                          {"Int", AnimatorControllerParameterType::Int},
                                          {"Bool", AnimatorControllerParameterType::Bool},
                                          {"Trigger", AnimatorControllerParameterType::Trigger}});
  registry.Register<AnimationClip>("AnimationClip");
  registry.Register<AnimatorController>("AnimatorController");
  registry.Register<Animation>("Animation");
  registry.Register<Animator>("Animator");
}

}  // namespace engine
