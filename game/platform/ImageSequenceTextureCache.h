#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace cindral {

class ImageSequencePlayer;

// The flip-book sheets every player of the World shares: each sheet is loaded from the
// resources once, whoever asks first, and unloaded when its last user lets it go.
class ImageSequenceTextureCache : public engine::WorldModule {
 public:
  // The sheet's texture (none when the resources have none); the player becomes a user.
  static engine::Texture* Acquire(const std::string& name, const ImageSequencePlayer& player);
  // The player stops using the sheet; the last user's release unloads it.
  static void Release(const std::string& name, const ImageSequencePlayer& player);
  static void ReleaseAll(const ImageSequencePlayer& player);

  // How many players use the sheet, and whether it is loaded now.
  static int UserCount(const std::string& name);
  static bool IsLoaded(const std::string& name);

 private:
  struct Entry {
    engine::Ref<engine::Texture> texture;
    std::vector<int> users;  // instance ids of the players
  };

  static ImageSequenceTextureCache* Current();

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace cindral
