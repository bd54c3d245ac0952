/*
 * Builds the strongbox's script graph in code: variables, scene bindings, nodes and method steps
 * are created first, then linked by label into the chains that react to puzzle events. Control
 * leaves a node by an output such as Out, Finished or After Delay and enters the next by In, while
 * bindings and variables feed the target sockets. The two solving chains wake puzzle items, move
 * the camera between faces and write checkpoints, the opening plays once after the cover is
 * released solved, and the departure ends by leaving the sub level. The opening is guarded by one
 * exposed variable, which the component at the end reads and sets for outside code.
 */
#include "game/levels/maritime/MAR_Strongbox.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/maritime/MAR_StrongboxData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/CheckAllItemsSolvedNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/save/AnimationPlaybackSaver.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::Variant;
using engine::VariantList;
using namespace strongbox;

namespace {

// Names of the graph's variables. Links refer to a variable by this text, just as they refer to
// nodes by label, so the same constant has to be used where the variable is created and where it
// is linked.
constexpr const char* kDropped = "DroppedItemName";
constexpr const char* kLastRead = "CoverSolvedRead";
constexpr const char* kCoverSolved = "CoverSolved";
constexpr const char* kReleasedSolved = "CoverReleasedSolved";

// The kinds that shape the skeleton scene, on the first variable of each name.
const char* KindOf(Role role) {
  switch (role) {
    case kA1: case kA2: case kA3: case kA4: case kB1: case kB2: case kB3: case kB4:
    case kCompanion: return "PuzzleItemButton";
    case kSlider: return "PuzzleItemCollidingSlider";
    case kReceiver: return "PuzzleItemReceiveInventory";
    case kPlaced: return "VisibilityController";
    case kCover: return "PuzzleItemFreeRotateBetweenPoints";
    case kPickup: return "InventoryItemPickup";
    case kSharedHint: return "HintLink";
    case kResuming: return "AnimationPlaybackSaver";
    case kB2Reveal: case kCoverPart: return "Animation";
    case kGroup: return "ObjectGroupToggle";
    case kOpeningCutscene: case kClosingCutscene: return "Cutscene";
    case kBoxFace: case kInteriorFace: case kClosingFace: case kFaceA3: case kFaceA4:
    case kFaceB1: case kFaceB2: case kFaceB4: case kFaceSlider: case kFaceCover:
    case kFaceAfterA3: case kFaceWithB1: return "Face";
    case kHidden1: case kHidden2: case kHidden3: case kHidden4: case kHidden5: case kHidden6:
    case kHidden7: case kHidden8: return "VisibilityController";
    // Roles without a kind of their own give null, and Bindings() then leaves the kind unset.
    default: return nullptr;
  }
}

// Short forms of the label functions. The numbers in the chains below are the 1-based rows of the
// hook-up table for S and the 1-based node numbers within a kind for N.
std::string S(int k) { return MAR_Strongbox::VariableLabel(k); }
std::string N(const char* kind, int k) { return MAR_Strongbox::NodeLabel(kind, k); }

}  // namespace

// Fills the graph during its constructor and is then discarded. It is nested in the graph class so
// that the building steps stay out of that class's own interface.
class MAR_Strongbox::Builder {
 public:
  explicit Builder(MAR_Strongbox& graph) : g_(graph) {}

  // Variables, bindings, nodes and method steps are all made before the chains, because the links
  // name them by label. A new node therefore belongs in Nodes() or Methods(), not in the middle of
  // a chain.
  void Build() {
    g_.Var(kDropped, std::string());
    g_.Var(kLastRead, false);
    g_.Var(kCoverSolved, false);
    g_.Var(kReleasedSolved, false);
    // The one variable exposed here, under the same name, and the one the component's getter and
    // setter use.
    g_.Var(MAR_Strongbox::kOpeningStarted, false).Expose(MAR_Strongbox::kOpeningStarted);
    Bindings();
    Nodes();
    Methods();
    g_.ExternalOutput("X001", MAR_Strongbox::kExternalOutput);
    L(N("Log", 1) + ".Out", "X001");  // never reached
    AChain();
    BChain();
    Opening();
    Departure();
    // Lists 17 nodes for the frame update: the five clip players first, then the twelve waits. A
    // clip player or wait added in Nodes() needs its loop bound raised here too.
    std::vector<std::string> order;
    for (int k = 1; k <= 5; ++k) order.push_back(N("PlaySavedAnimation", k));
    for (int k = 1; k <= 12; ++k) order.push_back(N("Wait", k));
    g_.UpdateOrder(order);
  }

