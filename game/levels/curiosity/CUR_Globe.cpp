#include "game/levels/curiosity/CUR_Globe.h"

#include <cstdio>
#include <string>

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
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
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
constexpr bool kGogglesAudio[4] = {false, false, true, false};
constexpr const char* kAddItem[4] = {nullptr, kFirstReceiverItem, kFirstReceiverItem,
                                     kSecondReceiverItem};

std::string Label(const char* prefix, int n) {
  char text[16];
  std::snprintf(text, sizeof(text), "%s%03d", prefix, n);
  return text;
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
        g_.Node<engine::ToggleComponentNode>(label).Set("Component Name", kTrialComponent);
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
        g_.Node<PlaceInventoryItemNode>(label)
            .Set("CorrectObject", kPlaceCorrect[n])
            .Set("RemoveFromInventory", true)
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
            .Set("Suppress Message", false);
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

  CUR_Globe& g_;
  int methods_ = 0;
};

CUR_Globe::CUR_Globe() { Builder(*this).Build(); }

CUR_Globe::~CUR_Globe() = default;

}  // namespace cindral::levels
