/*
 * Fixed strings and one speed tie the stove's graph to its scene: each constant is named for a
 * part's role in the chains, while its string is the name the scene gives that part. An object
 * missing from the scene can end the chain that needs it, with an error in the log. The behaviour
 * tests furnish their scene through these constants, but the structure test repeats some of the
 * strings literally, so a rename has to be made there too.
 */
#pragma once

#include "game/levels/CrossAreaData.h"

// The stove's level data: the names its graph looks up, its clips, items, component names,
// checkpoints and command text. Names the water pit shares live in KitchenData.h.
namespace cindral::levels::stove {

// The stove itself: eyepiece-reactive, with a face of its own.
inline constexpr const char* kStove = "KIT_StoveBody";
// Knob C wakes it, but only the correct drop on the tinder slot arms it; its solve starts the
// ignition.
inline constexpr const char* kFlint = "KIT_StoveFlint";
inline constexpr const char* kFlashTrigger = "KIT_StoveDamper";
inline constexpr const char* kSliderSuccessor = "KIT_StovePotLid";
inline constexpr const char* kSwingSuccessor = "KIT_StoveOvenDoor";
// Woken by the correct drop on the wood slot; tapping it makes the stove listen to the eyepiece.
inline constexpr const char* kDropUnlocked = "KIT_StoveGrate";
inline constexpr const char* kStartingA = "KIT_StoveKnobA";
inline constexpr const char* kStartingB = "KIT_StoveKnobB";
inline constexpr const char* kStartingC = "KIT_StoveKnobC";
inline constexpr const char* kFirstSlider = "KIT_StoveAshSlider";
inline constexpr const char* kSwing = "KIT_StoveHatch";
inline constexpr const char* kFirstReceiver = "KIT_StoveWoodSlot";
inline constexpr const char* kSecondReceiver = "KIT_StoveTinderSlot";
inline constexpr const char* kFirstPickup = "KIT_StoveKettlePickup";
// What it gives; nothing takes it, the bottle uses it up.
inline constexpr const char* kFirstPickupItem = "KIT_Kettle";
inline constexpr const char* kSecondPickup = "KIT_StoveRewardPickup";
// Knob A pauses for about half a second, then plays kFirstClip here: the second slider carries the
// first clip, the dial the second.
inline constexpr const char* kSecondSlider = "KIT_StoveFlueSlider";
inline constexpr const char* kAnimatedItem = "KIT_StoveDial";
inline constexpr const char* kLatch = "KIT_StoveLatch";
inline constexpr const char* kThirdActivated = "KIT_StoveValveA";
inline constexpr const char* kFourthActivated = "KIT_StoveValveB";
inline constexpr const char* kSound = "KIT_StoveWhoosh";
inline constexpr const char* kFirstCutscene = "KIT_StoveIgnitionCutscene";
inline constexpr const char* kSecondCutscene = "KIT_StoveFlashCutscene";
// These five and the damper itself are the six objects toggled while the screen is white.
inline constexpr const char* kFlashObjects[] = {"KIT_StoveFlameA", "KIT_StoveFlameB",
                                                "KIT_StoveSmokeA", "KIT_StoveSmokeB",
                                                "KIT_StoveSoot"};
inline constexpr const char* kObjectGroup = "KIT_StoveEmbers";
// Started in array order, one method step each: without the third, the second still plays, but the
// fourth and the cutscene never start.
inline constexpr const char* kFlipBooks[] = {"KIT_StoveFireBook1", "KIT_StoveFireBook2",
                                             "KIT_StoveFireBook3", "KIT_StoveFireBook4",
                                             "KIT_StoveFireBook5"};
inline constexpr const char* kFirstLit = "KIT_StoveBurnerA";
inline constexpr const char* kSecondLit = "KIT_StoveBurnerB";
inline constexpr const char* kGlow = "KIT_StoveGlow";
// Copies one of the two poses below when the ash slider is solved or unsolved, until the ignition
// retires that slider. The retired flag is not saved, so after a reload the tray follows again.
inline constexpr const char* kSliderFollower = "KIT_StoveAshTray";
inline constexpr const char* kSliderSolvedPose = "KIT_StoveAshTrayOut";
inline constexpr const char* kSliderUnsolvedPose = "KIT_StoveAshTrayIn";
// Takes the upper pose at the hatch's upper limit and the other on its unsolve; the lower limit
// moves nothing.
inline constexpr const char* kSwingFollower = "KIT_StoveHatchHandle";
inline constexpr const char* kSwingUpperPose = "KIT_StoveHatchHandleUp";
inline constexpr const char* kSwingUnsolvedPose = "KIT_StoveHatchHandleDown";
// Faces.
inline constexpr const char* kRewardFace = "KIT_FaceStoveOven";
inline constexpr const char* kRewardChainFaceA = "KIT_FaceStoveLeft";
inline constexpr const char* kRewardChainFaceB = "KIT_FaceStoveRight";
inline constexpr const char* kSecondSliderFace = "KIT_FaceStoveFlue";
inline constexpr const char* kAnimatedItemFace = "KIT_FaceStoveDial";
inline constexpr const char* kFlintFace = "KIT_FaceStoveFlint";
inline constexpr const char* kFlintApproachFace = "KIT_FaceStoveFront";
inline constexpr const char* kEyepieceChainFace = "KIT_FaceStoveGrate";
inline constexpr const char* kSideFaceA = "KIT_FaceStoveSideA";
inline constexpr const char* kSideFaceB = "KIT_FaceStoveSideB";
inline constexpr const char* kIgnitionFaceA = "KIT_FaceStoveTinder";
inline constexpr const char* kIgnitionFaceB = "KIT_FaceStoveWood";
// Unlocked after the ignition cutscene, locked again once the kettle is taken.
inline constexpr const char* kCookingFace = "KIT_FaceStoveHob";
inline constexpr const char* kAfterFlashFace = "KIT_FaceStoveBack";
inline constexpr const char* kDropFace = "KIT_FaceStoveFirebox";
// Looked up when the graph starts and never used.
inline constexpr const char* kUnused = "KIT_StoveChimney";

inline constexpr const char* kFirstClip = "StoveFlueOpen";
inline constexpr const char* kSecondClip = "StoveDialTurn";
inline constexpr const char* kLatchClip = "StoveLatchRelease";
// Compared with the dropped item's name: another item the receiver accepts stays held and leaves
// the receiver active.
inline constexpr const char* kFirstCorrectItem = "KIT_Firewood";
inline constexpr const char* kSecondCorrectItem = "KIT_Tinder";
inline constexpr const char* kLatchComponent = "BoxCollider";
inline constexpr const char* kLitComponents[] = {"Light", "MeshRenderer"};
// Must match the developer command's text; it repeats the ignition but leaves the flint's hint
// alone.
inline constexpr const char* kCommand = "Light the stove";
// The hint one pickup offers in the hub.
inline constexpr const char* kCrossHintScene = kHubScene;
inline constexpr const char* kCrossHintTarget = "DOL_KitchenDoor";

inline constexpr const char* kRewardCheckpoint = "KIT_StoveOvenOpened";
inline constexpr const char* kFlintFaceCheckpoint = "KIT_StoveFlintReached";
inline constexpr const char* kIgnitionCheckpoint = "KIT_StoveLit";
inline constexpr const char* kFirstDropCheckpoint = "KIT_StoveWoodPlaced";
inline constexpr const char* kSecondDropCheckpoint = "KIT_StoveTinderPlaced";
// Recorded when the first move after arming ends, and not if a reload comes in between, since the
// pending flag starts false.
inline constexpr const char* kEyepieceCheckpoint = "KIT_StoveSeenThroughEyepiece";
inline constexpr const char* kCrossHintCheckpoint = "KIT_StoveRewardTaken";
inline constexpr const char* kCookingCheckpoint = "KIT_StoveKettleTaken";

// Holds for the move that arming starts; both of the stove's factors are back at 1 while that move
// still runs at 0.4.
inline constexpr float kArmedSpeedFactor = 0.4f;

}  // namespace cindral::levels::stove
