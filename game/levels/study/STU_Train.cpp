/*
 * Builds the train level's event graph: the constructor runs Builder, which declares variables,
 * scene bindings and nodes, then joins them with links between string labels. After that a scene
 * event enters at a listener label and runs along the links through camera moves, clips, delays
 * and puzzle states, in many sequences ending in a checkpoint save. Values travel beside this flow
 * in graph variables that one node writes and a later one reads, above all the side text and the
 * train-running flag. Labels are made from numbers in the tables, so tables, declarations and
 * links must agree.
 */
#include "game/levels/study/STU_Train.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareFloatNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/GetComponentsVector3Node.h"
#include "engine/vscript/GetDistanceNode.h"
#include "engine/vscript/GetPositionAndRotationNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "engine/vscript/SetStringNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/STU_TrainBuilder.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/CompareGogglesStateNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"
#include "game/scenefx/nodes/ShowTextNode.h"
#include "game/scenefx/nodes/StopAudioEventSourceNode.h"
#include "game/scenefx/nodes/StopSavedAnimationNode.h"

namespace cindral::levels {

using namespace train;
using engine::Variant;
using engine::VariantList;

namespace {

// The nodes in field order (the order of owner, Awake and OnDestroy), nested graphs included.
// clang-format off
const char* const kFieldOrder[] = {
    "Log1", "PlaceItem1", "PuzzleState1", "FocusFace1", "PlayAnim1", "PuzzleState2", "Delay1",
    "FocusFace2", "Delay2", "FocusFace3", "PlayAnim2", "PuzzleState3", "Delay3", "UnlockFace1",
    "PlayAnim3", "LockFace1", "SaveCheckpoint1", "PuzzleState4", "PlaceItem2", "PlayAnim4",
    "Delay4", "FocusFace4", "SetFloat1", "PuzzleState5", "PlayAnim5", "PlayAnim6", "PlayAnim7",
    "PuzzleState6", "SaveCheckpoint2", "ToggleComponent1", "GetPosRot1", "GetVector3Parts1",
    "CompareFloat1", "PlayAnim8", "PlayAnim9", "Delay5", "SaveCheckpoint3", "LockFace2",
    "PlaceItem3", "LockFace3", "FocusFace5", "Delay6", "PlayAnim10", "UnlockFace2",
    "SaveCheckpoint4", "UnlockFace3", "LockFace4", "CompareFloat2", "PuzzleState7",
    "GetDistance1", "CompareFloat3", "PuzzleState8", "CompareFloat4", "GetDistance2",
    "CompareFloat5", "PlayAnim11", "Delay7", "FocusFace6", "LockFace5", "UnlockFace4",
    "PuzzleState9", "PuzzleState10", "PlayAnim12", "SaveCheckpoint5", "LockFace6", "UnlockFace5",
    "Delay8", "PlayAnim13", "Delay9", "PlaceItem4", "LockFace7", "UnlockFace6", "PlayAnim14",
    "PuzzleState11", "LockFace8", "PlayAnim15", "Delay10", "PlaceItem5", "Delay11",
    "PuzzleState12", "FocusFace7", "PuzzleState13", "PlaceItem6", "PuzzleState14", "Cutscene1",
    "SetString1", "SetString2", "CompareString1", "PlayAnim16", "PlayAnim17", "PlayAnim18",
    "PlayAnim19", "LockFace9", "Delay12", "PuzzleState15", "Visibility1", "LockFace10",
    "UnlockFace7", "PuzzleState16", "PuzzleState17", "UnlockFace8", "LockFace11", "SetBool1",
    "SaveCheckpoint6", "PuzzleState18", "CompareBool1", "FocusFace8", "Delay13", "PlayAnim20",
    "StopAnim1", "StopAnim2", "CompareString2", "UnlockFace9", "LockFace12", "LockFace13",
    "PuzzleState19", "PuzzleState20", "UnlockFace10", "SaveCheckpoint7", "SaveCheckpoint8",
    "Message1", "PuzzleState21", "PuzzleState22", "PlayAnim21", "PlayAnim22", "Visibility2",
    "Visibility3", "UnlockFace11", "LockFace14", "FocusFace9", "PlaceItem7", "FocusFace10",
    "Visibility4", "ToggleComponent2", "ToggleComponent3", "PlayAnim23", "Delay14",
    "CompareString3", "PuzzleState23", "PuzzleState24", "HintAvail1", "HintAvail2",
    "PuzzleState25", "PuzzleState26", "HintAvail3", "PuzzleState27", "HintAvail4", "HintAvail5",
    "PuzzleState28", "HintAvail6", "PuzzleState29", "HintAvail7", "HintAvail8", "PuzzleState30",
    "ZoomEffect1", "ZoomEffect2", "HintAvail9", "Visibility5", "ZoomTransition1", "SetBool2",
    "Message2", "CompareBool2", "ShowText1", "GogglesState1", "ShowText2", "ShowText3",
    "SetBool3", "ShowText4", "Delay15", "Cutscene2", "Delay16", "PuzzleState31",
    "PuzzleState32", "CompareBool3", "CompareBool4", "SaveCheckpoint9", "SaveCheckpoint10",
    "SaveCheckpoint11", "CompareBool5", "SaveCheckpoint12", "SaveCheckpoint13",
    "SaveCheckpoint14", "SaveCheckpoint15", "LockFace15", "UnlockFace12", "FocusFace11",
    "Delay17", "PlayAudio1", "StopSound1", "ToggleComponent4", "CompareBool6",
    "ToggleComponent5", "CompareBool7",
};
// clang-format on
static_assert(std::size(kFieldOrder) == STU_Train::kNodeCount);

// The delays' continuations: what each delay's end fires.
struct Continuation {
  // The number in the DelayN label, 1 to 17, not a time; the seconds are set in Declare().
  int delay;
  const char* fires;
};
// Delay 11 has two rows because its end starts Cutscene2 and the 8 s Delay16 side by side. Delay
// 16 has no row: its end goes to an input of a nested graph, whose address DropsAndCutscene() puts
// together from constants.
constexpr Continuation kContinuations[] = {
    {1, "FocusFace1.In"},   {2, "PlayAnim7.In"},   {3, "PlayAnim6.In"},   {4, "PlayAnim4.In"},
    {5, "PuzzleState5.In"}, {6, "UnlockFace2.In"}, {7, "LockFace5.In"},   {8, "PlayAnim13.In"},
    {9, "PlayAnim14.In"},   {10, "PlayAnim15.In"}, {11, "Cutscene2.In"},  {11, "Delay16.In"},
    {12, "LockFace9.In"},   {13, "PlayAnim20.In"}, {14, "PlayAnim23.In"}, {15, "ShowText1.In"},
    {17, "FocusFace11.In"},
};

// The listeners in subscription order: object, and what they hear.
enum Hears {
  kHearsDrops,
  kHearsSolved,
  kHearsPickup,
  kHearsSegments,
  kHearsZoom,
  kHearsGoggles,
  kHearsTouch,
  kHearsPath
};
struct Listener {
  int object;
  Hears hears;
};
// A row's place is its number: the first row is ListenerLabel(1). A row inserted in the middle
// shifts the later numbers, which kReceivers, the rings and the ListenerLabel() calls below spell
// out. An object may have several rows, each with its own label: object 89 is row 28, used for the
// departure zoom and the transition, and row 30, which ends the goggles hint.
constexpr Listener kListeners[] = {
    {3, kHearsDrops},   {7, kHearsSolved},  {12, kHearsPickup},   {15, kHearsPickup},
    {17, kHearsSolved}, {22, kHearsDrops},  {33, kHearsSolved},   {37, kHearsSolved},
    {39, kHearsPickup}, {40, kHearsPickup}, {41, kHearsDrops},    {45, kHearsPickup},
    {44, kHearsDrops},  {51, kHearsSolved}, {53, kHearsSolved},   {54, kHearsSolved},
    {55, kHearsPickup}, {27, kHearsSolved}, {32, kHearsSolved},   {63, kHearsDrops},
    {65, kHearsDrops},  {68, kHearsSolved}, {69, kHearsSegments}, {70, kHearsSegments},
    {67, kHearsSolved}, {76, kHearsSolved}, {13, kHearsDrops},    {89, kHearsZoom},
    {1, kHearsGoggles}, {89, kHearsZoom},   {18, kHearsTouch},    {18, kHearsSegments},
    {21, kHearsTouch},  {21, kHearsPath},
};
constexpr int kListenerCount = static_cast<int>(std::size(kListeners));
// Catches a row added or dropped by accident, but not two rows swapped, which would quietly rewire
// the events.
static_assert(kListenerCount == 34);

// The receivers' listeners with the variable each drop writes and the node it feeds.
struct Receiver {
  // 1-based row in kListeners, which has to be a kHearsDrops row: 27 is object 13, 6 is object 22.
  int listener;
  const char* dropped;
  const char* place;
};
// Variable numbers and node numbers don't run in step (DroppedItemVar4 goes with PlaceItem2), so
// read the pairing from the row. Variables() declares from this table and Drops() links from it,
// so a new receiver needs a row here as well as its PlaceItem node in kFieldOrder.
constexpr Receiver kReceivers[] = {
    {1, "DroppedItemVar3", "PlaceItem1"},  {27, "DroppedItemVar4", "PlaceItem2"},
    {6, "DroppedItemVar5", "PlaceItem3"},  {11, "DroppedItemVar1", "PlaceItem4"},
    {13, "DroppedItemVar2", "PlaceItem5"}, {21, "DroppedItemVar6", "PlaceItem6"},
    {20, "DroppedItemVar7", "PlaceItem7"},
};

// The goggles object, the spring-link object and the component variable, and the property
// the spring link writes.
constexpr const char* kGogglesObject = "H001";
constexpr const char* kSpringLink = "H002";
// SetFloat1 targets this variable and the property below together, so the graph's own value and
// the slider's spring strength both become 8.
constexpr const char* kSpringForce = "SpringForceVar";
constexpr const char* kSpringProperty = "P001";

// The component a skeleton scene gives an object the nodes read (null: a plain object). A pickup
// the nodes also read stays the pickup: a second puzzle item beside it would have no state.
const char* KindFor(int object) {
  // The first match wins, so a second row for an object would be ignored; extra components belong
  // in AlsoFor(). O() and the solved case of Listen() both ask here, which gives object 51 the
  // same slider kind under its two labels.
  struct Kind {
    int object;
    const char* kind;
  };
  // clang-format off
  static constexpr Kind kKinds[] = {
      {2, "PuzzleItemSpringSlider"}, {4, "VisibilityController"}, {5, "Face"},
      {7, "PuzzleItem"}, {9, "Face"}, {10, "Face"}, {15, "InventoryItemPickup"}, {16, "Face"},
      {17, "PuzzleItem"}, {23, "Face"}, {24, "Face"}, {42, "Face"}, {43, "PuzzleItem"},
      {46, "Face"}, {47, "VisibilityController"}, {48, "Cutscene"}, {49, "Face"},
      {50, "VisibilityController"}, {52, "Animation"}, {56, "Face"}, {75, "Face"},
      {86, "VisibilityController"}, {87, "VisibilityController"}, {88, "VisibilityController"},
      {81, "PuzzleItem"}, {83, "PuzzleItem"}, {90, "Cutscene"}, {93, "CindralController"},
      {26, "Face"}, {94, "AudioEventSource"},
      {34, "Face"}, {36, "Face"}, {61, "Face"}, {62, "Face"}, {64, "Face"}, {71, "Face"},
      {72, "Face"}, {73, "Face"}, {74, "Face"}, {91, "Face"}, {92, "Face"},
      {57, "VisibilityController"}, {58, "VisibilityController"}, {59, "VisibilityController"},
      {60, "VisibilityController"}, {66, "VisibilityController"}, {77, "VisibilityController"},
      {78, "VisibilityController"}, {79, "VisibilityController"},
      {38, "PuzzleItem"}, {82, "PuzzleItem"}, {80, "PuzzleItemRotateGlow"}, {51, "PuzzleItemSlider"},
      {95, "TouchInterface"},
  };
  // clang-format on
  for (const Kind& k : kKinds)
    if (k.object == object) return k.kind;
  return nullptr;
}

// Further components beside an object's kind: the hint targets' HintLink, the VisibilityController
// of what the nodes show and hide, and the components the toggles switch.
std::vector<const char*> AlsoFor(int object) {
  struct Also {
    int object;
    std::vector<const char*> kinds;
  };
  // Both O() and Listen() add these kinds, since one object can be reached by either label. Object
  // 13 shows the need: it is listener 27, and PlaceItem2 makes it visible through that listener
  // label, so the listener's binding has to carry the VisibilityController too.
  static const Also kAlso[] = {
      {3, {"VisibilityController"}},
      {13, {"VisibilityController", "HintLink"}},
      {19, {"TouchInterface", "PuzzleItemSlider"}},
      {20, {"TouchInterface", "PuzzleItemSlider"}},
      {21, {"VisibilityController"}},
      {22, {"VisibilityController", "HintLink"}},
      {41, {"VisibilityController"}},
      {44, {"VisibilityController", "HintLink"}},
      {51, {"BoxCollider", "TouchInterface", "VisibilityController", "HintLink"}},
      {58, {"TouchInterface", "PuzzleItemRotateSegments"}},
      {60, {"TouchInterface", "PuzzleItemRotateSegments"}},
      {63, {"VisibilityController"}},
      {65, {"HintLink"}},
      {68, {"HintLink"}},
      {76, {"HintLink"}},
      {80, {"HintLink"}},
      {83, {"HintLink"}},
      {84, {"HintLink"}},
  };
  for (const Also& a : kAlso)
    if (a.object == object) return a.kinds;
  return {};
}

// Which class a label of the field order names, and its number within the class.
std::string KindOf(const std::string& label, int* k) {
  // Cuts at the last character that isn't a digit, so digits inside a name stay:
  // "GetVector3Parts1" gives "GetVector3Parts" and 1, "SaveCheckpoint13" gives "SaveCheckpoint"
  // and 13. A label must end in a number, as std::stoi throws on an empty string.
  size_t digits = label.find_last_not_of("0123456789") + 1;
  *k = std::stoi(label.substr(digits));
  return label.substr(0, digits);
}

}  // namespace

// Listen() declares the label and the links name it through this one function, so both sides keep
// the same format. k is the 1-based row in kListeners.
std::string STU_Train::ListenerLabel(int k) { return engine::NumberedLabel("E", k, 2); }

// Variables, bindings and nodes come first because the wiring methods after them name their ports
// in links. The wiring methods also bind scene objects through O() as they go, so the order of
// these calls decides the order in which those bindings are made; moving a call changes it.
void STU_Train::Builder::Build() {
  Variables();
  Bindings();
  // Makes the slider's spring strength a link target, which SetFloat1 in Pickups() writes like a
  // variable. The slider is found through the kSpringLink binding that Bindings() has just made.
  g_.Property<PuzzleItemSpringSlider, float>(kSpringProperty, kSpringLink,
                                             &PuzzleItemSpringSlider::SpringStrength,
                                             &PuzzleItemSpringSlider::SetSpringStrength);
  Nodes();
  g_.ExternalOutput("X001", kExternalOutput);
  Drops();
  Delays();
  Placements();
  TwoSolves();
  Pickups();
  DropsAndCutscene();
  Departure();
  Stopping();
  ZoomView();
  GogglesHint();
  Rings();
  FaceAndHintSequences();
  StatesAndFaceLocks();
  ComponentSwitches();
  GlowAndFocus();
  // Animations, the nested graphs, the running sound, then the delays.
  std::vector<std::string> order;
  // The bounds 23 and 17 are the highest PlayAnim and Delay numbers in kFieldOrder and have to
  // grow with it, or a new clip or delay is left out of the list. As it stands the list holds 23 +
  // 4 + 17 = 44 labels.
  for (int k = 1; k <= 23; ++k) order.push_back(engine::NumberedLabel("PlayAnim", k, 1));
  order.insert(order.end(), {kZoomEffect1, kZoomEffect2, kZoomTransition1, "PlayAudio1"});
  for (int k = 1; k <= 17; ++k) order.push_back(engine::NumberedLabel("Delay", k, 1));
  g_.UpdateOrder(order);
}

// A scene object's variable, declared the first time a node reads it.
std::string STU_Train::Builder::O(int object) {
  const std::string label = engine::NumberedLabel("O", object, 2);
  // Later calls stop here, so an object is bound once under its O label however many nodes name
  // it. An object that is also a listener still gets this second binding: 51 is both
  // ListenerLabel(14) and O(51).
  if (plain_[object]) return label;
  plain_[object] = true;
  auto binding = g_.Bind(label, ObjectName(object));
  if (const char* kind = KindFor(object)) binding.Kind(kind);
  for (const char* also : AlsoFor(object)) binding.AlsoKind(also);
  return label;
}

void STU_Train::Builder::Targets(const std::string& node, std::initializer_list<int> objects) {
  // Several links may run into the one Target input, which Declare() starts as an empty list. O()
  // is evaluated as an argument, so the object is bound before the link that names it is made.
  for (int o : objects) L(O(o), node + ".Target");
}

// --- Variables and bindings.
void STU_Train::Builder::Variables() {
  // Starts false so that solving the stop slider does nothing until SetBool1 raises the flag at
  // the end of the departure.
  g_.Var(kTrainRunning, false).Expose(kTrainRunning);
  // Written by the first pickup and read much later, by the departure and again by the stop, to
  // choose between the clips for the two sides.
  g_.Var(kSideText, std::string()).Expose(kSideText);
  for (const Receiver& r : kReceivers) g_.Var(r.dropped, std::string());
  g_.Var("DebugCommandVar", std::string());
  // Kept over a reload: the zoom that ends the hint and brings the HUD button back reads it.
  g_.Var(kGogglesHint, false).Expose(kGogglesHint);
  // One variable for each segment ring, so a measurement on one can't overwrite the other's
  // between GetDistance and the two comparisons that read it.
  g_.Var("DistanceVar1", 0.0f);
  g_.Var("DistanceVar2", 0.0f);
  g_.Var("LocalPositionVar", engine::Vector3{0, 0, 0});
  g_.Var("LocalZVar", 0.0f);
  for (const char* flag : {"IsDisabledVar1", "IsDisabledVar2", "IsOnSegmentVar1", "IsTrackingVar1",
                           "HudHiddenFlagVar"})
    g_.Var(flag, false);
  g_.Var(kSpringForce, 0.0f);
  g_.Var("SliderResetPositionVar", 0.0f);
}

void STU_Train::Builder::Bindings() {
  // The spring property and M006 name these two labels directly instead of going through O(), so
  // they are bound up front with their kinds.
  g_.Bind(kGogglesObject, ObjectName(kGoggles)).Kind("GogglesController");
  g_.Bind(kSpringLink, ObjectName(kSpringSlider)).Kind("PuzzleItemSpringSlider");
  g_.SharedEventsHere();
  g_.BindShared(kCommandSource, engine::kScriptMasterObject).Events<DebugCommandEventNode>();
  for (int e = 1; e <= kListenerCount; ++e) Listen(e);
}

void STU_Train::Builder::Listen(int e) {
  // e counts from 1 to match ListenerLabel(), hence the step back for the array.
  const Listener& l = kListeners[e - 1];
  auto binding = g_.Bind(ListenerLabel(e), ObjectName(l.object));
  for (const char* also : AlsoFor(l.object)) binding.AlsoKind(also);
  switch (l.hears) {
    case kHearsDrops:
      binding
          .Events<InventoryDroppedOnReceiverEvent>(
              {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"})
          .Kind("PuzzleItemReceiveInventory");
      break;
    case kHearsSolved: {
      // A puzzle item of a kind of its own (the stop slider) keeps it.
      const char* own = KindFor(l.object);
      // Object 51 stays a PuzzleItemSlider, which M005 needs in order to set its position; an
      // object with no kind, such as 33, becomes a plain PuzzleItem. The null test has to come
      // first, because a string_view must not be built from a null pointer.
      const bool puzzle = own != nullptr && std::string_view(own).starts_with("PuzzleItem");
      binding.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"})
          .Kind(puzzle ? own : "PuzzleItem");
      break;
    }
    case kHearsPickup:
      // Links name outputs by their exact text, so "On Message Dimissed" has to be spelled the
      // same here and in Pickups().
      binding
          .Events<InventoryItemPickup>(
              {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"})
          .Kind("InventoryItemPickup");
      break;
    case kHearsSegments:
      binding.Events<PuzzleItemRotateSegments>({"On Finished Moving"})
          .Kind("PuzzleItemRotateSegments");
      break;
    case kHearsZoom:
      // Rows 28 and 30 both land here for the same object and get all four outputs; each sequence
      // links just the ones it needs.
      binding.Events<FaceZoomView>({"ZoomedIn", "ZoomedOut", "ZoomInStarted", "ZoomOutStarted"})
          .Kind("FaceZoomView");
      break;
    case kHearsGoggles:
      binding.Events<GogglesController>({"Activated"}).Kind("GogglesController");
      break;
    case kHearsTouch:
      binding.Events<TouchInterface>({"Touch Start", "Touch Move", "Touch End"});
      break;
    case kHearsPath:
      binding.Events<PathFollower>({"ArrivedAtPoint"}).Kind("PathFollower");
      break;
  }
}

// --- Nodes, with their constant inputs.
void STU_Train::Builder::Nodes() {
  // The three nested graphs are members of the graph, so they are attached at their turn in the
  // order instead of being created by Declare(). Everything else is split into class name and
  // number, and the number picks the constants.
  for (const char* label : kFieldOrder) {
    const std::string name = label;
    if (name == kZoomEffect1) {
      g_.Nest(name, g_.zoom_effect1_);
    } else if (name == kZoomEffect2) {
      g_.Nest(name, g_.zoom_effect2_);
    } else if (name == kZoomTransition1) {
      g_.Nest(name, g_.zoom_transition1_);
    } else {
      int k = 0;
      const std::string kind = KindOf(name, &k);
      Declare(kind, name, k);
    }
  }
}

void STU_Train::Builder::Declare(const std::string& kind, const std::string& label, int k) {
  // Each branch sets a class's constant inputs, and k chooses what differs between its nodes.
  // Inputs that a link feeds later get a neutral start value here, such as A of CompareFloat,
  // which the wiring connects to a variable.
  if (kind == "Log") {
    g_.Node<engine::LogNode>(label)
        .Set("Prefix", std::string())
        .Set("Postfix", std::string())
        .Set("Target", VariantList{});
  } else if (kind == "PlaceItem") {
    // Item names are read at k - 1, so PlaceItem1 takes the first. The fourth is the one that also
    // asks for a state, which is why PlaceItem4 has its IncorrectState output linked to a message.
    g_.Node<PlaceInventoryItemNode>(label)
        .Set("Object", std::string())
        .Set("CorrectObject", kItemNames[k - 1])
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", k == 4 ? std::string(kRequiredState) : std::string());
  } else if (kind == "PuzzleState") {
    // These numbers send state 0, which takes an item out of play; the rest send 2, which brings
    // it in. PuzzleState1 gives 0 to the receiver just filled, PuzzleState4 gives 2 to the next
    // two items. A new node sends 2 unless its number is added here.
    const bool disables = k == 1 || k == 5 || (k >= 16 && k <= 18) || (k >= 21 && k <= 24) ||
                          (k >= 26 && k <= 28) || k == 30 || k == 32;
    g_.Node<SetPuzzleStateNode>(label)
        .Set("Target", VariantList{})
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{})
        .Set("State", disables ? 0 : 2);
  } else if (kind == "FocusFace") {
    // Read at k - 1, so a twelfth FocusFace node needs a twelfth entry, or the read runs past the
    // end of the array. FocusFace7 is the one that leaves physical input unblocked.
    const float kSpeeds[11] = {0.6f, 1, 0.5f, 0.7f, 0.6f, 0.7f, 0.7f, 0.01f, 0.5f, 1, 1};
    g_.Node<FocusOnFaceNode>(label)
        .Set("Block Physical Input", k != 7)
        .Set("Calculate cam radius", false)
        .Set("Play zoom audio", false)
        .Set("Speed Factor", kSpeeds[k - 1]);
  } else if (kind == "PlayAnim") {
    const bool keeps_others = k == 2 || k == 3 || k == 6 || k == 8 || k == 9;
    // Clips 18 and 19 are the train's run loops, which go on until StopAnim1 or StopAnim2. They
    // don't block input, since the player has to work the stop slider while one is playing.
    const bool loops = k == 18 || k == 19;
    g_.Node<PlaySavedAnimationNode>(label)
        .Set("Target", VariantList{})
        .Set("Animation", AnimName(k))
        .Set("Speed Factor", 1.0f)
        .Set("Should Save", true)
        .Set("Stop Other Animation", !keeps_others)
        .Set("Block Input While Playing", !loops)
        .Set("Wrap Mode", loops ? 2 : 0);
  } else if (kind == "Delay") {
    // Seconds, with entry k - 1 for DelayN, and one entry needed for each delay. All are under a
    // second except Delay16, whose 8 s times the zoom effect against Cutscene2.
    const float kDurations[17] = {0.2f, 0.5f, 0.5f, 0.5f, 0.7f, 0.4f, 0.3f, 0.3f, 0.5f,
                                  0.4f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f, 8.0f, 0.3f};
    g_.Node<WaitNode>(label)
        .Set("Block Input", true)
        .Set("Single Frame", false)
        .Set("Duration", kDurations[k - 1]);
  } else if (kind == "UnlockFace") {
    g_.Node<UnlockFaceNode>(label).Set("Target", VariantList{});
  } else if (kind == "LockFace") {
    g_.Node<LockFaceNode>(label).Set("Target", VariantList{});
  } else if (kind == "SaveCheckpoint") {
    // Checkpoints 1 to 3, 5 to 8 and 15 also make the dev save; 4 and 9 to 14 don't.
    const bool dev = k <= 3 || (k >= 5 && k <= 8) || k == 15;
    g_.Node<SaveProgressAndCheckpointNode>(label)
        .Set("Checkpoint Name", CheckpointName(k))
        .Set("Plus Dev Save", dev);
  } else if (kind == "SetFloat") {
    g_.Node<engine::SetFloatNode>(label).Set("Value", 8.0f);
  } else if (kind == "ToggleComponent") {
    // Node 1 takes the first name, 2 and 3 the second, 4 and 5 the third. Nodes 2 and 3 share a
    // name because they do the same job for the two rings.
    const char* component = k == 1   ? kComponentNames[0]
                            : k <= 3 ? kComponentNames[1]
                                     : kComponentNames[2];
    g_.Node<engine::ToggleComponentNode>(label)
        .Set("Target", VariantList{})
        .Set("Component Name", VariantList{component});
  } else if (kind == "GetPosRot") {
    // Asks for the local position, so the Z that decides the train's side is measured in its
    // parent's space and not in the world's.
    g_.Node<engine::GetPositionAndRotationNode>(label).Set("Get Local", true);
  } else if (kind == "GetVector3Parts") {
    g_.Node<engine::GetComponentsVector3Node>(label).Set("Input Vector3", engine::Vector3{0, 0, 0});
  } else if (kind == "CompareFloat") {
    // The limits that A is held against: 0 for the train's Z in CompareFloat1, 1 for the rings'
    // near test in 3 and 5, and 0.15 for their close test in 2 and 4.
    const float kB[5] = {0, 0.15f, 1, 0.15f, 1};
    g_.Node<engine::CompareFloatNode>(label).Set("A", 0.0f).Set("B", kB[k - 1]);
  } else if (kind == "GetDistance") {
    g_.Node<engine::GetDistanceNode>(label);
  } else if (kind == "Cutscene") {
    g_.Node<TriggerCutsceneNode>(label);
  } else if (kind == "SetString") {
    g_.Node<engine::SetStringNode>(label)
        .Set("Value", k == 1 ? kSideLeft : kSideRight)
        .Set("To Upper Case", false)
        .Set("To Lower Case", false)
        .Set("Trim Whitespace", false);
  } else if (kind == "CompareString") {
    // The first two compare with the left side's text, so Same means left and Different takes any
    // other text.
    g_.Node<engine::CompareStringNode>(label)
        .Set("A", std::string())
        .Set("B", k == 3 ? kCompareText : kSideLeft);
  } else if (kind == "Visibility") {
    g_.Node<ToggleVisibilityNode>(label).Set("Target", VariantList{});
  } else if (kind == "SetBool") {
    g_.Node<engine::SetBoolNode>(label);
  } else if (kind == "CompareBool") {
    g_.Node<engine::CompareBoolNode>(label).Set("Bool", false);
  } else if (kind == "StopAnim") {
    // The numbers run crosswise: StopAnim1 stops the clip of PlayAnim19, StopAnim2 that of
    // PlayAnim18. This fits the departure, where the left side plays 16 and then loops 19, and the
    // right side plays 17 and then loops 18.
    g_.Node<StopSavedAnimationNode>(label)
        .Set("Target", VariantList{})
        .Set("Animation", AnimName(k == 1 ? 19 : 18));
  } else if (kind == "Message") {
    g_.Node<ShowMessageNode>(label)
        .Set("Text", kTextKeys[k - 1])
        .Set("Dismiss Delay", 0.6f)
        .Set("Delay", 0.0f)
        .Set("Position", 0);
  } else if (kind == "HintAvail") {
    // HintAvail9 is the one node that withdraws a hint; the other eight make one available.
    g_.Node<SetHintAvailableNode>(label)
        .Set("Target", VariantList{})
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{})
        .Set("Reset Hint Timer", true)
        .Set("Available", k != 9);
  } else if (kind == "ShowText") {
    // The second and third clear the hint text.
    const bool shows = k == 1 || k == 4;
    // kTextKeys is shared between two classes: Message1 and Message2 take entries 0 and 1,
    // ShowText1 and ShowText4 take entries 2 and 3.
    g_.Node<ShowTextNode>(label)
        .Set("Override default duration", true)
        .Set("Duration", 0.0f)
        .Set("Randomise", false)
        .Set("Text", shows ? VariantList{k == 1 ? kTextKeys[2] : kTextKeys[3]} : VariantList{})
        .Set("Title", shows ? VariantList{kTitleKey} : VariantList{});
  } else if (kind == "GogglesState") {
    g_.Node<CompareGogglesStateNode>(label);
  } else if (kind == "PlayAudio") {
    g_.Node<PlayAudioEventSourceNode>(label).Set("Target", VariantList{});
  } else if (kind == "StopSound") {
    g_.Node<StopAudioEventSourceNode>(label).Set("Target", VariantList{});
  } else {
    // Reached when a label in kFieldOrder has a class name with no branch above. The static_assert
    // checks just the number of labels, so a misspelt one shows up here, and no node is declared
    // for it.
    engine::Log::Error(std::string("STU_Train: no node class for ") + label);
  }
}

// --- Scene events into the reactions.
// Every drop stores the item; only a valid one goes on.
void STU_Train::Builder::Drops() {
  for (const Receiver& r : kReceivers) {
    const std::string e = ListenerLabel(r.listener);
    // The three outcomes share one variable, so it holds the last item dropped on this receiver.
    // The PlaceItem node reads it as its Object when the valid outcome triggers it.
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      L(e + "." + arg, r.dropped);
    L(r.dropped, std::string(r.place) + ".Object");
    L(e + ".Valid Item Dropped", std::string(r.place) + ".In");
  }
}

void STU_Train::Builder::Delays() {
  // The In side of a delay is linked with the sequence it belongs to, so following a sequence
  // means returning to kContinuations at each delay: Delay1.In, linked in Placements(), goes on at
  // FocusFace1.In after 0.2 s.
  for (const Continuation& c : kContinuations)
    L(engine::NumberedLabel("Delay", c.delay, 1) + ".After Delay", c.fires);
}

// The drops on the first three receivers.
void STU_Train::Builder::Placements() {
  // The first: the receiver off, the camera to its face, the clip, the next item on.
  L(O(kFirstPlaced), "PlaceItem1.ObjectToMakeVisible");
  // The receiver gets state 0 ahead of the delay, the camera move and the clip, so it is already
  // out of play while they run. The second receiver differs: PuzzleState23 turns it off as the
  // last step.
  L("PlaceItem1.Correct", "PuzzleState1.In");
  Targets("PuzzleState1", {3});
  L("PuzzleState1.Out", "Delay1.In");
  L(O(kFirstFace), "FocusFace1.Face");
  L(O(kFirstTransition), "FocusFace1.Transition Transform");
  L("FocusFace1.Finished", "PlayAnim1.In");
  Targets("PlayAnim1", {kAnimated});
  L("PlayAnim1.Finished", "PuzzleState2.In");
  Targets("PuzzleState2", {kFirstActivated});
  // The second: the camera to its face, a clip, two items on, the receiver off.
  L(ListenerLabel(27), "PlaceItem2.ObjectToMakeVisible");
  L("PlaceItem2.Correct", "FocusFace4.In");
  L(O(16), "FocusFace4.Face");
  L("FocusFace4.Finished", "Delay4.In");
  Targets("PlayAnim4", {14});
  L("PlayAnim4.Finished", "PuzzleState4.In");
  Targets("PuzzleState4", {15, kSpringSlider});
  L("PuzzleState4.Out", "PuzzleState23.In");
  Targets("PuzzleState23", {13});
  // The third: the receiver off, one face locked, another unlocked and focused, a clip.
  L(ListenerLabel(6), "PlaceItem3.ObjectToMakeVisible");
  L("PlaceItem3.Correct", "PuzzleState24.In");
  Targets("PuzzleState24", {22});
  L("PuzzleState24.Out", "LockFace3.In");
  Targets("LockFace3", {23});
  L("LockFace3.Out", "Delay6.In");
  // The face is unlocked before FocusFace5 moves the camera to it, while LockFace3 has already
  // closed face 23; Delay6 puts 0.4 s between the two.
  Targets("UnlockFace2", {24});
  L("UnlockFace2.Out", "FocusFace5.In");
  L(O(24), "FocusFace5.Face");
  L(O(25), "FocusFace5.Transition Transform");
  L("FocusFace5.Finished", "PlayAnim10.In");
  Targets("PlayAnim10", {kAnimated});
  L("PlayAnim10.Finished", "PuzzleState12.In");
}

// After the first item and the second puzzle are solved: clips, faces and the next items.
void STU_Train::Builder::TwoSolves() {
  // Runs Delay2 (0.5 s), PlayAnim7, the camera to face 9, state 2 for the next two items, then the
  // save. The save comes last so that it records those items as already switched on.
  L(ListenerLabel(2) + ".On Solved", "Delay2.In");
  Targets("PlayAnim7", {kAnimated});
  L("PlayAnim7.Finished", "FocusFace2.In");
  L(O(9), "FocusFace2.Face");
  L("FocusFace2.Finished", "PuzzleState6.In");
  Targets("PuzzleState6", {17, kSegmentRing});
  L("PuzzleState6.Out", "SaveCheckpoint2.In");

  L(ListenerLabel(5) + ".On Solved", "Delay3.In");
  Targets("PlayAnim6", {kAnimated});
  L("PlayAnim6.Finished", "PlayAnim5.In");
  Targets("PlayAnim5", {kAnimated});
  L("PlayAnim5.Finished", "PuzzleState25.In");
  Targets("PuzzleState25", {22});
  L("PuzzleState25.Out", "PlayAnim2.In");
  Targets("PlayAnim2", {kAnimated});
  L("PlayAnim2.Finished", "PuzzleState3.In");
  Targets("PuzzleState3", {12});
  // Turns off one component on both sliders, 19 and 20, which is why AlsoFor() gives the pair the
  // same kinds. Delay12 then leads to LockFace9 after 0.5 s.
  L("PuzzleState3.Out", "ToggleComponent1.Turn Off");
  Targets("ToggleComponent1", {19, 20});
  L("ToggleComponent1.Out", "Delay12.In");
  // Reached from the face lock after the delay.
  Targets("UnlockFace1", {10, 23});
  L("UnlockFace1.Out", "FocusFace3.In");
  L(O(10), "FocusFace3.Face");
  L(O(11), "FocusFace3.Transition Transform");
}

// The two pickups: the first reads which side the train stands on, the second gives the
// slider its spring.
void STU_Train::Builder::Pickups() {
  // This pickup has two separate entries: dismissing its message plays a clip, locks face 10 and
  // saves, while its On Solved output below works out the train's side.
  L(ListenerLabel(3) + ".On Message Dimissed", "PlayAnim3.In");
  Targets("PlayAnim3", {kAnimated});
  L("PlayAnim3.Finished", "LockFace1.In");
  Targets("LockFace1", {10});
  L("LockFace1.Out", "HintAvail2.In");
  Targets("HintAvail2", {13});
  L("HintAvail2.Out", "SaveCheckpoint1.In");

  L(ListenerLabel(3) + ".On Solved", "GetPosRot1.In");
  L(O(kTrain), "GetPosRot1.Target");
  // The value goes through a variable, and the same happens with Z below: one node writes it, and
  // the next, started by Out, reads it.
  L("GetPosRot1.Position", "LocalPositionVar");
  L("GetPosRot1.Out", "GetVector3Parts1.In");
  L("LocalPositionVar", "GetVector3Parts1.Input Vector3");
  L("GetVector3Parts1.Z", "LocalZVar");
  L("GetVector3Parts1.Out", "CompareFloat1.In");
  L("LocalZVar", "CompareFloat1.A");
  // With a limit of 0, a local Z of 1.5 goes to SetString1, which stores the left side and plays
  // clip 8; a Z of -1.5 goes to SetString2, the right side and clip 9.
  L("CompareFloat1.Greater", "SetString1.In");
  L("CompareFloat1.Less", "SetString2.In");
  L("SetString1.Target", kSideText);
  L("SetString2.Target", kSideText);
  L("SetString1.Out", "PlayAnim8.In");
  L("SetString2.Out", "PlayAnim9.In");
  Targets("PlayAnim8", {14});
  Targets("PlayAnim9", {14});

  L(ListenerLabel(4) + ".On Message Dimissed", "SetFloat1.In");
  L("SetFloat1.Target", kSpringForce);
  // A second link from the same output: the first keeps the number in the graph, this one hands it
  // to the slider component.
  L("SetFloat1.Target", kSpringProperty);
  L("SetFloat1.Out", "Delay5.In");
  Targets("PuzzleState5", {kSpringSlider});
  L("PuzzleState5.Out", "HintAvail1.In");
  Targets("HintAvail1", {22});
  L("HintAvail1.Out", "LockFace2.In");
  Targets("LockFace2", {16});
  L("LockFace2.Out", "SaveCheckpoint3.In");
}

// The coal's and the ticket's receivers: a clip and a face; the cutscene, the message and,
// 8 s after the cutscene began, the zoom effect.
void STU_Train::Builder::DropsAndCutscene() {
  L(ListenerLabel(11), "PlaceItem4.ObjectToMakeVisible");
  L("PlaceItem4.Correct", "Delay9.In");
  // The right item in the wrong state ends up here with a message, and the sequence from Delay9
  // onwards doesn't start.
  L("PlaceItem4.IncorrectState", "Message1.In");
  Targets("PlayAnim14", {kAnimated});
  L("PlayAnim14.Finished", "PuzzleState26.In");
  Targets("PuzzleState26", {81});
  L("PuzzleState26.Out", "PuzzleState11.In");
  Targets("PuzzleState11", {43});
  L("PuzzleState11.Out", "FocusFace7.In");
  L(O(46), "FocusFace7.Face");

  L(O(47), "PlaceItem5.ObjectToMakeVisible");
  L("PlaceItem5.Correct", "PuzzleState27.In");
  Targets("PuzzleState27", {44});
  // After 0.5 s Delay11 fires two things at once: the cutscene, and Delay16 with its 8 s. The zoom
  // effect therefore begins on the clock, about 8.5 s after the item was placed, and doesn't wait
  // for Cutscene2.Finished.
  L("PuzzleState27.Out", "Delay11.In");
  L(O(90), "Cutscene2.Cutscene");
  L(O(49), "Cutscene2.EndFace");
  L("Cutscene2.Finished", "PuzzleState13.In");
  Targets("PuzzleState13", {68, 83});
  L("PuzzleState13.Out", "UnlockFace5.In");
  Targets("UnlockFace5", {75});
  L("UnlockFace5.Out", "Message2.In");
  L("Message2.On Dismissed", "GogglesState1.In");
  // Inputs of a nested graph are addressed as graph.input, and an input's parameter as
  // graph.input.parameter, which is how the effect object is passed in below.
  const std::string begin = std::string(kZoomEffect1) + "." + ShowSuperZoomEffect::kBeginInput;
  L("Delay16.After Delay", begin);
  L(O(kZoomEffectObject), begin + "." + ShowSuperZoomEffect::kEffectParam);
}

// The departure: out of the miniature, the train and its twin swapped, the clip for the
// train's side then its run loop, the HUD hidden over the cutscene; once the cutscene is over
// the running sound, the HUD back, the train running, the stop slider's hint and a save.
void STU_Train::Builder::Departure() {
  const std::string end = std::string(kZoomEffect2) + "." + ShowSuperZoomEffect::kEndInput;
  L(ListenerLabel(18) + ".On Solved", end);
  L(O(kZoomEffectObject), end + "." + ShowSuperZoomEffect::kEffectParam);
  // The view is taken from listener 28's binding, so no further binding is needed. The end point
  // is passed as null, through a typed variable.
  g_.Method<FaceZoomView>("M001", ListenerLabel(28), [](FaceZoomView& view, const auto&) {
    engine::Transform* end_point = nullptr;
    view.BeginZoomOut(end_point, false);
  });
  L(ListenerLabel(18) + ".On Solved", "M001.In");
  // One Toggle goes to both the train and object 50, so they trade places just when one is shown
  // and the other hidden beforehand.
  L("M001.Out", "Visibility1.Toggle");
  Targets("Visibility1", {kTrain, 50});
  L("Visibility1.Out", "LockFace13.In");
  Targets("LockFace13", {42, 75});
  // LockFace13.Out is linked twice, here and to M002 further down. The clips for the side and the
  // cutscene with the HUD hidden are two branches, and neither waits for the other.
  L("LockFace13.Out", "CompareString1.In");
  L(kSideText, "CompareString1.A");
  L("CompareString1.Same", "PlayAnim16.In");
  L("CompareString1.Different", "PlayAnim17.In");
  for (const char* clip : {"PlayAnim16", "PlayAnim17", "PlayAnim18", "PlayAnim19"})
    Targets(clip, {kAnimated});
  L("PlayAnim16.Finished", "PlayAnim19.In");
  L("PlayAnim17.Finished", "PlayAnim18.In");
  g_.Method<CindralController>("M002", O(kController), [](CindralController&, const auto&) {
    CindralController::SetHudVisible(false);
  });
  L("LockFace13.Out", "M002.In");
  L("M002.Out", "Cutscene1.In");
  L(O(48), "Cutscene1.Cutscene");
  L(O(49), "Cutscene1.EndFace");
  L("Cutscene1.Finished", "PlayAudio1.In");
  Targets("PlayAudio1", {94});
  g_.Method<CindralController>("M003", O(kController), [](CindralController&, const auto&) {
    CindralController::SetHudVisible(true);
  });
  L("PlayAudio1.Out", "M003.In");
  L("M003.Out", "SetBool1.Set True");
  // Raised after the cutscene, the sound and the return of the HUD, so the stop slider can't take
  // effect while the departure is still running.
  L("SetBool1.Target", kTrainRunning);
  L("SetBool1.Out", "HintAvail6.In");
  Targets("HintAvail6", {51});
  L("HintAvail6.Out", "SaveCheckpoint6.In");
}

// The stop slider: only while the train runs; its touches let go and it goes back, the
// camera goes to the station, then the loop for the train's side and the sound stop.
void STU_Train::Builder::Stopping() {
  L(ListenerLabel(14) + ".On Solved", "CompareBool1.In");
  L(kTrainRunning, "CompareBool1.Bool");
  L("CompareBool1.True", "Visibility5.Toggle");
  Targets("Visibility5", {86, 51, 87, 88});
  // Touches are cancelled before M005 sets the slider to 0, so a finger still on it isn't dragging
  // it when the position is written. PuzzleState18 then takes the slider out of play.
  g_.Method<TouchInterface>("M004", ListenerLabel(14),
                            [](TouchInterface& touch, const auto&) { touch.CancelAllTouches(); });
  L("Visibility5.Out", "M004.In");
  g_.Method<PuzzleItemSlider>("M005", ListenerLabel(14), [](PuzzleItemSlider& slider, const auto&) {
    slider.SetPosition(0.0f);
  });
  L("M004.Out", "M005.In");
  L("M005.Out", "PuzzleState18.In");
  Targets("PuzzleState18", {51});
  L("PuzzleState18.Out", "FocusFace8.In");
  // The camera move and the clip run side by side: Delay13 starts PlayAnim20 after 0.5 s, whether
  // or not FocusFace8 has finished.
  L("PuzzleState18.Out", "Delay13.In");
  L(O(56), "FocusFace8.Face");
  Targets("PlayAnim20", {52});
  L("PlayAnim20.Finished", "CompareString2.In");
  L(kSideText, "CompareString2.A");
  // The side text must still be what it was at the departure, since it picks which loop to stop:
  // left leads to StopAnim1, which names the loop that PlayAnim16 went on to.
  L("CompareString2.Same", "StopAnim1.In");
  L("CompareString2.Different", "StopAnim2.In");
  Targets("StopAnim1", {kAnimated});
  Targets("StopAnim2", {kAnimated});
  // The two side branches meet again here, so the sound, the face, the next item and the save are
  // linked once for both.
  L("StopAnim1.Out", "StopSound1.In");
  L("StopAnim2.Out", "StopSound1.In");
  Targets("StopSound1", {94});
  L("StopSound1.Out", "UnlockFace10.In");
  Targets("UnlockFace10", {56});
  L("UnlockFace10.Out", "PuzzleState29.In");
  Targets("PuzzleState29", {53});
  L("PuzzleState29.Out", "SaveCheckpoint7.In");
}

// The miniature's view drives the zoom transition on the effect object.
void STU_Train::Builder::ZoomView() {
  const std::string transition = std::string(kZoomTransition1) + ".";
  const std::string back = transition + SuperZoomEffectTransition::kTeleportInput;
  const std::string focus = transition + SuperZoomEffectTransition::kFocusInput;
  // The two inputs answer opposite moments: the teleport once a zoom out is complete, the focus as
  // soon as a zoom in begins. Each has its own effect parameter, so the effect object is linked to
  // both.
  L(ListenerLabel(28) + ".ZoomedOut", back);
  L(O(kZoomEffectObject), back + "." + SuperZoomEffectTransition::kEffectParam);
  L(ListenerLabel(28) + ".ZoomInStarted", focus);
  L(O(kZoomEffectObject), focus + "." + SuperZoomEffectTransition::kEffectParam);
}

// After the ticket's message: the player is sent to the eyepiece (its HUD button hidden while
// the hint shows); the next zoom into the miniature ends the hint and saves.
void STU_Train::Builder::GogglesHint() {
  // Both outcomes raise the flag, but with the goggles off ShowText4 comes first, and the sequence
  // then waits for listener 29 to report them activated.
  L("GogglesState1.Goggles On", "SetBool3.Set True");
  L("GogglesState1.Goggles Off", "ShowText4.In");
  L("ShowText4.Out", "SetBool3.Set True");
  L("SetBool3.Target", "GogglesHintVar");
  g_.Method<GogglesController>("M006", kGogglesObject, [](GogglesController& g, const auto&) {
    g.SetHudButtonHidden(true);
  });
  // M006 has two ways in: straight away when the goggles are already on, or on a later activation
  // while the flag is set. Either way ShowText3 clears the text, and 0.5 s later Delay15 brings up
  // ShowText1.
  L("GogglesState1.Goggles On", "M006.In");
  L(ListenerLabel(29) + ".Activated", "CompareBool2.In");
  L("GogglesHintVar", "CompareBool2.Bool");
  L("CompareBool2.True", "M006.In");
  L("M006.Out", "ShowText3.In");
  L("ShowText3.Out", "Delay15.In");
  L(ListenerLabel(30) + ".ZoomInStarted", "CompareBool5.In");
  L("GogglesHintVar", "CompareBool5.Bool");
  // Clears the flag before the text, the button and the save, so the next zoom in stops at
  // CompareBool5 and doesn't save again.
  L("CompareBool5.True", "SetBool2.Set False");
  L("SetBool2.Target", "GogglesHintVar");
  L("SetBool2.Out", "ShowText2.In");
  g_.Method<GogglesController>(
      "M007", O(kGoggles), [](GogglesController& g, const auto&) { g.SetHudButtonHidden(false); });
  L("ShowText2.Out", "M007.In");
  L("M007.Out", "SaveCheckpoint12.In");
}

// Each segment ring at rest: its face locked, then unlocked when its two markers are under 1
// apart, and under 0.15 the ring goes off, a clip plays and the next items come on.
void STU_Train::Builder::Rings() {
  // Numbers that turn into labels, not counts: lock, near, clip and the like are node numbers,
  // while a, b, ring and next are scene objects. The rows are filled by position, so the order of
  // the fields matters.
  struct Ring {
    int listener, lock, distance, a, b, near, unlock, close, off, ring, clip, on, next, toggle;
  };
  // Row 1 reads: listener 23, LockFace4, GetDistance1 between objects 28 and 29, CompareFloat3
  // (limit 1), UnlockFace9, CompareFloat2 (limit 0.15), PuzzleState21 for ring 69, PlayAnim21,
  // PuzzleState7 for object 27, ToggleComponent2. Object 27 is also listener 18, whose solve
  // starts the departure.
  const Ring kRings[2] = {{23, 4, 1, 28, 29, 3, 9, 2, 21, 69, 21, 7, 27, 2},
                          {24, 12, 2, 31, 30, 5, 3, 4, 22, 70, 22, 8, 32, 3}};
  for (const Ring& r : kRings) {
    const std::string lock = engine::NumberedLabel("LockFace", r.lock, 1);
    const std::string distance = engine::NumberedLabel("GetDistance", r.distance, 1);
    const std::string var = engine::NumberedLabel("DistanceVar", r.distance, 1);
    const std::string near = engine::NumberedLabel("CompareFloat", r.near, 1);
    const std::string unlock = engine::NumberedLabel("UnlockFace", r.unlock, 1);
    const std::string close = engine::NumberedLabel("CompareFloat", r.close, 1);
    const std::string off = engine::NumberedLabel("PuzzleState", r.off, 1);
    const std::string clip = engine::NumberedLabel("PlayAnim", r.clip, 1);
    const std::string on = engine::NumberedLabel("PuzzleState", r.on, 1);
    const std::string toggle = engine::NumberedLabel("ToggleComponent", r.toggle, 1);
    // Both rings work on face 26. Locking it after each move means a ring left in the wrong place
    // keeps it shut, even if an earlier position had opened it.
    L(ListenerLabel(r.listener) + ".On Finished Moving", lock + ".In");
    Targets(lock, {26});
    L(lock + ".Out", distance + ".In");
    L(O(r.a), distance + ".A");
    L(O(r.b), distance + ".B");
    L(distance + ".Distance", var);
    L(distance + ".Out", near + ".In");
    L(var, near + ".A");
    L(near + ".Less", unlock + ".In");
    Targets(unlock, {26});
    // The close test hangs on the unlock, so it runs just when the near test has passed. At a
    // distance of 1.2 the face stays locked, at 0.5 it unlocks and nothing more happens, and at
    // 0.1 it unlocks and the ring is finished.
    L(unlock + ".Out", close + ".In");
    L(var, close + ".A");
    L(close + ".Less", off + ".In");
    Targets(off, {r.ring});
    L(off + ".Out", clip + ".In");
    Targets(clip, {kAnimated});
    L(clip + ".Finished", on + ".In");
    Targets(on, {r.next});
    L(on + ".Out", toggle + ".Turn On");
    // Matches the toggle column: node 2 switches a component on object 58, node 3 on object 60. A
    // third ring would need its own case here, as any other number falls to 60.
    Targets(toggle, {r.toggle == 2 ? 58 : 60});
  }
}

// The builder is a temporary that lives for this one statement; what it declares stays in the
// graph.
STU_Train::STU_Train() { Builder(*this).Build(); }

STU_Train::~STU_Train() = default;

// Reads the same graph variable that SetBool1 writes and CompareBool1 tests, and gives false if it
// isn't found.
bool STU_Train::TrainRunning() const {
  const Variant* value = VariableValue(kTrainRunning);
  return value != nullptr && value->AsBool();
}
// Setting this from outside has the same effect as the departure's last steps: while it is true,
// solving the stop slider starts the stopping sequence.
void STU_Train::SetTrainRunning(bool value) { SetVariableValue(kTrainRunning, value); }
std::string STU_Train::SideText() const {
  const Variant* value = VariableValue(kSideText);
  return value != nullptr ? value->AsString() : std::string();
}
// The graph compares the text with kSideLeft alone, so any other value is treated as the right
// side.
void STU_Train::SetSideText(const std::string& value) { SetVariableValue(kSideText, value); }

// The graph is built in full here, with its nodes and links, before the component takes ownership
// of it.
STU_TrainComponent::STU_TrainComponent() : engine::GraphComponent(std::make_unique<STU_Train>()) {}

// Without a graph, the getters below return false or an empty string and the setters do nothing,
// so callers needn't check first.
bool STU_TrainComponent::GetTrainRunningVar() const {
  STU_Train* graph = Graph();
  return graph != nullptr && graph->TrainRunning();
}
void STU_TrainComponent::SetTrainRunningVar(bool value) {
  if (STU_Train* graph = Graph()) graph->SetTrainRunning(value);
}
std::string STU_TrainComponent::GetSideTextVar() const {
  STU_Train* graph = Graph();
  return graph != nullptr ? graph->SideText() : std::string();
}
void STU_TrainComponent::SetSideTextVar(const std::string& value) {
  if (STU_Train* graph = Graph()) graph->SetSideText(value);
}

}  // namespace cindral::levels
