/*
 * Keeps the list of tags as a module of the current World, so tags defined in one World do not
 * show in another. With no current World, lookups find nothing and definitions are dropped.
 */
#include "engine/scene/TagManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct TagState : WorldModule {
  std::vector<std::string> tags{TagManager::kUntagged, "Respawn", "Finish", "EditorOnly",
                                "MainCamera", "Player", "GameController"};
};

}  // namespace

bool TagManager::IsDefined(const std::string& tag) {
  World* world = World::Current();
  if (world == nullptr) return false;
  const std::vector<std::string>& tags = world->Module<TagState>().tags;
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void TagManager::Define(const std::string& tag) {
  World* world = World::Current();
  if (world == nullptr) return;
  if (tag.empty()) {
    Log::Warning("An empty tag cannot be defined");
    return;
  }
  // A tag already present is skipped, so defining it twice leaves one entry; new tags follow the
  // built-in ones.
  if (!IsDefined(tag)) world->Module<TagState>().tags.push_back(tag);
}

// Returns a copy, so changing the result does not change the defined tags.
std::vector<std::string> TagManager::Tags() {
  World* world = World::Current();
  return world != nullptr ? world->Module<TagState>().tags : std::vector<std::string>();
}

}  // namespace engine
