/*
 * Builds the event graph of a three-part placement puzzle: a part accepted on its receiver leads
 * to a clip, and the third part starts a finale with a camera move and a cutscene. The nested
 * Builder runs once, inside the graph's constructor; it declares variables, object bindings, nodes
 * and component steps under string labels, then joins their sockets by those same labels. At run
 * time control starts from a receiver, pickup, slots controller or debug command event and follows
 * the links, while dropped names and solved flags travel through graph variables. The labels are
 * all that ties a declaration to its links, so a rename has to reach both. The accessors at the
 * end read and write the single exposed variable.
 */
#include "game/levels/japan/JPN_PagodaObject.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/japan/JPN_PagodaObjectData.h"
#include "game/mechanisms/path/ReceiverSlotsController.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {

using namespace pagoda;
using namespace pagoda_object;
using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {

// Many labels exist only as the result of this call: K("Part", 2) + "Place" gives "Part2Place", so
// a text search for the full label finds its links but not its declaration.
std::string K(const char* prefix, int k) { return prefix + std::to_string(k); }

// The slots controller's three events, by the names its stand shows.
constexpr const char* kSlotEvents[] = {"Naked pagoda placed", "Pagoda with portal placed",
                                       "Pagoda with roof placed"};

// The hint nodes: label, the variable of the dragon's hint target B (or another target), a set
// (or -1 for an availability node), availability, and the timer reset.
struct Hint {
  const char* label;
  const char* target;
  // Zero is a real set number, so hint() tests for set >= 0 and not for a nonzero value.
  int set;
  // Read only when set is -1; a row with a set number builds a SetHintSetNode, which takes no
  // availability.
  bool available;
  bool reset;
};
// Row order is the order in which the nodes are declared. The labels are repeated in kChecksBefore
// and in the flow methods, so a changed label must be changed there too.
constexpr Hint kHints[] = {
    {"Pickup1HintSet", "HintB01", 0, true, true},
    {"Pickup1HintAvailable", "HintB01", -1, true, false},
    {"Pickup2HintAvailableTrue", "HintB02", -1, true, false},
    {"Pickup2HintSetTrue", "HintB02", 3, true, true},
    {"Pickup2SecondHintAvailable", "PickupHint", -1, true, true},
    {"Pickup2HintOff", "HintB03", -1, false, true},
    {"Pickup3HintSetTrue", "HintB04", 3, true, true},
    {"Pickup3HintAvailableTrue", "HintB04", -1, true, true},
    {"Pickup3HintOff", "HintB05", -1, false, true},
    {"Pickup3SecondHintAvailable", "ReceiverAHint", -1, true, true},
    {"Focus1HintSet", "HintB06", 1, true, true},
    {"Focus1HintAvailable", "HintB06", -1, true, true},
    {"Focus2HintSetA", "HintB07", 4, true, true},
    {"Focus2HintAvailableA", "HintB07", -1, true, true},
    {"Focus2HintSetB", "HintB08", 2, true, true},
    {"Focus2HintAvailableB", "HintB08", -1, true, false},
    {"Focus3HintSetTrue", "HintB09", 6, true, true},
    {"Focus3HintAvailableTrue", "HintB09", -1, true, true},
    {"Focus3HintSetFalse", "HintB10", 5, true, true},
    {"Focus3HintAvailableFalse", "HintB10", -1, true, true},
    {"Part1HintSet", "HintB11", 2, true, true},
    {"Part2HintSet", "HintB12", 5, true, true},
    {"Part2HintAvailable", "HintB12", -1, true, true},
    {"Part3HintOff", "HintB13", -1, false, true},
};

// The solved-flag reads: label, the pickup's variable, the graph variable it fills, and the
// check that reads that variable.
struct Read {
  const char* label;
  // Must equal a label made in Bindings() from a prefix and 1 or 2, such as "WatchedPickupRead"
  // and 1.
  const char* binding;
  const char* variable;
  const char* check;
};
// Four objects are read twice each, once for a pickup flow and once for a focus flow. Each read
// has its own binding, variable and check, so one flow never tests a flag that the other flow
// filled.
constexpr Read kReads[] = {
    {"ReadWatchedPickup", "WatchedPickupRead1", "WatchedPickupSolved", "WatchedPickupCheck"},
    {"ReadWatchedPickupAtFocus", "WatchedPickupRead2", "WatchedPickupSolvedAtFocus",
     "WatchedPickupFocusCheck"},
    {"ReadDragonPickupC", "DragonPickupCRead1", "DragonPickupCSolved", "DragonPickupCCheck"},
    {"ReadDragonPickupCAtFocus", "DragonPickupCRead2", "DragonPickupCSolvedAtFocus",
     "DragonPickupCFocusCheck"},
    {"ReadHintTargetE", "HintTargetERead1", "DragonHintTargetESolved", "DragonHintTargetECheck"},
    {"ReadHintTargetEAtFocus", "HintTargetERead2", "DragonHintTargetESolvedAtFocus",
     "DragonHintTargetEFocusCheck"},
    {"ReadDragonPickupA", "DragonPickupARead1", "DragonPickupASolved", "DragonPickupACheck"},
    {"ReadDragonPickupAAtFocus", "DragonPickupARead2", "DragonPickupASolvedAtFocus",
     "DragonPickupAFocusCheck"},
};

}  // namespace

