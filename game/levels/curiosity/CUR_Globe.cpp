#include "game/levels/curiosity/CUR_Globe.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareFloatNode.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/GraphEventsNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/mechanisms/path/PathFollower.h"  // PathSliderPoint.h needs it whole
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/CheckPathSliderBetweenPointsNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/items/PuzzleItemToneDial.h"
#include "game/scenefx/beams/BeamTracer.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;
using namespace globe;

namespace {

enum class Kind {
  kCompareInt,
  kCompareFloat,
  kCompareString,
  kLog,
  kGraphEvents,
  kToggleComponent,
  kWait,
  kFocusOnFace,
  kPlaySavedAnimation,
  kSetPuzzleState,
  kUnlockFace,
  kLockFace,
  kSaveProgressAndCheckpoint,
  kCheckPathSlider,
  kPlaceInventoryItem,
  kToggleVisibility,
  kShowMessage,
  kToggleGoggles,
  kTriggerCutscene,
  kSetHintAvailable,
  kAddToInventory,
};

// A run of nodes of one kind, numbered within the kind.
struct Run {
  Kind kind;
  int first;
  int last;
};

// The node order: the order of the owner pass, the per-frame polling and the node events.
constexpr Run kNodeOrder[] = {
    {Kind::kCompareInt, 1, 6},
    {Kind::kLog, 1, 1},
    {Kind::kCompareInt, 7, 18},
    {Kind::kWait, 1, 1},
    {Kind::kFocusOnFace, 1, 1},
    {Kind::kPlaySavedAnimation, 1, 1},
    {Kind::kSetPuzzleState, 1, 1},
    {Kind::kUnlockFace, 1, 1},
    {Kind::kFocusOnFace, 2, 2},
    {Kind::kLockFace, 1, 2},
    {Kind::kPlaySavedAnimation, 2, 2},
    {Kind::kUnlockFace, 2, 2},
    {Kind::kSaveProgressAndCheckpoint, 1, 3},
    {Kind::kCheckPathSlider, 1, 2},
    {Kind::kPlaceInventoryItem, 1, 1},
    {Kind::kSetPuzzleState, 2, 2},
    {Kind::kToggleVisibility, 1, 1},
    {Kind::kPlaceInventoryItem, 2, 2},
    {Kind::kToggleVisibility, 2, 2},
    {Kind::kSetPuzzleState, 3, 4},
    {Kind::kToggleVisibility, 3, 3},
    {Kind::kPlaceInventoryItem, 3, 6},
    {Kind::kToggleVisibility, 4, 6},
    {Kind::kUnlockFace, 3, 3},
    {Kind::kLockFace, 3, 3},
    {Kind::kShowMessage, 1, 3},
    {Kind::kUnlockFace, 4, 4},
    {Kind::kSetPuzzleState, 5, 5},
    {Kind::kToggleGoggles, 1, 1},
    {Kind::kTriggerCutscene, 1, 1},
    {Kind::kWait, 2, 2},
    {Kind::kLockFace, 4, 4},
    {Kind::kFocusOnFace, 3, 3},
    {Kind::kPlaySavedAnimation, 3, 3},
    {Kind::kLockFace, 5, 5},
    {Kind::kUnlockFace, 5, 5},
    {Kind::kFocusOnFace, 4, 4},
    {Kind::kToggleVisibility, 7, 7},
    {Kind::kTriggerCutscene, 2, 2},
    {Kind::kSaveProgressAndCheckpoint, 4, 4},
    {Kind::kSetPuzzleState, 6, 6},
    {Kind::kToggleVisibility, 8, 8},
    {Kind::kWait, 3, 3},
    {Kind::kLockFace, 6, 6},
    {Kind::kTriggerCutscene, 3, 3},
    {Kind::kPlaySavedAnimation, 4, 4},
    {Kind::kToggleGoggles, 2, 2},
    {Kind::kLockFace, 7, 7},
    {Kind::kSaveProgressAndCheckpoint, 5, 5},
    {Kind::kSetPuzzleState, 7, 7},
    {Kind::kWait, 4, 4},
    {Kind::kUnlockFace, 6, 6},
    {Kind::kToggleVisibility, 9, 9},
    {Kind::kUnlockFace, 7, 7},
    {Kind::kWait, 5, 5},
    {Kind::kSetPuzzleState, 8, 8},
    {Kind::kLockFace, 8, 8},
    {Kind::kFocusOnFace, 5, 5},
    {Kind::kToggleGoggles, 3, 3},
    {Kind::kSaveProgressAndCheckpoint, 6, 6},
    {Kind::kPlaySavedAnimation, 5, 5},
    {Kind::kTriggerCutscene, 4, 4},
    {Kind::kCompareString, 1, 1},
    {Kind::kSetHintAvailable, 1, 3},
    {Kind::kSetPuzzleState, 9, 11},
    {Kind::kSetHintAvailable, 4, 6},
    {Kind::kToggleVisibility, 10, 10},
    {Kind::kCompareFloat, 1, 2},
    {Kind::kCheckPathSlider, 3, 4},
    {Kind::kAddToInventory, 1, 3},
    {Kind::kToggleVisibility, 11, 13},
    {Kind::kToggleComponent, 1, 6},
    {Kind::kPlaySavedAnimation, 6, 6},
    {Kind::kToggleVisibility, 14, 14},
    {Kind::kSaveProgressAndCheckpoint, 7, 9},
    {Kind::kCompareInt, 19, 23},
    {Kind::kPlaySavedAnimation, 7, 7},
    {Kind::kWait, 6, 6},
    {Kind::kPlaySavedAnimation, 8, 8},
    {Kind::kWait, 7, 7},
    {Kind::kPlaySavedAnimation, 9, 9},
    {Kind::kWait, 8, 8},
    {Kind::kPlaySavedAnimation, 10, 12},
    {Kind::kGraphEvents, 1, 1},
    {Kind::kPlaySavedAnimation, 13, 13},
    {Kind::kLockFace, 9, 9},
    {Kind::kUnlockFace, 8, 8},
    {Kind::kPlaySavedAnimation, 14, 14},
};

// Constant inputs by number within the kind (index 0 unused).
constexpr int kCompareIntB[24] = {0, 3, 3, 1, 3, 3, 1, 3, 1, 0, 3, 1, 3,
                                  0, 2, 2, 0, 2, 1, 0, 2, 3, 6, 7};
constexpr float kCompareFloatB[3] = {0.0f, 140.0f, 40.0f};
constexpr float kWaitSeconds[9] = {0.0f, 1.9f, 0.5f, 4.0f, 0.5f, 0.5f, 1.1f, 1.1f, 1.1f};
constexpr float kFocusSpeed[6] = {0.0f, 0.1f, 1.0f, 0.5f, 1.0f, 0.5f};
// States: 2 wakes a puzzle item, 0 disables it.
constexpr int kPuzzleState[12] = {0, 2, 2, 2, 2, 2, 0, 2, 2, 0, 0, 0};
constexpr const char* kPlaceCorrect[7] = {nullptr,           kFirstReceiverItem,
                                          kSecondReceiverItem, kThirdReceiverItem,
                                          kFirstReceiverItem, kFirstReceiverItem,
                                          kSecondReceiverItem};
// Placements 4 to 6 are the trials; the three additions hand their items back.
constexpr int kFirstTrialPlacement = 4;
constexpr bool kGogglesAudio[4] = {false, false, true, false};
constexpr const char* kAddItem[4] = {nullptr, kFirstReceiverItem, kFirstReceiverItem,
                                     kSecondReceiverItem};

std::string Label(const char* prefix, int n) {
  return engine::NumberedLabel(prefix, n);
}

// The label of a scene-object variable by its row of the binding table.
std::string O(int row) { return Label("O", row); }

constexpr const char* kCommandSource = "H001";

// The segment reads, GetCurrentSegment 1 to 15: the variable read and the one that keeps the
// result.
struct Read {
  int row;
  int result;
};
constexpr Read kSegmentReads[15] = {{1, 1},   {10, 10}, {11, 18}, {12, 11}, {52, 12},
                                    {16, 13}, {47, 3},  {46, 2},  {48, 4},  {50, 5},
                                    {39, 19}, {6, 6},   {51, 8},  {49, 7},  {9, 9}};
// GetTotalAngle 1 and 2.
constexpr Read kAngleReads[2] = {{53, 20}, {55, 21}};

// The link switches, SetLink 1 to 72: the junction's variable, the link, on or off.
struct Switch {
  int row;
  int link;
  bool on;
};
constexpr Switch kSwitches[72] = {
    // The route junctions and the first switch's junction point, all link 0.
    {57, 0, true}, {58, 0, false}, {59, 0, true}, {60, 0, false}, {61, 0, false},
    {62, 0, true}, {63, 0, true}, {64, 0, false}, {65, 0, false}, {66, 0, true},
    {67, 0, false}, {68, 0, true}, {71, 0, true}, {72, 0, false}, {73, 0, false},
    {74, 0, true}, {75, 0, false}, {76, 0, true}, {77, 0, true}, {78, 0, false},
    {79, 0, true}, {81, 0, true}, {80, 0, false}, {82, 0, false}, {83, 0, false},
    {84, 0, true}, {85, 0, false}, {86, 0, true}, {87, 0, true}, {88, 0, false},
    {89, 0, false}, {90, 0, true}, {91, 0, true}, {92, 0, false}, {93, 0, true},
    {94, 0, false}, {95, 0, true}, {96, 0, false}, {99, 0, true}, {100, 0, false},
    {97, 0, false}, {98, 0, true}, {101, 0, true}, {102, 0, false},
    // The turntable points.
    {105, 0, true}, {107, 0, true}, {109, 0, true}, {110, 0, true},
    {109, 0, false}, {110, 0, false}, {107, 0, false}, {105, 0, false},
    {111, 0, true}, {111, 0, false}, {114, 0, true}, {115, 0, true},
    {115, 0, false}, {114, 0, false}, {112, 1, true}, {112, 1, false},
    {113, 2, true}, {113, 2, false}, {116, 1, true}, {116, 1, false},
    {108, 1, false}, {108, 1, true}, {118, 1, false}, {118, 1, true},
    {117, 2, false}, {117, 2, true}, {106, 1, false}, {106, 1, true}};

// Where the other calls find their objects.
constexpr int kBeamRow = 151;
constexpr int kHudRows[2] = {152, 153};
constexpr int kCancelRows[2] = {54, 56};
constexpr int kAutoTurnRow = 154;

}  // namespace

