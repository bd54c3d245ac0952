#pragma once

// The water pit's level data: the names its graph looks up, its clips, items, texts, record,
// checkpoints and the other areas it addresses. The first receiver is the way in whose hint the
// stove offers (KitchenData.h).
#include "game/levels/kitchen/KitchenData.h"

namespace cindral::levels::waterpit {

inline constexpr const char* kReceiver1 = kWaterPitWayIn;
inline constexpr const char* kReceiver2 = "KIT_PitWheelSlot";
inline constexpr const char* kReceiver3 = "KIT_PitPlug";
inline constexpr const char* kPlaced1 = "KIT_PitHookPlaced";
inline constexpr const char* kPlaced2 = "KIT_PitWheelPlaced";
inline constexpr const char* kPuzzle1 = "KIT_PitCrate";
inline constexpr const char* kPuzzle2 = "KIT_PitLever";
inline constexpr const char* kPuzzle3 = "KIT_PitGrille";
inline constexpr const char* kCodePuzzle = "KIT_PitBells";
inline constexpr const char* kRewardCover = "KIT_PitCrateLid";
inline constexpr const char* kFlowSelector = "KIT_WaterPitTap";
inline constexpr const char* kPickup1 = "KIT_PitBucketPickup";
inline constexpr const char* kPickup2 = "KIT_PitRewardPickup";
inline constexpr const char* kSurface = "KIT_PitSurface";
inline constexpr const char* kPitWater = "KIT_PitWater";
inline constexpr const char* kFlowAnimated = "KIT_PitSpout";
inline constexpr const char* kRewardAnimated = "KIT_PitDrawer";
inline constexpr const char* kGroups[] = {"KIT_PitStream1", "KIT_PitStream2", "KIT_PitStream3",
                                          "KIT_PitStream4", "KIT_PitStream5"};
inline constexpr const char* kSound1 = "KIT_PitFlowSound";
inline constexpr const char* kSound2 = "KIT_PitDrainSound";
inline constexpr const char* kPitCutscene = "KIT_PitFloodCutscene";
inline constexpr const char* kDiversionCutscene = "KIT_PitDiversionCutscene";
// Faces 1 to 10; 4 and 5 are where the pit and the diversion cutscenes end.
inline constexpr const char* kFaces[] = {
    "KIT_FacePitEdge",   "KIT_FacePitHook",  "KIT_FacePitWall",  "KIT_FacePitFlood",
    "KIT_FacePitDrain",  "KIT_FacePitCrate", "KIT_FacePitLever", "KIT_FacePitShelf",
    "KIT_FacePitGrille", "KIT_FacePitDrawer"};
inline constexpr const char* kSideA = "KIT_PitRopeA";
inline constexpr const char* kSideB = "KIT_PitSluice";
inline constexpr const char* kSideC = "KIT_PitRopeB";
inline constexpr const char* kSideD = "KIT_PitDryBed";
inline constexpr const char* kHintObject = kWaterPitHinted;
inline constexpr const char* kController = "CindralController";

// The other areas: the first is asked whether it can load and holds two remote hints (the
// second one the back wall's second pickup, offered at a diversion).
inline constexpr const char* kFirstOtherArea = kGardenScene;
inline constexpr const char* kSecondOtherArea = kWaterPitMaritimeScene;
inline constexpr const char* kRemoteHint1 = kWaterPitGardenHint;
inline constexpr const char* kRemoteHint2 = kGardenBackWallPickup;
inline constexpr const char* kRemoteHint3 = kWaterPitMaritimeHint;

// The record other areas read: flowing away from the pit (the garden's back wall reads it), and
// the pit flooded.
inline constexpr const char* kRecord = kWaterPitFlowObject;
inline constexpr const char* kFlowVariable = kWaterPitFlowVariable;
inline constexpr const char* kPitVariable = "Flooded";

inline constexpr const char* kLoopClip = "PitBucketSway";
inline constexpr const char* kRewardClip1 = "PitDrawerHalfOpen";
inline constexpr const char* kRewardClip2 = "PitDrawerOpen";
inline constexpr const char* kPitWaterClip = "PitWaterRise";
inline constexpr const char* kFlowClip = "PitSpoutTurn";

inline constexpr const char* kItem1 = "KIT_Hook";
inline constexpr const char* kItem2 = "KIT_Wheel";  // puzzle item 1's reward
inline constexpr const char* kItem3 = "KIT_Plug";

// The flow text: dry until the supply runs, then idle (flowing into the pit), flooded or
// diverted.
inline constexpr const char* kDryText = "Dry";
inline constexpr const char* kIdleText = "Idle";
inline constexpr const char* kTextA = "Flooded";
inline constexpr const char* kTextB = "Diverted";

inline constexpr const char* kReceiver1Checkpoint = "KIT_PitHookHung";
inline constexpr const char* kReceiver2Checkpoint = kPlaced2;
inline constexpr const char* kReceiver3Checkpoint = "KIT_PitPlugged";
inline constexpr const char* kPuzzle1Checkpoint = "KIT_PitCrateOpened";
inline constexpr const char* kPuzzle2Checkpoint = "KIT_PitLeverPulled";
inline constexpr const char* kPuzzle3Checkpoint = "KIT_PitGrilleOpened";
inline constexpr const char* kCodeCheckpoint = "KIT_PitBellsRung";
inline constexpr const char* kPickup1Checkpoint = "KIT_PitBucketTaken";
inline constexpr const char* kPickup2Checkpoint = "KIT_PitRewardTaken";

// The surface's two wave layers (speed, height each) while the water flows in and when calm.
inline constexpr float kFlowingWaves[] = {1.0f, 0.2f, 1.0f, 0.2f};
inline constexpr float kCalmWaves[] = {1.0f, 0.06f, 1.0f, 0.06f};
inline constexpr float kDiversionDelay = 9.0f;
inline constexpr float kRevealDelay = 0.2f;

}  // namespace cindral::levels::waterpit