// Declares the graph in its orders: variables, the parent-face lookup, the shared pass, the ten
// listeners, the other object variables and the revealed pieces; the nodes by table; the
// component steps; then the links of each flow.
class JPN_PagodaObject::Builder {
 public:
  // Keeps only a reference, so the graph must outlive the builder; the constructor below meets
  // this with a temporary.
  explicit Builder(JPN_PagodaObject& graph) : g_(graph) {}

  // Each link names endpoints that an earlier call or line has declared. Steps() follows
  // Variables() and Nodes() because it already links the reads to their flags and checks, and the
  // flow methods come last.
  void Build() {
    Variables();
    Bindings();
    Nodes();
    Steps();
    Placements();
    Finale();
    Slots();
    Pickups();
    Messages();
    // This order is stated apart from both declaration and flow: the forward part 2 clip is named
    // before the reverse one, although the flow plays the reverse one first.
    g_.UpdateOrder({"Part1Animation", "Part2AnimationForward", "Part2AnimationReverse",
                    "FinaleAnimation", "FinaleAnimationReverse", "FinaleDelay"});
  }

 private:
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // Adds only the ".Out" of the source. The caller still writes the target socket, as in
  // Then("HideHud", "FinaleCameraMove.In").
  void Then(const std::string& from, const std::string& to) { L(from + ".Out", to); }
  // Makes one link per binding into the same Target socket, in the order of the list, so a node
  // can act on several objects.
  void Targets(const std::string& node, std::initializer_list<std::string> bindings) {
    for (const std::string& b : bindings) L(b, node + ".Target");
  }

  void Variables() {
    // The same constant serves as variable name, exposed name and the key that PartOnePlaced()
    // looks up, which keeps the three in step.
    g_.Var(kPartOnePlaced, false).Expose(kPartOnePlaced);
    // One variable per receiver, so a drop on one receiver does not overwrite the name that
    // another placement still uses.
    for (int k = 1; k <= 3; ++k) g_.Var(K("DroppedItemName", k), std::string());
    g_.Var("WrongDroppedItemName", std::string());
    g_.Var("DeveloperCommandText", std::string());
    // The tables count from zero and the labels from one: Part1ItemName takes kPartItems[0]. The
    // value is both the item the placement expects and the name reported to the slots controller.
    for (int k = 1; k <= 3; ++k) g_.Var(K("Part", k) + "ItemName", std::string(kPartItems[k - 1]));
    for (int k = 1; k <= 3; ++k) g_.Var(K("OtherItemName", k), std::string(kOtherItems[k - 1]));
    for (const Read& read : kReads) g_.Var(read.variable, false);
    // Filled by the ReadSlotsIdle steps just before each check, so the starting false is replaced
    // before a placement tests it.
    for (int k = 1; k <= 3; ++k) g_.Var(K("SlotsIdle", k), false);
  }

