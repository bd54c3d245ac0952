#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// The driven mechanisms: components that follow a rotating or sliding driver, and the cogs.
void RegisterDrivenTypes(engine::TypeRegistry& registry);

}  // namespace cindral
