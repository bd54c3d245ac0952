/*
 * Builds one script graph that ties puzzle events on the shelves to their results: solved items,
 * drops on receivers, pickups and focused faces start chains that run clips and cutscenes, lock or
 * unlock faces, change hints and save progress. The wiring is done in the constructor by a nested
 * builder, which declares variables, bindings, properties, nodes and method steps before the
 * chains join them by label. Labels are plain strings, so a declaration and its links must spell
 * them alike. Chains share state through graph variables: flags, a counter and the names of
 * dropped items. Three of these are exposed, and the component at the end forwards them to the
 * graph.
 */
#include "game/levels/japan/JPN_Shelves.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/AddIntNode.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ManualSwitchNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/japan/JPN_ShelvesData.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/mechanisms/machines/FaceSequenceController.h"
#include "game/mechanisms/path/ReceiverSlotsController.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemCombo.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetItemUnsolvedNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {

using namespace shelves;
using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {

// Serves as a compact per-ordinal table: Declare asks it which numbers of a node kind differ from
// the rest.
bool Among(int k, std::initializer_list<int> set) {
  for (int v : set)
    if (v == k) return true;
  return false;
}

// Scene objects by role, as numbers into kObjects.
constexpr int kSlider1 = 1;
constexpr int kColliding1 = 2;
constexpr int kColliding2 = 4;
constexpr int kRotary = 27;
constexpr int kPuzzleItem1 = 34;
constexpr int kZoomView = 39;
constexpr int kSequence = 40;
// Item 1 is object 3 but item 2 is object 5, because 4 is kColliding2, so one offset cannot serve
// both. SW(18) is 21, and RCV(1) follows on at 22.
constexpr int SW(int n) { return n == 1 ? 3 : n + 3; }  // solved-watch items 1-18
constexpr int RCV(int n) { return 21 + n; }             // receivers 1-5
constexpr int PK(int n) { return 27 + n; }              // pickups 1-6
constexpr int FO(int n) { return 34 + n; }              // face objects 1-4
// The last block of numbers: SO(1) is 41 and SO(75) is 115, the last entry of kSlots. A new object
// placed before this block would shift these numbers and the rows of kSlots with them.
constexpr int SO(int n) { return 40 + n; }              // shelf objects 1-75

// A variable of the k-th use of a scene object: "O024c". Listener sets have labels of their own.
std::string B(int o, char slot) { return engine::NumberedLabel("O", o) + slot; }
// The slots of an object share this one name. The sixteen variables of SO(2), slots 'a' to 'p',
// are separate labels bound to the same scene object.
const char* NameOf(int o) { return kObjects[o].name; }

// How many variables each object has besides its listener sets.
constexpr int kSlots[kObjectCount + 1] = {
    0, 2,  2, 6, 2, 2, 2, 0, 1, 1, 1,  // 1-10
    1, 0,  1, 7, 2, 2, 2, 1, 1, 3,     // 11-20
    2, 1,  3, 2, 1, 3, 3, 1, 1, 1,     // 21-30
    1, 1,  3, 0, 0, 0, 0, 1, 0, 4,     // 31-40
    1, 16, 1, 1, 2, 2, 1, 2, 1, 1,     // 41-50
    1, 1,  1, 8, 1, 1, 2, 2, 2, 2,     // 51-60
    2, 2,  2, 1, 1, 3, 1, 1, 1, 1,     // 61-70
    1, 1,  2, 2, 2, 2, 2, 1, 2, 1,     // 71-80
    2, 2,  1, 1, 1, 4, 1, 1, 1, 1,     // 81-90
    1, 1,  1, 1, 1, 1, 1, 3, 1, 1,     // 91-100
    1, 1,  1, 1, 2, 2, 2, 1, 1, 3,     // 101-110
    2, 4,  1, 1, 1,                    // 111-115
};

// The listener sets: E01-E14 solved-watch items 1-14, E15 and E16 both on item 15 (the
// cutscene chain's set first, then the hint chain's), E17-E19 items 16-18, E20-E24 receivers,
// E25 and E26 the rotary item, E27-E32 pickups, E33 puzzle item 1, E34-E37 face objects,
// E38 the zoom view, E39 the sequence controller, E40 colliding slider 2's touches (shared).
std::string E(int e) { return engine::NumberedLabel("E", e, 2); }
// E15 and E16 both belong to item 15, so later items move up by one: SWE(15) is 15, SWE(16) is 17
// and SWE(18) is 19. E16 is not reachable through this function, so the hint chain of item 15
// writes E(16) itself.
int SWE(int n) { return n <= 15 ? n : n + 1; }
constexpr const char* kCommand = "D01";  // the developer command on the script master

struct Listener {
  int e;
  int o;
};
// Bindings walks this list once per object, so for an object with two sets the order here is their
// binding order: E15 before E16, E25 before E26. E40 is absent because it is bound in the shared
// pass instead.
std::vector<Listener> Listeners() {
  std::vector<Listener> out;
  for (int n = 1; n <= 18; ++n) {
    out.push_back({SWE(n), SW(n)});
    if (n == 15) out.push_back({16, SW(15)});
  }
  for (int n = 1; n <= 5; ++n) out.push_back({19 + n, RCV(n)});
  out.push_back({25, kRotary});
  out.push_back({26, kRotary});
  for (int n = 1; n <= 6; ++n) out.push_back({26 + n, PK(n)});
  out.push_back({33, kPuzzleItem1});
  for (int n = 1; n <= 4; ++n) out.push_back({33 + n, FO(n)});
  out.push_back({38, kZoomView});
  out.push_back({39, kSequence});
  return out;
}

// The construction sequence: runs of one kind, by ordinal.
struct Run {
  const char* kind;
  // Both ends are included: {"Anim", 1, 3} declares Anim 1, 2 and 3, and a single node has the
  // same number twice.
  int from;
  int to;
};
// Within a kind the runs count up from 1 with no gap or repeat, so an ordinal is declared once.
// The ordinal is also the key to the constants in Declare and to the links in the chains, so
// renumbering a node means changing all three places.
constexpr Run kSequenceOfNodes[] = {
    {"SetBool", 1, 2},       {"PuzzleState", 1, 1},
    {"PlaceItem", 1, 1},     {"PuzzleState", 2, 2},
    {"Anim", 1, 3},          {"CompareBool", 1, 1},
    {"SetBool", 3, 4},       {"CompareBool", 2, 2},
    {"SetBool", 5, 6},       {"CompareBool", 3, 3},
    {"SetBool", 7, 7},       {"CompareBool", 4, 4},
    {"PuzzleState", 3, 3},   {"Focus", 1, 1},
    {"Delay", 1, 1},         {"UnlockFace", 1, 1},
    {"LockFace", 1, 1},      {"PlaceItem", 2, 2},
    {"PuzzleState", 4, 4},   {"Anim", 4, 4},
    {"PuzzleState", 5, 5},   {"Anim", 5, 5},
    {"PuzzleState", 6, 6},   {"UnlockFace", 2, 2},
    {"LockFace", 2, 2},      {"Focus", 2, 2},
    {"Delay", 2, 3},         {"PuzzleState", 7, 7},
    {"LockFace", 3, 3},      {"Focus", 3, 3},
    {"UnlockFace", 3, 3},    {"PuzzleState", 8, 8},
    {"LockFace", 4, 4},      {"UnlockFace", 4, 4},
    {"PuzzleState", 9, 9},   {"PlaceItem", 3, 3},
    {"Anim", 6, 6},          {"UnlockFace", 5, 5},
    {"Anim", 7, 7},          {"PlaceItem", 4, 4},
    {"PuzzleState", 10, 13}, {"ItemUnsolved", 1, 2},
    {"PlaceItem", 5, 5},     {"Delay", 4, 4},
    {"PuzzleState", 14, 15}, {"LockFace", 5, 5},
    {"UnlockFace", 6, 6},    {"LockFace", 6, 6},
    {"Message", 1, 1},       {"CompareString", 1, 1},
    {"Visibility", 1, 1},    {"AddItem", 1, 1},
    {"Visibility", 2, 5},    {"PuzzleState", 16, 16},
    {"Visibility", 6, 6},    {"PuzzleState", 17, 17},
    {"Delay", 5, 5},         {"PuzzleState", 18, 18},
    {"Focus", 4, 4},         {"UnlockFace", 7, 7},
    {"Anim", 8, 8},          {"LockFace", 7, 8},
    {"Delay", 6, 6},         {"Hint", 1, 6},
    {"PuzzleState", 19, 19}, {"Hint", 7, 10},
    {"PuzzleState", 20, 20}, {"Hint", 11, 11},
    {"PuzzleState", 21, 21}, {"Hint", 12, 12},
    {"CompareBool", 5, 5},   {"Hint", 13, 15},
    {"CompareBool", 6, 6},   {"Hint", 16, 16},
    {"CompareBool", 7, 7},   {"Switch", 1, 1},
    {"LockFace", 9, 11},     {"AddInt", 1, 3},
    {"HintSet", 1, 2},       {"Hint", 17, 17},
    {"Delay", 7, 7},         {"PuzzleState", 22, 22},
    {"CompareBool", 8, 8},   {"HintSet", 3, 3},
    {"Checkpoint", 1, 4},    {"Visibility", 7, 7},
    {"Checkpoint", 5, 11},   {"Hint", 18, 18},
    {"HintSet", 4, 4},       {"Hint", 19, 19},
    {"CompareBool", 9, 9},   {"HintSet", 5, 5},
    {"Hint", 20, 21},        {"CompareBool", 10, 10},
    {"Hint", 22, 22},        {"ToggleComponent", 1, 2},
    {"Cutscene", 1, 3},      {"ToggleComponent", 3, 3},
    {"Cutscene", 4, 5},      {"PuzzleState", 23, 23},
    {"ZoomEffect", 1, 2},    {"Anim", 9, 9},
    {"Focus", 5, 5},         {"Anim", 10, 10},
    {"CompareBool", 11, 11}, {"Anim", 11, 12},
    {"CompareBool", 12, 12}, {"Focus", 6, 6},
    {"CompareBool", 13, 13}, {"Focus", 7, 7},
    {"Anim", 13, 13},        {"Cutscene", 6, 6},
    {"Checkpoint", 12, 17},  {"Save", 1, 1},
    {"Checkpoint", 18, 24},  {"Save", 2, 2},
    {"Anim", 14, 17},        {"SetBool", 8, 9},
    {"Anim", 18, 18},        {"CompareBool", 14, 14},
    {"SetBool", 10, 11},     {"Anim", 19, 19},
    {"CompareBool", 15, 15}, {"SetBool", 12, 13},
    {"CompareBool", 16, 17}, {"ItemUnsolved", 3, 3},
    {"CompareBool", 18, 18}, {"Checkpoint", 25, 25},
    {"UnlockFace", 8, 8},    {"Anim", 20, 23},
    {"SetBool", 14, 15},     {"And", 1, 1},
    {"Visibility", 8, 11},   {"Cutscene", 7, 7},
    {"PuzzleState", 24, 24}, {"Message", 2, 2},
    {"CompareString", 2, 2}, {"Cutscene", 8, 8},
    {"Hint", 23, 23},        {"BoardFlag", 1, 1},
    {"Log", 1, 1},
};

// Node labels by kind.
std::string NodeOf(const char* kind, int k) { return JPN_Shelves::NodeLabel(kind, k); }
std::string SetB(int k) { return NodeOf("SetBool", k); }
std::string CmpB(int k) { return NodeOf("CompareBool", k); }
std::string PS(int k) { return NodeOf("PuzzleState", k); }
std::string Place(int k) { return NodeOf("PlaceItem", k); }
std::string Anim(int k) { return NodeOf("Anim", k); }
std::string Focus(int k) { return NodeOf("Focus", k); }
std::string Delay(int k) { return NodeOf("Delay", k); }
std::string Unlock(int k) { return NodeOf("UnlockFace", k); }
std::string Lock(int k) { return NodeOf("LockFace", k); }
std::string Unsolved(int k) { return NodeOf("ItemUnsolved", k); }
std::string Msg(int k) { return NodeOf("Message", k); }
std::string CmpS(int k) { return NodeOf("CompareString", k); }
std::string Vis(int k) { return NodeOf("Visibility", k); }
std::string Hint(int k) { return NodeOf("Hint", k); }
std::string HSet(int k) { return NodeOf("HintSet", k); }
std::string Chk(int k) { return NodeOf("Checkpoint", k); }
std::string TogC(int k) { return NodeOf("ToggleComponent", k); }
std::string Cut(int k) { return NodeOf("Cutscene", k); }
std::string AddI(int k) { return NodeOf("AddInt", k); }
// The constants for single nodes must equal what NodeLabel makes from kind and ordinal, here
// "Switch" and 1, since Declare builds the label that way while the chains use the constant.
const std::string kSwitch = "ShelvesSwitch01";
const std::string kAddItem = "ShelvesAddItem01";
const std::string kAnd = "ShelvesAnd01";
const std::string kBoardFlag = "ShelvesBoardFlag";
const std::string kLog = "ShelvesLog01";
std::string M(int m) { return engine::NumberedLabel("M", m, 2); }  // method steps
std::string R(int r) { return engine::NumberedLabel("R", r, 2); }  // reads into flags

// Graph variables that are not exposed.
constexpr const char* kSliderLength = "ShelvesSliderLength";
// Length A goes to colliding slider 1 through step M(11) and length B to colliding slider 2
// through M(10).
constexpr const char* kCollidingLengthA = "ShelvesCollidingLengthA";
constexpr const char* kCollidingLengthB = "ShelvesCollidingLengthB";
constexpr const char* kRequiredState = "ShelvesRequiredItemState";
constexpr const char* kListA = "ShelvesObjectListA";
constexpr const char* kListB = "ShelvesObjectListB";
constexpr const char* kCommandText = "ShelvesCommandText";
// One name per receiver, written by its valid, invalid and inactive drops alike, so it holds the
// item of the latest drop of whichever sort.
std::string ItemName(int r) { return "ShelvesReceiver" + std::to_string(r) + "ItemName"; }
// Tells which way item 18's clip was last run: set after Anim 14 and 19, cleared after Anim 15 and
// 18. The disarm chain reads it so that the clip is only run back when it had been run forward.
constexpr const char* kFifthClip = "ShelvesFifthClipForward";
// True from the moment the item is placed on receiver 5 until item 11 is solved and the item goes
// back to the inventory. Item 18's solved and unsolved clips are played only while it is true.
constexpr const char* kReceiver5Placed = "ShelvesReceiver5Placed";
constexpr const char* kFinale1 = "ShelvesFinaleClip1Ended";
constexpr const char* kFinale2 = "ShelvesFinaleClip2Ended";
// These and the flags below down to kItem10Solved hold the result of a read step. They are as
// fresh as the last run of that step, so a chain runs the read right before the compare that uses
// the flag.
constexpr const char* kComplete[3] = {"ShelvesStep1Complete", "ShelvesStep2Complete",
                                      "ShelvesStep3Complete"};
constexpr const char* kSlotsHoldItem = "ShelvesSlotsHoldItem";
constexpr const char* kPickup6Taken = "ShelvesPickup6Taken";
constexpr const char* kObject56Solved = "ShelvesObject56Solved";
constexpr const char* kItem18Solved = "ShelvesItem18Solved";
constexpr const char* kItem10Solved = "ShelvesItem10Solved";
// The property steps.
constexpr const char* kSliderReturn = "ShelvesSliderReturnToStart";
constexpr const char* kCollidingReturn = "ShelvesCollidingReturnToStart";
// A and B reach the same SolveAtLimit property of item 1 through its two owner bindings. SetBool 5
// clears it by way of A, SetBool 6 sets it by way of B.
constexpr const char* kCheckSolvedA = "ShelvesItem1CheckSolvedA";
constexpr const char* kCheckSolvedB = "ShelvesItem1CheckSolvedB";

}  // namespace

