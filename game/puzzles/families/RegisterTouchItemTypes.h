#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// The touch items, the turn key, the unscrew and the tracked path slider.
void RegisterTouchItemTypes(engine::TypeRegistry& registry);

}  // namespace cindral
