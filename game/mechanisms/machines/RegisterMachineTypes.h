#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// The lever-, valve- and button-driven machines and what they need of the scene effects.
void RegisterMachineTypes(engine::TypeRegistry& registry);

}  // namespace cindral