// Declares the graph in its orders: the variables, the command source and the scene-object
// variables in hook-up order, the nodes in node order with their constants, then the calls on
// scene components with the variables their reads fill.
class CUR_Globe::Builder {
 public:
  explicit Builder(CUR_Globe& graph) : g_(graph) {}

  void Build() {
    Variables();
    Bindings();
    Nodes();
    Calls();
    g_.ExternalOutput("X001", kExternalOutput);  // offered to the host, raised by no chain
    RouteRules();
    Turntable();
    Switches();
    Drops();
    FirstReceiver();
    OtherReceivers();
    Stages();
    Openings();
    Finale();
    Endings();
    FrameOrder();
  }

 private:
  void Variables() {
    // The segments read for the route rules (13), the notches kept by four handlers, the fourth
    // ring's unreached check and the turntable's segment.
    int v = 0;
    for (int k = 0; k < 13 + 4 + 1 + 1; ++k) g_.Var(Label("V", ++v), 0);
    for (int k = 0; k < 2; ++k) g_.Var(Label("V", ++v), 0.0f);  // the switches' angles
    for (int k = 0; k < 6; ++k) g_.Var(Label("V", ++v), std::string());  // items dropped
    g_.Var(Label("V", ++v), std::string());  // the developer command's text
  }