// Gives "Shelves", the kind and a two-digit ordinal, as in "ShelvesSwitch01". The board flag is
// the exception and carries no number, so its ordinal is ignored.
std::string JPN_Shelves::NodeLabel(const char* kind, int ordinal) {
  const std::string k = kind;
  if (k == "BoardFlag") return "ShelvesBoardFlag";
  return engine::NumberedLabel("Shelves" + k, ordinal, 2);
}

// Declares the graph in its orders: variables, the property owners, the shared pass and the
// other variables in hook-up order, the two lists, the properties, the nodes in construction
// order with the zoom effects in their place, the component steps, then each chain.
class JPN_Shelves::Builder {
 public:
  explicit Builder(JPN_Shelves& graph) : g_(graph) {}

  // The declaring calls come first because the chains refer to their labels. Among the chain
  // methods some links depend on others by meaning only: a node's entry may be linked in one
  // method and its Out, Finished or Correct socket in another, so follow a chain by label rather
  // than by method.
  void Build() {
    Variables();
    Bindings();
    Properties();
    for (const Run& run : kSequenceOfNodes)
      for (int k = run.from; k <= run.to; ++k) Declare(run.kind, k);
    Methods();
    CutsceneStarts();
    FaceMoves();
    RotaryAndClips();
    Drops();
    DisarmAndRearm();
    FollowUps();
    MatchingItems();
    FaceSequence();
    PickupsAndHints();
    Combinations();
    CutsceneEndings();
    SequenceContinuations();
    PlacedBack();
    // An input from outside the graph; it leads to the log node and to nothing else.
    g_.ExternalInput("X001", kExternalInput);
    L("X001", kLog + ".In");
    // Lists the clips, zoom effects and delays for the per-frame update. The zoom effects stand
    // between Anim 8 and 9, as they do in the construction sequence, but the delays are gathered
    // at the end instead of keeping their construction places.
    std::vector<std::string> order;
    for (int k = 1; k <= 8; ++k) order.push_back(Anim(k));
    order.push_back(kZoomEffect1);
    order.push_back(kZoomEffect2);
    for (int k = 9; k <= 23; ++k) order.push_back(Anim(k));
    for (int k = 1; k <= 7; ++k) order.push_back(Delay(k));
    g_.UpdateOrder(order);
  }

