// The pagoda object graph's declaration against its level design: the 75 nodes by class and
// label with the 17 component steps, the 67 object variables and the revealed pieces, the ten
// listeners in their hook-up order, the node events, the flag it exposes and its frame order.
#include "game/levels/japan/JPN_PagodaObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/StructureDump.h"
#include "game/levels/japan/JPN_PagodaObjectData.h"
#include "game/levels/japan/RegisterJapanTypes.h"

namespace cindral::levels {
namespace {

// Ties the shared structure fixture to this graph and to the Japan type registration. The
// inherited dump_ holds the graph as text, and each test parses it into its own StructureDump, so
// the expectations compare text rather than nodes in play.
class PagodaObjectStructureTest : public testing::GraphStructureTest<JPN_PagodaObject, RegisterJapanTypes> {
 protected:
};

// Component steps count as nodes in the dump, so the total is 75 plus the 17 MethodStepNode
// labels, 92. A node added to the graph changes both this total and the entry of its class.
TEST_F(PagodaObjectStructureTest, TheSeventyFiveNodesHaveTheirClassesBesideSeventeenSteps) {
  const testing::StructureDump s(dump_);
  EXPECT_EQ(s.Line("nodes "), "nodes 92");
  // Each value is the labels of one class joined by single spaces and compared as a whole string,
  // so the order of labels matters as well as their presence. The order of classes does not,
  // because the map sorts its keys.
  const std::map<std::string, std::string> expected = {
      {"AnimateToPointWithinFaceNode", "FinaleCameraMove"},
      {"CompareBoolNode",
       "SlotsIdleCheck1 SlotsIdleCheck2 SlotsIdleCheck3 WatchedPickupCheck DragonPickupCCheck "
       "DragonHintTargetECheck DragonPickupACheck WatchedPickupFocusCheck DragonPickupCFocusCheck "
       "DragonHintTargetEFocusCheck DragonPickupAFocusCheck"},
      {"CompareStringNode",
       "WrongItemCompare1 WrongItemCompare2 WrongItemCompare3 DeveloperCommandCompare"},
      {"FocusOnFaceNode", "Slot1Focus Slot2Focus Slot3Focus"},
      {"LockFaceNode", "FinaleLockFaces"},
      {"LogNode", "Slot1Log Slot2Log Slot3Log ExternalOutputLog"},
      {"MethodStepNode",
       "ReadSlotsIdle1 ReadSlotsIdle2 ReadSlotsIdle3 ReportPart1 ReportPart2 ReportPart3 "
       "SetParentFace HideHud ShowHud ReadWatchedPickup ReadWatchedPickupAtFocus "
       "ReadDragonPickupC ReadDragonPickupCAtFocus ReadHintTargetE ReadHintTargetEAtFocus "
       "ReadDragonPickupA ReadDragonPickupAAtFocus"},
      {"PlaceInventoryItemNode", "Part1Place Part2Place Part3Place"},
      {"PlaySavedAnimationNode",
       "Part1Animation Part2AnimationReverse Part2AnimationForward FinaleAnimationReverse "
       "FinaleAnimation"},
      {"SaveProgressAndCheckpointNode", "Part1Checkpoint Part2Checkpoint FinaleCheckpoint"},
      {"SaveProgressNode", "Save1 Save2 Save3 Save4 Save5 Save6"},
      {"SetBoolNode", "PartOnePlacedSetter"},
      {"SetHintAvailableNode",
       "Pickup1HintAvailable Pickup2HintAvailableTrue Pickup2SecondHintAvailable Pickup2HintOff "
       "Pickup3HintAvailableTrue Pickup3HintOff Pickup3SecondHintAvailable Focus1HintAvailable "
       "Focus2HintAvailableA Focus2HintAvailableB Focus3HintAvailableTrue "
       "Focus3HintAvailableFalse Part2HintAvailable Part3HintOff"},
      {"SetHintSetNode",
       "Pickup1HintSet Pickup2HintSetTrue Pickup3HintSetTrue Focus1HintSet Focus2HintSetA "
       "Focus2HintSetB Focus3HintSetTrue Focus3HintSetFalse Part1HintSet Part2HintSet"},
      // Beside the finale's two, the wakes of the second and third receivers.
      {"SetPuzzleStateNode", "WakeReceiver2 WakeReceiver3 FinaleDisableItems FinaleActivateNext"},
      {"ShowMessageNode", "WrongItemMessage"},
      {"ToggleVisibilityNode", "Part3Reveal"},
      {"TriggerCutsceneNode", "FinaleCutscenePlay"},
      {"UnlockFaceNode", "FinaleUnlockFaces"},
      {"WaitNode", "FinaleDelay"},
  };
  EXPECT_EQ(s.NodeClasses(), expected) << dump_;
  // Of them, the hint choice: the 8 solved-flag checks and 24 hint nodes.
  auto count = [&](const std::string& labels) {
    // Labels hold no spaces, so their number is the separators plus one: "Slot1Focus Slot2Focus
    // Slot3Focus" has two spaces and gives 3. An empty string would give 1, so this suits only
    // classes that have labels.
    return static_cast<int>(std::count(labels.begin(), labels.end(), ' ')) + 1;
  };
  // The three SlotsIdleCheck labels are no part of the hint choice and come off the bool compares:
  // 11 - 3 + 10 hint sets + 14 hint availabilities = 32.
  EXPECT_EQ(count(expected.at("CompareBoolNode")) - 3 + count(expected.at("SetHintSetNode")) +
                count(expected.at("SetHintAvailableNode")),
            32);
  // The dump can match even though an error was logged on the way, so the log is checked as well.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 67 object variables over 26 names besides the parent face's component and the script master;
// the parent face's first, before the shared pass; then the ten listeners in the hook-up's
// order.
TEST_F(PagodaObjectStructureTest, TheObjectVariablesAndListenersAreInHookUpOrder) {
  const testing::StructureDump s(dump_);
  const auto bindings = s.Bindings();
  // Two leading bindings plus the 67 object variables. The check is fatal because the lines below
  // index the list directly.
  ASSERT_EQ(bindings.size(), 69u);
  EXPECT_EQ(bindings[0].first, "FinaleParentFaceComponent");
  EXPECT_EQ(bindings[1].first, "ScriptMasterObject");
  EXPECT_EQ(bindings[1].second,
            "<script master> shared kind DebugCommandEventNode events DebugCommandEventNode (On "
            "Button Pressed)");
  std::vector<std::string> listeners;
  std::map<std::string, int> per_name;
  // Starts past the parent face's component and the script master. The master's text also contains
  // " events " and would otherwise be taken for a listener.
  for (size_t k = 2; k < bindings.size(); ++k) {
    const std::string& rest = bindings[k].second;
    if (rest.find(" events ") != std::string::npos) listeners.push_back(bindings[k].first);
    // The text opens with the object's name in quotes. For "Abc" the closing quote is at index 4,
    // so three characters are taken from index 1. Several variables can share one object, hence a
    // tally by object name and not by variable.
    ++per_name[rest.substr(1, rest.find('"', 1) - 1)];
  }
  EXPECT_EQ(listeners,
            (std::vector<std::string>{"SlotsForEvent1", "Pickup1", "Receiver1", "Pickup2",
                                      "Receiver2", "SlotsForEvent2", "Receiver3", "Pickup3",
                                      "SlotsForEvent3", "WrongReceiver"}));
  // The comparison above proves only the order among listeners. This one proves that they fill
  // bindings 2 to 11 with no plain variable between them.
  for (size_t k = 2; k < 12; ++k) EXPECT_EQ(bindings[k].first, listeners[k - 2]);
  using namespace pagoda;
  using namespace pagoda_object;
  // Maps an object's name to the number of variables bound to it. One more variable on a listed
  // object raises its count here, the sum of 67 and the 69 bindings together.
  const std::map<std::string, int> expected = {
      {japan::kPagodaReceiverSlots, 9},
      {kPickups[0], 1},
      {kPickups[1], 1},
      {kPickups[2], 1},
      {kPartReceivers[0], 2},
      {kPartReceivers[1], 4},  // one of them woken when the first part is placed
      {kPartReceivers[2], 3},  // and this one when the second is
      {kWrongPartReceiver, 1},
      {kPart3PlacedObject, 1},
      {kAnimatedObject, 3},
      {kFaceC, 4},
      {kFaceE, 1},
      {kFinaleParentFace, 1},
      {kFaceG, 1},
      {kFaceJ, 2},
      {kFinaleCutscene, 1},
      {kFinaleCameraPoint, 1},
      {kFinaleDisabledItems[0], 1},
      {kFinaleDisabledItems[1], 1},
      {kFinaleDisabledItems[2], 1},
      {kFinaleDisabledItems[3], 1},
      {kSwitchCheckPuzzle, 1},
      {japan::kControllerObject, 2},
      {kDragonHintTargetB, 13},
      {kDragonReceiverA, 1},
      {kPickupHintTarget, 1},
      {kWatchedPickup, 2},
      {kDragonPickupA, 2},
      {kDragonPickupC, 2},
      {kDragonHintTargetE, 2},
  };
  EXPECT_EQ(per_name, expected);
  int total = 0;
  for (const auto& [name, n] : per_name) total += n;
  EXPECT_EQ(total, 67);
  // Each listener hears every event of its component: the slots controller's three on each of
  // its three variables.
  const std::map<std::string, std::string> heard = {
      {"SlotsForEvent1", "ReceiverSlotsController (SlotEvent1, SlotEvent2, SlotEvent3)"},
      {"Pickup1", "InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, LockedTouch)"},
      {"Receiver1",
       "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item Dropped "
       "Inactive)"},
  };
  // The label's prefix picks the model to compare with: Pickup3 must hear what Pickup1 hears, and
  // WrongReceiver, which has neither prefix, falls through to Receiver1.
  for (size_t k = 2; k < 12; ++k) {
    const std::string& rest = bindings[k].second;
    // The marker " events " is eight characters long, so the offset lands on the component's name.
    // What follows is compared verbatim, including the spelling and order of the events.
    const std::string events = rest.substr(rest.find(" events ") + 8);
    const std::string& label = bindings[k].first;
    const std::string model = label.rfind("Slots", 0) == 0    ? "SlotsForEvent1"
                              : label.rfind("Pickup", 0) == 0 ? "Pickup1"
                                                              : "Receiver1";
    EXPECT_EQ(events, heard.at(model)) << label;
  }
  // The scene events follow from the lists above: three slots variables with 3 events, three
  // pickups with 4 and four receivers with 3 give 9 + 12 + 12 = 33. The shared one is the script
  // master's.
  EXPECT_EQ(s.Line("subscriptions:"),
            "subscriptions: node events 23, scene events 33, shared events 1");
}

TEST_F(PagodaObjectStructureTest, TheListTheFlagTheOutputAndTheFrameOrderAreDeclared) {
  const testing::StructureDump s(dump_);
  std::vector<std::string> exposed;
  std::string list;
  // Exposed lines are collected rather than searched for one name, so a second exposed variable
  // fails the test too.
  for (const std::string& line : s.Section("variables")) {
    if (line.find(" exposed ") != std::string::npos) exposed.push_back(line);
    if (line.rfind("RevealedPieces ", 0) == 0) list = line;
  }
  EXPECT_EQ(exposed, (std::vector<std::string>{"PartOnePlaced bool false exposed PartOnePlaced"}));
  ASSERT_FALSE(list.empty());
  // Rebuilds the names as the dump writes them, quoted and joined by commas. Finding them as one
  // run checks their order as well.
  std::string names;
  for (int k = 0; k < pagoda_object::kRevealedPieceCount; ++k)
    names += std::string(k == 0 ? "" : ", ") + "\"" + pagoda_object::kRevealedPieces[k] + "\"";
  EXPECT_NE(list.find("looked up " + names), std::string::npos) << list;
  // The loop above takes its length from this same constant, so only the literal catches a changed
  // count.
  EXPECT_EQ(pagoda_object::kRevealedPieceCount, 33);
  EXPECT_EQ(s.Line("external output"), "external output X001 \"External_1\"");
  // The order is part of the check: Part2AnimationForward comes before its reverse here, the
  // opposite of their order in the class listing.
  EXPECT_EQ(s.Line("per frame:"),
            "per frame: Part1Animation Part2AnimationForward Part2AnimationReverse FinaleAnimation "
            "FinaleAnimationReverse FinaleDelay*");
  EXPECT_EQ(s.Section("nested").size(), 0u);
}

}  // namespace
}  // namespace cindral::levels
