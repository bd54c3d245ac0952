/*
 * Builds the event-driven script graph of one level: events from scene objects are linked, by text
 * label, to nodes and component calls, so a dropped item, a solved puzzle or a pulled lever sets
 * off a chain of focus moves, clips, cutscenes, face locks and checkpoints. Everything is declared
 * once, in the graph's constructor, by a nested builder that registers variables, bindings,
 * properties, nodes and method steps before it links them stage by stage. Node and listener
 * numbers come from the tables at the top, so those tables and the link code have to change
 * together. Chains share state through named graph variables; the counter, the face J flag and the
 * latch can also be read and written through the component at the end.
 */
#include "game/levels/maritime/MAR_Submarine.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/AddIntNode.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/GraphEventsNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/audio/AudioByFaces.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/maritime/MAR_SubmarineData.h"
#include "game/mechanisms/machines/LeverRotationDrive.h"
#include "game/mechanisms/machines/SubmarineLift.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CameraShakeNode.h"
#include "game/nodes/CheckIncomingEventNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/CompareGogglesStateNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSubmarineHologram.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/ScreenFlashNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {

using namespace submarine;
using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {

// The node order, as runs of one kind: (kind, first number within the kind, count). The
// transition and the begin effect follow the first run marked, the end effect the second.
struct Run {
  // Compared as text in NodeLabel and again in Declare, so a kind must be spelled the same here,
  // in Declare's branches and in the links that name it.
  const char* kind;
  int first;
  int count;
  // 2 nests the begin effect and then the transition, 1 nests the end effect. Nested graphs take
  // no node number, so the next run goes on counting where this one stopped.
  int nested_after;  // 0, or how many nested graphs follow this run
};
// Row order decides the node numbers: inserting a row or raising a count shifts the number of each
// node after it. A kind can be split over several rows, and its own numbering then continues, as
// SetPuzzleState does with 1-13, 14 and 15-19.
constexpr Run kNodeOrder[] = {
    {"GraphEvents", 1, 1, 0},
    {"Wait", 1, 20, 0},
    {"PlaySavedAnimation", 1, 6, 0},
    {"Focus", 1, 7, 0},
    {"LockFace", 1, 14, 0},
    {"UnlockFace", 1, 9, 0},
    {"SetPuzzleState", 1, 13, 0},
    {"SetHint", 1, 4, 0},
    {"Visibility", 1, 7, 0},
    {"Cutscene", 1, 4, 0},
    {"PlaceItem", 1, 2, 0},
    {"Checkpoint", 1, 1, 0},
    {"CheckIncomingEvent", 1, 1, 0},
    {"SetPuzzleState", 14, 1, 2},
    {"Checkpoint", 2, 9, 0},
    {"SetPuzzleState", 15, 5, 0},
    {"CameraShake", 1, 2, 1},
    {"PlaySavedAnimation", 7, 1, 0},
    {"CameraShake", 3, 3, 0},
    {"ScreenFlash", 1, 2, 0},
    {"ToggleGoggles", 1, 2, 0},
    {"CompareGoggles", 1, 2, 0},
    {"ShowMessage", 1, 1, 0},
    {"GetBlackboard", 1, 1, 0},
    {"SetBlackboard", 1, 1, 0},
    {"CompareString", 1, 3, 0},
    {"CompareBool", 1, 8, 0},
    {"SetBool", 1, 6, 0},
    {"LogicalAnd", 1, 1, 0},
    {"CompareInt", 1, 1, 0},
    {"AddInt", 1, 1, 0},
    {"ToggleComponent", 1, 2, 0},
    {"CompareBool", 9, 1, 0},
};

// The listeners in the order the hook-up subscribes them, with their objects.
constexpr Object kListeners[kListenerCount + 1] = {
    kNone,     kReceiverA, kHandleA, kReceiverB, kPlacedB, kLever, kHologram, kSolution,
    kLift,     kLever,     kS1,      kS2,        kS3,      kS4,    kPickup,   kLever,
    kZoomView, kHologram,  kHandleB, kLift,      kLift,    kDrive, kS5,
};

// Starts at 1 because entry 0 is only a placeholder. The lever stands at 5, 9 and 15, so it yields
// 3; Bindings subtracts this from an object's declared variables to find how many plain ones are
// left to bind.
constexpr int ListenersOn(int o) {
  int n = 0;
  for (int e = 1; e <= kListenerCount; ++e) n += kListeners[e] == o ? 1 : 0;
  return n;
}
constexpr int VariableTotal() {
  int n = 0;
  for (int o = 1; o <= kObjectCount; ++o) n += kObjects[o].variables;
  return n;
}
// Stops the build when the object table and the expected number of variables drift apart. Only the
// sum is compared, so moving a slot from one object to another passes here and still needs the V()
// uses checked by hand.
static_assert(VariableTotal() == kVariableCount);

// Binding labels of the four method-step objects, the two property owners and the shared
// sources.
constexpr const char* kEyepieceStepA = "H01";
constexpr const char* kEyepieceStepB = "H02";
constexpr const char* kControllerStepA = "H03";
constexpr const char* kControllerStepB = "H04";
constexpr const char* kHologramOwner = "H05";
constexpr const char* kLeverOwner = "H06";
// The three commands have a binding each, though all of them sit on the script master object.
// Finale pairs each binding with the command text, compare node and chain of the same index.
constexpr const char* kCommandSources[3] = {"D01", "D02", "D03"};
constexpr const char* kCrossScene = "R01";

// Graph variables and the two properties.
constexpr const char* kDroppedA = "DroppedNameA";
constexpr const char* kDroppedB = "DroppedNameB";
constexpr const char* kCommandTexts[3] = {"CommandText1", "CommandText2", "CommandText3"};
constexpr const char* kReceivedEvent = "ReceivedEventName";
// This flag, the two MovingDown flags, LiftLeverDown, LiftReleaseOver and CrossAreaSolved hold the
// last answer of a method step, not live state. Each is refreshed by its step right before the
// compare node that reads it, so a chain that skips the step would test an old answer.
constexpr const char* kMovingUp = "LiftMovingUp";
constexpr const char* kMovingDownA = "LiftMovingDownA";
constexpr const char* kMovingDownB = "LiftMovingDownB";
constexpr const char* kLeverDown = "LiftLeverDown";
constexpr const char* kReleaseOver = "LiftReleaseOver";
constexpr const char* kCrossSolved = "CrossAreaSolved";
// The two halves of the joint checkpoint: this one is set when cutscene 1 finishes, the other when
// the clip that follows the first flash finishes.
constexpr const char* kSaveCondition1 = "SaveCondition1";
constexpr const char* kSaveCondition2 = "SaveCondition2";
// This name and the next stand for properties, not stored variables: a node that targets one of
// them ends in a setter call on the owning object.
constexpr const char* kDepthMotion = "DepthMotion";
constexpr const char* kLeverDisableOnSolve = "LeverDisableOnSolve";

}  // namespace

// Walks the runs, adding up the nodes before the one wanted. For SetPuzzleState 14 the thirteen
// earlier runs hold 89 nodes, so n is 89 and the number is 89 + 1 + 14 - 14 = 90. A kind or index
// outside the table gives an empty string, which a link would then carry as its label without any
// error from here.
std::string MAR_Submarine::NodeLabel(const std::string& kind, int k) {
  int n = 0;
  for (const Run& run : kNodeOrder) {
    if (kind == run.kind && k >= run.first && k < run.first + run.count)
      return engine::NumberedLabel("N", n + 1 + k - run.first);
    n += run.count;
  }
  return std::string();
}
std::string MAR_Submarine::MethodLabel(int m) { return engine::NumberedLabel("M", m, 2); }
// The slot letter separates several bindings of one object. Steps that name the same slot share
// one binding, as M5 and M8 do with the lift's slot e.
std::string MAR_Submarine::VariableLabel(int object, char slot) {
  return engine::NumberedLabel("O", object, 2) + slot;
}
std::string MAR_Submarine::ListenerLabel(int e) { return engine::NumberedLabel("E", e, 2); }

