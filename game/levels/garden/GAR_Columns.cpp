#include "game/levels/garden/GAR_Columns.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ParticlesNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/garden/GardenData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/path/PathFollower.h"  // PathSliderPoint.h needs it whole
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/rendering/ScryingPortal.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {
namespace {

using engine::SocketValues;

// One scene object: its name, and the component kind that each of its variables asks of a
// skeleton scene (null: none of its own).
struct SceneObject {
  const char* name;
  int variables;
  const char* kinds[3];
};

constexpr const char* kItem = "PuzzleItemButton";
constexpr const char* kFace = "Face";
constexpr const char* kShown = "VisibilityController";
constexpr const char* kAnimated = "Animation";
constexpr const char* kReactive = "GogglesReactiveBase";
constexpr const char* kGroup = "ObjectGroupToggle";
constexpr const char* kParticles = "ParticleSystem";
constexpr const char* kPoint = "PathSliderPoint";
constexpr const char* kNetwork = "PathSliderNetwork";
constexpr const char* kSlider = "PuzzleItemCollidingSlider";
constexpr const char* kSound = "AudioEventSource";
constexpr const char* kCutscene = "Cutscene";
constexpr const char* kHinted = "HintLink";

// The objects in the order the hook-up first looks each one up (1-95). The six variables of the
// controller's object are the HUD calls' targets.
constexpr SceneObject kObjects[GAR_Columns::kObjectCount + 1] = {
    {nullptr, 0, {}},
    {garden::kControllerObject, 6, {}},                       // 1
    {"GAR_ColItem02", 2, {kItem, kItem}},                     // 2
    {"GAR_ColItem03", 2, {kItem, kItem}},                     // 3
    {garden::kColumnsFirstItem, 1, {kItem}},                  // 4 stage A's first item
    {"GAR_ColProp05", 1, {kShown}},                           // 5
    {"GAR_ColProp06", 1, {kShown}},                           // 6
    {"GAR_ColProp07", 1, {kShown}},                           // 7
    {"GAR_ColProp08", 1, {kShown}},                           // 8
    {"GAR_ColFace09", 2, {kFace, kFace}},                     // 9
    {"GAR_ColFace10", 2, {kReactive, kFace}},                 // 10
    {garden::kColumnsLateAnimated, 1, {kAnimated}},           // 11
    {"GAR_ColProp12", 2, {kShown, kShown}},                   // 12
    {"GAR_ColItem13", 2, {kItem, kItem}},                     // 13 stage A's second item
    {"GAR_ColFace14", 1, {kFace}},                            // 14
    {"GAR_ColFace15", 2, {kReactive, kFace}},                 // 15
    {"GAR_ColItem16", 3, {kItem, kItem, kItem}},              // 16
    {"GAR_ColProp17", 1, {kShown}},                           // 17
    {"GAR_ColItem18", 3, {kItem, kItem, kItem}},              // 18
    {"GAR_ColFace19", 2, {kFace, kFace}},                     // 19
    {"GAR_ColItem20", 3, {kItem, kItem, kItem}},              // 20 stage B's second item
    {"GAR_ColProp21", 1, {kShown}},                           // 21
    {"GAR_ColProp22", 1, {kShown}},                           // 22
    {"GAR_ColProp23", 1, {kShown}},                           // 23
    {"GAR_ColFace24", 1, {kFace}},                            // 24
    {"GAR_ColProp25", 2, {kShown, kShown}},                   // 25
    {"GAR_ColProp26", 2, {kAnimated, kAnimated}},             // 26
    {"GAR_ColProp27", 2, {kAnimated, kAnimated}},             // 27
    {"GAR_ColProp28", 2, {kAnimated, kShown}},                // 28
    {"GAR_ColGroup29", 2, {kGroup, kParticles}},              // 29
    {"GAR_ColProp30", 1, {kAnimated}},                        // 30
    {"GAR_ColGroup31", 1, {kGroup}},                          // 31
    {"GAR_ColPoint32", 1, {kPoint}},                          // 32
    {"GAR_ColPoint33", 1, {kPoint}},                          // 33
    {"GAR_ColItem34", 2, {kItem, kHinted}},                   // 34 stage B's first item
    {"GAR_ColProp35", 1, {kAnimated}},                        // 35
    {"GAR_ColCamPoint36", 1, {}},                             // 36
    {"GAR_ColLink37", 1, {kNetwork}},                         // 37
    {"GAR_ColLink38", 1, {kNetwork}},                         // 38
    {"GAR_ColLink39", 2, {kNetwork, kNetwork}},               // 39
    {"GAR_ColLink40", 2, {kNetwork, kNetwork}},               // 40
    {"GAR_ColSlider41", 2, {kSlider, kSlider}},               // 41
    {"GAR_ColSlider42", 2, {kSlider, kSlider}},               // 42
    {"GAR_ColLink43", 1, {kNetwork}},                         // 43
    {"GAR_ColLink44", 1, {kNetwork}},                         // 44
    {"GAR_ColItem45", 2, {kItem, kHinted}},                   // 45 stage C's first item
    {"GAR_ColItem46", 2, {kItem, kItem}},                     // 46 stage C's second item
    {"GAR_ColItem47", 1, {kItem}},                            // 47
    {"GAR_ColItem48", 1, {kItem}},                            // 48
    {"GAR_ColItem49", 1, {kItem}},                            // 49
    {"GAR_ColCamPoint50", 1, {}},                             // 50
    {"GAR_ColPoint51", 1, {kPoint}},                          // 51
    {"GAR_ColProp52", 1, {kShown}},                           // 52
    {"GAR_ColProp53", 1, {kShown}},                           // 53
    {"GAR_ColProp54", 1, {kAnimated}},                        // 54
    {"GAR_ColProp55", 2, {kShown, kShown}},                   // 55
    {"GAR_ColFace56", 1, {kFace}},                            // 56
    {"GAR_ColCamPoint57", 1, {}},                             // 57
    {"GAR_ColProp58", 2, {kAnimated, kAnimated}},             // 58
    {garden::kScryingBowlItemA, 3, {kItem, kShown, kShown}},  // 59
    {"GAR_ColSound60", 1, {kSound}},                          // 60
    {"GAR_ColSound61", 1, {kSound}},                          // 61
    {"GAR_ColSound62", 1, {kSound}},                          // 62
    {garden::kScryingPortal, 1, {"ScryingPortal"}},           // 63
    {garden::kScryingBowlItemB, 1, {kItem}},                  // 64
    {"GAR_ColProp65", 1, {kShown}},                           // 65
    {"GAR_ColProp66", 1, {kShown}},                           // 66
    {"GAR_ColProp67", 1, {kAnimated}},                        // 67
    {"GAR_ColProp68", 2, {kShown, kShown}},                   // 68
    {"GAR_ColProp69", 2, {kShown, kShown}},                   // 69
    {"GAR_ColProp70", 2, {kShown, kShown}},                   // 70
    {"GAR_ColProp71", 2, {kShown, kShown}},                   // 71
    {"GAR_ColProp72", 2, {kShown, kShown}},                   // 72
    {"GAR_ColProp73", 2, {kShown, kShown}},                   // 73
    {"GAR_ColFace74", 2, {kReactive, kFace}},                 // 74
    {"GAR_ColFace75", 2, {kFace, kFace}},                     // 75
    {"GAR_ColProp76", 1, {kShown}},                           // 76
    {"GAR_ColProp77", 1, {kShown}},                           // 77
    {"GAR_ColProp78", 1, {kShown}},                           // 78
    {"GAR_ColProp79", 1, {kShown}},                           // 79
    {"GAR_ColProp80", 1, {kShown}},                           // 80
    {"GAR_ColProp81", 1, {kShown}},                           // 81
    {"GAR_ColFace82", 1, {kFace}},                            // 82
    {"GAR_ColCutscene83", 1, {kCutscene}},                    // 83
    {"GAR_ColCutscene84", 1, {kCutscene}},                    // 84
    {"GAR_ColCutscene85", 1, {kCutscene}},                    // 85
    {"GAR_ColProp86", 1, {kAnimated}},                        // 86
    {"GAR_ColProp87", 1, {kAnimated}},                        // 87
    {"GAR_ColProp88", 1, {kAnimated}},                        // 88
    {garden::kBowlFace, 1, {kHinted}},                        // 89 a hint target
    {"GAR_ColProp90", 1, {kAnimated}},                        // 90
    {"GAR_ColProp91", 1, {kAnimated}},                        // 91
    {"GAR_ColProp92", 1, {kAnimated}},                        // 92
    {"GAR_ColProp93", 1, {kAnimated}},                        // 93
    {"GAR_ColProp94", 1, {kAnimated}},                        // 94
    {"GAR_ColSound95", 3, {kSound, kSound, kSound}},          // 95 the white flashes' sound
};

constexpr int CountVariables() {
  int n = 0;
  for (const SceneObject& object : kObjects) n += object.variables;
  return n;
}
static_assert(CountVariables() == GAR_Columns::kObjectVariableCount);

// The clips of the "Play Saved Animation" nodes: each plays its own, except for four that two
// or three nodes share; the looping clip on O92 bears that object's name.
constexpr const char* kClipP = "GAR_ColClipP";
constexpr const char* kClipR = "GAR_ColClipR";
constexpr const char* kClipS = "GAR_ColClipS";
constexpr const char* kClipT = "GAR_ColClipT";

// Clip nodes: target variable (0: none linked), clip, wrap mode, whether other clips stop,
// whether input is blocked while it plays, speed.
struct ClipNode {
  int n;
  int target;    // object
  int variable;  // of the object
  const char* clip;
  int wrap;
  bool stop_other;
  bool block;
  float speed;
};
constexpr ClipNode kClipNodes[] = {
    {6, 11, 1, "GAR_ColClip06", 0, true, true, 1},
    {22, 35, 1, "GAR_ColClip22", 0, true, true, 1},
    {33, 26, 1, "GAR_ColClip33", 0, true, true, 1},
    {34, 26, 1, "GAR_ColClip34", 2, true, false, 1},
    {35, 27, 1, "GAR_ColClip35", 2, true, false, 1},
    {37, 27, 1, "GAR_ColClip37", 0, true, true, 1},
    {40, 30, 1, kClipP, 0, true, true, 1},
    {41, 28, 1, kClipP, 0, true, true, 1},
    {45, 54, 1, "GAR_ColClip45", 0, true, true, 1},
    {54, 58, 1, kClipR, 0, true, false, 1},
    {63, 67, 1, "GAR_ColClip63", 0, false, true, 1},
    {69, 26, 2, "GAR_ColClip69", 0, false, true, 1},
    {73, 27, 2, "GAR_ColClip73", 0, false, true, 1},
    {78, 67, 1, "GAR_ColClip78", 2, true, false, 1},
    {85, 86, 1, kClipS, 0, true, true, 1},
    {86, 87, 1, kClipS, 0, true, true, 1},
    {87, 88, 1, kClipS, 0, true, true, 1},
    {88, 26, 2, kClipT, 2, true, false, 1},
    {89, 0, 0, kClipT, 2, true, false, 1},  // no target is linked: it animates nothing
    {92, 58, 2, kClipR, 0, true, true, 1000},
    {94, 92, 1, "GAR_ColProp92", 2, true, false, 1},
    {95, 91, 1, "GAR_ColClip95", 2, true, false, 1},
    {96, 90, 1, "GAR_ColClip96", 2, true, false, 1},
    {98, 93, 1, "GAR_ColClip98", 2, true, false, 1},
    {99, 94, 1, "GAR_ColClip99", 2, true, false, 1},
};

constexpr const char* kCheckpoints[GAR_Columns::kCheckpointCount + 1] = {
    nullptr,
    "GAR_ColumnAOpened",  // 1 (N101): stage A's second item active
    "GAR_ColumnADone",    // 2 (N102)
    "GAR_ColumnBOpened",  // 3 (N103)
    "GAR_ColumnBDone",    // 4 (N104)
    "GAR_ColumnCOpened",  // 5 (N105)
    "GAR_ColumnCDone",    // 6 (N106)
};

// The node classes by number.
enum class Kind {
  kLog,
  kWait,
  kFocus,
  kLock,
  kUnlock,
  kClip,
  kShow,
  kFade,
  kGoggles,
  kState,
  kHint,
  kCutscene,
  kCheckpoint,
  kSound,
  kAnd,
  kSetBool,
  kCompare,
  kParticles,
};
// The nodes of each class by number; the rest are "Play Saved Animation" nodes.
Kind KindOf(int n) {
  static const std::vector<std::pair<Kind, std::vector<int>>> kKinds = {
      {Kind::kLog, {1}},
      {Kind::kWait, {2, 8, 13, 14, 19, 26, 30, 31, 32, 36, 44, 49, 51, 52, 84, 100}},
      {Kind::kFocus, {3, 18, 42}},
      {Kind::kLock, {4, 20, 66, 70, 72, 79, 82}},
      {Kind::kUnlock, {5, 23, 75}},
      {Kind::kShow, {7, 10, 21, 28, 38, 39, 43, 50, 56, 64, 65, 67, 68, 71, 74, 91, 97}},
      {Kind::kFade, {9, 12, 25, 27, 46, 48}},
      {Kind::kGoggles, {11, 24, 47}},
      {Kind::kState, {15, 16, 17, 29, 55, 76, 77}},
      {Kind::kHint, {60, 61, 90}},
      {Kind::kCutscene, {80, 81, 83}},
      {Kind::kCheckpoint, {101, 102, 103, 104, 105, 106}},
      {Kind::kSound, {57, 58, 59, 107, 108, 109}},
      {Kind::kAnd, {110, 114, 119}},
      {Kind::kSetBool, {111, 112, 113, 115, 116, 117, 118}},
      {Kind::kCompare, {62, 93}},
      {Kind::kParticles, {53}},
  };
  for (const auto& [kind, nodes] : kKinds)
    if (std::find(nodes.begin(), nodes.end(), n) != nodes.end()) return kind;
  return Kind::kClip;
}

// The delays, in seconds.
float DelayOf(int n) {
  static const std::pair<int, float> kDelays[] = {
      {2, 0.7f},  {8, 1.7f},  {13, 1.5f},  {14, 1.5f},  {19, 0.7f}, {26, 2.5f},
      {30, 1.1f}, {31, 1.2f}, {32, 15.0f}, {36, 15.0f}, {44, 0.7f}, {49, 0.8f},
      {51, 2.5f}, {52, 1.0f}, {84, 16.0f}, {100, 7.5f},
  };
  for (const auto& [delay, seconds] : kDelays)
    if (delay == n) return seconds;
  return 0.0f;
}

const ClipNode* ClipNodeOf(int n) {
  for (const ClipNode& c : kClipNodes)
    if (c.n == n) return &c;
  return nullptr;
}

}  // namespace

const char* GAR_Columns::ObjectName(int o) {
  return o >= 1 && o <= kObjectCount ? kObjects[o].name : "";
}

int GAR_Columns::VariableCount(int o) {
  return o >= 1 && o <= kObjectCount ? kObjects[o].variables : 0;
}

std::string GAR_Columns::VariableLabel(int o, int k) {
  if (k < 1 || k > VariableCount(o)) return std::string();
  return engine::NumberedLabel("O", o) + "_" + std::to_string(k);
}

std::string GAR_Columns::NodeLabel(int n) {
  if (n < 1 || n > kNodeCount) return std::string();
  return engine::NumberedLabel("N", n);
}

const char* GAR_Columns::ClipName(int n) {
  const ClipNode* c = ClipNodeOf(n);
  return c != nullptr ? c->clip : "";
}

int GAR_Columns::ClipTarget(int n) {
  const ClipNode* c = ClipNodeOf(n);
  return c != nullptr ? c->target : 0;
}

const char* GAR_Columns::Checkpoint(int k) {
  return k >= 1 && k <= kCheckpointCount ? kCheckpoints[k] : "";
}

// Declares the graph in its orders: the HUD calls' targets, the shared pass, the other object
// variables, the variables, the nodes N1-N119, the direct calls, then the wiring of each entry.
class GAR_Columns::Builder {
 public:
  explicit Builder(GAR_Columns& graph) : g_(graph) {}

  void Build() {
    Bindings();
    Variables();
    Nodes();
    StageA();
    StageB();
    StageC();
    Shortcuts();
    Sliders();
  }

 private:
  static std::string N(int n) { return NodeLabel(n); }
  static std::string O(int o, int k = 1) { return VariableLabel(o, k); }

  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  void Targets(int n, std::initializer_list<std::pair<int, int>> objects) {
    for (const auto& [o, k] : objects) L(O(o, k), N(n) + ".Target");
  }
  // A straight run from an event or output: each later step goes on from the "Out" of the one
  // before. A step is a node input ("N007.Turn Off") or a direct call ("M003").
  void Run(std::initializer_list<std::string> steps) {
    std::string previous;
    for (const std::string& step : steps) {
      if (previous.empty()) {
        previous = step;
        continue;
      }
      L(previous, step);
      previous = step.substr(0, step.find('.')) + ".Out";
    }
  }
  static std::string In(int n) { return N(n) + ".In"; }

  // A direct call on a binding; labels run M001, M002, ... in declaration order.
  template <class C, class F>
  engine::ScriptGraph::NodeDecl Call(const std::string& binding, F call) {
    const std::string label = engine::NumberedLabel("M", ++methods_);
    last_ = label;
    return g_.Method<C>(label, binding, call);
  }
  std::string CancelTouches(int o) {
    Call<TouchInterface>(O(o),
                         [](TouchInterface& t, const SocketValues&) { t.CancelAllTouches(); });
    return last_;
  }
  // HUD call k (1-6) on its own variable of the controller's object.
  std::string Hud(int k, bool visible) {
    Call<CindralController>(O(1, k), [](CindralController&, const SocketValues& s) {
      CindralController::SetHudVisible(s.Bool(0));
    }).Set("Visible", visible);
    return last_;
  }
  // Link 0 of a network, to a constant or (flag non-empty) to a graph flag.
  std::string SetLink(int o, int k, bool enabled, const std::string& flag = std::string()) {
    Call<PathSliderNetwork>(O(o, k),
                            [](PathSliderNetwork& network, const SocketValues& s) {
                              network.SetLink(s.Int(0), s.Bool(1));
                            })
        .Set("Index", 0)
        .Set("Enabled", enabled);
    if (!flag.empty()) L(flag, last_ + ".Enabled");
    return last_;
  }
  std::string Useable(int o) {
    Call<PathSliderPoint>(O(o), [](PathSliderPoint& point, const SocketValues& s) {
      point.SetUseable(s.Bool(0));
    }).Set("Useable", true);
    return last_;
  }
  std::string ActivateAll(int o) {
    Call<ObjectGroupToggle>(
        O(o), [](ObjectGroupToggle& group, const SocketValues&) { group.ActivateAll(); });
    return last_;
  }
  std::string RegisterPortal() {
    Call<ScryingPortal>(
        O(63), [](ScryingPortal& portal, const SocketValues&) { portal.RegisterGogglesEvents(); });
    return last_;
  }
  std::string EnableAndSync(int o) {
    Call<GogglesReactiveBase>(
        O(o), [](GogglesReactiveBase& reactive, const SocketValues&) { reactive.EnableAndSync(); });
    return last_;
  }
  // The component's own disable step, called directly: it stops the eyepiece reaction.
  std::string StopReacting(int o) {
    Call<GogglesReactiveBase>(
        O(o), [](GogglesReactiveBase& reactive, const SocketValues&) { reactive.StopListening(); });
    return last_;
  }
  // A slider query whose result goes to the flag and to its cache; a slider missing its
  // component leaves the step's last result, which both keep.
  std::string SliderQuery(int o, bool at_end, const char* flag, const char* cache) {
    if (at_end) {
      Call<PuzzleItemCollidingSlider>(
          O(o, 2), [](PuzzleItemCollidingSlider& s, const SocketValues&) { return s.IsAtEnd(); });
    } else {
      Call<PuzzleItemCollidingSlider>(
          O(o, 2), [](PuzzleItemCollidingSlider& s, const SocketValues&) { return s.IsAtStart(); });
    }
    L(last_ + ".Result", cache);
    L(last_ + ".Result", flag);
    return last_;
  }
  // "Set Bool" n sets its flag, then the stage's gate tests its flags.
  void SetFlag(int n, const char* flag, int gate) {
    L(N(n) + ".Target", flag);
    L(N(n) + ".Out", In(gate));
  }
  // A gate over its flags: when all are set, the HUD call and the checkpoint.
  void Gate(int gate, std::initializer_list<const char*> flags, const std::string& hud,
            int checkpoint) {
    for (const char* flag : flags) L(flag, N(gate) + ".Bools");
    L(N(gate) + ".Result", hud);
    L(hud + ".Out", In(checkpoint));
  }

  void Bindings() {
    // The HUD calls' targets are looked up first, then the developer subscriptions.
    for (int k = 1; k <= 6; ++k) g_.Bind(O(1, k), ObjectName(1));
    g_.SharedEventsHere();
    g_.BindShared("D001", engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    g_.BindShared("D002", engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    for (int o = 2; o <= kObjectCount; ++o) {
      for (int k = 1; k <= kObjects[o].variables; ++k) {
        auto binding = g_.Bind(O(o, k), ObjectName(o));
        if (const char* kind = kObjects[o].kinds[k - 1]) binding.Kind(kind);
        if (k != 1) continue;
        // The six items whose solving the stages hear (the event component is added when
        // missing), and the two sliders (only looked up).
        if (o == 4 || o == 13 || o == 34 || o == 20 || o == 45 || o == 46)
          binding.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"});
        if (o == 41 || o == 42) binding.Events<PuzzleItemCollidingSlider>();
      }
    }
  }

  void Variables() {
    for (const char* flag : kFlags) g_.Var(flag, false);
    g_.Var(kSecondSliderAtStart, false);
    g_.Var(kFirstSliderAtEnd, false);
    g_.Var(kSecondSliderAtStartCache, false);
    g_.Var(kFirstSliderAtEndCache, false);
    // The developer commands' texts, each copied from its event.
    for (const char* text : {"DebugText1", "DebugText2", "EventText1", "EventText2"})
      g_.Var(text, std::string());
  }

  void Nodes();
  void StageA();
  void StageB();
  void StageC();
  void Shortcuts();
  void Sliders();

  GAR_Columns& g_;
  int methods_ = 0;
  std::string last_;
};

// N1-N119 with their constant inputs, in creation order.
void GAR_Columns::Builder::Nodes() {
  for (int n = 1; n <= kNodeCount; ++n) {
    const std::string label = N(n);
    switch (KindOf(n)) {
      case Kind::kLog:
        // Nothing leads here; its output would raise the external output.
        g_.Node<engine::LogNode>(label).Set("Prefix", std::string()).Set("Postfix", std::string());
        break;
      case Kind::kWait:
        g_.Node<WaitNode>(label)
            .Set("Duration", DelayOf(n))
            .Set("Single Frame", false)
            .Set("Block Input", true);
        break;
      case Kind::kFocus:
        g_.Node<FocusOnFaceNode>(label)
            .Set("Speed Factor", 0.03f)
            .Set("Calculate cam radius", false)
            .Set("Block Physical Input", true)
            .Set("Play zoom audio", false);
        break;
      case Kind::kLock:
        g_.Node<LockFaceNode>(label);
        break;
      case Kind::kUnlock:
        g_.Node<UnlockFaceNode>(label);
        break;
      case Kind::kClip: {
        const ClipNode& c = *ClipNodeOf(n);
        g_.Node<PlaySavedAnimationNode>(label)
            .Set("Animation", std::string(c.clip))
            .Set("Speed Factor", c.speed)
            .Set("Wrap Mode", c.wrap)
            .Set("Stop Other Animation", c.stop_other)
            .Set("Block Input While Playing", c.block)
            .Set("Should Save", true);
        if (c.target != 0) L(O(c.target, c.variable), label + ".Target");
        break;
      }
      case Kind::kShow:
        g_.Node<ToggleVisibilityNode>(label);
        break;
      case Kind::kFade: {
        const bool out = n == 9 || n == 27 || n == 48;
        auto fade = g_.Node<FadeNode>(label).Set("Time", out ? 0.2f : 0.3f);
        if (out) fade.Set("Colour", engine::Color(1, 1, 1, 1));
        break;
      }
      case Kind::kGoggles:
        // The eyepiece goes off silently.
        g_.Node<ToggleGogglesNode>(label).Set("Enabled", false).Set("Play Audio", false);
        break;
      case Kind::kState: {
        const bool active = n == 15 || n == 17 || n == 55 || n == 76;
        g_.Node<SetPuzzleStateNode>(label).Set("State", active ? 2 : 0);
        break;
      }
      case Kind::kHint:
        g_.Node<SetHintAvailableNode>(label).Set("Available", true).Set("Reset Hint Timer", true);
        break;
      case Kind::kCutscene:
        g_.Node<TriggerCutsceneNode>(label);
        break;
      case Kind::kCheckpoint:
        g_.Node<SaveProgressAndCheckpointNode>(label)
            .Set("With Checkpoint", std::string(Checkpoint(n - 100)))
            .Set("Plus Dev Save", false);
        break;
      case Kind::kSound:
        g_.Node<PlayAudioEventSourceNode>(label);
        break;
      case Kind::kAnd:
        g_.Node<LogicalAndNode>(label);
        break;
      case Kind::kSetBool:
        g_.Node<engine::SetBoolNode>(label);
        break;
      case Kind::kCompare:
        g_.Node<engine::CompareStringNode>(label).Set(
            "B", std::string(n == 62 ? kCommandFinish : kCommandFirstSecondItem));
        break;
      case Kind::kParticles:
        g_.Node<engine::ParticlesNode>(label).Set("Clear Particles", false);
        break;
    }
  }
  g_.ExternalOutput("X001", kExternalOutput);
  L(N(1) + ".Out", "X001");

  // The camera moves: face and transition point.
  L(O(9), N(3) + ".Face");
  L(O(57), N(3) + ".Transition Transform");
  L(O(19), N(18) + ".Face");
  L(O(36), N(18) + ".Transition Transform");
  L(O(75), N(42) + ".Face");
  L(O(50), N(42) + ".Transition Transform");
  // The cutscenes and the faces they end on; none has an end transform.
  L(O(83), N(80) + ".Cutscene");
  L(O(14), N(80) + ".EndFace");
  L(O(84), N(81) + ".Cutscene");
  L(O(24), N(81) + ".EndFace");
  L(O(85), N(83) + ".Cutscene");
  L(O(56), N(83) + ".EndFace");

  // Faces locked and unlocked.
  Targets(4, {{9, 2}});
  Targets(20, {{19, 2}});
  Targets(66, {{10, 2}});
  Targets(70, {{15, 2}});
  Targets(72, {{75, 2}});
  Targets(79, {{82, 1}});
  Targets(82, {{74, 2}});
  Targets(5, {{10, 2}});
  Targets(23, {{15, 2}});
  Targets(75, {{74, 2}});

  // What is hidden, shown and toggled.
  Targets(7, {{12, 1}, {5, 1}, {7, 1}, {80, 1}});
  Targets(21, {{70, 1}});
  Targets(43, {{66, 1}, {53, 1}, {55, 1}, {76, 1}});
  Targets(65, {{69, 2}});
  Targets(68, {{17, 1}, {23, 1}, {25, 2}, {78, 1}});
  Targets(74, {{72, 2}});
  Targets(38, {{30, 1}});
  Targets(39, {{28, 1}});
  Targets(56, {{59, 2}});
  Targets(64, {{69, 1}, {68, 2}, {6, 1}, {8, 1}, {81, 1}});
  Targets(67, {{22, 1}, {21, 1}, {71, 2}, {70, 2}, {79, 1}});
  Targets(71, {{65, 1}, {52, 1}, {72, 1}, {73, 2}, {77, 1}});
  Targets(91, {{59, 3}});
  Targets(10, {{12, 2}, {68, 1}});
  Targets(28, {{25, 1}, {71, 1}});
  Targets(50, {{55, 2}, {73, 1}});
  Targets(97, {{28, 2}});

  // Puzzle states, hints, sounds and particles.
  Targets(15, {{2, 1}, {3, 1}, {13, 2}});
  Targets(16, {{3, 2}, {2, 2}});
  Targets(17, {{18, 1}, {16, 1}, {20, 2}});
  Targets(29, {{16, 2}, {18, 2}});
  Targets(55, {{59, 1}, {64, 1}});
  Targets(76, {{49, 1}, {47, 1}, {48, 1}, {46, 2}});
  Targets(77, {{18, 3}, {16, 3}, {20, 3}});
  Targets(60, {{34, 2}});
  Targets(61, {{45, 2}});
  Targets(90, {{89, 1}});
  Targets(57, {{60, 1}});
  Targets(58, {{61, 1}});
  Targets(59, {{62, 1}});
  Targets(107, {{95, 1}});
  Targets(108, {{95, 2}});
  Targets(109, {{95, 3}});
  Targets(53, {{29, 2}});
}

// Stage A: items O4 and O13, gate N110 over F2 and F1.
void GAR_Columns::Builder::StageA() {
  // A1: O4 solved.
  Run({O(4) + ".On Solved", CancelTouches(4), In(79), N(7) + ".Turn Off", N(64) + ".Turn On",
       In(57), In(2)});
  // A2: the camera to O9's face while O11 plays.
  Run({N(2) + ".After Delay", In(3), In(6)});
  // A3: O67 loops, and plays its clip over the loop.
  Run({N(6) + ".Finished", In(78), In(63)});
  // A4: the hand-over to O10's face and the stage's second part.
  Run({N(63) + ".Finished", N(65) + ".Turn Off", In(4), In(5), EnableAndSync(10), In(15), In(101)});
  // A5: O13 solved (also the second developer shortcut).
  Run({O(13) + ".On Solved", In(16), In(66), StopReacting(10), In(8)});
  // A6-A8: the white flash with its sound; under the white the eyepiece goes off and two
  // objects swap.
  Run({N(8) + ".After Delay", N(9) + ".FadeOut", In(107)});
  Run({N(9) + ".FadeOutFinished", In(11), N(10) + ".Toggle", N(12) + ".FadeIn"});
  Run({N(12) + ".FadeInFinished", In(13)});
  // A9-A11: O86's clip, then the HUD hidden for the cutscene, the long wait beside it.
  Run({N(13) + ".After Delay", In(85)});
  Run({N(85) + ".Finished", In(14)});
  Run({N(14) + ".After Delay", In(32), Hud(1, false), In(80)});
  // A12-A14: the reward, then F2.
  Run({N(32) + ".After Delay", N(38) + ".Turn On", In(40)});
  Run({N(40) + ".Finished", ActivateAll(31), In(33)});
  Run({N(33) + ".Finished", In(34), In(96), In(95), Useable(32), Useable(33), In(60),
       N(112) + ".Set True"});
  SetFlag(112, "F2", 110);
  // A15: the cutscene over, F1.
  Run({N(80) + ".Finished", N(111) + ".Set True"});
  SetFlag(111, "F1", 110);
  Gate(110, {"F2", "F1"}, Hud(4, true), 102);
}

// Stage B: items O34 and O20, gate N114 over F3, F4 and F5.
void GAR_Columns::Builder::StageB() {
  // B1: O34 solved.
  Run({O(34) + ".On Solved", CancelTouches(34), N(68) + ".Turn Off", N(67) + ".Turn On", In(58),
       In(19)});
  // B2: the camera to O19's face while O35 plays.
  Run({N(19) + ".After Delay", In(18), In(22)});
  // B3: O26 loops clip T, and plays its clip over the loop.
  Run({N(22) + ".Finished", In(88), In(69)});
  // B4: O70 hidden; its "Turned Off" is B5, within the same step.
  Run({N(69) + ".Finished", N(21) + ".Turn Off"});
  // B5: the hand-over to O15's face and the stage's second part.
  Run({N(21) + ".Turned Off", In(20), In(23), EnableAndSync(15), In(17), In(103)});
  // B6: O20 solved.
  Run({O(20) + ".On Solved", In(29), In(70), StopReacting(15), In(26)});
  // B7-B9: the white flash.
  Run({N(26) + ".After Delay", N(27) + ".FadeOut", In(108)});
  Run({N(27) + ".FadeOutFinished", In(24), N(28) + ".Toggle", N(25) + ".FadeIn"});
  Run({N(25) + ".FadeInFinished", In(31)});
  // B10-B12: O87's clip, then the HUD hidden for the cutscene, two waits beside it.
  Run({N(31) + ".After Delay", In(86)});
  Run({N(86) + ".Finished", In(30)});
  Run({N(30) + ".After Delay", In(36), In(100), Hud(2, false), In(81)});
  // B13-B15: the reward, then F3.
  Run({N(36) + ".After Delay", N(39) + ".Turn On", In(41)});
  Run({N(41) + ".Finished", ActivateAll(29), In(37)});
  Run({N(37) + ".Finished", In(35), Useable(51), In(61), N(113) + ".Set True"});
  SetFlag(113, "F3", 114);
  // B16: O92's loop, then F4.
  Run({N(100) + ".After Delay", In(94), N(115) + ".Set True"});
  SetFlag(115, "F4", 114);
  // B17: the cutscene over, F5.
  Run({N(81) + ".Finished", N(116) + ".Set True"});
  SetFlag(116, "F5", 114);
  Gate(114, {"F3", "F4", "F5"}, Hud(5, true), 104);
}

// Stage C: items O45 and O46, gate N119 over F7 and F6.
void GAR_Columns::Builder::StageC() {
  // C1: O45 solved.
  Run({O(45) + ".On Solved", CancelTouches(45), N(43) + ".Turn Off", N(71) + ".Turn On", In(59),
       In(44)});
  // C2: the camera to O75's face while O54 plays.
  Run({N(44) + ".After Delay", In(42), In(45)});
  // C3: N89 plays clip T on nothing; O27 plays its clip.
  Run({N(45) + ".Finished", In(89), In(73)});
  // C4: O72 hidden; its "Turned Off" is C5, within the same step.
  Run({N(73) + ".Finished", N(74) + ".Turn Off"});
  // C5: the hand-over to O74's face and the stage's second part.
  Run({N(74) + ".Turned Off", In(72), In(75), EnableAndSync(74), In(76), In(105)});
  // C6: O46 solved; stage B's items are disabled whatever stage B has reached.
  Run({O(46) + ".On Solved", In(77), In(82), StopReacting(74), In(51)});
  // C7-C9: the white flash; the HUD goes under the white and O29's particles stop.
  Run({N(51) + ".After Delay", N(48) + ".FadeOut", In(109)});
  Run({N(48) + ".FadeOutFinished", In(47), Hud(3, false), N(50) + ".Toggle",
       N(53) + ".Stop Emitting", N(46) + ".FadeIn"});
  Run({N(46) + ".FadeInFinished", In(49)});
  // C10-C12: O88's clip, then the cutscene with the long wait beside it.
  Run({N(49) + ".After Delay", In(87)});
  Run({N(87) + ".Finished", In(52)});
  Run({N(52) + ".After Delay", N(97) + ".Toggle", In(84), In(83)});
  // C13: the reward, then the steps of D1b.
  Run({N(84) + ".After Delay", N(56) + ".Turn On", In(54), In(98), In(99), In(55)});
  // D1b (also after the first developer shortcut's clip): the scrying bowl's items active, its
  // portal armed, the next hint, F7.
  L(N(92) + ".Finished", In(55));
  Run({N(55) + ".Out", RegisterPortal(), In(90), N(118) + ".Set True"});
  SetFlag(118, "F7", 119);
  // C14: the cutscene over, F6.
  Run({N(83) + ".Finished", N(117) + ".Set True"});
  SetFlag(117, "F6", 119);
  Gate(119, {"F7", "F6"}, Hud(6, true), 106);
}

// Two developer subscriptions on one component: every command runs both handlers, each with
// its own copy of the text.
void GAR_Columns::Builder::Shortcuts() {
  L("D001.Button Name", "EventText1");
  L("D001.Button Name", "DebugText1");
  L("DebugText1", N(62) + ".A");
  Run({"D001.On Button Pressed", In(62)});
  // D1: the end of stage C at once (the clip at speed 1000), then D1b.
  Run({N(62) + ".Same", N(91) + ".Turn On", In(92)});
  L("D002.Button Name", "EventText2");
  L("D002.Button Name", "DebugText2");
  L("DebugText2", N(93) + ".A");
  Run({"D002.On Button Pressed", In(93)});
  // D2: stage A's second item as if solved.
  L(N(93) + ".Same", In(16));
}

// Only the limit hits act; each consults the other slider at one of its limits.
void GAR_Columns::Builder::Sliders() {
  // S1: O41 at its far end: O39 and O40 open while O42 stands at its start; O37 and O38 close.
  Run({O(41) + ".Upper Limit Hit",
       SliderQuery(42, false, kSecondSliderAtStart, kSecondSliderAtStartCache),
       SetLink(39, 1, false, kSecondSliderAtStart), SetLink(40, 1, false, kSecondSliderAtStart),
       SetLink(37, 1, false), SetLink(38, 1, false)});
  // S2: O41 at its start.
  Run({O(41) + ".Lower Limit Hit", SetLink(39, 1, false), SetLink(40, 1, false),
       SetLink(37, 1, true), SetLink(38, 1, true)});
  // S3: O42 at its far end.
  Run({O(42) + ".Upper Limit Hit", SetLink(43, 1, true), SetLink(44, 1, true),
       SetLink(39, 2, false), SetLink(40, 2, false)});
  // S4: O42 at its start: O43 and O44 close; O39 and O40 open while O41 stands at its far end.
  Run({O(42) + ".Lower Limit Hit", SetLink(43, 1, false), SetLink(44, 1, false),
       SliderQuery(41, true, kFirstSliderAtEnd, kFirstSliderAtEndCache),
       SetLink(39, 2, false, kFirstSliderAtEnd), SetLink(40, 2, false, kFirstSliderAtEnd)});
}

GAR_Columns::GAR_Columns() { Builder(*this).Build(); }

}  // namespace cindral::levels
