// The doll's house graph's reactions past the placement threads: the lighting flash after the
// facade's clip and its hand-off to the texture swap, the solved items and pickup #77 with their
// cutscenes, and the one-time catch-up on the first cross-scene event with the developer
// shortcuts that send it.
#include <initializer_list>
#include <string>

#include "engine/vscript/SocketValues.h"
#include "game/core/CindralController.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/dollshouse/DollsHouseBuilder.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/GameLoadedEvent.h"

namespace cindral::levels {

using namespace dollshouse;

namespace {

const char* const kState = "SetPuzzleStateNode";
const char* const kSave = "SaveProgressAndCheckpointNode";
const char* const kPlay = "PlaySavedAnimationNode";
const char* const kLock = "LockFaceNode";
const char* const kUnlock = "UnlockFaceNode";
const char* const kShow = "ToggleVisibilityNode";
const char* const kWait = "WaitNode";
const char* const kCutscene = "TriggerCutsceneNode";
const char* const kSend = "SendCrossSceneEventNode";

std::string At(const char* node_class, int k) { return In(N(node_class, k)); }
std::string At(const char* node_class, int k, const char* input) {
  return N(node_class, k) + "." + input;
}

}  // namespace

// The facade's clip ended: the features and the flash's clip by the graphics quality, then the
// white flash. At its peak a pending swap request is cleared and handed to the custom event, so
// the swap runs once per request and the screen hides it.
void DollsHouse::Builder::LightingFlash() {
  const std::string quality = N("AreMetalEnhancementsEnabled", 1);
  L(quality + ".Enabled", In("SetFeatures02"));
  Chain({In("SetFeatures02"), At("SetStringNode", 1), At("FireLightingBlowoutEffect", 1)});
  L(quality + ".Disabled", In("SetFeatures03"));
  Chain({In("SetFeatures03"), At("SetStringNode", 2), At("FireLightingBlowoutEffect", 1)});

  const std::string pending = N("CompareBoolNode", 4);
  L(kTextureSwapRequest, pending + ".Bool");
  L(pending + ".True", At("SetBoolNode", 3, "Set False"));
  L(N("SetBoolNode", 3) + ".Target", kTextureSwapRequest);
  Chain({At("SetBoolNode", 3, "Set False"), At("SendCustomEventNode", 4)});
}

// The vane solved locks its area round cutscene #138 with the HUD away; #69 solved plays both
// clips and, after A10 and a hold, cutscene #71, which wakes #73 and receiver #14; #73 solved
// takes its hint away and moves the camera to face #75, whose clip wakes pickup #57; pickup
// #77's message dismissed plays its clip, after which receiver #16's hint comes back.
void DollsHouse::Builder::SolvedItems() {
  Chain({In("LockSubLevel07"), At(kShow, 23, "Turn Off"), At(kWait, 10)});
  Chain({In("SetHudVisible13"), At(kCutscene, 12)});
  Chain({At(kUnlock, 10), At(kLock, 8), In("SetHudVisible12"), At(kSave, 12)});
  // Clip A10 starts at once, without waiting for A23.
  Chain({At(kPlay, 23), At(kPlay, 10)});
  Chain({At(kUnlock, 11), At(kState, 11), At(kShow, 19, "Turn Off"), At(kSave, 29)});
  Chain({At("SetHintAvailableNode", 1), At(kWait, 14)});
  Chain({At(kUnlock, 12), At(kLock, 9), At(kPlay, 11)});
  Chain({At("SetHintAvailableNode", 2), At(kLock, 21), At(kUnlock, 23), At(kSave, 15)});
}

// The first cross-scene event, once: the item, the tutorial's area marked seen, face #54's
// eyepiece reaction off, the house rearranged, two clips run through at speed, the camera on
// face #6 and the swap, then the faces and receiver #4 as after the opening's cutscene. The
// three developer shortcuts send the stretch's events a frame apart, the first ending with it.
void DollsHouse::Builder::CatchUpAndShortcuts() {
  const std::string handled = FlagLabel("firstEventHandled");
  const std::string once = N("CompareBoolNode", 5);
  L(N("CheckIncomingEventNode", 1) + ".Matched", In(once));
  L(handled, once + ".Bool");
  L(once + ".False", At("SetBoolNode", 4, "Set True"));
  L(N("SetBoolNode", 4) + ".Target", handled);
  L(N("SetBoolNode", 4) + ".Target", FlagLabel("progressFlag"));
  Chain({At("SetBoolNode", 4, "Set True"), At("AddToInventoryNode", 1), In("StopListening01"),
         At(kShow, 5, "Turn Off"), At(kShow, 4, "Turn On"), At(kLock, 5), At(kUnlock, 7),
         At(kShow, 15, "Toggle"), At(kLock, 16), At(kUnlock, 20), At(kPlay, 19)});
  // After A10 the second clip is started and not waited for; the swap runs inside the send, and
  // the faces follow as after the opening's cutscene.
  Chain({At(kPlay, 20), At("FocusOnFaceInstantNode", 3), At("SendCustomEventNode", 3),
         At(kUnlock, 3)});

  L(N("CompareStringNode", 9) + ".Same", At(kSend, 3));
  Chain({At(kSend, 3), At(kWait, 9)});
  Chain({At(kSend, 5), At(kWait, 35)});
  Chain({At(kSend, 12), At(kWait, 8)});
  L(N("CompareStringNode", 10) + ".Same", At(kSend, 6));
  Chain({At(kSend, 6), At(kWait, 7)});
  L(N("CompareStringNode", 11) + ".Same", At(kSend, 7));
}

// The vane's switches: the last two cut the camera behind a black fade, then each sequence's
// clip counts one switch; a count that leaves the vane unsolved saves. Receiver O212's
// placement puts the four dials back to the segments the blackboard keeps.
void DollsHouse::Builder::VaneSwitchesAndDials() {
  Chain({At("FocusOnFaceInstantNode", 4), At("FadeNode", 2, "FadeIn")});
  Chain({At("FocusOnFaceInstantNode", 5), At("FadeNode", 3, "FadeIn")});
  g_.Var(kVaneSolved, false);
  for (int k = 1; k <= 4; ++k) L(StepLabel("CountSwitch", k) + ".Out", In("IsSolved01"));
  L("IsSolved01.Result", kVaneSolved);
  const std::string solved = N("CompareBoolNode", 17);
  L(kVaneSolved, solved + ".Bool");
  L("IsSolved01.Out", In(solved));
  L(solved + ".False", At("SaveProgressNode", 1));
  // Each dial is written under the board object and its own name, the texts its reader uses.
  for (int k = 1; k <= 4; ++k) {
    const std::string write = N("SetBlackboardIntNode", k + 1);
    L("V001", write + ".Object Name Reference");
    L(Label("V", k + 1), write + ".Variable Name");
  }
  for (int k = 1; k <= 4; ++k) {
    const std::string value = Label("V", kDialValues + k);
    const std::string read = N("GetIntFromBlackboardNode", k);
    g_.Var(value, 0);
    L(read + ".Value", value);
    L(value, StepLabel("SetSegment", k) + ".Segment");
    L(read + ".Out", In(StepLabel("SetSegment", k)));
  }
}

// Receivers #181, #208 and #110: the first locks its area round cutscene 6 and, before it saves,
// wakes the lock of that area's final item; the second finds its two objects at once, and after
// its hold hides the HUD for cutscene 7 with the first object shown and the other hidden at the
// end; the third, after its dials, wakes two items and a hint once cutscene 5 is over.
void DollsHouse::Builder::LatePlacements() {
  Chain({In("LockSubLevel01"), At(kCutscene, 6)});
  Chain({At(kLock, 12), At(kUnlock, 15), At(kState, 26), At(kState, 33), At(kSave, 17)});

  const std::string find_a = N("GetGameObjectByNameNode", 1);
  const std::string find_b = N("GetGameObjectByNameNode", 2);
  L(find_a + ".GameObject", kFoundObjectA);
  L(find_b + ".GameObject", kFoundObjectB);
  Chain({In(find_a), In(find_b)});
  Chain({In("SetHudVisible04"), At(kState, 24), At(kShow, 9, "Turn On"), At(kCutscene, 7)});
  Chain({In("SetHudVisible05"), At(kShow, 8, "Turn Off"), At("SetBlackboardBoolNode", 1),
         At(kLock, 19)});

  Chain({At(kState, 28), At(kWait, 17)});
  Chain({At(kUnlock, 19), At(kCutscene, 5)});
  Chain({At(kState, 15), At(kState, 20), At("SetHintAvailableNode", 3)});
}

// The event heard on the controller, once: two objects hidden, faces changed, face #54's
// eyepiece reaction off, the last area locked, #98 run to its end pose, the camera on face #6
// and an item given. Four developer commands: the hint text hidden, the event sent after two
// others a frame apart, the tutorial's reveal (for a developer who skipped the tutorial) and a
// frame later the house's custom event, cutscene 9 once.
void DollsHouse::Builder::ReceivedEventsAndCommands() {
  const std::string done = FlagLabel("o224SequenceDone");
  const std::string once = N("CompareBoolNode", 6);
  L(N("CheckIncomingEventNode", 2) + ".Matched", In(once));
  L(done, once + ".Bool");
  L(once + ".False", At("SetBoolNode", 5, "Set True"));
  L(N("SetBoolNode", 5) + ".Target", done);
  Chain({At("SetBoolNode", 5, "Set True"), At(kShow, 11, "Turn Off"), At(kLock, 13),
         At(kUnlock, 16), In("StopListening02"), In("LockSubLevel08"), At(kPlay, 18),
         At("FocusOnFaceInstantNode", 6), At("AddToInventoryNode", 2)});

  L(N("CompareStringNode", 13) + ".Same", At("ShowTextNode", 1));
  L(N("CompareStringNode", 14) + ".Same", At(kSend, 9));
  Chain({At(kSend, 9), At(kWait, 31)});
  Chain({At(kSend, 10), At(kWait, 32)});
  L(N("CompareStringNode", 15) + ".Same", At(kShow, 12, "Turn Off"));
  Chain({At(kShow, 12, "Turn Off"), At("SendCustomEventNode", 2), At(kWait, 33)});
  g_.Var(kDebugCutscenePlayed, false);
  const std::string played = N("CompareBoolNode", 8);
  L(N("CompareStringNode", 16) + ".Same", In(played));
  L(kDebugCutscenePlayed, played + ".Bool");
  L(played + ".False", At("SetBoolNode", 8, "Set True"));
  L(N("SetBoolNode", 8) + ".Target", kDebugCutscenePlayed);
  Chain({At("SetBoolNode", 8, "Set True"), At(kCutscene, 9)});
}

// The seven areas' events: each plays its cutscene once, after a frame, and the cutscene marks
// itself played at its end, before its effects and its checkpoint, so that a save made while it
// is pending keeps it to play. While another transition cutscene plays the frame's delay runs
// again, since the controller would refuse the start. A game loaded replays, from the played
// test, every area whose event has fired and whose cutscene has not been marked played.
void DollsHouse::Builder::AreaCutscenes() {
  g_.BindShared("H012", LevelSkeleton::kControllerObject).Events<GameLoadedEvent>({"Game loaded"});
  g_.Var(kCutsceneRunning, false);
  L("CutsceneRunning01.Result", kCutsceneRunning);
  // In receiver order: garden, art room, kitchen, strongbox, pagoda box, curiosity, study;
  // their cutscenes are 17, 16 and 18-22.
  const int kDelays[7] = {40, 39, 41, 42, 43, 44, 45};
  const int kSaves[7] = {22, 0, 20, 21, 24, 19, 18};
  const int kCutscenes[7] = {17, 16, 18, 19, 20, 21, 22};
  for (int i = 0; i < 7; ++i) {
    const std::string heard = N("CompareStringNode", 18 + i);
    const std::string played = N("CompareBoolNode", 9 + i);
    const std::string mark = N("SetBoolNode", 9 + i);
    const std::string flag = FlagLabel(DollsHouse::kFlags[3 + i]);
    L(heard + ".Same", In(played));
    L(flag, played + ".Bool");
    L(played + ".False", At(kWait, kDelays[i]));
    // The delay's end has read the controller first (its first link).
    const std::string busy = N("CompareBoolNode", 18 + i);
    L(N(kWait, kDelays[i]) + ".After Delay", In(busy));
    L(kCutsceneRunning, busy + ".Bool");
    L(busy + ".True", At(kWait, kDelays[i]));
    L(busy + ".False", At(kCutscene, kCutscenes[i]));
    L(mark + ".Target", flag);
    if (kSaves[i] != 0) {
      L(mark + ".Out", At(kSave, kSaves[i]));
    } else {
      Chain({At("SetBoolNode", 9 + i, "Set True"), At(kState, 32), At(kLock, 22), At(kSave, 23)});
    }
    // On a load: the event's name when it has fired, else nothing, then the same comparison.
    const std::string step = StepLabel("FiredAreaEvent", i + 1);
    const std::string name = CompareStringB(18 + i);
    g_.Method<CindralController>(
        step, "O002", [name](CindralController&, const engine::SocketValues&) {
          CrossSceneEventManager* events = CrossSceneEventManager::Instance();
          return events != nullptr && events->HasFired(name) ? name : std::string();
        });
    const std::string check = Label("V", kCrossSceneNames + 3 + i);
    L("H012.Game loaded", In(step));
    L(step + ".Result", check);
    L(step + ".Out", In(heard));
  }
  // Nothing in the areas sends the event that opens the eighth area; the house sends it itself
  // once the curiosity area's cutscene has played here, so that its camera jump finds the
  // player at the hub.
  const std::string opening = "SendHouseOpening01";
  g_.Method<CindralController>(
      opening, "O002", [](CindralController&, const engine::SocketValues&) {
        if (CrossSceneEventManager* events = CrossSceneEventManager::Instance())
          events->SendEvent(kHouseOpeningEvent);
      });
  L(N(kSave, kSaves[5]) + ".Out", In(opening));
}

}  // namespace cindral::levels
