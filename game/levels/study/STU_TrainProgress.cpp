// The train graph's reactions after the train's stop: the face and hint sequences of the later
// puzzles, their state switches and face hand-overs, the components switched while the player
// drags, the glow item's reveal and the faces focused at the end.
#include "engine/vscript/SocketValues.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainBuilder.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral::levels {

using namespace train;

// Solved items and dismissed pickup messages: delays, clips on the animated object, faces
// locked and unlocked, hints and saves.
void STU_Train::Builder::FaceAndHintSequences() {
  // The first item solved: one face locked, the next unlocked and focused, a clip, an item on.
  L(ListenerLabel(7) + ".On Solved", "Delay7.In");
  Targets("LockFace5", {36});
  L("LockFace5.Out", "UnlockFace4.In");
  Targets("UnlockFace4", {34});
  L("UnlockFace4.Out", "FocusFace6.In");
  L(O(34), "FocusFace6.Face");
  L(O(35), "FocusFace6.Transition Transform");
  L("FocusFace6.Finished", "PlayAnim11.In");
  Targets("PlayAnim11", {kAnimated});
  L("PlayAnim11.Finished", "PuzzleState9.In");
  Targets("PuzzleState9", {37});

  // Three pickups' messages.
  L(ListenerLabel(9) + ".On Message Dimissed", "PlayAnim12.In");
  Targets("PlayAnim12", {kAnimated});
  L("PlayAnim12.Finished", "LockFace6.In");
  Targets("LockFace6", {34});
  L("LockFace6.Out", "HintAvail5.In");
  Targets("HintAvail5", {68, 65});
  L("HintAvail5.Out", "SaveCheckpoint5.In");

  // This one saves while its clip may still play.
  L(ListenerLabel(10) + ".On Message Dimissed", "Delay8.In");
  Targets("PlayAnim13", {kAnimated});
  L("PlayAnim13.Out", "LockFace7.In");
  Targets("LockFace7", {24});
  L("LockFace7.Out", "UnlockFace6.In");
  Targets("UnlockFace6", {42});
  L("UnlockFace6.Out", "SaveCheckpoint11.In");

  L(ListenerLabel(12) + ".On Message Dimissed", "Delay10.In");
  Targets("PlayAnim15", {kAnimated});
  L("PlayAnim15.Finished", "HintAvail3.In");
  Targets("HintAvail3", {44});
  L("HintAvail3.Out", "LockFace8.In");
  Targets("LockFace8", {46});
  L("LockFace8.Out", "SaveCheckpoint10.In");

  // Two more solves: a hint on and the camera to the next face; an item on and a hint off.
  L(ListenerLabel(19) + ".On Solved", "HintAvail4.In");
  Targets("HintAvail4", {76});
  L("HintAvail4.Out", "LockFace14.In");
  L(ListenerLabel(8) + ".On Solved", "PuzzleState10.In");
  Targets("PuzzleState10", {38});
  L("PuzzleState10.Out", "HintAvail9.In");
  Targets("HintAvail9", {83});

  // After the third placement's clip.
  Targets("PuzzleState12", {40, 82});
  L("PuzzleState12.Out", "SaveCheckpoint4.In");
}

// Puzzle states, face hand-overs and visibility flips between the later puzzles.
void STU_Train::Builder::StatesAndFaceLocks() {
  // The right item on the last receiver: its part shown, the next item on, the receiver off.
  L(O(66), "PlaceItem6.ObjectToMakeVisible");
  L("PlaceItem6.Correct", "PuzzleState14.In");
  Targets("PuzzleState14", {67});
  L("PuzzleState14.Out", "PuzzleState28.In");
  Targets("PuzzleState28", {65});
  L("PuzzleState28.Out", "SaveCheckpoint15.In");

  L(ListenerLabel(22) + ".On Solved", "PuzzleState15.In");
  Targets("PuzzleState15", {65});
  L(ListenerLabel(16) + ".On Solved", "PuzzleState20.In");
  Targets("PuzzleState20", {55});

  // Two like hand-overs: a face locked, another unlocked, a ring off, two objects flipped.
  struct HandOver {
    int listener;
    const char *lock, *unlock, *off, *flip;
    int locked, unlocked, ring, first, second;
  };
  const HandOver kHandOvers[2] = {
      {26, "LockFace10", "UnlockFace7", "PuzzleState16", "Visibility3", 72, 71, 69, 57, 58},
      {25, "LockFace11", "UnlockFace8", "PuzzleState17", "Visibility2", 74, 73, 70, 59, 60}};
  for (const HandOver& h : kHandOvers) {
    const std::string lock = h.lock, unlock = h.unlock, off = h.off, flip = h.flip;
    L(ListenerLabel(h.listener) + ".On Solved", lock + ".In");
    Targets(lock, {h.locked});
    L(lock + ".Out", unlock + ".In");
    Targets(unlock, {h.unlocked});
    L(unlock + ".Out", off + ".In");
    Targets(off, {h.ring});
    L(off + ".Out", flip + ".Toggle");
    Targets(flip, {h.first, h.second});
  }

  // The item the stop makes active: the next item on, the view handed over.
  L(ListenerLabel(15) + ".On Solved", "PuzzleState19.In");
  Targets("PuzzleState19", {54});
  L("PuzzleState19.Out", "LockFace15.In");
  Targets("LockFace15", {92});
  L("LockFace15.Out", "UnlockFace12.In");

  // After the first solves' delay: two faces locked before the next is unlocked.
  Targets("LockFace9", {9, 61});
  L("LockFace9.Out", "UnlockFace1.In");
}

