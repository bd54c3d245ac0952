/*
 * Keeps a list of scene names with a progress value, which SceneSystem::Advance reads to stall a
 * load while its name is listed. Holding a name again updates its entry instead of adding a second
 * one.
 */
#include "engine/scene/SceneLoadPacing.h"

#include <algorithm>
#include <cmath>

namespace engine {

SceneLoadPacing* SceneLoadPacing::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<SceneLoadPacing>() : nullptr;
}

void SceneLoadPacing::Hold(const std::string& scene_name, float progress) {
  // Not a number reads as nothing read yet; a held load never shows as read.
  float shown = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 0.89f);
  for (auto& [name, value] : held_) {
    if (name == scene_name) {
      value = shown;
      return;
    }
  }
  held_.emplace_back(scene_name, shown);
}

void SceneLoadPacing::Release(const std::string& scene_name) {
  std::erase_if(held_, [&scene_name](const auto& held) { return held.first == scene_name; });
}

float SceneLoadPacing::HeldProgress(const std::string& scene_name) const {
  for (const auto& [name, value] : held_)
    if (name == scene_name) return value;
  // Lies outside the 0 to 0.89 that Hold stores, so a load held at 0 still counts as held.
  return -1.0f;
}

}  // namespace engine
