#include "game/platform/RegisterPlatformTypes.h"

#include "game/platform/BundleManager.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/platform/StartupSceneLoader.h"
#include "game/platform/TwitterShare.h"

namespace cindral {

void RegisterPlatformTypes(engine::TypeRegistry& registry) {
  registry.Register<BundleManager>("BundleManager");
  registry.Register<ImageSequencePlayer>("ImageSequencePlayer");
  registry.Register<StartupSceneLoader>("StartupSceneLoader");
  registry.Register<TwitterShare>("TwitterShare");
}

}  // namespace cindral
