#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// The level machines: box sequences, step sequences, lifts, drives and tuning pieces.
void RegisterMachineTypes(engine::TypeRegistry& registry);

}  // namespace cindral
