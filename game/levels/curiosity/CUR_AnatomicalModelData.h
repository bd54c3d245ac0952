#pragma once

// The anatomical model graph's level data: its scene-object variables in hook-up order and the
// texts its nodes hold. Only CUR_AnatomicalModel.cpp and the graph's tests read it.
#include "game/levels/curiosity/CuriosityData.h"
#include "game/mechanisms/machines/AnatomicalModelPiece.h"

namespace cindral::levels::anatomy {

// The objects, by role.
inline constexpr const char* kViewerRelease = "CUR_ViewerLever";
inline constexpr const char* kFirstReceiver = "CUR_JawSocket";
inline constexpr const char* kModelRelease = "CUR_ModelClasp";
inline constexpr const char* kCheckButton = "CUR_CheckButton";
inline constexpr const char* kZoomView = "CUR_ChestZoom";
inline constexpr const char* kSecondReceiver = "CUR_HeartSocket";
inline constexpr const char* kThirdReceiver = "CUR_EyeSocket";
inline constexpr const char* kFourthReceiver = "CUR_HandSocket";
inline constexpr const char* kMaterialPiece = "CUR_MaterialPiece";
inline constexpr const char* kFirstPickup = kCuriosityLensPickup;
inline constexpr const char* kMoviePlayer = "CUR_MoviePlayer";
inline constexpr const char* kSecondPickup = "CUR_KeyPickup";
inline constexpr const char* kViewer = "CUR_Viewer";
inline constexpr const char* kFirstPlaced = "CUR_PlacedJaw";
inline constexpr const char* kMechanism = "CUR_Mechanism";
inline constexpr const char* kModel = "CUR_Model";
inline constexpr const char* kEndingFaceA = "CUR_FaceCabinet";
inline constexpr const char* kButtonMechanism = "CUR_CheckButtonMechanism";
inline constexpr const char* kZoomFace = "CUR_FaceChestZoom";
inline constexpr const char* kViewerFace = "CUR_FaceViewer";
inline constexpr const char* kViewerScreen = "CUR_ViewerScreen";
inline constexpr const char* kModelFace = "CUR_FaceModel";
inline constexpr const char* kSideFaceA = "CUR_FaceModelLeft";
inline constexpr const char* kCutscene1 = "CUR_CutsceneModelRelease";
inline constexpr const char* kPieceFace = "CUR_FacePiece";
inline constexpr const char* kFourthPlaced = "CUR_PlacedHand";
inline constexpr const char* kSideFaceB = "CUR_FaceModelRight";
// The zoom view's hint is its face's: the face's lock and its arrival take the hint away.
inline constexpr const char* kZoomHint = kZoomFace;
inline constexpr const char* kTransitionPoint = "CUR_CompartmentCamPoint";
// The first pickup's hint is the pickup's own (the kitchen's key offers it before the area
// opens), so that it is offered while the lens waits in the compartment and goes once taken.
inline constexpr const char* kFirstPickupHint = kCuriosityLensPickup;
inline constexpr const char* kMaterialFace = "CUR_FaceMaterial";
inline constexpr const char* kCutscene2 = "CUR_CutsceneFirstMaterial";
inline constexpr const char* kCutscene3 = "CUR_CutsceneSecondMaterial";
inline constexpr const char* kPieceControl1 = "CUR_PieceSelector";
inline constexpr const char* kPieceControl2 = "CUR_PieceKnobA";
inline constexpr const char* kPieceControl3 = "CUR_PieceKnobB";
inline constexpr const char* kZoomEffect = "CUR_SuperZoomEffect";
inline constexpr const char* kCompartmentFace = "CUR_FaceCompartment";
inline constexpr const char* kCutscene4 = "CUR_CutsceneModelSolved";
inline constexpr const char* kCutscene5 = "CUR_CutsceneChestZoom";
inline constexpr const char* kSwapA = "CUR_RibsClosed";
inline constexpr const char* kRevealed = "CUR_Lens";
inline constexpr const char* kCompartment = "CUR_Compartment";
inline constexpr const char* kDetailFace = "CUR_FaceCompartmentDetail";
inline constexpr const char* kOuterFace = "CUR_FaceCompartmentOuter";
inline constexpr const char* kKeyFace = "CUR_FaceKey";
inline constexpr const char* kSwapB = "CUR_RibsShadow";
// The model's parts; the fourth receiver is the seventh.
inline constexpr const char* kModelParts[7] = {"CUR_ModelSkull", "CUR_ModelSpine", "CUR_ModelRibs",
                                               "CUR_ModelArm",   "CUR_ModelLeg",   "CUR_ModelHeart",
                                               kFourthReceiver};

// The scene-object variables, one row each, in hook-up order: the twelve event objects in the
// order they are hooked up, the other uses of the objects, and last the model item once more
// (its look-up follows the model parts'). Several rows name one object: each is a variable of
// its own. `kind` is the component a skeleton scene gives the object (none for a plain one).
struct BindingRow {
  const char* object;
  const char* kind;
};
inline constexpr int kBindingCount = 94;
inline constexpr int kEventBindingCount = 12;
// The row (from 1) before which the model parts are looked up.
inline constexpr int kPartsLookedUpBefore = 94;
inline constexpr BindingRow kBindings[kBindingCount + 1] = {
    {nullptr, nullptr},
    // The event objects.
    {kViewerRelease, "PuzzleItemButton"},             // 1 solved: V1
    {kFirstReceiver, "PuzzleItemReceiveInventory"},   // 2 drops: R1
    {kModelRelease, "PuzzleItemButton"},              // 3 solved: V2
    {kCheckButton, "PuzzleItemButton"},               // 4 pressed: B
    {kZoomView, "FaceZoomView"},                      // 5 zoom in started, zoomed in: Z1, Z2
    {kSecondReceiver, "PuzzleItemReceiveInventory"},  // 6 drops: R2
    {kThirdReceiver, "PuzzleItemReceiveInventory"},   // 7 drops: R3
    {kFourthReceiver, "PuzzleItemReceiveInventory"},  // 8 drops: R4
    {kMaterialPiece, "AnatomicalModelPiece"},         // 9 materials: M1, M2
    {kFirstPickup, "InventoryItemPickup"},            // 10 dismissed: P1
    {kMoviePlayer, "FullScreenMoviePlayer"},          // 11 finished: M
    {kSecondPickup, "InventoryItemPickup"},           // 12 dismissed: P2
    // The other objects.
    {kViewer, "Animation"},                   // 13 rising and lowering
    {kViewer, "RenderTextureCapture"},        // 14 switched on, off, solved
    {kFirstPlaced, "VisibilityController"},   // 15 shown by the first receiver
    {kMechanism, "Animation"},                // 16 first clip
    {kMechanism, nullptr},                    // 17 second clip
    {kMechanism, nullptr},                    // 18 third clip, backwards
    {kModel, "PuzzleItem"},                   // 19 made active
    {kModel, nullptr},                        // 20 its solve read by the check
    {kModel, "HintLink"},                     // 21 its hint made available
    {kEndingFaceA, "Face"},                   // 22 unlocked after the ending
    {kButtonMechanism, "Animation"},          // 23 pressed
    {kButtonMechanism, nullptr},              // 24 and back
    {kZoomFace, "Face"},                      // 25 unlocked
    {kZoomFace, nullptr},                     // 26 locked
    {kViewerFace, "Face"},                    // 27 focused
    {kViewerFace, nullptr},                   // 28 locked
    {kViewerScreen, "PuzzleItem"},            // 29 made active
    {kModelFace, "Face"},                     // 30 the release cutscene's end
    {kModelFace, nullptr},                    // 31 unlocked
    {kModelFace, nullptr},                    // 32 locked
    {kSideFaceA, "Face"},                     // 33 locked
    {kCutscene1, "Cutscene"},                 // 34
    {kPieceFace, "Face"},                     // 35 unlocked
    {kPieceFace, nullptr},                    // 36 locked after the first material
    {kPieceFace, nullptr},                    // 37 locked after the second material
    {kFourthPlaced, "VisibilityController"},  // 38 shown by the fourth receiver
    {kSideFaceB, "Face"},                     // 39 locked
    {kZoomHint, "HintLink"},                  // 40 available
    {kZoomHint, nullptr},                     // 41 unavailable
    {kTransitionPoint, nullptr},              // 42 the detail focus passes it
    {kFirstPickupHint, "HintLink"},           // 43 available
    {kMaterialFace, "Face"},                  // 44 first material's end, unlocked
    {kMaterialFace, nullptr},                 // 45 second material's end, unlocked
    {kCutscene2, "Cutscene"},                 // 46
    {kCutscene3, "Cutscene"},                 // 47
    {kPieceControl1, "TouchInterface"},       // 48 touches cancelled
    {kPieceControl2, "TouchInterface"},       // 49
    {kPieceControl3, "TouchInterface"},       // 50
    {kCuriosityController, nullptr},          // 51 the HUD hidden for the zoom
    {kCuriosityController, nullptr},          // 52 shown after the movie
    {kCuriosityController, nullptr},          // 53 hidden for the ending
    {kCuriosityController, nullptr},          // 54 shown after it
    {kZoomEffect, "VisibilityController"},    // 55 given to the first zoom effect
    {kZoomEffect, "Animation"},               // 56 given to the second
    {kCompartmentFace, "Face"},               // 57 the zoom cutscene's end
    {kCompartmentFace, nullptr},              // 58 focused after the movie
    {kCompartmentFace, nullptr},              // 59 the ending cutscene's end
    {kCutscene4, "Cutscene"},                 // 60
    {kCutscene5, "Cutscene"},                 // 61
    {kSwapA, "VisibilityController"},         // 62 shown
    {kSwapA, nullptr},                        // 63 hidden
    {kRevealed, "VisibilityController"},      // 64 shown
    {kCompartment, "Animation"},              // 65 detail clip
    {kCompartment, nullptr},                  // 66 third clip
    {kCompartment, nullptr},                  // 67 opening clip
    {kCompartment, nullptr},                  // 68 opening clip, backwards
    {kDetailFace, "Face"},                    // 69 unlocked
    {kDetailFace, nullptr},                   // 70 focused
    {kOuterFace, "Face"},                     // 71 locked
    {kKeyFace, "Face"},                       // 72 focused
    {kSwapB, "VisibilityController"},         // 73 shown
    {kSwapB, nullptr},                        // 74 hidden
    // Further uses of the event objects.
    {kViewerRelease, "HintLink"},  // 75 its hint made unavailable
    {kFirstReceiver, nullptr},     // 76 disabled
    {kCheckButton, nullptr},       // 77 made active
    {kSecondReceiver, nullptr},    // 78 shown by its own placing
    {kSecondReceiver, nullptr},    // 79 disabled
    {kThirdReceiver, nullptr},     // 80 made active
    {kThirdReceiver, nullptr},     // 81 shown by its own placing
    {kThirdReceiver, nullptr},     // 82 shown
    {kThirdReceiver, nullptr},     // 83 disabled
    {kThirdReceiver, "HintLink"},  // 84 its hint made available
    {kFourthReceiver, nullptr},    // 85 solved by the drop
    {kMaterialPiece, nullptr},     // 86 made active
    {kMaterialPiece, "HintLink"},  // 87 its hint made unavailable
    {kMaterialPiece, nullptr},     // 88 its hint sets
    {kMaterialPiece, nullptr},     // 89 activated by the shortcut and by the check
    {kFirstPickup, nullptr},       // 90 shown
    {kFirstPickup, nullptr},       // 91 made active
    {kMoviePlayer, nullptr},       // 92 plays the movie
    {kSecondPickup, nullptr},      // 93 made active
    // After the model parts.
    {kModel, nullptr},  // 94 disabled after the parts
};

// Items, clips and the movie.
inline constexpr const char* kFirstItem = "CUR_Jaw";
inline constexpr const char* kSecondItem = "CUR_Heart";
inline constexpr const char* kThirdItem = "CUR_GlassEye";
inline constexpr const char* kMechanismFirstClip = "MechanismJaw";
inline constexpr const char* kMechanismSecondClip = "MechanismEye";
inline constexpr const char* kMechanismThirdClip = "MechanismChest";
inline constexpr const char* kButtonClip = "CheckButtonPress";
inline constexpr const char* kViewerClip = "ViewerRise";
inline constexpr const char* kCompartmentOpenClip = "CompartmentOpen";
inline constexpr const char* kCompartmentDetailClip = "CompartmentDetail";
inline constexpr const char* kCompartmentThirdClip = "CompartmentReveal";
inline constexpr const char* kMovie = "CUR_AnatomyMovie.mp4";
inline constexpr int kMovieScaling = 1;  // aspect fit

// The viewer's hint in the house, the finale's at the maritime submarine, and the area's finale
// event.
inline constexpr const char* kHouseHintViewer = "CUR_DoorHintModel";
inline constexpr const char* kFinaleHintScene = kCompassHintScene;
inline constexpr const char* kFinaleHintTarget = kCompassHintTarget;
inline constexpr const char* kFinaleEvent = "CUR_AnatomicalModelDone";

// Checkpoints, by the stage that ends with them.
inline constexpr const char* kCheckpointFirstReceiver = "CUR_JawPlaced";
inline constexpr const char* kCheckpointSecondReceiver = "CUR_HeartPlaced";
inline constexpr const char* kCheckpointFourthReceiver = "CUR_HandPlaced";
inline constexpr const char* kCheckpointSecondPickup = "CUR_KeyTaken";
inline constexpr const char* kCheckpointThirdReceiver = "CUR_EyePlaced";
inline constexpr const char* kCheckpointMovie = "CUR_MovieWatched";
inline constexpr const char* kCheckpointFirstPickup = "CUR_LensTaken";
inline constexpr const char* kCheckpointViewer = "CUR_ViewerRaised";
inline constexpr const char* kCheckpointModelRelease = "CUR_ModelReleased";
inline constexpr const char* kCheckpointEnding = "CUR_ModelSolved";
inline constexpr const char* kCheckpointFinale = "CUR_AnatomyComplete";

// The developer shortcut to the ending, and the two conditions it leaves for the piece.
inline constexpr const char* kShortcutCommand = "CUR_SolveAnatomy";
inline constexpr const char* kBlackboardObject = AnatomicalModelPiece::kBlackboardObject;
inline constexpr const char* kBlackboardFirst = AnatomicalModelPiece::kStartedFlag;
inline constexpr const char* kBlackboardSecond = AnatomicalModelPiece::kRunningFlag;

}  // namespace cindral::levels::anatomy
