/*
 * Builds the dumbwaiter's behaviour as a graph of nodes: the constructor declares variables, binds
 * scene objects to labels, creates the nodes and links their sockets, and from then on events
 * drive everything. Each crank has two chains, one begun by its step event and one by its solve
 * event, and the two solve chains meet in one shared completion. A third pair of chains turns the
 * mechanism's departure and arrival into camera shakes. The chains share the two latches and the
 * two solved flags. The component owns the graph and passes the latches through.
 */
#include "game/levels/maritime/MAR_Dumbwaiter.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/mechanisms/driven/LeverDrivenAnimation.h"
#include "game/mechanisms/scene/RotationStepTrigger.h"
#include "game/nodes/CameraShakeNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {

// Per crank k: its step events, its solve events (and the target of the freeze), its solved
// state read by the other crank's check; the first-turn and solve objects.
struct CrankLabels {
  const char* stepped;
  const char* solved;
  // A plain reference to the crank, used only to ask whether it is solved when the other crank's
  // solve clip has ended.
  const char* read;
  const char* first_turn;
  const char* solve;
  // Holds this crank's solved state as last read by the other crank's chain; the crank's own chain
  // does not write it.
  const char* flag;
};
constexpr CrankLabels kLabels[2] = {{"O003", "O004", "O005", "O009", "O011", "SolvedFlag1"},
                                    {"O006", "O007", "O008", "O010", "O012", "SolvedFlag2"}};
constexpr const char* kFaceA = "CurrentFaceA";
constexpr const char* kFaceB = "CurrentFaceB";

// Makes a node name padded to three digits: N(9) gives "N009" and N(12) gives "N012". It fits
// numbers from 1 to 99.
std::string N(int n) { return (n < 10 ? "N00" : "N0") + std::to_string(n); }

}  // namespace

