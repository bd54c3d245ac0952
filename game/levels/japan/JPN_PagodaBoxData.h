/*
 * Holds compile-time names only: scene objects, inventory items, message and event keys, clips,
 * checkpoints and developer commands. Scene objects are found by these texts when the box starts;
 * one created later under the same name stays unheard, even after a disable and enable, so each
 * text must match the scene exactly. Several entries alias constants of the shared pagoda, area
 * and cross-area headers, which keeps both sides on one spelling. Array order carries meaning,
 * because users pick entries by index.
 */
#pragma once

#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JPN_PagodaData.h"
#include "game/levels/japan/JapanData.h"

namespace cindral::levels::pagoda_box {

// The pagoda box graph's own level data: the names of its scene objects and the texts it holds.

inline constexpr const char* kReceiverA = "PagodaBoxReceiverA";
inline constexpr const char* kReceiverB = "PagodaBoxReceiverB";
inline constexpr const char* kReceiverC = "PagodaBoxReceiverC";
// Appears when a piece lands on the receiver of the same letter, whichever piece it is; that
// receiver is then disabled and refuses the other piece.
inline constexpr const char* kPlaceSpotA = "PagodaBoxPlaceSpotA";
inline constexpr const char* kPlaceSpotB = "PagodaBoxPlaceSpotB";
inline constexpr const char* kSliderA = "PagodaBoxSliderA";
inline constexpr const char* kSliderB = "PagodaBoxSliderB";
// Clamped by the slider of the same letter: its upper limit or its solution turns the backward
// clamp on, its lower limit or trigger point turns it off. The graph's SliderAState and
// SliderBState hold the opposite value, true while unclamped.
inline constexpr const char* kGravityBodyA = "PagodaBoxGravityBodyA";
inline constexpr const char* kGravityBodyB = "PagodaBoxGravityBodyB";
// Solving this one opens the box and disables puzzles C and D and both sliders, cancelling touches
// still held on them.
inline constexpr const char* kPuzzleA = "PagodaBoxPuzzleA";
inline constexpr const char* kPuzzleB = "PagodaBoxPuzzleB";
inline constexpr const char* kPuzzleC = "PagodaBoxPuzzleC";
inline constexpr const char* kPuzzleD = "PagodaBoxPuzzleD";
inline constexpr const char* kPuzzleE = "PagodaBoxPuzzleE";
inline constexpr const char* kPuzzleF = "PagodaBoxPuzzleF";
inline constexpr const char* kInsertPuzzle = "PagodaBoxInsertPuzzle";
// Wake together with the insert puzzle once the insert message is dismissed, and are disabled
// again when it is solved, ready for another round.
inline constexpr const char* kStateItems[5] = {"PagodaBoxStateItem1", "PagodaBoxStateItem2",
                                               "PagodaBoxStateItem3", "PagodaBoxStateItem4",
                                               "PagodaBoxStateItem5"};
// Disabled when indicator A turns on, even if the check puzzle is unsolved; B's group stays
// active.
inline constexpr const char* kSwitchAItems[8] = {"PagodaBoxSwitchAItem1", "PagodaBoxSwitchAItem2",
                                                 "PagodaBoxSwitchAItem3", "PagodaBoxSwitchAItem4",
                                                 "PagodaBoxSwitchAItem5", "PagodaBoxSwitchAItem6",
                                                 "PagodaBoxSwitchAItem7", "PagodaBoxSwitchAItem8"};
inline constexpr const char* kSwitchBItems[10] = {
    "PagodaBoxSwitchBItem1", "PagodaBoxSwitchBItem2", "PagodaBoxSwitchBItem3",
    "PagodaBoxSwitchBItem4", "PagodaBoxSwitchBItem5", "PagodaBoxSwitchBItem6",
    "PagodaBoxSwitchBItem7", "PagodaBoxSwitchBItem8", "PagodaBoxSwitchBItem9",
    "PagodaBoxSwitchBItem10"};
// Order matters: the first two show until puzzle F is solved, then the last two replace them.
inline constexpr const char* kToggledParts[4] = {"PagodaBoxToggledPart1", "PagodaBoxToggledPart2",
                                                 "PagodaBoxToggledPart3", "PagodaBoxToggledPart4"};
// The two pickup names double as checkpoint names when the pickups are taken.
inline constexpr const char* kPickupA = "PagodaBoxPickupA";
inline constexpr const char* kPickupB = "PagodaBoxPickupB";
inline constexpr const char* kFinalPickup = "PagodaBoxFinalPickup";
inline constexpr const char* kIndicatorA = "PagodaBoxSwitchIndicatorA";
inline constexpr const char* kIndicatorB = "PagodaBoxSwitchIndicatorB";
// Faces A to J; C, E, G and J are the pagoda object's too.
inline constexpr const char* kFaces[10] = {
    "PagodaBoxFaceA", "PagodaBoxFaceB", pagoda::kFaceC,   "PagodaBoxFaceD", pagoda::kFaceE,
    "PagodaBoxFaceF", pagoda::kFaceG,   "PagodaBoxFaceH", "PagodaBoxFaceI", pagoda::kFaceJ};
// Becomes the parent of faces C and H once box piece two is placed.
inline constexpr const char* kReturnFace = "PagodaBoxReturnFace";
// The letter is the receiver and the digit the piece, not the order of dropping: piece two dropped
// first on A plays A2, then piece one on B plays B1.
inline constexpr const char* kCutsceneA1 = "PagodaBoxCutsceneA1";
inline constexpr const char* kCutsceneB1 = "PagodaBoxCutsceneB1";
inline constexpr const char* kCutsceneA2 = "PagodaBoxCutsceneA2";
inline constexpr const char* kCutsceneB2 = "PagodaBoxCutsceneB2";
inline constexpr const char* kCutsceneSwitchA = "PagodaBoxCutsceneSwitchA";
inline constexpr const char* kCutsceneSwitchB = "PagodaBoxCutsceneSwitchB";
inline constexpr const char* kExitCutscene = "PagodaBoxExitCutscene";
inline constexpr const char* kExitFace = "PagodaBoxExitFace";
inline constexpr const char* kCameraPointA = "PagodaBoxCameraPointA";
inline constexpr const char* kCameraPointB = "PagodaBoxCameraPointB";
inline constexpr const char* kHintTarget = "PagodaBoxHintTarget";
// The hint of the jade scale pickup A gives is the shelves' receiver 4's, where the scale goes.
inline constexpr const char* kSharedHintTarget = pagoda::kScaleReceiver;
// If this object is missing, the insert flow stops after showing the puzzle and before its
// message.
inline constexpr const char* kSegmentSelector = "PagodaBoxSegmentSelector";

// The objects shown after the second box piece.
inline constexpr int kRevealCount = 17;
// Already visible when piece two's cutscene starts. The count must match the names: an extra one
// fails to compile, a missing one leaves a null entry at the end.
inline constexpr const char* kRevealList[kRevealCount] = {
    "PagodaBoxReveal01", "PagodaBoxReveal02", "PagodaBoxReveal03", "PagodaBoxReveal04",
    "PagodaBoxReveal05", "PagodaBoxReveal06", "PagodaBoxReveal07", "PagodaBoxReveal08",
    "PagodaBoxReveal09", "PagodaBoxReveal10", "PagodaBoxReveal11", "PagodaBoxReveal12",
    "PagodaBoxReveal13", "PagodaBoxReveal14", "PagodaBoxReveal15", "PagodaBoxReveal16",
    "PagodaBoxReveal17"};

// Items: the two box pieces (either goes on either receiver) and the insert.
inline constexpr const char* kBoxPieceOne = "JPN_PagodaBoxPieceOne";
inline constexpr const char* kBoxPieceTwo = "JPN_PagodaBoxPieceTwo";
// Also the name under which the segment selector keeps its values.
inline constexpr const char* kInsertItem = kPagodaInsertItem;
inline constexpr const char* kInsertMessage = "JPN_MSG_PAGODA_INSERT";
// The codex's notice, which the shelves' disarm raises too.
inline constexpr const char* kInsertSolvedObject = kCodexRecord;
inline constexpr const char* kInsertSolvedFlag = kCodexNoticeFlag;
inline constexpr const char* kInsertHideKey = "PagodaInsert";

inline constexpr const char* kBoxOpenClip = "PagodaBoxOpen";
inline constexpr const char* kPartsSwapClip = "PagodaBoxPartsSwap";

inline constexpr const char* kFirstItemCheckpoint = "JPN_PagodaBoxFirstPiece";
// Tied to piece two, so it is written first when that piece is dropped first.
inline constexpr const char* kSecondItemCheckpoint = "JPN_PagodaBoxSecondPiece";
// Written when the final item is released, not when it is taken.
inline constexpr const char* kFinalPickupCheckpoint = "JPN_PagodaBoxFinalItem";
// The area itself: unlocking it marks it finished.
inline constexpr const char* kUnlockedSubLevel = japan::kJapanScene;
inline constexpr const char* kAreaDoneEvent = kPagodaDoneEvent;
inline constexpr const char* kSwitchACommand = "pagoda switch a";
inline constexpr const char* kSwitchBCommand = "pagoda switch b";

}  // namespace cindral::levels::pagoda_box
