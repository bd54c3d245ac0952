#pragma once

namespace cindral::levels {

// The title key every tutorial line is shown under (both tutorial graphs use it).
inline constexpr const char* kTutorialLineTitle = "TUT_TITLE";

}  // namespace cindral::levels
