/*
 * Builds the event graph for one machine in the study: a steam supply, a drive whose speed sets
 * the range of a handle, and a piston that needs a placed item. The constructor runs Builder,
 * which declares variables, object links, nodes and component calls by name and then joins them by
 * strings, so a name has to match on both ends. At run time control enters through events of the
 * bound objects, follows sockets such as Out, True and Finished, and ends in component calls,
 * clips, cutscenes or saves. Boolean graph variables carry progress from one event to the next.
 */
#include "game/levels/study/STU_Aeolipile.h"

#include <memory>
#include <string>

#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/STU_AeolipileData.h"
#include "game/levels/study/StudyData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/nodes/CheckAllItemsSolvedNode.h"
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
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"
#include "game/puzzles/machines/PuzzleDriveController.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {

using namespace aeolipile;
using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {

// The links in hook-up order, each by its object; a star marks the ones that hear events.
struct HookUpLink {
  int o;
  bool events;
};
// The row order is part of the label scheme: Bindings() gives an object's rows the letters 'a',
// 'b' and so on as it meets them. Objects 1 and 2 have used 'a' by then, so the first row becomes
// L(1, 'b') and the third L(1, 'c'). A row inserted between two of the same object moves that
// object's later letters by one and points existing links at other rows; a new row belongs after
// the object's last one.
constexpr HookUpLink kHookUp[] = {
    {1, true},   {3, false},  {1, false},  {4, false},  {3, false},  {5, true},   {6, false},
    {6, true},   {7, false},  {8, false},  {2, true},   {9, true},   {9, false},  {2, false},
    {10, false}, {11, false}, {12, false}, {13, false}, {14, false}, {15, false}, {13, true},
    {16, true},  {2, false},  {2, false},  {15, true},  {17, false}, {17, true},  {15, false},
    {18, false}, {18, false}, {19, false}, {20, false}, {15, false}, {19, false}, {18, false},
    {20, false}, {13, false}, {13, false}, {3, false},  {21, true},  {22, true},  {23, true},
    {15, false}, {24, false}, {24, false}, {24, false}, {24, false}, {23, false}, {23, false},
    {2, false},  {8, false},  {10, false}, {25, true},  {5, false},  {26, false}, {25, false},
    {27, false}, {28, false}, {25, false}, {29, false}, {30, false}, {31, false}, {32, false},
    {33, true},  {33, false}, {33, false}, {33, false}, {15, false}, {15, false}, {13, false},
    {16, false}, {15, false}, {2, false},  {34, false}, {2, false},  {9, false},  {35, false},
    {35, false}, {34, false}, {36, false}, {29, false}, {37, false}, {38, false}, {39, false},
    {28, false}, {33, false}, {40, false},
};

std::string L(int o, char k) { return STU_Aeolipile::LinkLabel(o, k); }
std::string M(int m) { return engine::NumberedLabel("M", m, 2); }
std::string R(int r) { return "R" + std::to_string(r); }
std::string In(const std::string& node) { return node + ".In"; }

}  // namespace

std::string STU_Aeolipile::LinkLabel(int o, char k) { return engine::NumberedLabel("O", o, 2) + k; }

// Numbers index kObjects directly and start at 1. Zero, negatives and numbers above kObjectCount
// give an empty string instead of a read outside the table.
const char* STU_Aeolipile::ObjectName(int o) {
  return o >= 1 && o <= kObjectCount ? kObjects[o].name : "";
}

// Declares the graph in its orders: variables, the property owners, the shared pass, the other
// links in hook-up order, the properties, the 99 nodes in field order, the component steps and
// reads, then the links of each reaction.
class STU_Aeolipile::Builder {
 public:
  explicit Builder(STU_Aeolipile& graph) : g_(graph) {}

  // Steps, properties and links refer to labels and variables by string, so the phases that
  // declare those names come first. Steps() already needs the letters handed out in Bindings()
  // and, for its reads, the names from Variables().
  void Build() {
    Variables();
    Bindings();
    Properties();
    Nodes();
    Steps();
    g_.ExternalOutput("X001", kExternalOutput);
    g_.Link("Log1.Out", "X001");
    SteamSupply();
    Drive();
    Piston();
    // Names each node made by Anim() and Wait(): the four clips first, then the five waits.
    g_.UpdateOrder({"PlayAnim1", "PlayAnim2", "PlayAnim3", "PlayAnim4", "Delay1", "Delay2",
                    "Delay3", "Delay4", "Delay5"});
  }

 private:
  void Then(const std::string& from, const std::string& to) { g_.Link(from + ".Out", to); }
  // Joins each step's Out to the next step's In, so n names give n - 1 links: Chain({M(8), M(9),
  // M(10)}) makes two. The first name gets no incoming link and has to be started elsewhere. Where
  // a step must wait for a clip or camera move, the code links the Finished socket by hand
  // instead. The pointer to the previous name stays valid because the list's strings outlive the
  // loop.
  void Chain(std::initializer_list<std::string> steps) {
    const std::string* previous = nullptr;
    for (const std::string& step : steps) {
      if (previous != nullptr) Then(*previous, In(step));
      previous = &step;
    }
  }
  // Links several labels to one socket, which is how a single toggle reaches more than one object:
  // Visibility1 gets L(1, 'c') and L(4, 'a'). The AllSolved nodes take their objects on "Instance"
  // instead of "Target".
  void Targets(const std::string& node, std::initializer_list<std::string> links,
               const char* socket = "Target") {
    for (const std::string& link : links) g_.Link(link, node + "." + socket);
  }

  // --- Variables, links, properties.

