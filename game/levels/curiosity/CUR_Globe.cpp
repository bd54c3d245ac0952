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
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/CheckPathSliderBetweenPointsNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {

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

}  // namespace

// Declares the graph in its orders: the variables, then the nodes in node order with their
// constants.
class CUR_Globe::Builder {
 public:
  explicit Builder(CUR_Globe& graph) : g_(graph) {}

  void Build() {
    Variables();
    Nodes();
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

  CUR_Globe& g_;
};

CUR_Globe::CUR_Globe() { Builder(*this).Build(); }

CUR_Globe::~CUR_Globe() = default;

}  // namespace cindral::levels
