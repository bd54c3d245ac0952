#pragma once

#include "game/levels/CrossAreaData.h"
#include "game/levels/garden/Garden.h"
#include "game/levels/japan/JPN_DragonData.h"
#include "game/levels/japan/JapanData.h"
#include "game/levels/maritime/Maritime.h"
#include "game/levels/maritime/MaritimeData.h"

namespace cindral::levels::shelves {

// The shelves graph's level data: the names of its scene objects in the order its hook-up first
// looks them up (the four property owners, the touch source of the shared pass, then the
// rest), with the component kind a skeleton scene gives each, and the texts it holds.

struct SceneObject {
  const char* name;
  const char* kind;  // the component a skeleton scene gives it; null for a plain object
};

inline constexpr int kObjectCount = 115;

inline constexpr SceneObject kObjects[kObjectCount + 1] = {
    {nullptr, nullptr},
    {"ShelvesSlider", "PuzzleItemSlider"},                      // 1 slider 1
    {"ShelvesCollidingSliderA", "PuzzleItemCollidingSlider"},   // 2 colliding slider 1
    {"ShelvesWatchedItem01", "PuzzleItemRotateBetweenPoints"},  // 3 solved-watch item 1
    {"ShelvesCollidingSliderB",
     "PuzzleItemCollidingSlider"},                       // 4 colliding slider 2, the touch source
    {"ShelvesWatchedItem02", "PuzzleItemButton"},        // 5 solved-watch item 2
    {"ShelvesWatchedItem03", "PuzzleItemButton"},        // 6 solved-watch item 3
    {"ShelvesWatchedItem04", "PuzzleItemButton"},        // 7 solved-watch item 4
    {"ShelvesWatchedItem05", "PuzzleItemButton"},        // 8 solved-watch item 5
    {"ShelvesWatchedItem06", "PuzzleItemButton"},        // 9 solved-watch item 6
    {"ShelvesWatchedItem07", "PuzzleItemButton"},        // 10 solved-watch item 7
    {"ShelvesWatchedItem08", "PuzzleItemButton"},        // 11 solved-watch item 8
    {"ShelvesWatchedItem09", "PuzzleItemButton"},        // 12 solved-watch item 9
    {"ShelvesWatchedItem10", "PuzzleItemCombo"},         // 13 solved-watch item 10
    {kShelvesInsertRelay, "PuzzleItemButton"},           // 14 solved-watch item 11
    {"ShelvesWatchedItem12", "PuzzleItemButton"},        // 15 solved-watch item 12
    {"ShelvesWatchedItem13", "PuzzleItemButton"},        // 16 solved-watch item 13
    {"ShelvesWatchedItem14", "PuzzleItemButton"},        // 17 solved-watch item 14
    {"ShelvesWatchedItem15", "PuzzleItemButton"},        // 18 solved-watch item 15
    {"ShelvesWatchedItem16", "PuzzleItemButton"},        // 19 solved-watch item 16
    {"ShelvesWatchedItem17", "PuzzleItemCombo"},         // 20 solved-watch item 17
    {"ShelvesWatchedItem18", "PuzzleItemCombo"},         // 21 solved-watch item 18
    {"ShelvesReceiver1", "PuzzleItemReceiveInventory"},  // 22 receiver 1
    {"ShelvesReceiver2", "PuzzleItemReceiveInventory"},  // 23 receiver 2
    {"ShelvesReceiver3", "PuzzleItemReceiveInventory"},  // 24 receiver 3
    {kShelvesScaleReceiver, "PuzzleItemReceiveInventory"},    // 25 receiver 4
    {kShelvesInsertReceiver, "PuzzleItemReceiveInventory"},   // 26 receiver 5
    {"ShelvesRotaryItem", "PuzzleItemRotateBetweenPoints"},   // 27 rotary item 1
    {"ShelvesPickup1", "InventoryItemPickup"},                // 28 pickup 1
    {"ShelvesPickup2", "InventoryItemPickup"},                // 29 pickup 2
    {"ShelvesPickup3", "InventoryItemPickup"},                // 30 pickup 3
    {"ShelvesPickup4", "InventoryItemPickup"},                // 31 pickup 4
    {"ShelvesPickup5", "InventoryItemPickup"},                // 32 pickup 5
    {"ShelvesPickup6", "InventoryItemPickup"},                // 33 pickup 6
    {"ShelvesPuzzleItem", "PuzzleItemButton"},                // 34 puzzle item 1
    {"ShelvesFaceObject1", "Face"},                           // 35 face object 1
    {"ShelvesFaceObject2", "Face"},                           // 36 face object 2
    {"ShelvesFaceObject3", "Face"},                           // 37 face object 3
    {"ShelvesFaceObject4", "Face"},                           // 38 face object 4
    {"ShelvesZoomView", "FaceZoomView"},                      // 39 zoom view 1
    {"ShelvesSequenceController", "FaceSequenceController"},  // 40 sequence controller 1
    {"ShelvesObject01", "VisibilityController"},              // 41 shelf object 1
    {"ShelvesObject02", "Animation"},                         // 42 shelf object 2
    {"ShelvesObject03", "Face"},                              // 43 shelf object 3
    {"ShelvesObject04", "Face"},                              // 44 shelf object 4
    {"ShelvesObject05", "Face"},                              // 45 shelf object 5
    {"ShelvesObject06", "Face"},                              // 46 shelf object 6
    {"ShelvesObject07", "PuzzleItemButton"},                  // 47 shelf object 7
    {"ShelvesObject08", "Face"},                              // 48 shelf object 8
    {"ShelvesObject09", "PuzzleItemButton"},                  // 49 shelf object 9
    {"ShelvesObject10", "PuzzleItemButton"},                  // 50 shelf object 10
    {"ShelvesObject11", "Face"},                              // 51 shelf object 11
    {"ShelvesObject12", "PuzzleItemButton"},                  // 52 shelf object 12
    {"ShelvesObject13", "PuzzleItemButton"},                  // 53 shelf object 13
    {"ShelvesObject14", "Face"},                              // 54 shelf object 14
    {"ShelvesObject15", "PuzzleItemButton"},                  // 55 shelf object 15
    {"ShelvesObject16", "Face"},                              // 56 shelf object 16
    {kShelvesPart3Placed, "VisibilityController"},            // 57 shelf object 17
    {"ShelvesObject18", "PuzzleItemButton"},                  // 58 shelf object 18
    {"ShelvesObject19", "PuzzleItemButton"},                  // 59 shelf object 19
    {"ShelvesObject20", "PuzzleItemButton"},                  // 60 shelf object 20
    {"ShelvesObject21", "PuzzleItemButton"},                  // 61 shelf object 21
    {"ShelvesObject22", "PuzzleItemButton"},                  // 62 shelf object 22
    {"ShelvesObject23", "PuzzleItemButton"},                  // 63 shelf object 23
    {"ShelvesObject24", "Face"},                              // 64 shelf object 24
    {"ShelvesObject25", "PuzzleItemButton"},                  // 65 shelf object 25
    {"ShelvesObject26", "Face"},                              // 66 shelf object 26
    {"ShelvesObject27", "VisibilityController"},              // 67 shelf object 27
    {"ShelvesObject28", "VisibilityController"},              // 68 shelf object 28
    {"ShelvesObject29", "VisibilityController"},              // 69 shelf object 29
    {"ShelvesObject30", "VisibilityController"},              // 70 shelf object 30
    {"ShelvesObject31", "VisibilityController"},              // 71 shelf object 31
    {"ShelvesObject32", "VisibilityController"},              // 72 shelf object 32
    {"ShelvesObject33", "BlockPuzzleItemCollision"},          // 73 shelf object 33
    {"ShelvesObject34", "BlockPuzzleItemCollision"},          // 74 shelf object 34
    {"ShelvesObject35", "BlockPuzzleItemCollision"},          // 75 shelf object 35
    {"ShelvesObject36", "BlockPuzzleItemCollision"},          // 76 shelf object 36
    {"ShelvesObject37", "BlockPuzzleItemCollision"},          // 77 shelf object 37
    {"ShelvesObject38", "PuzzleItemButton"},                  // 78 shelf object 38
    {"ShelvesObject39", "Face"},                              // 79 shelf object 39
    {"ShelvesObject40", nullptr},                             // 80 shelf object 40
    {"ShelvesObject41", nullptr},                             // 81 shelf object 41
    {"ShelvesObject42", nullptr},                             // 82 shelf object 42
    {"ShelvesObject43", "Face"},                              // 83 shelf object 43
    {"ShelvesObject44", "Face"},                              // 84 shelf object 44
    {"ShelvesObject45", "Face"},                              // 85 shelf object 45
    {kShelvesPickupHintTarget, nullptr},                      // 86 shelf object 46
    {"ShelvesObject47", "ReceiverSlotsController"},           // 87 shelf object 47
    {"ShelvesObject48", "VisibilityController"},              // 88 shelf object 48
    {"ShelvesObject49", "VisibilityController"},              // 89 shelf object 49
    {"ShelvesObject50", "VisibilityController"},              // 90 shelf object 50
    {"ShelvesObject51", "VisibilityController"},              // 91 shelf object 51
    {"ShelvesObject52", "VisibilityController"},              // 92 shelf object 52
    {"ShelvesObject53", "VisibilityController"},              // 93 shelf object 53
    {"ShelvesObject54", "VisibilityController"},              // 94 shelf object 54
    {"ShelvesObject55", "VisibilityController"},              // 95 shelf object 55
    {kShelvesWatchedPickup, "InventoryItemPickup"},           // 96 shelf object 56
    {"ShelvesObject57", "Cutscene"},                          // 97 shelf object 57
    {"ShelvesObject58", "Face"},                              // 98 shelf object 58
    {"ShelvesObject59", "Cutscene"},                          // 99 shelf object 59
    {"ShelvesObject60", "Cutscene"},                          // 100 shelf object 60
    {"ShelvesObject61", "Cutscene"},                          // 101 shelf object 61
    {"ShelvesObject62", "Cutscene"},                          // 102 shelf object 62
    {"ShelvesObject63", "PuzzleItemButton"},                  // 103 shelf object 63
    {"ShelvesObject64", "VisibilityController"},              // 104 shelf object 64
    {"ShelvesObject65", nullptr},                             // 105 shelf object 65
    {"ShelvesObject66", "Animation"},                         // 106 shelf object 66
    {"ShelvesObject67", "Animation"},                         // 107 shelf object 67
    {"ShelvesObject68", "Face"},                              // 108 shelf object 68
    {"ShelvesObject69", "Cutscene"},                          // 109 shelf object 69
    {"ShelvesObject70", "Face"},                              // 110 shelf object 70
    {"ShelvesObject71", "Animation"},                         // 111 shelf object 71
    {japan::kControllerObject, nullptr},                      // 112 shelf object 72
    {"ShelvesObject73", "Cutscene"},                          // 113 shelf object 73
    {"ShelvesObject74", "Cutscene"},                          // 114 shelf object 74
    {"ShelvesObject75", "Face"},                              // 115 shelf object 75
};

// The two object lists: list objects 1 to 7 by name, and the lists as indices into them.
inline constexpr const char* kListObjects[7] = {
    "ShelvesListObject1", "ShelvesListObject2", "ShelvesListObject3", "ShelvesListObject4",
    "ShelvesListObject5", "ShelvesListObject6", "ShelvesListObject7"};
inline constexpr int kListAEntries[4] = {0, 1, 2, 0};
inline constexpr int kListBEntries[8] = {0, 1, 2, 0, 3, 4, 5, 6};

// Inventory items taken by Place Inventory Item 1 to 5. Item 3 is shelf object 17's name, an
// object the dragon and pagoda object graphs use too; item 4 is the one the disarm hands out;
// item 5 is the medallion the maritime area hands over once examined.
inline constexpr const char* kInventoryItems[5] = {"JPN_Inro", "JPN_ShelvesKey",
                                                   dragon::kReceiverBItem, kPagodaInsertItem,
                                                   maritime::kMedallionExamined};
// The state Place Inventory Item 1 requires of the inro: the state text other graphs give their
// items too.
inline constexpr const char* kRequiredItemState = dragon::kReceiverBState;
// The wrong item on receiver 4 that earns a message, and the message (the dragon's own).
inline constexpr const char* kCompareText2 = dragon::kWrongItemA;
inline constexpr const char* kMessageTexts[2] = {"JPN_MSG_SHELVES_REARM",
                                                 dragon::kWrongItemMessage};
// The developer command that runs the reveal.
inline constexpr const char* kDeveloperCommand = "shelves reveal";
// The component Toggle Component 1 to 3 switch off on a solved item.
inline constexpr const char* kToggledComponent = "BoxCollider";
// The blackboard entry the disarm sets: the codex's notice (the pagoda box marks it too).
inline constexpr const char* kBoardRecord = kCodexRecord;
inline constexpr const char* kBoardVariable = kCodexNoticeFlag;
// The two cross-scene hints: scene and target of Set Hint Available 19 and 22. The first points
// at the maritime receiver that takes the chart pickup 1 gives, the second at the garden's lock,
// whose hint the garden area graph withdraws once the lock is open.
inline constexpr const char* kCrossScene1 = maritime::kMaritimeScene;
inline constexpr const char* kCrossTarget1 = Maritime::kReceiver;
inline constexpr const char* kCrossScene2 = Garden::kLockHintScene;
inline constexpr const char* kCrossTarget2 = Garden::kLockHint;

// The eleven clips (A to K) and which of them each Play Saved Animation node plays.
inline constexpr const char* kClips[11] = {
    "ShelvesLidOpen",    "ShelvesDrawerSlide", "ShelvesPanelDrop", "ShelvesTrayRise",
    "ShelvesDoorSwing",  "ShelvesScreenFold",  "ShelvesLantern",   "ShelvesStepGlow",
    "ShelvesFinaleOpen", "ShelvesCompartment", "ShelvesCabinet"};
inline constexpr int kAnimClip[24] = {-1, 0, 0, 1, 2,  3,  4, 4, 5, 6, 7, 8,
                                      5,  7, 9, 9, 10, 10, 9, 9, 7, 7, 7, 7};

// Checkpoints 1 to 25. Those of checkpoints 2, 6, 7, 10 and 11 are the names of receiver 3,
// receiver 2, pickup 2, shelf object 1 and pickup 1.
inline constexpr const char* kCheckpoints[25] = {
    "ShelvesCheckpoint01", "ShelvesReceiver3",    "ShelvesCheckpoint03", "ShelvesCheckpoint04",
    "ShelvesCheckpoint05", "ShelvesReceiver2",    "ShelvesPickup2",      "ShelvesCheckpoint08",
    "ShelvesCheckpoint09", "ShelvesObject01",     "ShelvesPickup1",      "ShelvesCheckpoint12",
    "ShelvesCheckpoint13", "ShelvesCheckpoint14", "ShelvesCheckpoint15", "ShelvesCheckpoint16",
    "ShelvesCheckpoint17", "ShelvesCheckpoint18", "ShelvesCheckpoint19", "ShelvesCheckpoint20",
    "ShelvesCheckpoint21", "ShelvesCheckpoint22", "ShelvesCheckpoint23", "ShelvesCheckpoint24",
    "ShelvesCheckpoint25"};

}  // namespace cindral::levels::shelves
