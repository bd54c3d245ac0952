#pragma once

#include "game/levels/curiosity/CuriosityData.h"

// The globe's level data: object names and the scene-object variables in hook-up order, item
// names, clips, checkpoints, texts. Only CUR_Globe.cpp and the graph's tests read it.
namespace cindral::levels::globe {

// The objects, by role.
inline constexpr const char* kRing[5] = {"CUR_GlobeRing1", "CUR_GlobeRing2", "CUR_GlobeRing3",
                                         "CUR_GlobeRing4", "CUR_GlobeRing5"};
inline constexpr const char* kTurntable = "CUR_GlobeTurntable";
inline constexpr const char* kNotchedSlider = "CUR_GlobeNotchSlider";
inline constexpr const char* kSwitch[2] = {"CUR_GlobeSwitchA", "CUR_GlobeSwitchB"};
inline constexpr const char* kJunction[20] = {
    "CUR_GlobeJunction01", "CUR_GlobeJunction02", "CUR_GlobeJunction03", "CUR_GlobeJunction04",
    "CUR_GlobeJunction05", "CUR_GlobeJunction06", "CUR_GlobeJunction07", "CUR_GlobeJunction08",
    "CUR_GlobeJunction09", "CUR_GlobeJunction10", "CUR_GlobeJunction11", "CUR_GlobeJunction12",
    "CUR_GlobeJunction13", "CUR_GlobeJunction14", "CUR_GlobeJunction15", "CUR_GlobeJunction16",
    "CUR_GlobeJunction17", "CUR_GlobeJunction18", "CUR_GlobeJunction19", "CUR_GlobeJunction20"};
// The switches' junction points: where the slider checks start.
inline constexpr const char* kSwitchJunction[2] = {"CUR_GlobeSwitchJunctionA",
                                                   "CUR_GlobeSwitchJunctionB"};
inline constexpr const char* kTurntablePoint[9] = {
    "CUR_GlobeTurntablePoint1", "CUR_GlobeTurntablePoint2", "CUR_GlobeTurntablePoint3",
    "CUR_GlobeTurntablePoint4", "CUR_GlobeTurntablePoint5", "CUR_GlobeTurntablePoint6",
    "CUR_GlobeTurntablePoint7", "CUR_GlobeTurntablePoint8", "CUR_GlobeTurntablePoint9"};
inline constexpr const char* kPathSlider = "CUR_GlobePathSlider";
// The switches' far points: where the slider checks end.
inline constexpr const char* kFarPoint[2] = {"CUR_GlobeSwitchFarA", "CUR_GlobeSwitchFarB"};
inline constexpr const char* kReceiver[3] = {"CUR_GlobeReceiver1", "CUR_GlobeReceiver2",
                                             "CUR_GlobeReceiver3"};
// The puzzle items the receivers wake.
inline constexpr const char* kReceiverItem[3] = {"CUR_GlobeReceiverItem1", "CUR_GlobeReceiverItem2",
                                                 "CUR_GlobeReceiverItem3"};
inline constexpr const char* kClosingItem = "CUR_GlobeClosingItem";
inline constexpr const char* kFinalItem = "CUR_GlobeFinalItem";
// The pickup the first opening frees; its name is also the third checkpoint's.
inline constexpr const char* kFirstOpeningPickup = "CUR_GlobeOpeningPickup";
// That pickup, the ones after the first and the fourth cutscene, the puzzle item woken with
// the first receiver, the pickup that hints the first receiver.
inline constexpr const char* kPickup[5] = {kFirstOpeningPickup, "CUR_GlobeCutscenePickup",
                                           "CUR_GlobeLastPickup", kCuriosityGlobeKeyPickup,
                                           "CUR_GlobeHintPickup"};
inline constexpr const char* kBeam = "CUR_GlobeBeam";
inline constexpr const char* kAutoTurnDial = "CUR_GlobeDial";
// Faces.
inline constexpr const char* kLastPickupFace = "CUR_FaceGlobeLastPickup";
inline constexpr const char* kClosingFace = "CUR_FaceGlobeClosing";
inline constexpr const char* kThirdCutsceneFace = "CUR_FaceGlobeThirdCutscene";
inline constexpr const char* kSetUpFace = "CUR_FaceGlobe";
inline constexpr const char* kReceiverFace[3] = {"CUR_FaceGlobeReceiver1", "CUR_FaceGlobeReceiver2",
                                                 "CUR_FaceGlobeReceiver3"};
inline constexpr const char* kFirstCutsceneFace = "CUR_FaceGlobeFirstCutscene";
inline constexpr const char* kFourthCutsceneFace = "CUR_FaceGlobeFourthCutscene";
inline constexpr const char* kFinaleFace = "CUR_FaceGlobeFinale";
inline constexpr const char* kFirstReceiverClosedFace = "CUR_FaceGlobeReceiverClosed";
inline constexpr const char* kCutscene[4] = {"CUR_CutsceneGlobe1", "CUR_CutsceneGlobe2",
                                             "CUR_CutsceneGlobe3", "CUR_CutsceneGlobe4"};
// Shown, hidden and animated objects. The third animated object is the area's shared stand,
// which other graphs of the area animate too.
inline constexpr const char* kSetUpObject = "CUR_Globe";
inline constexpr const char* kThirdAnimated = "CUR_GlobeStand";
inline constexpr const char* kClosingReveal = "CUR_GlobeClosingReveal";
inline constexpr const char* kPlaced[3] = {"CUR_GlobePlaced1", "CUR_GlobePlaced2",
                                           "CUR_GlobePlaced3"};
inline constexpr const char* kShownWith[3] = {"CUR_GlobeReceiverItem1Frame",
                                              "CUR_GlobeReceiverItem2Frame",
                                              "CUR_GlobeReceiverItem3Frame"};
// The trial object in the second receiver, the first and second in the third.
inline constexpr const char* kTrial[3] = {"CUR_GlobeTrial2", "CUR_GlobeTrial3A",
                                          "CUR_GlobeTrial3B"};
inline constexpr const char* kThirdStageExtra = "CUR_GlobeThirdStageExtra";
inline constexpr const char* kFinaleReveal[5] = {"CUR_GlobeReveal1", "CUR_GlobeReveal2",
                                                 "CUR_GlobeReveal3", "CUR_GlobeReveal4",
                                                 "CUR_GlobeReveal5"};
// The area's first and second receivers, whose hints the globe turns on.
inline constexpr const char* kAreaHint[2] = {kCuriosityFirstReceiver, kCuriositySecondReceiver};

// What a scene-object variable hears.
enum class Heard {
  kNone,
  kFinished,       // a ring at rest
  kSegmentChange,  // a ring turning
  kNotch,          // the slider settled in a notch
  kSolved,         // solved, unsolved
  kPickup,         // the pickup's message dismissed and its item events
  kDrops,          // a receiver's three drops
  kTouch,          // a switch's touches
};

// The scene-object variables, one row each, in hook-up order: the 45 that hear events in the
// order they subscribe, then the other uses by object. Several rows name one object: each is a
// variable of its own, and some feed more than one input. `kind` is the component a skeleton
// scene gives the object (none for a plain one, or where an earlier row gives it).
struct BindingRow {
  const char* object;
  const char* kind;
  Heard heard;
};
inline constexpr int kBindingCount = 224;
inline constexpr int kHearingCount = 45;
inline constexpr int kNameCount = 94;
inline constexpr BindingRow kBindings[kBindingCount + 1] = {
    {nullptr, nullptr, Heard::kNone},
    {kRing[0], "PuzzleItemRotateSegments", Heard::kFinished},  // 1 rule 1; read by its first read
    {kRing[1], "PuzzleItemRotateSegments", Heard::kFinished},  // 2 rule 2
    {kRing[0], nullptr, Heard::kFinished},  // 3 rule 2
    {kRing[1], nullptr, Heard::kFinished},  // 4 rule 3
    {kRing[2], "PuzzleItemRotateSegments", Heard::kFinished},  // 5 rule 3
    {kRing[1], nullptr, Heard::kFinished},  // 6 rule 4; read by it
    {kRing[2], nullptr, Heard::kFinished},  // 7 rule 5
    {kRing[1], nullptr, Heard::kFinished},  // 8 rule 5
    {kRing[2], nullptr, Heard::kFinished},  // 9 rule 6; read by it
    {kRing[3], "PuzzleItemRotateSegments", Heard::kFinished},  // 10 rule 7; read by it
    {kRing[3], nullptr, Heard::kFinished},  // 11 nothing linked; read by the unreached check
    {kRing[4], "PuzzleItemRotateSegments", Heard::kFinished},  // 12 rule 8; read by it
    {kNotchedSlider, "PuzzleItemNotchedSlider", Heard::kNotch},  // 13 rule 9
    {kNotchedSlider, nullptr, Heard::kNotch},  // 14 rule 10
    {kRing[4], nullptr, Heard::kFinished},  // 15 rule 10
    {kRing[4], nullptr, Heard::kFinished},  // 16 rule 11; read by it
    {kNotchedSlider, nullptr, Heard::kNotch},  // 17 rule 12
    {kNotchedSlider, nullptr, Heard::kNotch},  // 18 rule 13
    {kReceiverItem[1], "PuzzleItem", Heard::kSolved},  // 19 second stage; hidden by it
    {kReceiverItem[2], "PuzzleItem", Heard::kSolved},  // 20 third stage
    {kClosingItem, "PuzzleItem", Heard::kSolved},  // 21 closing stage
    {kPickup[0], "InventoryItemPickup", Heard::kPickup},  // 22 first pickup read
    {kReceiver[0], "PuzzleItemReceiveInventory", Heard::kDrops},  // 23 placement 1
    {kReceiver[1], "PuzzleItemReceiveInventory", Heard::kDrops},  // 24 placement 2
    {kReceiver[2], "PuzzleItemReceiveInventory", Heard::kDrops},  // 25 placement 3
    {kReceiver[1], nullptr, Heard::kDrops},  // 26 placement 4, the trial
    {kReceiver[2], nullptr, Heard::kDrops},  // 27 placement 5, a trial
    {kReceiver[2], nullptr, Heard::kDrops},  // 28 placement 6, a trial
    {kPickup[1], "InventoryItemPickup", Heard::kPickup},  // 29 second pickup read
    {kFinalItem, "PuzzleItem", Heard::kSolved},  // 30 the finale
    {kPickup[2], "InventoryItemPickup", Heard::kPickup},  // 31 third pickup read
    {kReceiverItem[0], "PuzzleItem", Heard::kSolved},  // 32 first receiver's item solved; hidden by it
    {kPickup[3], "InventoryItemPickup", Heard::kPickup},  // 33 fourth pickup read
    {kPickup[4], "InventoryItemPickup", Heard::kPickup},  // 34 fifth pickup read
    {kSwitch[0], "TouchInterface", Heard::kTouch},  // 35 first switch moved
    {kSwitch[1], "TouchInterface", Heard::kTouch},  // 36 second switch moved
    {kSwitch[0], "PuzzleItemRotatable", Heard::kSolved},  // 37 first switch solved, unsolved
    {kSwitch[1], "PuzzleItemRotatable", Heard::kSolved},  // 38 second switch solved, unsolved
    {kTurntable, "PuzzleItemRotateSegments", Heard::kFinished},  // 39 turntable at rest; read by it
    {kRing[1], nullptr, Heard::kSegmentChange},  // 40 closes junction 2
    {kRing[0], nullptr, Heard::kSegmentChange},  // 41 closes junction 2
    {kRing[1], nullptr, Heard::kSegmentChange},  // 42 closes junction 3
    {kRing[2], nullptr, Heard::kSegmentChange},  // 43 closes junction 3
    {kRing[1], nullptr, Heard::kSegmentChange},  // 44 closes junction 5
    {kRing[2], nullptr, Heard::kSegmentChange},  // 45 closes junction 5
    {kRing[0], nullptr, Heard::kNone},  // 46 segment read 8
    {kRing[1], nullptr, Heard::kNone},  // 47 segment read 7
    {kRing[1], nullptr, Heard::kNone},  // 48 segment read 9
    {kRing[1], nullptr, Heard::kNone},  // 49 segment read 14
    {kRing[2], nullptr, Heard::kNone},  // 50 segment read 10
    {kRing[2], nullptr, Heard::kNone},  // 51 segment read 13
    {kRing[4], nullptr, Heard::kNone},  // 52 segment read 5
    {kSwitch[0], nullptr, Heard::kNone},  // 53 angle read 1
    {kSwitch[0], nullptr, Heard::kNone},  // 54 touches cancelled 1
    {kSwitch[1], nullptr, Heard::kNone},  // 55 angle read 2
    {kSwitch[1], nullptr, Heard::kNone},  // 56 touches cancelled 2
    {kJunction[0], "PathSliderNetwork", Heard::kNone},  // 57 switch 1, on
    {kJunction[0], nullptr, Heard::kNone},  // 58 switch 2, off
    {kJunction[1], "PathSliderNetwork", Heard::kNone},  // 59 switch 3, on
    {kJunction[1], nullptr, Heard::kNone},  // 60 switch 4, off
    {kJunction[2], "PathSliderNetwork", Heard::kNone},  // 61 switch 5, off
    {kJunction[2], nullptr, Heard::kNone},  // 62 switch 6, on
    {kJunction[3], "PathSliderNetwork", Heard::kNone},  // 63 switch 7, on
    {kJunction[3], nullptr, Heard::kNone},  // 64 switch 8, off
    {kJunction[4], "PathSliderNetwork", Heard::kNone},  // 65 switch 9, off
    {kJunction[4], nullptr, Heard::kNone},  // 66 switch 10, on
    {kSwitchJunction[0], "PathSliderNetwork", Heard::kNone},  // 67 switch 11, off
    {kSwitchJunction[0], nullptr, Heard::kNone},  // 68 switch 12, on
    {kSwitchJunction[0], nullptr, Heard::kNone},  // 69 slider check 1
    {kSwitchJunction[0], nullptr, Heard::kNone},  // 70 slider check 3
    {kJunction[5], "PathSliderNetwork", Heard::kNone},  // 71 switch 13, on
    {kJunction[6], "PathSliderNetwork", Heard::kNone},  // 72 switch 14, off
    {kJunction[7], "PathSliderNetwork", Heard::kNone},  // 73 switch 15, off
    {kJunction[7], nullptr, Heard::kNone},  // 74 switch 16, on
    {kJunction[8], "PathSliderNetwork", Heard::kNone},  // 75 switch 17, off
    {kJunction[8], nullptr, Heard::kNone},  // 76 switch 18, on
    {kJunction[9], "PathSliderNetwork", Heard::kNone},  // 77 switch 19, on
    {kJunction[9], nullptr, Heard::kNone},  // 78 switch 20, off
    {kJunction[10], "PathSliderNetwork", Heard::kNone},  // 79 switch 21, on
    {kJunction[10], nullptr, Heard::kNone},  // 80 switch 23, off
    {kJunction[11], "PathSliderNetwork", Heard::kNone},  // 81 switch 22, on
    {kJunction[11], nullptr, Heard::kNone},  // 82 switch 24, off
    {kJunction[13], "PathSliderNetwork", Heard::kNone},  // 83 switch 25, off
    {kJunction[13], nullptr, Heard::kNone},  // 84 switch 26, on
    {kJunction[14], "PathSliderNetwork", Heard::kNone},  // 85 switch 27, off
    {kJunction[14], nullptr, Heard::kNone},  // 86 switch 28, on
    {kJunction[12], "PathSliderNetwork", Heard::kNone},  // 87 switch 29, on
    {kJunction[12], nullptr, Heard::kNone},  // 88 switch 30, off
    {kJunction[16], "PathSliderNetwork", Heard::kNone},  // 89 switch 31, off
    {kJunction[16], nullptr, Heard::kNone},  // 90 switch 32, on
    {kJunction[17], "PathSliderNetwork", Heard::kNone},  // 91 switch 33, on
    {kJunction[17], nullptr, Heard::kNone},  // 92 switch 34, off
    {kJunction[18], "PathSliderNetwork", Heard::kNone},  // 93 switch 35, on
    {kJunction[18], nullptr, Heard::kNone},  // 94 switch 36, off
    {kJunction[15], "PathSliderNetwork", Heard::kNone},  // 95 switch 37, on
    {kJunction[15], nullptr, Heard::kNone},  // 96 switch 38, off
    {kJunction[15], nullptr, Heard::kNone},  // 97 switch 41, off
    {kJunction[15], nullptr, Heard::kNone},  // 98 switch 42, on
    {kJunction[19], "PathSliderNetwork", Heard::kNone},  // 99 switch 39, on
    {kJunction[19], nullptr, Heard::kNone},  // 100 switch 40, off
    {kSwitchJunction[1], "PathSliderNetwork", Heard::kNone},  // 101 switch 43, on
    {kSwitchJunction[1], nullptr, Heard::kNone},  // 102 switch 44, off
    {kSwitchJunction[1], nullptr, Heard::kNone},  // 103 slider check 2
    {kSwitchJunction[1], nullptr, Heard::kNone},  // 104 slider check 4
    {kTurntablePoint[0], "PathSliderNetwork", Heard::kNone},  // 105 switches 45, 52 (its link 0)
    {kTurntablePoint[0], nullptr, Heard::kNone},  // 106 switches 71, 72 (its link 1)
    {kTurntablePoint[1], "PathSliderNetwork", Heard::kNone},  // 107 switches 46, 51 (its link 0)
    {kTurntablePoint[1], nullptr, Heard::kNone},  // 108 switches 65, 66 (its link 1)
    {kTurntablePoint[2], "PathSliderNetwork", Heard::kNone},  // 109 switches 47, 49
    {kTurntablePoint[3], "PathSliderNetwork", Heard::kNone},  // 110 switches 48, 50
    {kTurntablePoint[4], "PathSliderNetwork", Heard::kNone},  // 111 switches 53, 54 (its link 0)
    {kTurntablePoint[4], nullptr, Heard::kNone},  // 112 switches 59, 60 (its link 1)
    {kTurntablePoint[4], nullptr, Heard::kNone},  // 113 switches 61, 62 (its link 2)
    {kTurntablePoint[5], "PathSliderNetwork", Heard::kNone},  // 114 switches 55, 58
    {kTurntablePoint[6], "PathSliderNetwork", Heard::kNone},  // 115 switches 56, 57
    {kTurntablePoint[7], "PathSliderNetwork", Heard::kNone},  // 116 switches 63, 64 (its link 1)
    {kTurntablePoint[7], nullptr, Heard::kNone},  // 117 switches 69, 70 (its link 2)
    {kTurntablePoint[8], "PathSliderNetwork", Heard::kNone},  // 118 switches 67, 68 (its link 1)
    {kPathSlider, "PathFollower", Heard::kNone},  // 119 slider check 1
    {kPathSlider, nullptr, Heard::kNone},  // 120 slider check 2
    {kPathSlider, nullptr, Heard::kNone},  // 121 slider check 3
    {kPathSlider, nullptr, Heard::kNone},  // 122 slider check 4
    {kFarPoint[0], "PathSliderPoint", Heard::kNone},  // 123 slider check 1
    {kFarPoint[0], nullptr, Heard::kNone},  // 124 slider check 3
    {kFarPoint[1], "PathSliderPoint", Heard::kNone},  // 125 slider check 2
    {kFarPoint[1], nullptr, Heard::kNone},  // 126 slider check 4
    {kReceiver[0], "HintLink", Heard::kNone},  // 127 hint 3
    {kReceiver[0], nullptr, Heard::kNone},  // 128 state 9
    {kReceiver[1], "HintLink", Heard::kNone},  // 129 hint 1
    {kReceiver[1], nullptr, Heard::kNone},  // 130 state 10
    {kReceiver[1], nullptr, Heard::kNone},  // 131 component 3
    {kReceiver[1], nullptr, Heard::kNone},  // 132 component 4
    {kReceiver[2], "HintLink", Heard::kNone},  // 133 hint 2
    {kReceiver[2], nullptr, Heard::kNone},  // 134 state 11
    {kReceiver[2], nullptr, Heard::kNone},  // 135 component 1
    {kReceiver[2], nullptr, Heard::kNone},  // 136 component 2
    {kReceiver[2], nullptr, Heard::kNone},  // 137 component 5
    {kReceiver[2], nullptr, Heard::kNone},  // 138 component 6
    {kReceiverItem[0], nullptr, Heard::kNone},  // 139 state 2
    {kReceiverItem[0], "VisibilityController", Heard::kNone},  // 140 shown 1
    {kReceiverItem[1], nullptr, Heard::kNone},  // 141 state 3
    {kReceiverItem[1], "VisibilityController", Heard::kNone},  // 142 shown 2
    {kReceiverItem[2], nullptr, Heard::kNone},  // 143 state 4
    {kReceiverItem[2], "VisibilityController", Heard::kNone},  // 144 shown 3
    {kReceiverItem[2], nullptr, Heard::kNone},  // 145 hidden 8
    {kClosingItem, "HintLink", Heard::kNone},  // 146 hint 5
    {kFinalItem, nullptr, Heard::kNone},  // 147 state 7
    {kPickup[0], nullptr, Heard::kNone},  // 148 state 1
    {kPickup[1], nullptr, Heard::kNone},  // 149 state 5
    {kPickup[2], nullptr, Heard::kNone},  // 150 state 8
    {kBeam, "BeamTracer", Heard::kNone},  // 151 beam off
    {kCuriosityController, nullptr, Heard::kNone},  // 152 HUD hidden
    {kCuriosityController, nullptr, Heard::kNone},  // 153 HUD shown
    {kAutoTurnDial, "PuzzleItemToneDial", Heard::kNone},  // 154 auto turn
    {kAutoTurnDial, nullptr, Heard::kNone},  // 155 state 6
    {kLastPickupFace, "Face", Heard::kNone},  // 156 lock 1
    {kLastPickupFace, nullptr, Heard::kNone},  // 157 focus 4, unlock 1
    {kClosingFace, "Face", Heard::kNone},  // 158 focus 1
    {kClosingFace, nullptr, Heard::kNone},  // 159 focus 2
    {kClosingFace, nullptr, Heard::kNone},  // 160 lock 1
    {kClosingFace, nullptr, Heard::kNone},  // 161 unlock 6
    {kThirdCutsceneFace, "Face", Heard::kNone},  // 162 lock 2
    {kThirdCutsceneFace, nullptr, Heard::kNone},  // 163 unlock 6
    {kThirdCutsceneFace, nullptr, Heard::kNone},  // 164 cutscene 3 ends on it
    {kSetUpFace, "Face", Heard::kNone},  // 165 focus 3
    {kSetUpFace, nullptr, Heard::kNone},  // 166 focus 5
    {kSetUpFace, nullptr, Heard::kNone},  // 167 lock 7
    {kSetUpFace, nullptr, Heard::kNone},  // 168 unlock 2
    {kReceiverFace[0], "Face", Heard::kNone},  // 169 lock 3
    {kReceiverFace[0], nullptr, Heard::kNone},  // 170 unlock 8
    {kReceiverFace[1], "Face", Heard::kNone},  // 171 lock 5
    {kReceiverFace[1], nullptr, Heard::kNone},  // 172 unlock 3
    {kReceiverFace[2], "Face", Heard::kNone},  // 173 lock 6
    {kReceiverFace[2], nullptr, Heard::kNone},  // 174 unlock 5
    {kFirstCutsceneFace, "Face", Heard::kNone},  // 175 lock 4
    {kFirstCutsceneFace, nullptr, Heard::kNone},  // 176 unlock 4, cutscene 1 ends on it
    {kFourthCutsceneFace, "Face", Heard::kNone},  // 177 lock 8
    {kFourthCutsceneFace, nullptr, Heard::kNone},  // 178 unlock 7
    {kFourthCutsceneFace, nullptr, Heard::kNone},  // 179 cutscene 4 ends on it
    {kFinaleFace, "Face", Heard::kNone},  // 180 lock 7
    {kFinaleFace, nullptr, Heard::kNone},  // 181 cutscene 2 ends on it
    {kFirstReceiverClosedFace, "Face", Heard::kNone},  // 182 lock 9
    {kCutscene[0], "Cutscene", Heard::kNone},  // 183 cutscene 1
    {kCutscene[1], "Cutscene", Heard::kNone},  // 184 cutscene 2
    {kCutscene[2], "Cutscene", Heard::kNone},  // 185 cutscene 3
    {kCutscene[3], "Cutscene", Heard::kNone},  // 186 cutscene 4
    {kSetUpObject, "Animation", Heard::kNone},  // 187 clip 1
    {kSetUpObject, nullptr, Heard::kNone},  // 188 clip 2
    {kSetUpObject, nullptr, Heard::kNone},  // 189 clip 3
    {kSetUpObject, nullptr, Heard::kNone},  // 190 clip 4
    {kSetUpObject, nullptr, Heard::kNone},  // 191 clip 5
    {kSetUpObject, nullptr, Heard::kNone},  // 192 clip 10
    {kSetUpObject, nullptr, Heard::kNone},  // 193 clip 11
    {kSetUpObject, nullptr, Heard::kNone},  // 194 clip 12
    {kSetUpObject, nullptr, Heard::kNone},  // 195 clip 13
    {kThirdAnimated, "Animation", Heard::kNone},  // 196 clip 7
    {kThirdAnimated, nullptr, Heard::kNone},  // 197 clip 8
    {kThirdAnimated, nullptr, Heard::kNone},  // 198 clip 9
    {kThirdAnimated, nullptr, Heard::kNone},  // 199 clip 14
    {kClosingReveal, "Animation", Heard::kNone},  // 200 clip 6
    {kClosingReveal, "VisibilityController", Heard::kNone},  // 201 shown 14
    {kPlaced[0], "VisibilityController", Heard::kNone},  // 202 shown 1
    {kPlaced[1], "VisibilityController", Heard::kNone},  // 203 shown 2
    {kPlaced[2], "VisibilityController", Heard::kNone},  // 204 shown 3
    {kShownWith[0], "VisibilityController", Heard::kNone},  // 205 shown 1
    {kShownWith[0], nullptr, Heard::kNone},  // 206 hidden 9
    {kShownWith[1], "VisibilityController", Heard::kNone},  // 207 shown 2
    {kShownWith[1], nullptr, Heard::kNone},  // 208 hidden 7
    {kShownWith[2], "VisibilityController", Heard::kNone},  // 209 shown 3
    {kShownWith[2], nullptr, Heard::kNone},  // 210 hidden 8
    {kTrial[0], "VisibilityController", Heard::kNone},  // 211 shown 4
    {kTrial[0], nullptr, Heard::kNone},  // 212 hidden 12
    {kTrial[1], "VisibilityController", Heard::kNone},  // 213 shown 5
    {kTrial[1], nullptr, Heard::kNone},  // 214 hidden 13
    {kTrial[2], "VisibilityController", Heard::kNone},  // 215 shown 6
    {kTrial[2], nullptr, Heard::kNone},  // 216 hidden 11
    {kThirdStageExtra, "VisibilityController", Heard::kNone},  // 217 hidden 8
    {kFinaleReveal[0], "VisibilityController", Heard::kNone},  // 218 shown 10
    {kFinaleReveal[1], "VisibilityController", Heard::kNone},  // 219 shown 10
    {kFinaleReveal[2], "VisibilityController", Heard::kNone},  // 220 shown 10
    {kFinaleReveal[3], "VisibilityController", Heard::kNone},  // 221 shown 10
    {kFinaleReveal[4], "VisibilityController", Heard::kNone},  // 222 shown 10
    {kAreaHint[1], "HintLink", Heard::kNone},  // 223 hint 4
    {kAreaHint[0], "HintLink", Heard::kNone},  // 224 hint 6
};

// The receivers' items.
inline constexpr const char* kFirstReceiverItem = "GlobeKeyBrass";
inline constexpr const char* kSecondReceiverItem = "GlobeKeySilver";
inline constexpr const char* kThirdReceiverItem = "GlobeKeyGold";

// Clips of PlaySavedAnimation 1 to 14.
inline constexpr const char* kClips[14] = {
    "GlobeOpenFirst",       "GlobeOpenSecond",     "GlobePickupFollowUp", "GlobeFinale",
    "GlobeAfterFourthPickup", "GlobeClosingReveal", "GlobeSolveEffect",    "GlobeSolveEffect",
    "GlobeSolveEffect",     "GlobeFillFirst",      "GlobeFillSecond",     "GlobeFillThird",
    "GlobeStart",           "GlobeClosingEffect"};

// Checkpoints of SaveProgressAndCheckpoint 1 to 9.
inline constexpr const char* kCheckpoints[9] = {
    "GlobeFirstCutscene",  "GlobeLastPickupFace", kFirstOpeningPickup,
    "GlobeSecondCutscene", "GlobeThirdCutscene",  "GlobeFourthCutscene",
    "GlobeFirstReceiver",  "GlobeSecondReceiver", "GlobeThirdReceiver"};

// The message shown when a trial item is placed.
inline constexpr const char* kTrialMessage = "It fits, but nothing happens.";
// The component a trial placement switches off.
inline constexpr const char* kTrialComponent = "PuzzleItemReceiveInventory";
// The developer command that runs the finale.
inline constexpr const char* kFinaleCommand = "globe finale";

}  // namespace cindral::levels::globe
