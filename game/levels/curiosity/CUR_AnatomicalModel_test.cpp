// The anatomical model graph's shape against its tables: nodes by class, the scene-object
// variables with the names they share, the model-part list and where it is looked up, the event
// objects and their events, the node events, what each frame advances, the delays, the nested
// zoom effects and the external output; and the flags through the component.
#include "game/levels/curiosity/CUR_AnatomicalModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/vscript/GraphTable.h"
#include "game/levels/curiosity/CUR_AnatomicalModelComponent.h"
#include "game/levels/curiosity/CUR_AnatomicalModelData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"

namespace cindral::levels {
namespace {

using namespace anatomy;

// Gives each test a freshly declared graph with no scene behind it. The structure is checked in
// two ways: as text in dump_, and as values read straight from the graph's table.
class AnatomicalModelShapeTest : public testing::CuriosityGraphTest {
 protected:
  void SetUp() override {
    CuriosityGraphTest::SetUp();
    graph_ = std::make_unique<CUR_AnatomicalModel>();
    graph_->OnAwake();  // resolves the declaration
    // Taken once, right after the declaration is resolved: what a test changes later does not show
    // in dump_.
    dump_ = graph_->DescribeStructure();
  }
  void TearDown() override {
    graph_->OnDestroy();
    graph_.reset();
    CuriosityGraphTest::TearDown();
  }
  // Passes when the text occurs anywhere in the dump, so the caller's punctuation sets how strict
  // it is: "x1:" does not match "x11:", and a closing newline rules out anything more on the line.
  void ExpectLine(const std::string& line) {
    EXPECT_NE(dump_.find(line), std::string::npos) << line << "\n" << dump_;
  }
  // The first match in table order wins; an unknown label gives null. The pointer leads into the
  // graph's table, so it must not outlive graph_.
  const engine::GraphTable::Node* NodeAt(const std::string& label) const {
    for (const engine::GraphTable::Node& node : graph_->Table()->Nodes())
      if (node.label == label) return &node;
    return nullptr;
  }
  // The node's adapter turns the socket name into an index, and the constant is read at that
  // index. An unknown label or socket gives an empty Variant, not a failure, so only the caller's
  // comparison can notice it.
  engine::Variant Const(const std::string& label, const std::string& socket) const {
    const engine::GraphTable::Node* node = NodeAt(label);
    if (node == nullptr) return engine::Variant();
    int index = node->adapter->FindSocket(socket);
    return index >= 0 ? node->sockets.At(index) : engine::Variant();
  }

