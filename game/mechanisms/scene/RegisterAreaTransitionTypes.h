#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// The view and vane items, the screen transitions, the area entry and area-complete screens,
// the planar mirror and the shading ramp.
void RegisterAreaTransitionTypes(engine::TypeRegistry& registry);

}  // namespace cindral
