/*
 * Keeps one callable per animation stage and runs the set ones in enum order, so cutscenes come
 * before playables; out-of-range stages are ignored.
 */
#include "engine/scene/AnimationStep.h"

namespace engine {

AnimationStep* AnimationStep::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<AnimationStep>() : nullptr;
}

void AnimationStep::Set(Stage stage, std::function<void()> work) {
  if (stage >= 0 && stage < kStageCount) stages_[stage] = std::move(work);
}

void AnimationStep::Animate() {
  for (const auto& stage : stages_) {
    if (stage) stage();
  }
}

}  // namespace engine
