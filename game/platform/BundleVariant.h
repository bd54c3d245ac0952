#pragma once

namespace cindral {

// The two builds of a bundle with variants; the high-end one follows the graphics settings.
enum class BundleVariant { kStandard = 0, kHighEnd = 1 };

}  // namespace cindral
