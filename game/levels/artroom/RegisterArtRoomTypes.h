#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral::levels {

// The art room's graph component types and the attic's.
void RegisterArtRoomTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
