#pragma once

namespace cindral::levels {

// Level data that graphs of different areas share, so it must stay equal across them: blackboard
// keys (an object name and a variable name each) and the names one area addresses in another.

// The doll's house's rings write the art room's dial positions: dial A1 under the vane board,
// the four C dials under the dial board.
inline constexpr const char* kVaneBoard = "DOL_VaneBoard";
inline constexpr const char* kDialBoard = "DOL_Blackboard";
inline constexpr const char* kDialC2Segment = "VaneSegment";
inline constexpr const char* kDialC3Segment = "DialA";
inline constexpr const char* kDialC4Segment = "DialB";
inline constexpr const char* kDialC1Segment = "DialC";

// The doll's house's link: written true when its linked ring is solved. Its object name is
// also dial A1's variable name under the vane board.
inline constexpr const char* kArtRoomLinkObject = "ART_Link";
inline constexpr const char* kArtRoomLinkVariable = "Placed";

// "art-room drop done": the art room writes true once its second receiver has taken its item;
// the doll's house reads it. Whichever of the two comes second activates the linked puzzle.
inline constexpr const char* kArtRoomDropDoneObject = "ART_Blackboard";
inline constexpr const char* kArtRoomDropDoneVariable = "DropDone";

// The hub: the game scene, which the scene loader loads by this name and where the doll's
// house's graph and its hints live. Every area that writes a state or a hint of the house
// addresses it by this scene.
inline constexpr const char* kHubScene = "Game";

// The doll's house's puzzle that the art room's drop and the doll's house's own link activate
// together; the art room holds an object of the same name in its own scene.
inline constexpr const char* kArtRoomLinkedPuzzle = "DOL_ArtLinkRing";

// The kitchen's scene, for hints other areas offer there.
inline constexpr const char* kKitchenScene = "Kitchen";

// The doll's house's event that starts the kitchen's water supply (sent when its receiver of the
// lens takes its item).
inline constexpr const char* kKitchenWaterPitEvent = "KIT_WaterPitOpened";

// The kitchen's pantry items the doll's house makes active across scenes, by the kitchen's scene
// name: the knob that opens the pantry and the bolt it replaces.
inline constexpr const char* kKitchenPantryKnob = "KIT_PantryKnob";
inline constexpr const char* kKitchenPantryBolt = "KIT_PantryBolt";

// The doll's house's event that reveals the kitchen's pantry (sent after its cutscene that
// follows the kitchen's first visit), and the one the kitchen sends when it is finished, which
// the doll's house compares to play its kitchen cutscene.
inline constexpr const char* kKitchenRevealEvent = "DOL_FlashDone";
inline constexpr const char* kKitchenFinishedEvent = "CUT_DOL_Kitchen";

// The event the art room sends as the player leaves it by its exit, which the doll's house
// compares to play its art-room cutscene.
inline constexpr const char* kArtRoomExitEvent = "CUT_DOL_ArtRoom";

// The kitchen's water pit writes true under these names once the garden's back wall runs; the
// back wall reads it when the garden loads. The back wall's second pickup is the water pit's
// hint target in the garden's scene.
inline constexpr const char* kWaterPitFlowObject = "KIT_WaterPit";
inline constexpr const char* kWaterPitFlowVariable = "GardenFlowing";
inline constexpr const char* kGardenBackWallPickup = "GAR_BackWallPickupB";

// Every area's final item: the object whose inventory manager opens the examine view, and the
// clip its display object plays to reveal the item.
inline constexpr const char* kInventoryHost = "Inventory";
inline constexpr const char* kFinalItemRevealClip = "FinalItemReveal";

}  // namespace cindral::levels

namespace cindral::levels {

// The Japanese area's cicada: the inventory item the garden's final item opens in the examine
// view and the cicada gives its new state, and the hint both make available by scene and name.
inline constexpr const char* kCicadaItem = "JPN_CicadaItem";
inline constexpr const char* kCicadaHintScene = "Japan";
inline constexpr const char* kCicadaHintObject = "JPN_CicadaHint";

}  // namespace cindral::levels
