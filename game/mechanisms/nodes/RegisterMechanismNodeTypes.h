/*
 * Declares the registration entry point, with the registry type only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

void RegisterMechanismNodeTypes(engine::TypeRegistry& registry);

}  // namespace cindral
