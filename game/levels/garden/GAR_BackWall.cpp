/*
 * Builds a script graph that links scene events to actions by string labels: O for scene objects,
 * N for nodes, M and P for calls, E and D for shared event sources, V for variables. The
 * constructor hands the graph to Builder, which declares bindings, variables, nodes and calls,
 * then links them into runs. An event starts a run; work that must wait continues in another run
 * from an output such as "Finished" or "After Delay". Runs share graph variables: three flags gate
 * the end of the solve, and a copy of the puzzle's solved state gates the effect on area load.
 */
#include "game/levels/garden/GAR_BackWall.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/WrapMode.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ParticlesNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/core/CindralController.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/garden/GardenData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/path/PathFollower.h"  // PathSliderPoint.h needs it whole
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/StopAudioEventSourceNode.h"

namespace cindral::levels {
namespace {

using engine::SocketValues;

// A row with two variables gives its object two bindings, _1 and _2. The kind is the component
// asked for on the first alone; null asks for none.
struct SceneObject {
  const char* name;
  int variables;
  const char* kind;
};

constexpr const char* kFace = "Face";
constexpr const char* kAnimated = "Animation";
constexpr const char* kShown = "VisibilityController";
constexpr const char* kSound = "AudioEventSource";
constexpr const char* kParticles = "ParticleSystem";

// In the order of first lookup. The controller's two variables are the HUD calls' targets;
// the puzzle item, the first pickup and the receiver each have their events' source apart.
constexpr SceneObject kObjects[GAR_BackWall::kObjectCount + 1] = {
    {nullptr, 0, nullptr},
    {garden::kControllerObject, 2, nullptr},                    // 1
    {"GAR_BackWallCutscene", 1, "Cutscene"},                    // 2
    {"GAR_BackWallSpray", 1, kParticles},                       // 3
    {"GAR_BackWallFaceLow", 1, kFace},                          // 4
    {"GAR_BackWallFace", 1, kFace},                             // 5
    {"GAR_BackWallMist", 1, kParticles},                        // 6
    {"GAR_BackWallItem", 2, "PuzzleItemButton"},                // 7
    {"GAR_BackWallFlowSound", 1, kSound},                       // 8
    {"GAR_BackWallFaceCutscene", 1, kFace},                     // 9
    {"GAR_BackWallFlow", 1, kAnimated},                         // 10
    {"GAR_BackWallPickupA", 2, "InventoryItemPickup"},          // 11
    {"GAR_BackWallFacePickup", 1, kFace},                       // 12
    {garden::kColumnsLateAnimated, 1, kAnimated},               // 13
    {"GAR_BackWallWheel", 1, kAnimated},                        // 14
    {garden::kBackWallReceiver, 2, "PuzzleItemReceiveInventory"},  // 15
    {"GAR_BackWallSolveCutscene", 1, "Cutscene"},               // 16
    {"GAR_BackWallDripSound", 1, kSound},                       // 17
    {kGardenBackWallPickup, 1, "InventoryItemPickup"},          // 18
    {"GAR_BackWallFaceSolved", 1, kFace},                       // 19
    {"GAR_BackWallSolveSound", 1, kSound},                      // 20
    {"GAR_BackWallLamps", 1, "ObjectGroupToggle"},              // 21
    {"GAR_BackWallPoint", 1, "PathSliderPoint"},                // 22
    {"GAR_BackWallFaceWall", 1, kFace},                         // 23
    {"GAR_BackWallGate", 1, kAnimated},                         // 24
    {garden::kColumnsFirstItem, 1, "HintLink"},                 // 25
    {garden::kFountainReceiver, 1, "HintLink"},                 // 26
    {"GAR_BackWallVine27", 1, kShown},                          // 27
    {"GAR_BackWallVine28", 1, kAnimated},                       // 28
    {"GAR_BackWallVine29", 1, kAnimated},                       // 29
    {"GAR_BackWallVine30", 1, kShown},                          // 30
};

}  // namespace

const char* GAR_BackWall::ObjectName(int o) {
  return o >= 1 && o <= kObjectCount ? kObjects[o].name : "";
}

std::string GAR_BackWall::VariableLabel(int o, int k) {
  // The range of o is tested before kObjects[o] is read. With one variable the suffix is dropped:
  // object 5 gives "O005", object 7 gives "O007_1" and "O007_2", and (5, 2) gives an empty string.
  if (o < 1 || o > kObjectCount || k < 1 || k > kObjects[o].variables) return std::string();
  const std::string label = engine::NumberedLabel("O", o);
  return kObjects[o].variables == 1 ? label : label + "_" + std::to_string(k);
}

// Fills the graph during its constructor and is then discarded; it keeps only a reference. Links
// name their ends by label, so a label changed in one method must change in every link that spells
// it.
class GAR_BackWall::Builder {
 public:
  explicit Builder(GAR_BackWall& graph) : g_(graph) {}

