// The submarine's declaration against its level design: the nodes by kind in node order with
// the nested graphs at their places, the 133 object variables over their names, the listeners in
// subscription order, the shared sources, the handlers, the exposed values and the frame order.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/levels/japan/JPN_DragonData.h"
#include "game/levels/maritime/MAR_Submarine.h"
#include "game/levels/maritime/MAR_SubmarineData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"

namespace cindral::levels {
namespace {

using namespace submarine;

class SubmarineStructureTest : public testing::MaritimeGraphTest {
 protected:
  void SetUp() override {
    MaritimeGraphTest::SetUp();
    dump_ = Structure(graph_);
  }
  // The labels of the k-th to the last node of a kind.
  static std::string Labels(const char* kind, int count) {
    std::string out;
    for (int k = 1; k <= count; ++k) out += " " + MAR_Submarine::NodeLabel(kind, k);
    return out;
  }

  MAR_Submarine graph_;
  std::string dump_;
};

// 142 nodes by kind, numbered N001-N142 in node order, and the 34 component steps: the last
// Compare Bool and step read whether the lift's release is over before the drive's reset.
TEST_F(SubmarineStructureTest, TheHundredAndFortyTwoNodesHaveTheirKindsInNodeOrder) {
  const std::map<std::string, std::pair<const char*, int>> expected = {
      {"WaitNode", {"Wait", 20}},
      {"SetPuzzleStateNode", {"SetPuzzleState", 19}},
      {"LockFaceNode", {"LockFace", 14}},
      {"SaveProgressAndCheckpointNode", {"Checkpoint", 10}},
      {"UnlockFaceNode", {"UnlockFace", 9}},
      {"CompareBoolNode", {"CompareBool", 9}},
      {"FocusOnFaceNode", {"Focus", 7}},
      {"PlaySavedAnimationNode", {"PlaySavedAnimation", 7}},
      {"ToggleVisibilityNode", {"Visibility", 7}},
      {"SetBoolNode", {"SetBool", 6}},
      {"CameraShakeNode", {"CameraShake", 5}},
      {"TriggerCutsceneNode", {"Cutscene", 4}},
      {"SetHintAvailableNode", {"SetHint", 4}},
      {"CompareStringNode", {"CompareString", 3}},
      {"PlaceInventoryItemNode", {"PlaceItem", 2}},
      {"ScreenFlashNode", {"ScreenFlash", 2}},
      {"ToggleGogglesNode", {"ToggleGoggles", 2}},
      {"CompareGogglesStateNode", {"CompareGoggles", 2}},
      {"ToggleComponentNode", {"ToggleComponent", 2}},
      {"ShowMessageNode", {"ShowMessage", 1}},
      {"GetBoolFromBlackboardNode", {"GetBlackboard", 1}},
      {"SetBlackboardBoolNode", {"SetBlackboard", 1}},
      {"CheckIncomingEventNode", {"CheckIncomingEvent", 1}},
      {"LogicalAndNode", {"LogicalAnd", 1}},
      {"CompareIntNode", {"CompareInt", 1}},
      {"AddIntNode", {"AddInt", 1}},
      {"GraphEventsNode", {"GraphEvents", 1}},
  };
  std::map<std::string, std::string> found;
  std::set<std::string> labels;
  for (const std::string& line : Section(dump_, "nodes")) {
    const std::string name = line.substr(0, line.find(" x"));
    const std::string listed = line.substr(line.find(':') + 1);
    found[name] = listed;
    if (name == "MethodStepNode") continue;
    std::istringstream each(listed);
    for (std::string label; each >> label;) EXPECT_TRUE(labels.insert(label).second) << label;
  }
  for (const auto& [name, kind] : expected)
    EXPECT_EQ(found[name], Labels(kind.first, kind.second)) << name << "\n" << dump_;
  EXPECT_EQ(found.size(), expected.size() + 1);
  EXPECT_EQ(labels.size(), 142u);
  EXPECT_EQ(*labels.begin(), "N001");
  EXPECT_EQ(*labels.rbegin(), "N142");
  std::string steps;
  for (int m = 1; m <= MAR_Submarine::kMethodCount; ++m)
    steps += " " + MAR_Submarine::MethodLabel(m);
  EXPECT_EQ(found["MethodStepNode"], steps);
  // The nested graphs: the begin effect and the transition after the Set Puzzle State that
  // follows Check Incoming Event, the end effect after Camera Shake 2.
  EXPECT_EQ(Section(dump_, "nested"),
            (std::vector<std::string>{"G001 ShowSuperZoomEffect", "G002 SuperZoomEffectTransition",
                                      "G003 ShowSuperZoomEffect"}));
  EXPECT_EQ(MAR_Submarine::NodeLabel("CheckIncomingEvent", 1), "N089");
  EXPECT_EQ(MAR_Submarine::NodeLabel("SetPuzzleState", 14), "N090");
  EXPECT_EQ(MAR_Submarine::NodeLabel("Checkpoint", 2), "N091");
  EXPECT_EQ(MAR_Submarine::NodeLabel("CameraShake", 2), "N106");
  EXPECT_EQ(MAR_Submarine::NodeLabel("PlaySavedAnimation", 7), "N107");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// 143 bindings: the four method-step objects and the two property owners, the shared pass with
// the three developer commands and the cross-scene receiver in table order, the 22 listeners in
// subscription order, then the other variables; 133 object variables in all.
TEST_F(SubmarineStructureTest, TheObjectVariablesListenersAndSharedSourcesAreInHookUpOrder) {
  const std::vector<std::string> bindings = Section(dump_, "bindings");
  ASSERT_EQ(bindings.size(), 143u) << dump_;
  EXPECT_EQ(bindings[0], "H01 \"Goggles\" kind GogglesController");
  EXPECT_EQ(bindings[2], "H03 \"CindralController\"");
  EXPECT_EQ(bindings[4], "H05 \"MAR_SubmarineHologram\" kind PuzzleItemSubmarineHologram");
  EXPECT_EQ(bindings[5], "H06 \"MAR_SubmarineLiftLever\" kind PuzzleItemRotateBetweenPoints");
  const char* kShared[4] = {
      "D01 <script master> shared kind DebugCommandEventNode events DebugCommandEventNode (On "
      "Button Pressed)",
      "D02 <script master> shared kind DebugCommandEventNode events DebugCommandEventNode (On "
      "Button Pressed)",
      "R01 \"CindralController\" shared kind ReceiveCrossSceneEventNode events "
      "ReceiveCrossSceneEventNode (Event Received)",
      "D03 <script master> shared kind DebugCommandEventNode events DebugCommandEventNode (On "
      "Button Pressed)"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(bindings[6 + k], kShared[k]);
  // The listeners: their objects and what they hear, in subscription order.
  const std::pair<Object, const char*> kListeners[22] = {
      {kReceiverA,
       "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, "
       "Item Dropped Inactive)"},
      {kHandleA, "TouchInterface (Touch Start, Touch Move, Touch End)"},
      {kReceiverB,
       "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, "
       "Item Dropped Inactive)"},
      {kPlacedB, "TouchInterface (Touch Start, Touch Move, Touch End)"},
      {kLever,
       "PuzzleItemRotateBetweenPoints (Hit Upper Limit, Hit Lower Limit, Left Upper "
       "Limit, Left Lower Limit, On Solved, On UnSolved, LockedTouch)"},
      {kHologram, "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {kSolution,
       "PuzzleItemFreeRotateWithSolution (On Solved And Stopped Moving, On Solved, On "
       "UnSolved, LockedTouch)"},
      {kLift, "SubmarineLift (Stopped, Started, ReachedBottom, ReachedTop, LeverPulledAtTop)"},
      {kLever,
       "PuzzleItemRotateBetweenPoints (Hit Upper Limit, Hit Lower Limit, Left Upper "
       "Limit, Left Lower Limit, On Solved, On UnSolved, LockedTouch)"},
      {kS1, "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {kS2, "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {kS3, "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {kS4, "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {kPickup, "InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, LockedTouch)"},
      {kLever,
       "PuzzleItemRotateBetweenPoints (Hit Upper Limit, Hit Lower Limit, Left Upper "
       "Limit, Left Lower Limit, On Solved, On UnSolved, LockedTouch)"},
      {kZoomView, "FaceZoomView (ZoomedIn, ZoomedOut, ZoomInStarted, ZoomOutStarted)"},
      {kHologram,
       "PuzzleItemSubmarineHologram (Sea Floor Impact, On Solved, On UnSolved, "
       "LockedTouch)"},
      {kHandleB, "TouchInterface (Touch Start, Touch Move, Touch End)"},
      {kLift, "SubmarineLift (Stopped, Started, ReachedBottom, ReachedTop, LeverPulledAtTop)"},
      {kLift, "SubmarineLift (Stopped, Started, ReachedBottom, ReachedTop, LeverPulledAtTop)"},
      {kDrive,
       "LeverRotationDrive (Started Tilting Forward, Started Tilting Back, Started "
       "Tilting Straight)"},
      {kS5, "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
  };
  for (int e = 0; e < 22; ++e) {
    const auto& [o, events] = kListeners[e];
    EXPECT_EQ(bindings[10 + e], MAR_Submarine::ListenerLabel(e + 1) + " \"" + kObjects[o].name +
                                    "\" kind " + kObjects[o].kind + " events " + events);
  }
  // Every object variable by name: as many as the level holds for each object, summed over the
  // roles one object plays (a face whose hint a role names).
  std::map<std::string, int> per_name;
  for (std::size_t k = 10; k < bindings.size(); ++k) {
    const std::string& line = bindings[k];
    const std::size_t open = line.find('"');
    ++per_name[line.substr(open + 1, line.find('"', open + 1) - open - 1)];
  }
  std::map<std::string, int> held;
  int total = 0;
  for (int o = 1; o <= kObjectCount; ++o) {
    if (kObjects[o].variables == 0) continue;
    held[kObjects[o].name] += kObjects[o].variables;
    total += kObjects[o].variables;
  }
  for (const auto& [name, variables] : held) EXPECT_EQ(per_name[name], variables) << name;
  EXPECT_EQ(total, 133);
  EXPECT_EQ(static_cast<int>(bindings.size()) - 10, 133);
}

// The handlers, the exposed values in the component's order, the two property links, the
// external output and the frame order: the six saved animations, the three nested graphs, the
// seventh animation, then the twenty delays.
TEST_F(SubmarineStructureTest, HandlersExposedValuesAndTheFrameOrder) {
  EXPECT_NE(dump_.find("subscriptions: node events 63, scene events 82, shared events 4\n"),
            std::string::npos)
      << dump_;
  const std::vector<std::string> variables = Section(dump_, "variables");
  ASSERT_GE(variables.size(), 3u);
  EXPECT_EQ(variables[0], "Counter int 0 exposed Counter");
  EXPECT_EQ(variables[1], "FaceJFlag bool false exposed FaceJFlag");
  EXPECT_EQ(variables[2], "RotatableLatch bool false exposed RotatableLatch");
  for (std::size_t k = 3; k < variables.size(); ++k)
    EXPECT_EQ(variables[k].find("exposed"), std::string::npos) << variables[k];
  EXPECT_EQ(Section(dump_, "properties"),
            (std::vector<std::string>{"DepthMotion on H05", "LeverDisableOnSolve on H06"}));
  EXPECT_NE(dump_.find("external output X001 \"External_1\"\n"), std::string::npos);
  std::string frame = "per frame:";
  for (int k = 1; k <= 6; ++k) frame += " " + MAR_Submarine::NodeLabel("PlaySavedAnimation", k);
  frame += " G001 G002 G003 " + MAR_Submarine::NodeLabel("PlaySavedAnimation", 7);
  for (int k = 1; k <= 20; ++k) frame += " " + MAR_Submarine::NodeLabel("Wait", k) + "*";
  EXPECT_NE(dump_.find(frame + "\n"), std::string::npos) << dump_;
}

// The names the submarine shares with other areas' graphs must stay equal to theirs.
TEST_F(SubmarineStructureTest, TheNamesSharedWithOtherAreasAreTheirs) {
  EXPECT_STREQ(maritime::kSharedShake, dragon::kSequenceShake);
  EXPECT_STREQ(maritime::kControllerObject, japan::kControllerObject);
  EXPECT_STREQ(maritime::kCuriosityDoneEvent, anatomy::kFinaleEvent);
  EXPECT_STREQ(maritime::kBlackboardObject, PuzzleItemNoiseRotor::kBlackboardObject);
  EXPECT_STREQ(maritime::kBlackboardVariable, PuzzleItemNoiseRotor::kSecondSetup);
}

}  // namespace
}  // namespace cindral::levels
