// Every scene-effect node as graph files see it: registered by name, made by its adapter, and
// run through its "In" with the default sockets; and one declared graph that binds a play node.
#include "game/scenefx/nodes/RegisterSceneFxNodeTypes.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/vscript/SetBoolNode.h"
#include "game/scenefx/nodes/SceneFxNodesTestSupport.h"

namespace cindral {
namespace {

// Runs one node class at a time through its adapter, with no graph around the node.
class SceneFxNodeAdaptersTest : public testing::SceneFxNodesTest {
 protected:
  // N and class_name must stand for the same class: the string drives only the registry lookup and
  // N drives the rest, so a mismatched pair would test two different classes.
  template <class N>
  void Check(const char* class_name) {
    // The expectations sit on the same lines for every class, so this trace is what tells which
    // class failed.
    SCOPED_TRACE(class_name);
    // Relies on the node types being registered already; nothing in Check registers them.
    EXPECT_NE(engine::TypeRegistry::Global().Find(class_name), nullptr);
    const engine::NodeAdapterBase& adapter = engine::AdapterFor<N>();
    EXPECT_EQ(adapter.FriendlyName(), N::kFriendlyName);
    std::unique_ptr<engine::GraphLogic> node = adapter.Create();
    // On failure this leaves Check only, not the whole test, so the classes after this one still
    // run.
    ASSERT_NE(node, nullptr);
    // No socket values are given, so In gets the defaults from DescribeSockets, for example a
    // duration of 1.0 for the screen flash.
    EXPECT_TRUE(adapter.Call(*node, "In"));
    Step();
    // The node was never added to a graph, so the test has to advance it itself.
    adapter.Advance(*node);
    // FindOutput gives -1 for an output that does not exist, so a node without Out skips the flag
    // check; the end of the test below pins that down for the playable node.
    if (adapter.FindOutput("Out") >= 0) {
      EXPECT_TRUE(adapter.Flag(*node, "Out"));
    }
  }
};

TEST_F(SceneFxNodeAdaptersTest, EveryNodeRunsWithItsDefaultSockets) {
  Check<PlaySavedAnimationNode>("PlaySavedAnimationNode");
  Check<PlayAnimationPlayableNode>("PlayAnimationPlayableNode");
  Check<PlayPortalAnimationNode>("PlayPortalAnimationNode");
  Check<PlayAudioEventSourceNode>("PlayAudioEventSourceNode");
  Check<GetBoolFromBlackboardNode>("GetBoolFromBlackboardNode");
  Check<GetFloatFromBlackboardNode>("GetFloatFromBlackboardNode");
  Check<GetIntFromBlackboardNode>("GetIntFromBlackboardNode");
  Check<GetStringFromBlackboardNode>("GetStringFromBlackboardNode");
  Check<SetBlackboardBoolNode>("SetBlackboardBoolNode");
  Check<SetBlackboardFloatNode>("SetBlackboardFloatNode");
  Check<SetBlackboardIntNode>("SetBlackboardIntNode");
  Check<SetBlackboardStringNode>("SetBlackboardStringNode");
  Check<SetPuzzleStateNode>("SetPuzzleStateNode");
  Check<SetItemUnsolvedNode>("SetItemUnsolvedNode");
  Check<SetHintAvailableNode>("SetHintAvailableNode");
  Check<SetHintSetNode>("SetHintSetNode");
  Check<SetInventoryItemStateNode>("SetInventoryItemStateNode");
  Check<SetInventoryItemExtraDescriptionIndexNode>("SetInventoryItemExtraDescriptionIndexNode");
  Check<PlaceInventoryItemNode>("PlaceInventoryItemNode");
  Check<SendCrossSceneEventNode>("SendCrossSceneEventNode");
  Check<SetCameraCullingMaskNode>("SetCameraCullingMaskNode");
  Check<SetPathPointActiveNode>("SetPathPointActiveNode");
  Check<SetPathSliderPointUseableNode>("SetPathSliderPointUseableNode");
  Check<SetSliderPointTrackingNode>("SetSliderPointTrackingNode");
  Check<ShowMessageNode>("ShowMessageNode");
  Check<ShowTextNode>("ShowTextNode");
  Check<ScreenFlashNode>("ScreenFlashNode");
  EXPECT_EQ(engine::AdapterFor<PlayAnimationPlayableNode>().FindOutput("Out"), -1)
      << "the playable node has no Out";
}

// A level graph as a graph file declares it: the door's clip plays with a block, and its end
// sets a variable.
class DoorGraph : public engine::ScriptGraph {
 public:
  DoorGraph() {
    // Links use the id V001, while the test reads the variable by its exposed name, opened.
    Var("V001", false).Expose("opened");
    Bind("O001", "Door");
    Node<PlaySavedAnimationNode>("N001")
        .Set("Animation", std::string("Open"))
        .Set("Block Input While Playing", true);
    Node<engine::SetBoolNode>("N002");
    // This Open is the name RunExternalInput takes; the Open set on N001 above is the clip.
    ExternalInput("X001", "Open");
    Link("X001", "N001.In");
    Link("O001", "N001.Target");
    // The clip's end drives Set True on N002, whose Target is V001, so opened turns true.
    Link("N001.Finished", "N002.Set True");
    Link("N002.Target", "V001");
  }
};

class DoorGraphComponent : public engine::GraphComponent {
 public:
  DoorGraphComponent() : GraphComponent(std::make_unique<DoorGraph>()) {}
};

TEST_F(SceneFxNodeAdaptersTest, ADeclaredGraphPlaysTheClipAndHearsItsEnd) {
  engine::TypeRegistry::Global().Register<DoorGraphComponent>("TestDoorGraph");
  // The object's name and its clip must match the Door and Open in the graph's declaration.
  engine::Animation* door = MakeAnimated("Door", {"Open"});
  auto* graph =
      engine::GameObject::CreateIn(game_scene_, "DoorGraph")->AddComponent<DoorGraphComponent>();
  Step();
  ASSERT_TRUE(graph->LogicAs<DoorGraph>()->RunExternalInput("Open"));
  EXPECT_TRUE(door->IsPlaying("Open"));
  EXPECT_EQ(Blocks(), 1);
  // 13 steps of 0.1 s make 1.3 s, enough to pass the end of the one-second clip, so the variable
  // is set and the input block released.
  Step(13, kDt);
  EXPECT_TRUE(graph->GetVariable("opened").AsBool());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
