#pragma once

#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JapanData.h"

namespace cindral::levels::dragon {

// The dragon graph's level data: the names of its scene objects in the order its hook-up first
// looks them up, and the texts it holds. Names are the objects' roles in the puzzle.

struct SceneObject {
  const char* name;
  const char* kind;  // the component a skeleton scene gives it; null for a plain object
};

inline constexpr int kObjectCount = 91;

inline constexpr SceneObject kObjects[kObjectCount + 1] = {
    {nullptr, nullptr},
    {"DragonSelectorB", "PuzzleItemSelector"},                 // 1 mouth B
    {"DragonSelectorA", "PuzzleItemSelector"},                 // 2 mouth A
    {"DragonLimitTarget", "CameraLimitsPitchAndYaw"},          // 3
    {"DragonSliderA", "PuzzleItemSlider"},                     // 4
    {"DragonFaceA", "Face"},                                   // 5
    {"DragonTouchPadC", "PuzzleItemButton"},                   // 6
    {"DragonSliderB", "PuzzleItemSlider"},                     // 7
    {"DragonPickupC", "InventoryItemPickup"},                  // 8
    {"DragonReceiverA", "PuzzleItemReceiveInventory"},         // 9
    {"DragonPlacedItemA", "VisibilityController"},             // 10
    {"DragonDial2", "PuzzleItemRotateSegments"},               // 11
    {"DragonDial4", "PuzzleItemRotateSegments"},               // 12
    {"DragonDial1", "PuzzleItemRotateSegments"},               // 13
    {"DragonDial3", "PuzzleItemRotateSegments"},               // 14
    {"DragonFaceB", "Face"},                                   // 15
    {"DragonFaceC", "Face"},                                   // 16
    {"DragonFaceD", "Face"},                                   // 17
    {"DragonVisualA", "VisibilityController"},                 // 18
    {"DragonVisualC", "VisibilityController"},                 // 19
    {"DragonVisualB", "VisibilityController"},                 // 20
    {"DragonWatchedPuzzleA", "PuzzleItemCurveSlider"},         // 21 the second curve slider
    {"DragonTouchPadA", "PuzzleItemButton"},                   // 22
    {"DragonTouchPadB", "PuzzleItemButton"},                   // 23
    {"DragonCurveSlider", "PuzzleItemCurveSlider"},            // 24 the cage tower
    {"DragonFaceE", "Face"},                                   // 25
    {kShelvesPart3Placed, "VisibilityController"},             // 26 also receiver B's item
    {"DragonCutsceneA", "Cutscene"},                           // 27
    {"DragonFaceF", "Face"},                                   // 28
    {"DragonFaceG", "Face"},                                   // 29
    {"DragonReceiverB", "PuzzleItemReceiveInventory"},         // 30
    {"DragonAnimatedObject", "Animation"},                     // 31
    {"DragonFaceH", "Face"},                                   // 32
    {"DragonFaceI", "Face"},                                   // 33
    {"DragonCutsceneB", "Cutscene"},                           // 34
    {"DragonParent", nullptr},                                 // 35
    {"DragonFaceJ", "Face"},                                   // 36
    {"DragonFaceK", "Face"},                                   // 37
    {"DragonFaceL", "Face"},                                   // 38
    {"DragonPickupA", "InventoryItemPickup"},                  // 39
    {"DragonPickupAVisual", "VisibilityController"},           // 40
    {"DragonFaceM", "Face"},                                   // 41
    {"DragonPickupB", "InventoryItemPickup"},                  // 42
    {"DragonHintTargetA", "PuzzleItemButton"},                 // 43
    {"DragonHintTargetB", nullptr},                            // 44
    {"DragonWatchedPuzzleB", "PuzzleItemButton"},              // 45
    {"DragonComponentTargetA", "Animation"},                   // 46
    {"DragonHintTargetC", nullptr},                            // 47
    {"DragonHintTargetD", nullptr},                            // 48
    {"DragonHintTargetE", "PuzzleItemButton"},                 // 49
    {japan::kPagodaReceiverSlots, "ReceiverSlotsController"},  // 50
    {"DragonFaceN", "Face"},                                   // 51
    {"DragonFaceO", "Face"},                                   // 52
    {"DragonCutsceneC", "Cutscene"},                           // 53
    {"DragonZoomView", "FaceZoomView"},                        // 54
    {"DragonPuzzleStateTarget", "PuzzleItemButton"},           // 55
    {japan::kControllerObject, nullptr},                       // 56
    {"DragonSuperZoomTarget", nullptr},                        // 57
    {"DragonFocusTransition", nullptr},                        // 58
    {"DragonFaceQ", "Face"},                                   // 59
    {"DragonFaceR", "Face"},                                   // 60
    {"DragonFaceS", "Face"},                                   // 61
    {"DragonListEntryA", nullptr},                             // 62
    {"DragonSharedAnimatedObject", "Animation"},               // 63
    {"DragonComponentTargetB", "Light"},                       // 64
    {"DragonComponentTargetC", "Light"},                       // 65
    {"DragonComponentTargetD", "MeshRenderer"},                // 66
    {"DragonObjectGroupA", "ObjectGroupToggle"},               // 67
    {"DragonVisualD", "VisibilityController"},                 // 68
    {"DragonVisualE", "VisibilityController"},                 // 69
    {"DragonVisualF", "VisibilityController"},                 // 70
    {"DragonObjectGroupB", "ObjectGroupToggle"},               // 71
    {"DragonVisualH", "VisibilityController"},                 // 72
    {"DragonVisualG", "VisibilityController"},                 // 73
    {"DragonVisualI", "VisibilityController"},                 // 74
    {"DragonComponentTargetE", "Light"},                       // 75
    {"DragonComponentTargetF", "MeshRenderer"},                // 76
    {"DragonComponentTargetG", "MeshRenderer"},                // 77
    {"DragonObjectGroupC", "ObjectGroupToggle"},               // 78
    {"DragonObjectGroupD", "ObjectGroupToggle"},               // 79
    {"DragonFaceT", "Face"},                                   // 80
    {"DragonFaceU", "Face"},                                   // 81
    {"DragonFaceV", "Face"},                                   // 82
    {"DragonListEntryB", nullptr},                             // 83
    {"DragonWatchedPuzzleC", "PuzzleItemButton"},              // 84
    {"DragonWatchedPuzzleD", "PuzzleItemButton"},              // 85
    {"DragonObjectGroupE", "ObjectGroupToggle"},               // 86
    {"DragonObjectGroupF", "ObjectGroupToggle"},               // 87
    {"DragonComponentTargetH", "AudioSource"},                 // 88
    {"DragonVisualJ", "VisibilityController"},                 // 89
    {"DragonVisualK", "VisibilityController"},                 // 90
    {"DragonVisualL", "VisibilityController"},                 // 91
};

// The name looked up when receiver B's item is in the wrong state; not bound at hook-up.
inline constexpr const char* kStateHintTarget = "DragonStateHintTarget";

// Items: receiver A takes the pearl; receiver B the object it shows, in its required state (the
// shelves' and the pagoda's object of that name too).
inline constexpr const char* kReceiverAItem = "JPN_DragonPearl";
inline constexpr const char* kReceiverBItem = kShelvesPart3Placed;
inline constexpr const char* kReceiverBState = "Polished";
// The two items receiver A knows to be wrong: the shelves' keepsakes (its pickups 4 and 5), which
// a player keeps from then on; and the messages.
inline constexpr const char* kWrongItemA = "JPN_ShelvesScroll";
inline constexpr const char* kWrongItemB = "JPN_ShelvesFan";
inline constexpr const char* kStateMessage = "JPN_MSG_DRAGON_STATE";
inline constexpr const char* kWrongItemMessage = "JPN_MSG_DRAGON_WRONG";

// Clips: the animated object's two, the zoom target's, and the flash's.
inline constexpr const char* kWakeClip = "DragonWake";
inline constexpr const char* kCageDoneClip = "DragonCageDone";
inline constexpr const char* kZoomTargetClip = "DragonZoomTarget";
inline constexpr const char* kFlashClip = "DragonFlash";
inline constexpr const char* kSequenceShake = "DragonShake";

// Components switched by name: off and on in the two pull-slider sequences, and with mouth A
// on its tower.
inline constexpr const char* kSequenceComponentOff = "Light";
inline constexpr const char* kSequenceComponentOn = "MeshRenderer";
inline constexpr const char* kTargetHComponent = "AudioSource";

// The developer command that places receiver B's item.
inline constexpr const char* kDeveloperCommand = "dragon place receiver b";

// Checkpoints A to J.
inline constexpr const char* kCheckpoints[10] = {
    "DragonCheckpointA", "DragonCheckpointB", "DragonCheckpointC", "DragonCheckpointD",
    "DragonCheckpointE", "DragonCheckpointF", "DragonCheckpointG", "DragonCheckpointH",
    "DragonCheckpointI", "DragonCheckpointJ"};

}  // namespace cindral::levels::dragon
