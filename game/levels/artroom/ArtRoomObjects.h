#pragma once

// The art room graph's object variables and the scene names they are looked up by: level data
// that only ArtRoom.cpp and the graph's tests read.
#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/artroom/ArtRoomData.h"

namespace cindral::levels::artroom {

// The object variables in hook-up order: the controller for the current-face query, the ten
// dials behind the solution reads, the two command sources (the shared pass), the 18 event
// sources in subscription order, the targets, and the current face, which no lookup fills.
enum Obj {
  kFaceQuery = 1,
  kAccA1,
  kAccA2,
  kAccB1,
  kAccB2,
  kAccB3,
  kAccB4,
  kAccC1,
  kAccC2,
  kAccC3,
  kAccC4,
  kCommand1,
  kCommand2,
  // The event sources, in subscription order.
  kLoaded1,
  kPlacedPart,
  kFirstReceiver,
  kSecondStage,
  kSecondReceiver,
  kLoaded2,
  kSwitch,
  kLoaded3,
  kLoaded4,
  kLoaded5,
  kRevealedPuzzle,
  kThirdStage,
  kSealedItem,
  kBlockingPart,
  kSidePuzzle,
  kSideReward,
  kFirstReward,
  kThirdReward,
  // The controller's reflected calls.
  kHudHideReveal,
  kHudShowReveal,
  kHudHideSealed,
  kHudShowSealed,
  kExitHud,  // also the area's unlock
  kExitLeave,
  // Dials: the restores, the shortcuts, the dial bank's disabling and dial A2's clip.
  kRestoreA1,
  kRestoreC2,
  kRestoreC3,
  kRestoreC4,
  kRestoreC1,
  kDevA2,
  kDevA1,
  kDevB1,
  kDevB2,
  kDevB3,
  kDevB4,
  kDevC2,
  kDevC3,
  kDevC4,
  kDevC1,
  kStateB1,
  kStateB2,
  kStateB3,
  kStateB4,
  kStateA2,
  kAnimA2,
  // The switch and what it reveals.
  kRevealedShown,  // shown and hidden by the switch
  kRevealedActive,
  kRevealedHint,
  kRevealedOff,
  kRevealedHintOff,
  kRevealedHidden,  // hidden by the flash
  kReveal1,
  kReveal1Hidden,
  kReveal2,
  kSwitchMechanism,
  kOverviewFace,
  kSwitchFaceFocus,
  kSwitchFaceCompare,
  kSwitchTransition,
  kPanelFaceHint,
  kPanelFaceHintOff,
  kPanelFaceLock,
  kPanelSideFace,
  // The revealed puzzle's flash and first cutscene.
  kDialBankPart,
  kLinkedPuzzle,
  kPreFlash1,
  kPreFlash2,
  kPostFlash,
  kFirstCutscene,
  kRevealFaceEnd,
  kRevealFaceUnlock,
  kFirstRewardShown,  // made active and shown
  kFirstRewardAnim,
  kRevealedFace,
  kRevealedPropShown,
  kRevealedPropAnim,
  // The first receiver, the placed part and the second stage.
  kFirstReceiverHint,
  kFirstReceiverOff,
  kPlacedPartShown,
  kPlacedPartActive,
  kApproachFace,
  kReceiverFaceFocus,  // unlocked, then the camera goes there
  kReceiverFaceLock,
  kLoop2,
  kLoop1Anim,
  kLoop1Hidden,
  kPlacedFaceFocus,  // unlocked, then the camera goes there
  kPlacedFaceLock,
  kFirstMechanism,
  kSecondStageActive,
  kSecondMechanismAnim,
  kSecondMechanismHidden,
  kSide1Lock,
  kSide1Unlock,
  kSide2Lock,
  kSide2Unlock,
  kStageFaceFocus,  // unlocked, then the camera goes there
  kStageFaceHint,
  kStageFaceLock,
  // The third stage.
  kThirdStageHint,
  kCompanion,
  kBlockingOff,
  kBlockingHidden,
  kThirdMechanismShown,
  kThirdMechanismAnim,
  kThirdRewardActive,
  // The sealed item and the exit.
  kSealedActive,
  kPostFlash2,
  kSecondCutscene,
  kSecondCutsceneEnd,
  kAfterFace,
  kExitProp,
  kExitFace,
  kExitCutscene,
  kExitCutsceneEnd,
  // The second receiver and the side puzzle.
  kSecondReceiverShown,
  kSecondReceiverOff,  // disabled, then solved on the drop
  kDropSolvedMarker,
  kSideRewardHint,
  // The side reward's dismissal wakes the final puzzle.
  kFinalPuzzleActive,
  kCurrentFace,
};

inline constexpr const char* kController = LevelSkeleton::kControllerObject;

// The dials by letter and number: A1 A2 B1 B2 B3 B4 C1 C2 C3 C4.
inline const char* DialName(int k) {
  static const char* const kDials[] = {"ART_DialA1", "ART_DialA2", "ART_DialB1", "ART_DialB2",
                                       "ART_DialB3", "ART_DialB4", "ART_DialC1", "ART_DialC2",
                                       "ART_DialC3", "ART_DialC4"};
  return kDials[k];
}
enum Dial { kA1, kA2, kB1, kB2, kB3, kB4, kC1, kC2, kC3, kC4 };

// The scene object name of a variable; null for the command sources (the script master) and
// the current face.
inline const char* NameOf(int o) {
  if (o >= kAccA1 && o <= kAccC4) return DialName(o - kAccA1);
  if (o >= kHudHideReveal && o <= kExitLeave) return kController;
  switch (o) {
    case kFaceQuery:
    case kLoaded1:
    case kLoaded2:
    case kLoaded3:
    case kLoaded4:
    case kLoaded5:
      return kController;
    case kRestoreA1:
    case kDevA1:
      return DialName(kA1);
    case kDevA2:
    case kStateA2:
    case kAnimA2:
      return DialName(kA2);
    case kDevB1:
    case kStateB1:
      return DialName(kB1);
    case kDevB2:
    case kStateB2:
      return DialName(kB2);
    case kDevB3:
    case kStateB3:
      return DialName(kB3);
    case kDevB4:
    case kStateB4:
      return DialName(kB4);
    case kRestoreC1:
    case kDevC1:
      return DialName(kC1);
    case kRestoreC2:
    case kDevC2:
      return DialName(kC2);
    case kRestoreC3:
    case kDevC3:
      return DialName(kC3);
    case kRestoreC4:
    case kDevC4:
      return DialName(kC4);
    case kPlacedPart:
    case kPlacedPartShown:
    case kPlacedPartActive:
      return "ART_ChiselPlaced";
    case kFirstReceiver:
    case kFirstReceiverHint:
    case kFirstReceiverOff:
      return "ART_ChiselStand";
    case kSecondStage:
    case kSecondStageActive:
      return "ART_ColourWheel";
    case kSecondReceiver:
    case kSecondReceiverShown:
    case kSecondReceiverOff:
      return "ART_Frame";
    case kSwitch:
      return "ART_Switch";
    case kRevealedPuzzle:
    case kRevealedShown:
    case kRevealedActive:
    case kRevealedHint:
    case kRevealedOff:
    case kRevealedHintOff:
    case kRevealedHidden:
      return "ART_SecretPanel";
    case kThirdStage:
    case kThirdStageHint:
      return "ART_Canvas";
    case kSealedItem:
    case kSealedActive:
      return kArtRoomSealedItem;
    case kBlockingPart:
    case kBlockingOff:
    case kBlockingHidden:
      return "ART_Shutter";
    case kSidePuzzle:
      return "ART_Sketchbook";
    case kSideReward:
    case kSideRewardHint:
      return "ART_Charcoal";
    case kFirstReward:
    case kFirstRewardShown:
    case kFirstRewardAnim:
      return "ART_Chisel";
    case kThirdReward:
    case kThirdRewardActive:
      return kArtRoomThirdReward;
    case kReveal1:
    case kReveal1Hidden:
      return "ART_SwitchReveal1";
    case kReveal2:
      return "ART_SwitchReveal2";
    case kSwitchMechanism:
      return "ART_SwitchMechanism";
    case kOverviewFace:
      return "ART_Overview";
    case kSwitchFaceFocus:
    case kSwitchFaceCompare:
      return "ART_SwitchFace";
    case kSwitchTransition:
      return "ART_SwitchFaceApproach";
    case kPanelFaceHint:
    case kPanelFaceHintOff:
    case kPanelFaceLock:
      return "ART_PanelFace";
    case kPanelSideFace:
      return "ART_PanelSideFace";
    case kDialBankPart:
      return "ART_DialBankLever";
    case kLinkedPuzzle:
      return kArtRoomLinkedPuzzle;
    case kPreFlash1:
      return "ART_Easel";
    case kPreFlash2:
      return "ART_Sheet";
    case kPostFlash:
      return "ART_Portrait";
    case kFirstCutscene:
      return "CUT_ART_Reveal";
    case kRevealFaceEnd:
    case kRevealFaceUnlock:
      return "ART_RevealFace";
    case kRevealedFace:
      return "ART_RevealedFace";
    case kRevealedPropShown:
    case kRevealedPropAnim:
      return "ART_Bust";
    case kApproachFace:
      return "ART_ApproachFace";
    case kReceiverFaceFocus:
    case kReceiverFaceLock:
      return "ART_StandFace";
    case kLoop2:
      return "ART_Mobile2";
    case kLoop1Anim:
    case kLoop1Hidden:
      return "ART_Mobile1";
    case kPlacedFaceFocus:
    case kPlacedFaceLock:
      return "ART_ChiselFace";
    case kFirstMechanism:
      return "ART_Gears";
    case kSecondMechanismAnim:
    case kSecondMechanismHidden:
      return "ART_Pulley";
    case kSide1Lock:
    case kSide1Unlock:
      return "ART_StageSideFace1";
    case kSide2Lock:
    case kSide2Unlock:
      return "ART_StageSideFace2";
    case kStageFaceFocus:
    case kStageFaceHint:
    case kStageFaceLock:
      return "ART_StageFace";
    case kCompanion:
      return "ART_CanvasFrame";
    case kThirdMechanismShown:
    case kThirdMechanismAnim:
      return "ART_Drawer";
    case kPostFlash2:
      return "ART_JarPortrait";
    case kSecondCutscene:
      return "CUT_ART_Jar";
    case kSecondCutsceneEnd:
      return "ART_JarFace";
    case kAfterFace:
      return "ART_AfterFace";
    case kExitProp:
      return "ART_ExitDoor";
    case kExitFace:
      return "ART_ExitFace";
    case kExitCutscene:
      return "CUT_ART_Exit";
    case kExitCutsceneEnd:
      return "ART_DoorFace";
    case kDropSolvedMarker:
      return "ART_FrameHook";
    case kFinalPuzzleActive:
      return kArtRoomFinalPuzzle;
    default:
      return nullptr;  // the command sources (the script master) and the current face
  }
}

// The component kinds of the objects the graph only reads or calls (for skeleton scenes).
inline const char* KindOf(int o) {
  if (o >= kAccA1 && o <= kAccC4) return "PuzzleItemRotateSegments";
  switch (o) {
    case kAnimA2:
    case kSwitchMechanism:
    case kFirstRewardAnim:
    case kRevealedPropAnim:
    case kLoop2:
    case kLoop1Anim:
    case kFirstMechanism:
    case kSecondMechanismAnim:
    case kThirdMechanismAnim:
      return "Animation";
    case kRevealedShown:
    case kReveal1:
    case kReveal2:
    case kPreFlash1:
    case kPreFlash2:
    case kPostFlash:
    case kRevealedPropShown:
    case kPlacedPartShown:
    case kLoop1Hidden:
    case kSecondMechanismHidden:
    case kBlockingHidden:
    case kThirdMechanismShown:
    case kPostFlash2:
    case kExitProp:
    case kSecondReceiverShown:
      return "VisibilityController";
    case kOverviewFace:
    case kSwitchFaceFocus:
    case kPanelFaceLock:
    case kPanelSideFace:
    case kRevealFaceEnd:
    case kRevealedFace:
    case kApproachFace:
    case kReceiverFaceFocus:
    case kPlacedFaceFocus:
    case kSide1Lock:
    case kSide2Lock:
    case kStageFaceFocus:
    case kSecondCutsceneEnd:
    case kAfterFace:
    case kExitFace:
    case kExitCutsceneEnd:
      return "Face";
    case kFirstCutscene:
    case kSecondCutscene:
    case kExitCutscene:
      return "Cutscene";
    case kDialBankPart:
    case kLinkedPuzzle:
    case kCompanion:
    case kDropSolvedMarker:
    case kFinalPuzzleActive:
      return "PuzzleItemButton";
    case kRevealedHint:
    case kPanelFaceHint:
    case kFirstReceiverHint:
    case kThirdStageHint:
    case kStageFaceHint:
    case kSideRewardHint:
      return "HintLink";
    default:
      return nullptr;
  }
}

}  // namespace cindral::levels::artroom
