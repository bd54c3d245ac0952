/*
 * Registers the component types of three level graphs by name; a second call finds
 * ArtRoomComponent already in the registry and returns before registering any of them again.
 */
#include "game/levels/artroom/RegisterArtRoomTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/artroom/ART_FinalItem.h"
#include "game/levels/artroom/ArtRoom.h"
#include "game/levels/artroom/AtticFinal.h"

namespace cindral::levels {

void RegisterArtRoomTypes(engine::TypeRegistry& registry) {
  if (registry.Find("ArtRoomComponent") != nullptr) return;
  registry.Register<ART_FinalItemComponent>("ART_FinalItemComponent");
  registry.Register<ArtRoomComponent>("ArtRoomComponent");
  registry.Register<AtticFinalComponent>("AtticFinalComponent");
}

}  // namespace cindral::levels
