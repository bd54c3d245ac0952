#pragma once

// The doll's house graph's level data and its node layout, 1-based where the graph numbers
// things. Only DollsHouse.cpp and the graph's tests read it.
#include "game/levels/CrossAreaData.h"

namespace cindral::levels::dollshouse {

// Allocation order: runs of one node class; a null class is the nested tutorial, whose place
// (the 24th allocation) sets where its lifecycle and frame run among the nodes.
struct NodeBlock {
  const char* node_class;
  int count;
};
inline constexpr NodeBlock kNodeLayout[] = {
    {"PlaceInventoryItemNode", 3},
    {"WaitNode", 18},
    {"PlaySavedAnimationNode", 2},
    {nullptr, 1},
    {"WaitNode", 28},
    {"SetPuzzleStateNode", 32},
    {"SaveProgressAndCheckpointNode", 30},
    {"PlaySavedAnimationNode", 21},
    {"UnlockFaceNode", 23},
    {"ToggleVisibilityNode", 23},
    {"LockFaceNode", 22},
    {"TriggerCutsceneNode", 22},
    {"FocusOnFaceNode", 20},
    {"PlaceInventoryItemNode", 11},
    {"SetHintAvailableNode", 14},
    {"SendCrossSceneEventNode", 12},
    {"FadeNode", 9},
    {"FocusOnFaceInstantNode", 7},
    {"SetBlackboardIntNode", 5},
    {"GetIntFromBlackboardNode", 4},
    {"ShowMessageNode", 3},
    {"FireLightingBlowoutEffect", 3},
    {"AreMetalEnhancementsEnabled", 3},
    {"SetBlackboardBoolNode", 3},
    {"CheckIncomingEventNode", 2},
    {"AddToInventoryNode", 2},
    {"ShowTextNode", 2},
    {"PlayAudioEventSourceNode", 2},
    {"SaveProgressNode", 1},
    {"GetBoolFromBlackboardNode", 1},
    {"SetHintSetNode", 1},
    {"StopSavedAnimationNode", 1},
    {"ToggleGogglesNode", 1},
    {"CompareGogglesStateNode", 1},
    {"CompareStringNode", 28},
    {"CompareBoolNode", 17},
    {"SetBoolNode", 16},
    {"ToggleComponentNode", 5},
    {"SetStringNode", 4},
    {"SendCustomEventNode", 4},
    {"GetGameObjectByNameNode", 2},
    {"DestroyNode", 1},
    // The areas' cutscenes wait while another transition cutscene plays (18-24).
    {"CompareBoolNode", 7},
    // The spring's placement reopens area 1: this wakes the lock of its final item there.
    {"SetPuzzleStateNode", 1},
    // The medallion taken from pickup #57 wakes area 7's medallion case, whose pickup polishes it.
    {"SetPuzzleStateNode", 1},
};

// Areas 1-8: the names the sub-level events carry and the locking operation receives. Area 4,
// the kitchen, opens before area 3, the study: the scene loader lists them in that gate order.
inline constexpr const char* kAreas[] = {nullptr,   "Foyer",     "Garden",   "Study", kKitchenScene,
                                         "ArtRoom", "Curiosity", "Maritime", "Japan"};

struct DelayRow {
  float duration;
  bool single_frame;
};
inline constexpr DelayRow kDelays[47] = {
    {0, false},                                                                  // (unused)
    {0.5f, false},  {0.5f, false}, {3.5f, false}, {0.5f, false}, {0.5f, false},  // 1-5
    {0.3f, false},  {0, true},     {0, true},     {0, true},     {0.5f, false},  // 6-10
    {0.5f, false},  {0.5f, false}, {2.5f, false}, {0.5f, false}, {0.3f, false},  // 11-15
    {0.5f, false},  {0.5f, false}, {0.5f, false}, {0.8f, false}, {0.5f, false},  // 16-20
    {0.5f, false},  {0.5f, false}, {0.3f, false}, {0.5f, false}, {0.3f, false},  // 21-25
    {0.3f, false},  {0.3f, false}, {0.3f, false}, {0.3f, false}, {0.5f, false},  // 26-30
    {0, true},      {0, true},     {0, true},     {0.1f, true},  {0, true},      // 31-35
    {4.35f, false}, {0.5f, false}, {4.7f, false}, {0.1f, true},  {0.1f, true},   // 36-40
    {0.1f, true},   {0.1f, true},  {0.1f, true},  {0.1f, true},  {0.1f, true},   // 41-45
    {0.8f, false},                                                               // 46
};

// Face moves 1-20: speed factors.
inline constexpr float kFaceMoveSpeeds[21] = {0,     0.7f,  1,     0.001f, 1,     0.6f, 0.01f,
                                              1,     1,     0.01f, 0.5f,   0.5f,  0.2f, 0.01f,
                                              0.01f, 0.01f, 0.01f, 0.01f,  0.01f, 0.5f, 1};

struct FadeRow {
  float time;
  bool white;
};
inline constexpr FadeRow kFades[10] = {{0, false},    {0.5f, false}, {0.5f, false}, {0.5f, false},
                                       {0.5f, false}, {1.0f, false}, {0.0f, false}, {0.7f, true},
                                       {0.2f, true},  {0.2f, true}};

struct HintRow {
  bool available;
  bool reset_timer;
  int area;    // 0: no cross-scene target
  int target;  // index into kHintTargets
};
inline constexpr HintRow kHints[15] = {
    {false, false, 0, 0}, {false, true, 0, 0},  {true, true, 0, 0},   {true, true, 6, 1},
    {false, false, 0, 0}, {true, false, 0, 0},  {false, false, 0, 0}, {true, false, 0, 0},
    {true, false, 0, 0},  {false, false, 0, 0}, {true, true, 6, 2},   {true, true, 6, 3},
    {false, true, 6, 2},  {false, true, 6, 3},  {true, true, 3, 4},
};
inline constexpr const char* kHintTargets[] = {nullptr, "CUR_HintCabinet", "CUR_HintGlobe",
                                               "CUR_HintSkeleton", "STU_DeskObject177"};

// The puzzle-state target in area 1, the foyer, that state node 33 wakes as the spring's
// placement reopens it: the lock of its final item.
inline constexpr const char* kReopenedAreaTarget = kFoyerFinalItemLock;

// The puzzle-state target in area 7, the maritime area, that state node 34 wakes once pickup
// #57's medallion is taken: the case whose pickup polishes it there.
inline constexpr const char* kPolishingAreaTarget = kMaritimeMedallionCase;

// Puzzle-state targets in area 4, the kitchen's pantry: one for state node 21 (the bolt, woken
// with the water supply), two for state node 31 (the knob and the bolt, with the reveal).
inline constexpr const char* kStateTargets[] = {kKitchenPantryBolt, kKitchenPantryKnob,
                                                kKitchenPantryBolt};

// Checkpoints 1-30, each named by what the step that saves it marks.
inline constexpr const char* kCheckpoints[31] = {
    nullptr,
    "DOL_KitchenOpened",   // item #10 solved, area 4 opened
    "DOL_TutorialDone",    // the tutorial's area entered
    "DOL_VanePlaced",      // receiver #22
    "DOL_StudyOpened",     // item #107 solved, area 3 opened
    "DOL_GearPlaced",      // receiver #14
    "DOL_MedallionTaken",  // pickup #57's message
    "DOL_KeyPlaced",       // receiver #4, the nine items woken
    "DOL_GardenOpened",    // item #58 solved, area 2 opened
    "DOL_CrankPlaced",     // receiver #7
    "DOL_LensPlaced",      // receiver #59
    "DOL_BulbPlaced",      // receiver #16, after the opening's cutscene
    "DOL_MaritimeOpened",  // the weather vane solved, area 7 opened
    "DOL_ArtRoomOpened",   // receiver #65, area 5 opened
    "DOL_CogPlaced",       // receiver #67
    "DOL_PlateTaken",      // pickup #77's message
    "DOL_DialPlaced",      // receiver #61
    "DOL_SpringPlaced",    // receiver #100, area 1 opened again
    "DOL_StudyDone",       // 18-24: the areas' cutscenes at the house
    "DOL_CuriosityDone",
    "DOL_KitchenDone",
    "DOL_StrongboxDone",
    "DOL_GardenDone",
    "DOL_ArtRoomDone",
    "DOL_PagodaBoxDone",
    "DOL_FoyerCrankSeen",   // the foyer's crank-handle cutscene over
    "DOL_KeyTaken",         // pickup #166's message
    "DOL_DropText",         // the tutorial's finale
    "DOL_FlashDone",        // the flash's message
    "DOL_O224Sequence",     // item #69's cutscene over
    "DOL_CuriosityOpened",  // receiver #80, area 6 opened
};

// Placements 1-14: the correct item each receiver takes, as the areas hand them over.
inline constexpr const char* kItems[15] = {
    nullptr,
    kHubKeyItem,             // receiver #4
    kGardenHouseItem,        // #7
    kGardenLensItem,         // #59
    kSeventhAreaHouseItem,   // #14
    kFoyerHouseItem,         // #16
    kFourthAreaHouseItem,    // #22
    kSixthAreaHouseItem,     // #61
    kHouseMedallion,         // #65
    kGardenCogItem,          // #67
    kHouseGivenItem,         // #68
    kThirdAreaHouseItem,     // #80
    kEighthAreaHouseItem,    // #100
    kKitchenLanternItem,     // #108
    kHubPlateItem,           // #110
};
// The states placements 8 and 13 ask of their item.
inline constexpr const char* kItemStates[] = {kHouseMedallionState, kLanternLitState};

// Animations 1-23; 10 and 19 play the same clip.
inline constexpr const char* kAnimations[24] = {
    nullptr,          "DOL_DoorOpen",    "DOL_VaneSpin",    "DOL_RoofLift",  "DOL_LidOpen",
    "DOL_DrawerOpen", "DOL_HatchOpen",   "DOL_StairsDrop",  "DOL_ClockTick", "DOL_WallSlide",
    "DOL_PanelOpen",  "DOL_ShutterOpen", "DOL_GateOpen",    "DOL_CrankTurn", "DOL_LensRaise",
    "DOL_GearTurn",   "DOL_BulbGlow",    "DOL_CabinetOpen", "DOL_RoofSet",   "DOL_PanelOpen",
    "DOL_WallSet",    "DOL_FanSpin",     "DOL_WheelSpin",   "DOL_AtticOpen",
};
inline constexpr const char* kStoppedAnimation = "DOL_FanSpinSlow";

// Cross-scene events 1-6, and which one each of the twelve senders sends.
inline constexpr const char* kCrossSceneEvents[7] = {nullptr,
                                                     kKitchenWaterPitEvent,
                                                     "DOL_FirstEvent",
                                                     "TutorialRevealDone",
                                                     kTutorialEyepieceEvent,
                                                     kHouseOpeningEvent,
                                                     kHouseFlashEvent};
inline constexpr int kSentEvent[13] = {0, 1, 2, 3, 4, 4, 3, 3, 6, 3, 4, 5, 5};

// Blackboard reads: one object, four variables with their defaults.
inline constexpr const char* kBlackboardObject = "DOL_Blackboard";
inline constexpr const char* kBlackboardVariables[5] = {nullptr, "VaneSegment", "DialA", "DialB",
                                                        "DialC"};
inline constexpr int kBlackboardDefaults[5] = {0, 2, 7, 5, 6};

inline constexpr const char* kMessages[4] = {nullptr, "DOL_MSG_PICKUP", "DOL_MSG_FLASH",
                                             "DOL_MSG_FACE17"};
inline constexpr const char* kTextLine = "DOL_DROP_TEXT";
inline constexpr const char* kTextTitle = "DOL_TITLE";

// "Compare String" 9-28 besides the areas (1-8), the area loaded and entered (12) and the
// custom event (17). The custom events: the house's own facade swap, which Send Custom Event 1, 3
// and 4 send and Compare String 17 hears, and the tutorial's reveal, which Send Custom Event 2
// (developer command 6) sends.
inline constexpr const char* kCustomEvents[] = {"DOL_FacadeSwap", kTutorialRevealEvent};
inline constexpr const char* kCompareStrings[29] = {
    nullptr,           nullptr,
    nullptr,           nullptr,
    nullptr,           nullptr,
    nullptr,           nullptr,
    nullptr,           "dol_flash",
    "dol_tutorial",    "dol_areas",
    "Attic",           "CUT_DOL_Intro",
    "CUT_DOL_Flash",   "CUT_DOL_Attic",
    "CUT_DOL_Vane",    nullptr,
    kGardenLeftEvent,  kArtRoomExitEvent,
    kKitchenFinishedEvent, kStrongboxEmptiedEvent,
    kPagodaDoneEvent,  kCuriosityLeftEvent,
    kStudyClosingEvent, kFoyerCrankCutscene,
    kGardenLensItem,   kHouseMedallion,
    kKitchenLanternItem,
};
inline const char* CompareStringB(int k) {
  if (k >= 1 && k <= 8) return kAreas[k];
  if (k == 17) return kCustomEvents[0];
  return k >= 1 && k <= 28 ? kCompareStrings[k] : "";
}

inline constexpr const char* kToggledComponents[] = {"TouchInterface", "Light"};
// What Toggle Component k switches: the lights of the house's rooms for 3, touch for the rest.
inline const char* ToggledComponent(int k) { return kToggledComponents[k == 3 ? 1 : 0]; }
inline constexpr const char* kSetStrings[5] = {nullptr, "LightingBlowout", "LightingBlowoutSimple",
                                               "LightingBlowoutFinal", "LightingBlowoutAttic"};
inline constexpr const char* kFoundObjects[3] = {nullptr, "DOL_AtticDoor", "DOL_FlashRig"};

// Scene object #1: the facade whose texture set a method step selects.
inline constexpr const char* kTextureSwapped = kHouseFacade;
// The fade-animation source both property links name.
inline constexpr const char* kFadeSource = kCameraEffects;

// 56 text variables: 15 start as level data (the blackboard names among them, V006-V009 the
// names the ring's solved state is written under for the art room, twice), 41 empty.
inline constexpr int kTextVariableCount = 56;
inline constexpr const char* kTextVariables[kTextVariableCount + 1] = {
    nullptr,
    "DOL_Blackboard",
    "VaneSegment",
    "DialA",
    "DialB",
    "DialC",  // 1-5
    kArtRoomLinkObject,
    kArtRoomLinkVariable,
    kArtRoomLinkObject,
    kArtRoomLinkVariable,
    "ArtRoom",  // 6-10
    "Curiosity",
    "Maritime",
    "Japan",
    "Attic",
    "DOL_FacadeSwap",  // 11-15
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};
// The four object lists.
inline constexpr int kListSlots[] = {8, 8, 2, 2};

}  // namespace cindral::levels::dollshouse
