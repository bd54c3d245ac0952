#pragma once

#include <string>

#include "engine/base/StringUtil.h"
#include "game/levels/study/StudyData.h"

namespace cindral::levels::train {

// The train graph's level data: the names of its scene objects and the texts its nodes hold.
// Each label is one distinct text but for the lamp's hint target, which is the lamp's receiver;
// the first checkpoint is named after the pickup that leads to it.

inline constexpr int kObjectCount = 95;

inline constexpr int kController = 93;

// Objects with a role of their own.
inline constexpr int kGoggles = 1;
inline constexpr int kSpringSlider = 2;
inline constexpr int kFirstReceiver = 3;
inline constexpr int kFirstPlaced = 4;
inline constexpr int kFirstFace = 5;
inline constexpr int kAnimated = 6;
inline constexpr int kFirstActivated = 7;
inline constexpr int kFirstTransition = 8;
inline constexpr int kSegmentRing = 18;
inline constexpr int kTrain = 21;
inline constexpr int kZoomEffectObject = 85;
inline constexpr int kZoomView = 89;
// The hint the lamp's pickup offers is its receiver's: placing the lamp disables the receiver,
// which takes the hint away once the player has done what it asks.
inline constexpr int kLampReceiver = 63;
inline constexpr int kLampHintTarget = 84;

// The k-th scene object's name (1 to 95); the controller's and the eyepiece's are the game's own
// objects.
inline std::string ObjectName(int k) {
  if (k == kController) return kStudyController;
  if (k == kGoggles) return kStudyGoggles;
  if (k == kLampHintTarget) k = kLampReceiver;
  return engine::NumberedLabel("STU_TrainObject", k, 2);
}

inline constexpr const char* kItemNames[7] = {
    "STU_TrainItemWheel",  "STU_TrainItemChimney", "STU_TrainItemTrack", "STU_TrainItemCoal",
    "STU_TrainItemTicket", "STU_TrainItemSignal",  "STU_TrainItemLamp"};
// The state the coal must be in to be placed.
inline constexpr const char* kRequiredState = "Burning";

inline std::string AnimName(int k) {
  char text[32];
  std::snprintf(text, sizeof(text), "STU_TrainClip%02d", k);
  return text;
}
inline std::string CheckpointName(int k) {
  if (k == 1) return ObjectName(12);
  char text[32];
  std::snprintf(text, sizeof(text), "STU_TrainCheckpoint%02d", k);
  return text;
}

// The components the graph switches: the segment ring's and the train's touch handling.
inline constexpr const char* kComponentNames[3] = {"PuzzleItemSlider", "PuzzleItemRotateSegments",
                                                   "TouchInterface"};
// The side the train leaves to, and the debug command.
inline constexpr const char* kSideLeft = "Left";
inline constexpr const char* kSideRight = "Right";
inline constexpr const char* kCompareText = "train";
inline constexpr const char* kTextKeys[4] = {"STU_TRAIN_WRONG_STATE", "STU_TRAIN_LOOK_CLOSER",
                                             "STU_TRAIN_GOGGLES_HINT", "STU_TRAIN_GOGGLES_ON"};
inline constexpr const char* kTitleKey = "STU_TRAIN_HINT_TITLE";

}  // namespace cindral::levels::train
