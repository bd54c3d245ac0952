#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// The path slider's event component, the unique body lists and the receiver slots.
void RegisterPathEventTypes(engine::TypeRegistry& registry);

}  // namespace cindral
