#pragma once

#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// Level data that the foyer's graphs share. The foyer's receivers accept the two medallion
// items only in the state the medallion graphs give them, and the medallion graphs activate
// the foyer's medallion sockets through the cross-scene registry, so these must stay equal
// across the graphs.
inline constexpr const char* kFoyerScene = "Foyer";
// The state a medallion item is in once its medallion puzzle is solved.
inline constexpr const char* kMedallionFittedState = "Fitted";
// The item the foyer's first two receivers take, set by the foyer medallion.
inline constexpr const char* kFoyerMedallionItem = "FOY_MedallionA";
// The item the foyer's third and fourth receivers take, set by the hub medallion.
inline constexpr const char* kHubMedallionItem = "FOY_MedallionB";
// The foyer objects each medallion makes active.
inline constexpr const char* kFoyerMedallionSocket = "FOY_MedallionSocketA";
inline constexpr const char* kHubMedallionSocket = "FOY_MedallionSocketB";
// The object carrying the inventory manager.
inline constexpr const char* kFoyerInventoryHost = "Inventory";
// The puzzle item that releases the foyer's final item (also a cross-scene hint target, and
// woken by the doll's house).
inline constexpr const char* kFinalItemRelease = kFoyerFinalItemLock;
// The item that the final item uses up (also the name of its pickup in the foyer).
inline constexpr const char* kFinalItemKey = "FOY_CrankHandle";

}  // namespace cindral::levels