// Declares the graph in its orders: variables, the method-step objects and property owners, the
// shared pass, the listeners in subscription order and the other variables by object, the
// properties, the nodes with the nested graphs at their places, the component steps, then the
// links of each stage.
class MAR_Submarine::Builder {
 public:
  explicit Builder(MAR_Submarine& graph) : g_(graph) {}

  // The stage calls link labels that the calls before them declare, so they have to stay below.
  // Methods and Properties also take binding labels, which puts Bindings ahead of both.
  void Build() {
    Variables();
    Bindings();
    Properties();
    Nodes();
    Methods();
    g_.ExternalOutput("X001", kExternalOutput);
    EnableRule();
    Receivers();
    Handles();
    Hologram();
    AfterDescent();
    Machinery();
    Pickups();
    ZoomView();
    Finale();
    // The order handed to UpdateOrder is not the order of declaration: the waits are declared
    // before the clips but listed after them, and the three nested graphs stand between clips 6
    // and 7. A new clip or wait must be added here by hand, because these loops don't read the
    // node table.
    std::vector<std::string> order;
    for (int k = 1; k <= 6; ++k) order.push_back(N("PlaySavedAnimation", k));
    order.insert(order.end(), {kBeginEffectLabel, kTransitionLabel, kEndEffectLabel});
    order.push_back(N("PlaySavedAnimation", 7));
    for (int k = 1; k <= 20; ++k) order.push_back(N("Wait", k));
    g_.UpdateOrder(order);
  }

 private:
  static std::string N(const char* kind, int k) { return NodeLabel(kind, k); }
  static std::string In(const char* kind, int k) { return N(kind, k) + ".In"; }
  static std::string M(int m) { return MethodLabel(m); }
  static std::string V(int o, char slot = 'a') { return VariableLabel(o, slot); }
  static std::string E(int e) { return ListenerLabel(e); }

  // Both ends are plain text made of a label and a socket name, so the compiler can't notice a
  // misspelled socket; it has to match the name used where the node or event was declared.
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // from.Out into the next step.
  void Then(const std::string& from, const std::string& to) { L(from + ".Out", to); }
  // Adds one link per binding into the same Target socket, which is how a single node gets to act
  // on several objects.
  void Targets(const std::string& node, std::initializer_list<std::string> bindings) {
    for (const std::string& b : bindings) L(b, node + ".Target");
  }
  // A nested graph's entry, with the effect object its variable holds.
  std::string Entry(const char* nested, const char* input, char slot) {
    // Besides returning the socket to link to, this adds a link of its own for the effect object.
    // It runs while the caller's arguments are evaluated, so the effect link is added before the
    // control link that uses the returned text.
    const std::string entry = std::string(nested) + "." + input;
    L(V(kEffect, slot), entry + "." + ShowSuperZoomEffect::kEffectParam);
    return entry;
  }

  // --- Variables and bindings.

  void Variables() {
    // Counter, face J flag and latch are exposed under their own names, and the accessors at the
    // end of the file look them up by those same names. The variables after them are working
    // storage for the chains.
    g_.Var(kCounter, 0).Expose(kCounter);
    g_.Var(kFaceJFlag, false).Expose(kFaceJFlag);
    g_.Var(kLatch, false).Expose(kLatch);
    for (const char* text : {kDroppedA, kDroppedB, kCommandTexts[0], kCommandTexts[1],
                             kCommandTexts[2], kReceivedEvent})
      g_.Var(text, std::string());
    for (const char* flag : {kMovingUp, kMovingDownA, kMovingDownB, kLeverDown, kCrossSolved,
                             kSaveCondition1, kSaveCondition2, kReleaseOver})
      g_.Var(flag, false);
  }

  static const char* NameOf(int o) { return kObjects[o].name; }