  void Bindings() {
    // The parent face's Face is taken before the shared pass.
    g_.Bind("FinaleParentFaceComponent", kFinaleParentFace).Kind("Face");
    g_.SharedEventsHere();
    g_.BindShared("ScriptMasterObject", engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>();

    // The ten listeners, in the hook-up's order.
    auto slots = [&](int k) {
      // The three event bindings all name the same controller object. Slots() uses a single event
      // from each: the first placed event from SlotsForEvent1, the second from SlotsForEvent2 and
      // the third from SlotsForEvent3.
      g_.Bind(K("SlotsForEvent", k), japan::kPagodaReceiverSlots)
          .Events<ReceiverSlotsController>()
          .Kind("ReceiverSlotsController");
    };
    auto pickup = [&](int k) {
      g_.Bind(K("Pickup", k), kPickups[k - 1])
          .Events<InventoryItemPickup>(
              {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"})
          .Kind("InventoryItemPickup");
    };
    auto receiver = [&](const std::string& label, const char* name) {
      g_.Bind(label, name)
          .Events<InventoryDroppedOnReceiverEvent>(
              {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"})
          .Kind("PuzzleItemReceiveInventory");
    };
    // The calls are interleaved on purpose of order, not kind: each binds as it runs, so grouping
    // slots, pickups and receivers would change the hook-up order.
    slots(1);
    pickup(1);
    receiver("Receiver1", kPartReceivers[0]);
    pickup(2);
    receiver("Receiver2", kPartReceivers[1]);
    slots(2);
    receiver("Receiver3", kPartReceivers[2]);
    pickup(3);
    slots(3);
    receiver("WrongReceiver", kWrongPartReceiver);

    // The other 57.
    for (int k = 1; k <= 3; ++k) {
      // These bindings carry no events; they only give the idle reads and the delivery reports an
      // object to work on.
      g_.Bind(K("SlotsForIdle", k), japan::kPagodaReceiverSlots);
      g_.Bind(K("SlotsForDrop", k), japan::kPagodaReceiverSlots);
    }
    // One scene object may stand behind several labels. The second receiver is Receiver2,
    // Receiver2Shown, Receiver2Revealed and Receiver2Woken, each feeding a different use, so a new
    // object name must reach all four through kPartReceivers.
    g_.Bind("Receiver1Shown", kPartReceivers[0]);
    g_.Bind("Receiver2Shown", kPartReceivers[1]);
    g_.Bind("Receiver2Revealed", kPartReceivers[1]);
    g_.Bind("Receiver3Revealed", kPartReceivers[2]);
    // The next part's receiver sleeps until the part before it is placed.
    g_.Bind("Receiver2Woken", kPartReceivers[1]);
    g_.Bind("Receiver3Woken", kPartReceivers[2]);
    // Part 3 makes this object visible when it is placed, where parts 1 and 2 show their own
    // receivers.
    g_.Bind("Part3Placed", kPart3PlacedObject).Kind("VisibilityController");
    // Three bindings of one animated object: the first serves the part 1 clip in both directions,
    // the second the part 2 clip in both directions, the third the finale clip.
    for (int k = 1; k <= 3; ++k) g_.Bind(K("Animated", k), kAnimatedObject).Kind("Animation");
    for (int k = 1; k <= 3; ++k) g_.Bind(K("FaceCForSlot", k), kFaceC).Kind("Face");
    g_.Bind("FaceCForLock", kFaceC);
    g_.Bind("FaceE", kFaceE).Kind("Face");
    g_.Bind("ParentFaceForUnlock", kFinaleParentFace);
    g_.Bind("FaceG", kFaceG).Kind("Face");
    g_.Bind("FaceJForUnlock", kFaceJ).Kind("Face");
    g_.Bind("FaceJForCutscene", kFaceJ);
    g_.Bind("Cutscene", kFinaleCutscene).Kind("Cutscene");
    g_.Bind("CameraPoint", kFinaleCameraPoint);
    for (int k = 1; k <= 4; ++k)
      g_.Bind(K("DisabledItem", k), kFinaleDisabledItems[k - 1]).Kind("PuzzleItemButton");
    g_.Bind("SwitchCheckPuzzle", kSwitchCheckPuzzle).Kind("PuzzleItemButton");
    g_.Bind("ControllerForHide", japan::kControllerObject);
    g_.Bind("ControllerForShow", japan::kControllerObject);
    // Pads the number to two digits, which K() does not: 9 gives "HintB09" and 13 gives "HintB13".
    // The thirteen labels all find the same hint target, one for each branch that changes its
    // hints.
    for (int k = 1; k <= 13; ++k)
      g_.Bind(std::string(k < 10 ? "HintB0" : "HintB") + std::to_string(k), kDragonHintTargetB);
    g_.Bind("ReceiverAHint", kDragonReceiverA).Kind("PuzzleItemReceiveInventory");
    g_.Bind("PickupHint", kPickupHintTarget);
    const std::pair<const char*, const char*> kWatched[] = {
        {"WatchedPickupRead", kWatchedPickup},
        {"DragonPickupARead", kDragonPickupA},
        {"DragonPickupCRead", kDragonPickupC},
        {"HintTargetERead", kDragonHintTargetE},
    };
    for (const auto& [label, name] : kWatched) {
      // Compares addresses, not text. It works because the table row above was filled from this
      // very constant; a row holding an equal name from elsewhere would need a string comparison.
      const char* kind = name == kDragonHintTargetE ? "PuzzleItemButton" : "InventoryItemPickup";
      // The prefix and the number form the binding names that kReads expects: 1 for the pickup
      // flow, 2 for the focus flow.
      for (int k = 1; k <= 2; ++k) g_.Bind(K(label, k), name).Kind(kind);
    }
    // The whole list sits behind one label, so a single link in Finale() hands all the pieces to
    // the reveal.
    g_.BindList("RevealedPieces",
                std::vector<std::string>(std::begin(kRevealedPieces), std::end(kRevealedPieces)))
        .Kind("VisibilityController");
  }

  // Clip and speed are all that differ between the five animation nodes. A negative speed runs the
  // clip backwards, and input stays blocked while a clip plays, so the player cannot drop the next
  // part in the middle of one.
  void Animation(const char* label, const char* clip, float speed) {
    g_.Node<PlaySavedAnimationNode>(label)
        .Set("Animation", clip)
        .Set("Speed Factor", speed)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", true)
        .Set("Should Save", true);
  }
  // Sets only the constants. The dropped item, the expected item and the object to show are linked
  // per part in Placements().
  void Place(int k) {
    g_.Node<PlaceInventoryItemNode>(K("Part", k) + "Place")
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
  }
  // The Face named as needed here is linked to face C for all three slots in Slots().
  void Focus(int k) {
    g_.Node<FocusOnFaceNode>(K("Slot", k) + "Focus")
        .Set("Speed Factor", 1.0f)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false)
        .Needs("Face");
  }
  void Log(const char* label, const char* prefix) {
    g_.Node<engine::LogNode>(label)
        .Set("Prefix", std::string(prefix))
        .Set("Target", VariantList{})
        .Set("Postfix", std::string());
  }

  void Nodes() {
    // Part placement.
    for (int k = 1; k <= 3; ++k) g_.Node<engine::CompareBoolNode>(K("SlotsIdleCheck", k));
    for (int k = 1; k <= 3; ++k) Place(k);
    // Only its Set True input is linked, so nothing in this graph's own flows clears the flag;
    // SetPartOnePlaced() can.
    g_.Node<engine::SetBoolNode>("PartOnePlacedSetter");
    // Starts at 2 because no flow here wakes the first receiver.
    for (int k = 2; k <= 3; ++k)
      g_.Node<SetPuzzleStateNode>(K("WakeReceiver", k))
          .Set("State", 2)
          .Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", VariantList{});
    // Pagoda animations.
    Animation("Part1Animation", kPart1Clip, 1.0f);
    // Same clip as Part1Animation, backwards and at a speed factor half as large again (1.5
    // against 1.0).
    Animation("Part2AnimationReverse", kPart1Clip, -1.5f);
    Animation("Part2AnimationForward", kPart2Clip, 1.0f);
    Animation("FinaleAnimationReverse", kPart2Clip, -1.0f);
    Animation("FinaleAnimation", kFinaleClip, 1.0f);
    // Camera, faces and finale.
    for (int k = 1; k <= 3; ++k) Focus(k);
    Log("Slot1Log", "");
    Log("Slot2Log", kSlot2LogPrefix);
    Log("Slot3Log", kSlot3LogPrefix);
    g_.Node<ToggleVisibilityNode>("Part3Reveal");
    // Blocks input for the pause between the reveal and the rest of the finale, so the player
    // cannot act while the sequence is waiting to go on.
    g_.Node<WaitNode>("FinaleDelay")
        .Set("Duration", 0.5f)
        .Set("Single Frame", false)
        .Set("Block Input", true);
    g_.Node<SetPuzzleStateNode>("FinaleDisableItems")
        .Set("State", 0)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
    g_.Node<LockFaceNode>("FinaleLockFaces");
    g_.Node<UnlockFaceNode>("FinaleUnlockFaces");
    g_.Node<AnimateToPointWithinFaceNode>("FinaleCameraMove")
        .Set("Speed Factor", 0.1f)
        .Needs("Target Transform");
    g_.Node<TriggerCutsceneNode>("FinaleCutscenePlay").Needs("Cutscene");
    // Uses the same state number as the nodes that wake receivers 2 and 3, this time for the
    // switch check puzzle.
    g_.Node<SetPuzzleStateNode>("FinaleActivateNext")
        .Set("State", 2)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
    // Saving.
    const char* kCheckpointNodes[] = {"Part1Checkpoint", "Part2Checkpoint", "FinaleCheckpoint"};
    // The node labels and kCheckpoints are matched by position: index 0 is part 1, 1 is part 2 and
    // 2 is the finale. Reordering one without the other would save under the wrong name.
    for (int k = 0; k < 3; ++k)
      g_.Node<SaveProgressAndCheckpointNode>(kCheckpointNodes[k])
          .Set("Checkpoint Name", kCheckpoints[k])
          .Set("Plus Dev Save", false);
    // Save1, Save4 and Save6 end the focus flows; Save2, Save3 and Save5 end the pickup flows.
    // Save3 to Save6 are each reached from two branches.
    for (int k = 1; k <= 6; ++k) g_.Node<SaveProgressNode>(K("Save", k));
    // Messages and commands.
    for (int k = 1; k <= 3; ++k) g_.Node<engine::CompareStringNode>(K("WrongItemCompare", k));
    g_.Node<ShowMessageNode>("WrongItemMessage")
        .Set("Text", kWrongItemMessage)
        .Set("Position", 0)
        .Set("Delay", 0.0f)
        .Set("Dismiss Delay", 1.5f);
    // B is fixed here, while A arrives by a link from the button name of the debug event.
    g_.Node<engine::CompareStringNode>("DeveloperCommandCompare")
        .Set("B", std::string(kDeveloperCommand));
    // Hint choice: the checks in the order of their flows, each before its hint nodes.
    auto check = [&](const char* label) { g_.Node<engine::CompareBoolNode>(label); };
    // Chooses the node type from the row: Pickup1HintSet has set 0 and becomes a SetHintSetNode,
    // while Pickup1HintAvailable has -1 and becomes a SetHintAvailableNode.
    auto hint = [&](const Hint& h) {
      if (h.set >= 0) {
        g_.Node<SetHintSetNode>(h.label)
            .Set("Set", h.set)
            .Set("Cross Scene: Scene Name", std::string())
            .Set("Cross Scene: Target Name", VariantList{})
            .Set("Reset Hint Timer", h.reset);
      } else {
        g_.Node<SetHintAvailableNode>(h.label)
            .Set("Available", h.available)
            .Set("Cross Scene: Scene Name", std::string())
            .Set("Cross Scene: Target Name", VariantList{})
            .Set("Reset Hint Timer", h.reset);
      }
    };
    // Each pair is a hint label and the check declared just before it. Two rows may share a hint
    // label, and then both checks are declared in row order. A first entry that matches no row of
    // kHints would leave its check undeclared, though Steps() links to it.
    const char* kChecksBefore[][2] = {
        {"Pickup1HintSet", "WatchedPickupCheck"},
        {"Pickup2HintAvailableTrue", "DragonPickupCCheck"},
        {"Pickup2HintAvailableTrue", "DragonHintTargetECheck"},
        {"Pickup3HintSetTrue", "DragonPickupACheck"},
        {"Focus1HintSet", "WatchedPickupFocusCheck"},
        {"Focus2HintSetA", "DragonPickupCFocusCheck"},
        {"Focus2HintSetA", "DragonHintTargetEFocusCheck"},
        {"Focus3HintSetTrue", "DragonPickupAFocusCheck"},
    };
    for (const Hint& h : kHints) {
      // Scans the whole table for every hint without stopping at a match, since
      // Pickup2HintAvailableTrue and Focus2HintSetA each have two checks.
      for (const auto& [before, label] : kChecksBefore)
        if (std::string(before) == h.label) check(label);
      hint(h);
    }
    Log("ExternalOutputLog", "");
  }

  // The component steps: the reads, the slots controller's reports, the parent face and the
  // HUD.
  void Steps() {
    // Asks the controller afresh for each drop: the result goes into SlotsIdle1, 2 or 3, which the
    // matching check reads next.
    for (int k = 1; k <= 3; ++k) {
      g_.Method<ReceiverSlotsController>(
          K("ReadSlotsIdle", k), K("SlotsForIdle", k),
          [](ReceiverSlotsController& slots, const SocketValues&) { return slots.IsIdle(); });
      L(K("ReadSlotsIdle", k) + ".Result", K("SlotsIdle", k));
    }
    for (int k = 1; k <= 3; ++k) {
      g_.Method<ReceiverSlotsController>(K("ReportPart", k), K("SlotsForDrop", k),
                                         [](ReceiverSlotsController& slots, const SocketValues& s) {
                                           // Socket 0 is the Item Name set below. It is fed from
                                           // Part1ItemName and its siblings, so the controller is
                                           // told the expected name of the part, not the name that
                                           // came with the drop.
                                           slots.RegisterDelivery(s.Text(0));
                                         })
          .Set("Item Name", std::string());
      L(K("Part", k) + "ItemName", K("ReportPart", k) + ".Item Name");
    }
    g_.Method<Face>("SetParentFace", "FaceG", [](Face& face, const SocketValues& s) {
        // The socket carries an object, so the Face has to be fetched from it. With no object,
        // face G is given a null parent instead of the call being skipped.
        engine::GameObject* parent = s.Object(0);
        face.SetParentFace(parent != nullptr ? parent->GetComponent<Face>() : nullptr);
      }).Set("Parent Face", Variant());
    L("FinaleParentFaceComponent", "SetParentFace.Parent Face");
    const std::pair<const char*, bool> kHud[] = {{"HideHud", false}, {"ShowHud", true}};
    for (const auto& [label, visible] : kHud)
      g_.Method<CindralController>(label, visible ? "ControllerForShow" : "ControllerForHide",
                                   [](CindralController&, const SocketValues& s) {
                                     // The call is static, so the controller passed in goes
                                     // unused; the stored Visible value alone separates HideHud
                                     // from ShowHud.
                                     CindralController::SetHudVisible(s.Bool(0));
                                   })
          .Set("Visible", visible);
    // Wires four links per row. For ReadDragonPickupA the result goes to DragonPickupASolved, that
    // variable feeds the Bool of DragonPickupACheck, and the read's Out starts the check, so the
    // flag is written before it is tested.
    for (const Read& read : kReads) {
      g_.Method<PuzzleItem>(read.label, read.binding,
                            [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); });
      L(std::string(read.label) + ".Result", read.variable);
      L(read.variable, std::string(read.check) + ".Bool");
      Then(read.label, std::string(read.check) + ".In");
    }
  }

  // --- Flows.

  void Placements() {
    const char* kReceivers[] = {"Receiver1", "Receiver2", "Receiver3"};
    // Follows the order of kReceivers: the object shown for part k is entry k - 1.
    const char* kShown[] = {"Receiver1Shown", "Receiver2Shown", "Part3Placed"};
    for (int k = 1; k <= 3; ++k) {
      const std::string receiver = kReceivers[k - 1];
      const std::string name = K("DroppedItemName", k);
      const std::string place = K("Part", k) + "Place";
      // All three name arguments write one variable, so it holds the dropped item's name whichever
      // of the receiver's events fires.
      for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
        L(receiver + "." + arg, name);
      // A valid drop is taken only while the slots controller is idle.
      L(receiver + ".Valid Item Dropped", K("ReadSlotsIdle", k) + ".In");
      Then(K("ReadSlotsIdle", k), K("SlotsIdleCheck", k) + ".In");
      L(K("SlotsIdle", k), K("SlotsIdleCheck", k) + ".Bool");
      // The False side is not linked, so a drop made while the controller is busy ends here and
      // never reaches the placement. For part 2 the full path is Receiver2, ReadSlotsIdle2,
      // SlotsIdleCheck2, Part2Place.
      L(K("SlotsIdleCheck", k) + ".True", place + ".In");
      L(name, place + ".Object");
      // Only the Correct output of the placement is linked further on, so the item must match this
      // name for the part's flow to run.
      L(K("Part", k) + "ItemName", place + ".CorrectObject");
      L(kShown[k - 1], place + ".ObjectToMakeVisible");
    }
    Targets("Part1Animation", {"Animated1"});
    Targets("Part2AnimationReverse", {"Animated1"});
    Targets("Part2AnimationForward", {"Animated2"});
    Targets("FinaleAnimationReverse", {"Animated2"});
    Targets("FinaleAnimation", {"Animated3"});

    // Part 1: the flag and the second receiver awake at once, the clip, then the report, the
    // hint set and the checkpoint.
    L("Part1Place.Correct", "PartOnePlacedSetter.Set True");
    // For this node Target is the variable to write, not a scene object.
    L("PartOnePlacedSetter.Target", kPartOnePlaced);
    Then("PartOnePlacedSetter", "WakeReceiver2.In");
    Targets("WakeReceiver2", {"Receiver2Woken"});
    Then("WakeReceiver2", "Part1Animation.In");
    // Hangs on Finished and not Out, so the controller hears of the delivery only once the clip
    // has ended.
    L("Part1Animation.Finished", "ReportPart1.In");
    Then("ReportPart1", "Part1HintSet.In");
    Targets("Part1HintSet", {"HintB11"});
    // The checkpoint comes last, after the flag, the woken receiver, the report and the hint set
    // have all been dealt with.
    Then("Part1HintSet", "Part1Checkpoint.In");

    // Part 2: the third receiver awake at once, the part-1 clip backwards, the part-2 clip, the
    // report, hints and checkpoint.
    L("Part2Place.Correct", "WakeReceiver3.In");
    Targets("WakeReceiver3", {"Receiver3Woken"});
    Then("WakeReceiver3", "Part2AnimationReverse.In");
    // The two clips must run one after the other, as both drive the same animated object and each
    // is set to stop other animations.
    L("Part2AnimationReverse.Finished", "Part2AnimationForward.In");
    L("Part2AnimationForward.Finished", "ReportPart2.In");
    Then("ReportPart2", "Part2HintSet.In");
    Targets("Part2HintSet", {"HintB12"});
    Then("Part2HintSet", "Part2HintAvailable.In");
    Targets("Part2HintAvailable", {"HintB12"});
    Then("Part2HintAvailable", "Part2Checkpoint.In");

    // Part 3 starts the finale.
    L("Part3Place.Correct", "Part3Reveal.Turn On");
  }

  void Finale() {
    L("Receiver3Revealed", "Part3Reveal.Target");
    L("Receiver2Revealed", "Part3Reveal.Target");
    L("RevealedPieces", "Part3Reveal.Target");
    Then("Part3Reveal", "Part3HintOff.In");
    Targets("Part3HintOff", {"HintB13"});
    Then("Part3HintOff", "FinaleDelay.In");
    // Unlike parts 1 and 2, this part is reported before its clips: they start only after the
    // camera move further down.
    L("FinaleDelay.After Delay", "ReportPart3.In");
    Then("ReportPart3", "FinaleDisableItems.In");
    Targets("FinaleDisableItems",
            {"DisabledItem1", "DisabledItem4", "DisabledItem2", "DisabledItem3"});
    Then("FinaleDisableItems", "FinaleLockFaces.In");
    Targets("FinaleLockFaces", {"FaceCForLock", "FaceE"});
    Then("FinaleLockFaces", "FinaleUnlockFaces.In");
    Targets("FinaleUnlockFaces", {"FaceJForUnlock", "ParentFaceForUnlock"});
    // Runs once faces C and E are locked and face J and the finale parent face are unlocked; it
    // then hangs face G under that parent.
    Then("FinaleUnlockFaces", "SetParentFace.In");
    Then("SetParentFace", "HideHud.In");
    Then("HideHud", "FinaleCameraMove.In");
    L("CameraPoint", "FinaleCameraMove.Target Transform");
    // From here to the cutscene each step waits for the Finished of the one before: camera move,
    // part 2 clip backwards, finale clip, cutscene.
    L("FinaleCameraMove.Finished", "FinaleAnimationReverse.In");
    L("FinaleAnimationReverse.Finished", "FinaleAnimation.In");
    L("FinaleAnimation.Finished", "FinaleCutscenePlay.In");
    L("Cutscene", "FinaleCutscenePlay.Cutscene");
    L("FaceJForCutscene", "FinaleCutscenePlay.EndFace");
    // The only link into ShowHud. The HUD hidden before the camera move therefore stays hidden
    // until the cutscene reports its end, and a change that bypasses this output must show the HUD
    // itself.
    L("FinaleCutscenePlay.Finished", "ShowHud.In");
    Then("ShowHud", "FinaleActivateNext.In");
    Targets("FinaleActivateNext", {"SwitchCheckPuzzle"});
    Then("FinaleActivateNext", "FinaleCheckpoint.In");

    // The developer command runs the finale from its first step.
    L("ScriptMasterObject.Button Name", "DeveloperCommandText");
    // A matching command enters at the reveal, past the idle check and Part3Place, so it takes no
    // item from the inventory and does not show the Part3Placed object.
    L("ScriptMasterObject.On Button Pressed", "DeveloperCommandCompare.In");
    L("DeveloperCommandText", "DeveloperCommandCompare.A");
    L("DeveloperCommandCompare.Same", "Part3Reveal.Turn On");

    // Nothing leads here.
    g_.ExternalOutput("X001", kExternalOutput);
    Then("ExternalOutputLog", "X001");
  }

  void Slots() {
    // Slot 1: the focus first, then its log line.
    L(std::string("SlotsForEvent1.") + kSlotEvents[0], "Slot1Focus.In");
    L(std::string("SlotsForEvent1.") + kSlotEvents[0], "Slot1Log.In");
    // Slots 2 and 3: the log line, then the focus.
    for (int k = 2; k <= 3; ++k) {
      // The event's own text is part of the socket name: for k = 2 this is "SlotsForEvent2.Pagoda
      // with portal placed". A wording that differs from the names in kSlotEvents would no longer
      // match.
      const std::string event = K("SlotsForEvent", k) + "." + kSlotEvents[k - 1];
      L(event, K("Slot", k) + "Log.In");
      L(event, K("Slot", k) + "Focus.In");
    }
    for (int k = 1; k <= 3; ++k) L(K("FaceCForSlot", k), K("Slot", k) + "Focus.Face");

    // The hints wait until the camera has arrived. Only the True side of the check goes on, so
    // with the watched pickup unsolved neither the hint nodes nor Save1 run.
    L("Slot1Focus.Finished", "ReadWatchedPickupAtFocus.In");
    L("WatchedPickupFocusCheck.True", "Focus1HintSet.In");
    Chain({"Focus1HintSet", "Focus1HintAvailable", "Save1"}, "HintB06");

    L("Slot2Focus.Finished", "ReadDragonPickupCAtFocus.In");
    L("DragonPickupCFocusCheck.True", "Focus2HintSetA.In");
    Chain({"Focus2HintSetA", "Focus2HintAvailableA", "Save4"}, "HintB07");
    // Second choice of the slot 2 flow. With pickup C solved, hint set 4 is chosen; with C and
    // hint target E both unsolved, set 2; with C unsolved but E solved nothing runs, Save4
    // included.
    L("DragonPickupCFocusCheck.False", "ReadHintTargetEAtFocus.In");
    L("DragonHintTargetEFocusCheck.False", "Focus2HintSetB.In");
    Chain({"Focus2HintSetB", "Focus2HintAvailableB", "Save4"}, "HintB08");

    // Both outcomes lead on here: hint set 6 when dragon pickup A is solved, set 5 when it is not,
    // and each ends in Save6.
    L("Slot3Focus.Finished", "ReadDragonPickupAAtFocus.In");
    L("DragonPickupAFocusCheck.True", "Focus3HintSetTrue.In");
    Chain({"Focus3HintSetTrue", "Focus3HintAvailableTrue", "Save6"}, "HintB09");
    L("DragonPickupAFocusCheck.False", "Focus3HintSetFalse.In");
    Chain({"Focus3HintSetFalse", "Focus3HintAvailableFalse", "Save6"}, "HintB10");
  }

  void Pickups() {
    // Pickups 1 and 3 start their flows when their message is dismissed, pickup 2 when it is
    // solved.
    L("Pickup1.On Message Dimissed", "ReadWatchedPickup.In");
    L("WatchedPickupCheck.True", "Pickup1HintSet.In");
    Chain({"Pickup1HintSet", "Pickup1HintAvailable", "Save2"}, "HintB01");

    L("Pickup2.On Solved", "ReadDragonPickupC.In");
    L("DragonPickupCCheck.True", "Pickup2HintAvailableTrue.In");
    Chain({"Pickup2HintAvailableTrue", "Pickup2HintSetTrue", "Save3"}, "HintB02");
    L("DragonPickupCCheck.False", "ReadHintTargetE.In");
    // Reached when pickup C and hint target E are both unsolved. This node acts on the shelves'
    // hint target, so it is linked by hand: Chain() would give it a variable of hint target B.
    L("DragonHintTargetECheck.False", "Pickup2SecondHintAvailable.In");
    Targets("Pickup2SecondHintAvailable", {"PickupHint"});
    Then("Pickup2SecondHintAvailable", "Pickup2HintOff.In");
    Chain({"Pickup2HintOff", "Save3"}, "HintB03");

    L("Pickup3.On Message Dimissed", "ReadDragonPickupA.In");
    L("DragonPickupACheck.True", "Pickup3HintSetTrue.In");
    Chain({"Pickup3HintSetTrue", "Pickup3HintAvailableTrue", "Save5"}, "HintB04");
    // Turns the hint on target B off before offering the one on the dragon's receiver A. The two
    // nodes have different targets, so the steps and the closing save are linked one by one.
    L("DragonPickupACheck.False", "Pickup3HintOff.In");
    Targets("Pickup3HintOff", {"HintB05"});
    Then("Pickup3HintOff", "Pickup3SecondHintAvailable.In");
    Targets("Pickup3SecondHintAvailable", {"ReceiverAHint"});
    Then("Pickup3SecondHintAvailable", "Save5.In");
  }

  // The hint nodes of a chain on one variable of hint target B, each into the next; the last
  // node is the save.
  void Chain(std::initializer_list<const char*> nodes, const char* hint_b) {
    // Stays null for the first node, which gets no incoming link here; the caller must start it.
    // Chain({"Pickup2HintOff", "Save3"}, "HintB03") links HintB03 to the hint node's Target and
    // that node's Out to Save3.In, nothing more.
    const char* previous = nullptr;
    for (const char* node : nodes) {
      // A save node is recognised by its label beginning with "Save" and gets no Target link, so a
      // hint node must not have a label that starts that way.
      const bool save = std::string(node).rfind("Save", 0) == 0;
      if (!save) Targets(node, {hint_b});
      if (previous != nullptr) Then(previous, std::string(node) + ".In");
      previous = node;
    }
  }

  void Messages() {
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      L(std::string("WrongReceiver.") + arg, "WrongDroppedItemName");
    for (int k = 1; k <= 3; ++k) {
      const std::string compare = K("WrongItemCompare", k);
      // One invalid drop starts all three comparisons, each against a different entry of
      // kOtherItems. Valid and inactive drops on this receiver only update the name.
      L("WrongReceiver.Item Dropped Invalid", compare + ".In");
      L("WrongDroppedItemName", compare + ".A");
      L(K("OtherItemName", k), compare + ".B");
      // All three comparisons share one message node. An item that equals none of the three names
      // produces no message.
      L(compare + ".Same", "WrongItemMessage.In");
    }
  }

  JPN_PagodaObject& g_;
};

// The builder is a temporary that is gone once the constructor returns; what it declared stays in
// the graph.
JPN_PagodaObject::JPN_PagodaObject() { Builder(*this).Build(); }

// Looks the variable up by name at each call and answers false when the lookup finds nothing.
bool JPN_PagodaObject::PartOnePlaced() const {
  const Variant* value = VariableValue(kPartOnePlaced);
  return value != nullptr && value->AsBool();
}

void JPN_PagodaObject::SetPartOnePlaced(bool placed) {
  SetVariableValue(kPartOnePlaced, Variant(placed));
}

// The component hands its base a freshly built graph through a unique_ptr, so each component has
// its own graph and its own flag.
JPN_PagodaObject_Component::JPN_PagodaObject_Component()
    : engine::GraphComponent(std::make_unique<JPN_PagodaObject>()) {}

// Answers false while there is no graph, so a caller cannot tell that case from a part not yet
// placed.
bool JPN_PagodaObject_Component::PartOnePlaced() const {
  const JPN_PagodaObject* graph = Graph();
  return graph != nullptr && graph->PartOnePlaced();
}

// Without a graph the new value is dropped silently and is not kept for later.
void JPN_PagodaObject_Component::SetPartOnePlaced(bool placed) {
  if (JPN_PagodaObject* graph = Graph()) graph->SetPartOnePlaced(placed);
}

}  // namespace cindral::levels
