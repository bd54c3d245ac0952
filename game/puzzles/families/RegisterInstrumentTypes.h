#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// The drawn, keyed, aimed and scraped puzzle items (symbol panel, telegraph record, telescope,
// texture erase) and their saved records.
void RegisterInstrumentTypes(engine::TypeRegistry& registry);

}  // namespace cindral
