/*
 * Builds a level's puzzle flow as a node graph: the constructor runs a builder once, and the links
 * made here then decide what follows what. Scene events (E) enter nodes (N), component calls (M,
 * C) and reads (R); a read's result goes to a compare, directly or through a named variable, and
 * the compare picks the branch. Latches such as SliderAPastThreshold are shared between flows and
 * set ahead of the steps they guard, so those run once. One node's outputs may be linked in
 * different methods, so search for its number before changing it.
 */
#include "game/levels/japan/JPN_Dragon.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareFloatNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/GlobalUpdateEvent.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ReplaceValueAtIndexNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "engine/vscript/SetParentNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/camera/CameraLimitsPitchAndYaw.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/japan/JPN_DragonData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/path/ReceiverSlotsController.h"
#include "game/nodes/AreMetalEnhancementsEnabled.h"
#include "game/nodes/CameraShakeNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/items/PuzzleItemSelector.h"
#include "game/puzzles/machines/PuzzleItemCurveSlider.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {

using namespace dragon;
using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {

bool Among(int k, std::initializer_list<int> set) {
  for (int v : set)
    if (v == k) return true;
  return false;
}

// A variable of the k-th use of a scene object: "O024c". Listeners have labels of their own.
std::string B(int o, char slot) { return engine::NumberedLabel("O", o) + slot; }
std::string E(int e) { return engine::NumberedLabel("E", e, 2); }
std::string N(int n) { return JPN_Dragon::NodeLabel(n); }
std::string M(int m) { return JPN_Dragon::MethodLabel(m); }
std::string R(int r) { return engine::NumberedLabel("R", r, 2); }
std::string C(int c) { return engine::NumberedLabel("C", c, 2); }
std::string In(int n) { return N(n) + ".In"; }

// Object numbers index kObjects directly, with no offset, so the order of that table is what ties
// a number such as 24 to its scene name and kind.
const char* NameOf(int o) { return kObjects[o].name; }

// How many variables each object has besides its listeners, by object.
constexpr int kSlots[kObjectCount + 1] = {
    0, 7, 10, 2, 2, 3, 1, 4, 2, 1, 2,  // 1-10
    5, 5, 3,  5, 2, 2, 2, 1, 1, 1,     // 11-20
    1, 2, 2,  8, 1, 1, 1, 2, 1, 1,     // 21-30
    2, 4, 2,  1, 1, 2, 2, 1, 1, 1,     // 31-40
    1, 1, 8,  3, 2, 3, 4, 2, 2, 1,     // 41-50
    2, 2, 1,  1, 1, 6, 2, 1, 2, 2,     // 51-60
    2, 2, 3,  1, 2, 1, 1, 1, 1, 1,     // 61-70
    1, 1, 1,  1, 1, 1, 1, 1, 1, 2,     // 71-80
    2, 2, 2,  0, 0, 1, 1, 1, 2, 2,     // 81-90
    1,                                 // 91
};

// The listeners in the order the hook-up sets them up, with their objects. E6, E9, E25 and E31
// are the shared pass's.
struct Listener {
  // Number of the listener; Listen() picks the component type and event names from it.
  int e;
  // Number of the object listened to. Bindings() also uses it as the bound up to which the other
  // variables are declared first.
  int o;
};
// The order matters and is not the order of the numbers: Bindings() declares variables as it walks
// this table, so moving an entry changes where the variables around it are declared.
constexpr Listener kListeners[] = {
    {2, 4},   {3, 2},   {4, 7},   {5, 1},   {1, 9},   {7, 21},  {8, 30},  {10, 2},  {11, 39},
    {12, 42}, {13, 22}, {14, 23}, {15, 13}, {16, 11}, {17, 14}, {18, 12}, {19, 1},  {20, 8},
    {21, 25}, {22, 45}, {23, 1},  {24, 2},  {26, 28}, {27, 4},  {28, 4},  {29, 60}, {30, 7},
    {32, 61}, {33, 84}, {34, 85}, {35, 2},  {36, 4},  {37, 6},
};

// The events each listener hears, by its component's kind, as the level names them.
#define JPN_SLIDER_EVENTS                                                               \
  "Upper Limit Hit", "Lower Limit Hit", "Upper Limit Released", "Lower Limit Released", \
      "On Solved", "On UnSolved", "LockedTouch"

}  // namespace

std::string JPN_Dragon::NodeLabel(int n) { return engine::NumberedLabel("N", n); }
std::string JPN_Dragon::MethodLabel(int m) { return engine::NumberedLabel("M", m, 2); }

// Declares the graph in its orders: variables, the property owners, the shared pass and the
// other variables in hook-up order, the properties, the nodes N1-N203 with the zoom effects
// between N136 and N137, the component steps, then the links of each flow.
class JPN_Dragon::Builder {
 public:
  explicit Builder(JPN_Dragon& graph) : g_(graph) {}

  // Each link is made after both of its ends are declared: variables and nodes first, then the
  // component steps, and the flows last. The order of the flow methods among themselves is free of
  // that rule, since by then all labels exist.
  void Build() {
    Variables();
    Bindings();
    Properties();
    for (int n = 1; n <= 203; ++n) {
      Declare(n);
      // The two zoom effects are nested graphs held as members of the graph. They take their place
      // in the declaration order between N136 and N137, so the loop stops here for them.
      if (n == 136) {
        g_.Nest(kZoomInLabel, g_.zoom_in_);
        g_.Nest(kZoomOutLabel, g_.zoom_out_);
      }
    }
    Methods();
    Reads();
    Receivers();
    Sliders();
    Selectors();
    CageTower();
    Pickups();
    PullSliders();
    Remaining();
    // The external input goes to the log node N1, and no link leaves N1, so nothing else in the
    // graph follows from it.
    g_.ExternalInput("X001", kExternalInput);
    L("X001", In(1));
    // The clip nodes and the zoom effects come first and the six waits last. The numbers have to
    // agree with DeclareTimed(), which makes N26, N35, N80, N81, N156, N186 and N190 clips and
    // N18, N39, N143, N163, N171 and N192 waits.
    g_.UpdateOrder({N(26), N(35), N(80), N(81), kZoomInLabel, kZoomOutLabel, N(156), N(186), N(190),
                    N(18), N(39), N(143), N(163), N(171), N(192)});
  }

 private:
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // from.Out into the next step.
  void Then(const std::string& from, const std::string& to) { L(from + ".Out", to); }
  // A straight run of nodes by number, each entered at In.
  void Run(std::initializer_list<int> nodes) {
    // Null until the first node has passed, so a list of one number makes no link. Run({74, 103,
    // 102}) links N74 to N103 and N103 to N102, and leaves the Out of N102 for the caller to
    // continue.
    const int* previous = nullptr;
    // Has to stay a reference: the address of n is kept for the next turn, and with a copy it
    // would point at a variable that has already ended.
    for (const int& n : nodes) {
      if (previous != nullptr) Then(N(*previous), In(n));
      previous = &n;
    }
  }
  // Links several variables into one Target input, which is how a single node acts on a group of
  // objects; N33 takes seven faces this way. These are value links, so they may stand before or
  // after the links that enter the node.
  void Targets(int n, std::initializer_list<std::string> bindings) {
    for (const std::string& b : bindings) L(b, N(n) + ".Target");
  }

  // --- Variables and bindings.

  void Variables() {
    // The one exposed flag that starts true: it means the first load is still to come, and N25
    // clears it when that load arrives.
    g_.Var("FirstLevelLoadPending", true).Expose("FirstLevelLoadPending");
    // Starts at 1 because entry 0 is skipped here; the flag with the different start value has its
    // own line above. The names come from the table that Flag() and SetFlag() search.
    for (int k = 1; k < kFlagCount; ++k) g_.Var(kFlags[k], false).Expose(kFlags[k]);
    g_.Var("ReceiverAItemPlaced", false);
    for (const char* text :
         {"DroppedItemNameA", "DroppedItemNameB", "DeveloperCommandText", "LoadedSubLevelName"})
      g_.Var(text, std::string());
    // Holding places between a position read and the compare after it: R15, R16 and R17 write
    // them, and N152, N165 and N202 take them as input A.
    for (const char* position : {"SliderAPosition", "SliderBPosition", "CurveSliderPosition"})
      g_.Var(position, 0.0f);
    // The same for yes-or-no reads: each is written by its read just before the compare that takes
    // it, so it shows the state at the last event and not the present one.
    for (const char* copy :
         {"SelectorBBusyOnClamp", "SelectorBBusyOnUnclamp", "SelectorABusyOnClamp",
          "SelectorABusyOnUnclamp", "ReceiverSlotsDisplayShown", "HintTargetESolved"})
      g_.Var(copy, false);
    // What two component calls give back.
    g_.Var("StateHintTarget", Variant(static_cast<engine::Object*>(nullptr)));
    g_.Var("ZoomOutCutscene", Variant(static_cast<engine::Object*>(nullptr)));
  }

