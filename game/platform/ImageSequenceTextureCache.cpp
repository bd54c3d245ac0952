/*
 * Keeps one texture per sheet name with the instance ids of the players that use it, loading on
 * demand and unloading when the last id goes. The state belongs to the current World, so the
 * static calls look it up first and do nothing, or give an empty answer, when there is no World.
 * An entry stays in the map after its texture is unloaded, and a later Acquire loads it again.
 */
#include "game/platform/ImageSequenceTextureCache.h"

#include <algorithm>

#include "engine/io/Resources.h"
#include "game/platform/ImageSequencePlayer.h"

namespace cindral {

ImageSequenceTextureCache* ImageSequenceTextureCache::Current() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<ImageSequenceTextureCache>() : nullptr;
}

engine::Texture* ImageSequenceTextureCache::Acquire(const std::string& name,
                                                    const ImageSequencePlayer& player) {
  ImageSequenceTextureCache* cache = Current();
  if (cache == nullptr) return nullptr;
  Entry& entry = cache->entries_[name];
  // A load that found nothing leaves the reference empty, so the next Acquire tries again.
  if (!entry.texture) entry.texture = engine::Resources::Load<engine::Texture>(name);
  int id = player.InstanceId();
  // A player is listed once however often it asks, so a single Release undoes all of its Acquire
  // calls.
  if (std::find(entry.users.begin(), entry.users.end(), id) == entry.users.end()) {
    entry.users.push_back(id);
  }
  return entry.texture.Get();
}

void ImageSequenceTextureCache::Release(const std::string& name,
                                        const ImageSequencePlayer& player) {
  ImageSequenceTextureCache* cache = Current();
  if (cache == nullptr) return;
  auto it = cache->entries_.find(name);
  if (it == cache->entries_.end()) return;
  Entry& entry = it->second;
  std::erase(entry.users, player.InstanceId());
  if (entry.users.empty() && entry.texture) {
    // The pointer is taken before the reference is cleared, as UnloadAsset still needs it; the
    // entry no longer refers to the texture when it is unloaded.
    engine::Texture* texture = entry.texture.Get();
    entry.texture = nullptr;
    engine::Resources::UnloadAsset(texture);
  }
}

void ImageSequenceTextureCache::ReleaseAll(const ImageSequencePlayer& player) {
  ImageSequenceTextureCache* cache = Current();
  if (cache == nullptr) return;
  std::vector<std::string> names;
  names.reserve(cache->entries_.size());
  for (const auto& [name, entry] : cache->entries_) names.push_back(name);
  // Names the player never used are passed too; removing an id that is not listed changes nothing.
  for (const auto& name : names) Release(name, player);
}

int ImageSequenceTextureCache::UserCount(const std::string& name) {
  ImageSequenceTextureCache* cache = Current();
  if (cache == nullptr) return 0;
  auto it = cache->entries_.find(name);
  return it == cache->entries_.end() ? 0 : static_cast<int>(it->second.users.size());
}

bool ImageSequenceTextureCache::IsLoaded(const std::string& name) {
  ImageSequenceTextureCache* cache = Current();
  if (cache == nullptr) return false;
  auto it = cache->entries_.find(name);
  return it != cache->entries_.end() && it->second.texture;
}

}  // namespace cindral
