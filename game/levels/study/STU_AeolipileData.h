#pragma once

// Level data of the study's steam machine: its scene objects and the texts its steps use.
#include "game/levels/LevelSkeleton.h"

namespace cindral::levels::aeolipile {

struct SceneObject {
  const char* name;
  const char* kind;  // the component the object carries in the study (skeleton scenes); null: none
  // Further components: the shown or hidden ones carry a VisibilityController, the hint targets
  // a HintLink.
  const char* also[2] = {nullptr, nullptr};
};

inline constexpr int kObjectCount = 40;
// By object number (1-40); the controller is the level's own.
inline constexpr SceneObject kObjects[kObjectCount + 1] = {
    {nullptr, nullptr},
    {"STU_SteamValveSlider",
     "PuzzleItemSpringSlider",
     {"VisibilityController"}},                            // 1: its solve starts the steam
    {"STU_Drive", "PuzzleDriveController", {"HintLink"}},  // 2
    {"STU_BoilerSteam", "ObjectGroupToggle"},              // 3
    {"STU_SteamValveCover", "VisibilityController"},       // 4
    {"STU_RevealedLatch", "PuzzleItem"},                   // 5
    {"STU_DrivePickup", "InventoryItemPickup"},            // 6
    {"STU_PickupFace", "Face"},                            // 7
    {"STU_PistonFace", "Face"},                            // 8
    {"STU_PistonSpringSlider",
     "PuzzleItemSpringSlider",
     {"VisibilityController", "HintLink"}},                                         // 9
    {"STU_PistonCover", "Animation"},                                               // 10
    {"STU_ValveFace", "Face"},                                                      // 11
    {"STU_AeolipileFace", "Face"},                                                  // 12
    {"STU_SteamRotor", "PuzzleItemMultiModeRotor"},                                 // 13
    {"STU_BoilerDoor", "Animation"},                                                // 14
    {"STU_MachineRumble", "SteamRumble"},                                           // 15
    {"STU_RumbleLever", "PuzzleItemRotateBetweenPoints"},                           // 16
    {"STU_DriveSwitch", "PuzzleItem"},                                              // 17
    {"STU_PistonSteam", "ObjectGroupToggle"},                                       // 18
    {"STU_PistonCutscene", "Cutscene"},                                             // 19
    {"STU_PistonEndFace", "Face"},                                                  // 20
    {LevelSkeleton::kControllerObject, nullptr},                                    // 21
    {"STU_ItemStatePuzzle", "PuzzleItem"},                                          // 22
    {"STU_DriveReceiver", "PuzzleItemReceiveInventory", {"VisibilityController"}},  // 23
    {"STU_DriveSteam", "ObjectGroupToggle"},                                        // 24
    {"STU_DriveHandle", "PuzzleItemRotateBetweenPoints", {"HintLink"}},             // 25
    {"STU_HandleFace", "Face"},                                                     // 26
    {"STU_LatchFace", "Face"},                                                      // 27
    {"STU_DriveFace", "Face"},                                                      // 28
    {"STU_ValveHandleC", "PuzzleItemAutoRotateBetweenPoints", {"VisibilityController"}},  // 29
    {"STU_ValveCoverPuzzle", "PuzzleItem", {"VisibilityController"}},               // 30
    {"STU_ValveHatch", "Animation"},                                                // 31
    {"STU_ValveSteam", "ObjectGroupToggle"},                                        // 32
    {"STU_SteamPiston", "PuzzleItemSteamPistonThreeValves"},                        // 33
    {"STU_PlacementHint", "PuzzleItem", {"HintLink"}},                              // 34
    {"STU_PistonHint", "PuzzleItem", {"HintLink"}},                                 // 35
    {"STU_ValveHandleFace", "Face"},                                                // 36
    {"STU_ValveHandleA", "TouchInterface"},                                         // 37
    {"STU_ValveHandleB", "TouchInterface"},                                         // 38
    {"STU_TopSpeedCutscene", "Cutscene"},                                           // 39
    {"STU_ValveCoverInner", "PuzzleItem"},                                          // 40
};

// The machine flag on the blackboard.
inline constexpr const char* kFlagObject = "STU_SteamMachine";
inline constexpr const char* kFlagVariable = "MachineReady";
// The area whose entry puts the machine back in line.
inline constexpr const char* kAreaName = "Study";
inline constexpr const char* kAreaLogPrefix = "STU_Aeolipile: area loaded ";
// Developer commands: flip the machine flag; power the piston.
inline constexpr const char* kFlipFlagCommand = "STU_ToggleSteamMachine";
inline constexpr const char* kPowerPistonCommand = "STU_PowerPiston";
// The inventory item, its two states and the message for the wrong one.
inline constexpr const char* kItemName = "STU_DriveCog";
inline constexpr const char* kStateA = "Greased";
inline constexpr const char* kStateB = "Dry";
inline constexpr const char* kWrongStateMessage = "STU_DriveCogNeedsGrease";
// Clips.
inline constexpr const char* kBoilerDoorClip = "STU_BoilerDoorOpen";    // PlayAnim1
inline constexpr const char* kPistonCoverClip = "STU_PistonCoverOpen";  // PlayAnim2
inline constexpr const char* kLatchClip = "STU_LatchReveal";            // PlayAnim3
inline constexpr const char* kValveHatchClip = "STU_ValveHatchOpen";    // PlayAnim4
// Checkpoints; the two piston starts share one.
inline constexpr const char* kPistonCheckpoint = "STU_PistonRunning";       // 1 and 2
inline constexpr const char* kSteamCheckpoint = "STU_SteamStarted";         // 3
inline constexpr const char* kTopSpeedCheckpoint = "STU_DriveTopSpeed";     // 4
inline constexpr const char* kPickupCheckpoint = "STU_DrivePickupTaken";    // 5
inline constexpr const char* kPlacedCheckpoint = "STU_DriveCogPlaced";      // 6
inline constexpr const char* kValvesCheckpoint = "STU_ValvesOpened";        // 7
inline constexpr const char* kValveFaceCheckpoint = "STU_ValveHandleFace";  // 8 (never reached)

}  // namespace cindral::levels::aeolipile