  void Bindings() {
    g_.BindShared(kCommandSource, engine::kScriptMasterObject).Events<DebugCommandEventNode>();
    for (int row = 1; row <= kBindingCount; ++row) {
      const BindingRow& r = kBindings[row];
      auto binding = g_.Bind(O(row), r.object);
      switch (r.heard) {
        case Heard::kNone:
          break;
        case Heard::kFinished:
          binding.Events<PuzzleItemRotateSegments>({"On Finished Moving"});
          break;
        case Heard::kSegmentChange:
          binding.Events<PuzzleItemRotateSegments>({"On Segment Change"});
          break;
        case Heard::kNotch:
          binding.Events<PuzzleItemNotchedSlider>({"NotchChanged"});
          break;
        case Heard::kSolved:
          binding.Events<PuzzleItemSolvedEvent>();
          break;
        case Heard::kPickup:
          binding.Events<InventoryItemPickup>();
          break;
        case Heard::kDrops:
          binding.Events<InventoryDroppedOnReceiverEvent>();
          break;
        case Heard::kTouch:
          binding.Events<TouchInterface>();
          break;
      }
      if (r.kind != nullptr) binding.Kind(r.kind);
    }
  }

  void Declare(Kind kind, int n, const std::string& label) {
    switch (kind) {
      case Kind::kCompareInt:
        g_.Node<engine::CompareIntNode>(label).Set("B", kCompareIntB[n]);
        break;
      case Kind::kCompareFloat:
        g_.Node<engine::CompareFloatNode>(label).Set("B", kCompareFloatB[n]);
        break;
      case Kind::kCompareString:
        g_.Node<engine::CompareStringNode>(label).Set("B", kFinaleCommand);
        break;
      case Kind::kLog:
        g_.Node<engine::LogNode>(label).Set("Prefix", std::string()).Set("Postfix", std::string());
        break;
      case Kind::kGraphEvents:
        g_.Node<engine::GraphEventsNode>(label);
        break;
      case Kind::kToggleComponent:
        g_.Node<engine::ToggleComponentNode>(label).Set(
            "Component Name", VariantList{std::string(kTrialComponent)});
        break;
      case Kind::kWait:
        g_.Node<WaitNode>(label)
            .Set("Duration", kWaitSeconds[n])
            .Set("Single Frame", false)
            .Set("Block Input", true);
        break;
      case Kind::kFocusOnFace:
        g_.Node<FocusOnFaceNode>(label)
            .Set("Speed Factor", kFocusSpeed[n])
            .Set("Calculate cam radius", false)
            .Set("Block Physical Input", true)
            .Set("Play zoom audio", false);
        break;
      case Kind::kPlaySavedAnimation: {
        // The solve effects and the closing effect neither block input nor save.
        bool quiet = n == 7 || n == 8 || n == 9 || n == 14;
        g_.Node<PlaySavedAnimationNode>(label)
            .Set("Animation", kClips[n - 1])
            .Set("Speed Factor", n == 6 ? 0.75f : 1.0f)
            .Set("Wrap Mode", 0)
            .Set("Stop Other Animation", true)
            .Set("Block Input While Playing", !quiet)
            .Set("Should Save", !quiet);
        break;
      }
      case Kind::kSetPuzzleState:
        g_.Node<SetPuzzleStateNode>(label).Set("State", kPuzzleState[n]);
        break;
      case Kind::kUnlockFace:
        g_.Node<UnlockFaceNode>(label);
        break;
      case Kind::kLockFace:
        g_.Node<LockFaceNode>(label);
        break;
      case Kind::kSaveProgressAndCheckpoint:
        g_.Node<SaveProgressAndCheckpointNode>(label)
            .Set("Checkpoint Name", kCheckpoints[n - 1])
            .Set("Plus Dev Save", true);
        break;
      case Kind::kCheckPathSlider:
        g_.Node<CheckPathSliderBetweenPointsNode>(label);
        break;
      case Kind::kPlaceInventoryItem:
        // A trial only lends the item: it stays in the inventory, so no save can lose it.
        g_.Node<PlaceInventoryItemNode>(label)
            .Set("CorrectObject", kPlaceCorrect[n])
            .Set("RemoveFromInventory", n < kFirstTrialPlacement)
            .Set("CorrectState", std::string());
        break;
      case Kind::kToggleVisibility:
        g_.Node<ToggleVisibilityNode>(label);
        break;
      case Kind::kShowMessage:
        g_.Node<ShowMessageNode>(label)
            .Set("Text", kTrialMessage)
            .Set("Delay", 0.5f)
            .Set("Position", 0)
            .Set("Dismiss Delay", 0.6f);
        break;
      case Kind::kToggleGoggles:
        g_.Node<ToggleGogglesNode>(label).Set("Enabled", false).Set("Play Audio", kGogglesAudio[n]);
        break;
      case Kind::kTriggerCutscene:
        g_.Node<TriggerCutsceneNode>(label);
        break;
      case Kind::kSetHintAvailable:
        g_.Node<SetHintAvailableNode>(label).Set("Available", true).Set("Reset Hint Timer", true);
        break;
      case Kind::kAddToInventory:
        g_.Node<AddToInventoryNode>(label)
            .Set("Target", VariantList{kAddItem[n]})
            .Set("Suppress Message", false)
            .Set("Hand Back", true);
        break;
    }
  }

