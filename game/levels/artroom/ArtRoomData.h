#pragma once

namespace cindral::levels {

// Level data that the art room's graphs and the attic's share. The attic's offering takes the
// art room's final item, and its hints point at that item's pickup and at the puzzle that
// reveals it, so these must stay equal across the graphs.
inline constexpr const char* kArtRoomScene = "ArtRoom";
inline constexpr const char* kAtticScene = "Attic";
// The art room's final item: the pickup's object and the inventory item it gives.
inline constexpr const char* kArtRoomFinalItem = "ART_Palette";
// The puzzle whose solve reveals the final item.
inline constexpr const char* kArtRoomFinalPuzzle = "ART_EaselLock";
// The third reward's pickup and the item it gives; the final item's collection uses it up.
inline constexpr const char* kArtRoomThirdReward = "ART_Varnish";
// The sealed jar, whose locked touch leaves the room. The final item's collection wakes it, so
// the room is never left without that item (the area cannot be entered again once left).
inline constexpr const char* kArtRoomSealedItem = "ART_SealedJar";
// The object carrying the inventory manager.
inline constexpr const char* kArtRoomInventoryHost = "Inventory";

}  // namespace cindral::levels
