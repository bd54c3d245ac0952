#pragma once

// The desk graph's level data: which of its 332 scene-object variables name one object, the
// event variables with their components, and the texts its nodes hold. Only STU_Desk.cpp and
// the desk's tests read it.

#include "game/levels/CrossAreaData.h"
#include "game/levels/study/StudyData.h"

namespace cindral::levels::desk {

inline constexpr int kBindingCount = 332;
inline constexpr int kNameCount = 139;

// The variables that share one object, a group per run ended by 0; the first variable of a
// group names the object. Every other variable names an object of its own.
inline constexpr int kSharedNames[] = {
    1,   17,  49,  0,   2,   143, 0,   3,   170, 0,   4,   149, 0,   6,   13,  0,   7,   317, 0,
    9,   123, 226, 308, 0,   11,  313, 0,   12,  188, 195, 212, 316, 0,   15,  84,  297, 314, 0,
    16,  18,  0,   19,  318, 0,   20,  22,  0,   21,  87,  159, 209, 0,   23,  41,  0,   24,  37,
    0,   25,  36,  0,   26,  39,  0,   27,  40,  0,   28,  34,  0,   29,  38,  51,  0,   30,  33,
    35,  299, 0,   31,  32,  45,  164, 217, 0,   42,  47,  0,   43,  78,  0,   44,  48,  0,   50,
    206, 0,   60,  61,  150, 0,   62,  64,  0,   63,  65,  0,   66,  178, 0,   67,  126, 210, 0,
    68,  93,  189, 203, 204, 0,   69,  70,  71,  72,  73,  74,  75,  76,  77,  120, 229, 0,   79,
    134, 253, 0,   80,  82,  0,   83,  211, 247, 0,   85,  242, 0,   86,  90,  157, 0,   88,  162,
    309, 0,   89,  119, 0,   91,  163, 221, 222, 252, 0,   92,  202, 0,   97,  99,  101, 0,   98,
    100, 102, 0,   107, 108, 200, 201, 0,   109, 111, 151, 0,   110, 254, 0,   112, 113, 175, 215,
    0,   115, 117, 0,   116, 118, 0,   121, 220, 224, 255, 305, 0,   122, 279, 280, 282, 284, 288,
    289, 326, 327, 0,   124, 161, 0,   127, 281, 283, 286, 287, 296, 307, 310, 0,   128, 261, 0,
    129, 152, 0,   130, 131, 132, 256, 257, 294, 295, 323, 324, 328, 0,   135, 227, 234, 236, 0,
    136, 155, 0,   137, 239, 240, 244, 272, 0,   138, 156, 0,   139, 140, 141, 160, 185, 187, 0,
    144, 329, 330, 331, 332, 0,   145, 146, 153, 298, 311, 0,   147, 148, 154, 300, 312, 0,   165,
    166, 192, 325, 0,   168, 259, 0,   176, 190, 291, 319, 0,   177, 183, 199, 315, 0,   179, 180,
    0,   182, 321, 322, 0,   191, 193, 208, 0,   194, 198, 0,   196, 197, 0,   205, 216, 0,   213,
    266, 0,   214, 225, 245, 306, 0,   218, 219, 0,   231, 262, 263, 264, 0,   232, 233, 235, 238,
    0,   237, 241, 243, 269, 0,   267, 268, 270, 0,   273, 275, 277, 0,   274, 276, 278, 0,   301,
    302, 303, 304, 0,
};
inline constexpr int kSharedGroupCount = 86;
// The eyepiece controller S144-S332 name: the game's own, which the train binds as well.
inline constexpr int kGogglesGroup = 144;
// The study's final-item trigger, which the return from the closing reveal's cutscene wakes
// (S172), and the study's own pickup (S265), bound but woken by the final item's graph; both on
// the face that cutscene ends on.
inline constexpr int kFinalItemTriggerGroup = 172;
inline constexpr int kStudyPickupGroup = 265;

// Three hint steps aim at plain variables of their own; each names the object of the puzzle its
// hint leads to, so that the puzzle's solve (or its sleep) takes the hint away: S207 the lens's
// receiver S113, S260 the follow-on item S261 that the same step wakes, S271 the closing
// reveal's button S167 that the same step wakes.
struct HintOnPuzzle {
  int hint;
  int puzzle;
};
inline constexpr HintOnPuzzle kHintsOnPuzzles[] = {{207, 113}, {260, 261}, {271, 167}};

// The event variables' components, by the events each hears.
enum class Heard {
  kNone,
  kSlidOverPoint,   // PathSliderSlidOverPointEvent
  kSolvedEvent,     // PuzzleItemSolvedEvent
  kPickup,          // InventoryItemPickup
  kDrop,            // InventoryDroppedOnReceiverEvent
  kRotateSolution,  // PuzzleItemFreeRotateWithSolution
  kRotateBetween,   // PuzzleItemRotateBetweenPoints
  kSlider,          // PuzzleItemSlider
  kGoggles,         // GogglesController
  kCombo,           // PuzzleItemCombo
  kZoomView,        // FaceZoomView
  kTouch,           // TouchInterface
};
struct EventBinding {
  int s;
  Heard heard;
};
inline constexpr int kEventBindingCount = 42;
inline constexpr EventBinding kEventBindings[kEventBindingCount] = {
    {12, Heard::kSlidOverPoint},  {19, Heard::kSolvedEvent},    {22, Heard::kSolvedEvent},
    {33, Heard::kSolvedEvent},    {48, Heard::kSolvedEvent},    {50, Heard::kPickup},
    {64, Heard::kSolvedEvent},    {65, Heard::kSolvedEvent},    {93, Heard::kDrop},
    {96, Heard::kRotateSolution}, {107, Heard::kSolvedEvent},   {113, Heard::kDrop},
    {115, Heard::kSolvedEvent},   {118, Heard::kSolvedEvent},   {127, Heard::kRotateBetween},
    {128, Heard::kSolvedEvent},   {132, Heard::kSlider},        {135, Heard::kSolvedEvent},
    {137, Heard::kSolvedEvent},   {143, Heard::kSolvedEvent},   {144, Heard::kGoggles},
    {155, Heard::kPickup},        {165, Heard::kSolvedEvent},   {167, Heard::kSolvedEvent},
    {182, Heard::kPickup},        {194, Heard::kPickup},        {196, Heard::kSolvedEvent},
    {202, Heard::kPickup},        {213, Heard::kPickup},        {216, Heard::kPickup},
    {231, Heard::kCombo},         {237, Heard::kZoomView},      {243, Heard::kZoomView},
    {269, Heard::kZoomView},      {279, Heard::kSlider},        {280, Heard::kTouch},
    {281, Heard::kTouch},         {291, Heard::kDrop},          {314, Heard::kSolvedEvent},
    {315, Heard::kDrop},          {316, Heard::kSlidOverPoint}, {317, Heard::kSolvedEvent},
};

// The components the skeleton scenes give the objects the desk's first stages act on (an
// event variable's object gets its listener's own kind).
struct ObjectKind {
  int s;
  const char* kind;
};
inline constexpr ObjectKind kObjectKinds[] = {
    {1, "PuzzleItem"},
    {313, "PuzzleItem"},
    {170, "PuzzleItem"},
    {16, "PuzzleItem"},
    {6, "PuzzleItem"},
    {84, "PuzzleItem"},
    {7, "PuzzleItem"},
    {318, "PuzzleItem"},
    {238, "PuzzleItem"},
    {208, "PuzzleItemFreeRotateBetweenPoints"},  // the lever, also the puzzle S191
    {113, "PuzzleItemReceiveInventory"},
    {291, "PuzzleItemReceiveInventory"},
    {315, "PuzzleItemReceiveInventory"},
    {9, "Face"},
    {81, "Face"},
    {82, "Face"},
    {83, "Face"},
    {85, "Face"},
    {86, "Face"},
    {87, "Face"},
    {88, "Face"},
    {89, "Face"},
    {124, "Face"},
    {153, "Face"},
    {57, "PathSliderPoint"},
    {58, "PathSliderPoint"},
    {59, "PathSliderPoint"},
    {218, "PathSliderPoint"},
    {5, "VisibilityController"},
    {8, "VisibilityController"},
    {10, "VisibilityController"},
    {14, "VisibilityController"},
    {46, "VisibilityController"},
    {49, "VisibilityController"},
    {125, "VisibilityController"},
    {133, "VisibilityController"},
    {320, "VisibilityController"},
    {322, "VisibilityController"},
    {181, "Cutscene"},
    {199, "HintLink"},
    {206, "HintLink"},
    {297, "HintLink"},
    {298, "HintLink"},
    {319, "HintLink"},
    {73, "Animation"},
    {146, "GogglesReactiveBase"},  // the face that shows more through the eyepiece
    {192, "MeshRenderer"},         // drawn or not as the lever hands over to its successor
    {193, "MeshRenderer"},
};

// The hook-up visits these first (V7 after S133), then V2 and every other variable upward.
inline constexpr int kHookedUpFirst[] = {313, 318, 5,   10,  50,  84,  119, 125,
                                         133, -7,  143, 170, 182, 188, 242, 291,
                                         314, 315, 316, 317, 319, 320, 321, 322};

// Texts the nodes hold.
inline constexpr const char* kClipA = "STU_DeskDrawerOpen";        // N6, N25, N35
inline constexpr const char* kClipB = "STU_DeskLidFold";           // N11, N17, N20, N26, N31
inline constexpr const char* kClipC = "STU_DeskPanelSlide";        // N19
inline constexpr const char* kClipD = "STU_DeskTrackRaise";        // N49
inline constexpr const char* kClipE = "STU_DeskCoverTurn";         // N52, N53
inline constexpr const char* kClipK = "STU_DeskRotorSpin";         // N222-N225
inline constexpr const char* kClipEyepiece = "STU_DeskLensSwing";  // N40
inline constexpr const char* kComponentA = "BoxCollider";          // N103, N229, N237
inline constexpr const char* kComponentB = "TouchInterface";       // N205-N208, N230, N233, N236
inline constexpr const char* kComponentC = "Renderer";             // N163, N164
inline constexpr const char* kComponentD =
    "PuzzleItemRotateBetweenPoints";  // N256: the crank's own
inline constexpr const char* kTextTitle = "STU_DeskNoteTitle";
inline constexpr const char* kTextFirst = "STU_DeskNoteFirst";
inline constexpr const char* kTextSecond = "STU_DeskNoteSecond";
inline constexpr const char* kMessage = "STU_DeskMessage";
inline constexpr const char* kLogPrefix = "STU_Desk: ";
inline constexpr const char* kLogPostfixA = "path A";
inline constexpr const char* kLogPostfixB = "path B";
inline constexpr const char* kDeveloperCommand = "STU_DeskSkip";
// The two cross-scene hints: N215's in the house; N228's is the miniature's rotor S137, which the
// zoom into the miniature wakes and its solve puts to sleep.
inline constexpr const char* kHintSceneA = kHubScene;
inline constexpr const char* kHintTargetA = "DOL_StudyHintDesk";  // N215
inline constexpr const char* kHintSceneB = kStudyScene;
inline constexpr const char* kHintTargetB = "STU_DeskObject137";  // N228
// Items the four placing nodes take: N12, N41, N77, N97.
inline constexpr const char* kItemFirst = "STU_DeskKey";
inline constexpr const char* kItemSecond = "STU_DeskCog";
inline constexpr const char* kItemThird = "STU_DeskWeight";
inline constexpr const char* kItemFourth = "STU_DeskLens";

}  // namespace cindral::levels::desk
