#pragma once

#include "game/levels/maritime/MaritimeData.h"

namespace cindral::levels::submarine {

// The submarine graph's level data: its scene objects by role with their names, the number of
// variables the graph holds for each, and the texts it holds. Names the area's other graphs
// share live in MaritimeData.h.

// clang-format off
enum Object {
  kNone,
  // The machine.
  kReceiverA, kPlacedA, kReceiverB, kPlacedB, kHandleA, kHandleB, kLift, kLever, kHologram,
  kDrive, kZoomView, kEffect, kSolution, kAngleSet, kPickup, kS1, kS2, kS3, kS4, kS5, kT1, kT2,
  kCrossArea, kRadioReceiver, kHintH1, kHintH2, kToggleTarget, kFaceAudio, kEyepiece,
  kController,
  // Faces A to U, the two camera paths, the cutscenes, the animated and the shown parts.
  kFaceA, kFaceB, kFaceC, kFaceD, kFaceE, kFaceF, kFaceG, kFaceH, kFaceI, kFaceJ, kFaceK,
  kFaceL, kFaceM, kFaceN, kFaceO, kFaceP, kFaceQ, kFaceR, kFaceS, kFaceT, kFaceU,
  kPathA, kPathB, kCutscene1, kCutscene2, kCutscene3, kCutscene4,
  kPart1, kPart2, kPart3, kPart4, kPart5,
  kV1, kV2, kV3, kV4, kV5, kV6, kV7, kV8, kV9,
  kObjectCount = kV9
};
// clang-format on

struct SceneObject {
  const char* name;
  const char* kind;  // the component a skeleton scene gives it; null for a plain object
  int variables;     // the graph's variables for it, listeners included
};

inline constexpr SceneObject kObjects[kObjectCount + 1] = {
    {nullptr, nullptr, 0},
    {maritime::kSubmarineReceiverA, "PuzzleItemReceiveInventory", 2},
    {"MAR_SubmarinePlacedPartA", "VisibilityController", 1},
    {"MAR_SubmarineReceiverB", "PuzzleItemReceiveInventory", 3},
    {"MAR_SubmarineHandleRight", "PuzzleItemRotateBetweenPointsWithSegments", 5},  // placed part B
    {"MAR_SubmarineHandleLeft", "PuzzleItemRotateBetweenPointsWithSegments", 3},
    {"MAR_SubmarineHatchWheel", "PuzzleItemEmpty", 4},  // touch handle B
    {"MAR_SubmarineLift", "SubmarineLift", 11},
    {"MAR_SubmarineLiftLever", "PuzzleItemRotateBetweenPoints", 7},
    {"MAR_SubmarineHologram", "PuzzleItemSubmarineHologram", 5},
    {"MAR_SubmarineDrive", "LeverRotationDrive", 4},
    {"MAR_SubmarineZoomView", "FaceZoomView", 2},
    {"MAR_SubmarineSuperZoom", nullptr, 3},
    {"MAR_SubmarinePeriscope", "PuzzleItemFreeRotateWithSolution", 2},
    {"MAR_SubmarineDepthDial", "PuzzleItemFreeRotate", 2},
    {"MAR_SubmarineLogbook", "InventoryItemPickup", 2},
    {"MAR_SubmarineValveA", "PuzzleItemButton", 2},
    {"MAR_SubmarineValveB", "PuzzleItemButton", 2},
    {"MAR_SubmarineValveC", "PuzzleItemButton", 2},
    {"MAR_SubmarineValveD", "PuzzleItemButton", 2},
    {"MAR_SubmarineValveE", "PuzzleItemButton", 1},
    {"MAR_SubmarineSonarA", "PuzzleItemButton", 1},
    {"MAR_SubmarineSonarB", "PuzzleItemButton", 1},
    {maritime::kCrossAreaItem, "PuzzleItemButton", 2},
    {maritime::kRadioReceiver, nullptr, 1},
    {"MAR_FaceSubmarineHatch", nullptr, 1},  // H1: its hint leads there, reaching it retires it
    {"MAR_SubmarineHintBallast", nullptr, 1},
    {"MAR_SubmarineSearchlight", "Light", 2},
    {"MAR_SubmarineAmbience", "AudioByFaces", 1},
    {maritime::kEyepieceObject, "GogglesController", 2},
    {maritime::kControllerObject, nullptr, 0},
    {"MAR_FaceSubmarineTower", "Face", 3},
    {"MAR_FaceSubmarineBow", "Face", 1},
    {"MAR_FaceSubmarineControls", "Face", 4},
    {"MAR_FaceSubmarineStern", "Face", 1},
    {"MAR_FaceSubmarineLiftTop", "Face", 1},
    {"MAR_FaceSubmarineLiftShaft", "Face", 1},
    {"MAR_FaceSubmarineDeck", "Face", 2},
    {"MAR_FaceSubmarineHatch", "Face", 1},
    {"MAR_FaceSubmarineHologram", "Face", 4},
    {"MAR_FaceSubmarineDock", "Face", 3},
    {"MAR_FaceSubmarineCabin", "Face", 1},
    {"MAR_FaceSubmarineLiftCage", "Face", 1},
    {"MAR_FaceSubmarineSeabed", "Face", 2},
    {"MAR_FaceSubmarineWreck", "Face", 1},
    {"MAR_FaceSubmarineValves", "Face", 1},
    {"MAR_FaceSubmarineLogbook", "Face", 2},
    {"MAR_FaceSubmarineRadioRoom", "Face", 1},
    {"MAR_FaceSubmarineMiniature", "Face", 1},
    {"MAR_FaceSubmarineLiftBottom", "Face", 2},
    {"MAR_FaceSubmarineLiftHead", "Face", 2},
    {"MAR_FaceSubmarineOverview", "Face", 1},
    {"MAR_SubmarinePathTower", nullptr, 1},
    {"MAR_SubmarinePathHologram", nullptr, 1},
    {"MAR_SubmarineLiftReturnCutscene", "Cutscene", 1},
    {"MAR_SubmarineDepartureCutscene", "Cutscene", 1},
    {"MAR_SubmarineDescentCutscene", "Cutscene", 1},
    {"MAR_SubmarineSurfaceCutscene", "Cutscene", 1},
    {"MAR_SubmarinePropeller", "Animation", 1},
    {"MAR_SubmarineCrane", "Animation", 1},
    {"MAR_SubmarineDiver", "Animation", 1},
    {"MAR_SubmarineTorpedoBay", "Animation", 1},
    {"MAR_SubmarineLamp", "Animation", 1},
    {"MAR_SubmarineChartLit", "VisibilityController", 1},
    {"MAR_SubmarineDialLit", "VisibilityController", 1},
    {"MAR_SubmarineGaugeLit", "VisibilityController", 1},
    {"MAR_SubmarineScreenLit", "VisibilityController", 1},
    {"MAR_SubmarineLampLit", "VisibilityController", 1},
    {"MAR_SubmarineDialDark", "VisibilityController", 1},
    {"MAR_SubmarinePeriscopeUp", "VisibilityController", 1},
    {"MAR_SubmarinePeriscopeDown", "VisibilityController", 1},
    {"MAR_SubmarineLiftWreck", "VisibilityController", 1},
};

inline constexpr int kVariableCount = 133;
inline constexpr int kListenerCount = 22;

// The items the two receivers take.
inline constexpr const char* kItemA = "MAR_Propeller";
inline constexpr const char* kItemB = "MAR_CrankHandle";
// Clips, by the Play Saved Animation node that plays them (1 to 7).
inline constexpr const char* kClips[7] = {
    "SubmarineCrane",     "SubmarineLiftJolt",    "SubmarineDiverExit",    "SubmarineHologramDive",
    "SubmarineLiftClose", "SubmarineTorpedoOpen", "SubmarinePropellerSpin"};
// Checkpoints, by the Save Progress and Checkpoint node that writes them (1 to 10).
inline constexpr const char* kCheckpoints[10] = {
    "MAR_SubmarineZoomReady",    "MAR_SubmarineCrankPlaced",  "MAR_SubmarineLiftLowered",
    "MAR_SubmarineLiftReturned", "MAR_SubmarineLiftStopped",  "MAR_SubmarineLogbookTaken",
    "MAR_SubmarineLogbookRead",  "MAR_SubmarineValvesOpened", "MAR_SubmarineSurfaced",
    "MAR_SubmarineDeparted"};
// The shakes only this graph plays: the hologram's dive and the lift's stop.
inline constexpr const char* kHologramShake = "SubmarineDive";
inline constexpr const char* kLiftStopShake = "SubmarineLiftStop";
inline constexpr const char* kMessage = "MAR_MSG_HATCH_STUCK";
// The component the two Toggle Component nodes switch on the toggle target.
inline constexpr const char* kToggledComponent = "Light";
// The developer commands: the hologram's solve, the retirement, the blackboard flag.
inline constexpr const char* kCommands[3] = {"submarine hologram solved", "submarine retire",
                                             "submarine radio flag"};
inline constexpr float kAngle = 160.0f;

}  // namespace cindral::levels::submarine