  std::unique_ptr<CUR_AnatomicalModel> graph_;
  std::string dump_;
};

TEST_F(AnatomicalModelShapeTest, NinetyFiveNodesByClassBesideTheReflectedCallsAndTwoZoomEffects) {
  struct Row {
    const char* node_class;
    int count;
  };
  // The node classes in the order the graph holds them; every reflected call is a method step.
  const Row rows[] = {
      {"PlaySavedAnimationNode", 11},
      {"SaveProgressAndCheckpointNode", 11},
      {"SetPuzzleStateNode", 10},
      {"WaitNode", 10},
      {"SetHintAvailableNode", 9},
      {"UnlockFaceNode", 6},
      {"LockFaceNode", 6},
      {"TriggerCutsceneNode", 5},
      {"SetBoolNode", 5},
      {"PlaceInventoryItemNode", 4},
      {"ToggleVisibilityNode", 4},
      {"FocusOnFaceNode", 4},
      {"CompareBoolNode", 3},
      {"SetBlackboardBoolNode", 4},
      {"SetHintSetNode", 2},
      {"CompareStringNode", 1},
      {"SendCrossSceneEventNode", 1},
      {"LogicalAndNode", 1},
  };
  int nodes = 0;
  for (const Row& row : rows) {
    ExpectLine(engine::Str("  ", row.node_class, " x", row.count, ":"));
    nodes += row.count;
  }
  // The rows add up to 97; with the 18 method steps that makes the 115 nodes expected below. The
  // two nested effects are listed apart and are not in that number.
  EXPECT_EQ(nodes, 97);
  ExpectLine("  MethodStepNode x18:");
  ExpectLine("nodes 115\n");
  ExpectLine("nested 2\n  G001 ShowSuperZoomEffect\n  G002 ShowSuperZoomEffect\n");
  ExpectLine("external output X001 \"External_1\"\n");
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(AnatomicalModelShapeTest, NinetyFourVariablesForFortyEightNamesWithTheEventObjectsInOrder) {
  const auto& bindings = graph_->Table()->Bindings();
  ExpectLine("bindings 95\n");  // and the command source
  ASSERT_EQ(bindings.size(), 95u);
  EXPECT_TRUE(bindings[0].shared);
  EXPECT_TRUE(bindings[0].object->BindsScriptMaster());
  std::set<std::string> names;
  struct Heard {
    std::string object;
    std::string component;
    std::vector<std::string> events;
  };
  std::vector<Heard> heard;
  // Starts at 1, past the command source, so that the index is also the row of kBindings that the
  // variable must match.
  for (size_t i = 1; i < bindings.size(); ++i) {
    const engine::GraphTable::Binding& binding = bindings[i];
    EXPECT_EQ(binding.object->BindingName(), kBindings[i].object) << binding.label;
    names.insert(binding.object->BindingName());
    // Names are gathered before this check, so their count covers all 94 variables, while heard
    // keeps just those that listen, in binding order.
    if (binding.events == nullptr) continue;
    Heard h{binding.object->BindingName(), binding.events->ClassName(), {}};
    for (const auto& event : binding.events->Events()) h.events.push_back(event.name);
    heard.push_back(h);
  }
  // The zoom view's and the first pickup's hint targets are the zoom face and the pickup.
  EXPECT_EQ(names.size(), 48u - 2u);
  using V = std::vector<std::string>;
  const V solved = {"On Solved", "On Unsolved"};
  const V drops = {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"};
  // The unsolve event is spelt "On UnSolved" here and "On Unsolved" in the first list. Both are
  // compared letter for letter, so neither may be brought into line with the other.
  const V item = {"On Solved", "On UnSolved", "LockedTouch"};
  // Takes its list by value and appends the three common events after the component's own: the
  // check button expects "Button pressed", "Button released", "On Solved", "On UnSolved",
  // "LockedTouch".
  auto with_item = [&](V own) {
    own.insert(own.end(), item.begin(), item.end());
    return own;
  };
  const Heard expected[] = {
      {kViewerRelease, "PuzzleItemSolvedEvent", solved},
      {kFirstReceiver, "InventoryDroppedOnReceiverEvent", drops},
      {kModelRelease, "PuzzleItemSolvedEvent", solved},
      {kCheckButton, "PuzzleItemButton", with_item({"Button pressed", "Button released"})},
      {kZoomView, "FaceZoomView", {"ZoomedIn", "ZoomedOut", "ZoomInStarted", "ZoomOutStarted"}},
      {kSecondReceiver, "InventoryDroppedOnReceiverEvent", drops},
      {kThirdReceiver, "InventoryDroppedOnReceiverEvent", drops},
      {kFourthReceiver, "InventoryDroppedOnReceiverEvent", drops},
      {kMaterialPiece, "AnatomicalModelPiece",
       with_item({"FirstMaterialApplied", "SecondMaterialApplied"})},
      {kFirstPickup, "InventoryItemPickup", with_item({"On Message Dimissed"})},
      {kMoviePlayer, "FullScreenMoviePlayer", {"MovieFinished"}},
      {kSecondPickup, "InventoryItemPickup", with_item({"On Message Dimissed"})},
  };
  // Must stop the test on a mismatch, since the loop uses heard's index to read the twelve rows of
  // expected.
  ASSERT_EQ(heard.size(), 12u);
  for (size_t k = 0; k < heard.size(); ++k) {
    SCOPED_TRACE(expected[k].object);
    EXPECT_EQ(heard[k].object, expected[k].object);
    EXPECT_EQ(heard[k].component, expected[k].component);
    EXPECT_EQ(heard[k].events, expected[k].events);
  }
  ExpectLine(
      "  H001 <script master> shared kind DebugCommandEventNode events DebugCommandEventNode "
      "(On Button Pressed)\n");
  // The 39 is the sum of the expected lists: 2 + 3 + 2 + 5 + 4 + 3 + 3 + 3 + 5 + 4 + 1 + 4. An
  // event added to one of them moves this number too. The shared one is the command source's.
  ExpectLine("subscriptions: node events 48, scene events 39, shared events 1\n");
}

TEST_F(AnatomicalModelShapeTest, TheModelPartsAreLookedUpAfterTheNinetyThirdVariable) {
  ExpectLine(engine::Str("  V016 list [null, null, null, null, null, null, null] looked up \"",
                         kModelParts[0], "\""));
  std::vector<std::string> asked;
  // Takes the place of a scene: records each name asked for, in order, and finds nothing. The cast
  // makes the lambda return a GameObject pointer instead of a nullptr_t.
  graph_->SetNameLookup([&asked](const std::string& name) {
    asked.push_back(name);
    return static_cast<engine::GameObject*>(nullptr);
  });
  graph_->HookUpScene();
  ASSERT_EQ(asked.size(), 101u) << "94 variables and 7 parts, each asked once";
  // Entries 0 to 92 are the first 93 variables, 93 to 99 the seven parts, and 100 the last
  // variable.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(asked[93 + k], kModelParts[k]) << k;
  EXPECT_EQ(asked[100], kModel) << "the last model variable after the parts";
  EXPECT_EQ(kModelParts[6], std::string(kFourthReceiver));
  // Finding nothing must not shorten the list: its seven places stay.
  EXPECT_EQ(graph_->VariableValue("V016")->AsList()->size(), 7u);
}

TEST_F(AnatomicalModelShapeTest, TheFrameAdvancesTheElevenPlayersAndBothEffectsThenTheTenDelays) {
  ExpectLine(
      "per frame: N001 N002 N003 N004 N005 G001 N006 G002 N007 N008 N009 N010 N011 N033* N034* "
      "N035* N036* N037* N038* N039* N040* N041* N042*\n");
  // The delays in the order the frame polls them: every one blocks input, none is one frame.
  const float durations[] = {0.5f, 0.8f, 0.5f, 0.5f, 0.5f, 0.3f, 0.3f, 1.5f, 1.0f, 0.5f};
  for (int k = 0; k < 10; ++k) {
    const std::string label = engine::Str("N0", 33 + k);
    SCOPED_TRACE(label);
    EXPECT_FLOAT_EQ(Const(label, "Duration").AsFloat(), durations[k]);
    EXPECT_TRUE(Const(label, "Block Input").AsBool());
    EXPECT_FALSE(Const(label, "Single Frame").AsBool());
  }
  // Only the viewer's lowering and the mechanism's way back leave input free.
  for (int k = 1; k <= 11; ++k) {
    const std::string label = engine::Str("N0", k < 10 ? "0" : "", k);
    EXPECT_EQ(Const(label, "Block Input While Playing").AsBool(), k != 5 && k != 6) << label;
  }
  EXPECT_FLOAT_EQ(Const("N005", "Speed Factor").AsFloat(), -1.5f);
  // The four focus moves: the key face, the slow one to the compartment's detail, the
  // compartment face after the movie, the viewer.
  const float speeds[] = {0.5f, 0.1f, 1.0f, 0.5f};
  for (int k = 0; k < 4; ++k) {
    const std::string label = engine::Str("N0", 82 + k);
    EXPECT_FLOAT_EQ(Const(label, "Speed Factor").AsFloat(), speeds[k]) << label;
    EXPECT_TRUE(Const(label, "Block Physical Input").AsBool()) << label;
  }
}

TEST_F(AnatomicalModelShapeTest, ThreeExposedFlagsFourInternalBoolsAndTheFlagsThroughTheComponent) {
  for (int k = 0; k < CUR_AnatomicalModel::kFlagCount; ++k)
    ExpectLine(
        engine::Str("  V00", k + 1, " bool false exposed ", CUR_AnatomicalModel::kFlags[k], "\n"));
  // The newline straight after "false" is what proves these four are not exposed; an exposed bool
  // has its name there.
  for (const char* internal : {"V004", "V005", "V006", "V007"})
    ExpectLine(engine::Str("  ", internal, " bool false\n"));

  auto* component =
      engine::GameObject::Create("Model")->AddComponent<CUR_AnatomicalModelComponent>();
  ASSERT_NE(component->Graph(), nullptr);
  component->SetFlag("secondMaterialApplied", true);
  EXPECT_TRUE(component->GetFlag("secondMaterialApplied"));
  EXPECT_FALSE(component->GetFlag("firstMaterialApplied"));
  EXPECT_TRUE(component->GetVariable("secondMaterialApplied").AsBool()) << "exposed by name";
  EXPECT_FALSE(component->GetFlag("V004")) << "an internal bool is no flag";
  component->SetFlag("nothing", true);
  // The count spans the whole test, so the earlier calls and the unknown name together may log
  // just one error.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