  void Nodes() {
    int count = 0;
    for (const Run& run : kNodeOrder)
      for (int n = run.first; n <= run.last; ++n) Declare(run.kind, n, Label("N", ++count));
    if (count != kNodeCount) engine::Log::Error(engine::Str("CUR_Globe: ", count, " nodes declared"));
  }

  // The calls on scene components, M001 to M095: the segment reads, the angle reads, the link
  // switches, the beam, the HUD, the touch cancels and the dial's turn. A missing component
  // skips the call (a read keeps its last value); a missing object ends the chain.
  std::string NextMethod() { return Label("M", ++methods_); }

  void Calls() {
    for (const Read& read : kSegmentReads) {
      std::string m = NextMethod();
      g_.Method<PuzzleItemRotateSegments>(
          m, O(read.row),
          [](PuzzleItemRotateSegments& ring, const SocketValues&) { return ring.CurrentSegment(); });
      g_.Link(m + ".Result", Label("V", read.result));
    }
    for (const Read& read : kAngleReads) {
      std::string m = NextMethod();
      g_.Method<PuzzleItemRotatable>(
          m, O(read.row),
          [](PuzzleItemRotatable& turnable, const SocketValues&) { return turnable.TotalAngle(); });
      g_.Link(m + ".Result", Label("V", read.result));
    }
    for (const Switch& link : kSwitches) {
      g_.Method<PathSliderNetwork>(NextMethod(), O(link.row),
                                   [](PathSliderNetwork& network, const SocketValues& s) {
                                     network.SetLink(s.Int(0), s.Bool(1));
                                   })
          .Set("Index", link.link)
          .Set("Enabled", link.on);
    }
    g_.Method<BeamTracer>(NextMethod(), O(kBeamRow), [](BeamTracer& beam, const SocketValues& s) {
        beam.SetBeamActive(s.Bool(0));
      }).Set("Active", false);
    for (int k = 0; k < 2; ++k) {
      g_.Method<CindralController>(NextMethod(), O(kHudRows[k]),
                                   [](CindralController&, const SocketValues& s) {
                                     CindralController::SetHudVisible(s.Bool(0));
                                   })
          .Set("Visible", k == 1);
    }
    for (int row : kCancelRows) {
      g_.Method<TouchInterface>(NextMethod(), O(row), [](TouchInterface& touches,
                                                         const SocketValues&) {
        touches.CancelAllTouches();
      });
    }
    g_.Method<PuzzleItemToneDial>(
        NextMethod(), O(kAutoTurnRow),
        [](PuzzleItemToneDial& dial, const SocketValues&) { dial.StartAutoTurn(); });
    if (methods_ != kMethodCount)
      engine::Log::Error(engine::Str("CUR_Globe: ", methods_, " calls declared"));
  }

  // --- The chains.

  // A node by its kind and number within the kind.
  static std::string Of(Kind kind, int n) {
    int count = 0;
    for (const Run& run : kNodeOrder) {
      for (int k = run.first; k <= run.last; ++k) {
        ++count;
        if (run.kind == kind && k == n) return Label("N", count);
      }
    }
    return "<none>";
  }
  static std::string CI(int n) { return Of(Kind::kCompareInt, n); }
  static std::string Delay(int n) { return Of(Kind::kWait, n); }
  static std::string Focus(int n) { return Of(Kind::kFocusOnFace, n); }
  static std::string Anim(int n) { return Of(Kind::kPlaySavedAnimation, n); }
  static std::string State(int n) { return Of(Kind::kSetPuzzleState, n); }
  static std::string Unlock(int n) { return Of(Kind::kUnlockFace, n); }
  static std::string Lock(int n) { return Of(Kind::kLockFace, n); }
  static std::string Save(int n) { return Of(Kind::kSaveProgressAndCheckpoint, n); }
  static std::string Check(int n) { return Of(Kind::kCheckPathSlider, n); }
  static std::string Place(int n) { return Of(Kind::kPlaceInventoryItem, n); }
  static std::string Vis(int n) { return Of(Kind::kToggleVisibility, n); }
  static std::string Message(int n) { return Of(Kind::kShowMessage, n); }
  static std::string Goggles(int n) { return Of(Kind::kToggleGoggles, n); }
  static std::string Cutscene(int n) { return Of(Kind::kTriggerCutscene, n); }
  static std::string Hint(int n) { return Of(Kind::kSetHintAvailable, n); }
  static std::string Give(int n) { return Of(Kind::kAddToInventory, n); }
  static std::string Component(int n) { return Of(Kind::kToggleComponent, n); }
  // The calls, by their number within their kind.
  static std::string Segment(int n) { return Label("M", n); }
  static std::string Angle(int n) { return Label("M", 15 + n); }
  static std::string SetLink(int n) { return Label("M", 17 + n); }
  static std::string Beam() { return Label("M", 90); }
  static std::string Hud(int n) { return Label("M", 90 + n); }
  static std::string Cancel(int n) { return Label("M", 92 + n); }
  static std::string AutoTurn() { return Label("M", 95); }
  static std::string V(int n) { return Label("V", n); }

  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // A straight run of steps, each from the last one's Out: a step is a node (its In) or a
  // node's named input ("N037.Turn On"); the first may instead be a trigger ("O019.On Solved").
  void Chain(std::initializer_list<std::string> steps) {
    std::string from;
    bool first = true;
    for (const std::string& step : steps) {
      const size_t dot = step.find('.');
      if (first && dot != std::string::npos) {
        from = step;
      } else {
        if (!first) L(from, dot == std::string::npos ? step + ".In" : step);
        from = step.substr(0, dot) + ".Out";
      }
      first = false;
    }
  }
  // The variables into a node's list socket, in order.
  void Targets(const std::string& node, std::initializer_list<int> rows,
               const char* socket = "Target") {
    for (int row : rows) L(O(row), node + "." + socket);
  }

