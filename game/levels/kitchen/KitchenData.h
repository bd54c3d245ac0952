#pragma once

#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// Level data that more than one of the kitchen's graphs names, so it must stay equal across
// them. A name one graph alone uses stays beside that graph.

// The water pit's way in, the slot at its edge that takes the hook (the pit's first receiver):
// the stove offers its hint once the kettle is taken, and only while the slot waits, since the
// hook hung puts the slot to sleep and the hint with it.
inline constexpr const char* kWaterPitWayIn = "KIT_PitHookSlot";
// The water pit's own hint object, by its bell pulls: the pit offers it once its grille opens
// onto the bells and withdraws it once they are rung.
inline constexpr const char* kWaterPitHinted = "KIT_PitBellPulls";

}  // namespace cindral::levels

namespace cindral::levels::kitchen {

// The kitchen's area graph. The three event names are the ones the doll's house sends and
// compares (the maritime area also looks for the reveal).
inline constexpr const char* kWaterPitEvent = kKitchenWaterPitEvent;
inline constexpr const char* kRevealEvent = kHouseFlashEvent;
inline constexpr const char* kFinishedEvent = kKitchenFinishedEvent;
inline constexpr const char* kCommandA = "Open the water pit";
inline constexpr const char* kCommandB = "Reveal the pantry";

// The doll's house activates the first item and its predecessor across scenes; the separate
// item is the tray the maritime dumbwaiter makes active.
inline constexpr const char* kFirstItem = kKitchenPantryKnob;
inline constexpr const char* kFirstItemPartner = "KIT_PantryKnobTurned";
inline constexpr const char* kPredecessorItem = kKitchenPantryBolt;
inline constexpr const char* kSuccessorItem = "KIT_PantryShelf";
inline constexpr const char* kSeparateItem = kDumbwaiterTray;
inline constexpr const char* kPickupA = "KIT_PantryJarPickup";
inline constexpr const char* kPickupB = "KIT_PantryKeyPickup";
inline constexpr const char* kRevealed = "KIT_PantryDoor";
inline constexpr const char* kRevealFace = "KIT_FacePantry";
inline constexpr const char* kCutsceneFace = "KIT_FacePantryInside";
inline constexpr const char* kFirstCutscene = "KIT_PantryCutscene";
inline constexpr const char* kAfterCutscenePair[] = {"KIT_PantryDust", "KIT_PantryLight"};
inline constexpr const char* kPickupBPair[] = {"KIT_PantryHook", "KIT_PantryHookEmpty"};
inline constexpr const char* kSharedLockFace = "KIT_FacePantryShelf";
inline constexpr const char* kPickupAFace = "KIT_FacePantryJar";
inline constexpr const char* kEndHidden = "KIT_KitchenTable";
inline constexpr const char* kFinalCutscene = "KIT_KitchenFinalCutscene";
inline constexpr const char* kFinalFace = "KIT_FaceKitchenEnd";
// The hub's facade, which the maritime finale animates too.
inline constexpr const char* kSharedAnimated = kHouseFacade;

// The hint of the curiosity area the key's message offers: the area name its graph compares,
// and the lens pickup of its anatomical model.
inline constexpr const char* kHintScene = "Curiosity";
inline constexpr const char* kHintTarget = kCuriosityLensPickup;

inline constexpr const char* kRevealClip = "PantryDoorOpen";
inline constexpr const char* kEndClip = "KitchenClockStrike";
inline constexpr const char* kCutsceneCheckpoint = "KIT_PantryOpened";
inline constexpr const char* kHintCheckpoint = "KIT_PantryKeyTaken";
// The component "Toggle Component" switches off on the revealed object, as the stove and the
// doll's house name it.
inline constexpr const char* kToggledComponent = "Light";

}  // namespace cindral::levels::kitchen
