#pragma once

namespace cindral::levels {

// Level data that more than one of the kitchen's graphs names, so it must stay equal across
// them. A name one graph alone uses stays beside that graph.

// The kitchen's scene, for hints addressed across scenes.
inline constexpr const char* kKitchenScene = "Kitchen";

}  // namespace cindral::levels