 private:
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // Goes on from Out, which does not wait for a node's work to end. Steps that must wait are
  // linked with L() from Finished or After Delay instead, so swapping the two changes the timing.
  void Then(const std::string& from, const std::string& to) { L(from + ".Out", to); }
  // Links several variables into one socket, in the order written. Targets(node, {26, 28, 27})
  // makes three links into the node's Target.
  void Targets(const std::string& node, std::initializer_list<int> variables,
               const char* socket = "Target") {
    for (int v : variables) L(S(v), node + "." + socket);
  }

  // Makes one binding for each row of the hook-up table: its object name, the events it listens to
  // and, once for each role, its kind.
  void Bindings() {
    // Several rows can share a role and so an object name. The flag lets the first such row set
    // the kind and keeps the later ones from setting it again.
    bool kinded[kRoleCount] = {};
    for (int k = 1; k <= 68; ++k) {
      // The labels count from 1 and the table from 0, so label 68 reads entry 67. The loop bound
      // has to match the number of rows.
      const HookUpRow& row = kHookUp[k - 1];
      auto binding = g_.Bind(S(k), kNames[row.role]);
      // Solved events and drops are bound with their event names spelled out, and the chains use
      // the same text after the dot when they link from them.
      switch (row.listens) {
        case kSolvedEvents:
          binding.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"});
          break;
        case kSliderEvents: binding.Events<PuzzleItemCollidingSlider>(); break;
        case kDrops:
          binding.Events<InventoryDroppedOnReceiverEvent>(
              {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"});
          break;
        case kTouches: binding.Events<TouchInterface>(); break;
        case kCoverItem: binding.Events<PuzzleItemFreeRotateBetweenPoints>(); break;
        case kPickupEvents: binding.Events<InventoryItemPickup>(); break;
        case kFaceEvents: binding.Events<Face>(); break;
        // A row that listens to nothing still gets its binding, since it can serve as a target or
        // a face.
        case kNone: break;
      }
      const char* kind = KindOf(row.role);
      if (kind != nullptr && !kinded[row.role]) {
        binding.Kind(kind);
        kinded[row.role] = true;
      }
    }
  }

  // Creates the nodes with their fixed settings. Each table is indexed by node number minus one,
  // so a value is matched to its use by the number in the chains and not by the order of play.
  void Nodes() {
    // Duration and the single-frame flag for each wait. The fourth is the only one with the flag,
    // and chain 10 uses it to focus B4's face one frame after B4 wakes. Each of the twelve blocks
    // input, so the player cannot act during these pauses.
    const std::pair<float, bool> kWaits[12] = {{0.1f, false}, {0.7f, false}, {0.7f, false},
                                               {0.5f, true},  {0.5f, false}, {0.5f, false},
                                               {1.0f, false}, {0.5f, false}, {1.0f, false},
                                               {0.4f, false}, {0.4f, false}, {0.1f, false}};
    for (int k = 1; k <= 12; ++k)
      g_.Node<WaitNode>(N("Wait", k))
          .Set("Duration", kWaits[k - 1].first)
          .Set("Single Frame", kWaits[k - 1].second)
          .Set("Block Input", true);
    // Speed factor for each focus. The sixth, at 0.2, is the one that follows B2 in chain 8, and
    // the third, at 1.3, goes to B4's face in chain 10.
    const float kSpeeds[7] = {1.0f, 1.0f, 1.3f, 1.0f, 0.4f, 0.2f, 0.8f};
    for (int k = 1; k <= 7; ++k)
      g_.Node<FocusOnFaceNode>(N("Focus", k))
          .Set("Speed Factor", kSpeeds[k - 1])
          .Set("Calculate cam radius", false)
          .Set("Block Physical Input", true)
          .Set("Play zoom audio", false);
    // Numbered by node, not by story order: node 4 plays B1's clip in chain 6, while node 3 plays
    // the B2 reveal in chain 7. The object linked as the node's target has to carry the clip named
    // here.
    const char* kClips[5] = {kA3Clip, kB4Clip, kB2RevealClip, kB1Clip, kCoverClip};
    for (int k = 1; k <= 5; ++k)
      g_.Node<PlaySavedAnimationNode>(N("PlaySavedAnimation", k))
          .Set("Animation", kClips[k - 1])
          .Set("Speed Factor", 1.0f)
          .Set("Wrap Mode", 0)
          .Set("Stop Other Animation", true)
          .Set("Block Input While Playing", true)
          .Set("Should Save", true);
    // State 2 is the one that wakes an item, as node 9 does for A4 and node 3 for B4. Nodes 2, 6,
    // 7 and 12 set 0 instead; node 2, for example, sets it on the slider once it reaches its upper
    // limit.
    const int kStates[12] = {2, 0, 2, 2, 2, 0, 0, 2, 2, 2, 2, 0};
    for (int k = 1; k <= 12; ++k)
      g_.Node<SetPuzzleStateNode>(N("SetPuzzleState", k))
          .Set("State", kStates[k - 1])
          .Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", VariantList{});
    for (int k = 1; k <= 4; ++k) g_.Node<UnlockFaceNode>(N("UnlockFace", k));
    for (int k = 1; k <= 4; ++k) g_.Node<LockFaceNode>(N("LockFace", k));
    // Only the fourth withdraws a hint: chain 2 takes back the hint of S(59) with it, then offers
    // that of S(60) with the fifth.
    const bool kAvailable[5] = {true, true, true, false, true};
    for (int k = 1; k <= 5; ++k)
      g_.Node<SetHintAvailableNode>(N("SetHintAvailable", k))
          .Set("Available", kAvailable[k - 1])
          .Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", VariantList{})
          .Set("Reset Hint Timer", true);
    // One checkpoint ends each of chains 5, 6, 8, 11 and 16, in that order of numbers, so the
    // names table has to keep the same order.
    for (int k = 1; k <= 5; ++k)
      g_.Node<SaveProgressAndCheckpointNode>(N("Checkpoint", k))
          .Set("Checkpoint Name", kCheckpoints[k - 1])
          .Set("Plus Dev Save", false);
    // Placing needs the right item in the required state. An item in another state leaves by
    // IncorrectState, which shows the message below instead of starting the B1 clip.
    g_.Node<PlaceInventoryItemNode>(N("PlaceItem", 1))
        .Set("CorrectObject", kCorrectItem)
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string(kRequiredState));
    g_.Node<ShowMessageNode>(N("ShowMessage", 1))
        .Set("Text", std::string(kWrongStateMessage))
        .Set("Position", 0)
        .Set("Delay", 0.0f)
        .Set("Dismiss Delay", 0.6f);
    g_.Node<TriggerCutsceneNode>(N("Cutscene", 1));
    g_.Node<TriggerCutsceneNode>(N("Cutscene", 2));
    g_.Node<ToggleVisibilityNode>(N("ToggleVisibility", 1));
    g_.Node<ToggleGogglesNode>(N("ToggleGoggles", 1))
        .Set("Enabled", false)
        .Set("Play Audio", true);
    g_.Node<SendCrossSceneEventNode>(N("SendCrossSceneEvent", 1))
        .Set("Event Name", std::string(kEndEvent));
    g_.Node<CheckAllItemsSolvedNode>(N("CheckAllItemsSolved", 1));
    g_.Node<engine::LogNode>(N("Log", 1))
        .Set("Prefix", std::string())
        .Set("Target", VariantList{})
        .Set("Postfix", std::string());
    // These take no settings here; the Bool and Target sockets linked in Opening() decide what
    // they read and write.
    for (int k = 1; k <= 3; ++k) g_.Node<engine::CompareBoolNode>(N("CompareBool", k));
    for (int k = 1; k <= 3; ++k) g_.Node<engine::SetBoolNode>(N("SetBool", k));
  }

  // Method steps call straight into a bound component and then go on through Out like a node. The
  // second argument names the binding whose component the lambda receives.
  void Methods() {
    // Shared by four steps that run once an item is done. It ends touches still held on that item
    // before the chain goes on to locks and camera moves.
    auto cancel = [](TouchInterface& touches, const SocketValues&) { touches.CancelAllTouches(); };
    g_.Method<TouchInterface>("M01", S(5), cancel);   // A3
    g_.Method<TouchInterface>("M02", S(19), cancel);  // B2
    g_.Method<TouchInterface>("M03", S(14), cancel);  // B4
    g_.Method<TouchInterface>("M04", S(8), cancel);   // the slider
    g_.Method<AnimationPlaybackSaver>("M05", S(9), [](AnimationPlaybackSaver& saver,
                                                      const SocketValues&) {
      saver.RebaseTurnOffset();
    });
    // Returns a value, so this step also has a Result output, which Opening() stores in variables.
    g_.Method<PuzzleItemFreeRotateBetweenPoints>(
        "M06", S(33),
        [](PuzzleItemFreeRotateBetweenPoints& cover, const SocketValues&) { return cover.IsSolved(); });
    g_.Method<ObjectGroupToggle>("M07", S(34), [](ObjectGroupToggle& group, const SocketValues&) {
      group.SetActive(true, true);
    });
    // One lambda both hides and shows the HUD, taking the choice from the step's Visible setting
    // as its first value. The call is static, so the controller it receives is not used.
    auto hud = [](CindralController&, const SocketValues& s) {
      CindralController::SetHudVisible(s.Bool(0));
    };
    g_.Method<CindralController>("M08", S(61), hud).Set("Visible", false);  // the opening
    g_.Method<CindralController>("M09", S(62), hud).Set("Visible", true);
    g_.Method<CindralController>("M10", S(52), hud).Set("Visible", false);  // the departure
    // Bound to the same variable as M10, which runs just before it in the departure.
    g_.Method<CindralController>("M11", S(52), [](CindralController& c, const SocketValues& s) {
        c.UnlockSubLevel(s.Text(0));
      }).Set("Name", std::string(kAreaScene));
    g_.Method<CindralController>("M12", S(53), [](CindralController& c, const SocketValues&) {
      c.ExitSubLevelImmediate();
    });
  }

  // Wires the chains numbered 1 to 5: the hints around A1, the reveal and waking that follow S(1),
  // then A3, A4 and the first checkpoint.
  void AChain() {
    // 1: every focus of the box face while A1 is unsolved offers A1's hint.
    L(S(56) + ".On Focused", N("CheckAllItemsSolved", 1) + ".In");
    L(S(57), N("CheckAllItemsSolved", 1) + ".Instance");
    // Goes on only through None Solved, so once A1 is solved a focus on the box face no longer
    // offers its hint.
    L(N("CheckAllItemsSolved", 1) + ".None Solved", N("SetHintAvailable", 3) + ".In");
    Targets(N("SetHintAvailable", 3), {57});
    // 2
    L(S(58) + ".On Solved", N("SetHintAvailable", 4) + ".In");
    Targets(N("SetHintAvailable", 4), {59});
    Then(N("SetHintAvailable", 4), N("SetHintAvailable", 5) + ".In");
    Targets(N("SetHintAvailable", 5), {60});
    // 3
    L(S(1) + ".On Solved", N("SetPuzzleState", 12) + ".In");
    Targets(N("SetPuzzleState", 12), {68});
    Then(N("SetPuzzleState", 12), N("Wait", 1) + ".In");
    // The pace of this chain: 0.1 s of wait, the A3 clip, 0.7 s of wait, then the focus on S(4).
    L(N("Wait", 1) + ".After Delay", N("PlaySavedAnimation", 1) + ".In");
    Targets(N("PlaySavedAnimation", 1), {2});
    L(N("PlaySavedAnimation", 1) + ".Finished", N("Wait", 2) + ".In");
    L(N("Wait", 2) + ".After Delay", N("Focus", 1) + ".In");
    L(S(4), N("Focus", 1) + ".Face");
    // Linked from Finished, so S(3) wakes when the camera has arrived. Chain 4 below wakes A4 from
    // Out instead, while the camera is still moving.
    L(N("Focus", 1) + ".Finished", N("SetPuzzleState", 1) + ".In");
    Targets(N("SetPuzzleState", 1), {3});
    // 4: A4 wakes as the focus on its face starts.
    L(S(5) + ".On Solved", "M01.In");
    Then("M01", N("Wait", 3) + ".In");
    L(N("Wait", 3) + ".After Delay", N("LockFace", 1) + ".In");
    Targets(N("LockFace", 1), {7});
    // The face that the next focus goes to is unlocked before that focus starts, and S(7) is
    // locked before either.
    Then(N("LockFace", 1), N("UnlockFace", 1) + ".In");
    Targets(N("UnlockFace", 1), {6});
    Then(N("UnlockFace", 1), N("Focus", 2) + ".In");
    L(S(6), N("Focus", 2) + ".Face");
    Then(N("Focus", 2), N("SetPuzzleState", 9) + ".In");
    Targets(N("SetPuzzleState", 9), {42});
    // 5
    L(S(43) + ".On Solved", N("SetHintAvailable", 1) + ".In");
    Targets(N("SetHintAvailable", 1), {44});
    // The checkpoint comes last, so the hint offered just before is already in place when progress
    // is saved.
    Then(N("SetHintAvailable", 1), N("Checkpoint", 1) + ".In");
  }

  // Wires chains 6 to 11, from the item dropped on the receiver to the solving of B4. Each starts
  // from its own event, so the order in which they run is set by which items have been woken, not
  // by the order of the code.
  void BChain() {
    // 6
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      L(S(24) + "." + arg, kDropped);
    // The name of the dropped item reaches the variable from each of the three drop events, but
    // only a valid drop goes on to the placing node.
    L(S(24) + ".Valid Item Dropped", N("PlaceItem", 1) + ".In");
    L(kDropped, N("PlaceItem", 1) + ".Object");
    L(S(25), N("PlaceItem", 1) + ".ObjectToMakeVisible");
    // After a correct placing there is 0.4 s of wait, then B1's clip, then another 0.4 s before
    // the items wake.
    L(N("PlaceItem", 1) + ".Correct", N("Wait", 10) + ".In");
    L(N("PlaceItem", 1) + ".IncorrectState", N("ShowMessage", 1) + ".In");
    L(N("Wait", 10) + ".After Delay", N("PlaySavedAnimation", 4) + ".In");
    Targets(N("PlaySavedAnimation", 4), {30});
    L(N("PlaySavedAnimation", 4) + ".Finished", N("Wait", 11) + ".In");
    L(N("Wait", 11) + ".After Delay", N("SetPuzzleState", 5) + ".In");
    Targets(N("SetPuzzleState", 5), {26, 28, 27});
    Then(N("SetPuzzleState", 5), N("SetPuzzleState", 6) + ".In");
    // While node 5 has just set three items to state 2, this one sets S(29) to 0.
    Targets(N("SetPuzzleState", 6), {29});
    Then(N("SetPuzzleState", 6), N("Focus", 7) + ".In");
    L(S(31), N("Focus", 7) + ".Face");
    // Saves after the camera has arrived, when the items have been woken and S(29) has been set to
    // 0.
    L(N("Focus", 7) + ".Finished", N("Checkpoint", 2) + ".In");
    // 7
    L(S(15) + ".On Solved", N("Wait", 7) + ".In");
    // One second of wait, the slow focus at 0.4, half a second more, then the reveal clip. S(18)
    // wakes only when that clip has finished, so it cannot be used while it is still being
    // revealed.
    L(N("Wait", 7) + ".After Delay", N("Focus", 5) + ".In");
    L(S(17), N("Focus", 5) + ".Face");
    L(N("Focus", 5) + ".Finished", N("Wait", 8) + ".In");
    L(N("Wait", 8) + ".After Delay", N("PlaySavedAnimation", 3) + ".In");
    Targets(N("PlaySavedAnimation", 3), {16});
    L(N("PlaySavedAnimation", 3) + ".Finished", N("SetPuzzleState", 4) + ".In");
    Targets(N("SetPuzzleState", 4), {18});
    // 8
    L(S(19) + ".On Solved", "M02.In");
    Then("M02", N("Wait", 9) + ".In");
    L(N("Wait", 9) + ".After Delay", N("SetPuzzleState", 10) + ".In");
    Targets(N("SetPuzzleState", 10), {45});
    Then(N("SetPuzzleState", 10), N("LockFace", 2) + ".In");
    // Two faces are locked here, where the other chains lock one, before S(21) is unlocked and
    // focused.
    Targets(N("LockFace", 2), {20, 22});
    Then(N("LockFace", 2), N("UnlockFace", 3) + ".In");
    Targets(N("UnlockFace", 3), {21});
    Then(N("UnlockFace", 3), N("Focus", 6) + ".In");
    L(S(21), N("Focus", 6) + ".Face");
    L(N("Focus", 6) + ".Finished", N("Checkpoint", 3) + ".In");
    // 9
    L(S(8) + ".Upper Limit Hit", N("SetPuzzleState", 2) + ".In");
    // The slider is taken out of play first, then M04 cancels the touch that pushed it to its
    // limit, then M05 rebases the turn offset. The rebase comes after the cancel, so that no held
    // touch is still moving the slider.
    Targets(N("SetPuzzleState", 2), {8});
    Then(N("SetPuzzleState", 2), "M04.In");
    Then("M04", "M05.In");
    Then("M05", N("SetHintAvailable", 2) + ".In");
    Targets(N("SetHintAvailable", 2), {46});
    // 10: B4's face is focused one frame after B4 wakes.
    L(S(10) + ".On Solved", N("Wait", 5) + ".In");
    L(N("Wait", 5) + ".After Delay", N("PlaySavedAnimation", 2) + ".In");
    Targets(N("PlaySavedAnimation", 2), {11});
    L(N("PlaySavedAnimation", 2) + ".Finished", N("SetPuzzleState", 3) + ".In");
    // The object that was animated is the one that wakes, so its clip has to finish first.
    Targets(N("SetPuzzleState", 3), {11});
    Then(N("SetPuzzleState", 3), N("Wait", 4) + ".In");
    L(N("Wait", 4) + ".After Delay", N("Focus", 3) + ".In");
    L(S(12), N("Focus", 3) + ".Face");
    // 11
    L(S(14) + ".On Solved", "M03.In");
    Then("M03", N("Wait", 6) + ".In");
    L(N("Wait", 6) + ".After Delay", N("SetPuzzleState", 11) + ".In");
    Targets(N("SetPuzzleState", 11), {47});
    Then(N("SetPuzzleState", 11), N("LockFace", 3) + ".In");
    Targets(N("LockFace", 3), {23});
    Then(N("LockFace", 3), N("UnlockFace", 2) + ".In");
    Targets(N("UnlockFace", 2), {13});
    Then(N("UnlockFace", 2), N("Focus", 4) + ".In");
    L(S(13), N("Focus", 4) + ".Face");
    // Saves once the camera has reached the newly unlocked face.
    L(N("Focus", 4) + ".Finished", N("Checkpoint", 4) + ".In");
  }

  // Wires chains 12 to 16: the cover's release is remembered, its lower limit starts the opening,
  // and the cutscene's end sets up the interior.
  void Opening() {
    // 12, 13: a release counts only when the cover was solved as the touch ended.
    L(S(32) + ".Touch Start", N("SetBool", 1) + ".Set False");
    // Target links the node to the variable it writes. Each new touch clears the flag, so an
    // earlier solved release cannot count for a later one.
    L(N("SetBool", 1) + ".Target", kReleasedSolved);
    L(S(32) + ".Touch End", "M06.In");
    L("M06.Result", kLastRead);
    L("M06.Result", kCoverSolved);
    Then("M06", N("CompareBool", 1) + ".In");
    // The result of M06 is read back from the variable. There is no link from False, so a release
    // with the cover unsolved leaves the flag as Touch Start set it, at false.
    L(kCoverSolved, N("CompareBool", 1) + ".Bool");
    L(N("CompareBool", 1) + ".True", N("SetBool", 1) + ".Set True");
    // 14: once, released solved, at the lower limit.
    L(S(33) + ".Hit Lower Limit", N("CompareBool", 3) + ".In");
    // Two tests in a row: an opening already started stops at the first, and a cover not released
    // solved stops at the second. A cover released solved that then reaches the lower limit passes
    // both, and a second hit finds OpeningStarted true and goes no further.
    L(MAR_Strongbox::kOpeningStarted, N("CompareBool", 3) + ".Bool");
    L(N("CompareBool", 3) + ".False", N("CompareBool", 2) + ".In");
    L(kReleasedSolved, N("CompareBool", 2) + ".Bool");
    L(N("CompareBool", 2) + ".True", N("SetBool", 2) + ".Set False");
    L(N("SetBool", 2) + ".Target", kReleasedSolved);
    // Set before the pauses and the cutscene that follow, so another limit hit during them cannot
    // start the opening again.
    Then(N("SetBool", 2), N("SetBool", 3) + ".Set True");
    L(N("SetBool", 3) + ".Target", MAR_Strongbox::kOpeningStarted);
    Then(N("SetBool", 3), N("SetPuzzleState", 7) + ".In");
    Targets(N("SetPuzzleState", 7), {35});
    Then(N("SetPuzzleState", 7), N("Wait", 12) + ".In");
    // The wait is left by two outputs. Out starts the cover clip at once, while After Delay, 0.1 s
    // later, turns on the object group, hides the HUD and starts the cutscene, so the clip and the
    // cutscene overlap.
    Then(N("Wait", 12), N("PlaySavedAnimation", 5) + ".In");
    Targets(N("PlaySavedAnimation", 5), {67});
    // 15
    L(N("Wait", 12) + ".After Delay", "M07.In");
    Then("M07", "M08.In");
    Then("M08", N("Cutscene", 1) + ".In");
    L(S(36), N("Cutscene", 1) + ".Cutscene");
    L(S(37), N("Cutscene", 1) + ".EndFace");
    // 16
    L(N("Cutscene", 1) + ".Finished", "M09.In");
    // The HUD comes back only when the cutscene reports its end. From there the chain goes
    // straight through on Out: faces, S(40), visibility, then the checkpoint.
    Then("M09", N("LockFace", 4) + ".In");
    Targets(N("LockFace", 4), {39});
    Then(N("LockFace", 4), N("UnlockFace", 4) + ".In");
    Targets(N("UnlockFace", 4), {38});
    Then(N("UnlockFace", 4), N("SetPuzzleState", 8) + ".In");
    Targets(N("SetPuzzleState", 8), {40});
    Then(N("SetPuzzleState", 8), N("ToggleVisibility", 1) + ".Turn Off");
    // Eight objects are turned off through one node, before the checkpoint, so that the save holds
    // the opened state.
    Targets(N("ToggleVisibility", 1), {48, 49, 50, 51, 63, 64, 65, 66});
    Then(N("ToggleVisibility", 1), N("Checkpoint", 5) + ".In");
  }

  // The chain runs to its end inside the handler; leaving unloads the scene at frame end.
  void Departure() {
    L(S(41) + ".On Message Dimissed", "M10.In");
    // The HUD is hidden and the area unlocked before the closing cutscene starts, so the unlock
    // does not depend on the cutscene reaching its end.
    Then("M10", "M11.In");
    Then("M11", N("ToggleGoggles", 1) + ".In");
    Then(N("ToggleGoggles", 1), N("Cutscene", 2) + ".In");
    L(S(54), N("Cutscene", 2) + ".Cutscene");
    L(S(55), N("Cutscene", 2) + ".EndFace");
    L(N("Cutscene", 2) + ".Finished", N("SendCrossSceneEvent", 1) + ".In");
    // The event has to be sent before the exit, since leaving takes this scene and its graph away.
    Then(N("SendCrossSceneEvent", 1), "M12.In");
  }

  // Borrowed from the graph's constructor, which outlives this builder.
  MAR_Strongbox& g_;
};

// Public so that other code can form the same labels as the builder, and a change of format here
// carries to every link made through S() and N().
std::string MAR_Strongbox::VariableLabel(int k) { return engine::NumberedLabel("S", k, 2); }

std::string MAR_Strongbox::NodeLabel(const std::string& kind, int k) {
  return engine::NumberedLabel(kind, k, 2);
}

// The builder is a temporary: when the constructor returns, the graph is fully wired and keeps no
// tie to it.
MAR_Strongbox::MAR_Strongbox() { Builder(*this).Build(); }

// A variable that cannot be found reads as not started.
bool MAR_Strongbox::OpeningStarted() const {
  const Variant* value = VariableValue(kOpeningStarted);
  return value != nullptr && value->AsBool();
}
void MAR_Strongbox::SetOpeningStarted(bool value) { SetVariableValue(kOpeningStarted, value); }

// Creates the graph and hands its ownership to the base class.
MAR_StrongboxComponent::MAR_StrongboxComponent()
    : engine::GraphComponent(std::make_unique<MAR_Strongbox>()) {}

// Without a graph this answers false, and the setter below does nothing, so both can be called at
// that point.
bool MAR_StrongboxComponent::GetOpeningStarted() const {
  MAR_Strongbox* graph = Graph();
  return graph != nullptr && graph->OpeningStarted();
}
void MAR_StrongboxComponent::SetOpeningStarted(bool value) {
  if (MAR_Strongbox* graph = Graph()) graph->SetOpeningStarted(value);
}

}  // namespace cindral::levels