  // Binds listener e to its object and names the event sockets the stages may link from. One
  // object can have several listeners, each with its own label, so unrelated reactions to one
  // event stay in separate chains: the lever reaching its lower limit feeds E5, E9 and E15.
  void Listen(int e) {
    const int o = kListeners[e];
    auto binding = g_.Bind(E(e), NameOf(o));
    switch (o) {
      case kReceiverA:
      case kReceiverB:
        binding.Events<InventoryDroppedOnReceiverEvent>(
            {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"});
        break;
      case kHandleA:
      case kPlacedB:
      case kHandleB:
        binding.Events<TouchInterface>({"Touch Start", "Touch Move", "Touch End"});
        break;
      case kLever:
        binding.Events<PuzzleItemRotateBetweenPoints>({"Hit Upper Limit", "Hit Lower Limit",
                                                       "Left Upper Limit", "Left Lower Limit",
                                                       "On Solved", "On UnSolved", "LockedTouch"});
        break;
      case kSolution:
        binding.Events<PuzzleItemFreeRotateWithSolution>(
            {"On Solved And Stopped Moving", "On Solved", "On UnSolved", "LockedTouch"});
        break;
      case kLift:
        binding.Events<SubmarineLift>();
        break;
      // The stages refer to these sockets by exactly this spelling, so a name can only change here
      // together with the links in Pickups.
      case kPickup:
        binding.Events<InventoryItemPickup>(
            {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"});
        break;
      case kZoomView:
        binding.Events<FaceZoomView>();
        break;
      case kDrive:
        binding.Events<LeverRotationDrive>();
        break;
      case kHologram:
        // The hologram has two listeners of different types: E17 needs the hologram's own impact
        // event, while E6 only needs the solved event and falls through to the general case.
        if (e == 17) {
          binding.Events<PuzzleItemSubmarineHologram>(
              {"Sea Floor Impact", "On Solved", "On UnSolved", "LockedTouch"});
          break;
        }
        [[fallthrough]];
      default:
        // This list writes "On Unsolved" where the typed lists above write "On UnSolved"; a link
        // has to use the form that belongs to its listener.
        binding.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"});
        break;
    }
    // Objects without a kind in the table are bound by name alone.
    if (kObjects[o].kind != nullptr) binding.Kind(kObjects[o].kind);
  }

  void Plain(int o, char slot) {
    auto binding = g_.Bind(V(o, slot), NameOf(o));
    if (kObjects[o].kind != nullptr) binding.Kind(kObjects[o].kind);
  }

  void Bindings() {
    // The two eyepiece bindings serve steps M28 and M29, and the two controller bindings serve M30
    // and M31. The two after them only own the properties, which is why they are separate from the
    // hologram's and lever's numbered variables.
    g_.Bind(kEyepieceStepA, maritime::kEyepieceObject).Kind(kObjects[kEyepiece].kind);
    g_.Bind(kEyepieceStepB, maritime::kEyepieceObject).Kind(kObjects[kEyepiece].kind);
    g_.Bind(kControllerStepA, maritime::kControllerObject);
    g_.Bind(kControllerStepB, maritime::kControllerObject);
    g_.Bind(kHologramOwner, NameOf(kHologram)).Kind(kObjects[kHologram].kind);
    g_.Bind(kLeverOwner, NameOf(kLever)).Kind(kObjects[kLever].kind);
    // Marks where the shared pass belongs. The cross-scene source is bound between the second and
    // third command source, so these calls can't be folded into a loop over kCommandSources
    // without changing the order.
    g_.SharedEventsHere();
    g_.BindShared(kCommandSources[0], engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    g_.BindShared(kCommandSources[1], engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    g_.BindShared(kCrossScene, maritime::kControllerObject)
        .Events<ReceiveCrossSceneEventNode>({"Event Received"});
    g_.BindShared(kCommandSources[2], engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    for (int e = 1; e <= kListenerCount; ++e) Listen(e);
    for (int o = 1; o <= kObjectCount; ++o) {
      // Plain slots always start at 'a', whatever the number of listeners. An object declared with
      // 5 variables and watched by 3 listeners gets 2 plain slots, a and b. A stage that needs a
      // further slot therefore needs the object's count raised, and kVariableCount with it.
      const int plain = kObjects[o].variables - ListenersOn(o);
      for (int k = 0; k < plain; ++k) Plain(o, static_cast<char>('a' + k));
    }
  }

  void Properties() {
    // Ties each name to a getter and setter on its owner. When SetBool 1 writes false to
    // DepthMotion, the hologram receives SetLeverMovesSubmarine(false); SetBool 3 reaches the
    // lever's SetDisableOnSolve in the same way.
    g_.Property<PuzzleItemSubmarineHologram, bool>(
        kDepthMotion, kHologramOwner, &PuzzleItemSubmarineHologram::LeverMovesSubmarine,
        &PuzzleItemSubmarineHologram::SetLeverMovesSubmarine);
    g_.Property<PuzzleItemRotatable, bool>(kLeverDisableOnSolve, kLeverOwner,
                                           &PuzzleItemRotatable::DisableOnSolve,
                                           &PuzzleItemRotatable::SetDisableOnSolve);
  }

  // --- Nodes, with their constant inputs.

  void Nodes() {
    // Declares in table order, so nodes come into being in the order of the numbers NodeLabel
    // computes. The nested graphs are inserted after their run is complete.
    for (const Run& run : kNodeOrder) {
      for (int k = run.first; k < run.first + run.count; ++k) Declare(run.kind, k);
      if (run.nested_after == 2) {
        g_.Nest(kBeginEffectLabel, g_.begin_effect_);
        g_.Nest(kTransitionLabel, g_.transition_);
      } else if (run.nested_after == 1) {
        g_.Nest(kEndEffectLabel, g_.end_effect_);
      }
    }
  }

  // Gives a node its constant inputs; inputs that change are linked in the stages. Several
  // branches index a fixed array with k - 1, so raising a count in the node table means extending
  // that array too, or the read goes past its end.
  void Declare(const std::string& kind, int k) {
    const std::string label = NodeLabel(kind, k);
    if (kind == "GraphEvents") {
      g_.Node<engine::GraphEventsNode>(label);
    } else if (kind == "Wait") {
      // In seconds, entry k - 1 for Wait k. Several of these stand in for the length of a camera
      // move or clip that the chain doesn't wait for, so changing such a move or clip usually
      // means retuning the wait after it.
      const float kDurations[20] = {0.6f, 2.7f, 0.5f, 0.5f,  1.0f, 1.0f, 0.5f, 8.5f, 4.0f, 0.5f,
                                    0.3f, 4.0f, 0.2f, 0.05f, 0.5f, 7.0f, 2.6f, 2.0f, 0.9f, 0.0f};
      // Waits 4, 5, 18 and 20 leave input open. Wait 4 has to, since a new touch on a handle is
      // what stops it.
      const bool blocks = k != 4 && k != 5 && k != 18 && k != 20;
      g_.Node<WaitNode>(label)
          .Set("Duration", kDurations[k - 1])
          .Set("Single Frame", k == 20)
          .Set("Block Input", blocks);
    } else if (kind == "PlaySavedAnimation") {
      // Clips 5 and 7 don't block input themselves. Behind clip 7 the blocking Wait 17 starts
      // straight away and covers 2.6 s of it.
      g_.Node<PlaySavedAnimationNode>(label)
          .Set("Animation", kClips[k - 1])
          .Set("Speed Factor", 1.0f)
          .Set("Wrap Mode", 0)
          .Set("Stop Other Animation", true)
          .Set("Block Input While Playing", k != 5 && k != 7)
          .Set("Should Save", true);
    } else if (kind == "Focus") {
      const float kSpeeds[7] = {0.05f, 1.0f, 1.0f, 0.1f, 1.0f, 1.0f, 0.5f};
      g_.Node<FocusOnFaceNode>(label)
          .Set("Speed Factor", kSpeeds[k - 1])
          .Set("Calculate cam radius", false)
          .Set("Block Physical Input", true)
          .Set("Play zoom audio", false);
    } else if (kind == "LockFace") {
      g_.Node<LockFaceNode>(label);
    } else if (kind == "UnlockFace") {
      g_.Node<UnlockFaceNode>(label);
    } else if (kind == "SetPuzzleState") {
      // Entry k - 1 belongs to SetPuzzleState k. The same object can be the target of several of
      // these nodes at different stages, so read the value together with the link that names the
      // target.
      const int kStates[19] = {2, 0, 2, 0, 0, 2, 2, 0, 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 2};
      g_.Node<SetPuzzleStateNode>(label)
          .Set("State", kStates[k - 1])
          .Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", VariantList{});
    } else if (kind == "SetHint") {
      // Hint node 4 is the only one that withdraws a hint; the other three make one available.
      g_.Node<SetHintAvailableNode>(label)
          .Set("Available", k != 4)
          .Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", VariantList{})
          .Set("Reset Hint Timer", true);
    } else if (kind == "Visibility") {
      g_.Node<ToggleVisibilityNode>(label);
    } else if (kind == "Cutscene") {
      g_.Node<TriggerCutsceneNode>(label);
    } else if (kind == "PlaceItem") {
      // The item is fixed per receiver: node 1 accepts kItemA at receiver A, node 2 accepts kItemB
      // at receiver B. The object actually dropped arrives through a link.
      g_.Node<PlaceInventoryItemNode>(label)
          .Set("CorrectObject", k == 1 ? kItemA : kItemB)
          .Set("RemoveFromInventory", true)
          .Set("CorrectState", std::string());
    } else if (kind == "Checkpoint") {
      // Checkpoint k takes name k - 1, so the names must stay in the order of the node numbers,
      // which is not the order in which the player reaches them: Checkpoint 1 belongs to the end
      // of the begin effect.
      g_.Node<SaveProgressAndCheckpointNode>(label)
          .Set("Checkpoint Name", kCheckpoints[k - 1])
          .Set("Plus Dev Save", k == 1 || k == 6 || k == 8);
    } else if (kind == "CheckIncomingEvent") {
      g_.Node<CheckIncomingEventNode>(label).Set("Receiver Event Name",
                                                 maritime::kCuriosityDoneEvent);
    } else if (kind == "CameraShake") {
      struct Shake {
        const char* name;
        float duration;
        float magnitude;
      };
      // Shakes 1, 4 and 5 share one shake data name and differ only in magnitude, 1.0, 0.2 and
      // 0.5, so editing that shared data changes all three.
      const Shake kShakes[5] = {{maritime::kSharedShake, 0.5f, 1.0f},
                                {kHologramShake, 7.0f, 1.0f},
                                {kLiftStopShake, 0.6f, 1.3f},
                                {maritime::kSharedShake, 0.5f, 0.2f},
                                {maritime::kSharedShake, 0.5f, 0.5f}};
      const Shake& s = kShakes[k - 1];
      g_.Node<CameraShakeNode>(label)
          .Set("Shake Data Name", s.name)
          .Set("Duration", s.duration)
          .Set("Magnitude", s.magnitude);
    } else if (kind == "ScreenFlash") {
      g_.Node<ScreenFlashNode>(label).Set("Duration", 0.3f);
    } else if (kind == "ToggleGoggles") {
      // Both goggles nodes switch the goggles off, silently, and both run while a screen flash is
      // opaque.
      g_.Node<ToggleGogglesNode>(label).Set("Enabled", false).Set("Play Audio", false);
    } else if (kind == "CompareGoggles") {
      g_.Node<CompareGogglesStateNode>(label);
    } else if (kind == "ShowMessage") {
      g_.Node<ShowMessageNode>(label)
          .Set("Text", kMessage)
          .Set("Position", 0)
          .Set("Delay", 0.0f)
          .Set("Dismiss Delay", 2.0f);
    } else if (kind == "GetBlackboard") {
      g_.Node<GetBoolFromBlackboardNode>(label)
          .Set("Object Name Reference", maritime::kBlackboardObject)
          .Set("Variable Name", maritime::kBlackboardVariable);
    } else if (kind == "SetBlackboard") {
      // Writes the same blackboard entry that GetBlackboard 1 reads in the final check, so
      // developer command 3 can satisfy that condition.
      g_.Node<SetBlackboardBoolNode>(label)
          .Set("Object Name Reference", maritime::kBlackboardObject)
          .Set("Variable Name", maritime::kBlackboardVariable)
          .Set("Value", true);
    } else if (kind == "CompareString") {
      g_.Node<engine::CompareStringNode>(label).Set("B", kCommands[k - 1]);
    } else if (kind == "CompareBool") {
      g_.Node<engine::CompareBoolNode>(label);
    } else if (kind == "SetBool") {
      g_.Node<engine::SetBoolNode>(label);
    } else if (kind == "LogicalAnd") {
      g_.Node<LogicalAndNode>(label);
    } else if (kind == "CompareInt") {
      // The limit for touch handle B; together with the step of 1 below it lets two releases
      // through before the third takes the other branch.
      g_.Node<engine::CompareIntNode>(label).Set("B", 2);
    } else if (kind == "AddInt") {
      g_.Node<engine::AddIntNode>(label).Set("B", 1);
    } else if (kind == "ToggleComponent") {
      g_.Node<engine::ToggleComponentNode>(label).Set("Component Name",
                                                      VariantList{std::string(kToggledComponent)});
    } else {
      // Reached when a row of the node table has a kind with no branch above. The node is then not
      // declared, though its number is still counted, so labels of later nodes don't move.
      engine::Log::Error(engine::Str("MAR_Submarine: node kind ", kind, " has no declaration"));
    }
  }

  // --- Component steps M1-M34.

  void Methods() {
    // Each step pairs a label with a binding and a call on the bound component. Inputs given with
    // Set reach the call by position, so Bool(0) or Float(0) is the first one set; a returned bool
    // leaves through the step's Result socket.
    auto releasing = [](SubmarineLift& lift, const SocketValues&) { return lift.IsReleasing(); };
    auto halted = [](SubmarineLift& lift, const SocketValues&) { return lift.IsHalted(); };
    g_.Method<SubmarineLift>(M(1), V(kLift, 'a'), releasing);
    g_.Method<SubmarineLift>(M(2), V(kLift, 'b'), halted);
    g_.Method<SubmarineLift>(M(3), V(kLift, 'c'), halted);
    g_.Method<SubmarineLift>(M(4), V(kLift, 'd'), [](SubmarineLift& lift, const SocketValues&) {
      return lift.IsLeverDown();
    });
    g_.Method<SubmarineLift>(M(5), V(kLift, 'e'), [](SubmarineLift& lift, const SocketValues&) {
      lift.SuppressRelease();
    });
    g_.Method<SubmarineLift>(M(6), V(kLift, 'f'), [](SubmarineLift& lift, const SocketValues&) {
      lift.EnableLowerBottom();
    });
    g_.Method<SubmarineLift>(M(7), V(kLift, 'g'), [](SubmarineLift& lift, const SocketValues&) {
      lift.StopAnimation();
    });
    auto reset_to_top = [](SubmarineLift& lift, const SocketValues&) { lift.ResetToTop(); };
    // Uses the same lift slot as M5, which runs directly before it, while M9 makes the same call
    // from the hologram's chain through a slot of its own.
    g_.Method<SubmarineLift>(M(8), V(kLift, 'e'), reset_to_top);
    g_.Method<SubmarineLift>(M(9), V(kLift, 'h'), reset_to_top);
    g_.Method<LeverRotationDrive>(
        M(10), V(kDrive, 'a'),
        [](LeverRotationDrive& drive, const SocketValues&) { drive.OnLeverSegment(); });
    auto reset_pose = [](LeverRotationDrive& drive, const SocketValues& s) {
      drive.ResetPose(s.Bool(0));
    };
    // M11 and M12 differ only in the silent input: the reset during cutscene 2 isn't silent, the
    // one caused by the curiosity area is.
    g_.Method<LeverRotationDrive>(M(11), V(kDrive, 'b'), reset_pose).Set("Silent", false);
    g_.Method<LeverRotationDrive>(M(12), V(kDrive, 'c'), reset_pose).Set("Silent", true);
    g_.Method<PuzzleItemRotatable>(
          M(13), V(kAngleSet, 'a'),
          [](PuzzleItemRotatable& item, const SocketValues& s) { item.SetAngle(s.Float(0)); })
        .Set("Angle", kAngle);
    g_.Method<PuzzleItem>(M(14), V(kAngleSet, 'a'),
                          [](PuzzleItem& item, const SocketValues&) { item.SetSolvedFlag(); });
    g_.Method<PuzzleItemRotatable>(
        M(15), V(kLever, 'a'),
        [](PuzzleItemRotatable& item, const SocketValues&) { item.ResetRotation(); });
    g_.Method<PuzzleItem>(M(16), V(kCrossArea, 'a'),
                          [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); });
    // Ends touches in progress on the bound object. The chains run it next to the step that
    // changes the object's state or starts a clip, so a finger still on the control doesn't carry
    // on through it.
    auto cancel = [](TouchInterface& touches, const SocketValues&) { touches.CancelAllTouches(); };
    g_.Method<TouchInterface>(M(17), V(kLever, 'b'), cancel);
    g_.Method<TouchInterface>(M(18), V(kLever, 'c'), cancel);
    g_.Method<TouchInterface>(M(19), V(kAngleSet, 'b'), cancel);
    g_.Method<TouchInterface>(M(20), V(kSolution, 'a'), cancel);
    g_.Method<TouchInterface>(M(21), V(kHandleB, 'a'), cancel);
    auto can_zoom = [](Face& face, const SocketValues& s) { face.SetCanZoom(s.Bool(0)); };
    // M22, M23 and M24 act on face C through one slot: zoom on at touch start, off at touch end,
    // on again after the release delay.
    g_.Method<Face>(M(22), V(kFaceC, 'd'), can_zoom).Set("Can Zoom", true);
    g_.Method<Face>(M(23), V(kFaceC, 'd'), can_zoom).Set("Can Zoom", false);
    g_.Method<Face>(M(24), V(kFaceC, 'd'), can_zoom).Set("Can Zoom", true);
    g_.Method<Face>(M(25), V(kFaceI, 'd'), [](Face& face, const SocketValues& s) {
        face.SetCanGoBack(s.Bool(0));
      }).Set("Can Go Back", false);
    auto button_hidden = [](GogglesController& goggles, const SocketValues& s) {
      goggles.SetHudButtonHidden(s.Bool(0));
    };
    g_.Method<GogglesController>(M(26), V(kEyepiece, 'a'), button_hidden).Set("Hidden", true);
    g_.Method<GogglesController>(M(27), V(kEyepiece, 'b'), button_hidden).Set("Hidden", false);
    g_.Method<GogglesController>(M(28), kEyepieceStepA, button_hidden).Set("Hidden", true);
    g_.Method<GogglesController>(M(29), kEyepieceStepB, button_hidden).Set("Hidden", false);
    // The bound controller is ignored because the HUD switch is a static call; the binding is
    // there only because a method step needs one.
    auto hud = [](CindralController&, const SocketValues& s) {
      CindralController::SetHudVisible(s.Bool(0));
    };
    g_.Method<CindralController>(M(30), kControllerStepA, hud).Set("Visible", false);
    g_.Method<CindralController>(M(31), kControllerStepB, hud).Set("Visible", true);
    // The zoom-out's cutscene and end point are not used.
    g_.Method<FaceZoomView>(M(32), V(kZoomView, 'a'),
                            [](FaceZoomView& view, const SocketValues& s) {
                              engine::Transform* end = nullptr;
                              view.BeginZoomOut(end, s.Bool(0));
                            })
        .Set("Play Sound", false);
    g_.Method<AudioByFaces>(
          M(33), V(kFaceAudio, 'a'),
          [](AudioByFaces& audio, const SocketValues& s) { audio.SetActive(s.Bool(0)); })
        .Set("Active", true);
    g_.Method<SubmarineLift>(M(34), V(kLift, 'd'), [](SubmarineLift& lift, const SocketValues&) {
      return lift.ReleaseSuppressed();
    });
    // Stores the answers in graph variables for the compare nodes. M1 to M4, M16 and M34 are the
    // steps with an answer to keep; the rest act and return nothing.
    L(M(1) + ".Result", kMovingUp);
    L(M(2) + ".Result", kMovingDownA);
    L(M(3) + ".Result", kMovingDownB);
    L(M(4) + ".Result", kLeverDown);
    L(M(16) + ".Result", kCrossSolved);
    L(M(34) + ".Result", kReleaseOver);
  }

  // --- Stages.

  // One frame after each enable, the angle-set rotatable is turned unless the latch is set.
  void EnableRule() {
    // Wait 20 has a duration of 0 and the single-frame option, which produces the one-frame gap.
    // Only the False side of the compare is linked, so once the latch is set the angle is left as
    // it is on later enables.
    L(N("GraphEvents", 1) + ".On Graph Enable", In("Wait", 20));
    L(N("Wait", 20) + ".After Delay", In("CompareBool", 2));
    L(kLatch, N("CompareBool", 2) + ".Bool");
    L(N("CompareBool", 2) + ".False", M(13) + ".In");
  }

  // Receiver A opens the tour; receiver B opens face C.
  void Receivers() {
    // Valid, invalid and inactive drops all write their item name to the same variable, but only
    // the valid event goes on to place an item. The variable therefore holds the name of the
    // latest drop, whatever its outcome.
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"}) {
      L(E(1) + "." + arg, kDroppedA);
      L(E(3) + "." + arg, kDroppedB);
    }
    L(E(1) + ".Valid Item Dropped", In("PlaceItem", 1));
    L(kDroppedA, N("PlaceItem", 1) + ".Object");
    L(V(kPlacedA), N("PlaceItem", 1) + ".ObjectToMakeVisible");
    L(N("PlaceItem", 1) + ".Correct", In("SetPuzzleState", 8));
    Targets(N("SetPuzzleState", 8), {V(kReceiverA)});
    Then(N("SetPuzzleState", 8), In("Focus", 7));
    L(V(kFaceU), N("Focus", 7) + ".Face");
    // From here fixed waits pace the show: once focus 7 has finished, clip 7 starts after 0.6 s,
    // focus 1 follows 2.6 s later and clip 1 another 2.7 s later, 5.9 s in all. Neither clip 7 nor
    // focus 1 is waited for, so longer ones would be overlapped by the next step.
    L(N("Focus", 7) + ".Finished", In("Wait", 1));
    L(N("Wait", 1) + ".After Delay", In("PlaySavedAnimation", 7));
    Targets(N("PlaySavedAnimation", 7), {V(kPart5)});
    Then(N("PlaySavedAnimation", 7), In("Wait", 17));
    L(N("Wait", 17) + ".After Delay", In("Focus", 1));
    L(V(kFaceA, 'a'), N("Focus", 1) + ".Face");
    L(V(kPathA), N("Focus", 1) + ".Transition Transform");
    Then(N("Focus", 1), In("Wait", 2));
    L(N("Wait", 2) + ".After Delay", In("PlaySavedAnimation", 1));
    Targets(N("PlaySavedAnimation", 1), {V(kPart1)});
    L(N("PlaySavedAnimation", 1) + ".Finished", In("SetPuzzleState", 9));
    Targets(N("SetPuzzleState", 9), {V(kLever, 'd'), V(kS1)});
    Then(N("SetPuzzleState", 9), In("UnlockFace", 3));
    Targets(N("UnlockFace", 3), {V(kFaceH), V(kFaceA, 'c')});
    // The chain ends in the begin effect, not in a checkpoint. Checkpoint 1 is linked in ZoomView
    // and follows when the effect reports that it has finished.
    Then(N("UnlockFace", 3), Entry(kBeginEffectLabel, ShowSuperZoomEffect::kBeginInput, 'a'));

    L(E(3) + ".Valid Item Dropped", In("PlaceItem", 2));
    L(kDroppedB, N("PlaceItem", 2) + ".Object");
    L(V(kPlacedB, 'a'), N("PlaceItem", 2) + ".ObjectToMakeVisible");
    L(N("PlaceItem", 2) + ".Correct", In("SetPuzzleState", 11));
    Targets(N("SetPuzzleState", 11), {V(kReceiverB, 'a')});
    Then(N("SetPuzzleState", 11), In("LockFace", 1));
    Targets(N("LockFace", 1), {V(kFaceB), V(kFaceD)});
    Then(N("LockFace", 1), In("Wait", 3));
    L(N("Wait", 3) + ".After Delay", In("UnlockFace", 1));
    Targets(N("UnlockFace", 1), {V(kFaceC, 'c')});
    // Face C is unlocked before the camera is sent to it, and the placed object changes state only
    // once the focus has finished, so it isn't switched while the camera is still on its way.
    Then(N("UnlockFace", 1), In("Focus", 2));
    L(V(kFaceC, 'a'), N("Focus", 2) + ".Face");
    L(N("Focus", 2) + ".Finished", In("SetPuzzleState", 1));
    Targets(N("SetPuzzleState", 1), {V(kPlacedB, 'b')});
    Then(N("SetPuzzleState", 1), In("SetHint", 2));
    Targets(N("SetHint", 2), {V(kHintH1)});
    // The checkpoint comes last, as in the other chains that save, so that the states, locks and
    // hints changed before it are already in place. New steps belong ahead of it.
    Then(N("SetHint", 2), In("Checkpoint", 2));
  }

  // The two handles with their shared release delay, and the lift lever pulled down while the
  // lift rises.
  void Handles() {
    // Both handles share one delay. A touch within 0.5 s of the last release stops Wait 4, so M24
    // and the drive's segment step don't run for that release; this is why touch start has to turn
    // zoom back on itself.
    for (int e : {2, 4}) {
      L(E(e) + ".Touch Start", M(22) + ".In");
      L(E(e) + ".Touch End", M(23) + ".In");
    }
    Then(M(22), N("Wait", 4) + ".Stop");
    Then(M(23), In("Wait", 4));
    L(N("Wait", 4) + ".After Delay", M(24) + ".In");
    Then(M(24), M(10) + ".In");

    // The lower limit counts here only while the lift is releasing. In other states the compare
    // comes out false, that side has no link, and the chain ends without touching anything.
    L(E(5) + ".Hit Lower Limit", M(1) + ".In");
    Then(M(1), In("CompareBool", 1));
    L(kMovingUp, N("CompareBool", 1) + ".Bool");
    L(N("CompareBool", 1) + ".True", M(17) + ".In");
    Then(M(17), In("PlaySavedAnimation", 2));
    Targets(N("PlaySavedAnimation", 2), {V(kPart2)});
    Then(N("PlaySavedAnimation", 2), In("Wait", 5));
    // Wait 5 has two exits: the shake starts along with the wait, the focus on face E one second
    // later.
    Then(N("Wait", 5), In("CameraShake", 5));
    L(N("Wait", 5) + ".After Delay", In("Focus", 3));
    L(V(kFaceE), N("Focus", 3) + ".Face");
    // The release is suppressed before the lift is put back to the top. M34 later reads this
    // suppression, which makes this step the one that opens the way for the curiosity area's
    // reset.
    L(N("Focus", 3) + ".Finished", M(5) + ".In");
    Then(M(5), M(8) + ".In");
    Then(M(8), In("LockFace", 2));
    Targets(N("LockFace", 2), {V(kFaceF)});
    Then(N("LockFace", 2), In("UnlockFace", 2));
    Targets(N("UnlockFace", 2), {V(kFaceG, 'a')});
    Then(N("UnlockFace", 2), In("SetPuzzleState", 16));
    Targets(N("SetPuzzleState", 16), {V(kHandleB, 'b')});
    Then(N("SetPuzzleState", 16), In("SetPuzzleState", 10));
    Targets(N("SetPuzzleState", 10), {V(kS4)});
    Then(N("SetPuzzleState", 10), In("Checkpoint", 3));
  }

  // The hologram solved (or developer command 1): the dive, its clip, cutscene 1 and the flash.
  void Hologram() {
    // Developer command 1 enters at this same SetPuzzleState node, so both ways in run the
    // identical chain from here on.
    L(E(6) + ".On Solved", In("SetPuzzleState", 2));
    Targets(N("SetPuzzleState", 2), {V(kT2), V(kT1)});
    Then(N("SetPuzzleState", 2), M(26) + ".In");
    Then(M(26), M(25) + ".In");
    Then(M(25), In("Focus", 4));
    L(V(kFaceI, 'a'), N("Focus", 4) + ".Face");
    L(V(kPathB), N("Focus", 4) + ".Transition Transform");
    Then(N("Focus", 4), In("PlaySavedAnimation", 3));
    Targets(N("PlaySavedAnimation", 3), {V(kPart3)});
    L(N("PlaySavedAnimation", 3) + ".Finished", N("Visibility", 1) + ".Turn Off");
    Targets(N("Visibility", 1), {V(kPart3)});
    Then(N("Visibility", 1), In("Wait", 6));
    // The property is cleared before clip 4 starts on the hologram, so the lever has stopped
    // moving the submarine by the time the clip takes over.
    L(N("Wait", 6) + ".After Delay", N("SetBool", 1) + ".Set False");
    L(N("SetBool", 1) + ".Target", kDepthMotion);
    Then(N("SetBool", 1), In("PlaySavedAnimation", 4));
    Targets(N("PlaySavedAnimation", 4), {V(kHologram, 'a')});
    // The shake, set to 7 s, starts together with the clip, while the state change waits for the
    // clip to finish.
    Then(N("PlaySavedAnimation", 4), In("CameraShake", 2));
    L(N("PlaySavedAnimation", 4) + ".Finished", In("SetPuzzleState", 13));
    Targets(N("SetPuzzleState", 13), {V(kHologram, 'c')});
    Then(N("SetPuzzleState", 13), In("Wait", 7));
    // Wait 8 runs alongside cutscene 1: its start resets the lever, returns the lift to the top
    // and starts the cutscene, and its end triggers the flash 8.5 s later. With the 0.5 s of Wait
    // 7 the flash comes 9 s after the hologram clip ends.
    L(N("Wait", 7) + ".After Delay", In("Wait", 8));
    Then(N("Wait", 8), M(15) + ".In");
    Then(M(15), M(9) + ".In");
    Then(M(9), In("Cutscene", 1));
    L(V(kCutscene1), N("Cutscene", 1) + ".Cutscene");
    L(V(kFaceJ, 'a'), N("Cutscene", 1) + ".EndFace");
    L(N("Wait", 8) + ".After Delay", In("ScreenFlash", 1));
  }

  // Behind flash 1: the swap, the closing clip and the ambience; the joint checkpoint once the
  // clip and cutscene 1 have both ended.
  void AfterDescent() {
    // The swap hangs on the moment the flash is opaque, so the change of visible objects and the
    // removal of the goggles are covered by it.
    L(N("ScreenFlash", 1) + ".Flash Opaque", N("Visibility", 7) + ".Toggle");
    Targets(N("Visibility", 7), {V(kV6), V(kV3), V(kV2)});
    Then(N("Visibility", 7), M(27) + ".In");
    Then(M(27), In("ToggleGoggles", 1));
    Then(N("ToggleGoggles", 1), In("Wait", 9));
    L(N("Wait", 9) + ".After Delay", N("Visibility", 2) + ".Turn On");
    Targets(N("Visibility", 2), {V(kV1)});
    Then(N("Visibility", 2), In("PlaySavedAnimation", 5));
    Targets(N("PlaySavedAnimation", 5), {V(kPart2)});
    Then(N("PlaySavedAnimation", 5), In("Wait", 14));
    L(N("Wait", 14) + ".After Delay", M(33) + ".In");
    L(N("PlaySavedAnimation", 5) + ".Finished", M(6) + ".In");
    Then(M(6), N("SetBool", 5) + ".Set True");
    L(N("SetBool", 5) + ".Target", kSaveCondition2);
    // Either branch may arrive first. Each sets its own flag before entering the And node, so the
    // first arrival finds the other flag still false and the second finds both true. No link sets
    // these flags back to false.
    Then(N("SetBool", 5), In("LogicalAnd", 1));
    L(N("Cutscene", 1) + ".Finished", In("LockFace", 7));
    Targets(N("LockFace", 7), {V(kFaceG, 'b')});
    Then(N("LockFace", 7), N("SetBool", 4) + ".Set True");
    L(N("SetBool", 4) + ".Target", kSaveCondition1);
    Then(N("SetBool", 4), In("LogicalAnd", 1));
    L(kSaveCondition2, N("LogicalAnd", 1) + ".Bools");
    L(kSaveCondition1, N("LogicalAnd", 1) + ".Bools");
    L(N("LogicalAnd", 1) + ".Result", In("Checkpoint", 4));
  }

  // The lift, its lever, the drive, touch handle B and the sea-floor impact.
  void Machinery() {
    // Lever down while the lift is halted at its lower bottom: cutscene 3 and the pickup.
    L(E(9) + ".Hit Lower Limit", M(2) + ".In");
    Then(M(2), In("CompareBool", 4));
    L(kMovingDownA, N("CompareBool", 4) + ".Bool");
    L(N("CompareBool", 4) + ".True", M(18) + ".In");
    Then(M(18), In("SetPuzzleState", 4));
    Targets(N("SetPuzzleState", 4), {V(kLever, 'd')});
    Then(N("SetPuzzleState", 4), N("SetBool", 3) + ".Set True");
    L(N("SetBool", 3) + ".Target", kLeverDisableOnSolve);
    Then(N("SetBool", 3), In("LockFace", 4));
    Targets(N("LockFace", 4), {V(kFaceL)});
    Then(N("LockFace", 4), In("Wait", 11));
    // The component on the toggle target is switched on ahead of cutscene 3 and off again after
    // it, through two bindings of the same object.
    L(N("Wait", 11) + ".After Delay", N("ToggleComponent", 1) + ".Turn On");
    Targets(N("ToggleComponent", 1), {V(kToggleTarget, 'a')});
    Then(N("ToggleComponent", 1), In("Cutscene", 3));
    L(V(kCutscene3), N("Cutscene", 3) + ".Cutscene");
    L(V(kFaceM, 'a'), N("Cutscene", 3) + ".EndFace");
    L(N("Cutscene", 3) + ".Finished", In("UnlockFace", 5));
    Targets(N("UnlockFace", 5), {V(kFaceM, 'b')});
    Then(N("UnlockFace", 5), M(7) + ".In");
    Then(M(7), In("SetHint", 4));
    Targets(N("SetHint", 4), {V(kHintH2)});
    Then(N("SetHint", 4), In("SetPuzzleState", 12));
    Targets(N("SetPuzzleState", 12), {V(kPickup)});
    Then(N("SetPuzzleState", 12), N("ToggleComponent", 2) + ".Turn Off");
    Targets(N("ToggleComponent", 2), {V(kToggleTarget, 'b')});
    Then(N("ToggleComponent", 2), In("Checkpoint", 5));
    // The lift's events, one watcher each.
    L(E(8) + ".Stopped", N("Visibility", 5) + ".Turn On");
    Targets(N("Visibility", 5), {V(kV9)});
    Then(N("Visibility", 5), In("LockFace", 6));
    Targets(N("LockFace", 6), {V(kFaceN)});
    Then(N("LockFace", 6), In("CameraShake", 3));
    // When the lift starts, touches on handle B are cancelled before its state is changed.
    L(E(8) + ".Started", M(21) + ".In");
    Then(M(21), In("SetPuzzleState", 17));
    Targets(N("SetPuzzleState", 17), {V(kHandleB, 'a')});
    L(E(19) + ".ReachedBottom", M(3) + ".In");
    Then(M(3), In("CompareBool", 5));
    L(kMovingDownB, N("CompareBool", 5) + ".Bool");
    // Linked on the False side, unlike the other lift checks: face S is unlocked on reaching the
    // bottom only if the lift is not halted there.
    L(N("CompareBool", 5) + ".False", In("UnlockFace", 6));
    Targets(N("UnlockFace", 6), {V(kFaceS, 'b')});
    L(E(19) + ".ReachedTop", In("UnlockFace", 7));
    Targets(N("UnlockFace", 7), {V(kFaceT, 'b')});
    L(E(20) + ".LeverPulledAtTop", In("CameraShake", 4));
    // Faces J, S and T follow the lever and the drive.
    L(E(15) + ".Hit Upper Limit", In("LockFace", 11));
    Targets(N("LockFace", 11), {V(kFaceT, 'a')});
    // Face J is tested only after face T has been locked, and locks only while its flag is true.
    // The flag is written by the drive's tilt events below.
    Then(N("LockFace", 11), In("CompareBool", 7));
    L(kFaceJFlag, N("CompareBool", 7) + ".Bool");
    L(N("CompareBool", 7) + ".True", In("LockFace", 13));
    Targets(N("LockFace", 13), {V(kFaceJ, 'b')});
    L(E(15) + ".Hit Lower Limit", In("LockFace", 12));
    Targets(N("LockFace", 12), {V(kFaceS, 'a')});
    Then(N("LockFace", 12), In("UnlockFace", 8));
    Targets(N("UnlockFace", 8), {V(kFaceJ, 'c')});
    L(E(21) + ".Started Tilting Back", N("SetBool", 6) + ".Set False");
    L(E(21) + ".Started Tilting Straight", N("SetBool", 6) + ".Set False");
    L(E(21) + ".Started Tilting Forward", N("SetBool", 6) + ".Set True");
    L(N("SetBool", 6) + ".Target", kFaceJFlag);
    // Set False and Set True name both an input and an output of SetBool. The lines above feed the
    // inputs; from here the outputs are used, so each value leads to its own branch after the flag
    // has been chosen.
    L(N("SetBool", 6) + ".Set False", In("UnlockFace", 9));
    Targets(N("UnlockFace", 9), {V(kFaceJ, 'c')});
    L(N("SetBool", 6) + ".Set True", M(4) + ".In");
    Then(M(4), In("CompareBool", 6));
    L(kLeverDown, N("CompareBool", 6) + ".Bool");
    L(N("CompareBool", 6) + ".True", In("LockFace", 14));
    Targets(N("LockFace", 14), {V(kFaceJ, 'b')});
    // Touch handle B: two releases count, each later one disables it behind the message.
    L(E(18) + ".Touch End", In("CompareInt", 1));
    L(kCounter, N("CompareInt", 1) + ".A");
    L(N("CompareInt", 1) + ".Greater or Equal", In("SetPuzzleState", 18));
    Targets(N("SetPuzzleState", 18), {V(kHandleB, 'c')});
    Then(N("SetPuzzleState", 18), In("ShowMessage", 1));
    L(N("CompareInt", 1) + ".Less", In("AddInt", 1));
    L(kCounter, N("AddInt", 1) + ".A");
    L(N("AddInt", 1) + ".Result", kCounter);
    // Handle B gets its next state 2 s after the message is dismissed, so its return depends on
    // the dismissal.
    L(N("ShowMessage", 1) + ".On Dismissed", In("Wait", 18));
    L(N("Wait", 18) + ".After Delay", In("SetPuzzleState", 19));
    Targets(N("SetPuzzleState", 19), {V(kHandleB, 'c')});
    // The hologram on the sea floor shakes the camera while the eyepiece is on.
    L(E(17) + ".Sea Floor Impact", In("CompareGoggles", 2));
    L(N("CompareGoggles", 2) + ".Goggles On", In("CameraShake", 1));
  }

  // The pickup, and valves S1 and S2.
  void Pickups() {
    L(E(14) + ".On Message Dimissed", In("LockFace", 9));
    Targets(N("LockFace", 9), {V(kFaceP, 'b')});
    Then(N("LockFace", 9), In("SetHint", 1));
    Targets(N("SetHint", 1), {V(kReceiverB, 'b')});
    Then(N("SetHint", 1), In("Checkpoint", 6));
    // Putting the message away and leaving the solved state are separate events with separate
    // checkpoints: the first prepares receiver B's hint, this one sends the camera to face P and
    // changes S3.
    L(E(14) + ".On UnSolved", In("Focus", 6));
    L(V(kFaceP, 'a'), N("Focus", 6) + ".Face");
    Then(N("Focus", 6), In("SetPuzzleState", 6));
    Targets(N("SetPuzzleState", 6), {V(kS3)});
    Then(N("SetPuzzleState", 6), In("Checkpoint", 7));
    // Wait 19 starts 0.2 s after S1 is solved and sends the camera to face O at once; clip 6
    // follows 0.9 s later, 1.1 s after the solve. S2 changes state only when that clip has
    // finished.
    L(E(10) + ".On Solved", In("Wait", 13));
    L(N("Wait", 13) + ".After Delay", In("Wait", 19));
    Then(N("Wait", 19), In("Focus", 5));
    L(V(kFaceO), N("Focus", 5) + ".Face");
    L(N("Wait", 19) + ".After Delay", In("PlaySavedAnimation", 6));
    Targets(N("PlaySavedAnimation", 6), {V(kPart4)});
    L(N("PlaySavedAnimation", 6) + ".Finished", In("SetPuzzleState", 7));
    Targets(N("SetPuzzleState", 7), {V(kS2)});
    L(E(11) + ".On Solved", In("LockFace", 8));
    Targets(N("LockFace", 8), {V(kFaceQ)});
    Then(N("LockFace", 8), In("SetHint", 3));
    Targets(N("SetHint", 3), {V(kRadioReceiver)});
    Then(N("SetHint", 3), In("Checkpoint", 8));
  }

  // The transition both ways with the zoom view; the solution rotatable takes the player out
  // with cutscene 4, and the end effect follows 7 s later.
  void ZoomView() {
    L(E(16) + ".ZoomedOut",
      Entry(kTransitionLabel, SuperZoomEffectTransition::kTeleportInput, 'b'));
    L(E(16) + ".ZoomInStarted",
      Entry(kTransitionLabel, SuperZoomEffectTransition::kFocusInput, 'b'));
    // Uses the event for solved and at rest, not the plain solved event, so the zoom-out doesn't
    // begin while the rotatable is still turning.
    L(E(7) + ".On Solved And Stopped Moving", In("Wait", 15));
    L(N("Wait", 15) + ".After Delay", M(32) + ".In");
    Then(M(32), M(30) + ".In");
    Then(M(30), In("Cutscene", 4));
    L(V(kCutscene4), N("Cutscene", 4) + ".Cutscene");
    L(V(kFaceR), N("Cutscene", 4) + ".EndFace");
    Then(N("Cutscene", 4), In("Wait", 16));
    L(N("Wait", 16) + ".After Delay", Entry(kEndEffectLabel, ShowSuperZoomEffect::kEndInput, 'c'));
    // The HUD comes back when cutscene 4 ends, independently of the 7 s wait that leads to the end
    // effect. Hiding it without this link would leave it hidden.
    L(N("Cutscene", 4) + ".Finished", M(31) + ".In");
    Then(M(31), In("LockFace", 10));
    Targets(N("LockFace", 10), {V(kFaceA, 'b')});
    Then(N("LockFace", 10), In("Checkpoint", 9));
    L(std::string(kBeginEffectLabel) + "." + ShowSuperZoomEffect::kBeginFinished,
      In("Checkpoint", 1));
  }

  // The final check, the retirement, cutscene 2, the curiosity area's reset and the developer
  // commands.
  void Finale() {
    // The conditions are looked at only when S3 or S5 is solved; nothing polls them. If the cross
    // area or the blackboard flag is not ready at that moment the chain simply ends, and the next
    // of these two events tries again.
    for (int e : {12, 22}) L(E(e) + ".On Solved", M(16) + ".In");
    Then(M(16), In("CompareBool", 3));
    L(kCrossSolved, N("CompareBool", 3) + ".Bool");
    L(N("CompareBool", 3) + ".True", In("GetBlackboard", 1));
    L(N("GetBlackboard", 1) + ".True", In("CompareBool", 8));
    L(kLatch, N("CompareBool", 8) + ".Bool");
    // The latch is set before the retirement starts, so a second solve event during the long chain
    // stops at this compare. It also keeps the enable rule from turning the rotatable again.
    L(N("CompareBool", 8) + ".False", N("SetBool", 2) + ".Set True");
    L(N("SetBool", 2) + ".Target", kLatch);
    Then(N("SetBool", 2), In("SetPuzzleState", 15));
    // The retirement.
    Targets(N("SetPuzzleState", 15), {V(kCrossArea, 'b'), V(kSolution), V(kAngleSet, 'b')});
    Then(N("SetPuzzleState", 15), M(20) + ".In");
    Then(M(20), M(19) + ".In");
    Then(M(19), M(14) + ".In");
    Then(M(14), N("Visibility", 6) + ".Toggle");
    Targets(N("Visibility", 6), {V(kV7), V(kV8)});
    Then(N("Visibility", 6), In("Wait", 10));
    // These two nodes set fixed states instead of toggling, so V2, V3 and V6 end up right whatever
    // the earlier toggle left behind. V7 and V8 above are toggled and depend on their state
    // before.
    L(N("Wait", 10) + ".After Delay", N("Visibility", 4) + ".Turn Off");
    Targets(N("Visibility", 4), {V(kV6)});
    Then(N("Visibility", 4), N("Visibility", 3) + ".Turn On");
    Targets(N("Visibility", 3), {V(kV2), V(kV3), V(kV4), V(kV5)});
    Then(N("Visibility", 3), M(28) + ".In");
    Then(M(28), In("CompareGoggles", 1));
    // Both answers lead to cutscene 2. With the goggles on, they are removed behind a flash first;
    // without them the flash is skipped.
    L(N("CompareGoggles", 1) + ".Goggles On", In("ScreenFlash", 2));
    L(N("CompareGoggles", 1) + ".Goggles Off", In("Cutscene", 2));
    L(N("ScreenFlash", 2) + ".Flash Opaque", In("ToggleGoggles", 2));
    Then(N("ToggleGoggles", 2), In("Cutscene", 2));
    // Cutscene 2 with the drive's reset 4 s into it.
    L(V(kCutscene2), N("Cutscene", 2) + ".Cutscene");
    L(V(kFaceI, 'b'), N("Cutscene", 2) + ".EndFace");
    Then(N("Cutscene", 2), In("Wait", 12));
    L(N("Wait", 12) + ".After Delay", M(11) + ".In");
    Then(M(11), In("SetPuzzleState", 5));
    Targets(N("SetPuzzleState", 5), {V(kHandleA, 'a'), V(kPlacedB, 'c')});
    Then(N("SetPuzzleState", 5), In("LockFace", 5));
    Targets(N("LockFace", 5), {V(kFaceC, 'b')});
    // Runs when the cutscene ends, apart from the reset that hangs on its start. The goggles
    // button hidden by M28 is shown again by M29, just before the last checkpoint.
    L(N("Cutscene", 2) + ".Finished", In("SetPuzzleState", 3));
    Targets(N("SetPuzzleState", 3), {V(kHologram, 'b')});
    Then(N("SetPuzzleState", 3), In("UnlockFace", 4));
    Targets(N("UnlockFace", 4), {V(kFaceI, 'c')});
    Then(N("UnlockFace", 4), In("LockFace", 3));
    Targets(N("LockFace", 3), {V(kFaceK)});
    Then(N("LockFace", 3), M(29) + ".In");
    Then(M(29), In("Checkpoint", 10));
    // The curiosity area's event resets the drive silently.
    L(std::string(kCrossScene) + ".Event Name", kReceivedEvent);
    L(std::string(kCrossScene) + ".Event Received", In("CheckIncomingEvent", 1));
    L(kReceivedEvent, N("CheckIncomingEvent", 1) + ".Incoming Event Name");
    // Only once the lift's tilted release is over: before it, the drive is the one way to
    // tilt the lift, and its handles, switched off, would never wake again.
    L(N("CheckIncomingEvent", 1) + ".Matched", M(34) + ".In");
    Then(M(34), In("CompareBool", 9));
    L(kReleaseOver, N("CompareBool", 9) + ".Bool");
    L(N("CompareBool", 9) + ".True", M(12) + ".In");
    Then(M(12), In("SetPuzzleState", 14));
    Targets(N("SetPuzzleState", 14), {V(kPlacedB, 'd'), V(kHandleA, 'b')});
    // Developer commands: the hologram's chain, the retirement, the blackboard flag.
    const std::string kRuns[3] = {In("SetPuzzleState", 2), In("SetPuzzleState", 15),
                                  In("SetBlackboard", 1)};
    // The three sources watch the same object, so each button press is compared against all three
    // texts and starts only the chain whose text matches. The pressed name is stored in that
    // command's own variable for its compare node to read.
    for (int c = 0; c < 3; ++c) {
      L(std::string(kCommandSources[c]) + ".Button Name", kCommandTexts[c]);
      L(std::string(kCommandSources[c]) + ".On Button Pressed", In("CompareString", c + 1));
      L(kCommandTexts[c], N("CompareString", c + 1) + ".A");
      L(N("CompareString", c + 1) + ".Same", kRuns[c]);
    }
  }

  MAR_Submarine& g_;
};

// The graph is complete once the constructor returns; the builder is a temporary and holds no
// state that has to outlive this line.
MAR_Submarine::MAR_Submarine() { Builder(*this).Build(); }

MAR_Submarine::~MAR_Submarine() = default;

namespace {

// Looks the variable up by name and falls back to 0 when there is none, so a mistyped name shows
// up as a plain default and not as a crash. BoolOf falls back to false in the same way.
int IntOf(const engine::ScriptGraph& graph, const char* name) {
  const Variant* value = graph.VariableValue(name);
  return value != nullptr ? value->AsInt() : 0;
}
bool BoolOf(const engine::ScriptGraph& graph, const char* name) {
  const Variant* value = graph.VariableValue(name);
  return value != nullptr && value->AsBool();
}

}  // namespace

int MAR_Submarine::Counter() const { return IntOf(*this, kCounter); }
bool MAR_Submarine::FaceJFlag() const { return BoolOf(*this, kFaceJFlag); }
bool MAR_Submarine::Latch() const { return BoolOf(*this, kLatch); }
void MAR_Submarine::SetCounter(int value) { SetVariableValue(kCounter, value); }
void MAR_Submarine::SetFaceJFlag(bool value) { SetVariableValue(kFaceJFlag, value); }
void MAR_Submarine::SetLatch(bool value) { SetVariableValue(kLatch, value); }

// Creates the graph and hands its ownership to the base class, so the accessors below ask Graph()
// for it each time.
MAR_SubmarineComponent::MAR_SubmarineComponent()
    : engine::GraphComponent(std::make_unique<MAR_Submarine>()) {}

// Without a graph the getters return 0 or false and the setters do nothing, so a caller can't tell
// a missing graph from a default value.
int MAR_SubmarineComponent::GetCounter() const {
  MAR_Submarine* graph = Graph();
  return graph != nullptr ? graph->Counter() : 0;
}
void MAR_SubmarineComponent::SetCounter(int value) {
  if (MAR_Submarine* graph = Graph()) graph->SetCounter(value);
}
bool MAR_SubmarineComponent::GetFaceJFlag() const {
  MAR_Submarine* graph = Graph();
  return graph != nullptr && graph->FaceJFlag();
}
void MAR_SubmarineComponent::SetFaceJFlag(bool value) {
  if (MAR_Submarine* graph = Graph()) graph->SetFaceJFlag(value);
}
bool MAR_SubmarineComponent::GetRotatableLatch() const {
  MAR_Submarine* graph = Graph();
  return graph != nullptr && graph->Latch();
}
// Setting the latch from outside has the same effect as the final chain setting it: the enable
// rule leaves the angle alone and the final check no longer starts the retirement.
void MAR_SubmarineComponent::SetRotatableLatch(bool value) {
  if (MAR_Submarine* graph = Graph()) graph->SetLatch(value);
}

}  // namespace cindral::levels