// Components switched by the state of puzzle items: once a ring's next parts are on and the
// other ring is off, the last items change and the game saves; while the segment ring or the
// train is dragged their neighbours' touch handling is off.
void STU_Train::Builder::ComponentSwitches() {
  struct Read {
    const char* step;
    int ring;
    const char* after;
    const char* var;
    const char* compare;
  };
  const Read kReads[2] = {{"M008", 70, "ToggleComponent2", "IsDisabledVar1", "CompareBool3"},
                          {"M009", 69, "ToggleComponent3", "IsDisabledVar2", "CompareBool4"}};
  for (const Read& r : kReads) {
    const std::string step = r.step, var = r.var, compare = r.compare;
    g_.Method<PuzzleItemRotateSegments>(
        step, O(r.ring), [](PuzzleItemRotateSegments& ring, const engine::SocketValues&) {
          return ring.IsDisabled();
        });
    L(std::string(r.after) + ".Out", step + ".In");
    L(step + ".Result", var);
    L(step + ".Out", compare + ".In");
    L(var, compare + ".Bool");
    L(compare + ".True", "PuzzleState32.In");
  }
  Targets("PuzzleState32", {83});
  L("PuzzleState32.Out", "PuzzleState31.In");
  Targets("PuzzleState31", {33});
  L("PuzzleState31.Out", "SaveCheckpoint14.In");

  // The segment ring: off while touched, on again when let go on a segment or once it settles.
  Targets("ToggleComponent4", {17});
  L(ListenerLabel(31) + ".Touch Start", "ToggleComponent4.Turn Off");
  g_.Method<PuzzleItemRotateSegments>(
      "M010", O(kSegmentRing), [](PuzzleItemRotateSegments& ring, const engine::SocketValues&) {
        return ring.IsOnSegment();
      });
  L(ListenerLabel(31) + ".Touch End", "M010.In");
  L("M010.Result", "IsOnSegmentVar1");
  L("M010.Out", "CompareBool6.In");
  L("IsOnSegmentVar1", "CompareBool6.Bool");
  L("CompareBool6.True", "ToggleComponent4.Turn On");
  L(ListenerLabel(32) + ".On Finished Moving", "ToggleComponent4.Turn On");

  // The train: off while touched, on again when let go while it does not move by itself, or
  // once it arrives at a point.
  Targets("ToggleComponent5", {95});
  L(ListenerLabel(33) + ".Touch Start", "ToggleComponent5.Turn Off");
  g_.Method<PathFollower>("M011", O(kTrain), [](PathFollower& train, const engine::SocketValues&) {
    return train.IsMovingToPoint();
  });
  L(ListenerLabel(33) + ".Touch End", "M011.In");
  L("M011.Result", "IsTrackingVar1");
  L("M011.Out", "CompareBool7.In");
  L("IsTrackingVar1", "CompareBool7.Bool");
  L("CompareBool7.False", "ToggleComponent5.Turn On");
  L(ListenerLabel(34) + ".ArrivedAtPoint", "ToggleComponent5.Turn On");
}

// The glow item revealed and armed by the last item, the faces focused after two solves, the
// developer command, and the last hints and saves.
void STU_Train::Builder::GlowAndFocus() {
  // After the hint of the second solve: the camera to the next face, a save once there.
  Targets("LockFace14", {26});
  L("LockFace14.Out", "UnlockFace11.In");
  Targets("UnlockFace11", {62});
  L("UnlockFace11.Out", "FocusFace9.In");
  L(O(62), "FocusFace9.Face");
  L("FocusFace9.Finished", "SaveCheckpoint13.In");

  // The lamp on its receiver: the receiver off, the glow parts flipped, the glow item allowed to
  // solve, the camera to it and, a moment later, its clip; then its hint and a save.
  L("PlaceItem7.Correct", "PuzzleState30.In");
  Targets("PuzzleState30", {63});
  L("PuzzleState30.Out", "Visibility4.Toggle");
  Targets("Visibility4", {77, 78, 79});
  g_.Method<PuzzleItemRotateGlow>(
      "M012", O(80),
      [](PuzzleItemRotateGlow& glow, const engine::SocketValues&) { glow.set_CanSolve(true); });
  L("Visibility4.Out", "M012.In");
  L("M012.Out", "FocusFace10.In");
  L(O(64), "FocusFace10.Face");
  L("FocusFace10.Out", "Delay14.In");
  Targets("PlayAnim23", {79});
  L("PlayAnim23.Finished", "HintAvail8.In");
  Targets("HintAvail8", {80});
  L("HintAvail8.Out", "SaveCheckpoint9.In");

  // After the stop's next item: its face unlocked and, a moment later, focused.
  Targets("UnlockFace12", {91});
  L("UnlockFace12.Out", "Delay17.In");
  L(O(91), "FocusFace11.Face");

  // The developer command that stops the train's scene parts as the stop slider does.
  L(std::string(kCommandSource) + ".Button Name", "DebugCommandVar");
  L(std::string(kCommandSource) + ".On Button Pressed", "CompareString3.In");
  L("DebugCommandVar", "CompareString3.A");
  L("CompareString3.Same", "Visibility5.Toggle");

  // The last pickup's message: a hint, then a save.
  L(ListenerLabel(17) + ".On Message Dimissed", "HintAvail7.In");
  Targets("HintAvail7", {84});
  L("HintAvail7.Out", "SaveCheckpoint8.In");
}

}  // namespace cindral::levels