  void Variables() {
    // Progress flags start false under the names that kFlags lists. A name that links use but no
    // literal here declares, such as ItemPlaced or SteamStarted, has to come from that list.
    // DriveAtTopSpeed is declared apart and not exposed.
    for (const char* flag : kFlags) g_.Var(flag, false).Expose(flag);
    g_.Var("DriveAtTopSpeed", false);
    for (const char* text : {"AreaName", "CommandText1", "CommandText2", "DroppedItem"})
      g_.Var(text, std::string());
    // The last values read before a comparison.
    for (const char* read : {"RumbleStartingRead1", "RumbleStartingRead2", "RumbleStartingRead3",
                             "SwitchSolvedRead", "DriveModeTwoRead"})
      g_.Var(read, false);
    // These two strings feed all five blackboard nodes in SteamSupply(), so the reads and writes
    // of the machine flag move together when they change.
    g_.Var("FlagObject", std::string(kFlagObject));
    g_.Var("FlagVariable", std::string(kFlagVariable));
  }

  // Letters are counted per object in next, where 0 means not used yet and the first request
  // starts at 'a'. Objects 2 and 15 use the most, eight each, ending at 'h'. The order of the
  // take() calls decides which link a later L(15, 'e') means.
  void Bindings() {
    char next[kObjectCount + 1] = {};
    auto take = [&](int o) {
      if (next[o] == 0) next[o] = 'a';
      return L(o, next[o]++);
    };
    // A null kind adds no type to the binding, and null entries in the also list are skipped.
    auto kind = [](engine::ScriptGraph::BindingDecl& b, int o) {
      if (kObjects[o].kind != nullptr) b.Kind(kObjects[o].kind);
      for (const char* also : kObjects[o].also)
        if (also != nullptr) b.AlsoKind(also);
    };
    // Objects 1 and 2 own DisableWhenSolvedVar and DriveFlagVar, which is why those properties use
    // letter 'a'. Moving this loop behind the table would shift the letters of the other links to
    // both objects.
    for (int o : {1, 2}) {
      auto b = g_.Bind(take(o), ObjectName(o));
      kind(b, o);
    }
    g_.SharedEventsHere();
    // S01 and S02 hear the same event on the same object, so one button press runs both command
    // checks, each against its own text.
    g_.BindShared("S01", engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    g_.BindShared("S02", engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>({"On Button Pressed"});
    for (const HookUpLink& link : kHookUp) {
      auto b = g_.Bind(take(link.o), ObjectName(link.o));
      kind(b, link.o);
      if (link.events) Hear(b, link.o);
    }
  }

  // Declares the events a link can raise. The link methods repeat these names as sockets, so the
  // spelling has to agree on both ends: the PuzzleItemSolvedEvent group has "On Unsolved", the
  // component groups have "On UnSolved", and "On Message Dimissed" is written the same way in
  // Drive(). An object marked true in kHookUp but without a case here would be bound with no
  // events.
  void Hear(engine::ScriptGraph::BindingDecl& b, int o) {
    switch (o) {
      case 1:
      case 5:
      case 9:
      case 17:
      case 25:
        b.Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"});
        break;
      case 2:
        b.Events<PuzzleDriveController>({"Stopped", "ReachedTopSpeed", "StateRestored", "On Solved",
                                         "On UnSolved", "LockedTouch"});
        break;
      case 6:
        b.Events<InventoryItemPickup>(
            {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"});
        break;
      case 13:
        b.Events<PuzzleItemMultiModeRotor>(
            {"RunningStarted", "RunningStopped", "On Solved", "On UnSolved", "LockedTouch"});
        break;
      case 15:
        b.Events<SteamRumble>({"Started", "StoppedOrRunning"});
        break;
      case 16:
        b.Events<PuzzleItemRotateBetweenPoints>({"Hit Upper Limit", "Hit Lower Limit",
                                                 "Left Upper Limit", "Left Lower Limit",
                                                 "On Solved", "On UnSolved", "LockedTouch"});
        break;
      case 21:
        b.Events<CindralController>({"Sub Level Loaded"});
        break;
      case 22:
        b.Events<PuzzleItem>({"On Solved", "On UnSolved", "LockedTouch"});
        break;
      case 23:
        b.Events<InventoryDroppedOnReceiverEvent>(
            {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"});
        break;
      case 33:
        // The event is declared on the pressure base type, while the calls made by Piston(int,
        // ...) address the same object as PuzzleItemSteamPistonThreeValves.
        b.Events<PuzzleItemSteamPistonPressureBase>({"First Two Handles Solved"});
        break;
      default:
        break;
    }
  }

  // Makes three component settings usable as graph variables: a node that targets one of these
  // names writes through the setter. SteamSupply() sets the two bools to true, and Piston() sets
  // SpringForceVar to 0.
  void Properties() {
    g_.Property<PuzzleItemSpringSlider, bool>("DisableWhenSolvedVar", L(1, 'a'),
                                              &PuzzleItemSpringSlider::DisableOnSolve,
                                              &PuzzleItemSpringSlider::SetDisableOnSolve);
    g_.Property<PuzzleItemSpringSlider, float>("SpringForceVar", L(9, 'b'),
                                               &PuzzleItemSpringSlider::SpringStrength,
                                               &PuzzleItemSpringSlider::SetSpringStrength);
    g_.Property<PuzzleDriveController, bool>("DriveFlagVar", L(2, 'a'),
                                             &PuzzleDriveController::GraphFlag,
                                             &PuzzleDriveController::SetGraphFlag);
  }

  // --- The 99 nodes in field order, with their constant inputs.

  void State(const char* label, int state) {
    g_.Node<SetPuzzleStateNode>(label).Set("State", state);
  }
  // Resets the hint timer in both directions, when a hint is withdrawn as well as when it is
  // offered.
  void Hint(const char* label, bool available) {
    g_.Node<SetHintAvailableNode>(label).Set("Available", available).Set("Reset Hint Timer", true);
  }
  void Focus(const char* label, float speed) {
    g_.Node<FocusOnFaceNode>(label)
        .Set("Speed Factor", speed)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false);
  }
  void Anim(const char* label, const char* clip) {
    g_.Node<PlaySavedAnimationNode>(label)
        .Set("Animation", clip)
        .Set("Speed Factor", 1.0f)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", true)
        .Set("Should Save", true);
  }
  // Blocking is off unless asked for. Delay1, Delay2, Delay3 and Delay5, which sit in the middle
  // of sequences, ask for it, so input stays blocked between their steps.
  void Wait(const char* label, float seconds, bool block = false) {
    g_.Node<WaitNode>(label)
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", block);
  }
  void Save(const char* label, const char* checkpoint) {
    g_.Node<SaveProgressAndCheckpointNode>(label)
        .Set("Checkpoint Name", checkpoint)
        .Set("Plus Dev Save", false);
  }
  // Declared bare: the link methods join Bool and the two outputs. An output without a link, such
  // as CompareBool16.False, simply ends its chain.
  void Compare(const char* label) { g_.Node<engine::CompareBoolNode>(label); }
  void SetBool(const char* label) { g_.Node<engine::SetBoolNode>(label); }
  void Flag(const char* label) { g_.Node<GetBoolFromBlackboardNode>(label); }
  void StoreFlag(const char* label, bool value) {
    g_.Node<SetBlackboardBoolNode>(label).Set("Value", value);
  }
  // Target takes a list, so the single item name is wrapped in a VariantList of one element.
  void ItemState(const char* label, const char* state) {
    g_.Node<SetInventoryItemStateNode>(label)
        .Set("Target", VariantList{Variant(std::string(kItemName))})
        .Set("New State", state);
  }

  void Nodes() {
    g_.Node<engine::LogNode>("Log1").Set("Prefix", std::string()).Set("Postfix", std::string());
    g_.Node<ToggleVisibilityNode>("Visibility1");
    State("PuzzleState1", PuzzleItem::kDisabled);
    SetBool("SetBool1");
    State("PuzzleState2", PuzzleItem::kActive);
    g_.Node<LockFaceNode>("LockFace1");
    // Looks for kItemName in kStateA. ItemState1 and ItemState2 move the item between kStateA and
    // kStateB on the solved and unsolved events of object 22, so the result of a drop depends on
    // how that puzzle was last left.
    g_.Node<PlaceInventoryItemNode>("PlaceItem1")
        .Set("CorrectObject", kItemName)
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", kStateA);
    Focus("FocusFace1", 0.7f);
    State("PuzzleState3", PuzzleItem::kDisabled);
    g_.Node<engine::SetFloatNode>("SetFloat1").Set("Value", 0.0f);
    g_.Node<ToggleVisibilityNode>("Visibility2");
    Save("SaveCheckpoint1", kPistonCheckpoint);
    SetBool("SetBool2");
    Focus("FocusFace2", 0.5f);
    g_.Node<LockFaceNode>("LockFace2");
    g_.Node<UnlockFaceNode>("UnlockFace1");
    Anim("PlayAnim1", kBoilerDoorClip);
    for (const char* c : {"CompareBool1", "CompareBool2", "CompareBool3", "CompareBool4",
                          "CompareBool5", "CompareBool6"})
      Compare(c);
    SetBool("SetBool3");
    SetBool("SetBool4");
    Compare("CompareBool7");
    g_.Node<TriggerCutsceneNode>("Cutscene1");
    Compare("CompareBool8");
    Compare("CompareBool9");
    g_.Node<TriggerCutsceneNode>("Cutscene2");
    SetBool("SetBool5");
    Save("SaveCheckpoint2", kPistonCheckpoint);
    Compare("CompareBool10");
    SetBool("SetBool6");
    Flag("GetBBBool1");
    g_.Node<engine::CompareStringNode>("CompareString1").Set("B", kStudyScene);
    g_.Node<engine::LogNode>("Log2").Set("Prefix", kAreaLogPrefix).Set("Postfix", std::string());
    Flag("GetBBBool2");
    ItemState("ItemState1", kStateA);
    ItemState("ItemState2", kStateB);
    SetBool("SetBool7");
    Compare("CompareBool11");
    Compare("CompareBool12");
    SetBool("SetBool8");
    Compare("CompareBool13");
    g_.Node<ShowMessageNode>("Message1")
        .Set("Text", kWrongStateMessage)
        .Set("Position", 0)
        .Set("Delay", 0.0f)
        .Set("Dismiss Delay", 0.6f);
    State("PuzzleState4", PuzzleItem::kActive);
    State("PuzzleState5", PuzzleItem::kDisabled);
    Compare("CompareBool14");
    Compare("CompareBool15");
    g_.Node<LockFaceNode>("LockFace3");
    Anim("PlayAnim2", kPistonCoverClip);
    Wait("Delay1", 0.5f, true);
    Anim("PlayAnim3", kLatchClip);
    State("PuzzleState6", PuzzleItem::kActive);
    Focus("FocusFace3", 1.0f);
    SetBool("SetBool9");
    Compare("CompareBool16");
    State("PuzzleState7", PuzzleItem::kDisabled);
    g_.Node<LockFaceNode>("LockFace4");
    g_.Node<UnlockFaceNode>("UnlockFace2");
    Focus("FocusFace4", 1.1f);
    Wait("Delay2", 0.5f, true);
    SetBool("SetBool10");
    Compare("CompareBool17");
    g_.Node<ToggleVisibilityNode>("Visibility3");
    State("PuzzleState8", PuzzleItem::kActive);
    State("PuzzleState9", PuzzleItem::kDisabled);
    Anim("PlayAnim4", kValveHatchClip);
    Wait("Delay3", 0.5f, true);
    Flag("GetBBBool3");
    StoreFlag("SetBBBool1", true);
    g_.Node<engine::CompareStringNode>("CompareString2").Set("B", kFlipFlagCommand);
    StoreFlag("SetBBBool2", false);
    g_.Node<CheckAllItemsSolvedNode>("AllSolved1");
    g_.Node<CheckAllItemsSolvedNode>("AllSolved2");
    State("PuzzleState10", PuzzleItem::kActive);
    State("PuzzleState11", PuzzleItem::kActive);
    Hint("HintAvail1", true);
    Hint("HintAvail2", true);
    Hint("HintAvail3", false);
    Hint("HintAvail4", false);
    Hint("HintAvail5", true);
    Hint("HintAvail6", true);
    Hint("HintAvail7", false);
    Hint("HintAvail8", false);
    Wait("Delay4", 1.0f);
    Focus("FocusFace5", 0.5f);
    Wait("Delay5", 0.6f, true);
    g_.Node<TriggerCutsceneNode>("Cutscene3");
    SetBool("SetBool11");
    Save("SaveCheckpoint3", kSteamCheckpoint);
    Save("SaveCheckpoint4", kTopSpeedCheckpoint);
    Save("SaveCheckpoint5", kPickupCheckpoint);
    Save("SaveCheckpoint6", kPlacedCheckpoint);
    g_.Node<SaveProgressNode>("Save1");
    Save("SaveCheckpoint7", kValvesCheckpoint);
    Save("SaveCheckpoint8", kValveFaceCheckpoint);
    g_.Node<engine::CompareStringNode>("CompareString3").Set("B", kPowerPistonCommand);
  }

  // --- Component calls and reads.

  void Group(int m, const std::string& link, bool active, bool clear) {
    // The handler reads its inputs by position, 0 for Active and 1 for Clear, in the order of the
    // Set calls below. Both are bool, so the compiler would not notice if the two got swapped.
    g_.Method<ObjectGroupToggle>(M(m), link,
                                 [](ObjectGroupToggle& group, const SocketValues& s) {
                                   group.SetActive(s.Bool(0), s.Bool(1));
                                 })
        .Set("Active", active)
        .Set("Clear", clear);
  }
  void Steam(int m, const std::string& link, bool on, bool immediate) {
    // Immediate tells a live change from a restored one: M(2) turns the steam on after the
    // player's solve without it, while M(4) and M(9) use it when the machine is brought in line
    // with the flag.
    g_.Method<PuzzleItemMultiModeRotor>(M(m), link,
                                        [](PuzzleItemMultiModeRotor& rotor, const SocketValues& s) {
                                          rotor.SetSteamOn(s.Bool(0), s.Bool(1));
                                        })
        .Set("On", on)
        .Set("Immediate", immediate);
  }
  void Powered(int m, const std::string& link, bool on) {
    g_.Method<SteamRumble>(M(m), link, [](SteamRumble& rumble, const SocketValues& s) {
        rumble.SetPowered(s.Bool(0));
      }).Set("Powered", on);
  }
  void Running(int m, const std::string& link, bool on) {
    g_.Method<SteamRumble>(M(m), link, [](SteamRumble& rumble, const SocketValues& s) {
        rumble.SetRunning(s.Bool(0));
      }).Set("Running", on);
  }
  void Piston(int m, const std::string& link, bool on) {
    g_.Method<PuzzleItemSteamPistonThreeValves>(
          M(m), link,
          [](PuzzleItemSteamPistonThreeValves& piston, const SocketValues& s) {
            piston.SetPowered(s.Bool(0));
          })
        .Set("On", on);
  }
  void MaxAngle(int m, float degrees) {
    // Fixed to object 25's handle. Two limits occur: 360 degrees when the drive reaches top speed
    // and 120 when it stops.
    g_.Method<PuzzleItemRotateBetweenPoints>(
          M(m), L(25, 'b'),
          [](PuzzleItemRotateBetweenPoints& handle, const SocketValues& s) {
            handle.SetMaxAngle(s.Float(0));
          })
        .Set("Max Angle", degrees);
  }
  void Release(int m, const std::string& link) {
    // M(18) and M(19) run this straight after a solve and ahead of the next wait, so that a finger
    // still on the part lets go of it.
    g_.Method<TouchInterface>(M(m), link, [](TouchInterface& touches, const SocketValues&) {
      touches.CancelAllTouches();
    });
  }
  void Mode(int m, const std::string& link, int mode) {
    g_.Method<PuzzleDriveController>(
          M(m), link,
          [](PuzzleDriveController& drive, const SocketValues& s) { drive.SetMode(s.Int(0)); })
        .Set("Mode", mode);
  }

  // The numbers are names for the link methods to use, not an order of execution. Calls may share
  // a link and differ in value, as M(6) and M(7) do on L(15, 'f') with true and false.
  void Steps() {
    Group(1, L(3, 'a'), false, false);
    Steam(2, L(13, 'c'), true, false);
    Group(3, L(3, 'b'), true, false);
    Steam(4, L(13, 'd'), true, true);
    Powered(5, L(15, 'e'), true);
    Running(6, L(15, 'f'), true);
    Running(7, L(15, 'f'), false);
    Group(8, L(3, 'c'), false, false);
    Steam(9, L(13, 'e'), false, true);
    Powered(10, L(15, 'e'), false);
    Piston(11, L(33, 'e'), true);
    Powered(12, L(15, 'g'), true);
    Powered(13, L(15, 'g'), false);
    Running(14, L(15, 'h'), false);
    Running(15, L(15, 'h'), true);
    MaxAngle(16, 360.0f);
    MaxAngle(17, 120.0f);
    Release(18, L(25, 'b'));
    Release(19, L(5, 'b'));
    g_.Method<PuzzleDriveController>(
        M(20), L(2, 'f'),
        [](PuzzleDriveController& drive, const SocketValues&) { drive.Complete(); });
    Group(21, L(24, 'a'), true, false);
    g_.Method<PuzzleItemSpringSlider>(
        M(22), L(9, 'b'),
        [](PuzzleItemSpringSlider& slider, const SocketValues&) { slider.CancelTouches(); });
    Piston(23, L(33, 'b'), true);
    Group(24, L(18, 'a'), true, false);
    Group(25, L(24, 'b'), false, false);
    Piston(26, L(33, 'c'), true);
    Group(27, L(18, 'b'), true, false);
    Group(28, L(24, 'c'), true, false);
    Mode(29, L(2, 'd'), PuzzleDriveController::kRunning);
    Mode(30, L(2, 'e'), PuzzleDriveController::kStopped);
    Group(31, L(24, 'd'), false, false);
    Piston(32, L(33, 'd'), false);
    Group(33, L(18, 'c'), false, false);
    Mode(34, L(2, 'g'), PuzzleDriveController::kFree);
    Group(35, L(32, 'a'), true, true);
    Release(36, L(29, 'b'));
    Release(37, L(37, 'a'));
    Release(38, L(38, 'a'));

    // The reads, each into the variable its comparison tests.
    auto starting = [](SteamRumble& rumble, const SocketValues&) { return rumble.IsStarting(); };
    g_.Method<SteamRumble>(R(1), L(15, 'a'), starting);
    g_.Method<SteamRumble>(R(2), L(15, 'c'), starting);
    g_.Method<SteamRumble>(R(3), L(15, 'd'), starting);
    g_.Method<PuzzleItem>(R(4), L(17, 'a'),
                          [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); });
    g_.Method<PuzzleDriveController>(R(5), L(2, 'd'),
                                     [](PuzzleDriveController& drive, const SocketValues&) {
                                       return drive.IsInModeTwoWithDials();
                                     });
    const std::pair<int, const char*> kReads[] = {{1, "RumbleStartingRead1"},
                                                  {2, "RumbleStartingRead2"},
                                                  {3, "RumbleStartingRead3"},
                                                  {4, "SwitchSolvedRead"},
                                                  {5, "DriveModeTwoRead"}};
    // Without this link the comparison would go on seeing the variable's initial false.
    for (const auto& [r, variable] : kReads) g_.Link(R(r) + ".Result", variable);
  }

  // --- Steam supply, area entry, commands, rumble coupling.

  void SteamSupply() {
    for (const char* node :
         {"GetBBBool1", "GetBBBool2", "GetBBBool3", "SetBBBool1", "SetBBBool2"}) {
      g_.Link("FlagObject", std::string(node) + ".Object Name Reference");
      g_.Link("FlagVariable", std::string(node) + ".Variable Name");
    }
    // The steam start, only with the machine flag set.
    g_.Link(L(1, 'b') + ".On Solved", In("GetBBBool2"));
    // False has no link, so a solve without the machine flag ends here and SteamStarted stays
    // false.
    g_.Link("GetBBBool2.True", "SetBool6.Set True");
    g_.Link("SetBool6.Target", "SteamStarted");
    g_.Link("SetBool6.Out", "SetBool1.Set True");
    g_.Link("SetBool1.Target", "DisableWhenSolvedVar");
    Then("SetBool1", In(M(1)));
    Then(M(1), "Visibility1.Toggle");
    // A toggle undoes itself when run twice. PuzzleState1 therefore follows directly and disables
    // object 1, whose solve starts this chain.
    Targets("Visibility1", {L(1, 'c'), L(4, 'a')});
    Then("Visibility1", In("PuzzleState1"));
    Targets("PuzzleState1", {L(1, 'c')});
    Then("PuzzleState1", "SetBool2.Set True");
    g_.Link("SetBool2.Target", "DriveFlagVar");
    Then("SetBool2", In("PuzzleState11"));
    Targets("PuzzleState11", {L(2, 'c')});
    // Object 2 and then the rotor, object 13, become active before M(2) turns the steam on. Lock,
    // unlock and focus hang on PlayAnim1's Out and not on its Finished; the checkpoint does wait
    // for the camera move to finish.
    Chain({"PuzzleState11", "PuzzleState10", M(2), "PlayAnim1", "LockFace2", "UnlockFace1",
           "FocusFace2"});
    Targets("PuzzleState10", {L(13, 'a')});
    Targets("PlayAnim1", {L(14, 'a')});
    Targets("LockFace2", {L(11, 'a')});
    Targets("UnlockFace1", {L(12, 'a')});
    g_.Link(L(12, 'a'), "FocusFace2.Face");
    g_.Link("FocusFace2.Finished", In("SaveCheckpoint3"));

    // Area entry: the machine put back in line with the flag.
    g_.Link(L(21, 'a') + ".Sub Level Name", "AreaName");
    // The event carries the name of the loaded scene, and CompareString1 lets just kStudyScene
    // through; the load of another area ends there.
    g_.Link(L(21, 'a') + ".Sub Level Loaded", In("Log2"));
    Then("Log2", In("CompareString1"));
    g_.Link("AreaName", "CompareString1.A");
    g_.Link("CompareString1.Same", In("GetBBBool1"));
    // With the flag set, SteamStarted picks the state: false activates group 3 through M(3), true
    // turns the rotor's steam on immediately through M(4). With the flag clear, M(8) to M(10)
    // deactivate the group, cut the steam and take power from the rumble.
    g_.Link("GetBBBool1.True", In("CompareBool10"));
    g_.Link("SteamStarted", "CompareBool10.Bool");
    g_.Link("CompareBool10.False", In(M(3)));
    g_.Link("CompareBool10.True", In(M(4)));
    Then(M(4), In("AllSolved1"));
    Targets("AllSolved1", {L(13, 'a')}, "Instance");
    // The rotor has to count as solved before the rumble gets power. The lever, object 16, then
    // picks Running: unsolved gives true through M(6), solved gives false through M(7), the same
    // pairing that its own events make with M(15) and M(14).
    g_.Link("AllSolved1.All Solved", In(M(5)));
    Then(M(5), In("AllSolved2"));
    Targets("AllSolved2", {L(16, 'b')}, "Instance");
    g_.Link("AllSolved2.None Solved", In(M(6)));
    g_.Link("AllSolved2.All Solved", In(M(7)));
    g_.Link("GetBBBool1.False", In(M(8)));
    Chain({M(8), M(9), M(10)});

    // The developer commands: flip the flag and check the machine; power the piston.
    g_.Link("S01.Button Name", "CommandText1");
    g_.Link("S01.On Button Pressed", In("CompareString2"));
    g_.Link("CommandText1", "CompareString2.A");
    // GetBBBool3 reads the flag and the opposite value is written: true leads to SetBBBool2, which
    // stores false. Both writers go on to GetBBBool1, so the machine follows the new value through
    // the area-entry path.
    g_.Link("CompareString2.Same", In("GetBBBool3"));
    g_.Link("GetBBBool3.True", In("SetBBBool2"));
    g_.Link("GetBBBool3.False", In("SetBBBool1"));
    Then("SetBBBool1", In("GetBBBool1"));
    Then("SetBBBool2", In("GetBBBool1"));
    g_.Link("S02.Button Name", "CommandText2");
    g_.Link("S02.On Button Pressed", In("CompareString3"));
    g_.Link("CommandText2", "CompareString3.A");
    // Powers the piston without testing ItemPlaced or NamedObject9Solved, and changes neither.
    g_.Link("CompareString3.Same", In(M(11)));

    // The rumble follows the rotor and the lever.
    g_.Link(L(13, 'b') + ".RunningStarted", In(M(12)));
    g_.Link(L(13, 'b') + ".RunningStopped", In(M(13)));
    g_.Link(L(16, 'a') + ".On Solved", In(M(14)));
    g_.Link(L(16, 'a') + ".On UnSolved", In(M(15)));
  }

  // --- Drive speed, handle, latch and pickup.

  void Drive() {
    g_.Link(L(2, 'b') + ".ReachedTopSpeed", "SetBool9.Set True");
    g_.Link(L(2, 'b') + ".Stopped", "SetBool9.Set False");
    g_.Link("SetBool9.Target", "DriveAtTopSpeed");
    for (const char* c : {"CompareBool4", "CompareBool5"})
      g_.Link("NamedObject5Solved", std::string(c) + ".Bool");
    g_.Link("SetBool9.Set True", In("CompareBool5"));
    // Until the latch is solved, top speed opens the handle to 360 degrees and offers its hint,
    // and a stop takes it back to 120 and withdraws the hint. Once NamedObject5Solved is true,
    // neither event touches the handle.
    g_.Link("CompareBool5.False", In(M(16)));
    Then(M(16), In("HintAvail2"));
    Targets("HintAvail2", {L(25, 'c')});
    Then("HintAvail2", In("CompareBool6"));
    g_.Link("TopSpeedCutscenePlayed", "CompareBool6.Bool");
    // The flag is set before the 0.6 second wait, so a second ReachedTopSpeed during the wait or
    // the cutscene finds it true and cannot start the cutscene again. The wider handle range is
    // set ahead of this test and so still applies on later runs.
    g_.Link("CompareBool6.False", "SetBool3.Set True");
    g_.Link("SetBool3.Target", "TopSpeedCutscenePlayed");
    Then("SetBool3", In("Delay5"));
    g_.Link("Delay5.After Delay", In("Cutscene3"));
    g_.Link(L(39, 'a'), "Cutscene3.Cutscene");
    g_.Link(L(28, 'b'), "Cutscene3.EndFace");
    g_.Link("Cutscene3.Finished", In("SaveCheckpoint4"));

    g_.Link("SetBool9.Set False", In("CompareBool4"));
    g_.Link("CompareBool4.False", In(M(17)));
    Then(M(17), In("HintAvail3"));
    Targets("HintAvail3", {L(25, 'c')});

    // The handle at top speed reveals the latch.
    g_.Link(L(25, 'a') + ".On Solved", In("CompareBool16"));
    g_.Link("DriveAtTopSpeed", "CompareBool16.Bool");
    // A solve below top speed goes nowhere, as False has no link. At top speed the touch is
    // cancelled and the handle disabled before the wait; the latch becomes active once the camera
    // has arrived and the clip has finished.
    g_.Link("CompareBool16.True", In(M(18)));
    Chain({M(18), "PuzzleState7", "Delay1"});
    Targets("PuzzleState7", {L(25, 'c')});
    g_.Link("Delay1.After Delay", In("FocusFace3"));
    g_.Link(L(26, 'a'), "FocusFace3.Face");
    g_.Link("FocusFace3.Finished", In("PlayAnim3"));
    Targets("PlayAnim3", {L(5, 'b')});
    g_.Link("PlayAnim3.Finished", In("PuzzleState6"));
    Targets("PuzzleState6", {L(5, 'b')});

    // The latch solved leads to the pickup.
    g_.Link(L(5, 'a') + ".On Solved", In(M(19)));
    // Setting the variable ahead of the wait closes the CompareBool4 and CompareBool5 branches at
    // once, so a drive that stops during the camera move no longer changes the handle's limit.
    Then(M(19), "SetBool11.Set True");
    g_.Link("SetBool11.Target", "NamedObject5Solved");
    Then("SetBool11", In("Delay2"));
    g_.Link("Delay2.After Delay", In("LockFace4"));
    Chain({"LockFace4", "UnlockFace2", "FocusFace4"});
    Targets("LockFace4", {L(28, 'a')});
    Targets("UnlockFace2", {L(27, 'a')});
    g_.Link(L(27, 'a'), "FocusFace4.Face");
    g_.Link("FocusFace4.Finished", In("PuzzleState2"));
    Targets("PuzzleState2", {L(6, 'a')});

    // The sequence goes on when the pickup's message is dismissed, not on its On Solved. Object
    // 34's hint comes on here and goes off again in HintAvail8, once the item is placed.
    g_.Link(L(6, 'b') + ".On Message Dimissed", In("LockFace1"));
    Chain({"LockFace1", "HintAvail1", "HintAvail4", "SaveCheckpoint5"});
    Targets("LockFace1", {L(7, 'a')});
    Targets("HintAvail1", {L(34, 'a')});
    Targets("HintAvail4", {L(2, 'h')});
  }

  // --- Item placement, drive switch, piston.

  void Piston() {
    g_.Link(L(22, 'a') + ".On Solved", In("ItemState1"));
    g_.Link(L(22, 'a') + ".On UnSolved", In("ItemState2"));

    // DroppedItem takes the name whichever argument carries it, but the valid drop alone has a
    // control link, so an invalid or inactive one starts nothing here.
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      g_.Link(L(23, 'a') + "." + arg, "DroppedItem");
    g_.Link(L(23, 'a') + ".Valid Item Dropped", In("PlaceItem1"));
    g_.Link("DroppedItem", "PlaceItem1.Object");
    g_.Link(L(23, 'b'), "PlaceItem1.ObjectToMakeVisible");
    // A wrong state shows the message and does not set ItemPlaced, so the slider and switch chains
    // go on treating the item as missing.
    g_.Link("PlaceItem1.IncorrectState", In("Message1"));
    g_.Link("PlaceItem1.Correct", "SetBool7.Set True");
    g_.Link("SetBool7.Target", "ItemPlaced");
    Then("SetBool7", In(M(20)));
    // The rumble is read after the drive is completed and the hints are changed. If it is
    // starting, M(21) activates group 24 ahead of the camera move; the False branch enters the
    // same FocusFace1, so both ways reach the checkpoint.
    Chain({M(20), "HintAvail5", "HintAvail8", R(1), "CompareBool11"});
    Targets("HintAvail5", {L(9, 'c')});
    Targets("HintAvail8", {L(34, 'b')});
    g_.Link("RumbleStartingRead1", "CompareBool11.Bool");
    g_.Link("CompareBool11.True", In(M(21)));
    Then(M(21), In("FocusFace1"));
    g_.Link("CompareBool11.False", In("FocusFace1"));
    g_.Link(L(8, 'a'), "FocusFace1.Face");
    g_.Link("FocusFace1.Finished", In("SaveCheckpoint6"));

    // The spring slider after the placement: the cover opens, and the piston runs when the
    // rumble is starting.
    g_.Link(L(9, 'a') + ".On Solved", In("CompareBool12"));
    g_.Link("ItemPlaced", "CompareBool12.Bool");
    g_.Link("CompareBool12.True", "SetBool8.Set True");
    g_.Link("SetBool8.Target", "NamedObject9Solved");
    Then("SetBool8", In("LockFace3"));
    // The slider is let go, disabled and left with a spring strength of 0 before Visibility2 flips
    // it, so a touch still in progress has nothing left to pull on.
    Chain({"LockFace3", M(22), "PuzzleState3", "SetFloat1"});
    Targets("LockFace3", {L(8, 'b')});
    Targets("PuzzleState3", {L(9, 'b')});
    g_.Link("SetFloat1.Target", "SpringForceVar");
    Then("SetFloat1", "Visibility2.Toggle");
    Targets("Visibility2", {L(10, 'a'), L(9, 'b')});
    Then("Visibility2", In("PlayAnim2"));
    Targets("PlayAnim2", {L(10, 'b')});
    // Reading the rumble after the cover clip means the branch follows its state at that moment,
    // not at the solve. If it is starting, the piston gets power and group 18 takes over from
    // group 24; otherwise object 35's hint comes on, progress is saved, and the piston is left to
    // the check at CompareBool1.
    g_.Link("PlayAnim2.Finished", In(R(2)));
    Then(R(2), In("CompareBool8"));
    g_.Link("RumbleStartingRead2", "CompareBool8.Bool");
    g_.Link("CompareBool8.True", In(M(23)));
    Chain({M(23), M(24), M(25), "CompareBool9"});
    g_.Link("CutscenePlayed", "CompareBool9.Bool");
    // CutscenePlayed is shared with SetBool4's path below. Whichever path arrives first sets it
    // before its cutscene starts, and the other then ends at its own comparison; both save under
    // kPistonCheckpoint.
    g_.Link("CompareBool9.False", "SetBool5.Set True");
    g_.Link("SetBool5.Target", "CutscenePlayed");
    Then("SetBool5", In("Cutscene2"));
    g_.Link(L(19, 'b'), "Cutscene2.Cutscene");
    g_.Link(L(20, 'b'), "Cutscene2.EndFace");
    g_.Link("Cutscene2.Finished", In("SaveCheckpoint1"));
    g_.Link("CompareBool8.False", In("HintAvail6"));
    Targets("HintAvail6", {L(35, 'a')});
    Then("HintAvail6", In("Save1"));

    // The piston check, from the switch and from the rumble's start.
    g_.Link("NamedObject9Solved", "CompareBool1.Bool");
    g_.Link("CompareBool1.True", In("HintAvail7"));
    Targets("HintAvail7", {L(35, 'b')});
    Chain({"HintAvail7", M(26), M(27), "CompareBool7"});
    g_.Link("CutscenePlayed", "CompareBool7.Bool");
    g_.Link("CompareBool7.False", "SetBool4.Set True");
    g_.Link("SetBool4.Target", "CutscenePlayed");
    Then("SetBool4", In("Cutscene1"));
    g_.Link(L(19, 'a'), "Cutscene1.Cutscene");
    g_.Link(L(20, 'a'), "Cutscene1.EndFace");
    g_.Link("Cutscene1.Finished", In("SaveCheckpoint2"));
    g_.Link("CompareBool1.False", In("CompareBool13"));
    g_.Link("ItemPlaced", "CompareBool13.Bool");
    g_.Link("CompareBool13.True", In(M(28)));
    g_.Link("CompareBool13.False", In(M(29)));
    // The drive is asked after M(29) has set its mode, so the answer takes the change into
    // account.
    Chain({M(29), R(5), "CompareBool14"});
    g_.Link("DriveModeTwoRead", "CompareBool14.Bool");
    g_.Link("CompareBool14.True", In("PuzzleState5"));
    Targets("PuzzleState5", {L(23, 'c')});

    g_.Link(L(17, 'b') + ".On Solved", In(R(4)));
    // The switch is asked again through IsSolved() instead of relying on the event, so the chain
    // goes on just when it is solved at this moment.
    Then(R(4), In("CompareBool2"));
    g_.Link("SwitchSolvedRead", "CompareBool2.Bool");
    g_.Link("CompareBool2.True", In("CompareBool1"));

    g_.Link(L(17, 'b') + ".On Unsolved", In("CompareBool15"));
    g_.Link("ItemPlaced", "CompareBool15.Bool");
    // Switching off takes back what the check above may have done. With the item placed, the drive
    // stops, groups 24 and 18 go inactive and the piston loses power. Without it, the drive is set
    // free and the receiver that PuzzleState5 may have disabled becomes active again.
    g_.Link("CompareBool15.True", In(M(30)));
    Chain({M(30), M(31), M(32), M(33)});
    g_.Link("CompareBool15.False", In(M(34)));
    Then(M(34), In("PuzzleState4"));
    Targets("PuzzleState4", {L(23, 'c')});

    // When the piston drives this rumble, powering it refreshes the rumble inside its own
    // Started: the handler must not run again inside itself.
    g_.NoReentry(L(15, 'b') + ".Started");
    g_.Link(L(15, 'b') + ".Started", In(R(3)));
    Then(R(3), In("CompareBool3"));
    g_.Link("RumbleStartingRead3", "CompareBool3.Bool");
    g_.Link("CompareBool3.True", In("CompareBool1"));

    // Two valves open: the hatch, once.
    g_.Link(L(33, 'a') + ".First Two Handles Solved", In("CompareBool17"));
    g_.Link("HandlesSequencePlayed", "CompareBool17.Bool");
    // Set before the half-second wait, so a repeated event cannot start the sequence twice;
    // Visibility3 is a toggle, and a second run would reverse the swap.
    g_.Link("CompareBool17.False", "SetBool10.Set True");
    g_.Link("SetBool10.Target", "HandlesSequencePlayed");
    Then("SetBool10", In("Delay3"));
    g_.Link("Delay3.After Delay", In(M(35)));
    Then(M(35), In("PlayAnim4"));
    Targets("PlayAnim4", {L(31, 'a')});
    g_.Link("PlayAnim4.Finished", "Visibility3.Toggle");
    Targets("Visibility3", {L(30, 'a'), L(29, 'a')});
    // Runs after the hatch clip has finished: objects 30 and 40 are disabled and 29 becomes
    // active, and the checkpoint comes last so that it follows the whole swap.
    Chain({"Visibility3", "PuzzleState9", "PuzzleState8", "SaveCheckpoint7"});
    Targets("PuzzleState9", {L(30, 'a'), L(40, 'a')});
    Targets("PuzzleState8", {L(29, 'a')});

    // Declared as the level has it; nothing here starts Delay4.
    g_.Link("Delay4.After Delay", In(M(36)));
    Chain({M(36), M(37), M(38), "FocusFace5"});
    g_.Link(L(36, 'a'), "FocusFace5.Face");
    g_.Link("FocusFace5.Finished", In("SaveCheckpoint8"));
  }

  STU_Aeolipile& g_;
};

// The builder is a temporary that holds a reference to the graph and is gone after this statement;
// what it declared stays in the graph, which is fully wired once constructed.
STU_Aeolipile::STU_Aeolipile() { Builder(*this).Build(); }

// Each component creates a graph of its own and hands its ownership to the base class.
STU_AeolipileComponent::STU_AeolipileComponent()
    : engine::GraphComponent(std::make_unique<STU_Aeolipile>()) {}

}  // namespace cindral::levels