  void Slot(int o, char slot) {
    auto binding = g_.Bind(B(o, slot), NameOf(o));
    // May be null, and the binding is then left without a kind.
    const char* kind = kObjects[o].kind;
    // Slots a and b of object 46 keep the kind from the table, since N80 and N81 play their clip
    // on them.
    if (o == 46 && slot == 'c') kind = kSequenceComponentOn;  // the component N151 turns on
    if (kind != nullptr) binding.Kind(kind);
  }

  // Chooses the events by listener number, so a new listener needs its number in one of these sets
  // as well as in kListeners; without it the binding would have no events. Links name events as
  // text, so a name here must match the flow methods letter for letter.
  void Listen(int e, int o) {
    auto binding = g_.Bind(E(e), NameOf(o));
    if (e == 1 || e == 8) {
      binding.Events<InventoryDroppedOnReceiverEvent>(
          {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"});
    } else if (e == 2 || e == 4) {
      binding.Events<PuzzleItemSlider>({JPN_SLIDER_EVENTS});
    } else if (Among(e, {3, 5, 10, 19, 23, 24, 35})) {
      binding.Events<PuzzleItemSelector>({"Mouth Clamped On Tower", "Mouth Unclamped From Tower",
                                          "Mouth Clamped On Cage Tower",
                                          "Mouth Unclamped From Cage Tower"});
    } else if (Among(e, {7, 22, 33, 34})) {
      binding.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"});
    } else if (Among(e, {11, 12, 20})) {
      // "On Message Dimissed" is the spelling that the link from E11 in Pickups() uses too; the
      // two have to stay the same.
      binding.Events<InventoryItemPickup>(
          {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"});
    } else if (Among(e, {13, 14, 28, 30, 36, 37})) {
      binding.Events<TouchInterface>({"Touch Start", "Touch Move", "Touch End"});
    } else if (Among(e, {15, 16, 17, 18})) {
      binding.Events<PuzzleItemRotateSegments>({"On Segment Change"});
    } else if (Among(e, {21, 26, 29, 32})) {
      binding.Events<Face>({"On Focused", "On Unfocused", "On Arrived"});
    } else if (e == 27) {
      // E27 sits on slider A's object but hears the global update, so it drives the frame-by-frame
      // check of that slider. E31 does the same for slider B from the script master object.
      binding.Events<engine::GlobalUpdateEvent>({"On Update", "On Late Update", "On Fixed Update"});
    }
    // The object's own kind, so the skeleton does not add a second touch receiver or treat a
    // solved-event puzzle as bare; an added event component is left to the graph.
    if (e != 27 && kObjects[o].kind != nullptr) binding.Kind(kObjects[o].kind);
  }

  // The property owners, the shared pass, then every variable in the order that numbers the
  // objects: each listener where it is set up, the other variables of an object before the
  // first listener on a later one.
  void Bindings() {
    // These six variables own the properties made later: the target lists of the two selectors
    // (objects 1 and 2) and the yaw limits (object 3).
    for (int o : {1, 2, 3})
      for (char slot : {'a', 'b'}) Slot(o, slot);
    // E6, E9, E25 and E31 are bound right after this call, and they are missing from kListeners so
    // that the walk below does not bind them again.
    g_.SharedEventsHere();
    g_.BindShared(E(6), NameOf(24))
        .Events<PuzzleItemCurveSlider>(
            {"Chains broken", "Dials revealed", "Dials hidden", JPN_SLIDER_EVENTS})
        .Kind(kObjects[24].kind);
    g_.BindShared(E(9), NameOf(56))
        .Events<SubLevelLoadedEvent>({"On Level Loaded", "On Level Unloaded"});
    g_.BindShared(E(25), engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    g_.BindShared(E(31), engine::kScriptMasterObject)
        .Events<engine::GlobalUpdateEvent>({"On Update", "On Late Update", "On Fixed Update"});

    // Objects 1 to 3 start at 2 because their slots a and b were declared above; the others start
    // at 0.
    int done[kObjectCount + 1] = {0, 2, 2, 2};  // variables declared per object
    // Declares what is left of the objects numbered lower than the bound. The first listener is E2
    // on object 4, so flush(4) adds slots c to g of object 1 and c to j of object 2, and nothing
    // for object 3, which has only two. The next listener is on object 2, and flush(2) finds
    // nothing left to do.
    auto flush = [&](int below) {
      for (int o = 1; o < below; ++o)
        while (done[o] < kSlots[o]) Slot(o, static_cast<char>('a' + done[o]++));
    };
    for (const Listener& l : kListeners) {
      flush(l.o);
      Listen(l.e, l.o);
    }
    // A listener's own object is not covered by the flush before it, so this last call declares
    // whatever the walk has not reached, up to the highest object number.
    flush(kObjectCount + 1);
  }

  void Properties() {
    // Hands out the selector's points as a list of variants, in slot order, so that element 0 for
    // the replace nodes is the first slot.
    auto get = [](const PuzzleItemSelector& selector) {
      VariantList targets;
      for (const engine::Ref<engine::Transform>& point : selector.SlotPoints())
        targets.push_back(Variant(point));
      return Variant(std::move(targets));
    };
    // An element may be the object a variable holds: its transform is the target.
    auto set = [](PuzzleItemSelector& selector, const Variant& value) {
      std::vector<engine::Ref<engine::Transform>> points;
      // A value that is not a list leaves the points empty, and the selector is then given an
      // empty set.
      if (const VariantList* list = value.AsList()) {
        for (const Variant& element : *list) {
          engine::Object* object = element.AsObject();
          auto* point = dynamic_cast<engine::Transform*>(object);
          if (auto* holder = dynamic_cast<engine::GameObject*>(object))
            point = holder->GetTransform();
          // An element that is neither a transform nor a game object is added as a null point and
          // not dropped, so the elements after it keep their index.
          points.emplace_back(point);
        }
      }
      selector.SetSlotPoints(std::move(points));
    };
    // Two labels per selector, but both read and write the same points: the first serves the
    // replacement when the slider passes its threshold, the second the one made on each focus of a
    // face.
    const std::pair<const char*, std::string> kLists[] = {
        {"SelectorBTargetsA", B(1, 'a')},
        {"SelectorBTargetsB", B(1, 'b')},
        {"SelectorATargetsA", B(2, 'a')},
        {"SelectorATargetsB", B(2, 'b')},
    };
    for (const auto& [label, owner] : kLists)
      g_.PropertyFn<PuzzleItemSelector>(label, owner, Variant(VariantList{}), get, set);
    // The yaw limits are properties so that the plain SetFloat nodes N198 to N201 can write to the
    // camera component through a link.
    g_.Property<CameraLimitsPitchAndYaw, float>("YawLimitMin", B(3, 'a'),
                                                &CameraLimitsPitchAndYaw::YawMin,
                                                &CameraLimitsPitchAndYaw::SetYawMin);
    g_.Property<CameraLimitsPitchAndYaw, float>("YawLimitMax", B(3, 'b'),
                                                &CameraLimitsPitchAndYaw::YawMax,
                                                &CameraLimitsPitchAndYaw::SetYawMax);
  }

  // --- Nodes, with their constant inputs.

  void Declare(int n) {
    // The first matching set decides the kind, so a number must stand in one set only. Moving a
    // number to another set also changes which inputs and outputs its links may name.
    const std::string label = N(n);
    if (Among(n, {3, 10, 23, 33, 37, 101, 104, 128, 135, 177})) {
      g_.Node<LockFaceNode>(label);
    } else if (Among(n, {4, 11, 16, 22, 103, 105, 176, 178})) {
      g_.Node<UnlockFaceNode>(label);
    } else if (Among(n, {15, 20, 34, 36, 41, 159, 172, 191, 197})) {
      g_.Node<ToggleVisibilityNode>(label);
    } else if (Among(n, {19, 27, 38})) {
      g_.Node<TriggerCutsceneNode>(label);
    } else if (Among(n, {13,  24,  29,  30,  32,  43,  44,  48,  49,  57,  61,  66,
                         71,  94,  95,  98,  108, 111, 114, 115, 117, 118, 121, 122,
                         123, 124, 144, 148, 149, 162, 164, 167, 175, 180, 203})) {
      g_.Node<engine::CompareBoolNode>(label);
    } else if (Among(n, {25, 31, 45, 47, 116, 146, 153, 170})) {
      g_.Node<engine::SetBoolNode>(label);
    } else if (n == 28) {
      g_.Node<engine::SetParentNode>(label);
    } else if (Among(n, {185, 187, 189})) {
      g_.Node<AreMetalEnhancementsEnabled>(label);
    } else if (Among(n, {5, 8, 12, 14, 74, 92, 100, 127, 134, 196})) {
      // The state is fixed per node, which is why turning an object off and on takes two: N5
      // disables object 6 and N6 makes it active again.
      g_.Node<SetPuzzleStateNode>(label).Set("State", PuzzleItem::kDisabled);
    } else if (Among(n, {182, 183})) {
      g_.Node<SetPuzzleStateNode>(label).Set("State", PuzzleItem::kLocked);
    } else if (Among(n, {6, 7, 21, 40, 91, 102, 184})) {
      g_.Node<SetPuzzleStateNode>(label).Set("State", PuzzleItem::kActive);
    } else if (DeclareHint(n, label)) {
    } else if (DeclareTimed(n, label)) {
    } else {
      // Reached only after both declarers above have returned false, which means they have made no
      // node for this number.
      DeclareOther(n, label);
    }
  }

  bool DeclareHint(int n, const std::string& label) {
    // Returns true so that the callers below can declare the node and report it as handled in one
    // statement.
    auto available = [&](bool on, bool reset) {
      g_.Node<SetHintAvailableNode>(label).Set("Available", on).Set("Reset Hint Timer", reset);
      return true;
    };
    if (Among(n, {42, 46, 50, 55, 64, 69, 73, 75, 78, 82, 106, 110, 129, 132, 147}))
      return available(true, true);
    if (Among(n, {59, 63, 65, 68, 97})) return available(true, false);
    if (Among(n, {54, 58, 77, 79, 93, 107})) return available(false, true);
    if (Among(n, {56, 67, 99})) return available(false, false);
    struct HintSet {
      int set;
      bool reset;
      std::initializer_list<int> nodes;
    };
    // One row per pair of set and timer choice. N60 and N145, for example, both switch to set 2
    // and leave the hint timer alone, while N52, N112 and N126 switch to set 2 and reset it.
    const HintSet kSets[] = {
        {1, true, {51, 109, 113, 119, 120, 125}},
        {1, false, {62}},
        {2, true, {52, 112, 126}},
        {2, false, {60, 145}},
        {3, true, {70, 76, 83}},
        {3, false, {53, 96}},
        {4, true, {72}},
    };
    for (const HintSet& s : kSets) {
      if (!Among(n, s.nodes)) continue;
      g_.Node<SetHintSetNode>(label).Set("Set", s.set).Set("Reset Hint Timer", s.reset);
      return true;
    }
    return false;
  }

  bool DeclareTimed(int n, const std::string& label) {
    // Checkpoints A to J; the ones with a developer save too.
    const int kSaves[10] = {84, 85, 86, 87, 88, 89, 90, 130, 131, 160};
    // The position in kSaves picks the checkpoint's name, so the order of the numbers matters: N86
    // is at index 2, takes kCheckpoints[2] and is one of the four without the developer save.
    for (int k = 0; k < 10; ++k) {
      if (kSaves[k] != n) continue;
      g_.Node<SaveProgressAndCheckpointNode>(label)
          .Set("Checkpoint Name", kCheckpoints[k])
          .Set("Plus Dev Save", !Among(n, {86, 89, 130, 131}));
      return true;
    }
    if (Among(n, {18, 39, 143, 163, 171, 192})) {
      // N18 waits 1 s, N39 0.3 s and N143 0.5 s, all with input blocked because a scripted
      // sequence is under way. N163, N171 and N192 wait 2.5 s with input open; each stands between
      // the end of a fade-in and its checkpoint.
      const float duration = n == 18 ? 1.0f : n == 39 ? 0.3f : n == 143 ? 0.5f : 2.5f;
      g_.Node<WaitNode>(label)
          .Set("Duration", duration)
          .Set("Single Frame", false)
          .Set("Block Input", Among(n, {18, 39, 143}));
      return true;
    }
    if (Among(n, {157, 158, 166, 168, 188, 194})) {
      // The fades work in pairs on plain white: N158, N166 and N188 fade out in 0.001, practically
      // at once, and N157, N168 and N194 fade back in over 0.2. The result looks like a flash.
      g_.Node<FadeNode>(label)
          .Set("Time", Among(n, {157, 168, 194}) ? 0.2f : 0.001f)
          .Set("Colour", engine::Color(1, 1, 1, 1));
      return true;
    }
    if (Among(n, {154, 174, 193})) {
      // N193, the shake after the chains break, is longer and stronger than N154 and N174, which
      // go with the two sliders.
      g_.Node<CameraShakeNode>(label)
          .Set("Shake Data Name", kSequenceShake)
          .Set("Duration", n == 193 ? 2.3f : 2.0f)
          .Set("Magnitude", n == 193 ? 0.45f : 0.35f);
      return true;
    }
    if (Among(n, {26, 35, 80, 81, 156, 186, 190})) {
      // The test n <= 81 works because 26 and 35 are already taken by then: it leaves N80 and N81
      // for the zoom clip and N156, N186 and N190 for the flash.
      const char* clip = n == 26   ? kWakeClip
                         : n == 35 ? kCageDoneClip
                         : n <= 81 ? kZoomTargetClip
                                   : kFlashClip;
      // N81 plays the clip of N80 at speed -1, so it runs backwards and undoes the zoom. Those two
      // block input, and the flash clips are the ones that are not saved.
      g_.Node<PlaySavedAnimationNode>(label)
          .Set("Animation", clip)
          .Set("Speed Factor", n == 81 ? -1.0f : 1.0f)
          .Set("Wrap Mode", 0)
          .Set("Stop Other Animation", true)
          .Set("Block Input While Playing", n == 80 || n == 81)
          .Set("Should Save", n <= 81);
      return true;
    }
    if (n == 133 || n == 140) {
      g_.Node<ShowMessageNode>(label)
          .Set("Text", n == 133 ? kStateMessage : kWrongItemMessage)
          .Set("Delay", 0.0f)
          .Set("Position", 0)
          .Set("Dismiss Delay", n == 133 ? 0.6f : 1.0f);
      return true;
    }
    if (n == 142) {
      // N142 turns the camera at a speed factor of 0.3 with physical input blocked; its Finished
      // output starts the zoom-in sequence in Remaining().
      g_.Node<FocusOnFaceNode>(label)
          .Set("Speed Factor", 0.3f)
          .Set("Calculate cam radius", false)
          .Set("Block Physical Input", true)
          .Set("Play zoom audio", false);
      return true;
    }
    if (n == 136 || n == 137) {
      g_.Node<ToggleGogglesNode>(label).Set("Enabled", false).Set("Play Audio", false);
      return true;
    }
    return false;
  }

  void DeclareOther(int n, const std::string& label) {
    if (n == 1) {
      g_.Node<engine::LogNode>(label)
          .Set("Prefix", std::string())
          .Set("Target", VariantList{})
          .Set("Postfix", std::string());
    } else if (n == 2 || n == 17) {
      // For N17 the state counts as well as the item: its IncorrectState output is linked to a
      // hint and a message. For N2 only the Correct output is linked.
      g_.Node<PlaceInventoryItemNode>(label)
          .Set("CorrectObject", n == 2 ? kReceiverAItem : kReceiverBItem)
          .Set("RemoveFromInventory", true)
          .Set("CorrectState", std::string(n == 2 ? "" : kReceiverBState));
    } else if (Among(n, {138, 139, 141})) {
      g_.Node<engine::CompareStringNode>(label).Set("B", n == 138   ? kWrongItemA
                                                         : n == 139 ? kWrongItemB
                                                                    : kDeveloperCommand);
    } else if (Among(n, {9, 152, 165, 202})) {
      // The B side of each test: N9 asks whether slider A is off its rest position, N152 and N165
      // hold the thresholds of sliders A and B, and N202 tells a cage tower that is in from one
      // that is out.
      g_.Node<engine::CompareFloatNode>(label).Set("B", n == 9     ? 0.0f
                                                        : n == 152 ? 0.62f
                                                        : n == 165 ? 0.55f
                                                                   : 0.1f);
    } else if (Among(n, {198, 199, 200, 201})) {
      // Indexed from N198, so N198 is -145, N199 is 145, N200 is 180 and N201 is -180. The two
      // minimums are thus N198 and N201, and the maximums N199 and N200.
      const float kValues[] = {-145.0f, 145.0f, 180.0f, -180.0f};
      g_.Node<engine::SetFloatNode>(label).Set("Value", kValues[n - 198]);
    } else if (Among(n, {150, 151, 169, 173, 195})) {
      const char* component = Among(n, {150, 169})   ? kSequenceComponentOff
                              : Among(n, {151, 173}) ? kSequenceComponentOn
                                                     : kTargetHComponent;
      g_.Node<engine::ToggleComponentNode>(label).Set("Component Name",
                                                      VariantList{std::string(component)});
    } else if (Among(n, {155, 161, 179, 181})) {
      // Index 0 means that the first slot point of the selector is exchanged and the others stay
      // as they are.
      g_.Node<engine::ReplaceValueAtIndexNode>(label).Set("Index", 0);
    } else {
      // A number that no set contains is reported here and gets no node; the loop in Build() goes
      // on with the next one.
      engine::Log::Error(engine::Str("JPN_Dragon: node ", label, " has no declaration"));
    }
  }

  // --- Component steps: M1-M23, then the reads and the other calls.

  void AutoMove(int m, const std::string& binding) {
    // Sends a slider to position 0 and ends the touches on it, so a finger still down does not
    // work against the move. M1 and M18 do this for slider B, M2 and M15 for slider A.
    g_.Method<PuzzleItemSlider>(M(m), binding, [](PuzzleItemSlider& slider, const SocketValues& s) {
        slider.AutoMoveCancellingTouches(s.Float(0));
      }).Set("Position", 0.0f);
  }
  // Turns a dial to segment 0. M3 to M6 cover the dials on objects 12, 13, 11 and 14 for the reset
  // before cutscene B.
  void Segment(int m, const std::string& binding) {
    g_.Method<PuzzleItemRotateSegments>(
          M(m), binding,
          [](PuzzleItemRotateSegments& dial, const SocketValues& s) { dial.SetSegment(s.Int(0)); })
        .Set("Segment", 0);
  }
  // The HUD steps come in pairs that lie far apart: M9 hides and M12 shows again after cutscene B,
  // M11 goes with M10 after cutscene A, and M13 with M14 after the zoom-out. A flow that stops
  // between the two leaves the HUD hidden.
  void Hud(int m, char slot, bool visible) {
    g_.Method<CindralController>(M(m), B(56, slot), [](CindralController&, const SocketValues& s) {
        CindralController::SetHudVisible(s.Bool(0));
      }).Set("Visible", visible);
  }
  void Group(int m, int o, bool active) {
    g_.Method<ObjectGroupToggle>(M(m), B(o, 'a'),
                                 [](ObjectGroupToggle& group, const SocketValues& s) {
                                   // Inputs are read by position, in the order of the Set calls
                                   // below: 0 is Active and 1 is Stop.
                                   group.SetActive(s.Bool(0), s.Bool(1));
                                 })
        .Set("Active", active)
        .Set("Stop", true);
  }

  void Methods() {
    AutoMove(1, B(7, 'b'));
    AutoMove(2, B(4, 'a'));
    Segment(3, B(12, 'e'));
    Segment(4, B(13, 'c'));
    Segment(5, B(11, 'e'));
    Segment(6, B(14, 'e'));
    // Looks the object up by name at the moment of the step instead of binding it to the graph.
    // The result goes into StateHintTarget, from which N132 takes its target.
    g_.Method<CindralController>(M(7), B(56, 'c'), [](CindralController&, const SocketValues& s) {
        return static_cast<engine::Object*>(CindralController::FindNamedObject(s.Text(0)));
      }).Set("Name", kStateHintTarget);
    // The zoom-out's cutscene is kept; its end transform is not used.
    g_.Method<FaceZoomView>(M(8), B(54, 'a'), [](FaceZoomView& view, const SocketValues& s) {
        // The call needs somewhere to put the end transform, and this local ends with the step.
        engine::Transform* end = nullptr;
        return static_cast<engine::Object*>(view.BeginZoomOut(end, s.Bool(0)));
      }).Set("Play Audio", false);
    Hud(9, 'a', false);
    Hud(10, 'b', true);
    Hud(11, 'c', false);
    Hud(12, 'd', true);
    Hud(13, 'e', false);
    Hud(14, 'f', true);
    AutoMove(15, B(4, 'b'));
    Group(16, 67, true);
    Group(17, 71, false);
    AutoMove(18, B(7, 'c'));
    Group(19, 79, false);
    Group(20, 78, true);
    // Runs once slider B has passed its threshold, between the switching of the object groups and
    // of the components, and gives the slider a length of 1.5.
    g_.Method<PuzzleItemSlider>(
          M(21), B(7, 'd'),
          [](PuzzleItemSlider& slider, const SocketValues& s) { slider.SetLength(s.Float(0)); })
        .Set("Length", 1.5f);
    Group(22, 87, true);
    Group(23, 86, false);
    L(M(7) + ".Result", "StateHintTarget");
    L(M(8) + ".Result", "ZoomOutCutscene");
  }

  void Reads() {
    auto busy = [](PuzzleItemSelector& s, const SocketValues&) { return s.IsBusy(); };
    // R1 to R5 ask the selector on object 1 and R6 to R10 the one on object 2. One slot may serve
    // two reads, as 'f' does for R4 and R5.
    const std::pair<int, std::string> kBusy[] = {
        {1, B(1, 'c')}, {2, B(1, 'd')}, {3, B(1, 'e')}, {4, B(1, 'f')}, {5, B(1, 'f')},
        {6, B(2, 'c')}, {7, B(2, 'd')}, {8, B(2, 'e')}, {9, B(2, 'f')}, {10, B(2, 'f')},
    };
    for (const auto& [r, binding] : kBusy) g_.Method<PuzzleItemSelector>(R(r), binding, busy);
    // Takes the base class, so the same function serves the ordinary puzzles of R11 and R13 and
    // the curve slider of R12.
    auto solved = [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); };
    g_.Method<PuzzleItem>(R(11), B(8, 'b'), solved);
    g_.Method<PuzzleItemCurveSlider>(R(12), B(24, 'a'), solved);
    g_.Method<PuzzleItem>(R(13), B(49, 'a'), solved);
    // The thresholds in DeclareOther() are compared with this normalised position, so they do not
    // depend on the length of the slider.
    auto position = [](PuzzleItemSlider& slider, const SocketValues&) {
      return slider.NormalisedPosition();
    };
    g_.Method<PuzzleItemSlider>(R(14), B(4, 'a'), position);
    g_.Method<PuzzleItemSlider>(R(15), B(4, 'b'), position);
    g_.Method<PuzzleItemSlider>(R(16), B(7, 'a'), position);
    g_.Method<PuzzleItemCurveSlider>(R(17), B(24, 'b'), position);
    g_.Method<ReceiverSlotsController>(
        R(18), B(50, 'a'), [](ReceiverSlotsController& slots, const SocketValues&) {
          return slots.Carrying();  // the carried piece is shown while it is carried
        });

    auto drives = [](PuzzleItemSelector& s, const SocketValues&) { s.UpdateLinkedDrives(); };
    g_.Method<PuzzleItemSelector>(C(1), B(2, 'g'), drives);
    g_.Method<PuzzleItemSelector>(C(2), B(1, 'g'), drives);
    // C3 and C4 do the same thing to the same selector; they differ in the touch that enters them,
    // slider A for C3 and object 6 for C4.
    auto release = [](PuzzleItemSelector& s, const SocketValues&) { s.ReleaseToRest(); };
    g_.Method<PuzzleItemSelector>(C(3), B(2, 'h'), release);
    g_.Method<PuzzleItemSelector>(C(4), B(2, 'i'), release);
    g_.Method<PuzzleItemSelector>(
        C(5), B(2, 'j'), [](PuzzleItemSelector& s, const SocketValues&) { s.UpdateCandidate(); });
    g_.Method<PuzzleItemCurveSlider>(
        C(6), B(21, 'a'),
        [](PuzzleItemCurveSlider& slider, const SocketValues&) { slider.CancelTouches(); });
  }

  // A zoom effect's entry, with the effect object its variable holds.
  std::string ZoomEntry(const char* effect, const char* input, char slot) {
    // Has a side effect besides its result: it links the effect's object into the entry before
    // returning the label, so it should be called once per entry, in the statement that links the
    // flow.
    const std::string entry = std::string(effect) + "." + input;
    L(B(57, slot), entry + "." + ShowSuperZoomEffect::kEffectParam);
    return entry;
  }

  // --- Flows.

  // Receivers A and B, the developer command's entry and cutscene A's end.
  void Receivers() {
    // All three names of a drop event go into the same variable, so the nodes behind it need not
    // know whether the drop was valid, invalid or inactive.
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"}) {
      L(E(1) + "." + arg, "DroppedItemNameA");
      L(E(8) + "." + arg, "DroppedItemNameB");
    }
    // N2 decides whether the drop counts; from its Correct output on, nothing is tested again, and
    // the chain runs through to the camera move of N142.
    L(E(1) + ".Valid Item Dropped", In(2));
    L("DroppedItemNameA", N(2) + ".Object");
    L(B(10, 'a'), N(2) + ".ObjectToMakeVisible");
    L(N(2) + ".Correct", In(74));
    // Two known wrong items show a message.
    L(E(1) + ".Item Dropped Invalid", In(138));
    L(E(1) + ".Item Dropped Invalid", In(139));
    L("DroppedItemNameA", N(138) + ".A");
    L("DroppedItemNameA", N(139) + ".A");
    L(N(138) + ".Same", In(140));
    L(N(139) + ".Same", In(140));
    // A placed: faces, dials, parent, visuals, eyepiece and HUD off, the camera to face H.
    Targets(74, {B(9, 'a')});
    Targets(103, {B(80, 'b'), B(81, 'b')});
    Targets(102, {B(11, 'd'), B(12, 'd')});
    L(N(31) + ".Target", "ReceiverAItemPlaced");
    L(B(33, 'b'), N(28) + ".Target");
    L(B(35, 'a'), N(28) + ".Parent");
    Targets(15, {B(91, 'a')});
    Targets(197, {B(90, 'b'), B(89, 'b')});
    L(B(32, 'c'), N(142) + ".Face");
    L(B(58, 'a'), N(142) + ".Transition Transform");
    Run({74, 103, 102});
    // Sets the mark that N32 tests: with item A in place, slider A is no longer sent back when the
    // mouths let go.
    Then(N(102), N(31) + ".Set True");
    Then(N(31), In(28));
    Then(N(28), N(15) + ".Turn On");
    Then(N(15), N(197) + ".Toggle");
    Then(N(197), In(137));
    Then(N(137), M(9) + ".In");
    // The flow goes on in Remaining(), at N142's Finished output.
    Then(M(9), In(142));

    L(E(8) + ".Valid Item Dropped", In(17));
    L("DroppedItemNameB", N(17) + ".Object");
    L(B(26, 'a'), N(17) + ".ObjectToMakeVisible");
    L(N(17) + ".Correct", In(92));
    // The right item in another state: a hint on an object looked up now, and a message.
    L(N(17) + ".IncorrectState", M(7) + ".In");
    L("StateHintTarget", N(132) + ".Target");
    Then(M(7), In(132));
    Run({132, 133});
    // B placed (or the developer command): the delay, visual J, eyepiece and HUD off,
    // cutscene A.
    Targets(92, {B(30, 'a')});
    Targets(20, {B(89, 'a')});
    L(B(27, 'a'), N(19) + ".Cutscene");
    L(B(28, 'a'), N(19) + ".EndFace");
    Run({92, 18});
    // The Out of N92 leads into the wait, and this output ends it 1 s later. The developer command
    // enters at N92 too, so all from here on serves both ways in.
    L(N(18) + ".After Delay", N(20) + ".Turn On");
    Then(N(20), In(136));
    Then(N(136), M(11) + ".In");
    Then(M(11), In(19));
    // Cutscene A's end.
    Targets(21, {B(23, 'b'), B(22, 'b')});
    Targets(22, {B(15, 'b'), B(16, 'b'), B(60, 'b'), B(61, 'b')});
    Targets(23, {B(29, 'a')});
    Targets(42, {B(43, 'a')});
    // Only the end of the cutscene changes the puzzles and faces; the checkpoint N84 comes last,
    // after the HUD is back, so it is reached with everything in its new state.
    L(N(19) + ".Finished", In(21));
    Run({21, 22, 23, 42});
    Then(N(42), M(10) + ".In");
    Then(M(10), In(84));
  }

  void Sliders() {
    Targets(4, {B(5, 'a')});
    Targets(3, {B(5, 'a')});
    Targets(68, {B(47, 'a')});
    Targets(55, {B(47, 'a')});
    Targets(67, {B(43, 'b')});
    Targets(58, {B(43, 'b')});
    // Solving slider A always unlocks its face; the threshold latch then chooses the hints. Once
    // past it, N68 and N67 leave the hint timer alone, and before that N55 and N58 reset it.
    L(E(2) + ".On Solved", In(4));
    L("SliderAPastThreshold", N(57) + ".Bool");
    Run({4, 57});
    L(N(57) + ".True", In(68));
    Run({68, 67});
    L(N(57) + ".False", In(55));
    Run({55, 58});

    Targets(56, {B(47, 'b')});
    Targets(59, {B(43, 'c')});
    Targets(60, {B(43, 'c')});
    L(E(2) + ".On UnSolved", In(3));
    Run({3, 56});
    // Here the read's result goes straight to the compare. The hints for object 43 come back only
    // while the selector on object 1 is busy; if it is idle the flow ends at N61.
    Then(N(56), R(1) + ".In");
    L(R(1) + ".Result", N(61) + ".Bool");
    Then(R(1), In(61));
    L(N(61) + ".True", In(59));
    Run({59, 60});

    Targets(101, {B(80, 'a'), B(81, 'a'), B(5, 'b')});
    Targets(176, {B(82, 'b')});
    Targets(7, {B(8, 'a')});
    Targets(107, {B(47, 'd')});
    Targets(106, {B(48, 'b')});
    L(E(4) + ".On Solved", In(101));
    // Slider B's end locks object 5's face, which slider A's end unlocks, and opens object 82's
    // instead. The unsolve below turns the three locks and the unlock round again.
    Run({101, 176});
    Then(N(176), R(11) + ".In");
    // Object 8 is made active only while it is unsolved, so a finished puzzle is not opened a
    // second time when the slider is pulled again.
    L(R(11) + ".Result", N(203) + ".Bool");
    Then(R(11), In(203));
    L(N(203) + ".False", In(7));
    Run({7, 107, 106});

    Targets(178, {B(80, 'b'), B(81, 'b'), B(5, 'c')});
    Targets(177, {B(82, 'a')});
    Targets(8, {B(8, 'a')});
    L(E(4) + ".On UnSolved", In(178));
    Run({178, 177, 8});
  }

  void Selectors() {
    Targets(5, {B(6, 'a')});
    Targets(6, {B(6, 'a')});
    L(E(3) + ".Mouth Clamped On Tower", In(5));
    // D2: pad C back on, slider B home; hints only while mouth B is idle.
    Targets(99, {B(47, 'c')});
    Targets(97, {B(43, 'd')});
    Targets(96, {B(43, 'd')});
    L(E(3) + ".Mouth Unclamped From Tower", In(6));
    // This step comes before the busy test, so slider B goes home whether or not the other mouth
    // is idle; the test decides the hints alone.
    Then(N(6), M(1) + ".In");
    Then(M(1), R(2) + ".In");
    L(R(2) + ".Result", N(98) + ".Bool");
    Then(R(2), In(98));
    L(N(98) + ".False", In(99));
    Run({99, 97, 96});
    // D3: slider A springs back when the other mouth is idle and nothing is placed yet.
    L(E(5) + ".Mouth Unclamped From Tower", R(6) + ".In");
    L(R(6) + ".Result", N(29) + ".Bool");
    Then(R(6), In(29));
    L(N(29) + ".False", In(32));
    L(E(10) + ".Mouth Unclamped From Tower", R(3) + ".In");
    L(R(3) + ".Result", N(30) + ".Bool");
    Then(R(3), In(30));
    L(N(30) + ".False", In(32));
    L("ReceiverAItemPlaced", N(32) + ".Bool");
    L(N(32) + ".False", R(14) + ".In");
    L(R(14) + ".Result", N(9) + ".A");
    Then(R(14), In(9));
    // Greater than 0 is required, so a slider already at rest is not given a move.
    L(N(9) + ".Greater", M(2) + ".In");
    // D4 and D5: mouth B on and off its tower while mouth A is idle.
    for (int n : {145, 147, 52, 64}) Targets(n, {B(43, 'e')});
    for (int n : {53, 65, 62, 63}) Targets(n, {B(43, 'f')});
    L(E(19) + ".Mouth Clamped On Tower", R(7) + ".In");
    L(R(7) + ".Result", N(94) + ".Bool");
    Then(R(7), In(94));
    L(N(94) + ".False", In(144));
    L("SelectorBTowerClampSeen", N(144) + ".Bool");
    // The first clamp sets the latch and goes through N52, which resets the hint timer with the
    // switch to set 2; later ones take N145, which makes the same switch without the reset.
    L(N(144) + ".True", In(145));
    Run({145, 147});
    L(N(144) + ".False", N(146) + ".Set True");
    L(N(146) + ".Target", "SelectorBTowerClampSeen");
    Then(N(146), In(52));
    Run({52, 64});
    L(E(19) + ".Mouth Unclamped From Tower", R(8) + ".In");
    L(R(8) + ".Result", N(95) + ".Bool");
    Then(R(8), In(95));
    // After letting go, the threshold picks the set: N53 gives set 3 once slider A is past it, N62
    // gives set 1 before that.
    L(N(95) + ".False", In(66));
    L("SliderAPastThreshold", N(66) + ".Bool");
    L(N(66) + ".True", In(53));
    Run({53, 65});
    L(N(66) + ".False", In(62));
    Run({62, 63});
  }

  void CageTower() {
    // K1: the chains break once.
    Targets(127, {B(14, 'b'), B(13, 'b'), B(12, 'b'), B(11, 'b')});
    Targets(128, {B(52, 'b'), B(51, 'b')});
    Targets(191, {B(18, 'a'), B(19, 'a'), B(20, 'a')});
    L(E(6) + ".Chains broken", In(115));
    L("ChainsBrokenSeen", N(115) + ".Bool");
    // The latch is set as the first step, so the event coming again finds it true and stops at
    // N115. The same latch ends the hint changes of the cage tower in Remaining().
    L(N(115) + ".False", N(116) + ".Set True");
    L(N(116) + ".Target", "ChainsBrokenSeen");
    Then(N(116), In(127));
    Run({127, 128});
    Then(N(128), N(191) + ".Toggle");
    // Goes on in PullSliders() under F9, where the object groups are exchanged after the fade-out
    // has finished.
    Then(N(191), N(188) + ".FadeOut");
    // K2, K3: the dial faces.
    Targets(105, {B(37, 'b'), B(36, 'b')});
    Targets(76, {B(24, 'e')});
    Targets(104, {B(36, 'b'), B(37, 'b')});
    // Revealed and hidden are mirror images for the two faces, but only the reveal touches the
    // hints.
    L(E(6) + ".Dials revealed", In(105));
    Run({105, 76});
    L(E(6) + ".Dials hidden", In(104));
    // K4: the second curve slider solved with the cage tower.
    Targets(14, {B(21, 'a')});
    Targets(12,
            {B(22, 'a'), B(23, 'a'), B(24, 'c'), B(14, 'a'), B(13, 'a'), B(12, 'a'), B(11, 'a')});
    Targets(34, {B(90, 'a')});
    Targets(35, {B(31, 'b')});
    Targets(33,
            {B(37, 'a'), B(36, 'a'), B(17, 'b'), B(38, 'a'), B(51, 'a'), B(52, 'a'), B(59, 'b')});
    Targets(16, {B(25, 'a')});
    Targets(129, {B(25, 'a')});
    Targets(77, {B(24, 'f')});
    // The test runs when object 21 is solved and at no other moment, so the cage tower has to be
    // solved already by then for the flow to pass N13.
    L(E(7) + ".On Solved", R(12) + ".In");
    L(R(12) + ".Result", N(13) + ".Bool");
    Then(R(12), In(13));
    L(N(13) + ".True", In(14));
    // The touches on object 21 are cancelled right after it is disabled, so a drag in progress
    // does not go on.
    Then(N(14), C(6) + ".In");
    Then(C(6), In(12));
    Then(N(12), N(34) + ".Turn Off");
    Then(N(34), In(35));
    Run({35, 33, 16, 129, 77, 88});
    // K5, K6: the first pad release and the first dial turn; the second moves the hints on.
    Targets(51, {B(43, 'g')});
    Targets(50, {B(43, 'g')});
    Targets(46, {B(14, 'c')});
    Targets(54, {B(14, 'd')});
    // Pads and dials may be used in either order. Pad first: N47 sets PadTouched, N49 finds no
    // dial turned, and N46 brings up a hint on object 14; the dial turn then takes it away through
    // N54 and goes on to N51. Dial first: N43 stops the flow, and the later pad release goes
    // directly from N49 to N51.
    L(E(13) + ".Touch End", In(48));
    L(E(14) + ".Touch End", In(48));
    L("PadTouched", N(48) + ".Bool");
    L(N(48) + ".False", N(47) + ".Set True");
    L(N(47) + ".Target", "PadTouched");
    Then(N(47), In(49));
    L("DialTurned", N(49) + ".Bool");
    L(N(49) + ".True", In(51));
    Run({51, 50});
    L(N(49) + ".False", In(46));
    for (int e : {15, 16, 17, 18}) L(E(e) + ".On Segment Change", In(44));
    L("DialTurned", N(44) + ".Bool");
    L(N(44) + ".False", N(45) + ".Set True");
    L(N(45) + ".Target", "DialTurned");
    Then(N(45), In(43));
    L("PadTouched", N(43) + ".Bool");
    L(N(43) + ".True", In(54));
    // Ends at N51 on purpose of the links, not of the flow: N51 already leads to N50 from the run
    // above, so this way also makes the hint available.
    Run({54, 51});
  }

  void Pickups() {
    // P1-P3: pickup A's message, the zoom-out, cutscene C and the end of the super-zoom.
    Targets(36, {B(40, 'a')});
    L(B(53, 'a'), N(38) + ".Cutscene");
    L(B(32, 'd'), N(38) + ".EndFace");
    // The zoom-out waits for the message to be dismissed and not just for the pickup, which on its
    // own only removes a hint through N79.
    L(E(11) + ".On Message Dimissed", N(36) + ".Turn Off");
    Then(N(36), In(39));
    L(N(39) + ".After Delay", M(8) + ".In");
    Then(M(8), M(13) + ".In");
    Then(M(13), In(38));
    Targets(79, {B(45, 'b')});
    L(E(11) + ".On Solved", In(79));
    Targets(37, {B(41, 'a')});
    L(N(38) + ".Finished", In(37));
    // The effect was begun by M8 before the cutscene and is ended here after it; its EndFinished
    // output continues under F19 in Remaining().
    Then(N(37), ZoomEntry(kZoomOutLabel, ShowSuperZoomEffect::kEndInput, 'b'));
    // P4: pickup B.
    Targets(41, {B(10, 'b')});
    Targets(135, {B(32, 'b')});
    Targets(83, {B(44, 'c')});
    Targets(82, {B(44, 'c')});
    // Hides object 10, the one that N2 made visible when item A was placed.
    L(E(12) + ".On Solved", N(41) + ".Turn Off");
    Then(N(41), In(135));
    Run({135, 83, 82, 90});
    // L1: the first area load plays the wake clip.
    L(E(9) + ".Level Name", "LoadedSubLevelName");
    L(E(9) + ".Unloaded Level Name", "LoadedSubLevelName");
    Targets(26, {B(31, 'a')});
    // The level's name is stored but not tested, so whichever sub-level loads first uses up the
    // flag and plays the clip.
    L(E(9) + ".On Level Loaded", In(24));
    L("FirstLevelLoadPending", N(24) + ".Bool");
    L(N(24) + ".True", N(25) + ".Set False");
    L(N(25) + ".Target", "FirstLevelLoadPending");
    Then(N(25), In(26));
    // L2: cutscene B's end.
    Targets(196, {B(43, 'h')});
    Targets(184, {B(24, 'd')});
    Targets(75, {B(24, 'd')});
    // N27 itself is started in Remaining() under F18; here its end brings the HUD back before the
    // mouth's candidate is refreshed and checkpoint N87 is written.
    L(N(27) + ".Finished", M(12) + ".In");
    Then(M(12), C(5) + ".In");
    Then(C(5), In(196));
    Run({196, 184, 75, 87});
  }

  // The replacement of a mouth's tower target: its list read, element 0 replaced, written.
  void TowerTarget(int n, const char* list, const std::string& entry) {
    // The same property is linked as input and as output, so the change is written back to the
    // selector. The new value is an object and not a transform; the setter in Properties() does
    // the conversion.
    L(list, N(n) + ".Target List");
    L(entry, N(n) + ".New Value");
    L(N(n) + ".Modified List", list);
  }

  void PullSliders() {
    // F1, F2: slider A past 0.62.
    Targets(159, {B(68, 'a'), B(69, 'a'), B(70, 'a')});
    Targets(150, {B(64, 'a'), B(65, 'a')});
    Targets(151, {B(46, 'c'), B(66, 'a')});
    TowerTarget(155, "SelectorBTargetsA", B(62, 'a'));
    // Runs each frame until the latch is set, after which N148 stops it before the slider is read.
    // A position of 0.62 exactly is not enough; 0.63 sets the latch and starts the sequence, which
    // therefore runs once.
    L(E(27) + ".On Update", In(148));
    L("SliderAPastThreshold", N(148) + ".Bool");
    L(N(148) + ".False", R(15) + ".In");
    L(R(15) + ".Result", "SliderAPosition");
    Then(R(15), In(152));
    L("SliderAPosition", N(152) + ".A");
    L(N(152) + ".Greater", N(153) + ".Set True");
    L(N(153) + ".Target", "SliderAPastThreshold");
    Then(N(153), N(159) + ".Toggle");
    Then(N(159), M(17) + ".In");
    Then(M(17), N(150) + ".Turn Off");
    Then(N(150), N(151) + ".Turn On");
    Then(N(151), In(154));
    Run({154, 155});
    Then(N(155), M(16) + ".In");
    // In this flow and in slider B's the objects are exchanged before the fade-out starts. The
    // chains' flow does it the other way round, at the finish of the fade.
    Then(M(16), N(158) + ".FadeOut");
    Targets(156, {B(63, 'a')});
    L(N(158) + ".FadeOutFinished", N(157) + ".FadeIn");
    Then(N(157), In(185));
    // The flash clip depends on this setting, but the checkpoint does not: it hangs on
    // FadeInFinished, a separate output of N157.
    L(N(185) + ".Enabled", In(156));
    L(N(157) + ".FadeInFinished", In(163));
    L(N(163) + ".After Delay", In(160));
    // F3, F4.
    L(E(28) + ".Touch End", In(149));
    L("SliderAPastThreshold", N(149) + ".Bool");
    L(N(149) + ".False", M(15) + ".In");
    // Puts the same object 62 into the same selector as N155 did. Doing it on every focus does no
    // harm, since element 0 is replaced by the value it should already have.
    TowerTarget(161, "SelectorBTargetsB", B(62, 'b'));
    L(E(29) + ".On Focused", In(162));
    L("SliderAPastThreshold", N(162) + ".Bool");
    L(N(162) + ".True", In(161));

    // F5, F6: slider B past 0.55, after slider A's sequence.
    Targets(172, {B(72, 'a'), B(73, 'a'), B(74, 'a')});
    Targets(169, {B(75, 'a'), B(65, 'b')});
    Targets(173, {B(76, 'a'), B(77, 'a')});
    Targets(100, {B(11, 'c'), B(12, 'c')});
    TowerTarget(179, "SelectorATargetsA", B(83, 'a'));
    L(E(31) + ".On Update", In(175));
    L("SliderAPastThreshold", N(175) + ".Bool");
    // Slider B is not even read until slider A's latch is set, so its sequence cannot come first,
    // however far it is pulled.
    L(N(175) + ".True", In(167));
    L("SliderBPastThreshold", N(167) + ".Bool");
    L(N(167) + ".False", R(16) + ".In");
    L(R(16) + ".Result", "SliderBPosition");
    Then(R(16), In(165));
    L("SliderBPosition", N(165) + ".A");
    L(N(165) + ".Greater", N(170) + ".Set True");
    L(N(170) + ".Target", "SliderBPastThreshold");
    Then(N(170), N(172) + ".Toggle");
    Then(N(172), M(19) + ".In");
    Then(M(19), M(21) + ".In");
    Then(M(21), N(169) + ".Turn Off");
    Then(N(169), N(173) + ".Turn On");
    Then(N(173), In(179));
    Run({179, 174});
    Then(N(174), M(20) + ".In");
    Then(M(20), In(100));
    Then(N(100), N(166) + ".FadeOut");
    Targets(186, {B(63, 'b')});
    L(N(166) + ".FadeOutFinished", N(168) + ".FadeIn");
    Then(N(168), In(187));
    L(N(187) + ".Enabled", In(186));
    L(N(168) + ".FadeInFinished", In(171));
    L(N(171) + ".After Delay", In(86));
    // F7, F8.
    L(E(30) + ".Touch End", In(164));
    L("SliderBPastThreshold", N(164) + ".Bool");
    L(N(164) + ".False", M(18) + ".In");
    // The counterpart of F4 for the other selector, under slider B's latch.
    TowerTarget(181, "SelectorATargetsB", B(83, 'b'));
    L(E(32) + ".On Focused", In(180));
    L("SliderBPastThreshold", N(180) + ".Bool");
    L(N(180) + ".True", In(181));

    // F9: the end of the chains' flash.
    Targets(190, {B(63, 'c')});
    // The screen is white at this point, so the change from object group 86 to 87 is covered; the
    // shake and the fade-in follow.
    L(N(188) + ".FadeOutFinished", M(23) + ".In");
    Then(M(23), M(22) + ".In");
    Then(M(22), In(193));
    Then(N(193), N(194) + ".FadeIn");
    Then(N(194), In(189));
    L(N(189) + ".Enabled", In(190));
    L(N(194) + ".FadeInFinished", In(192));
    L(N(192) + ".After Delay", In(130));
  }

  void Remaining() {
    // F10: face F's yaw range from how far the cage tower is out.
    L(E(26) + ".On Focused", C(1) + ".In");
    Then(C(1), C(2) + ".In");
    Then(C(2), R(17) + ".In");
    L(R(17) + ".Result", "CurveSliderPosition");
    Then(R(17), In(202));
    L("CurveSliderPosition", N(202) + ".A");
    // At 0.1 or more the range is -145 to 145; at 0.05, for example, it is -180 to 180, the full
    // turn. It is set on focus, so a later move of the tower counts from the next focus on.
    L(N(202) + ".Greater or Equal", In(198));
    Run({198, 199});
    L(N(202) + ".Less", In(201));
    Run({201, 200});
    for (int n : {198, 201}) L(N(n) + ".Target", "YawLimitMin");
    for (int n : {199, 200}) L(N(n) + ".Target", "YawLimitMax");
    // F11: the cage tower's hint set while a mouth uses it, before the chains break.
    struct CageEvent {
      int e;
      const char* event;
      // Node that tests ChainsBrokenSeen; once that is true the event has no effect.
      int seen;
      // Number of the read that asks the selector whether it is busy.
      int read;
      // Variable that carries the read's result to the compare.
      const char* copy;
      // Node that branches on that result.
      int compare;
      int on_true;
      int on_false;
    };
    // Only a clamp that finds its own selector busy gives set 2, through N126 or N112. The other
    // clamps and both unclamps end in set 1, which is why the unclamp rows name one node for both
    // branches.
    const CageEvent kCage[] = {
        {23, "Mouth Clamped On Cage Tower", 122, 4, "SelectorBBusyOnClamp", 121, 126, 125},
        {23, "Mouth Unclamped From Cage Tower", 124, 5, "SelectorBBusyOnUnclamp", 123, 120, 120},
        {24, "Mouth Clamped On Cage Tower", 118, 9, "SelectorABusyOnClamp", 111, 112, 113},
        {24, "Mouth Unclamped From Cage Tower", 117, 10, "SelectorABusyOnUnclamp", 114, 119, 119},
    };
    for (int n : {125, 126, 120}) Targets(n, {B(24, 'g')});
    for (int n : {112, 113, 119}) Targets(n, {B(24, 'h')});
    for (const CageEvent& c : kCage) {
      L(E(c.e) + "." + c.event, In(c.seen));
      L("ChainsBrokenSeen", N(c.seen) + ".Bool");
      L(N(c.seen) + ".False", R(c.read) + ".In");
      L(R(c.read) + ".Result", c.copy);
      Then(R(c.read), In(c.compare));
      L(c.copy, N(c.compare) + ".Bool");
      L(N(c.compare) + ".True", In(c.on_true));
      L(N(c.compare) + ".False", In(c.on_false));
    }
    // F12, F13: mouth A let go; target H's component with mouth A on its tower.
    L(E(36) + ".Touch Start", C(3) + ".In");
    L(E(37) + ".Touch Start", C(4) + ".In");
    Targets(195, {B(88, 'a')});
    L(E(35) + ".Mouth Clamped On Tower", N(195) + ".Turn On");
    L(E(35) + ".Mouth Unclamped From Tower", N(195) + ".Turn Off");
    // F14: pickup C.
    Targets(93, {B(48, 'a')});
    Targets(72, {B(44, 'a')});
    Targets(73, {B(44, 'a')});
    Targets(109, {B(49, 'b')});
    Targets(110, {B(49, 'b')});
    Targets(70, {B(44, 'b')});
    Targets(69, {B(44, 'b')});
    // The hint after pickup C depends on the first test that holds: a carried piece gives object
    // 44 its set 4, otherwise a solved object 49 gets its own set 1, and failing both, object 44
    // gets set 3. All three ways end at checkpoint N85.
    L(E(20) + ".On Solved", In(93));
    Then(N(93), R(18) + ".In");
    L(R(18) + ".Result", "ReceiverSlotsDisplayShown");
    Then(R(18), In(71));
    L("ReceiverSlotsDisplayShown", N(71) + ".Bool");
    L(N(71) + ".True", In(72));
    Run({72, 73, 85});
    L(N(71) + ".False", R(13) + ".In");
    L(R(13) + ".Result", "HintTargetESolved");
    Then(R(13), In(108));
    L("HintTargetESolved", N(108) + ".Bool");
    L(N(108) + ".True", In(109));
    Run({109, 110, 85});
    L(N(108) + ".False", In(70));
    Run({70, 69, 85});
    // F15-F17: face E, the watched puzzles.
    Targets(78, {B(45, 'a')});
    L(E(21) + ".On Focused", In(78));
    Targets(91, {B(39, 'a')});
    Targets(134, {B(55, 'a')});
    // Makes object 39 active, the pickup whose solve and message E11 listens to.
    L(E(22) + ".On Solved", In(91));
    Run({91, 134, 131});
    // The two puzzles shut each other out: solving object 84 locks 85 and the reverse. The
    // listeners serve as targets here because these objects have no other variables.
    Targets(183, {E(34)});
    Targets(182, {E(33)});
    L(E(33) + ".On Solved", In(183));
    L(E(34) + ".On Solved", In(182));
    // F18: zoom in, the dials reset, faces, cutscene B.
    Targets(80, {B(46, 'a')});
    Targets(10, {B(15, 'a'), B(16, 'a'), B(33, 'a'), B(60, 'a'), B(61, 'a'), B(82, 'a')});
    Targets(11, {B(17, 'a'), B(32, 'a'), B(59, 'a')});
    L(B(34, 'a'), N(27) + ".Cutscene");
    L(B(28, 'b'), N(27) + ".EndFace");
    L(N(142) + ".Finished", In(80));
    // The zoom effect and the 0.5 s wait start together when the clip ends; the rest hangs on the
    // wait, not on the effect.
    L(N(80) + ".Finished", ZoomEntry(kZoomInLabel, ShowSuperZoomEffect::kBeginInput, 'a'));
    L(N(80) + ".Finished", In(143));
    L(N(143) + ".After Delay", M(3) + ".In");
    Then(M(3), In(10));
    Run({10, 11, 27});
    // The other three dials are reset from the Out of N27, while what must wait for the end of the
    // cutscene is linked to Finished in Pickups().
    Then(N(27), M(5) + ".In");
    Then(M(5), M(4) + ".In");
    Then(M(4), M(6) + ".In");
    // F19: the zoom-out's end, the reverse clip, HUD back, pickup B on.
    L(std::string(kZoomOutLabel) + "." + ShowSuperZoomEffect::kEndFinished, In(81));
    Targets(81, {B(46, 'b')});
    Targets(40, {B(42, 'a')});
    // Pickup B, object 42, becomes active only after the reversed clip has ended and the HUD is
    // back.
    L(N(81) + ".Finished", M(14) + ".In");
    Then(M(14), In(40));
    Run({40, 89});
    // F20: the developer command runs receiver B's flow.
    L(E(25) + ".Button Name", "DeveloperCommandText");
    L(E(25) + ".On Button Pressed", In(141));
    L("DeveloperCommandText", N(141) + ".A");
    // Enters behind N17, so the command neither checks an item nor takes one from the inventory.
    L(N(141) + ".Same", In(92));
  }

  JPN_Dragon& g_;
};

#undef JPN_SLIDER_EVENTS

// The builder is a temporary and is gone after this line. The functions it hands to the graph
// capture nothing, so none of them refers back to it.
JPN_Dragon::JPN_Dragon() { Builder(*this).Build(); }

JPN_Dragon::~JPN_Dragon() = default;

// Returns false for an unknown name as well as for a latch that is not set; the caller cannot tell
// the two apart.
bool JPN_Dragon::Flag(const std::string& name) const {
  for (const char* flag : kFlags) {
    if (name != flag) continue;
    const Variant* value = VariableValue(name);
    return value != nullptr && value->AsBool();
  }
  return false;
}

void JPN_Dragon::SetFlag(const std::string& name, bool value) {
  bool known = false;
  for (const char* flag : kFlags) known = known || name == flag;
  // The name is checked first, so a variable outside kFlags is never written through here. A
  // failed write is logged in the same way as an unknown name.
  if (!known || !SetVariableValue(name, value))
    engine::Log::Error(engine::Str("JPN_Dragon: there is no latch '", name, "'"));
}

JPN_Dragon_Component::JPN_Dragon_Component()
    : engine::GraphComponent(std::make_unique<JPN_Dragon>()) {}

// Without a graph the answer is false, the same as for a latch that is not set.
bool JPN_Dragon_Component::GetFlag(const std::string& name) const {
  JPN_Dragon* graph = Graph();
  return graph != nullptr && graph->Flag(name);
}

void JPN_Dragon_Component::SetFlag(const std::string& name, bool value) {
  // Without a graph the call does nothing and logs nothing.
  if (JPN_Dragon* graph = Graph()) graph->SetFlag(name, value);
}

}  // namespace cindral::levels
