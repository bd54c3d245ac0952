/*
 * Stores the declared parameters in the order they were added and registers them, with the asset's
 * name, as loadable fields.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

// Duplicate names are kept; Animator then finds the first.
void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
  parameters_.push_back(std::move(parameter));
}

void AnimatorController::RegisterType(TypeBuilder<AnimatorController>& t) {
  t.Property("name", &Object::Name, &Object::SetName)
      .Field("parameters", &AnimatorController::parameters_);
}

}  // namespace engine