MAR_Dumbwaiter::MAR_Dumbwaiter() {
  using namespace maritime;
  // Only the latches are exposed, under their own names. The solved flags below are scratch
  // values, written anew just before they are compared.
  Var(kLatches[0], false).Expose(kLatches[0]);
  Var(kLatches[1], false).Expose(kLatches[1]);
  Var(kLabels[0].flag, false);
  Var(kLabels[1].flag, false);

  Bind("O001", kControllerObject);
  Bind("O002", kControllerObject);
  // The same crank object is bound three times, because its step events, its solve events and its
  // solved state each feed a different chain.
  for (int k = 0; k < 2; ++k) {
    Bind(kLabels[k].stepped, kCranks[k])
        .Events<RotationStepTrigger>({"Stepped"})
        .Kind("RotationStepTrigger");
    Bind(kLabels[k].solved, kCranks[k])
        .Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"})
        .Kind("PuzzleItemButton");
    Bind(kLabels[k].read, kCranks[k]);
  }
  Bind("O009", kFirstTurnObjects[0]).Kind("Animation");
  Bind("O010", kFirstTurnObjects[1]).Kind("Animation");
  Bind("O011", kSolveObjects[0]).Kind("Animation");
  Bind("O012", kSolveObjects[1]).Kind("Animation");
  Bind("O013", kReplaced).Kind("VisibilityController");
  Bind("O014", kDumbwaiterSharedItem).Kind("VisibilityController");
  Bind("O015", kSwapObjects[0]).Kind("VisibilityController");
  Bind("O016", kSwapObjects[1]).Kind("VisibilityController");
  Bind("O017", kMechanism)
      .Events<LeverDrivenAnimation>({"Departed", "Arrived"})
      .Kind("LeverDrivenAnimation");
  Bind("O018", kViewingFaces[0]).Kind("Face");
  Bind("O019", kViewingFaces[1]).Kind("Face");
  BindUnnamed(kFaceA);
  BindUnnamed(kFaceB);

  // N001 and N002 play the first-turn clips, N003 and N004 the solve clips; k = 3 takes
  // kSolveClips[1]. Only the solve clips block input. That also keeps the player from solving the
  // second crank while the first clip runs: if both clips ended with both cranks solved, each
  // check would succeed and the completion would toggle visibility twice.
  for (int k = 0; k < 4; ++k) {
    const bool first_turn = k < 2;
    Node<PlaySavedAnimationNode>(N(1 + k))
        .Set("Animation", first_turn ? kFirstTurnClips[k] : kSolveClips[k - 2])
        .Set("Speed Factor", 1.0f)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", !first_turn)
        .Set("Should Save", true);
  }
  // N005 and N006 disable the solved cranks, and N007 the replaced item. Only N008 (k = 3) sets
  // state 2, which makes the shared item active.
  for (int k = 0; k < 4; ++k)
    Node<SetPuzzleStateNode>(N(5 + k))
        .Set("State", k == 3 ? 2 : 0)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
  for (int k = 0; k < 2; ++k)
    Node<engine::ToggleComponentNode>(N(9 + k))
        .Set("Component Name", VariantList{std::string(kFrozenComponent)});
  Node<ToggleVisibilityNode>(N(11));
  Node<engine::SetBoolNode>(N(12));
  Node<engine::SetBoolNode>(N(13));
  // N014 and N015 test the latches; N016 and N017 test the solved flags of cranks 0 and 1.
  for (int k = 0; k < 4; ++k) Node<engine::CompareBoolNode>(N(14 + k));
  Node<CameraShakeNode>(N(18))
      .Set("Shake Data Name", std::string(kSharedShake))
      .Set("Duration", kShakeSeconds)
      .Set("Magnitude", kLightMagnitude);
  Node<CameraShakeNode>(N(19))
      .Set("Shake Data Name", std::string(kSharedShake))
      .Set("Duration", kShakeSeconds)
      .Set("Magnitude", kStrongMagnitude);
  for (int k = 0; k < 2; ++k)
    Node<engine::CompareGameObjectsNode>(N(20 + k))
        .Set("Compare By Tag", false)
        .Set("Compare By Name", false)
        .Set("Report Null", true);
  Node<engine::LogNode>(N(22))
      .Set("Prefix", std::string())
      .Set("Target", VariantList{})
      .Set("Postfix", std::string());

  auto cancel = [](TouchInterface& touches, const SocketValues&) { touches.CancelAllTouches(); };
  Method<TouchInterface>("M001", kLabels[0].solved, cancel);
  Method<TouchInterface>("M002", kLabels[1].solved, cancel);
  auto solved = [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); };
  Method<PuzzleItem>("M003", kLabels[0].read, solved);
  Method<PuzzleItem>("M004", kLabels[1].read, solved);
  // Both steps read the same controller. They are separate so that the second read happens only
  // after the first comparison has failed, and each stores its result in its own variable.
  auto face = [](CindralController& c, const SocketValues&) {
    return static_cast<engine::Object*>(c.CurrentFaceObject());
  };
  Method<CindralController>("M005", "O001", face);
  Method<CindralController>("M006", "O002", face);

  ExternalOutput("X001", kExternalOutput);
  Link(N(22) + ".Out", "X001");  // never reached

  for (int k = 0; k < 2; ++k) {
    const CrankLabels& c = kLabels[k];
    const CrankLabels& other = kLabels[1 - k];
    // The first step: the latch, then the one-shot clip.
    Link(std::string(c.stepped) + ".Stepped", N(14 + k) + ".In");
    Link(kLatches[k], N(14 + k) + ".Bool");
    // Only False is linked, so a latch that is already true ends the chain. On the first step N014
    // finds false, N012 writes true and N001 then plays the clip; later steps, or a latch set from
    // outside, play nothing.
    Link(N(14 + k) + ".False", N(12 + k) + ".Set True");
    Link(N(12 + k) + ".Target", kLatches[k]);
    Link(N(12 + k) + ".Out", N(1 + k) + ".In");
    Link(c.first_turn, N(1 + k) + ".Target");
    // Solved: frozen, then the blocking solve clip.
    const std::string cancel_step = k == 0 ? "M001" : "M002";
    // Touches are cancelled first, then the crank is disabled, then its touch component is turned
    // off, and the clip starts last. The crank is thus frozen before its clip plays.
    Link(std::string(c.solved) + ".On Solved", cancel_step + ".In");
    Link(cancel_step + ".Out", N(5 + k) + ".In");
    Link(c.solved, N(5 + k) + ".Target");
    Link(N(5 + k) + ".Out", N(9 + k) + ".Turn Off");
    Link(c.solved, N(9 + k) + ".Target");
    Link(N(9 + k) + ".Out", N(3 + k) + ".In");
    Link(c.solve, N(3 + k) + ".Target");
    // The clip ended: is the other crank solved too?
    const std::string read_step = k == 0 ? "M004" : "M003";
    // Each chain reads the other crank: for k = 0, M004 asks crank 1, stores the answer in
    // SolvedFlag2 and N017 tests it. If crank 0 is solved first, its check finds false and stops;
    // when crank 1's clip ends, M003 finds crank 0 solved and N016 runs the completion.
    Link(N(3 + k) + ".Finished", read_step + ".In");
    Link(read_step + ".Result", other.flag);
    Link(read_step + ".Out", N(17 - k) + ".In");
    Link(other.flag, N(17 - k) + ".Bool");
    Link(N(17 - k) + ".True", N(11) + ".Toggle");
  }
  // Done: the swaps, the replaced item off, the tray on.
  for (const char* target : {"O013", "O014", "O015", "O016"}) Link(target, N(11) + ".Target");
  Link(N(11) + ".Out", N(7) + ".In");
  Link("O013", N(7) + ".Target");
  Link(N(7) + ".Out", N(8) + ".In");
  Link("O014", N(8) + ".Target");

  // The jolts.
  Link("O017.Departed", N(18) + ".In");
  Link("O017.Arrived", "M005.In");
  Link("M005.Result", kFaceA);
  Link("M005.Out", N(20) + ".In");
  Link(kFaceA, N(20) + ".A");
  Link("O018", N(20) + ".B");
  // Both comparisons lead to the same strong shake. At the second viewing face N020 reports
  // Different, M006 reads again and N021 reports Same; at any other face N021's Different has no
  // link and the chain ends quietly.
  Link(N(20) + ".Same", N(19) + ".In");
  Link(N(20) + ".Different", "M006.In");
  Link("M006.Result", kFaceB);
  Link("M006.Out", N(21) + ".In");
  Link(kFaceB, N(21) + ".A");
  Link("O019", N(21) + ".B");
  Link(N(21) + ".Same", N(19) + ".In");
}

