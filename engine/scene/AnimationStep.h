#pragma once

#include <array>
#include <functional>

#include "engine/scene/World.h"

namespace engine {

// Orders the animation step of the frame. Libraries above the scene hand it their work for the
// step; it runs them in stage order, whatever order their modules were made in.
class AnimationStep : public WorldModule {
 public:
  enum Stage { kCutscenes, kPlayables, kLegacyStates, kParticles, kStageCount };

  // The current World's, made when missing; null without a World.
  static AnimationStep* Current();

  // Sets the work of a stage (replacing what it had).
  void Set(Stage stage, std::function<void()> work);

  void Animate() override;

 private:
  std::array<std::function<void()>, kStageCount> stages_;
};

}  // namespace engine
