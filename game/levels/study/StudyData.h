#pragma once

namespace cindral::levels {

// Level data that more than one of the study's graphs names, so it must stay equal across them.
// A name one graph alone uses stays beside that graph.

// The study's scene: the area the study graph unlocks, and the scene of the cowcatcher's hint.
inline constexpr const char* kStudyScene = "Study";

// The study graph's pickup; the final item takes the inventory item of the same name away and
// only then wakes the pickup, which gives that item again: taken while the item is still held,
// it would never raise the message that ends the study.
inline constexpr const char* kStudyPickup = "STU_StudyPickup";

// The final item's trigger. The desk's last stage wakes it, so that it does not answer before
// the desk is done.
inline constexpr const char* kStudyFinalItemTrigger = "STU_FinalItemLock";

// The game controller's object, which the study graph and the train both bind.
inline constexpr const char* kStudyController = "CindralController";
// The game's eyepiece controller's object, which the desk and the train both bind: one
// controller, so that one of them hiding its HUD button is seen by the other.
inline constexpr const char* kStudyGoggles = "Goggles";

}  // namespace cindral::levels
