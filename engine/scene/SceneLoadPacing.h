#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

// Loads that take their time, per World: a scene held here is still being read, at the progress
// given (kept below 0.9), until it is released, and its load waits meanwhile like any load that
// is not done (holding the ones behind it). For tests and tools that need a slow storage.
class SceneLoadPacing : public WorldModule {
 public:
  // The current World's, made on first use; null without a World.
  static SceneLoadPacing* Current();

  void Hold(const std::string& scene_name, float progress);
  void Release(const std::string& scene_name);
  // The progress a load of the scene shows, or a negative value when it is not held.
  float HeldProgress(const std::string& scene_name) const;

 private:
  std::vector<std::pair<std::string, float>> held_;
};

}  // namespace engine
