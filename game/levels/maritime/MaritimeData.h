#pragma once

#include "game/levels/CrossAreaData.h"
#include "game/levels/curiosity/CUR_AnatomicalModelData.h"
#include "game/puzzles/items/PuzzleItemNoiseRotor.h"

namespace cindral::levels::maritime {

// Level data that the maritime area's graphs share, or that they share with graphs of other
// areas: one name finds one object in every graph, so these must stay equal across them.

// The maritime area's scene, for hints addressed across scenes.
inline constexpr const char* kMaritimeScene = levels::kMaritimeScene;
// The object that carries the game's controller, and the one that carries the eyepiece's.
inline constexpr const char* kControllerObject = "CindralController";
inline constexpr const char* kEyepieceObject = "Goggles";
// The submarine's first receiver: the strongbox switches the hint of the object of this name.
inline constexpr const char* kSubmarineReceiverA = "MAR_SubmarineReceiverA";
// The radio's item receiver: the submarine makes its hint available.
inline constexpr const char* kRadioReceiver = "MAR_RadioReceiver";
// The submarine's item whose hint the curiosity area makes available across scenes.
inline constexpr const char* kCrossAreaItem = kCompassHintTarget;
// The camera shake the dumbwaiter and the submarine play (the dragon's too).
inline constexpr const char* kSharedShake = "DragonShake";
// The flag the noise rotor reads when it starts; the submarine's final check reads it too.
inline constexpr const char* kBlackboardObject = PuzzleItemNoiseRotor::kBlackboardObject;
inline constexpr const char* kBlackboardVariable = PuzzleItemNoiseRotor::kSecondSetup;
// The cross-scene event the curiosity area's anatomical model sends when it is done.
inline constexpr const char* kCuriosityDoneEvent = anatomy::kFinaleEvent;

// The medallion: the doll's house places this item only in this state, and watches its receiver
// of this name for drops; the Japanese shelves take the examined item.
inline constexpr const char* kMedallionItem = kHouseMedallion;
inline constexpr const char* kMedallionItemState = kHouseMedallionState;
inline constexpr const char* kMedallionHintObject = kHouseMedallionReceiver;
inline constexpr const char* kMedallionExamined = "MAR_Medallion";
// The final item: the object whose inventory manager the examine uses is the game's one. The
// item is the Japanese area's insert; the flag, under the codex's record, enables the codex; the
// two hints are of shelves objects in the shelves' scene.
inline constexpr const char* kFinalItemExamined = kPagodaInsertItem;
inline constexpr const char* kFinalItemBlackboardObject = kCodexRecord;
inline constexpr const char* kFinalItemBlackboardVariable = kFinalItemCollectedFlag;
inline constexpr const char* kFinalItemHintScene = kShelvesScene;
inline constexpr const char* kFinalItemHintTargets[2] = {kShelvesInsertReceiver,
                                                         kShelvesInsertRelay};

// The strongbox's receiver, which takes the gazebo the hub's bell rings (the bell offers its hint
// by this name): it sleeps until the wheel's finale, the area graph's activated item, wakes it,
// so the strongbox and the way out wait for the chart the Japanese shelves hand over.
inline constexpr const char* kStrongboxReceiver = "DOL_GazeboLid";

// The dumbwaiter's tray, made active when the dumbwaiter is done; the kitchen watches its solves.
inline constexpr const char* kDumbwaiterSharedItem = kDumbwaiterTray;

// The radio's puzzle item offers this hint of the curiosity area.
inline constexpr const char* kRadioHintScene = kCuriosityScene;
inline constexpr const char* kRadioHintTarget = anatomy::kFirstPickupHint;

}  // namespace cindral::levels::maritime