  void Build() {
    Bindings();
    Variables();
    Nodes();
    Calls();
    Placement();
    Pickups();
    Solve();
    AreaLoaded();
    Commands();
  }

 private:
  static std::string N(int n) {
    return engine::NumberedLabel("N", n);
  }
  static std::string M(int m) {
    return engine::NumberedLabel("M", m);
  }
  static std::string O(int o, int k = 1) { return VariableLabel(o, k); }
  static std::string In(int n) { return N(n) + ".In"; }
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // Fans several object variables into one node's Target: Targets(22, {{6, 1}, {3, 1}}) links O006
  // and O003 to N022.Target, so one node acts on both emitters.
  void Targets(int n, std::initializer_list<std::pair<int, int>> objects) {
    for (const auto& [o, k] : objects) L(O(o, k), N(n) + ".Target");
  }
  // A run from an event or output: each later step goes on from the "Out" of the one before.
  void Run(std::initializer_list<std::string> steps) {
    // The first step is kept whole because it names the output to start from. {N(5) + ".After
    // Delay", In(24), In(35)} makes two links: N005.After Delay to N024.In, then N024.Out to
    // N035.In.
    std::string previous;
    for (const std::string& step : steps) {
      if (!previous.empty()) {
        L(previous, step);
        // Cutting at the dot drops the input's name, so N017.Turn Off continues from N017.Out. Out
        // does not wait for a clip, delay or cutscene to end; what must wait starts its own run.
        previous = step.substr(0, step.find('.')) + ".Out";
      } else {
        previous = step;
      }
    }
  }

