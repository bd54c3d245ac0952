/*
 * Declares the desk's script graph from number tables: variables, object bindings, properties,
 * nodes and the links that join them by label. The constructor runs a Builder once, and it
 * declares every node before the stages link any. Order is part of the result, since bindings are
 * made in hook-up order and the per-frame list is spelled out. A node's number decides its class
 * and constants, and the stages then chain nodes and method steps from an object's event to a
 * checkpoint or a camera move. After its own stages the Builder calls the graph's middle and
 * finale stages. Outside code reads and writes the exposed bools by name through the component.
 */
#include "game/levels/study/STU_Desk.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/InputEvents.h"
#include "engine/vscript/InputEventsFilterNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/PlayAnimationNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "engine/vscript/StopAnimationNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "engine/vscript/UScriptEvents.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/STU_DeskData.h"
#include "game/levels/study/STU_DeskLinks.h"
#include "game/levels/study/STU_DeskFinaleData.h"
#include "game/levels/study/STU_DeskMiddleData.h"
#include "game/levels/study/StudyData.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/mechanisms/path/PathSliderSlidOverPointEvent.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SliderFindNewPathNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/CompareGogglesStateNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPointsWithSpring.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemCombo.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"
#include "game/scenefx/nodes/ShowTextNode.h"

namespace cindral::levels {

using namespace desk;
using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {

// A braced list at the call picks this overload; a named array picks the template below, because
// an array does not convert to an initializer_list.
bool Among(int k, std::initializer_list<int> set) {
  for (int v : set)
    if (v == k) return true;
  return false;
}

// The length comes from the array's type, so the tables below can grow without a count to keep in
// step.
template <std::size_t K>
bool Among(int k, const int (&set)[K]) {
  for (int v : set)
    if (v == k) return true;
  return false;
}

// The first variable of the object the s-th variable names.
int Head(int s) {
  // The table is a run of groups closed by zeros. With {5, 9, 0, 7, 12}, Head(9) is 5, Head(12) is
  // 7, and Head(8) is 8 because no group holds it.
  int head = 0;
  for (int value : kSharedNames) {
    // Forgetting the head here is what keeps the next group from being named after this one.
    if (value == 0) {
      head = 0;
      continue;
    }
    if (head == 0) head = value;
    if (value == s) return head;
  }
  return s;
}

// The delays, in the order the frame advances them.
constexpr int kDelays[] = {32, 100, 116, 125, 137, 140, 142, 143, 182, 204, 226, 245, 254};
// The saved-animation players, likewise.
constexpr int kSavedClips[] = {6,  11, 17, 19, 20, 25, 26,  31,  35,
                               40, 49, 52, 53, 68, 95, 101, 145, 193};
// The checkpoint nodes; four save under the name of an object.
constexpr int kCheckpoints[] = {78,  79,  80,  81,  82,  83,  84,  85,  86,  128, 129, 130, 131,
                                132, 136, 171, 172, 173, 176, 187, 189, 190, 250, 252, 263, 264};

}  // namespace

std::string STU_Desk::NodeLabel(int n) { return engine::NumberedLabel("N", n); }
std::string STU_Desk::BindingLabel(int s) { return engine::NumberedLabel("S", s); }
std::string STU_Desk::VariableLabel(int v) { return engine::NumberedLabel("V", v, 2); }
// A hint that sits on a puzzle takes the puzzle's name by calling this method again, so the table
// must not lead from a puzzle back to the same hint, or the calls would not end. This lookup comes
// before the groups and wins over them.
std::string STU_Desk::ObjectName(int s) {
  for (const HintOnPuzzle& on : kHintsOnPuzzles)
    if (on.hint == s) return ObjectName(on.puzzle);
  // The HUD is switched through the controller, on the study's own controller object.
  if (Head(s) == kControllerGroup) return kControllerName;
  // The group constants are compared with Head(s), so each has to be the first number of its
  // group; another member's number would never match.
  if (Head(s) == kGogglesGroup) return kStudyGoggles;
  if (Head(s) == kFinalItemTriggerGroup) return kStudyFinalItemTrigger;
  if (Head(s) == kStudyPickupGroup) return kStudyPickup;
  // Numbering by the head gives all variables of one group the same name, and so the same object
  // to look for.
  return engine::NumberedLabel("STU_DeskObject", Head(s));
}

// Gives a checkpoint node its save name and any other node an empty string; Declare relies on that
// emptiness to tell the two apart. N78 saves under the name of S2, N79 under its own number, and
// N50 gets nothing.
std::string STU_Desk::CheckpointName(int n) {
  switch (n) {
    case 78:
      return ObjectName(2);
    case 83:
      return ObjectName(10);
    case 131:
      return ObjectName(114);
    case 190:
      return ObjectName(223);
    default:
      break;
  }
  for (int c : kCheckpoints)
    if (c == n) return engine::NumberedLabel("STU_DeskCheckpoint", n);
  return std::string();
}

// Declares the desk in its orders: the variables, the property owners and the method-step
// owners, the shared pass, the other object variables in hook-up order, the properties, the
// nodes N1-N269 with the three nested graphs at their places, the external output, the
// stages' links and the per-frame order.
class STU_Desk::Builder : Links {
 public:
  explicit Builder(STU_Desk& graph) : Links(graph, 1) {}