// Zero picks the first latch and any other k the second, so the index can't leave the array. A
// variable that isn't found reads as false.
bool MAR_Dumbwaiter::Latch(int k) const {
  const Variant* value = VariableValue(kLatches[k == 0 ? 0 : 1]);
  return value != nullptr && value->AsBool();
}
void MAR_Dumbwaiter::SetLatch(int k, bool value) {
  SetVariableValue(kLatches[k == 0 ? 0 : 1], value);
}

MAR_DumbwaiterComponent::MAR_DumbwaiterComponent()
    : engine::GraphComponent(std::make_unique<MAR_Dumbwaiter>()) {}

// The component's names count from 1 and the graph's indices from 0, so Latch1 is index 0 and
// Latch2 is index 1.
bool MAR_DumbwaiterComponent::GetLatch1() const {
  MAR_Dumbwaiter* graph = Graph();
  return graph != nullptr && graph->Latch(0);
}
void MAR_DumbwaiterComponent::SetLatch1(bool value) {
  if (MAR_Dumbwaiter* graph = Graph()) graph->SetLatch(0, value);
}
bool MAR_DumbwaiterComponent::GetLatch2() const {
  MAR_Dumbwaiter* graph = Graph();
  return graph != nullptr && graph->Latch(1);
}
void MAR_DumbwaiterComponent::SetLatch2(bool value) {
  if (MAR_Dumbwaiter* graph = Graph()) graph->SetLatch(1, value);
}

}  // namespace cindral::levels