  // A read into its compare: the trigger runs the read, the compare takes the variable.
  void ReadInto(int read, int variable, const std::string& compare) {
    L(Segment(read) + ".Out", compare + ".In");
    L(V(variable), compare + ".A");
  }

  void RouteRules() {
    // Each rule reads its rings in order and compares each with its segment; a later ring is
    // read only when the earlier test holds. All hold: its junctions open; one fails: they close.
    const std::string finished = ".On Finished Moving";
    // Rule 1: the first ring at 3 opens junction 1.
    L(O(1) + finished, Segment(1) + ".In");
    ReadInto(1, 1, CI(1));
    L(CI(1) + ".Equal", SetLink(1) + ".In");
    L(CI(1) + ".Not Equal", SetLink(2) + ".In");
    // Rule 2: the first ring at 3 and the second at 1 open junction 2.
    for (int row : {2, 3}) L(O(row) + finished, Segment(8) + ".In");
    ReadInto(8, 2, CI(2));
    L(CI(2) + ".Equal", Segment(7) + ".In");
    ReadInto(7, 3, CI(3));
    L(CI(3) + ".Equal", SetLink(3) + ".In");
    for (int c : {2, 3}) L(CI(c) + ".Not Equal", SetLink(4) + ".In");
    // Rule 3: the second ring at 3 and the third at 3 open junction 3.
    for (int row : {4, 5}) L(O(row) + finished, Segment(9) + ".In");
    ReadInto(9, 4, CI(4));
    L(CI(4) + ".Equal", Segment(10) + ".In");
    ReadInto(10, 5, CI(5));
    L(CI(5) + ".Equal", SetLink(6) + ".In");
    for (int c : {4, 5}) L(CI(c) + ".Not Equal", SetLink(5) + ".In");
    // Rule 4: the second ring at 1 opens junction 4.
    L(O(6) + finished, Segment(12) + ".In");
    ReadInto(12, 6, CI(6));
    L(CI(6) + ".Equal", SetLink(7) + ".In");
    L(CI(6) + ".Not Equal", SetLink(8) + ".In");
    // Rule 5: the second ring at 1 and the third at 3 open junction 5.
    for (int row : {7, 8}) L(O(row) + finished, Segment(14) + ".In");
    ReadInto(14, 7, CI(8));
    L(CI(8) + ".Equal", Segment(13) + ".In");
    ReadInto(13, 8, CI(7));
    L(CI(7) + ".Equal", SetLink(10) + ".In");
    for (int c : {8, 7}) L(CI(c) + ".Not Equal", SetLink(9) + ".In");
    // Rule 6: the third ring at 0 opens junction 6; elsewhere it closes junction 7.
    L(O(9) + finished, Segment(15) + ".In");
    ReadInto(15, 9, CI(9));
    L(CI(9) + ".Equal", SetLink(13) + ".In");
    L(CI(9) + ".Not Equal", SetLink(14) + ".In");
    // Rule 7: the fourth ring at 3 opens junction 8.
    L(O(10) + finished, Segment(2) + ".In");
    ReadInto(2, 10, CI(10));
    L(CI(10) + ".Equal", SetLink(16) + ".In");
    L(CI(10) + ".Not Equal", SetLink(15) + ".In");
    // The fourth ring's second rest (row 11) drives nothing. Its check of junction 9 is kept as
    // wired but unreached: the shipped routes rely on junction 9 as the scene and saves hold it.
    ReadInto(3, 18, CI(11));
    L(CI(11) + ".Equal", SetLink(18) + ".In");
    L(CI(11) + ".Not Equal", SetLink(17) + ".In");
    // Rule 8: the fifth ring at 3 opens junction 10.
    L(O(12) + finished, Segment(4) + ".In");
    ReadInto(4, 11, CI(12));
    L(CI(12) + ".Equal", SetLink(19) + ".In");
    L(CI(12) + ".Not Equal", SetLink(20) + ".In");
    // Rules 9, 10, 12 and 13 keep the slider's new notch, each in its own variable.
    const struct {
      int row;
      int variable;
      int compare;
    } notches[4] = {{13, 14, 13}, {14, 15, 14}, {17, 16, 17}, {18, 17, 18}};
    for (const auto& n : notches) {
      L(O(n.row) + ".New Notch", V(n.variable));
      L(O(n.row) + ".NotchChanged", CI(n.compare) + ".In");
      L(V(n.variable), CI(n.compare) + ".A");
    }
    // Rule 9: notch 0 opens junctions 11, 12 and 13.
    Chain({CI(13) + ".Equal", SetLink(21), SetLink(22), SetLink(29)});
    Chain({CI(13) + ".Not Equal", SetLink(23), SetLink(24), SetLink(30)});
    // Rule 10: notch 2 (as last kept) and the fifth ring at 2 open junction 14; a notch other
    // than 2 leaves junction 14 as it is, as the shipped puzzle does.
    L(O(15) + finished, CI(14) + ".In");
    L(CI(14) + ".Equal", Segment(5) + ".In");
    ReadInto(5, 12, CI(15));
    L(CI(15) + ".Equal", SetLink(26) + ".In");
    L(CI(15) + ".Not Equal", SetLink(25) + ".In");
    // Rule 11: the fifth ring at 0 opens junctions 15 and 16.
    L(O(16) + finished, Segment(6) + ".In");
    ReadInto(6, 13, CI(16));
    Chain({CI(16) + ".Equal", SetLink(28), SetLink(37)});
    Chain({CI(16) + ".Not Equal", SetLink(27), SetLink(38)});
    // Rule 12: notch 2 opens junctions 17 to 20.
    Chain({CI(17) + ".Equal", SetLink(32), SetLink(33), SetLink(35), SetLink(39)});
    Chain({CI(17) + ".Not Equal", SetLink(31), SetLink(34), SetLink(36), SetLink(40)});
    // Rule 13: notch 1 opens junction 16.
    L(CI(18) + ".Equal", SetLink(42) + ".In");
    L(CI(18) + ".Not Equal", SetLink(41) + ".In");
    // A ring that starts to turn closes its junctions at once: 2, 3 and 5.
    const std::pair<int, int> closes[6] = {{40, 4}, {41, 4}, {42, 5}, {43, 5}, {44, 9}, {45, 9}};
    for (const auto& [row, link] : closes) L(O(row) + ".On Segment Change", SetLink(link) + ".In");
  }