  void Build() {
    Variables();
    Bindings();
    Properties();
    // Counting straight through means that a number no branch of Declare takes is reported instead
    // of silently skipped.
    for (int n = 1; n <= 269; ++n) Declare(n);
    g_.ExternalOutput("X001", kExternalOutput);
    // Only the log nothing drives leads to the output.
    L(N(55) + ".Out", "X001");
    Stages();
    // The list has 18 saved clips, 3 nested graphs, 4 animation players with the audio player
    // N249, and 13 delays, 39 entries in all. Declare uses the same two tables for clips and
    // delays, so a number added there gets its class and its place here together.
    std::vector<std::string> order;
    for (int n : kSavedClips) order.push_back(N(n));
    for (int n : {217, 218, 219}) order.push_back(N(n));
    for (int n : {222, 223, 224, 225, 249}) order.push_back(N(n));
    for (int n : kDelays) order.push_back(N(n));
    g_.UpdateOrder(order);
  }

 private:
  // --- Variables and object variables.

  void Variables() {
    for (int v = 1; v <= 20; ++v) {
      switch (v) {
        // V2 and V7 receive the slider points that KeptArguments links in, so they hold objects
        // and not plain values.
        case 2:
        case 7:
          break;  // object variables, declared where the hook-up copies them
        // V3, V4, V6 and V13 keep the names of dropped items and V11 the developer command's text;
        // they stay empty until the first event fills them.
        case 3:
        case 4:
        case 6:
        case 11:
        case 13:
          g_.Var(V(v), std::string());
          break;
        case 5:
          g_.Var(V(v), 0);
          break;
        case 14:
          g_.Var(V(v), 0.06f);
          break;
        case 16:
          g_.Var(V(v), 0.26f);
          break;
        case 15:
          g_.Var(V(v), true);
          break;
        // Exposing a variable gives it the name that Flag and SetFlag look it up by.
        case 1:
          g_.Var(V(v), false).Expose(kFlags[4]);
          break;
        case 17:
        case 18:
        case 19:
        case 20:
          // The index counts down: V20 takes kFlags[0] and V17 takes kFlags[3], while V1 has
          // kFlags[4]. Reordering kFlags therefore hands the names to other variables.
          g_.Var(V(v), false).Expose(kFlags[20 - v]);
          break;
        // V8, V9, V10 and V12 start false and are not exposed; V8 is where GatedDrop stores the
        // lever's reading.
        default:
          g_.Var(V(v), false);
          break;
      }
    }
  }

  // The first entry for a variable wins, so a variable hears the events of one component at most;
  // one without an entry is bound with no events.
  static Heard HeardBy(int s) {
    for (const EventBinding& e : kEventBindings)
      if (e.s == s) return e.heard;
    return Heard::kNone;
  }

