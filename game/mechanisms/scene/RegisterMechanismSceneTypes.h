/*
 * Declares the call that registers the scene mechanisms and area transitions.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

void RegisterMechanismSceneTypes(engine::TypeRegistry& registry);

}  // namespace cindral
