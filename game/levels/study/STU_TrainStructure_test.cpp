// The train's declaration against its level design: the nodes by class in field order with the
// nested graphs at their places, the listeners in subscription order with the events they hear,
// the exposed values and the frame order.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

class TrainStructureTest : public testing::TrainGraphTest {
 protected:
  void SetUp() override {
    TrainGraphTest::SetUp();
    dump_ = Structure(graph_);
  }
  static std::string Labels(const char* kind, int count) {
    std::string out;
    for (int k = 1; k <= count; ++k) out += " " + std::string(kind) + std::to_string(k);
    return out;
  }

  STU_Train graph_;
  std::string dump_;
};

TEST_F(TrainStructureTest, TheHundredAndNinetyThreeNodesHaveTheirClasses) {
  struct Kind {
    const char* label;
    int count;
  };
  const std::map<std::string, Kind> expected = {
      {"LogNode", {"Log", 1}},
      {"PlaceInventoryItemNode", {"PlaceItem", 7}},
      {"SetPuzzleStateNode", {"PuzzleState", 32}},
      {"FocusOnFaceNode", {"FocusFace", 11}},
      {"PlaySavedAnimationNode", {"PlayAnim", 23}},
      {"WaitNode", {"Delay", 17}},
      {"UnlockFaceNode", {"UnlockFace", 12}},
      {"LockFaceNode", {"LockFace", 15}},
      {"SaveProgressAndCheckpointNode", {"SaveCheckpoint", 15}},
      {"SetFloatNode", {"SetFloat", 1}},
      {"ToggleComponentNode", {"ToggleComponent", 5}},
      {"GetPositionAndRotationNode", {"GetPosRot", 1}},
      {"GetComponentsVector3Node", {"GetVector3Parts", 1}},
      {"CompareFloatNode", {"CompareFloat", 5}},
      {"GetDistanceNode", {"GetDistance", 2}},
      {"TriggerCutsceneNode", {"Cutscene", 2}},
      {"SetStringNode", {"SetString", 2}},
      {"CompareStringNode", {"CompareString", 3}},
      {"ToggleVisibilityNode", {"Visibility", 5}},
      {"SetBoolNode", {"SetBool", 3}},
      {"CompareBoolNode", {"CompareBool", 7}},
      {"StopSavedAnimationNode", {"StopAnim", 2}},
      {"ShowMessageNode", {"Message", 2}},
      {"SetHintAvailableNode", {"HintAvail", 9}},
      {"ShowTextNode", {"ShowText", 4}},
      {"CompareGogglesStateNode", {"GogglesState", 1}},
      {"PlayAudioEventSourceNode", {"PlayAudio", 1}},
      {"StopAudioEventSourceNode", {"StopSound", 1}},
  };
  std::map<std::string, std::string> found;
  int total = 0;
  for (const std::string& line : Section(dump_, "nodes")) {
    const std::string name = line.substr(0, line.find(" x"));
    found[name] = line.substr(line.find(':') + 1);
    if (name == "MethodStepNode") continue;
    total += std::stoi(line.substr(line.find(" x") + 2));
  }
  for (const auto& [name, kind] : expected)
    EXPECT_EQ(found[name], Labels(kind.label, kind.count)) << name << "\n" << dump_;
  EXPECT_EQ(found.size(), expected.size() + 1) << dump_;
  // The component calls: the zoom out, the HUD out and back, the slider let go and put back,
  // the eyepiece button hidden and shown; the two rings' disabled reads, the segment ring's
  // and the train's reads, and the glow item's arming.
  EXPECT_EQ(found["MethodStepNode"],
            " M001 M002 M003 M004 M005 M006 M007 M008 M009 M010 M011 M012");
  // 190 nodes and the three nested graphs, in field order.
  EXPECT_EQ(total, 190);
  EXPECT_EQ(Section(dump_, "nested"),
            (std::vector<std::string>{"ZoomEffect1 ShowSuperZoomEffect",
                                      "ZoomEffect2 ShowSuperZoomEffect",
                                      "ZoomTransition1 SuperZoomEffectTransition"}));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// 94 node events; 88 scene events on 34 listeners and the debug command on the script master.
TEST_F(TrainStructureTest, TheListenersHearTheirEventsInSubscriptionOrder) {
  EXPECT_NE(dump_.find("subscriptions: node events 94, scene events 88, shared events 1\n"),
            std::string::npos)
      << dump_;
  const std::vector<std::string> bindings = Section(dump_, "bindings");
  ASSERT_GE(bindings.size(), 37u) << dump_;
  EXPECT_EQ(bindings[0], "H001 \"Goggles\" kind GogglesController");
  EXPECT_EQ(bindings[1], "H002 \"STU_TrainObject02\" kind PuzzleItemSpringSlider");
  EXPECT_EQ(bindings[2].rfind("D001 <script master> shared", 0), 0u) << bindings[2];
  struct Case {
    int listener;
    const char* line;
  };
  const Case cases[] = {
      {1,
       "E01 \"STU_TrainObject03\" kind PuzzleItemReceiveInventory events "
       "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item "
       "Dropped Inactive)"},
      {2,
       "E02 \"STU_TrainObject07\" kind PuzzleItem events PuzzleItemSolvedEvent (On Solved, On "
       "Unsolved)"},
      {3,
       "E03 \"STU_TrainObject12\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)"},
      {23,
       "E23 \"STU_TrainObject69\" kind PuzzleItemRotateSegments events "
       "PuzzleItemRotateSegments (On Finished Moving)"},
      {28,
       "E28 \"STU_TrainObject89\" kind FaceZoomView events FaceZoomView (ZoomedIn, ZoomedOut, "
       "ZoomInStarted, ZoomOutStarted)"},
      {30,
       "E30 \"STU_TrainObject89\" kind FaceZoomView events FaceZoomView (ZoomedIn, ZoomedOut, "
       "ZoomInStarted, ZoomOutStarted)"},
      {29, "E29 \"Goggles\" kind GogglesController events GogglesController (Activated)"},
      {34, "E34 \"STU_TrainObject21\" kind PathFollower events PathFollower (ArrivedAtPoint)"},
      {31,
       "E31 \"STU_TrainObject18\" kind TouchInterface events TouchInterface (Touch Start, Touch "
       "Move, Touch End)"},
  };
  for (const Case& c : cases) EXPECT_EQ(bindings[2 + c.listener], c.line) << dump_;
}

// The bindings by the component they hear, and every one of the 95 names looked up; the goggles
// object is held by its own variable, its event source and the variable of the button's step.
TEST_F(TrainStructureTest, TheBindingsHearTheirComponentsAndEveryNameIsLookedUp) {
  const std::vector<std::string> bindings = Section(dump_, "bindings");
  std::map<std::string, int> heard;
  int goggles = 0;
  for (const std::string& line : bindings) {
    const size_t events = line.find(" events ");
    if (events != std::string::npos && line.find(" shared") == std::string::npos)
      ++heard[line.substr(events + 8, line.find(" (", events) - events - 8)];
    goggles += line.find("\"" + train::ObjectName(train::kGoggles) + "\"") != std::string::npos;
  }
  EXPECT_EQ(heard, (std::map<std::string, int>{{"FaceZoomView", 2},
                                               {"GogglesController", 1},
                                               {"InventoryDroppedOnReceiverEvent", 7},
                                               {"InventoryItemPickup", 6},
                                               {"PathFollower", 1},
                                               {"PuzzleItemRotateSegments", 3},
                                               {"PuzzleItemSolvedEvent", 12},
                                               {"TouchInterface", 2}}));
  EXPECT_EQ(goggles, 3);
  for (int o = 1; o <= train::kObjectCount; ++o)
    EXPECT_NE(dump_.find("\"" + train::ObjectName(o) + "\""), std::string::npos) << o;
}

// A pickup the nodes also read is written into a scene as the pickup alone: a second puzzle item
// beside it would have no state of its own.
TEST_F(TrainStructureTest, EachPickupIsItsOwnOnlyPuzzleItemInAWrittenScene) {
  engine::Scene* scene = GetWorld().Scenes().CreateEditingScene("TrainWriting");
  LevelSkeleton skeleton;
  skeleton.WithoutController().Build(scene, graph_);
  for (int o : {12, 15, 39, 40, 45, 55}) {
    engine::GameObject* object = skeleton.Find(train::ObjectName(o));
    ASSERT_NE(object, nullptr) << o;
    EXPECT_NE(object->GetComponent<InventoryItemPickup>(), nullptr) << o;
    EXPECT_EQ(object->GetComponents<PuzzleItem>().size(), 1u) << o;
  }
  GetWorld().Scenes().CloseEditingScene(scene);
}

// The two exposed values in the component's order, and the goggles hint for the saver.
TEST_F(TrainStructureTest, TheTrainRunningFlagTheSideAndTheGogglesHintAreExposed) {
  const std::vector<std::string> variables = Section(dump_, "variables");
  ASSERT_GE(variables.size(), 2u);
  EXPECT_EQ(variables[0], "TrainRunningVar bool false exposed TrainRunningVar");
  EXPECT_EQ(variables[1], "SideTextVar string  exposed SideTextVar");
  int exposed = 0;
  for (const std::string& line : variables) exposed += line.find(" exposed ") != std::string::npos;
  EXPECT_EQ(exposed, 3);
  EXPECT_NE(dump_.find("  GogglesHintVar bool false exposed GogglesHintVar\n"), std::string::npos)
      << dump_;
}

// Animations, the nested graphs, the running sound, then the delays.
TEST_F(TrainStructureTest, EachFrameRunsTheAnimationsTheNestedGraphsTheSoundThenTheDelays) {
  std::string expected = "per frame:";
  for (int k = 1; k <= 23; ++k) expected += " PlayAnim" + std::to_string(k);
  expected += " ZoomEffect1 ZoomEffect2 ZoomTransition1 PlayAudio1";
  for (int k = 1; k <= 17; ++k) expected += " Delay" + std::to_string(k) + "*";
  EXPECT_NE(dump_.find(expected + "\n"), std::string::npos) << dump_;
}

}  // namespace
}  // namespace cindral::levels