  void Turntable() {
    // The turntable at rest: five sets of links, each opened on its segment (the last from
    // segment 7 up) and closed otherwise, in turn. Each set's two tests split the segments, so
    // a rest never opens a set and closes it again.
    L(O(39) + ".On Finished Moving", Segment(11) + ".In");
    L(Segment(11) + ".Out", CI(19) + ".In");
    for (int c = 19; c <= 23; ++c) L(V(19), CI(c) + ".A");
    const struct {
      int compare;
      const char* open;
      const char* close;
      std::vector<int> on, off;
    } sets[5] = {{19, ".Equal", ".Not Equal", {55, 56, 68}, {58, 57, 67}},
                 {20, ".Equal", ".Not Equal", {48, 53, 45, 46, 47}, {50, 54, 52, 51, 49}},
                 {21, ".Equal", ".Not Equal", {59, 63}, {60, 64}},
                 {22, ".Equal", ".Not Equal", {61, 66}, {62, 65}},
                 {23, ".Greater or Equal", ".Less", {70, 72}, {69, 71}}};
    for (const auto& set : sets) {
      const std::string next = set.compare < 23 ? CI(set.compare + 1) + ".In" : std::string();
      for (int branch = 0; branch < 2; ++branch) {
        std::string from = CI(set.compare) + (branch == 0 ? set.open : set.close);
        for (int link : branch == 0 ? set.on : set.off) {
          L(from, SetLink(link) + ".In");
          from = SetLink(link) + ".Out";
        }
        if (!next.empty()) L(from, next);
      }
    }
  }

  void Switches() {
    // The slider checks: the first switch's stretch (1, 3) and the second's (2, 4).
    const struct {
      int slider, junction, far;
    } checks[4] = {{119, 69, 123}, {120, 103, 125}, {121, 70, 124}, {122, 104, 126}};
    for (int k = 0; k < 4; ++k) {
      L(O(checks[k].slider), Check(k + 1) + ".Instance");
      L(O(checks[k].junction), Check(k + 1) + ".Point1");
      L(O(checks[k].far), Check(k + 1) + ".Point2");
    }
    // A finger moving a switch: frozen while the slider is on its own stretch, and on the other
    // switch's stretch unless turned far enough (the first to 140 degrees, the second back to 40).
    const struct {
      int touch_row;
      int own, other;
      int cancel;
      int angle, variable, compare;
      const char* frozen;
    } guards[2] = {{35, 1, 4, 1, 1, 20, 1, ".Less"}, {36, 2, 3, 2, 2, 21, 2, ".Greater"}};
    for (const auto& g : guards) {
      L(O(g.touch_row) + ".Touch Move", Check(g.own) + ".In");
      L(Check(g.own) + ".Between", Cancel(g.cancel) + ".In");
      L(Check(g.own) + ".Between", Check(g.other) + ".In");
      L(Check(g.own) + ".NotBetween", Check(g.other) + ".In");
      L(Check(g.other) + ".Between", Angle(g.angle) + ".In");
      L(Angle(g.angle) + ".Out", Of(Kind::kCompareFloat, g.compare) + ".In");
      L(V(g.variable), Of(Kind::kCompareFloat, g.compare) + ".A");
      L(Of(Kind::kCompareFloat, g.compare) + g.frozen, Cancel(g.cancel) + ".In");
    }
    // Solving the first switch closes its junction, solving the second opens its own.
    L(O(37) + ".On Solved", SetLink(11) + ".In");
    L(O(37) + ".On Unsolved", SetLink(12) + ".In");
    L(O(38) + ".On Solved", SetLink(43) + ".In");
    L(O(38) + ".On Unsolved", SetLink(44) + ".In");
  }