  void Object(int s) {
    auto binding = g_.Bind(S(s), ObjectName(s));
    switch (HeardBy(s)) {
      case Heard::kSlidOverPoint:
        // These strings are socket names that the links repeat letter for letter, as KeptArguments
        // does with the double space here and PickupsAndReceivers with "On Message Dimissed".
        // Changing one side alone would break the match.
        binding.Events<PathSliderSlidOverPointEvent>({"Slid Over Point", "Slid Away from  Point"});
        break;
      case Heard::kSolvedEvent:
        binding.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"}).Kind("PuzzleItem");
        break;
      case Heard::kPickup:
        binding
            .Events<InventoryItemPickup>(
                {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"})
            .Kind("InventoryItemPickup");
        break;
      case Heard::kDrop:
        binding.Events<InventoryDroppedOnReceiverEvent>(
            {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"});
        break;
      case Heard::kRotateSolution:
        binding.Events<PuzzleItemFreeRotateWithSolution>(
            {"On Solved", "On UnSolved", "LockedTouch"});
        break;
      case Heard::kRotateBetween:
        binding.Events<PuzzleItemRotateBetweenPoints>({"Hit Upper Limit", "Hit Lower Limit",
                                                       "Left Upper Limit", "Left Lower Limit",
                                                       "On Solved", "On UnSolved", "LockedTouch"});
        break;
      case Heard::kSlider:
        binding.Events<PuzzleItemSlider>({"Upper Limit Hit", "Lower Limit Hit",
                                          "Upper Limit Released", "Lower Limit Released",
                                          "On Solved", "On UnSolved", "LockedTouch"});
        break;
      case Heard::kGoggles:
        binding.Events<GogglesController>({"Activated"});
        break;
      case Heard::kCombo:
        binding.Events<PuzzleItemCombo>({"On Solved", "On UnSolved", "LockedTouch"});
        break;
      case Heard::kZoomView:
        binding.Events<FaceZoomView>({"ZoomedIn", "ZoomedOut", "ZoomInStarted", "ZoomOutStarted"});
        break;
      case Heard::kTouch:
        binding.Events<TouchInterface>({"Touch Start", "Touch Move", "Touch End"});
        break;
      case Heard::kNone:
        break;
    }
    // A variable the tables name twice carries both kinds.
    bool kinded = false;
    // The flag lives outside the lambda, so it carries over from table to table: the first match
    // sets the kind and a later one, even from another table, is added to it. The order of the
    // three calls below thus decides which kind comes first.
    auto give = [&](const auto& kinds) {
      for (const ObjectKind& k : kinds) {
        if (k.s != s) continue;
        if (kinded)
          binding.AlsoKind(k.kind);
        else
          binding.Kind(k.kind);
        kinded = true;
      }
    };
    give(kObjectKinds);
    give(kMiddleObjectKinds);
    give(kFinaleKinds);
  }

  // The method-step owners (current object only), the property owners, the shared pass, then
  // the hook-up's first visits and every other variable upward.
  void Bindings() {
    // These ten are bound by name alone, without events or kinds. The sweep at the end stops at
    // 322 and so does not bind them again.
    for (int s = 329; s <= 332; ++s) g_.Bind(S(s), ObjectName(s));
    for (int s = 323; s <= 328; ++s) g_.Bind(S(s), ObjectName(s));
    // Fixes the place of the shared events among the bindings: after the owners above and before
    // the objects that follow.
    g_.SharedEventsHere();
    // H1 feeds the key filter in GatedDrop, and H3 supplies the command text that KeptArguments
    // stores.
    g_.BindShared("H1", engine::kScriptMasterObject).Events<engine::InputEvents>();
    g_.BindShared("H2", engine::kScriptMasterObject).Events<engine::UScriptEvents>();
    g_.BindShared("H3", engine::kScriptMasterObject).Events<DebugCommandEventNode>();
    // Indexed directly by variable number, with entry 0 unused.
    bool done[kBindingCount + 1] = {};
    for (int s : kHookedUpFirst) {
      // A negative entry stands for a variable bound without an object name: -7 would bind V7. The
      // sign must be tested first, since the number would otherwise index done out of range.
      if (s < 0) {
        g_.BindUnnamed(V(-s));
        continue;
      }
      Object(s);
      // Keeps the upward sweep below from binding the same variable a second time.
      done[s] = true;
    }
    g_.BindUnnamed(V(2));
    for (int s = 1; s <= 322; ++s)
      if (!done[s]) Object(s);
  }

  void Properties() {
    // The slider's return-to-start and self-moving flags, and the spring's strength.
    for (int s : {323, 324, 328}) {
      g_.Property<PuzzleItemSlider, bool>(engine::NumberedLabel("P", s - 322, 1), S(s),
                                          &PuzzleItemSlider::FallToLowerLimit,
                                          &PuzzleItemSlider::SetFallToLowerLimit);
      // The spring's P3 and the sliders' P4 and P5 are declared inside the pass for S324, so that
      // the properties come out in the order P1 to P6.
      if (s == 324) {
        g_.Property<PuzzleItemFreeRotateBetweenPointsWithSpring, float>(
            "P3", S(325), &PuzzleItemFreeRotateBetweenPointsWithSpring::SpringStrength,
            &PuzzleItemFreeRotateBetweenPointsWithSpring::SetSpringStrength);
        for (int t : {326, 327})
          g_.Property<PuzzleItemSlider, bool>(engine::NumberedLabel("P", t - 322, 1), S(t),
                                              &PuzzleItemSlider::AlwaysMoveToLimit,
                                              &PuzzleItemSlider::SetAlwaysMoveToLimit);
      }
    }
  }

  // --- Nodes, with their constant inputs.

  void Declare(int n) {
    const std::string label = N(n);
    // The first list that holds the number decides the class, so a number added to a second list
    // further down has no effect there. The lists hold node numbers, not object numbers.
    if (Among(n, {3,  9,  10, 22,  24,  28,  51,  56,  59,  61,  69,  71,  75,  76, 87,
                  94, 98, 99, 109, 115, 148, 160, 195, 197, 200, 212, 214, 216, 235})) {
      g_.Node<SetPuzzleStateNode>(label).Set("State", PuzzleItem::kActive);
    } else if (Among(n, {5, 23, 62, 93, 133, 139, 154, 158, 159, 174, 188, 196, 198, 201, 239})) {
      g_.Node<SetPuzzleStateNode>(label).Set("State", PuzzleItem::kDisabled);
    } else if (!CheckpointName(n).empty()) {
      // This test covers every number in kCheckpoints, because CheckpointName returns a filled
      // name for each of them.
      g_.Node<SaveProgressAndCheckpointNode>(label).Set("Checkpoint Name", CheckpointName(n));
    } else if (Among(n, {165, 166, 167, 168, 169, 170, 175, 177, 178, 184, 211, 213, 215, 220, 228,
                         257, 258, 259, 260})) {
      // N165 takes its hints away; the other eighteen in the list offer theirs.
      auto hint = g_.Node<SetHintAvailableNode>(label)
                      .Set("Available", n != 165)
                      .Set("Reset Hint Timer", true);
      // These two name their target by scene and object name; the hints in this scene get theirs
      // as linked objects from the stages, as N168 gets S199.
      if (n == 215 || n == 228) {
        hint.Set("Cross Scene: Scene Name", std::string(n == 215 ? kHintSceneA : kHintSceneB))
            .Set("Cross Scene: Target Name",
                 VariantList{std::string(n == 215 ? kHintTargetA : kHintTargetB)});
      }
    } else if (Among(n, {1, 16, 36, 38, 58, 63, 70, 73, 105, 117, 135, 147, 149, 150, 209, 261, 265,
                         266})) {
      g_.Node<LockFaceNode>(label);
    } else if (Among(n, {13, 27, 43, 46, 57, 60, 64, 74, 106, 113, 118, 134, 141, 146, 151, 183,
                         186, 262})) {
      g_.Node<UnlockFaceNode>(label);
    } else if (Among(n, kSavedClips)) {
      SavedClip(n, label);
    } else if (Among(n,
                     {2, 30, 37, 39, 107, 110, 111, 112, 124, 127, 240, 241, 242, 255, 268, 269})) {
      g_.Node<engine::SetBoolNode>(label);
    } else if (Among(n, {4, 8, 14, 15, 33, 34, 108, 122, 179, 202, 221, 234, 238, 243, 251, 267})) {
      g_.Node<engine::CompareBoolNode>(label);
    } else if (Among(n, {7, 45, 47, 48, 67, 72, 96, 102, 104, 152, 180, 181, 194, 253})) {
      // Numbers without a case of their own fall through to full speed: N45 moves at 0.1, N47 at
      // 1.0.
      const float speed = Among(n, {7, 45, 48}) ? 0.1f
                          : n == 181            ? 0.4f
                          : Among(n, {96, 253}) ? 0.5f
                          : n == 72             ? 0.8f
                                                : 1.0f;
      g_.Node<FocusOnFaceNode>(label)
          .Set("Speed Factor", speed)
          .Set("Calculate cam radius", false)
          .Set("Block Physical Input", true)
          .Set("Play zoom audio", false);
    } else if (Among(n, kDelays)) {
      // N32, for example, has no case and waits half a second; a delay added to kDelays does the
      // same until it gets one.
      const float seconds = Among(n, {100, 140})   ? 0.3f
                            : n == 116             ? 2.0f
                            : Among(n, {137, 254}) ? 1.0f
                            : n == 182             ? 0.4f
                            : n == 226             ? 9.0f
                                                   : 0.5f;
      // N226, the nine-second wait, leaves input free; the other delays block it while they run.
      g_.Node<WaitNode>(label)
          .Set("Duration", seconds)
          .Set("Single Frame", false)
          .Set("Block Input", n != 226);
    } else if (Among(n, {103, 163, 164, 205, 206, 207, 208, 229, 230, 233, 236, 237, 256})) {
      // What no case names, such as N205, switches kComponentB, so a number added to the list
      // above gets that component by default.
      const char* component = Among(n, {103, 229, 237}) ? kComponentA
                              : Among(n, {163, 164})    ? kComponentC
                              : n == 256                ? kComponentD
                                                        : kComponentB;
      g_.Node<engine::ToggleComponentNode>(label).Set("Component Name",
                                                      VariantList{std::string(component)});
    } else if (Among(n, {18, 29, 65, 66, 144, 161, 162, 199, 232})) {
      g_.Node<ToggleVisibilityNode>(label);
    } else if (Among(n, {114, 153, 155, 157, 192, 203, 210})) {
      g_.Node<TriggerCutsceneNode>(label);
    } else if (Among(n, {12, 41, 77, 97})) {
      const char* item = n == 12   ? kItemFirst
                         : n == 41 ? kItemSecond
                         : n == 77 ? kItemThird
                                   : kItemFourth;
      // The expected item is fixed here, while the dropped one arrives by link: V3 feeds N41 and
      // V13 feeds N12.
      g_.Node<PlaceInventoryItemNode>(label)
          .Set("CorrectObject", item)
          .Set("RemoveFromInventory", true)
          .Set("CorrectState", std::string());
    } else if (Among(n, {120, 121, 123, 126})) {
      // N120 and N121 show different texts under one title; N123 and N126 keep both lists empty.
      VariantList text, title;
      if (n == 120 || n == 121) {
        text.push_back(std::string(n == 120 ? kTextFirst : kTextSecond));
        title.push_back(std::string(kTextTitle));
      }
      g_.Node<ShowTextNode>(label)
          .Set("Text", text)
          .Set("Title", title)
          .Set("Randomise", false)
          .Set("Override default duration", true)
          .Set("Duration", 0.0f);
    } else if (Among(n, {21, 42, 44, 54})) {
      g_.Node<engine::CompareGameObjectsNode>(label)
          .Set("Compare By Tag", false)
          .Set("Compare By Name", false)
          .Set("Report Null", true);
    } else if (Among(n, {222, 223, 224, 225})) {
      // All four play the same clip: N222 and N224 at 0.15, N223 and N225 at the same pace with
      // the opposite sign.
      g_.Node<engine::PlayAnimationNode>(label)
          .Set("Animation", kClipK)
          .Set("Speed Factor", Among(n, {222, 224}) ? 0.15f : -0.15f)
          .Set("Wrap Mode", 2)
          .Set("Stop Other Animation", true);
    } else if (Among(n, {55, 89, 91})) {
      g_.Node<engine::LogNode>(label)
          .Set("Prefix", std::string(n == 55 ? "" : kLogPrefix))
          .Set("Target", VariantList{})
          .Set("Postfix", std::string(n == 55   ? ""
                                      : n == 89 ? kLogPostfixA
                                                : kLogPostfixB));
    } else if (n == 88 || n == 90) {
      g_.Node<engine::CompareIntNode>(label).Set("B", n == 88 ? 0 : 1);
    } else if (n == 156 || n == 247) {
      g_.Node<ToggleGogglesNode>(label).Set("Enabled", false).Set("Play Audio", false);
    } else if (n == 191 || n == 246) {
      g_.Node<CompareGogglesStateNode>(label);
    } else if (n == 244 || n == 248) {
      g_.Node<FadeNode>(label).Set("Time", 0.2f).Set("Colour", engine::Color(1, 1, 1, 1));
    } else if (n == 217) {
      g_.Nest(label, g_.zoom_in_);
    } else if (n == 218) {
      g_.Nest(label, g_.zoom_out_);
    } else if (n == 219) {
      g_.Nest(label, g_.transition_);
    } else if (n == 119) {
      g_.Node<ShowMessageNode>(label)
          .Set("Text", kMessage)
          .Set("Position", 0)
          .Set("Delay", 0.0f)
          .Set("Dismiss Delay", 0.6f);
    } else if (n == 185) {
      g_.Node<SetHintSetNode>(label).Set("Set", 1).Set("Reset Hint Timer", true);
    } else if (n == 92) {
      g_.Node<SliderFindNewPathNode>(label);
    } else if (n == 249) {
      g_.Node<PlayAudioEventSourceNode>(label);
    } else if (n == 138) {
      g_.Node<engine::SetFloatNode>(label).Set("Value", 0.0f);
    } else if (n == 227) {
      g_.Node<engine::StopAnimationNode>(label).Set("Animation Name", std::string());
    } else if (n == 231) {
      // The constant is input A; the text that came with the command event is kept in V11.
      g_.Node<engine::CompareStringNode>(label).Set("A", kDeveloperCommand);
    } else if (n == 50) {
      g_.Node<engine::InputEventsFilterNode>(label).Set("Key Code", 108);
    } else {
      // Reports and goes on, so the graph is still built but without a node under this label.
      engine::Log::Error(engine::Str("STU_Desk: node ", label, " has no declaration"));
    }
  }

  void SavedClip(int n, const std::string& label) {
    // N68, N95, N101, N145 and N193 match no case and play a clip named after their own number.
    // The same five stop other animations; the nodes that share a clip do not.
    const char* clip = Among(n, {6, 25, 35})            ? kClipA
                       : Among(n, {11, 17, 20, 26, 31}) ? kClipB
                       : n == 19                        ? kClipC
                       : n == 49                        ? kClipD
                       : Among(n, {52, 53})             ? kClipE
                       : n == 40                        ? kClipEyepiece
                                                        : nullptr;
    const std::string own = clip != nullptr ? std::string(clip) : engine::NumberedLabel("STU_DeskClip", n);
    // Each node at -1 has a partner at 1 on the same clip: N35 with N6 and N25, N11 and N31 with
    // N17, N20 and N26, and N53 with N52. N145 is the one clip that is not saved.
    g_.Node<PlaySavedAnimationNode>(label)
        .Set("Animation", own)
        .Set("Speed Factor", Among(n, {11, 31, 35, 53}) ? -1.0f : 1.0f)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", Among(n, {68, 95, 101, 145, 193}))
        .Set("Block Input While Playing", true)
        .Set("Should Save", n != 145);
  }

  // --- The stages.

  std::string Useable(int s) {
    // Each call takes the next step label, so the order of calls in the stages decides the
    // numbering. The label is returned for the caller to link; until then nothing runs the step.
    const std::string label = NextMethod();
    // Bool(0) reads the step's one input, set to true below, so these steps open points and do not
    // close them.
    g_.Method<PathSliderPoint>(label, S(s), [](PathSliderPoint& point, const SocketValues& v) {
        point.SetUseable(v.Bool(0));
      }).Set("Useable", true);
    return label;
  }
  std::string ToggleBlocked(int s, bool blocked) {
    // The value is fixed at declaration, so blocking and allowing need two steps; EyepieceHandOver
    // makes one on S331 with true and one on S332 with false.
    const std::string label = NextMethod();
    g_.Method<GogglesController>(label, S(s),
                                 [](GogglesController& goggles, const SocketValues& v) {
                                   goggles.SetToggleBlocked(v.Bool(0));
                                 })
        .Set("Blocked", blocked);
    return label;
  }
  // A drop receiver's three events keep the item's name.
  void KeepDroppedName(int s, int v) {
    // The three arguments lead into one variable, which therefore holds the name from the latest
    // drop, whether that drop was valid, invalid or inactive.
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      L(S(s) + "." + arg, V(v));
  }

  void Stages() {
    KeptArguments();
    SolvedTransitions();
    PickupsAndReceivers();
    GatedDrop();
    EyepieceHandOver();
    g_.MiddleStages();
    g_.FinaleStages();
  }

  // What the handlers keep before their reactions: the slider's point, the dropped items'
  // names and the developer command's text.
  void KeptArguments() {
    // Both events store their point, and the two sliders use separate variables, so a slide on S12
    // does not overwrite the point kept for S316.
    for (const char* event : {"Slid Over Point", "Slid Away from  Point"}) {
      L(S(316) + "." + event + ".Point", V(7));
      L(S(12) + "." + event + ".Point", V(2));
    }
    KeepDroppedName(93, 4);
    KeepDroppedName(113, 6);
    L("H3.Button Name", V(11));
  }

  // S314 solved: seven puzzles off, two faces locked, the eyepiece reaction stopped and the
  // cutscene; its end opens the next stage. S317 solved: the camera to S9, then the receiver
  // and the next puzzle, the pickup's hint and a checkpoint.
  void SolvedTransitions() {
    L(S(314) + ".On Solved", In(5));
    Targets(5, {1, 313, 170, 16, 6, 84, 175});
    Then(5, In(38));
    Targets(38, {242, 311});
    // Reverses what Listen does, though on another variable: EyepieceHandOver starts the reaction
    // through S145, this step stops it through S146.
    const std::string stop = Call<GogglesReactiveBase>(
        146, [](GogglesReactiveBase& reactive, const SocketValues&) { reactive.StopListening(); });
    Then(38, stop + ".In");
    L(stop + ".Out", In(153));
    // The cutscene and the face to end on are objects, so they arrive by link and not as constants
    // in Declare.
    L(S(181), N(153) + ".Cutscene");
    L(S(211), N(153) + ".EndFace");

    // Everything from here to the checkpoint hangs on the cutscene's Finished, so the faces,
    // points and puzzles of the next stage stay shut while it plays.
    L(N(153) + ".Finished", In(27));
    Targets(27, {88, 89});
    const std::string first = Useable(59);
    const std::string second = Useable(218);
    Then(27, first + ".In");
    L(first + ".Out", second + ".In");
    L(second + ".Out", In(24));
    Targets(24, {7, 112});
    // N79 is a checkpoint and comes last, once both points are open and S7 and S112 have been set
    // active.
    Run({24, 79});

    L(S(317) + ".On Solved", In(36));
    Targets(36, {119});
    Run({36, 43, 47});
    Targets(43, {9});
    L(S(9), N(47) + ".Face");
    L(N(47) + ".Finished", In(10));
    // The list holds object variables, while the numbers in Run and the first argument of Targets
    // are nodes: S177 is a puzzle that N10 wakes, N177 the hint node that runs next.
    Targets(10, {177, 191});
    Run({10, 177, 176});
    Targets(177, {206});
  }

  // The first pickup offers its receiver's hint; the second pickup's message closed offers the
  // second receiver's and locks a face; the second item placed (after the pause and camera
  // move) wakes S318 and puts the receiver away; the first item placed reveals six objects.
  void PickupsAndReceivers() {
    L(S(50) + ".On Solved", In(168));
    Targets(168, {199});
    Run({168, 80});

    // Waits for the message to be closed, not for the pickup's solve, so the hint and the lock do
    // not come while the message is still up.
    L(S(182) + ".On Message Dimissed", In(167));
    Targets(167, {319});
    Run({167, 265, 82});
    Targets(265, {308});

    KeepDroppedName(291, 3);
    L(S(291) + ".Valid Item Dropped", In(41));
    // The name goes through V3 because the event and its argument are separate sockets; N41
    // compares it with its CorrectObject.
    L(V(3), N(41) + ".Object");
    L(S(10), N(41) + ".ObjectToMakeVisible");

    // N180 is started in GatedDrop: a correct item at N41 waits 0.3 seconds in N140, then the
    // camera moves, and only its arrival wakes S318 here.
    L(N(180) + ".Finished", In(3));
    Targets(3, {318});
    Run({3, 159, 83});
    Targets(159, {190});

    // N12 is run from GatedDrop, so this reveal also depends on the lever's position at the drop.
    L(N(12) + ".Correct", N(29) + ".Turn On");
    Targets(29, {320, 8, 5, 125, 133, 322});
    Then(29, In(104));
    L(S(123), N(104) + ".Face");
  }

  // A drop on S315 counts only while the lever S208 rests at its lower limit, read at the drop
  // (a lever without its component gives the last reading). The other receiver's placement
  // pauses, then moves the camera. The L key is filtered and leads nowhere.
  void GatedDrop() {
    KeepDroppedName(315, 13);
    const std::string read = Call<PuzzleItemFreeRotateBetweenPoints>(
        208, [](PuzzleItemFreeRotateBetweenPoints& lever, const SocketValues&) {
          return lever.IsAtLowerLimit();
        });
    L(S(315) + ".Valid Item Dropped", read + ".In");
    // The reading is stored before the step's Out runs N179, which compares V8; linking N179 to
    // the drop itself would have it compare an older reading.
    L(read + ".Result", V(8));
    L(read + ".Out", In(179));
    L(V(8), N(179) + ".Bool");
    // Only True is linked: a drop with the lever elsewhere ends here, and the item is not placed.
    L(N(179) + ".True", In(12));
    L(V(13), N(12) + ".Object");

    L(N(41) + ".Correct", In(140));
    // The delay blocks input for its 0.3 seconds, so the player cannot act between the placement
    // and the camera move.
    L(N(140) + ".After Delay", In(180));
    L(S(209), N(180) + ".Face");

    L("H1.On Input Event", In(50));
  }

  // S143 solved: the eyepiece off without its sound and not to be switched, the desk's clip,
  // two faces locked and a slow move to S83; there the eyepiece may be switched again and the
  // next stage opens.
  void EyepieceHandOver() {
    L(S(143) + ".On Solved", In(156));
    // N156 switches the eyepiece off before the step below blocks it, and the clip N40 and the
    // locks of N16 come between the two.
    Run({156, 40, 16});
    Targets(40, {73});
    Targets(16, {81, 82});
    const std::string block = ToggleBlocked(331, true);
    Then(16, block + ".In");
    L(block + ".Out", In(45));
    L(S(83), N(45) + ".Face");

    // Hangs on the end of the camera move: without this link, the block set before the move would
    // not be lifted here.
    const std::string allow = ToggleBlocked(332, false);
    L(N(45) + ".Finished", allow + ".In");
    L(allow + ".Out", In(13));
    Targets(13, {85, 87, 86, 124, 153});
    // Starts the reaction only after N13 has unlocked its five faces.
    const std::string listen = Call<GogglesReactiveBase>(
        145, [](GogglesReactiveBase& reactive, const SocketValues&) { reactive.Listen(); });
    Then(13, listen + ".In");
    L(listen + ".Out", N(18) + ".Turn Off");
    Targets(18, {14, 46});
    Then(18, N(65) + ".Turn On");
    Targets(65, {49});
    const std::string first = Useable(57);
    const std::string second = Useable(58);
    Then(65, first + ".In");
    L(first + ".Out", second + ".In");
    L(second + ".Out", In(28));
    // These are the eight puzzles of the next stage, set active after both points are open.
    Targets(28, {17, 3, 11, 18, 13, 15, 176, 238});
    // Both hints are offered before N78 saves, and that checkpoint goes under the name of S2.
    Run({28, 257, 258, 78});
    Targets(257, {297});
    Targets(258, {298});
  }

};

// The Builder is a temporary that ends with this statement; what it declares stays in the graph.
STU_Desk::STU_Desk() { Builder(*this).Build(); }

STU_Desk::~STU_Desk() = default;

// Only names in kFlags are looked up, so another variable's name reads as false. A false result
// therefore does not tell an unknown name from a flag that is off.
bool STU_Desk::Flag(const std::string& name) const {
  for (const char* flag : kFlags) {
    if (name != flag) continue;
    const engine::Variant* value = VariableValue(name);
    return value != nullptr && value->AsBool();
  }
  return false;
}

void STU_Desk::SetFlag(const std::string& name, bool value) {
  bool known = false;
  for (const char* flag : kFlags) known = known || name == flag;
  // The name is checked first, and the short circuit keeps an unknown one from reaching
  // SetVariableValue, so no other variable can be written this way. A failed write logs the same
  // error.
  if (!known || !SetVariableValue(name, value))
    engine::Log::Error(engine::Str("STU_Desk: there is no flag '", name, "'"));
}

STU_DeskComponent::STU_DeskComponent() : engine::GraphComponent(std::make_unique<STU_Desk>()) {}

bool STU_DeskComponent::GetFlag(const std::string& name) const {
  // With no graph to ask, every flag reads as false.
  STU_Desk* graph = Graph();
  return graph != nullptr && graph->Flag(name);
}

void STU_DeskComponent::SetFlag(const std::string& name, bool value) {
  // Without a graph the value is dropped without an error, unlike an unknown name, which the graph
  // logs.
  if (STU_Desk* graph = Graph()) graph->SetFlag(name, value);
}

}  // namespace cindral::levels