 private:
  // Used for control and for values alike. "E05.On Solved" into a node's In socket passes control,
  // while a bare variable or binding label at either end, such as kCounter into
  // "ShelvesAddInt01.B", passes a value.
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // A straight run of steps: each "Label" is entered at In, a "Label.Socket" at that socket,
  // and left at Out into the next.
  void Seq(std::initializer_list<std::string> steps) {
    // Empty for the first step, so nothing is linked into it: its entry has to be linked by the
    // caller. Seq({Lock(2), Unlock(2), Focus(2)}) makes two links, Lock 2's Out to Unlock 2's In
    // and Unlock 2's Out to Focus 2's In.
    std::string previous;
    for (const std::string& step : steps) {
      // A first step written with a socket, such as "Turn On", gains nothing from it beyond
      // readability, since that socket is dropped again below and the step is left at Out.
      const std::string entry = step.find('.') == std::string::npos ? step + ".In" : step;
      if (!previous.empty()) L(previous + ".Out", entry);
      // Cuts the label back to the part before the dot. Sockets such as Finished, Correct, After
      // Delay, True and False can therefore not be left through Seq and are linked one by one with
      // L.
      previous = entry.substr(0, entry.find('.'));
    }
  }
  // Several bindings may feed one socket; each adds a link of its own. PuzzleState 11, for
  // example, gets five objects this way and handles them in a single step.
  void Targets(const std::string& node, std::initializer_list<std::string> bindings,
               const char* socket = "Target") {
    for (const std::string& b : bindings) L(b, node + "." + socket);
  }
  // Links the effect's object to the parameter of the chosen input and returns that input's socket
  // name, so the caller can pass the result straight to L as the place where control enters.
  std::string Zoom(const char* effect, const char* input, const std::string& object) {
    const std::string entry = std::string(effect) + "." + input;
    L(object, entry + "." + ShowSuperZoomEffect::kEffectParam);
    return entry;
  }
  // Supplies only the two values of a cutscene node, the cutscene object and the face it ends on.
  // Starting the node is linked by the caller.
  void Cutscene(int k, const std::string& cutscene, const std::string& end_face) {
    L(cutscene, Cut(k) + ".Cutscene");
    L(end_face, Cut(k) + ".EndFace");
  }

  // --- Variables and bindings.

  void Variables() {
    // The open flag latches the rotary item's position: true once its upper limit has started Anim
    // 1, false once its lower limit has started Anim 2.
    g_.Var(kOpenFlag, false).Expose(kOpenFlag);
    // The lengths the sliders are given later, passed by link to steps M(9), M(10) and M(11).
    g_.Var(kSliderLength, 1.8f);
    g_.Var(kCollidingLengthA, 2.28f);
    g_.Var(kRequiredState, std::string(kRequiredItemState));
    g_.Var(kCollidingLengthB, 2.28f);
    g_.Var(kCounter, 0).Expose(kCounter);
    g_.Var(kItem1FinishedFlag, false).Expose(kItem1FinishedFlag);
    for (int r = 1; r <= 5; ++r) g_.Var(ItemName(r), std::string());
    g_.Var(kCommandText, std::string());
    for (const char* flag : {kFifthClip, kReceiver5Placed, kFinale1, kFinale2, kComplete[0],
                             kComplete[1], kComplete[2], kSlotsHoldItem, kPickup6Taken,
                             kObject56Solved, kItem18Solved, kItem10Solved})
      g_.Var(flag, false);
  }

  // The kind is stated only where the object table has one; a null kind leaves the binding without
  // it. Listen does the same.
  void Slot(int o, char slot) {
    auto binding = g_.Bind(B(o, slot), NameOf(o));
    if (kObjects[o].kind != nullptr) binding.Kind(kObjects[o].kind);
  }