  void Drops() {
    // Every drop report keeps the item's name; a valid one tests it against the binding's item.
    for (int k = 0; k < 6; ++k) {
      const std::string row = O(23 + k);
      for (const char* argument : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
        L(row + "." + argument, V(22 + k));
      L(row + ".Valid Item Dropped", Place(k + 1) + ".In");
      L(V(22 + k), Place(k + 1) + ".Object");
    }
  }

  void FirstReceiver() {
    // Filled: the receiver retires, its puzzle item wakes and shows with its companions, the
    // globe plays the receiver's clip while the faces change and the game saves.
    Chain({Place(1) + ".Correct", State(9), State(2), Vis(1) + ".Turn On", Anim(10), Lock(9),
           Unlock(8), Save(7)});
    Targets(State(9), {128});
    Targets(State(2), {139});
    Targets(Vis(1), {202, 140, 205});
    Targets(Anim(10), {192});
    Targets(Lock(9), {182});
    Targets(Unlock(8), {170});
    // Its puzzle item solved: the effect, 1.1 s, the eyepiece off, the item and its companion
    // hidden, the fourth cutscene.
    Chain({O(32) + ".On Solved", Anim(7), Delay(6)});
    Targets(Anim(7), {196});
    Chain({Delay(6) + ".After Delay", Goggles(3), Vis(9) + ".Turn Off", Unlock(7), Cutscene(4)});
    Targets(Vis(9), {32, 206});
    Targets(Unlock(7), {178});
    Targets(Cutscene(4), {186}, "Cutscene");
    Targets(Cutscene(4), {179}, "EndFace");
  }

  void OtherReceivers() {
    // The second and the third receiver filled, each as the first, and each locks the face of
    // the receiver before it.
    const struct {
      int place, retire, receiver_row, wake, item_row, shown;
      std::initializer_list<int> shown_rows;
      int unlock, unlock_row, lock, lock_row, clip, clip_row, save;
    } filled[2] = {{2, 10, 130, 3, 141, 2, {203, 142, 207}, 3, 172, 3, 169, 11, 193, 8},
                   {3, 11, 134, 4, 143, 3, {204, 144, 209}, 5, 174, 5, 171, 12, 194, 9}};
    for (const auto& f : filled) {
      Chain({Place(f.place) + ".Correct", State(f.retire), State(f.wake),
             Vis(f.shown) + ".Turn On", Unlock(f.unlock), Lock(f.lock), Anim(f.clip),
             Save(f.save)});
      Targets(State(f.retire), {f.receiver_row});
      Targets(State(f.wake), {f.item_row});
      for (int row : f.shown_rows) L(O(row), Vis(f.shown) + ".Target");
      Targets(Unlock(f.unlock), {f.unlock_row});
      Targets(Lock(f.lock), {f.lock_row});
      Targets(Anim(f.clip), {f.clip_row});
    }
    // A trial: the item shows in the receiver, whose taking is switched off, with a message;
    // dismissed, the item leaves it and comes back with its own message, and once that is
    // dismissed the receiver takes items again.
    const struct {
      int place, show, object_on, off, off_row, message, hide, object_off, give, on, on_row;
    } trials[3] = {{4, 4, 211, 3, 131, 1, 12, 212, 1, 4, 132},
                   {5, 5, 213, 1, 135, 2, 13, 214, 2, 2, 136},
                   {6, 6, 215, 5, 137, 3, 11, 216, 3, 6, 138}};
    for (const auto& t : trials) {
      Chain({Place(t.place) + ".Correct", Vis(t.show) + ".Turn On",
             Component(t.off) + ".Turn Off", Message(t.message)});
      Targets(Vis(t.show), {t.object_on});
      Targets(Component(t.off), {t.off_row});
      Chain({Message(t.message) + ".On Dismissed", Vis(t.hide) + ".Turn Off", Give(t.give)});
      Targets(Vis(t.hide), {t.object_off});
      L(Give(t.give) + ".On Dismissed", Component(t.on) + ".Turn On");
      Targets(Component(t.on), {t.on_row});
    }
  }

  void Stages() {
    // The second stage: the effect, 1.1 s, the eyepiece off (quietly), its item hidden, the
    // first cutscene.
    Chain({O(19) + ".On Solved", Anim(8), Delay(7)});
    Targets(Anim(8), {197});
    Chain({Delay(7) + ".After Delay", Goggles(1), Vis(7) + ".Turn Off", Unlock(4), Cutscene(1)});
    Targets(Vis(7), {19, 208});
    Targets(Unlock(4), {176});
    Targets(Cutscene(1), {183}, "Cutscene");
    Targets(Cutscene(1), {176}, "EndFace");
    // The third stage: its face locked, the effect, 1.1 s, the eyepiece off with its sound, its
    // objects hidden, the second cutscene.
    Chain({O(20) + ".On Solved", Lock(6), Anim(9), Delay(8)});
    Targets(Lock(6), {173});
    Targets(Anim(9), {198});
    Chain({Delay(8) + ".After Delay", Goggles(2), Vis(8) + ".Turn Off", Cutscene(2)});
    Targets(Vis(8), {145, 210, 217});
    Targets(Cutscene(2), {184}, "Cutscene");
    Targets(Cutscene(2), {181}, "EndFace");
    // The closing stage: the reveal shown and played slowly beside the closing effect; the beam
    // goes off 1.9 s after the solve.
    Chain({O(21) + ".On Solved", Vis(14) + ".Turn On", Anim(6), Anim(14), Delay(1)});
    Targets(Vis(14), {201});
    Targets(Anim(6), {200});
    Targets(Anim(14), {199});
    L(Delay(1) + ".After Delay", Beam() + ".In");
    // The first pickup read: two faces locked, the camera to the closing face.
    Chain({O(22) + ".On Message Dimissed", Lock(1), Focus(2)});
    Targets(Lock(1), {156, 160});
    Targets(Focus(2), {159}, "Face");
    // The second pickup read: the camera back to the globe while, 0.5 s on, the follow-up
    // clip starts.
    Chain({O(29) + ".On Message Dimissed", Focus(3), Delay(2)});
    Targets(Focus(3), {165}, "Face");
    L(Delay(2) + ".After Delay", Anim(3) + ".In");
    Targets(Anim(3), {189});
  }

  void Openings() {
    // The first opening, after the slow move to the closing face: a face locked, the clip, then
    // the pickup woken, its face opened and the camera there.
    Chain({Focus(1) + ".Finished", Lock(2), Anim(1)});
    Targets(Lock(2), {162});
    Targets(Anim(1), {187});
    Chain({Anim(1) + ".Finished", State(1), Unlock(1), Focus(4)});
    Targets(State(1), {148});
    Targets(Unlock(1), {157});
    Targets(Focus(4), {157}, "Face");
    // The second opening: the clip, then the globe's face opened, the hint moved on, a save.
    L(Focus(2) + ".Finished", Anim(2) + ".In");
    Targets(Anim(2), {188});
    Chain({Anim(2) + ".Finished", Unlock(2), Hint(6), Save(3)});
    Targets(Unlock(2), {168});
    Targets(Hint(6), {224});
    // The pickup after the fourth cutscene: back to the globe, and its clip 0.5 s on.
    Chain({O(31) + ".On Message Dimissed", Focus(5), Delay(5)});
    Targets(Focus(5), {166}, "Face");
    L(Delay(5) + ".After Delay", Anim(5) + ".In");
    Targets(Anim(5), {191});
    // Two pickups that point the hints at a receiver.
    L(O(33) + ".On Message Dimissed", Hint(2) + ".In");
    Targets(Hint(2), {133});
    L(O(34) + ".On Message Dimissed", Hint(3) + ".In");
    Targets(Hint(3), {127});
  }

  void Finale() {
    // The developer command runs the finale when its text is the globe's.
    L(std::string(kCommandSource) + ".Button Name", V(28));
    L(std::string(kCommandSource) + ".On Button Pressed", Of(Kind::kCompareString, 1) + ".In");
    L(V(28), Of(Kind::kCompareString, 1) + ".A");
    L(Of(Kind::kCompareString, 1) + ".Same", State(6) + ".In");
    // The final item solved: the dial retired, faces changed, 0.5 s, then the reveal, the HUD
    // away, the finale clip, the dial's own turn, and the third cutscene beside a 4 s block.
    L(O(30) + ".On Solved", State(6) + ".In");
    Chain({State(6), Lock(7), Unlock(6), Delay(4)});
    Targets(State(6), {155});
    Targets(Lock(7), {167, 180});
    Targets(Unlock(6), {161, 163});
    Chain({Delay(4) + ".After Delay", Vis(10) + ".Turn On", Hud(1), Anim(4), AutoTurn(),
           Delay(3), Cutscene(3)});
    Targets(Vis(10), {222, 221, 219, 220, 218});  // the fifth reveal first
    Targets(Anim(4), {190});
    Targets(Cutscene(3), {185}, "Cutscene");
    Targets(Cutscene(3), {164}, "EndFace");
  }

  void Endings() {
    Chain({Cutscene(1) + ".Finished", State(5), Save(1)});
    Targets(State(5), {149});
    Chain({Cutscene(2) + ".Finished", State(7), Save(4)});
    Targets(State(7), {147});
    Chain({Cutscene(3) + ".Finished", Hud(2), Hint(5), Save(5)});
    Targets(Hint(5), {146});
    Chain({Cutscene(4) + ".Finished", State(8), Save(6)});
    Targets(State(8), {150});
    Chain({Anim(3) + ".Finished", Lock(4), Hint(4)});
    Targets(Lock(4), {175});
    Targets(Hint(4), {223});
    Chain({Anim(5) + ".Finished", Lock(8), Hint(1)});
    Targets(Lock(8), {177});
    Targets(Hint(1), {129});
    L(Anim(14) + ".Finished", Focus(1) + ".In");
    Targets(Focus(1), {158}, "Face");
    L(Focus(4) + ".Finished", Save(2) + ".In");
    // The start clip on every enable (the first finds its target not yet bound).
    L(Of(Kind::kGraphEvents, 1) + ".On Graph Enable", Anim(13) + ".In");
    Targets(Anim(13), {195});
    // The way to the external output, kept as wired; no trigger reaches the log.
    L(Of(Kind::kLog, 1) + ".Out", "X001");
  }

  // Each frame, after the shared pass: the fourteen players, then the eight delays, each in
  // node order.
  void FrameOrder() {
    std::vector<std::string> order;
    for (int n = 1; n <= 14; ++n) order.push_back(Anim(n));
    std::vector<std::string> delays;
    for (int n = 1; n <= 8; ++n) delays.push_back(Delay(n));
    auto by_node_order = [](std::vector<std::string>& labels) {
      std::sort(labels.begin(), labels.end());  // "N001".."N141" sort as node order
    };
    by_node_order(order);
    by_node_order(delays);
    order.insert(order.end(), delays.begin(), delays.end());
    g_.UpdateOrder(order);
  }

  CUR_Globe& g_;
  int methods_ = 0;
};

CUR_Globe::CUR_Globe() { Builder(*this).Build(); }

CUR_Globe::~CUR_Globe() = default;

void CUR_Globe::OnStart() {
  ScriptGraph::OnStart();
  EndTrialsLeftBySave();
}

void CUR_Globe::EndTrialsLeftBySave() {
  // A trial runs on its messages, which no save keeps: one saved in its course comes back with
  // its receiver taking items again and the lent item gone from it (the inventory never gave
  // it up). Outside a trial these are already so.
  for (const char* trial : kTrial) {
    engine::GameObject* object = FindNamed(trial);
    if (auto* shown = object != nullptr ? object->GetComponent<VisibilityController>() : nullptr)
      shown->SetVisibleForReason(false, VisibilityReason::kScript);
  }
  for (const char* receiver : {kReceiver[1], kReceiver[2]}) {
    engine::GameObject* object = FindNamed(receiver);
    if (auto* taking = object != nullptr ? object->GetComponent<PuzzleItemReceiveInventory>()
                                         : nullptr)
      taking->SetEnabled(true);
  }
}

}  // namespace cindral::levels