  void Bindings() {
    for (int k = 1; k <= 2; ++k) g_.Bind(O(1, k), kObjects[1].name);
    // The area event and the developer commands are shared sources, looked up again while
    // missing.
    g_.SharedEventsHere();
    g_.BindShared("E001", kObjects[1].name)
        .Events<SubLevelLoadedEvent>({"On Level Loaded", "On Level Unloaded"});
    g_.BindShared("D001", engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    g_.BindShared("D002", engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    for (int o = 2; o <= kObjectCount; ++o) {
      for (int k = 1; k <= kObjects[o].variables; ++k) {
        auto binding = g_.Bind(O(o, k), kObjects[o].name);
        // Later variables are plain targets of the same object: O007_1 raises On Solved, while N24
        // and P001 act on O007_2.
        if (k != 1) continue;
        if (kObjects[o].kind != nullptr) binding.Kind(kObjects[o].kind);
        if (o == 7) binding.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"});
        if (o == 11 || o == 18) binding.Events<InventoryItemPickup>();
        if (o == 15) binding.Events<InventoryDroppedOnReceiverEvent>();
      }
    }
  }

  void Variables() {
    g_.Var(kDroppedItem, std::string());
    g_.Var(kAreaName, std::string());
    g_.Var(kCommandText1, std::string());
    g_.Var(kCommandText2, std::string());
    // These two name the blackboard entry that N25 reads; no run writes to them, unlike the texts
    // above, which events fill.
    g_.Var(kFlagObject, std::string(kWaterPitFlowObject));
    g_.Var(kFlagVariable, std::string(kWaterPitFlowVariable));
    g_.Var(kSolvedCopy, false);
    g_.Var(kFlagA, false);
    g_.Var(kFlagB, false);
    g_.Var(kFlagC, false);
  }

  // The clip argument is an index into kClips, where 0 is null and must not be passed, as a string
  // is built from it. Wrap 2 loops, so later steps hang on Finished only for wrap 0 nodes.
  void Clip(int n, int target, int clip, int wrap, bool block, bool save) {
    g_.Node<PlaySavedAnimationNode>(N(n))
        .Set("Animation", std::string(kClips[clip]))
        .Set("Speed Factor", 1.0f)
        .Set("Wrap Mode", wrap)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", block)
        .Set("Should Save", save);
    L(O(target, target == 7 ? 2 : 1), N(n) + ".Target");
  }
  void Wait(int n, float seconds) {
    g_.Node<WaitNode>(N(n))
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", true);
  }
  // Value 2 makes a puzzle item active and 0 disables it: N8 passes 0 to the receiver once its
  // item is placed, N10 and N24 pass 2.
  void State(int n, int value) {
    g_.Node<SetPuzzleStateNode>(N(n))
        .Set("State", value)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", engine::VariantList{});
  }
  void Hint(int n) {
    g_.Node<SetHintAvailableNode>(N(n))
        .Set("Available", true)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", engine::VariantList{})
        .Set("Reset Hint Timer", true);
  }
  // k runs from 1 to 3; entry 0 of kCheckpoints is null and cannot become a std::string.
  void Checkpoint(int n, int k) {
    g_.Node<SaveProgressAndCheckpointNode>(N(n))
        .Set("With Checkpoint", std::string(kCheckpoints[k]))
        .Set("Plus Dev Save", false);
  }

  // N1-N50 with their constant inputs, in creation order.
  void Nodes() {
    g_.Node<UnlockFaceNode>(N(1));
    Clip(2, 24, 1, 0, true, true);
    g_.Node<engine::CompareStringNode>(N(3)).Set("B", std::string(kCommandEffect));
    Clip(4, 13, 2, 0, false, false);
    Wait(5, 0.4f);
    g_.Node<PlayAudioEventSourceNode>(N(6));
    g_.Node<engine::CompareStringNode>(N(7)).Set("B", std::string(garden::kGardenScene));
    State(8, 0);
    Clip(9, 10, 1, 0, false, true);
    State(10, 2);
    // Of this node's results only Correct is linked, so any other outcome of a drop ends the run
    // here.
    g_.Node<PlaceInventoryItemNode>(N(11))
        .Set("CorrectObject", std::string(kPlacedItem))
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
    g_.Node<ToggleVisibilityNode>(N(12));
    g_.Node<ToggleVisibilityNode>(N(13));
    g_.Node<FocusOnFaceNode>(N(14))
        .Set("Speed Factor", 0.6f)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", false)
        .Set("Play zoom audio", false);
    // Nothing leads here; its output would raise the external output.
    g_.Node<engine::LogNode>(N(15)).Set("Prefix", std::string()).Set("Postfix", std::string());
    Hint(16);
    g_.Node<ToggleVisibilityNode>(N(17));
    Hint(18);
    g_.Node<LockFaceNode>(N(19));
    g_.Node<LockFaceNode>(N(20));
    g_.Node<PlayAudioEventSourceNode>(N(21));
    g_.Node<engine::ParticlesNode>(N(22)).Set("Clear Particles", false);
    g_.Node<UnlockFaceNode>(N(23));
    State(24, 2);
    g_.Node<GetBoolFromBlackboardNode>(N(25));
    g_.Node<StopAudioEventSourceNode>(N(26));
    g_.Node<engine::ParticlesNode>(N(27)).Set("Clear Particles", false);
    g_.Node<LockFaceNode>(N(28));
    Clip(29, 14, 3, 2, false, true);
    g_.Node<TriggerCutsceneNode>(N(30));
    Clip(31, 14, 4, 0, true, true);
    Clip(32, 13, 5, 2, false, false);
    Wait(33, 0.5f);
    g_.Node<TriggerCutsceneNode>(N(34));
    g_.Node<LockFaceNode>(N(35));
    Checkpoint(36, 1);
    Checkpoint(37, 2);
    g_.Node<SaveProgressNode>(N(38));
    Checkpoint(39, 3);
    g_.Node<ToggleVisibilityNode>(N(40));
    Clip(41, 28, 6, 2, false, true);
    Clip(42, 29, 7, 2, false, true);
    g_.Node<engine::CompareStringNode>(N(43)).Set("B", std::string(kCommandSolve));
    // Both delays start in the same run as the cutscene. Counted from the solve, with N33's 0.5 s
    // in front, N45 ends at about 27.0 s and N44 at about 29.8 s.
    Wait(44, kSolveWaitI);
    Wait(45, kSolveWaitH);
    g_.Node<engine::CompareBoolNode>(N(46));
    g_.Node<LogicalAndNode>(N(47));
    for (int n = 48; n <= 50; ++n) g_.Node<engine::SetBoolNode>(N(n));
    // Clear the three flags as a solve starts (their own nodes: a node's Out links once).
    for (int n = 51; n <= 53; ++n) g_.Node<engine::SetBoolNode>(N(n));
    g_.ExternalOutput("X001", kExternalOutput);
    L(N(15) + ".Out", "X001");

    Targets(1, {{9, 1}});
    Targets(6, {{20, 1}});
    Targets(8, {{15, 2}});
    Targets(10, {{11, 2}});
    L(kDroppedItem, N(11) + ".Object");
    L(O(15, 2), N(11) + ".ObjectToMakeVisible");
    Targets(12, {{24, 1}});
    Targets(13, {{10, 1}});
    L(O(5), N(14) + ".Face");
    Targets(16, {{26, 1}});
    Targets(17, {{10, 1}});
    Targets(18, {{25, 1}});
    Targets(19, {{4, 1}, {5, 1}});
    Targets(20, {{23, 1}});
    Targets(21, {{8, 1}});
    Targets(22, {{6, 1}, {3, 1}});
    Targets(23, {{5, 1}});
    Targets(24, {{7, 2}});
    L(kFlagObject, N(25) + ".Object Name Reference");
    L(kFlagVariable, N(25) + ".Variable Name");
    Targets(26, {{8, 1}, {17, 1}});
    Targets(27, {{6, 1}, {3, 1}});
    Targets(28, {{12, 1}});
    L(O(2), N(30) + ".Cutscene");
    L(O(9), N(30) + ".EndFace");
    L(O(16), N(34) + ".Cutscene");
    L(O(19), N(34) + ".EndFace");
    Targets(35, {{9, 1}});
    Targets(40, {{27, 1}, {30, 1}});
    L(kSolvedCopy, N(46) + ".Bool");
    for (const char* flag : {kFlagC, kFlagB, kFlagA}) L(flag, N(47) + ".Bools");
    // A Set Bool node writes to what its Target links to, so these links run from node to flag.
    // N48 and N51 share V008, N49 and N52 V009, N50 and N53 V010: the first of each pair sets, the
    // second clears.
    L(N(48) + ".Target", kFlagA);
    L(N(49) + ".Target", kFlagB);
    L(N(50) + ".Target", kFlagC);
    L(N(51) + ".Target", kFlagA);
    L(N(52) + ".Target", kFlagB);
    L(N(53) + ".Target", kFlagC);
  }

  // M1-M6, then P1 (a read of the puzzle's solved flag that keeps its last value without it).
  void Calls() {
    g_.Method<ObjectGroupToggle>(M(1), O(21), [](ObjectGroupToggle& group, const SocketValues&) {
      group.ActivateAll();
    });
    g_.Method<PathSliderPoint>(M(2), O(22), [](PathSliderPoint& point, const SocketValues& s) {
        point.SetUseable(s.Bool(0));
      }).Set("Useable", true);
    // N4 and N32 play these same two clips with Should Save off. M3 records clip 2 (wrap 0) and M4
    // clip 5 (looping) on their common target, O13, as the long sequence starts, well before
    // either clip plays.
    for (int m = 3; m <= 4; ++m) {
      g_.Method<AnimationSaver>(M(m), O(13), [](AnimationSaver& saver, const SocketValues& s) {
          saver.RecordClipShort(s.Text(0), s.Bool(1), static_cast<engine::WrapMode>(s.Int(2)));
        })
          .Set("Clip", std::string(kClips[m == 3 ? 2 : 5]))
          .Set("Playing", true)
          .Set("Wrap Mode", m == 3 ? 0 : 2);
    }
    // m - 4 turns calls 5 and 6 into controller variables 1 and 2; M5 hides the HUD and M6 shows
    // it. SetHudVisible is static, so the bound controller itself goes unused in the call.
    for (int m = 5; m <= 6; ++m) {
      g_.Method<CindralController>(M(m), O(1, m - 4), [](CindralController&, const SocketValues& s) {
          CindralController::SetHudVisible(s.Bool(0));
        }).Set("Visible", m == 6);
    }
    g_.Method<PuzzleItem>("P001", O(7, 2),
                          [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); });
    L("P001.Result", kSolvedCopy);
  }

  // A-B: the item placed, the cutscene, the pickup.
  void Placement() {
    // All three names of a drop event write the same variable, V001, which N11 reads as the
    // dropped object.
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      L(O(15, 1) + "." + arg, kDroppedItem);
    Run({O(15, 1) + ".Valid Item Dropped", In(11)});
    Run({N(11) + ".Correct", In(8), In(30)});
    // The checkpoint comes last so that it is taken after the faces and the pickup have changed.
    Run({N(30) + ".Finished", In(1), In(20), In(10), In(37)});
  }

  // C-D: the two pickups' messages.
  void Pickups() {
    Run({O(11, 1) + ".On Message Dimissed", In(5)});
    // O5, the camera's goal, is unlocked before N14 moves there, and N38 saves once the puzzle is
    // active and both faces are switched.
    Run({N(5) + ".After Delay", In(24), In(35), In(23), In(38), In(14)});
    Run({O(18) + ".On Message Dimissed", In(16), In(28), In(36)});
  }

  // E-K and the completion check.
  void Solve() {
    // A solve starts with the branches' flags cleared, so that a later solve shows the HUD and
    // saves checkpoint 3 once, when its own last branch ends.
    Run({O(7, 1) + ".On Solved", N(51) + ".Set False", N(52) + ".Set False", N(53) + ".Set False",
         N(17) + ".Turn Off", N(22) + ".Stop Emitting", In(26), In(6), In(31), In(33)});
    // The HUD is hidden first. The cutscene and both waits then run side by side, since each Out
    // goes on at once, and release branches A (N34), B (N45) and C (N44).
    Run({N(33) + ".After Delay", M(5) + ".In", N(40) + ".Turn On", M(3) + ".In", M(4) + ".In",
         In(34), In(45), In(44)});
    // Each branch sets its flag and then asks N47. The first two to arrive find a flag still false
    // and stop there; the third gets through.
    Run({N(34) + ".Finished", In(19), M(2) + ".In", In(18), N(48) + ".Set True", In(47)});
    Run({N(45) + ".After Delay", In(41), In(42), N(49) + ".Set True", In(47)});
    Run({N(44) + ".After Delay", N(12) + ".Turn On", In(2)});
    // N4 starts before the flag is set, but the gate does not wait for it: N32's loop can begin
    // after the HUD is back.
    Run({N(2) + ".Finished", M(1) + ".In", In(4), N(50) + ".Set True", In(47)});
    Run({N(4) + ".Finished", In(32)});
    Run({N(47) + ".Result", M(6) + ".In", In(39)});
  }

  // L-N: the garden loaded with the water pit's flag and the puzzle unsolved; the effect.
  void AreaLoaded() {
    // Loading and unloading both write V002, but only On Level Loaded starts a run.
    L("E001.Level Name", kAreaName);
    L("E001.Unloaded Level Name", kAreaName);
    L(kAreaName, N(7) + ".A");
    Run({"E001.On Level Loaded", In(7)});
    Run({N(7) + ".Same", In(25)});
    // P001 has to come before N46: it refreshes V007, the value N46 tests.
    Run({N(25) + ".True", "P001.In", In(46)});
    // A solved puzzle ends the chain here, since N46's other output has no link, so loading the
    // garden does not bring the effect back.
    Run({N(46) + ".False", N(13) + ".Turn On"});
    // The clip on O10 starts from Turned On, after N13 has shown that object.
    Run({N(13) + ".Turned On", In(9)});
    Run({N(9) + ".Finished", N(27) + ".Start Emitting", In(29), In(21)});
  }

  // Both listeners hear every command, each with its own copy of the text.
  void Commands() {
    L("D001.Button Name", kCommandText1);
    L(kCommandText1, N(3) + ".A");
    Run({"D001.On Button Pressed", In(3)});
    // This enters the effect chain at N13, past the checks for scene, water pit flag and solved
    // state.
    Run({N(3) + ".Same", N(13) + ".Turn On"});
    L("D002.Button Name", kCommandText2);
    L(kCommandText2, N(43) + ".A");
    Run({"D002.On Button Pressed", In(43)});
    // Entering at N51 joins the solve run at its second step, so the flags are cleared and
    // everything after plays, while the puzzle item itself is not marked solved.
    Run({N(43) + ".Same", N(51) + ".Set False"});
  }

  GAR_BackWall& g_;
};

GAR_BackWall::GAR_BackWall() { Builder(*this).Build(); }

GAR_BackWallComponent::GAR_BackWallComponent()
    : engine::GraphComponent(std::make_unique<GAR_BackWall>()) {}

}  // namespace cindral::levels