  void Listen(int e, int o) {
    auto binding = g_.Bind(E(e), NameOf(o));
    // The ranges follow the numbering of the listener sets, so a new set in the middle would shift
    // them. Chains name the events by exact string: "On Unsolved" here and "On UnSolved" further
    // down are different sockets, and so is any other change of spelling or case.
    if (e <= 19) {
      binding.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"});
    } else if (e <= 24) {
      binding.Events<InventoryDroppedOnReceiverEvent>(
          {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"});
    } else if (e <= 26) {
      binding.Events<PuzzleItemRotateBetweenPoints>({"Hit Upper Limit", "Hit Lower Limit",
                                                     "Left Upper Limit", "Left Lower Limit",
                                                     "On Solved", "On UnSolved", "LockedTouch"});
    } else if (e <= 32) {
      binding.Events<InventoryItemPickup>(
          {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"});
    } else if (e == 33) {
      binding.Events<PuzzleItem>({"On Solved", "On UnSolved", "LockedTouch"});
    } else if (e <= 37) {
      binding.Events<Face>({"On Focused", "On Unfocused", "On Arrived"});
    } else if (e == 38) {
      binding.Events<FaceZoomView>({"ZoomedIn", "ZoomedOut", "ZoomInStarted", "ZoomOutStarted"});
    } else {
      binding.Events<FaceSequenceController>({"FirstEvent", "SecondEvent", "ThirdEvent"});
    }
    if (kObjects[o].kind != nullptr) binding.Kind(kObjects[o].kind);
  }

  // The property owners, the shared pass, then each object's listener sets and other
  // variables in the order that numbers the objects, and last the two lists.
  void Bindings() {
    // These four are bound ahead of the rest because the properties are owned by them. The loop
    // below has to skip them again.
    Slot(kSlider1, 'a');
    Slot(kColliding1, 'a');
    Slot(SW(1), 'a');
    Slot(SW(1), 'b');
    g_.SharedEventsHere();
    // The developer command and the touches of colliding slider 2 are the two shared bindings, so
    // E(40) is made here and not by Listen.
    g_.BindShared(kCommand, engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    g_.BindShared(E(40), NameOf(kColliding2))
        .Events<TouchInterface>({"Touch Start", "Touch Move", "Touch End"})
        .Kind(kObjects[kColliding2].kind);
    const std::vector<Listener> listeners = Listeners();
    // For one object the listener sets come first and its plain variables after them, before the
    // next object starts.
    for (int o = 1; o <= kObjectCount; ++o) {
      for (const Listener& l : listeners)
        if (l.o == o) Listen(l.e, o);
      // Skips the slots already bound as property owners, which would otherwise be declared twice.
      // Item 1 has six variables: 'a' and 'b' are bound above, so the loop adds 'c' to 'f'.
      const int first = o == SW(1) ? 2 : (o == kSlider1 || o == kColliding1) ? 1 : 0;
      for (int s = first; s < kSlots[o]; ++s) Slot(o, static_cast<char>('a' + s));
    }
    // The entries are indexes into kListObjects. A generic lambda is used so that both lists can
    // go through it whatever their container types.
    auto list = [](const auto& entries) {
      std::vector<std::string> names;
      for (int i : entries) names.push_back(kListObjects[i]);
      return names;
    };
    g_.BindList(kListA, list(kListAEntries)).Kind("VisibilityController");
    g_.BindList(kListB, list(kListBEntries)).Kind("VisibilityController");
  }

  void Properties() {
    // A property is then used like a variable: a SetBool node whose Target is linked to the label
    // writes through the setter to the bound object.
    g_.Property<PuzzleItemSlider, bool>(kSliderReturn, B(kSlider1, 'a'),
                                        &PuzzleItemSlider::FallToLowerLimit,
                                        &PuzzleItemSlider::SetFallToLowerLimit);
    g_.Property<PuzzleItemCollidingSlider, bool>(kCollidingReturn, B(kColliding1, 'a'),
                                                 &PuzzleItemCollidingSlider::AutoMoveToStart,
                                                 &PuzzleItemCollidingSlider::SetAutoMoveToStart);
    for (const auto& [label, slot] : {std::pair{kCheckSolvedA, 'a'}, std::pair{kCheckSolvedB, 'b'}})
      g_.Property<PuzzleItemRotateBetweenPoints, bool>(
          label, B(SW(1), slot), &PuzzleItemRotateBetweenPoints::SolveAtLimit,
          &PuzzleItemRotateBetweenPoints::SetSolveAtLimit);
  }

  // --- Nodes, with their constant inputs.

  void Declare(const std::string& kind, int k) {
    // The kind decides the node type and the ordinal picks its constants. Values that vary at run
    // time, and the objects acted on, are not set here but linked in by the chains.
    const std::string label = JPN_Shelves::NodeLabel(kind.c_str(), k);
    if (kind == "SetBool") {
      g_.Node<engine::SetBoolNode>(label);
    } else if (kind == "CompareBool") {
      g_.Node<engine::CompareBoolNode>(label);
    } else if (kind == "PuzzleState") {
      // The numbers not listed disable their targets: 10, 11, 12, 15, 19 to 22 and 24. A new
      // PuzzleState node is a disabling one unless it is added here.
      const bool active = Among(k, {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 16, 17, 18, 23});
      g_.Node<SetPuzzleStateNode>(label)
          .Set("State", active ? PuzzleItem::kActive : PuzzleItem::kDisabled)
          .Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", VariantList{});
    } else if (kind == "PlaceItem") {
      // Ordinals start at 1 and this table at 0, hence k - 1; the message and checkpoint tables
      // are read the same way, while kAnimClip is indexed by k itself. The node number is not the
      // receiver number: see kPlace in Drops.
      g_.Node<PlaceInventoryItemNode>(label)
          .Set("CorrectObject", kInventoryItems[k - 1])
          .Set("RemoveFromInventory", true);
    } else if (kind == "Anim") {
      // A backwards clip is the same kind of node with speed factor -1. Anim 2 answers Anim 1 on
      // the rotary item's lower limit, 15 answers 14, and 17 answers 16.
      const bool backwards = Among(k, {2, 7, 8, 15, 17, 18});
      // Anim 11 and 12 are started together on the same object, SO(2), so neither may stop the
      // other: the finale waits for both to report Finished. Input stays free during clips 14 to
      // 19, which belong to the combination items and to taking out or placing back the item of
      // receiver 5.
      g_.Node<PlaySavedAnimationNode>(label)
          .Set("Animation", kClips[kAnimClip[k]])
          .Set("Speed Factor", backwards ? -1.0f : 1.0f)
          .Set("Wrap Mode", 0)
          .Set("Stop Other Animation", !Among(k, {11, 12, 18, 19}))
          .Set("Block Input While Playing", k <= 13 || k >= 20)
          .Set("Should Save", true);
    } else if (kind == "Focus") {
      // The first three moves go from a solved face to the next at normal speed. Moves 4 to 7,
      // after pickup 5 and in the face sequence, use a tenth of that factor.
      g_.Node<FocusOnFaceNode>(label)
          .Set("Speed Factor", k <= 3 ? 1.0f : 0.1f)
          .Set("Calculate cam radius", false)
          .Set("Block Physical Input", true)
          .Set("Play zoom audio", false);
    } else if (kind == "Delay") {
      // Index 0 is a filler so that the ordinal can be used directly: Delay 3 waits 0.3 and Delay
      // 5 waits 0.5.
      const float kDurations[8] = {0, 0.5f, 0.25f, 0.3f, 0.5f, 0.5f, 0.3f, 0.5f};
      g_.Node<WaitNode>(label)
          .Set("Duration", kDurations[k])
          .Set("Single Frame", false)
          .Set("Block Input", true);
    } else if (kind == "UnlockFace") {
      g_.Node<UnlockFaceNode>(label);
    } else if (kind == "LockFace") {
      g_.Node<LockFaceNode>(label);
    } else if (kind == "ItemUnsolved") {
      g_.Node<SetItemUnsolvedNode>(label);
    } else if (kind == "Message") {
      g_.Node<ShowMessageNode>(label)
          .Set("Text", kMessageTexts[k - 1])
          .Set("Delay", 0.0f)
          .Set("Position", 0)
          .Set("Dismiss Delay", k == 1 ? 0.6f : 1.0f);
    } else if (kind == "CompareString") {
      // Only the constant side B is set here. Side A is linked from the command text for node 1
      // and from receiver 4's item name for node 2.
      g_.Node<engine::CompareStringNode>(label).Set("B",
                                                    k == 1 ? kDeveloperCommand : kCompareText2);
    } else if (kind == "Visibility") {
      g_.Node<ToggleVisibilityNode>(label);
    } else if (kind == "AddItem") {
      // Index 3 is the item PlaceItem 4 accepts, so what the disarm chain hands back is the very
      // item receiver 5 takes again. The usual message is suppressed.
      g_.Node<AddToInventoryNode>(label)
          .Set("Target", VariantList{std::string(kInventoryItems[3])})
          .Set("Suppress Message", true);
    } else if (kind == "Hint") {
      // Hints 1, 14 and 17 withdraw a hint, the others offer one. Hints 13 to 16 follow the
      // player's looking from face to face and leave the hint timer alone, so moving the view does
      // not restart it.
      auto node = g_.Node<SetHintAvailableNode>(label)
                      .Set("Available", !Among(k, {1, 14, 17}))
                      .Set("Reset Hint Timer", !Among(k, {13, 14, 15, 16}));
      // These two hints address a target in another scene by name, which is why the chains give
      // them no Target binding.
      if (k == 19 || k == 22) {
        node.Set("Cross Scene: Scene Name", k == 19 ? kCrossScene1 : kCrossScene2)
            .Set("Cross Scene: Target Name",
                 VariantList{std::string(k == 19 ? kCrossTarget1 : kCrossTarget2)});
      }
    } else if (kind == "HintSet") {
      // Index 0 is unused. Nodes 1, 3 and 4 choose set 1, node 2 chooses set 2 and node 5 chooses
      // set 3.
      const int kSets[6] = {0, 1, 2, 1, 1, 3};
      g_.Node<SetHintSetNode>(label).Set("Set", kSets[k]).Set("Reset Hint Timer", true);
    } else if (kind == "Switch") {
      g_.Node<engine::ManualSwitchNode>(label);
    } else if (kind == "AddInt") {
      // A is the constant 1 and B is linked from the counter, so the three nodes each add one to
      // it.
      g_.Node<engine::AddIntNode>(label).Set("A", 1);
    } else if (kind == "Checkpoint") {
      g_.Node<SaveProgressAndCheckpointNode>(label)
          .Set("With Checkpoint", kCheckpoints[k - 1])
          .Set("Plus Dev Save", Among(k, {2, 4, 5, 7, 9, 10, 11, 25}));
    } else if (kind == "Save") {
      g_.Node<SaveProgressNode>(label);
    } else if (kind == "ToggleComponent") {
      g_.Node<engine::ToggleComponentNode>(label).Set("Component Name",
                                                      VariantList{std::string(kToggledComponent)});
    } else if (kind == "Cutscene") {
      g_.Node<TriggerCutsceneNode>(label);
    } else if (kind == "ZoomEffect") {
      // The zoom effects are nested graphs kept as members of the graph itself, one per node; the
      // ordinal picks the member.
      g_.Nest(label, k == 1 ? g_.zoom_1_ : g_.zoom_2_);
    } else if (kind == "And") {
      // Starts with an empty list; the finale's two flags are linked into Bools later.
      g_.Node<LogicalAndNode>(label).Set("Bools", VariantList{});
    } else if (kind == "BoardFlag") {
      g_.Node<SetBlackboardBoolNode>(label)
          .Set("Object Name Reference", kBoardRecord)
          .Set("Variable Name", kBoardVariable)
          .Set("Value", true);
    } else if (kind == "Log") {
      g_.Node<engine::LogNode>(label)
          .Set("Prefix", std::string())
          .Set("Target", VariantList{})
          .Set("Postfix", std::string());
    } else {
      // Reached when a kind in the construction sequence has no branch above. It is logged and no
      // node is declared for that label.
      engine::Log::Error(engine::Str("JPN_Shelves: no node kind '", kind, "'"));
    }
  }

  // --- Component steps.

  void Hud(int m, char slot, bool visible) {
    // The call is static, so the bound controller is not used by the step's body; it is only what
    // the step is bound to. M(3) and M(4) hide the HUD before cutscenes 4 and 6, and M(5) and M(6)
    // show it again when those finish. Keep the pairs together, or the HUD stays hidden.
    g_.Method<CindralController>(M(m), B(SO(72), slot),
                                 [](CindralController&, const SocketValues& s) {
                                   CindralController::SetHudVisible(s.Bool(0));
                                 })
        .Set("Visible", visible);
  }
  void Blocking(int m, int o, char slot, bool blocking) {
    g_.Method<BlockPuzzleItemCollision>(M(m), B(o, slot),
                                        [](BlockPuzzleItemCollision& block, const SocketValues& s) {
                                          block.SetBlocking(s.Bool(0));
                                        })
        .Set("Blocking", blocking);
  }

  void Methods() {
    // Drops the touch in progress before the rotary item's clip starts, so that the drag which
    // reached the limit does not go on during it.
    auto cancel = [](TouchInterface& touch, const SocketValues&) { touch.CancelAllTouches(); };
    g_.Method<TouchInterface>(M(1), B(kRotary, 'a'), cancel);
    g_.Method<TouchInterface>(M(2), B(kRotary, 'b'), cancel);
    Hud(3, 'a', false);
    Hud(4, 'b', false);
    Hud(5, 'c', true);
    Hud(6, 'd', true);
    // One body for two limits: M(7) sets 3 after the clip has run forward, M(8) sets 90 after it
    // has run back.
    auto max_angle = [](PuzzleItemRotateBetweenPoints& item, const SocketValues& s) {
      item.SetMaxAngle(s.Float(0));
    };
    g_.Method<PuzzleItemRotateBetweenPoints>(M(7), B(SW(1), 'd'), max_angle).Set("Angle", 3.0f);
    g_.Method<PuzzleItemRotateBetweenPoints>(M(8), B(SW(1), 'e'), max_angle).Set("Angle", 90.0f);
    // The zero is just the socket's own constant. The length used comes through the links below
    // from the graph variables, for this step and the two colliding sliders.
    g_.Method<PuzzleItemSlider>(
          M(9), B(kSlider1, 'b'),
          [](PuzzleItemSlider& slider, const SocketValues& s) { slider.SetLength(s.Float(0)); })
        .Set("Length", 0.0f);
    auto colliding_length = [](PuzzleItemCollidingSlider& slider, const SocketValues& s) {
      slider.SetLength(s.Float(0));
    };
    g_.Method<PuzzleItemCollidingSlider>(M(10), B(kColliding2, 'b'), colliding_length)
        .Set("Length", 0.0f);
    g_.Method<PuzzleItemCollidingSlider>(M(11), B(kColliding1, 'b'), colliding_length)
        .Set("Length", 0.0f);
    L(kSliderLength, M(9) + ".Length");
    L(kCollidingLengthB, M(10) + ".Length");
    L(kCollidingLengthA, M(11) + ".Length");
    // Flips the visibility for one reason, number 2, instead of setting it, so running the step
    // twice brings back the first state.
    g_.Method<VisibilityController>(
          M(12), B(SO(17), 'b'),
          [](VisibilityController& visibility, const SocketValues& s) {
            visibility.ToggleForReason(static_cast<VisibilityReason>(s.Int(0)));
          })
        .Set("Reason", 2);
    // M(13) to M(17) take the blocking off shelf objects 33 to 37 and M(18) to M(22) put it back,
    // in the same order. The disarm chain runs the first five, the rearm chain the second five.
    for (int i = 0; i < 5; ++i) Blocking(13 + i, SO(33 + i), 'a', false);
    for (int i = 0; i < 5; ++i) Blocking(18 + i, SO(33 + i), 'b', true);
    g_.Method<FaceSequenceController>(M(23), B(kSequence, 'd'),
                                      [](FaceSequenceController& sequence, const SocketValues& s) {
                                        sequence.SetAllEntries(s.Bool(0));
                                      })
        .Set("Value", false);
    // Puts the relay's items back from the blackboard. This is the step that runs when the item is
    // placed back, and the relay change that JPN_ParchmentCodex listens for.
    g_.Method<SegmentSelectorRelay>(
        M(24), B(SW(11), 'f'),
        [](SegmentSelectorRelay& relay, const SocketValues&) { relay.RestoreFromBlackboard(); });
    // Makes a combination judge its state again. The chain after placing back needs this for items
    // 18, 17 and 10, whose solved state is read or acted on right after.
    auto recheck = [](PuzzleItemCombo& combo, const SocketValues&) { combo.Recheck(); };
    g_.Method<PuzzleItemCombo>(M(25), B(SW(18), 'b'), recheck);
    g_.Method<PuzzleItemCombo>(M(26), B(SW(17), 'c'), recheck);
    g_.Method<PuzzleItemCombo>(M(27), B(SW(10), 'a'), recheck);

    // Reads, each into a flag of its own.
    auto complete = [](FaceSequenceController& sequence, const SocketValues&) {
      return sequence.IsComplete();
    };
    // Three reads of the same question on the same controller, one per event of the sequence, each
    // with its own binding, 'a' to 'c', and its own flag. Slot 'd' of the controller belongs to
    // M(23).
    for (int r = 1; r <= 3; ++r) {
      g_.Method<FaceSequenceController>(R(r), B(kSequence, static_cast<char>('a' + r - 1)),
                                        complete);
      L(R(r) + ".Result", kComplete[r - 1]);
    }
    g_.Method<ReceiverSlotsController>(
        R(4), B(SO(47), 'a'),
        [](ReceiverSlotsController& slots, const SocketValues&) { return slots.Carrying(); });
    // Takes the base class PuzzleItem, so one body serves the pickups and the combinations below.
    // R(7) and R(8) share their bindings with the recheck steps M(25) and M(27).
    auto solved = [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); };
    g_.Method<InventoryItemPickup>(R(5), B(PK(6), 'b'), solved);
    g_.Method<InventoryItemPickup>(R(6), B(SO(56), 'a'), solved);
    g_.Method<PuzzleItemCombo>(R(7), B(SW(18), 'b'), solved);
    g_.Method<PuzzleItemCombo>(R(8), B(SW(10), 'a'), solved);
    L(R(4) + ".Result", kSlotsHoldItem);
    L(R(5) + ".Result", kPickup6Taken);
    L(R(6) + ".Result", kObject56Solved);
    L(R(7) + ".Result", kItem18Solved);
    L(R(8) + ".Result", kItem10Solved);
  }

  // --- Chains.

  void CutsceneStarts() {
    L(E(15) + ".On Solved", Cut(8) + ".In");
    Cutscene(8, B(SO(74), 'a'), B(SO(75), 'a'));
    // Items 2, 3 and 1: their named component off, then their cutscene, all ending on one face.
    const int kItems[3][4] = {{2, 2, 59, 'a'}, {3, 3, 60, 'b'}, {1, 1, 57, 'c'}};
    // Each row is item, node number, cutscene object and the slot of shelf object 58 used as end
    // face. The slot is stored as an int in the table, hence the cast back to char.
    for (const auto& [item, k, cutscene, face] : kItems) {
      L(E(SWE(item)) + ".On Solved", TogC(k) + ".Turn Off");
      // Item 1 uses slot 'c' because its first two variables are the owners of the SolveAtLimit
      // property.
      Targets(TogC(k), {B(SW(item), item == 1 ? 'c' : 'a')});
      Seq({TogC(k) + ".Turn Off", Cut(k)});
      Cutscene(k, B(SO(cutscene), 'a'), B(SO(58), static_cast<char>(face)));
    }
    // Item 10: two faces locked, the delay, the reveal.
    L(E(SWE(10)) + ".On Solved", Lock(4) + ".In");
    Targets(Lock(4), {B(SO(6), 'a'), B(SO(8), 'a')});
    Seq({Lock(4), Delay(5)});
    // Delay 5 lasts 0.5. Control goes on from After Delay, not from Out, so the objects of list A
    // appear only when the wait is over.
    L(Delay(5) + ".After Delay", Vis(8) + ".Turn On");
    L(kListA, Vis(8) + ".Target");
    // The HUD goes off between the reveal and cutscene 4; M(5) turns it on again when that
    // cutscene finishes.
    Seq({Vis(8) + ".Turn On", M(3), Cut(4)});
    Cutscene(4, B(SO(61), 'a'), B(SO(14), 'a'));
    // The developer command runs the reveal at once.
    L(std::string(kCommand) + ".Button Name", kCommandText);
    L(std::string(kCommand) + ".On Button Pressed", CmpS(1) + ".In");
    L(kCommandText, CmpS(1) + ".A");
    // Enters behind the lock step and the delay, so the command skips both and faces SO(6) and
    // SO(8) are not locked by it. From here on the two routes are one chain, HUD and cutscene
    // included.
    L(CmpS(1) + ".Same", Vis(8) + ".Turn On");
    // Puzzle item 1: pickup 6 shown, the delay, cutscene 7.
    L(E(33) + ".On Solved", Vis(10) + ".Turn On");
    Targets(Vis(10), {B(PK(6), 'a')});
    Seq({Vis(10) + ".Turn On", Delay(4)});
    L(Delay(4) + ".After Delay", Cut(7) + ".In");
    Cutscene(7, B(SO(73), 'a'), B(SO(26), 'a'));
    // Pickup 6's message dismissed: the delay, an item made active, HUD off, cutscene 6.
    L(E(32) + ".On Message Dimissed", Delay(7) + ".In");
    // E(32) is pickup 6, as the pickups' sets are 26 plus their number. The HUD hidden by M(4)
    // comes back through M(6) at the end of cutscene 6.
    L(Delay(7) + ".After Delay", PS(18) + ".In");
    Targets(PS(18), {B(SO(38), 'a')});
    Seq({PS(18), M(4), Cut(6)});
    Cutscene(6, B(SO(69), 'a'), B(SO(68), 'a'));
  }

  void FaceMoves() {
    // The three moves below share a shape: lock the face just solved, unlock the next, then send
    // the camera to it. The order matters in that the next face is already unlocked when the
    // camera sets out. The same binding serves as the unlock's target and the camera's face.
    L(E(SWE(6)) + ".On Solved", Lock(2) + ".In");
    Targets(Lock(2), {B(SO(5), 'a')});
    Targets(Unlock(2), {B(SO(6), 'b')});
    L(B(SO(6), 'b'), Focus(2) + ".Face");
    Seq({Lock(2), Unlock(2), Focus(2)});
    L(E(SWE(7)) + ".On Solved", Delay(1) + ".In");
    L(Delay(1) + ".After Delay", Lock(1) + ".In");
    Targets(Lock(1), {B(SO(3), 'a')});
    Targets(Unlock(1), {B(SO(4), 'a')});
    L(B(SO(4), 'a'), Focus(1) + ".Face");
    Seq({Lock(1), Unlock(1), Focus(1)});
    L(E(SWE(9)) + ".On Solved", Lock(3) + ".In");
    Targets(Lock(3), {B(SO(11), 'a')});
    Targets(Unlock(4), {B(SO(8), 'b')});
    L(B(SO(8), 'b'), Focus(3) + ".Face");
    // Lock 3 goes with Unlock 4 here: the ordinals of the kinds run independently and need not
    // agree.
    Seq({Lock(3), Unlock(4), Focus(3)});
    L(E(SWE(4)) + ".On Solved", PS(1) + ".In");
    Targets(PS(1), {B(PK(1), 'a')});
    L(E(30) + ".On Message Dimissed", Lock(6) + ".In");
    Targets(Lock(6), {B(SO(26), 'b')});
    Targets(Hint(21), {B(FO(4), 'a')});
    Seq({Lock(6), Hint(21), Chk(5)});
  }

  void RotaryAndClips() {
    // The open flag makes the two limits alternate. Hitting the upper limit while the flag is true
    // does nothing, so Anim 1 is not started again until the lower limit has cleared the flag and
    // started Anim 2.
    L(E(25) + ".Hit Upper Limit", CmpB(1) + ".In");
    L(kOpenFlag, CmpB(1) + ".Bool");
    L(CmpB(1) + ".False", SetB(3) + ".Set True");
    L(SetB(3) + ".Target", kOpenFlag);
    Targets(Anim(1), {B(SO(2), 'a')});
    // The flag is written first, so another report of the same limit is already turned away while
    // the clip runs.
    Seq({SetB(3) + ".Set True", M(1), Anim(1)});
    L(E(26) + ".Hit Lower Limit", CmpB(2) + ".In");
    L(kOpenFlag, CmpB(2) + ".Bool");
    L(CmpB(2) + ".True", SetB(4) + ".Set False");
    L(SetB(4) + ".Target", kOpenFlag);
    Targets(Anim(2), {B(SO(2), 'b')});
    Seq({SetB(4) + ".Set False", M(2), Anim(2)});
    L(E(SWE(5)) + ".On Solved", Anim(3) + ".In");
    Targets(Anim(3), {B(SO(2), 'c')});
    L(E(SWE(8)) + ".On Solved", Delay(2) + ".In");
    L(Delay(2) + ".After Delay", Anim(4) + ".In");
    Targets(Anim(4), {B(SO(2), 'd')});
  }

  void Drops() {
    // The three arguments belong to the three drop events, and all fill the receiver's one name
    // variable before the chain that reads it goes on.
    for (int r = 1; r <= 5; ++r)
      for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
        L(E(19 + r) + "." + arg, ItemName(r));
    // Receiver r's valid drop goes to its placing node; what each shows.
    const int kPlace[6] = {0, 1, 2, 5, 3, 4};
    // Maps a receiver to its placing node: receivers 1 and 2 to nodes 1 and 2, receiver 3 to node
    // 5, 4 to node 3 and 5 to node 4. The node's number in turn decides which inventory item is
    // the correct one.
    for (int r = 1; r <= 5; ++r) {
      L(E(19 + r) + ".Valid Item Dropped", Place(kPlace[r]) + ".In");
      L(ItemName(r), Place(kPlace[r]) + ".Object");
    }
    L(kRequiredState, Place(1) + ".CorrectState");
    L(B(SO(1), 'a'), Place(1) + ".ObjectToMakeVisible");
    L(B(RCV(2), 'a'), Place(2) + ".ObjectToMakeVisible");
    // PlaceItem 4, for receiver 5, gets no object to show. Its chain in PlacedBack makes item 11
    // visible itself, after the relay and the clip have been dealt with.
    L(B(SO(17), 'a'), Place(3) + ".ObjectToMakeVisible");
    L(B(RCV(3), 'a'), Place(5) + ".ObjectToMakeVisible");
    // Receiver 3: disabled, then its clip after a delay.
    L(Place(5) + ".Correct", PS(20) + ".In");
    Targets(PS(20), {B(RCV(3), 'a')});
    Seq({PS(20), Delay(3)});
    // The clip waits 0.3 after the receiver is disabled, so no further drop is taken while it is
    // pending.
    L(Delay(3) + ".After Delay", Anim(5) + ".In");
    Targets(Anim(5), {B(SO(2), 'e')});
    // Receiver 4: one known wrong item earns a message.
    L(E(23) + ".Item Dropped Invalid", CmpS(2) + ".In");
    L(ItemName(4), CmpS(2) + ".A");
    L(CmpS(2) + ".Same", Msg(2) + ".In");
  }

  void DisarmAndRearm() {
    // Solving item 11 takes the insert out: item 11 and five shelf objects are disabled, receiver
    // 5 becomes active and unsolved so that it can take the item back, and item 11 is hidden.
    L(E(SWE(11)) + ".On Solved", PS(10) + ".In");
    Targets(PS(10), {B(SW(11), 'a')});
    Targets(PS(11),
            {B(SO(19), 'a'), B(SO(20), 'a'), B(SO(18), 'a'), B(SO(22), 'a'), B(SO(21), 'a')});
    Targets(PS(17), {B(RCV(5), 'a')});
    Targets(Unsolved(2), {B(RCV(5), 'a'), B(SO(23), 'a')});
    Targets(Vis(2), {B(SW(11), 'b')});
    Seq({PS(10), PS(11), PS(17), Unsolved(2), Vis(2) + ".Turn Off", CmpB(14)});
    L(kFifthClip, CmpB(14) + ".Bool");
    Targets(Anim(18), {B(SO(2), 'f')});
    // Both branches meet at M(13). With the clip forward it is first run back and its flag
    // cleared; otherwise the chain goes straight on. The chain leaves Anim 18 at Out and not at
    // Finished, so it does not wait for the clip to end.
    L(CmpB(14) + ".True", Anim(18) + ".In");
    Seq({Anim(18), SetB(10) + ".Set False"});
    L(SetB(10) + ".Target", kFifthClip);
    L(SetB(10) + ".Out", M(13) + ".In");
    L(CmpB(14) + ".False", M(13) + ".In");
    // The placed flag is cleared before item 18 is made unsolved. If that raises On Unsolved,
    // CompareBool 17 finds the flag false and Anim 15 is not played on top of the clip run back
    // above.
    Seq({M(13), M(14), M(15), M(16), M(17), kBoardFlag, kAddItem, SetB(13) + ".Set False",
         Unsolved(3)});
    L(SetB(13) + ".Target", kReceiver5Placed);
    Targets(Unsolved(3), {B(SW(18), 'a')});
    // The rearm, when the message of the item placed back is dismissed.
    L(Msg(1) + ".On Dismissed", Delay(6) + ".In");
    // The reverse of the disarm: the five objects and item 11 become active, blocking returns,
    // receiver 5 is disabled, and item 11 is made unsolved so that it can be solved again and take
    // the insert out once more. The save comes last and so records the rearmed state.
    L(Delay(6) + ".After Delay", PS(13) + ".In");
    Targets(PS(13), {B(SO(19), 'b'), B(SO(20), 'b'), B(SO(18), 'b'), B(SO(22), 'b'), B(SO(21), 'b'),
                     B(SW(11), 'c')});
    Targets(PS(12), {B(RCV(5), 'b')});
    Targets(Unsolved(1), {B(SW(11), 'd')});
    Seq({PS(13), M(18), M(19), M(20), M(21), M(22), PS(12), Unsolved(1), NodeOf("Save", 1)});
  }

  void FollowUps() {
    // Correct is where a placing node goes on when the drop was the right one, so what follows
    // depends on the placement and not on the drop event alone. For receiver 1 the rotary item
    // becomes active and the receiver itself is disabled.
    L(Place(1) + ".Correct", PS(2) + ".In");
    Targets(PS(2), {B(kRotary, 'c')});
    Targets(PS(19), {B(RCV(1), 'a')});
    Targets(Hint(5), {B(SW(5), 'a')});
    Seq({PS(2), PS(19), Hint(5), Chk(10)});
    L(Place(2) + ".Correct", PS(22) + ".In");
    Targets(PS(22), {B(RCV(2), 'b')});
    Targets(PS(4), {B(SW(8), 'a')});
    Seq({PS(22), PS(4), Chk(6)});
    L(Place(3) + ".Correct", PS(21) + ".In");
    Targets(PS(21), {B(RCV(4), 'a')});
    Targets(Anim(6), {B(SO(2), 'g')});
    Seq({PS(21), Anim(6)});
    // Waits for Finished, so the cutscene starts only when the clip is over.
    L(Anim(6) + ".Finished", Cut(5) + ".In");
    Cutscene(5, B(SO(62), 'a'), B(SO(14), 'b'));
    // The rotary item's clips set solved-watch item 1's limit until its cutscene has ended.
    L(Anim(1) + ".Finished", CmpB(4) + ".In");
    L(kItem1FinishedFlag, CmpB(4) + ".Bool");
    // After the clip has run forward, item 1 gets a limit of 3 and no longer counts as solved at
    // its limit; after it has run back, M(8) gives it 90 and turns the check on again. With the
    // finished flag set, neither clip touches the item any more.
    L(CmpB(4) + ".False", M(7) + ".In");
    Seq({M(7), SetB(5) + ".Set False"});
    L(SetB(5) + ".Target", kCheckSolvedA);
    L(Anim(2) + ".Finished", CmpB(3) + ".In");
    L(kItem1FinishedFlag, CmpB(3) + ".Bool");
    L(CmpB(3) + ".False", M(8) + ".In");
    Seq({M(8), SetB(6) + ".Set True"});
    L(SetB(6) + ".Target", kCheckSolvedB);
    // Slider 1 set up after the second clip.
    L(Anim(3) + ".Finished", M(9) + ".In");
    L(SetB(1) + ".Target", kSliderReturn);
    Targets(Hint(9), {B(SW(1), 'f')});
    Targets(Hint(6), {B(SO(40), 'a')});
    // The slider gets its length before its return to the lower limit is turned off; then come the
    // hints, and the checkpoint last, so that it is taken with the whole change in place. Most
    // chains here end in their checkpoint for the same reason.
    Seq({M(9), SetB(1) + ".Set False", Hint(9), Hint(6), Chk(16)});
    L(Anim(4) + ".Finished", PS(5) + ".In");
    Targets(PS(5), {B(RCV(3), 'b')});
    Seq({PS(5), Chk(1)});
    L(Anim(5) + ".Finished", PS(6) + ".In");
    Targets(PS(6), {B(PK(3), 'a')});
    Seq({PS(6), Chk(2)});
    // Camera moves.
    L(Focus(1) + ".Finished", Chk(18) + ".In");
    L(Focus(2) + ".Finished", PS(3) + ".In");
    Targets(PS(3), {B(PK(2), 'a')});
    Seq({PS(3), Chk(8)});
    L(Focus(3) + ".Finished", PS(8) + ".In");
    Targets(PS(8), {B(SO(9), 'a'), B(SO(10), 'a'), B(SO(7), 'a'), B(SO(12), 'a'), B(SO(13), 'a'),
                    B(RCV(5), 'c'), B(SW(17), 'a')});
    // The camera has arrived before these objects are made active, as the chain starts from the
    // move's Finished.
    Seq({PS(8), Chk(17)});
    // Pickup 6 taken flips what receiver 4's placement showed.
    L(E(32) + ".On Solved", M(12) + ".In");
  }

  void MatchingItems() {
    struct Item {
      int item;
      int vis;
      int first;
      int second;
      int face;
      int lock;
      int add;
    };
    // Each row is the item, its Visibility node, the two objects it toggles, the face to lock, the
    // Lock node and the AddInt node. For item 12: node 3 toggles objects 27 and 28, Lock 9 locks
    // face object 43 and AddInt 1 counts.
    const Item kItems[3] = {
        {12, 3, 27, 28, 43, 9, 1}, {13, 4, 29, 30, 44, 10, 2}, {14, 5, 32, 31, 45, 11, 3}};
    for (const Item& i : kItems) {
      L(E(SWE(i.item)) + ".On Solved", Vis(i.vis) + ".Toggle");
      Targets(Vis(i.vis), {B(SO(i.first), 'a'), B(SO(i.second), 'a')});
      Targets(Lock(i.lock), {B(SO(i.face), 'a')});
      L(kCounter, AddI(i.add) + ".B");
      // The result goes back into the counter it was read from, and the add comes before the
      // switch, which picks its output by the new value. The first item solved turns 0 into 1 and
      // leaves by Output 1, the second by Output 2 and the third by Output 3, in whatever order
      // the items are solved.
      L(AddI(i.add) + ".Result", kCounter);
      Seq({Vis(i.vis) + ".Toggle", Lock(i.lock), AddI(i.add), kSwitch});
    }
    L(kCounter, kSwitch + ".Output To Use");
    const int kHints[3][2] = {{13, 12}, {15, 13}, {16, 14}};
    for (int f = 0; f < 3; ++f) {
      // Focusing on one of the first three face objects offers the hint of its item: faces 1, 2
      // and 3 go with items 12, 13 and 14.
      L(E(34 + f) + ".On Focused", Hint(kHints[f][0]) + ".In");
      Targets(Hint(kHints[f][0]), {B(SW(kHints[f][1]), 'a')});
    }
    L(E(38) + ".ZoomedOut", Hint(14) + ".In");
    // Zooming out withdraws the three hints together, so none of them is offered by this chain
    // again until a face is focused.
    Targets(Hint(14), {B(SW(12), 'b'), B(SW(14), 'b'), B(SW(13), 'b')});
  }

  void FaceSequence() {
    struct Step {
      const char* event;
      int compare;
      int clip;
      int object;
      int focus;
      char face;
    };
    // Each row is the event, the compare, the clip for a completed sequence, the object both clips
    // play on, the camera move and the slot of shelf object 14 to look at. All three events share
    // the logic, so the sequence may be completed by whichever comes last.
    const Step kSteps[3] = {{"FirstEvent", 11, 23, 66, 5, 'c'},
                            {"SecondEvent", 12, 21, 71, 6, 'd'},
                            {"ThirdEvent", 13, 13, 67, 7, 'e'}};
    for (int s = 0; s < 3; ++s) {
      const Step& step = kSteps[s];
      L(E(39) + "." + step.event, R(s + 1) + ".In");
      // The read has to run first, as it fills the flag the compare looks at. True plays the
      // closing clip and leads to the finale; False moves the camera, and SequenceContinuations
      // plays the step's ordinary clip from there.
      L(R(s + 1) + ".Out", CmpB(step.compare) + ".In");
      L(kComplete[s], CmpB(step.compare) + ".Bool");
      L(CmpB(step.compare) + ".True", Anim(step.clip) + ".In");
      Targets(Anim(step.clip), {B(SO(step.object), 'a')});
      L(CmpB(step.compare) + ".False", Focus(step.focus) + ".In");
      L(B(SO(14), step.face), Focus(step.focus) + ".Face");
    }
    // The first step's finale waits for its clip; the others start it at once.
    L(Anim(23) + ".Finished", Anim(11) + ".In");
    L(Anim(21) + ".Out", Anim(11) + ".In");
    L(Anim(13) + ".Out", Anim(11) + ".In");
    Targets(Anim(11), {B(SO(2), 'h')});
    Targets(Anim(12), {B(SO(2), 'i')});
    // Two links leave the same socket: as Anim 11 starts, zoom effect 2 gets its end input and
    // Anim 12 is started beside it.
    L(Anim(11) + ".Out", Zoom(kZoomEffect2, ShowSuperZoomEffect::kEndInput, B(SO(65), 'a')));
    L(Anim(11) + ".Out", Anim(12) + ".In");
  }

  void PickupsAndHints() {
    L(E(31) + ".On Message Dimissed", Anim(8) + ".In");
    Targets(Anim(8), {B(SO(2), 'j')});
    // Runs at each touch of colliding slider 2: its own hint is withdrawn, and those of items 2
    // and 15 are offered instead.
    L(E(40) + ".Touch Start", Hint(1) + ".In");
    Targets(Hint(1), {B(kColliding2, 'a')});
    Targets(Hint(7), {B(SW(2), 'b')});
    Targets(Hint(2), {B(SW(15), 'a')});
    Seq({Hint(1), Hint(7), Hint(2)});
    // The second listener set on item 15. The cutscene chain hangs on E(15), so the two can be
    // changed apart.
    L(E(16) + ".On Solved", Hint(8) + ".In");
    Targets(Hint(8), {B(SW(3), 'b')});
    Targets(Hint(3), {B(SW(16), 'a')});
    Seq({Hint(8), Hint(3)});
    L(E(SWE(16)) + ".On Solved", Hint(4) + ".In");
    Targets(Hint(4), {B(SO(41), 'a')});
    L(E(28) + ".On Message Dimissed", Hint(10) + ".In");
    Targets(Hint(10), {B(RCV(2), 'c')});
    Targets(Hint(23), {B(SW(7), 'a')});
    Seq({Hint(10), Hint(23), Chk(7)});
    L(E(29) + ".On Message Dimissed", Hint(11) + ".In");
    Targets(Hint(11), {B(SO(42), 'a')});
    Targets(HSet(3), {B(SO(42), 'a')});
    // The hint set is chosen and checkpoint 3 taken only if the slots are carrying an item at that
    // moment. Otherwise the chain ends after Hint 11.
    Seq({Hint(11), R(4), CmpB(8)});
    L(kSlotsHoldItem, CmpB(8) + ".Bool");
    L(CmpB(8) + ".True", HSet(3) + ".In");
    Seq({HSet(3), Chk(3)});
    L(E(27) + ".On Message Dimissed", Hint(19) + ".In");
    Seq({Hint(19), Chk(11)});
    L(E(37) + ".On Focused", R(5) + ".In");
    // The face may be focused at any time, so whether pickup 6 has been taken is asked afresh each
    // time. If not, neither the hint in the other scene nor the save happens.
    Seq({R(5), CmpB(10)});
    L(kPickup6Taken, CmpB(10) + ".Bool");
    L(CmpB(10) + ".True", Hint(22) + ".In");
    Seq({Hint(22), NodeOf("Save", 2)});
  }

  void Combinations() {
    const std::string item18 = E(SWE(18));
    // Without an item on receiver 5, solving or unsolving item 18 moves nothing. Placing the item
    // back later asks for the solved state itself, so a solution found in the meantime is still
    // shown then.
    L(item18 + ".On Solved", CmpB(16) + ".In");
    L(kReceiver5Placed, CmpB(16) + ".Bool");
    L(CmpB(16) + ".True", Anim(14) + ".In");
    Targets(Anim(14), {B(SO(2), 'k')});
    Seq({Anim(14), SetB(8) + ".Set True"});
    L(item18 + ".On Unsolved", CmpB(17) + ".In");
    L(kReceiver5Placed, CmpB(17) + ".Bool");
    L(CmpB(17) + ".True", Anim(15) + ".In");
    Targets(Anim(15), {B(SO(2), 'l')});
    // One SetBool node records both directions, entered at Set True after the forward clip and at
    // Set False after the backward one. Item 17 below has no such gate and no flag.
    Seq({Anim(15), SetB(8) + ".Set False"});
    L(SetB(8) + ".Target", kFifthClip);
    const std::string item17 = E(SWE(17));
    L(item17 + ".On Solved", Anim(16) + ".In");
    Targets(Anim(16), {B(SO(2), 'm')});
    L(item17 + ".On Unsolved", Anim(17) + ".In");
    Targets(Anim(17), {B(SO(2), 'n')});
  }

  void CutsceneEndings() {
    // Setting the flag here ends the influence of the rotary item's clips on item 1: CompareBool 3
    // and 4 go on only while it is false.
    L(Cut(1) + ".Finished", SetB(7) + ".Set True");
    L(SetB(7) + ".Target", kItem1FinishedFlag);
    Seq({SetB(7) + ".Set True", Chk(13)});
    L(Cut(2) + ".Finished", Chk(15) + ".In");
    L(Cut(3) + ".Finished", Chk(14) + ".In");
    // The reveal's cutscene.
    L(Cut(4) + ".Finished", M(5) + ".In");
    Targets(Unlock(3), {B(SO(5), 'b'), B(SO(14), 'f')});
    Targets(PS(7), {B(SW(6), 'a'), B(SO(15), 'a')});
    Targets(PS(24), {B(SO(23), 'b'), B(SW(17), 'b')});
    Targets(Vis(11), {B(SW(11), 'e')});
    // Turns the HUD back on first, then opens the two faces and swaps which items can be used:
    // item 6 and SO(15) become active, SO(23) and item 17 are disabled and item 11 is hidden.
    Seq({M(5), Unlock(3), PS(7), PS(24), Vis(11) + ".Turn Off", Chk(9)});
    // Receiver 4's cutscene: objects shown and hidden, the sequence reset, the zoom-in.
    L(Cut(5) + ".Finished", Vis(6) + ".Turn On");
    Targets(Vis(6),
            {B(SO(52), 'a'), B(SO(53), 'a'), B(SO(54), 'a'), B(SO(55), 'a'), B(SO(64), 'a')});
    Targets(Vis(7), {B(SO(48), 'a'), B(SO(49), 'a'), B(SO(50), 'a'), B(SO(51), 'a')});
    Targets(PS(23), {B(SO(63), 'a')});
    Targets(Unlock(5), {B(SO(16), 'a')});
    // The sequence's entries are all set to false by M(23) before the camera zooms in, so the
    // player begins the face sequence from an empty state.
    Seq({Vis(6) + ".Turn On", Vis(7) + ".Turn Off", PS(23), Unlock(5), M(23)});
    L(M(23) + ".Out", Zoom(kZoomEffect1, ShowSuperZoomEffect::kBeginInput, B(SO(65), 'b')));
    // The hint and the checkpoint wait until the zoom has finished; linked to the effect's start,
    // they would come during the camera move.
    L(std::string(kZoomEffect1) + "." + ShowSuperZoomEffect::kBeginFinished, Hint(12) + ".In");
    Targets(Hint(12), {B(SO(46), 'a')});
    Seq({Hint(12), Chk(4)});
    // Pickup 6's cutscene.
    L(Cut(6) + ".Finished", M(6) + ".In");
    L(kListB, Vis(9) + ".Target");
    Targets(Lock(8), {B(SO(14), 'g'), B(SO(70), 'a')});
    // R(6) has to stand directly before the compare, since it fills the flag. If object 56 is not
    // solved, hint set 5, hint 20 and checkpoint 23 are all left out.
    Seq({M(6), Vis(9) + ".Turn Off", Lock(8), R(6), CmpB(9)});
    L(kObject56Solved, CmpB(9) + ".Bool");
    L(CmpB(9) + ".True", HSet(5) + ".In");
    Targets(HSet(5), {B(SO(42), 'b')});
    Targets(Hint(20), {B(SO(42), 'b')});
    Seq({HSet(5), Hint(20), Chk(23)});
    // Puzzle item 1's cutscene.
    L(Cut(7) + ".Finished", PS(14) + ".In");
    Targets(PS(14), {B(PK(6), 'c')});
    Targets(PS(15), {B(SO(25), 'a')});
    Targets(Lock(5), {B(SO(24), 'a')});
    Targets(Unlock(6), {B(SO(26), 'c')});
    Seq({PS(14), PS(15), Lock(5), Unlock(6), Chk(24)});
    // Item 15's cutscene: both colliding sliders lengthened, the first no longer pulled back.
    L(Cut(8) + ".Finished", M(10) + ".In");
    L(SetB(2) + ".Target", kCollidingReturn);
    // The lengths go in before the automatic return of slider 1 is turned off; checkpoint 12 then
    // takes the finished change.
    Seq({M(10), M(11), SetB(2) + ".Set False", Chk(12)});
    // The hint stages of shelf object 46 by the matching items' count.
    L(kSwitch + ".Output 1", HSet(1) + ".In");
    Targets(HSet(1), {B(SO(46), 'b')});
    L(kSwitch + ".Output 2", HSet(2) + ".In");
    Targets(HSet(2), {B(SO(46), 'c')});
    // At the third item there is nothing left to match: Hint 17 withdraws the hint that the first
    // two stages had set to stages 1 and 2.
    L(kSwitch + ".Output 3", Hint(17) + ".In");
    Targets(Hint(17), {B(SO(46), 'd')});
  }

  void SequenceContinuations() {
    const int kSteps[3][4] = {{5, 10, 66, 19}, {6, 22, 71, 20}, {7, 20, 67, 21}};
    // Each row is the camera move, the clip, its object and the checkpoint, joined by Finished
    // sockets, so each waits for the one before. FirstEvent without a complete sequence runs Focus
    // 5, then Anim 10 on object 66, then checkpoint 19.
    for (const auto& [focus, clip, object, checkpoint] : kSteps) {
      L(Focus(focus) + ".Finished", Anim(clip) + ".In");
      Targets(Anim(clip), {B(SO(object), 'b')});
      L(Anim(clip) + ".Finished", Chk(checkpoint) + ".In");
    }
    // The finale's two clips joined.
    L(Anim(11) + ".Finished", SetB(14) + ".Set True");
    L(SetB(14) + ".Target", kFinale1);
    // Either clip may end first. Each writes its own flag and then enters the same And node, which
    // reads both flags, so the order of the endings does not matter.
    L(SetB(14) + ".Out", kAnd + ".In");
    L(Anim(12) + ".Finished", SetB(15) + ".Set True");
    L(SetB(15) + ".Target", kFinale2);
    L(SetB(15) + ".Out", kAnd + ".In");
    L(kFinale2, kAnd + ".Bools");
    L(kFinale1, kAnd + ".Bools");
    L(kAnd + ".Result", PS(16) + ".In");
    Targets(PS(16), {B(PK(5), 'a')});
    Targets(Unlock(7), {B(SO(39), 'a')});
    Seq({PS(16), Unlock(7), Chk(25)});
    // After pickup 5: the camera to a new face, faces, a clip back, a hint and pickup 4.
    L(Anim(8) + ".Finished", Focus(4) + ".In");
    L(B(SO(70), 'b'), Focus(4) + ".Face");
    L(Focus(4) + ".Finished", Lock(7) + ".In");
    Targets(Lock(7), {B(SO(39), 'b'), B(SO(14), 'h')});
    Targets(Unlock(8), {B(SO(70), 'c')});
    Targets(Anim(7), {B(SO(2), 'o')});
    // The old faces are locked and the new one unlocked after the camera has arrived, then the
    // clip runs backwards. Pickup 4 becomes active only once that clip has finished.
    Seq({Lock(7), Unlock(8), Anim(7)});
    L(Anim(7) + ".Finished", Hint(18) + ".In");
    Targets(Hint(18), {B(SO(41), 'b')});
    Targets(HSet(4), {B(SO(41), 'b')});
    Targets(PS(9), {B(PK(4), 'a')});
    Seq({Hint(18), HSet(4), PS(9), Chk(22)});
  }

  void PlacedBack() {
    L(Place(4) + ".Correct", M(24) + ".In");
    L(SetB(12) + ".Target", kReceiver5Placed);
    // The placed flag is set before the rechecks, because item 18's own chains test it: a change
    // reported by the recheck then finds the item in place. R(7) reads the solved state after the
    // recheck for the same reason.
    Seq({M(24), SetB(12) + ".Set True", M(25), M(26), R(7), CmpB(15)});
    L(kItem18Solved, CmpB(15) + ".Bool");
    L(CmpB(15) + ".True", Anim(19) + ".In");
    Targets(Anim(19), {B(SO(2), 'p')});
    Seq({Anim(19), SetB(11) + ".Set True"});
    L(SetB(11) + ".Target", kFifthClip);
    L(SetB(11) + ".Out", Vis(1) + ".Turn On");
    // Both branches meet at showing item 11. An already solved item 18 first gets its clip run
    // forward and noted in the flag, so a later disarm knows to run it back.
    L(CmpB(15) + ".False", Vis(1) + ".Turn On");
    Targets(Vis(1), {B(SW(11), 'g')});
    Seq({Vis(1) + ".Turn On", M(27), R(8), CmpB(18)});
    L(kItem10Solved, CmpB(18) + ".Bool");
    // Only a failed try goes on: the message is shown, and its dismissal starts the rearm. When
    // item 10 is solved there is no link from True, and the reveal started by that item's own On
    // Solved takes over, leaving the shelves as they are.
    L(CmpB(18) + ".False", Msg(1) + ".In");
  }

  JPN_Shelves& g_;
};

// The builder lives only for this call. It keeps a reference to the graph and no state of its own,
// so all it makes belongs to the graph.
JPN_Shelves::JPN_Shelves() { Builder(*this).Build(); }

JPN_Shelves::~JPN_Shelves() = default;

namespace {
// A variable that cannot be found reads as false. Counter below does the same with 0.
bool BoolOf(const JPN_Shelves& graph, const char* name) {
  const Variant* value = graph.VariableValue(name);
  return value != nullptr && value->AsBool();
}
}  // namespace

bool JPN_Shelves::OpenFlag() const { return BoolOf(*this, kOpenFlag); }
void JPN_Shelves::SetOpenFlag(bool value) { SetVariableValue(kOpenFlag, value); }
bool JPN_Shelves::Item1FinishedFlag() const { return BoolOf(*this, kItem1FinishedFlag); }
void JPN_Shelves::SetItem1FinishedFlag(bool value) { SetVariableValue(kItem1FinishedFlag, value); }
int JPN_Shelves::Counter() const {
  const Variant* value = VariableValue(kCounter);
  return value != nullptr ? value->AsInt() : 0;
}
void JPN_Shelves::SetCounter(int value) { SetVariableValue(kCounter, value); }

JPN_Shelves_Component::JPN_Shelves_Component()
    : engine::GraphComponent(std::make_unique<JPN_Shelves>()) {}

// Flag A is the open flag and flag B is item 1's finished flag. With no graph the getters of this
// component give false or 0.
bool JPN_Shelves_Component::GetShelvesExposedFlagA() const {
  JPN_Shelves* graph = Graph();
  return graph != nullptr && graph->OpenFlag();
}
void JPN_Shelves_Component::SetShelvesExposedFlagA(bool value) {
  // Without a graph the value is dropped, as in the other two setters.
  if (JPN_Shelves* graph = Graph()) graph->SetOpenFlag(value);
}
bool JPN_Shelves_Component::GetShelvesExposedFlagB() const {
  JPN_Shelves* graph = Graph();
  return graph != nullptr && graph->Item1FinishedFlag();
}
void JPN_Shelves_Component::SetShelvesExposedFlagB(bool value) {
  if (JPN_Shelves* graph = Graph()) graph->SetItem1FinishedFlag(value);
}
int JPN_Shelves_Component::GetShelvesCounter() const {
  JPN_Shelves* graph = Graph();
  return graph != nullptr ? graph->Counter() : 0;
}
void JPN_Shelves_Component::SetShelvesCounter(int value) {
  if (JPN_Shelves* graph = Graph()) graph->SetCounter(value);
}

}  // namespace cindral::levels
