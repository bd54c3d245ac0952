// The pagoda box graph's declaration against its level design: the 93 nodes by class and
// label beside its 25 component steps and the nested pagoda object, the hook-up order (return
// faces, spring bodies, shared pass, listeners), the 17-entry reveal list, the clamp
// accessors, the node events with the nested output, the flag it exposes and its frame order.
#include "game/levels/japan/JPN_PagodaBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/StructureDump.h"
#include "game/levels/japan/JPN_PagodaBoxData.h"
#include "game/levels/japan/RegisterJapanTypes.h"

namespace cindral::levels {
namespace {

class PagodaBoxStructureTest : public testing::GraphStructureTest<JPN_PagodaBox, RegisterJapanTypes> {
 protected:
  static int Count(const std::string& labels) {
    return static_cast<int>(std::count(labels.begin(), labels.end(), ' ')) + 1;
  }
};

TEST_F(PagodaBoxStructureTest, TheNinetyThreeNodesHaveTheirClassesBesideTheComponentSteps) {
  const testing::StructureDump s(dump_);
  const std::map<std::string, std::string> classes = s.NodeClasses();
  // Counts by class, as the level has them.
  const std::map<std::string, int> expected = {
      {"PlaceInventoryItemNode", 5},
      {"WaitNode", 11},
      {"SetPuzzleStateNode", 16},
      {"SetHintAvailableNode", 7},
      {"TriggerCutsceneNode", 7},
      {"LockFaceNode", 6},
      {"UnlockFaceNode", 3},
      {"FocusOnFaceNode", 1},
      {"AnimateToPointWithinFaceNode", 2},
      {"PlaySavedAnimationNode", 2},
      {"ToggleVisibilityNode", 4},
      {"SetItemUnsolvedNode", 2},
      {"ShowMessageNode", 1},
      {"SaveProgressAndCheckpointNode", 5},
      {"SaveProgressNode", 4},
      {"SetBlackboardBoolNode", 1},
      {"AddToInventoryNode", 1},
      {"SendCrossSceneEventNode", 1},
      {"ToggleGogglesNode", 1},
      {"SetBoolNode", 5},
      {"CompareBoolNode", 4},
      {"CompareStringNode", 2},
      {"LogNode", 2},
  };
  std::map<std::string, int> found;
  int nodes = 0;
  for (const auto& [name, labels] : classes) {
    if (name == "MethodStepNode") continue;
    found[name] = Count(labels);
    nodes += found[name];
  }
  EXPECT_EQ(found, expected) << dump_;
  EXPECT_EQ(nodes, 93);
  // Ten HUD calls (seven hiding, three showing), the sub-level's unlock and the exit, four
  // touch cancels, the insert's two visibility calls, the segment selector, two parent faces,
  // two solved reads and the two indicators switched on.
  EXPECT_EQ(Count(classes.at("MethodStepNode")), 25);
  EXPECT_EQ(s.Line("nodes "), "nodes 118");
  EXPECT_EQ(classes.at("WaitNode"),
            "WaitFirstItemA WaitFirstItemB WaitSecondItemA WaitSecondItemB WaitPuzzleASolved "
            "WaitPuzzleFAnimation WaitInsertMessage WaitSwitchACamera WaitSwitchBCamera "
            "WaitSwitchACutscene WaitSwitchBCutscene");
  EXPECT_EQ(classes.at("TriggerCutsceneNode"),
            "CutsceneFirstItemA CutsceneFirstItemB CutsceneSecondItemA CutsceneSecondItemB "
            "CutsceneSwitchA CutsceneSwitchB CutsceneExit");
  EXPECT_EQ(s.Section("nested"), (std::vector<std::string>{"PagodaObjectGraph JPN_PagodaObject"}));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The return faces, then the spring bodies, then the shared pass, then the listeners in the
// order of the level's subscription table, each hearing its component's events.
TEST_F(PagodaBoxStructureTest, TheHookUpOrderAndTheSubscriptionTableAreTheLevels) {
  const testing::StructureDump s(dump_);
  const auto bindings = s.Bindings();
  std::vector<std::string> head;
  for (size_t k = 0; k < 5; ++k) head.push_back(bindings[k].first);
  EXPECT_EQ(head, (std::vector<std::string>{"ReturnFaceForC", "ReturnFaceForH", "GravityBodyA",
                                            "GravityBodyB", "ScriptMasterObject"}));
  std::vector<std::string> listeners;
  std::map<std::string, std::string> heard;
  for (const auto& [label, rest] : bindings) {
    std::size_t events = rest.find(" events ");
    if (events == std::string::npos || label == "ScriptMasterObject") continue;
    listeners.push_back(label);
    heard[label] = rest.substr(events + 8);
  }
  EXPECT_EQ(listeners, (std::vector<std::string>{
                           "ReceiverAFirst", "ReceiverASecond", "ReceiverBFirst", "ReceiverBSecond",
                           "ReceiverCDrop", "PuzzleASolved", "PuzzleFSolved", "InsertPuzzleSolved",
                           "SliderAEvents", "SliderBEvents", "PickupAEvents", "PickupBEvents",
                           "FinalPickupEvents", "IndicatorAEvents", "IndicatorBEvents"}));
  EXPECT_EQ(heard["ReceiverAFirst"],
            "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item "
            "Dropped Inactive)");
  EXPECT_EQ(heard["PuzzleASolved"], "PuzzleItemSolvedEvent (On Solved, On Unsolved)");
  EXPECT_EQ(heard["SliderAEvents"],
            "PuzzleItemCollidingSlider (On Collision, Upper Limit Hit, Lower Limit Hit, Upper "
            "Limit Released, Lower Limit Released, Trigger Point Hit, On Solved, On UnSolved, "
            "LockedTouch)");
  EXPECT_EQ(heard["PickupBEvents"],
            "InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, LockedTouch)");
  EXPECT_EQ(heard["IndicatorAEvents"], "RotatingSwitchIndicator (Activated)");
  EXPECT_EQ(bindings[4].second,
            "<script master> shared kind DebugCommandEventNode events DebugCommandEventNode (On "
            "Button Pressed)");
  // Node events: the place nodes' three, the focus's, the animations', the cutscenes', the
  // camera moves', the message's, the give's, the visibility nodes' three and the nested
  // graph's output.
  EXPECT_EQ(s.Line("subscriptions:"),
            "subscriptions: node events 42, scene events 53, shared events 1");
}

TEST_F(PagodaBoxStructureTest, TheListTheAccessorsTheFlagAndTheFrameOrderAreDeclared) {
  const testing::StructureDump s(dump_);
  std::string list;
  std::vector<std::string> exposed;
  for (const std::string& line : s.Section("variables")) {
    if (line.rfind("PagodaBoxRevealList ", 0) == 0) list = line;
    if (line.find(" exposed ") != std::string::npos) exposed.push_back(line);
  }
  std::string names;
  for (int k = 0; k < pagoda_box::kRevealCount; ++k)
    names += std::string(k == 0 ? "" : ", ") + "\"" + pagoda_box::kRevealList[k] + "\"";
  EXPECT_EQ(pagoda_box::kRevealCount, 17);
  EXPECT_NE(list.find("looked up " + names), std::string::npos) << list;
  EXPECT_EQ(exposed,
            (std::vector<std::string>{"FinalItemRevealed bool false exposed FinalItemRevealed"}));
  EXPECT_EQ(s.Section("properties"),
            (std::vector<std::string>{"GravityBodyAClampSwitch on GravityBodyA",
                                      "GravityBodyBClampSwitch on GravityBodyB"}));
  // The animations, the nested graph, then the delays in the level's own order: switch B's
  // cutscene pause before switch A's, the slider puzzle's last.
  EXPECT_EQ(s.Line("per frame:"),
            "per frame: AnimationOne AnimationTwo PagodaObjectGraph WaitFirstItemA* "
            "WaitFirstItemB* WaitSecondItemA* WaitSecondItemB* WaitPuzzleFAnimation* "
            "WaitInsertMessage* WaitSwitchACamera* WaitSwitchBCamera* WaitSwitchBCutscene* "
            "WaitSwitchACutscene* WaitPuzzleASolved*");
}

}  // namespace
}  // namespace cindral::levels
