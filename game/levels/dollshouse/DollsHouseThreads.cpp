// The doll's house graph's threads past their entry points: the start of play and the tutorial's
// hand-over, the camera's return after an area, and the placements that open the areas.
#include <initializer_list>
#include <string>

#include "game/levels/dollshouse/DollsHouseBuilder.h"

namespace cindral::levels {

using namespace dollshouse;

namespace {

const char* const kState = "SetPuzzleStateNode";
const char* const kSave = "SaveProgressAndCheckpointNode";
const char* const kPlay = "PlaySavedAnimationNode";
const char* const kLock = "LockFaceNode";
const char* const kUnlock = "UnlockFaceNode";
const char* const kMove = "FocusOnFaceNode";
const char* const kShow = "ToggleVisibilityNode";
const char* const kWait = "WaitNode";
const char* const kCutscene = "TriggerCutsceneNode";
const char* const kComponent = "ToggleComponentNode";

std::string At(const char* node_class, int k) { return In(N(node_class, k)); }
std::string At(const char* node_class, int k, const char* input) {
  return N(node_class, k) + "." + input;
}

}  // namespace

void DollsHouse::Builder::Chain(std::initializer_list<std::string> steps) {
  std::string previous;
  for (const std::string& step : steps) {
    if (!previous.empty()) L(previous + ".Out", step);
    previous = step.substr(0, step.find('.'));
  }
}

// Game started: with the tutorial's area seen the camera is placed as after a developer load;
// with only its finale seen the camera jumps to the drop text's face and shows the text; with
// neither the nested tutorial starts. The tutorial's two outputs set those flags and save.
void DollsHouse::Builder::StartOfPlay() {
  const std::string area_flag = FlagLabel("progressFlag");
  const std::string finale_flag = FlagLabel("dropTextPending");
  const std::string area_test = N("CompareBoolNode", 1);
  const std::string finale_test = N("CompareBoolNode", 16);
  L(area_flag, area_test + ".Bool");
  L(area_test + ".True", In("IsInSubLevel01"));
  L(area_test + ".False", In(finale_test));
  L(finale_flag, finale_test + ".Bool");
  L(finale_test + ".True", In(N("FocusOnFaceInstantNode", 7)));
  Chain({In(N("FocusOnFaceInstantNode", 7)), In(N("ShowTextNode", 2))});
  L(finale_test + ".False", std::string(kTutorialLabel) + ".ExternalInput");

  // The camera placement: nothing while inside an area; else face #6 while face #17 is locked,
  // face #17 itself when it is not. A missing component leaves the last value read.
  const std::string in_area = N("CompareBoolNode", 3);
  const std::string locked = N("CompareBoolNode", 2);
  L("IsInSubLevel01.Result", kInArea);
  L(kInArea, in_area + ".Bool");
  L("IsInSubLevel01.Out", In(in_area));
  L(in_area + ".False", In("IsLocked01"));
  L("IsLocked01.Result", kFaceLocked);
  L(kFaceLocked, locked + ".Bool");
  L("IsLocked01.Out", In(locked));
  L(locked + ".True", In(N("FocusOnFaceInstantNode", 1)));
  L(locked + ".False", In(N("FocusOnFaceInstantNode", 2)));

  L(N("SetBoolNode", 16) + ".Target", finale_flag);
  Chain({N("SetBoolNode", 16) + ".Set True", In(N("SaveProgressAndCheckpointNode", 27))});
  L(N("SetBoolNode", 1) + ".Target", area_flag);
  Chain({N("SetBoolNode", 1) + ".Set True", In(N("SaveProgressAndCheckpointNode", 2))});
}

// An area's completion screen closed: all eight names are compared, in order, and the one that
// matches moves the camera back after a short hold (the first area also swaps two face locks).
void DollsHouse::Builder::AreaReturns() {
  L("H001.Closed Area Name", kCompletedArea);
  const int kHolds[kAreaCount + 1] = {0, 6, 15, 23, 26, 27, 28, 25, 29};
  for (int area = 1; area <= kAreaCount; ++area) {
    const std::string compare = N("CompareStringNode", area);
    L(kCompletedArea, compare + ".A");
    const std::string hold = In(N("WaitNode", kHolds[area]));
    if (area == 1) {
      L(compare + ".Same", In(N("LockFaceNode", 6)));
      Chain({In(N("LockFaceNode", 6)), In(N("UnlockFaceNode", 8)), hold});
    } else {
      L(compare + ".Same", hold);
    }
  }
}

// Receiver #16 plays the opening cutscene and hands face #6 its four faces; receiver #4 wakes
// the nine items; item #58 opens area 2. The custom event swaps the facade's textures.
void DollsHouse::Builder::AreaTwo() {
  L(N("SetBoolNode", 2) + ".Target", kTextureSwapRequest);
  Chain({At(kState, 4), At("SetBoolNode", 2, "Set True"), At(kWait, 4)});
  Chain({At(kShow, 3, "Turn On"), At(kPlay, 9), In("SetHudVisible02"), At(kCutscene, 2)});
  Chain({In("SetHudVisible03"), At(kUnlock, 3), At(kLock, 3), In("SetParentFace01"),
         In("SetParentFace02"), In("SetParentFace03"), In("SetParentFace04"), At(kState, 5),
         At(kSave, 11)});
  Chain({At(kState, 6), At(kState, 7), At(kWait, 1)});
  Chain({At(kUnlock, 4), At(kSave, 7)});
  L(N("CompareStringNode", 17) + ".Same", In("SetTextureSet01"));
  Chain({In("SetTextureSet01"), At(kComponent, 3, "Turn On"), At(kPlay, 8)});
  Chain({At(kLock, 4), At(kUnlock, 5), In("LockSubLevel02"), At(kCutscene, 3)});
}

// Receiver #7 wakes item #10; solving it opens area 4 and moves the camera round to face #11.
void DollsHouse::Builder::AreaFour() {
  Chain({At(kState, 8), At(kLock, 1), At(kUnlock, 1), At(kMove, 2)});
  Chain({At(kState, 1), At(kSave, 9)});
  Chain({In("CancelAllTouches01"), At(kComponent, 4, "Turn Off"), At(kComponent, 1, "Turn Off"),
         At(kPlay, 6), At(kPlay, 7), In("LockSubLevel04"), At(kLock, 2), At(kUnlock, 2),
         At(kWait, 5)});
}

// Receiver #22 brings out the free-rotate item; item #107 solved opens area 3.
void DollsHouse::Builder::AreaThree() {
  Chain({At(kShow, 2, "Turn On"), At(kWait, 2)});
  Chain({At(kLock, 17), At(kUnlock, 21), At(kMove, 20)});
  Chain({At(kState, 3), At(kState, 16), At(kComponent, 2, "Turn On"), At(kSave, 3)});
  Chain({In("CancelAllTouches02"), At(kComponent, 5, "Turn Off"), At(kWait, 24)});
  Chain({At(kState, 19), At(kPlay, 17)});
  Chain({In("LockSubLevel03"), At(kCutscene, 15)});
  Chain({At(kUnlock, 6), At(kLock, 18), At(kSave, 4)});
}

// Receivers #59 and #14 and pickup #57's message, which wakes area 7's medallion case.
void DollsHouse::Builder::SmallReceivers() {
  Chain({At(kState, 22), At("SendCrossSceneEventNode", 1), At(kLock, 7), At(kMove, 4)});
  Chain({At(kUnlock, 9), At(kState, 21), At(kSave, 10)});
  Chain({At(kState, 9), At(kWait, 46)});
  Chain({At(kLock, 20), At(kUnlock, 22), At(kMove, 5)});
  Chain({At(kShow, 1, "Turn On"), At(kPlay, 3)});
  Chain({At(kState, 2), At(kSave, 5)});
  // Once the medallion is in hand, area 7's case that holds what polishes it wakes there, before
  // the checkpoint saves.
  Chain({At(kUnlock, 13), At(kLock, 10), At(kState, 34), At(kSave, 6)});
}

// Receiver #61 opens the weather vane; #65 locks area 5 round its cutscene; #67 sends its event
// and wakes two of area 4's items once its cutscene is over.
void DollsHouse::Builder::VaneAndAreaFive() {
  Chain({At(kState, 23), At(kShow, 7, "Turn On"), At(kState, 10), At(kMove, 8)});
  Chain({At(kState, 25), In("LockSubLevel05"), At(kWait, 11)});
  Chain({In("SetHudVisible06"), At(kCutscene, 13)});
  Chain({In("SetHudVisible07"), At(kSave, 13)});
  Chain({At(kState, 30), At(kWait, 12)});
  Chain({In("SetHudVisible09"), At(kCutscene, 11)});
  Chain({In("SetHudVisible08"), At(kLock, 14), At("SendCrossSceneEventNode", 8), At(kState, 31),
         At(kSave, 14)});
}

// Receiver #68: the group comes on and loops, its cutscene plays and the white flash comes
// 4.35 s in, its look set by the graphics quality; at its peak the house is rearranged under the
// fade-in and the message follows. Receiver #80 goes on from its placement's Out, whatever the
// item: the attic's objects, area 6 locked, its cutscene, and the faces round face #93.
void DollsHouse::Builder::FlashAndAttic() {
  Chain({At(kState, 13), At(kShow, 16, "Toggle")});
  // The toggle's Out starts the group and its delay, then the plain-quality removal.
  Chain({At(kShow, 16, "Toggle"), At(kShow, 17, "Turn On"), At(kPlay, 21), At(kWait, 37)});
  L(N(kShow, 16) + ".Out", At("AreMetalEnhancementsEnabled", 3));
  L(N("AreMetalEnhancementsEnabled", 3) + ".Disabled", At(kShow, 20, "Toggle"));
  Chain({At(kShow, 20, "Toggle"), At("DestroyNode", 1)});
  const std::string quality = N("AreMetalEnhancementsEnabled", 2);
  L(quality + ".Enabled", In("SetFeatures01"));
  Chain({In("SetFeatures01"), At("SetStringNode", 3), At("FireLightingBlowoutEffect", 2)});
  L(quality + ".Disabled", In("SetFeatures04"));
  Chain({In("SetFeatures04"), At("SetStringNode", 4), At("FireLightingBlowoutEffect", 3)});
  L("SetActive01.Out", At(kShow, 14, "Toggle"));
  L(N(kShow, 21) + ".Out", At(kShow, 14, "Toggle"));
  Chain({At(kShow, 14, "Toggle"), At(kShow, 18, "Turn Off"), At("StopSavedAnimationNode", 1),
         At(kPlay, 22), At("FadeNode", 7, "FadeIn"), At(kLock, 15), At(kUnlock, 18),
         At(kState, 14), At(kWait, 38)});

  L(N("PlaceInventoryItemNode", 11) + ".Out", At(kState, 29));
  Chain({At(kState, 29), At(kShow, 6, "Turn On"), In("LockSubLevel06"), At(kWait, 16)});
  Chain({In("SetHudVisible11"), At(kCutscene, 14)});
  Chain({In("SetHudVisible10"), At(kShow, 22, "Turn Off"), At(kLock, 11), At(kUnlock, 14),
         At(kShow, 13, "Toggle"), At(kMove, 10)});
}

}  // namespace cindral::levels
