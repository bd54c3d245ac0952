#pragma once

#include <array>
#include <string_view>

namespace cindral {

// Built-in reasons to hide an object; each is one bit of a mask, and its name is its hide key
// (names appear in save files, so they never change).
enum class VisibilityReason {
  kScript = 1,      // level scripts and cutscene clips
  kPlacedItem = 2,  // inventory receivers and the place-item node
};

// Every reason in ascending value order.
inline constexpr std::array<VisibilityReason, 2> kVisibilityReasons = {
    VisibilityReason::kScript, VisibilityReason::kPlacedItem};

constexpr std::string_view VisibilityReasonName(VisibilityReason reason) {
  switch (reason) {
    case VisibilityReason::kScript:
      return "Script";
    case VisibilityReason::kPlacedItem:
      return "PlacedItem";
  }
  return {};
}

}  // namespace cindral
