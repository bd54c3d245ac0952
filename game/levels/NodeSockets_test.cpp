// Every node class and event component of the game can be named in a graph declaration: the
// type registry knows each one's sockets, and each family's classes run on a skeleton scene
// with one input and one output linked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/NodeAdapter.h"
#include "engine/vscript/PlayAnimationNode.h"
#include "engine/vscript/RegisterVscriptTypes.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/LevelSkeleton.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/mechanisms/driven/CogReceiverEvent.h"
#include "game/mechanisms/driven/CogSlider.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/mechanisms/driven/LeverDrivenAnimation.h"
#include "game/mechanisms/driven/RotationDrivenAnimation.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/mechanisms/machines/AnatomicalModelPiece.h"
#include "game/mechanisms/machines/FaceSequenceController.h"
#include "game/mechanisms/machines/LeverRotationDrive.h"
#include "game/mechanisms/machines/SubmarineLift.h"
#include "game/mechanisms/nodes/ReassignTouchNode.h"
#include "game/mechanisms/nodes/ReceiveInventoryTouchedEvent.h"
#include "game/mechanisms/nodes/RotateToAngleNode.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderSlidOverPointEvent.h"
#include "game/mechanisms/path/ReceiverSlotsController.h"
#include "game/mechanisms/scene/PlanetaryCog.h"
#include "game/mechanisms/scene/RandomToggler.h"
#include "game/mechanisms/scene/RotationStepTrigger.h"
#include "game/nodes/AddTelemetryCheckpointNode.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/AllInputsValidNode.h"
#include "game/nodes/AreMobileCamerasEnabledNode.h"
#include "game/nodes/CameraShakeNode.h"
#include "game/nodes/ChangeSliderSolvedPositionNode.h"
#include "game/nodes/CheckAllItemsSolvedNode.h"
#include "game/nodes/CheckFreeRotateSolutionNode.h"
#include "game/nodes/CheckPathSliderBetweenPointsNode.h"
#include "game/nodes/CompareInventoryItemNode.h"
#include "game/nodes/EnableCameraZoomNode.h"
#include "game/nodes/ForceSliderMoveNode.h"
#include "game/nodes/LevelCompleteNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LockedTouchEventNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/LogicalOrNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/SubLevelLockEvent.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/UpdateLinkedTransformNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/WaitForTouchNode.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/platform/ValueEventRelay.h"
#include "game/playeraids/CompareGogglesStateNode.h"
#include "game/playeraids/FullScreenMoviePlayer.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PathSliderBodies.h"
#include "game/puzzles/families/PuzzleItemCollidingRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemCollidingRotateSegments.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemOneWayRotate.h"
#include "game/puzzles/families/PuzzleItemPathSlider.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSegmentPathMover.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/PuzzleItemSpinningCube.h"
#include "game/puzzles/families/PuzzleItemSpinningCubeFace.h"
#include "game/puzzles/families/PuzzleItemSteamPistonCollidingValves.h"
#include "game/puzzles/families/PuzzleItemSteamPistonPressureBase.h"
#include "game/puzzles/families/PuzzleItemSubmarineHologram.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"
#include "game/puzzles/families/PuzzleItemSymbolPanel.h"
#include "game/puzzles/families/PuzzleItemTelegraph.h"
#include "game/puzzles/families/PuzzleItemTelescope.h"
#include "game/puzzles/families/StreamedMaterialItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/puzzles/items/PuzzleItemCollidingRotateBetweenPointsTweaked.h"
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"
#include "game/puzzles/items/PuzzleItemGlobe.h"
#include "game/puzzles/items/PuzzleItemHandle.h"
#include "game/puzzles/items/PuzzleItemInventoryCheck.h"
#include "game/puzzles/items/PuzzleItemJoystick.h"
#include "game/puzzles/items/PuzzleItemKnightMaze.h"
#include "game/puzzles/items/PuzzleItemLaser.h"
#include "game/puzzles/items/PuzzleItemMagnet.h"
#include "game/puzzles/items/PuzzleItemMagnetMazeSlider.h"
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"
#include "game/puzzles/items/PuzzleItemOffsetPress.h"
#include "game/puzzles/items/PuzzleItemPatternKeypad.h"
#include "game/puzzles/items/PuzzleItemReparentSlide.h"
#include "game/puzzles/items/PuzzleItemScreenSpace.h"
#include "game/puzzles/items/PuzzleItemSelector.h"
#include "game/puzzles/items/PuzzleItemStepRotator.h"
#include "game/puzzles/items/PuzzleItemToneDial.h"
#include "game/puzzles/machines/PathSliderDriver.h"
#include "game/puzzles/machines/PuzzleDriveController.h"
#include "game/puzzles/machines/PuzzleItemCurveSlider.h"
#include "game/puzzles/machines/PuzzleItemLiftControl.h"
#include "game/puzzles/machines/PuzzleItemPathSliderMultiple.h"
#include "game/puzzles/machines/PuzzleItemPullSlider.h"
#include "game/puzzles/machines/PuzzleItemRailPull.h"
#include "game/puzzles/machines/PuzzleItemSegmentFollower.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/itemparts/RotatableStoppedEvent.h"
#include "game/scenefx/lights/EnvironmentSwitcher.h"
#include "game/scenefx/motion/LocalOffsetToggle.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/observatory/OBS_PuzzleItemSymbolPanel.h"
#include "game/scenefx/setpieces/PieceSequenceMachine.h"
#include "game/scenefx/setpieces/RotatingSwitchIndicator.h"
#include "game/scenefx/views/ScriptedMover.h"

namespace cindral {
namespace {

using engine::Variant;
using engine::VariantList;

// A graph that declares the piece under test as N001 (or binds it as O001) and links one of its
// inputs to the external input "Run" and one of its outputs or events to a Set Bool that writes
// the exposed flag "heard".
class ProbeGraph : public engine::ScriptGraph {
 public:
  using Declare = std::function<void(ProbeGraph&)>;

  // The fixed names V001, X001 and N900 are taken before the declaration under test runs, so that
  // declaration must use other names. The links to the declared piece come last because they name
  // N001 or O001, which exist only once declare has run.
  ProbeGraph(const Declare& declare, const std::string& input, const std::string& output) {
    Var("V001", false).Expose("heard");
    ExternalInput("X001", "Run");
    Node<engine::SetBoolNode>("N900");
    // N900 writes V001, so a signal that gets through the piece under test turns "heard" from
    // false to true. That change is how the tests built on this graph tell that the chain ran.
    Link("N900.Target", "V001");
    declare(*this);
    // Event rows pass an empty input, because an event starts its chain by itself. The external
    // input "Run" is still declared then, but leads nowhere.
    if (!input.empty()) Link("X001", input);
    // Unlike the input, the output is linked without a check, so a spec has to name one even when
    // the test looks at something else.
    Link(output, "N900.Set True");
  }

  using engine::ScriptGraph::Bind;
  using engine::ScriptGraph::Link;
  using engine::ScriptGraph::Node;
  using engine::ScriptGraph::Var;
};

// What the next probe component declares.
struct ProbeSpec {
  // Called with the graph while it is being constructed. It has to declare whatever the two names
  // below refer to.
  ProbeGraph::Declare declare;
  std::string input;
  std::string output;
};
// Carries the spec into ProbeComponent, whose constructor takes no arguments because AddComponent
// creates it. Build points it at the caller's spec just before the component is made and sets it
// back to null just after. It owns nothing.
const ProbeSpec* g_spec = nullptr;

// Wraps a ProbeGraph in a component so that it runs in a scene as a level's graph would, with
// bindings looked up and frames stepped.
class ProbeComponent : public engine::GraphComponent {
 public:
  // g_spec must be set here, since it is dereferenced without a check; Build sees to that. The
  // graph made here is a separate one from the graph that Build hands to the skeleton, although
  // both come from the same spec.
  ProbeComponent()
      : engine::GraphComponent(
            std::make_unique<ProbeGraph>(g_spec->declare, g_spec->input, g_spec->output)) {}
  // The constructor always supplies a ProbeGraph as the logic, so the result of the cast is
  // dereferenced directly.
  ProbeGraph& Graph() { return *LogicAs<ProbeGraph>(); }
  // Tells the registry that this type derives from GraphComponent. The name it is registered under
  // is given in Build, not here.
  static void RegisterType(engine::TypeBuilder<ProbeComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

// A node class declared as N001 with its constants, run through one input.
struct NodeRow {
  // Used as a label in failure output. The class under test is picked by declare, so a wrong label
  // would not change what is run.
  const char* node;
  ProbeGraph::Declare declare;
  const char* input;   // "N001.<input>"
  const char* output;  // "N001.<output or event>"
  // What makes the output come after the input ran (frames, a touch); may be empty.
  std::function<void()> then = nullptr;
  // What the scene needs before the input runs; may be empty.
  std::function<void(engine::SkeletonScene&)> before = nullptr;
};

// An event component (or a game component with events) on the bound object "Source", kind
// `kind`, one of whose events is linked; `raise` raises it on the object's component.
struct EventRow {
  // In rows made by On this is also the kind given to the binding, so it decides which component
  // stands on "Source". It is kept as a pointer, which suits the string literals used here.
  const char* kind;
  ProbeGraph::Declare declare;
  // A string rather than a pointer, since On puts it together from "O001." and the event's name in
  // the graph.
  std::string event;  // "O001.<event>"
  // Gets the object "Source" and is expected to raise the event named above on it. RunEvents
  // checks "heard" right after the call, with no frame in between.
  std::function<void(engine::GameObject&)> raise;
};

// Makes the row for one event: C is the class that holds it, member the event itself, and kind the
// component to place. Kind and C may differ, as with "PuzzleItemSpringSlider" and
// PuzzleItemSlider, where the event sits in C and GetComponent<C> has to find the placed
// component. Args must be named when the event carries something other than engine::EventArgs.
template <class C, class Args = engine::EventArgs>
EventRow On(const char* kind, const char* event, engine::Event<Args> C::*member,
            Args args = Args{}) {
  EventRow row;
  row.kind = kind;
  // Events<C> gives the binding the event names of C, while Kind names the component the skeleton
  // is to put on the object. The lambda copies the pointer, so kind must outlive the row, as a
  // literal does.
  row.declare = [kind](ProbeGraph& g) { g.Bind("O001", "Source").template Events<C>().Kind(kind); };
  row.event = std::string("O001.") + event;
  // The member pointer and the arguments are captured by value, because On has returned by the
  // time the row is run.
  row.raise = [member, args](engine::GameObject& object) {
    C* component = object.GetComponent<C>();
    // A failed ASSERT leaves only this lambda. RunEvents then goes on and reports that "heard" is
    // still false as well.
    ASSERT_NE(component, nullptr);
    (component->*member).Invoke(component, args);
  };
  return row;
}

// RunNodes and RunEvents share one course: a ProbeSpec is made from the row, Build sets up a new
// scene with it, the signal is sent, and "heard" is read back. Rows of one table run inside a
// single test, so what separates them is Build and the clearing of the log, not SetUp.
class NodeSocketsTest : public testing::PuzzleTest {
 protected:
  // The base fixture is set up first. gtest calls this before each test, so the game's types are
  // registered before any row looks for a component by its kind.
  void SetUp() override {
    PuzzleTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
  }
  // Mirrors SetUp: what this fixture leaves in the script cache is dropped before the base fixture
  // takes down its own state.
  void TearDown() override {
    engine::ScriptMaster::ClearCache();
    PuzzleTest::TearDown();
  }

  // A fresh game scene, the skeleton of the probe's bindings and the probe on it, one frame on.
  ProbeComponent* Build(const ProbeSpec& spec, engine::SkeletonScene& skeleton) {
    // Several rows run within one test, so SetUp does not come between them. Restarting and
    // clearing the script cache here keeps one row's objects and graphs from reaching the next.
    Restart();
    engine::ScriptMaster::ClearCache();
    MakeGameScene();
    // The name matters to the registry test, which skips "NodeSocketsProbe" because the type may
    // already be registered by an earlier test in the same process.
    engine::TypeRegistry::Global().Register<ProbeComponent>("NodeSocketsProbe");
    g_spec = &spec;
    // This graph serves the skeleton alone, which reads from it what objects and components to
    // make. It has to be built before the component is added, so that the bound objects are in the
    // scene when the component's own graph needs them. It ends with this call.
    ProbeGraph shape(spec.declare, spec.input, spec.output);
    skeleton.Build(game_scene_, shape);
    // AddComponent constructs the probe, and the constructor reads g_spec, so the pointer has to
    // be set by now.
    auto* probe =
        engine::GameObject::CreateIn(game_scene_, "Probe")->AddComponent<ProbeComponent>();
    // The spec is a local of the caller, in most tests one per row. Clearing the pointer keeps it
    // from dangling after that row ends.
    g_spec = nullptr;
    // The probe gets its first frame before the caller reads variables or sends a signal. Anything
    // a caller adds to the scene afterwards has missed this frame and may need a Step of its own.
    Step();
    return probe;
  }

  // No link of the declaration was left out.
  static bool AllLinked(const engine::LogCapture& log) {
    // The check rests on the wording "left out" in the error that is logged for a dropped link. If
    // that wording changes, this returns true for broken declarations too. An empty log also
    // counts as all linked, so callers clear the log before Build and ask after it.
    for (const std::string& line : log.Messages(engine::LogLevel::kError))
      if (line.find("left out") != std::string::npos) return false;
    return true;
  }

  // For each row the scene is built, prepared by before, and the input is run; then gives a late
  // output its time. Most checks are EXPECT, so a failing row is reported and the following rows
  // still run.
  void RunNodes(const std::vector<NodeRow>& rows) {
    for (const NodeRow& row : rows) {
      SCOPED_TRACE(row.node);
      // Cleared before Build, since unlinked sockets are reported while the graph is being set up.
      // What an earlier row logged must not count against this one.
      Logged().Clear();
      ProbeSpec spec{row.declare, row.input, row.output};
      LevelSkeleton skeleton;
      ProbeComponent* probe = Build(spec, skeleton);
      EXPECT_TRUE(AllLinked(Logged())) << Logged().Dump();
      if (row.before) row.before(skeleton);
      // Read after before has run, so that preparing the scene cannot be what set the flag.
      // Without this check, a true value at the end would prove nothing about the node.
      EXPECT_EQ(probe->GetVariable("heard"), Variant(false));
      // The result tells whether the graph ran "Run" at all, which separates a missing external
      // input from a node that did not answer.
      EXPECT_TRUE(probe->Graph().RunExternalInput("Run"));
      if (row.then) row.then();
      EXPECT_EQ(probe->GetVariable("heard"), Variant(true)) << Logged().Dump();
    }
  }

  // Follows RunNodes, but without an external input: the signal comes from the component on
  // "Source". An ASSERT in here ends the whole table, while a failed EXPECT lets the next row run.
  void RunEvents(const std::vector<EventRow>& rows) {
    for (const EventRow& row : rows) {
      // The inner parentheses are needed. Without them kind and " " would be added first, which
      // are two character pointers and do not compile; this way one side is a std::string.
      SCOPED_TRACE(row.kind + (" " + row.event));
      Logged().Clear();
      ProbeSpec spec{row.declare, "", row.event};
      LevelSkeleton skeleton;
      ProbeComponent* probe = Build(spec, skeleton);
      EXPECT_TRUE(AllLinked(Logged())) << Logged().Dump();
      // Every row's declaration has to bind an object named "Source", even when its event comes
      // from somewhere else, or the table stops here.
      engine::GameObject* source = skeleton.Find("Source");
      ASSERT_NE(source, nullptr);
      // Building the scene and running its first frame must not raise the event by themselves.
      // Only then does a true value after raise show that the link carried it.
      EXPECT_EQ(probe->GetVariable("heard"), Variant(false));
      row.raise(*source);
      EXPECT_EQ(probe->GetVariable("heard"), Variant(true)) << Logged().Dump();
    }
  }
};

// Every registered node class and event component describes its sockets, and every described
// name is found as it is written.
TEST_F(NodeSocketsTest, EveryRegisteredNodeAndEventComponentDescribesItsSockets) {
  // SetUp registers the game's types. The engine's own node classes are added here so that both
  // are covered and counted.
  engine::RegisterVscriptTypes(engine::TypeRegistry::Global());
  int nodes = 0, events = 0;
  // Names are gathered over the whole loop and compared at the end, so one run reports all the
  // offenders instead of the first.
  std::vector<std::string> missing, ambiguous;
  for (const engine::TypeInfo* type : engine::TypeRegistry::Global().All()) {
    // This check comes before the filters below, so it also covers bases, test classes and game
    // components with events, as long as they have an adapter.
    if (const engine::NodeAdapterBase* adapter = engine::AdapterOf(*type)) {
      for (const std::string& names : adapter->AmbiguousNames())
        ambiguous.push_back(type->Name() + ": " + names);
    }
    // Bases of nodes and of event components are not named in declarations.
    if (type->Name() == "GraphLogic" || type->Name() == "PlayNodeBase") continue;
    // Whole graphs derive from GraphLogic too, so ScriptGraph and what comes from it are taken
    // out. Abstract classes cannot be created and so are not named in a declaration.
    bool node = type->IsA("GraphLogic") && !type->IsA("ScriptGraph") && !type->IsAbstract();
    // The base class is excluded by its name, so that just the classes built on it count as event
    // components.
    bool event = type->IsA("GraphEventNode") && type->Name() != "GraphEventNode";
    if (!node && !event) continue;
    // Classes of other tests of this program are registered too; they are not the game's.
    if (type->Name().find("Test") != std::string::npos || type->Name() == "NodeSocketsProbe")
      continue;
    (node ? nodes : events)++;
    // The type has been counted already, so one without an adapter still adds to the totals and is
    // listed as missing. The continue below keeps the null adapter from being used.
    const engine::NodeAdapterBase* adapter = engine::AdapterOf(*type);
    if (adapter == nullptr) {
      missing.push_back(type->Name());
      continue;
    }
    // Event components are left out because they live on scene objects and are reached through a
    // binding, while a node is created by the graph from its adapter. MethodStepNode is not asked
    // to create one either.
    if (node && type->Name() != "MethodStepNode") {
      EXPECT_NE(adapter->Create(), nullptr);
    }
  }
  // Comparing with an empty list, rather than testing for emptiness, makes gtest print the names
  // that were found.
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_EQ(ambiguous, std::vector<std::string>{});
  // The lower bounds guard against the loop passing because it saw too few types. Both are strict:
  // 90 nodes or 10 event components would fail, 91 and 11 pass. They need lowering if classes are
  // removed.
  EXPECT_GT(nodes, 90);
  EXPECT_GT(events, 10);
  // Game components with events are found by their type too.
  for (const char* component : {"PuzzleItem", "CindralController", "PuzzleItemSlider",
                                "SubmarineLift", "FullScreenMoviePlayer", "SteamRumble"}) {
    // Found by name, as a binding's Kind gives it. The ASSERT is needed because the type is
    // dereferenced on the next line.
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(component);
    ASSERT_NE(type, nullptr) << component;
    EXPECT_NE(engine::AdapterOf(*type), nullptr) << component;
  }
}

// Each row picks an output that the node can reach in a nearly empty scene, often the negative
// one, such as "None Solved" or "Goggles Off". It shows that the sockets are wired to the node's
// code; it does not cover the other outputs.
TEST_F(NodeSocketsTest, GameNodesRunOnASkeleton) {
  // Makes a then step that runs the given number of frames. The returned lambda copies frames,
  // because the argument is gone when RunNodes calls it.
  auto steps = [this](int frames) {
    return [this, frames] {
      for (int i = 0; i < frames; ++i) Step();
    };
  };
  std::vector<NodeRow> rows = {
      {"AddTelemetryCheckpointNode",
       [](ProbeGraph& g) { g.Node<AddTelemetryCheckpointNode>("N001").Set("Checkpoint Name", ""); },
       "N001.In", "N001.Out"},
      {"AddToInventoryNode",
       [](ProbeGraph& g) {
         // With an empty list there is no item to look up, so the row needs no inventory in the
         // scene. The test after this one gives a name that is not defined and expects an error.
         g.Node<AddToInventoryNode>("N001")
             .Set("Target", VariantList{})
             .Set("Suppress Message", true);
       },
       "N001.In", "N001.Out"},
      {"AllInputsValidNode",
       [](ProbeGraph& g) { g.Node<AllInputsValidNode>("N001").Set("Count", 1); }, "N001.In1",
       "N001.All Inputs Valid"},
      {"AreMobileCamerasEnabledNode",
       [](ProbeGraph& g) { g.Node<AreMobileCamerasEnabledNode>("N001"); }, "N001.In",
       "N001.Mobile Cameras Disabled", nullptr,
       [](engine::SkeletonScene&) { GraphicsQualitySettings::Current().is_phone = false; }},
      {"CameraShakeNode",
       [](ProbeGraph& g) { g.Node<CameraShakeNode>("N001").Set("Shake Data Name", "Rumble"); },
       "N001.In", "N001.Out"},
      {"ChangeSliderSolvedPositionNode",
       [](ProbeGraph& g) {
         // Kind makes the skeleton place a PuzzleItemSlider on "Slider". The later link hands that
         // object to the node's Target socket, so the node has something real to change.
         g.Bind("O001", "Slider").Kind("PuzzleItemSlider");
         g.Node<ChangeSliderSolvedPositionNode>("N001").Set("Position", 0.5f);
         g.Link("O001", "N001.Target");
       },
       "N001.In", "N001.Out"},
      {"CheckAllItemsSolvedNode",
       [](ProbeGraph& g) {
         // The item has just been made and nothing has solved it, so the check over this single
         // instance is expected to leave by "None Solved".
         g.Bind("O001", "Lever").Kind("PuzzleItemButton");
         g.Node<CheckAllItemsSolvedNode>("N001");
         g.Link("O001", "N001.Instance");
       },
       "N001.In", "N001.None Solved"},
      {"CheckFreeRotateSolutionNode",
       [](ProbeGraph& g) {
         g.Bind("O001", "Dial").Kind("PuzzleItemFreeRotateWithSolution");
         g.Node<CheckFreeRotateSolutionNode>("N001");
         g.Link("O001", "N001.Instance");
       },
       "N001.In", "N001.0", nullptr,
       // The dial rests at its only target, so its solution is the first.
       [this](engine::SkeletonScene& skeleton) {
         // The dial exists only after Build, which is why this is done in before and not in the
         // declaration. One frame has already passed by then.
         auto* dial = skeleton.Find("Dial")->GetComponent<PuzzleItemFreeRotateWithSolution>();
         ASSERT_NE(dial, nullptr);
         // The list has one target, 0, and the angle is set to 0, so index 0 matches and the node
         // leaves by its output named "0". Targets and angle are set before Wake and the frame, so
         // that the dial takes them up then.
         dial->SetTargetAngles({0.0f});
         dial->SetWorldAngle(0.0f);
         dial->Wake();
         Step();
       }},
      {"CheckPathSliderBetweenPointsNode",
       [](ProbeGraph& g) { g.Node<CheckPathSliderBetweenPointsNode>("N001"); }, "N001.In",
       "N001.NotBetween"},
      {"CompareInventoryItemNode",
       [](ProbeGraph& g) {
         g.Node<CompareInventoryItemNode>("N001").Set("Object", "Key").Set("CorrectObject", "Key");
       },
       "N001.In", "N001.Wrong Object"},
      {"EnableCameraZoomNode",
       [](ProbeGraph& g) { g.Node<EnableCameraZoomNode>("N001").Set("Enable", true); }, "N001.In",
       "N001.Out"},
      {"ForceSliderMoveNode",
       [](ProbeGraph& g) { g.Node<ForceSliderMoveNode>("N001").Set("Position", 1.0f); }, "N001.In",
       "N001.Out"},
      {"LevelCompleteNode", [](ProbeGraph& g) { g.Node<LevelCompleteNode>("N001"); }, "N001.In",
       "N001.Out"},
      {"LogicalAndNode",
       [](ProbeGraph& g) {
         // Both values are true, as an And needs. The Or row below has false and true, so there a
         // single true value is enough for the same output.
         g.Node<LogicalAndNode>("N001").Set("Bools", VariantList{true, true});
       },
       "N001.In", "N001.Result"},
      {"LogicalOrNode",
       [](ProbeGraph& g) {
         g.Node<LogicalOrNode>("N001").Set("Bools", VariantList{false, true});
       },
       "N001.In", "N001.Result"},
      {"SaveProgressNode", [](ProbeGraph& g) { g.Node<SaveProgressNode>("N001"); }, "N001.In",
       "N001.Out"},
      {"UpdateLinkedTransformNode",
       [](ProbeGraph& g) { g.Node<UpdateLinkedTransformNode>("N001"); }, "N001.In", "N001.Out"},
      {"WaitForTouchNode", [](ProbeGraph& g) { g.Node<WaitForTouchNode>("N001"); }, "N001.In",
       "N001.On Touch",
       [this] {
         // RunNodes calls this after the input has run, so the node is already waiting when the
         // touch arrives. Tapping in before would come too early.
         Tap({0, 0, 5});
       }},
      {"CompareGogglesStateNode",
       [](ProbeGraph& g) {
         // The goggles have just been placed and nothing has put them on, so the comparison is
         // expected to take the "Goggles Off" output.
         g.Bind("O001", "Goggles").Kind("GogglesController");
         g.Node<CompareGogglesStateNode>("N001");
       },
       "N001.In", "N001.Goggles Off"},
      {"ReassignTouchNode",
       [](ProbeGraph& g) {
         // The two sockets get two different objects, each with its own TouchInterface, so the
         // touch can be passed from one to the other.
         g.Bind("O001", "From").Kind("TouchInterface");
         g.Bind("O002", "To").Kind("TouchInterface");
         g.Node<ReassignTouchNode>("N001");
         g.Link("O001", "N001.TouchSource");
         g.Link("O002", "N001.TouchTarget");
       },
       "N001.In", "N001.Out"},
      {"RotateToAngleNode",
       [](ProbeGraph& g) {
         // No Kind is given, since the node turns the object itself and needs no component on it.
         g.Bind("O001", "Wheel");
         // The turn takes time, so "After Rotation" needs frames after the input, which steps(20)
         // supplies. For the 0.1 to fit into 20 frames, a frame has to last about 0.005 or more. A
         // longer Duration needs more frames.
         g.Node<RotateToAngleNode>("N001").Set("Target Rotation", 90.0f).Set("Duration", 0.1f);
         g.Link("O001", "N001.Instance");
       },
       "N001.In", "N001.After Rotation", steps(20)},
  };
  RunNodes(rows);
}

// A node that finds its object without what it acts on says so, naming the graph, the node and
// the object, and its chain goes on; so does one without what it plays or gives.
TEST_F(NodeSocketsTest, ANodeWithoutWhatItActsOnSaysSoAndItsChainGoesOn) {
  // Unlike NodeRow this has no output, because all these rows link "N001.Out": the point is that
  // the node goes on after its complaint.
  struct Row {
    const char* node;
    ProbeGraph::Declare declare;
    const char* input;
    // A piece of the expected error message. Several rows give just the part that is particular to
    // them, since the start with graph and node is checked for all rows together.
    const char* told;
    std::function<void(engine::SkeletonScene&)> before = nullptr;
  };
  // The node as N001 on the object "Target" that the scene makes without its kind.
  auto on = [](const char* kind, const char* socket, std::function<void(ProbeGraph&)> node) {
    // The captures are copies, because the helper returns before the graph is built. The two
    // pointers refer to literals in the table.
    return [kind, socket, node](ProbeGraph& g) {
      g.Bind("O001", "Target").Kind(kind);
      node(g);
      // Linked after node(g), which declares N001; a link has to find both of its ends.
      g.Link("O001", std::string("N001.") + socket);
    };
  };
  const Row rows[] = {
      {"SetHintAvailableNode",
       on("HintLink", "Target", [](ProbeGraph& g) { g.Node<SetHintAvailableNode>("N001"); }),
       "N001.In",
       "node 'N001' (SetHintAvailableNode): 'Target' holds 'Target', which has no HintLink"},
      {"SetPuzzleStateNode",
       on("PuzzleItemButton", "Target",
          [](ProbeGraph& g) { g.Node<SetPuzzleStateNode>("N001").Set("State", 2); }),
       "N001.In", "'Target' holds 'Target', which has no PuzzleItem"},
      {"LockFaceNode", on("Face", "Target", [](ProbeGraph& g) { g.Node<LockFaceNode>("N001"); }),
       "N001.In", "'Target' holds 'Target', which has no Face"},
      {"ToggleVisibilityNode",
       on("VisibilityController", "Target",
          [](ProbeGraph& g) { g.Node<ToggleVisibilityNode>("N001"); }),
       "N001.Turn On", "which has no VisibilityController or Renderer"},
      {"PlayAnimationNode",
       on("Animation", "Target",
          [](ProbeGraph& g) {
            // The animation "Open" is not what fails here. The object has no Animation component
            // at all, and that is what the node reports.
            g.Node<engine::PlayAnimationNode>("N001").Set("Animation", "Open");
          }),
       "N001.In", "node 'N001' (Play Animation): 'Target' has no Animation"},
      {"AddToInventoryNode",
       [](ProbeGraph& g) {
         // One name in the list, in contrast to the empty list of the test above. The node has to
         // look it up and finds that no such item is defined.
         g.Node<AddToInventoryNode>("N001")
             .Set("Target", VariantList{Variant("NoSuchItem")})
             .Set("Suppress Message", true);
       },
       "N001.In", "node 'N001' (Add To Inventory): no inventory item 'NoSuchItem' is defined",
       [this](engine::SkeletonScene&) {
         // The manager joins the scene after Build has run its frame, so it gets a frame here
         // before the node asks it for the item.
         engine::GameObject::CreateIn(game_scene_, "Inventory")->AddComponent<InventoryManager>();
         Step();
       }},
      {"CameraShakeNode",
       [](ProbeGraph& g) { g.Node<CameraShakeNode>("N001").Set("Shake Data Name", "Rumble"); },
       "N001.In", "node 'N001' (Camera Shake): the camera 'Camera' has no CameraShakeHelper",
       [this](engine::SkeletonScene&) { MakeCameraReceiver(); }},
      {"CameraShakeNode with a helper",
       [](ProbeGraph& g) { g.Node<CameraShakeNode>("N001").Set("Shake Data Name", "Rumble"); },
       "N001.In", "the camera's CameraShakeHelper has no shake 'Rumble'",
       [this](engine::SkeletonScene&) {
         // This goes one step further than the row before it. There the camera lacks the helper;
         // here the helper is present but has had no shake set up, so the error names "Rumble"
         // instead of the component.
         MakeCameraReceiver();
         camera_->GetGameObject()->AddComponent<CameraShakeHelper>();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.node);
    ProbeSpec spec{row.declare, row.input, "N001.Out"};
    LevelSkeleton skeleton;
    // Has to be called before Build, which makes the objects. "Target" then exists but lacks the
    // component its Kind asks for, so the binding succeeds and the node fails. The inventory and
    // camera rows bind no object of this name.
    skeleton.WithoutComponent("Target");
    ProbeComponent* probe = Build(spec, skeleton);
    if (row.before) row.before(skeleton);
    // Cleared after Build and before, so that the errors checked below come from running the node
    // and not from setting up the scene.
    Logged().Clear();
    EXPECT_TRUE(probe->Graph().RunExternalInput("Run"));
    // Two checks: first that some error names the graph and the node, then that the row's own text
    // was logged. The node and the graph are named by their declaration, so a reader of the log
    // can find the place in the level.
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Graph 'ProbeGraph': node 'N001'"))
        << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, row.told)) << Logged().Dump();
    // The error must not stop the graph: the signal still has to leave by "Out" and reach the Set
    // Bool.
    EXPECT_EQ(probe->GetVariable("heard"), Variant(true)) << "the chain goes on";
  }
}

// The names are those of the graph, to be matched as written. "Slid Away from  Point" has two
// spaces before its last word, and tidying it here would leave the link without its event.
TEST_F(NodeSocketsTest, EventNodesReachTheGraph) {
  RunEvents({
      On<LockedTouchEventNode>("LockedTouchEventNode", "On Locked Touch",
                               &LockedTouchEventNode::OnLockedTouch),
      On<SubLevelLockEvent, SubLevelEventArgs>("SubLevelLockEvent", "On Level Unlocked",
                                               &SubLevelLockEvent::OnLevelUnlocked),
      On<ReceiveInventoryTouchedEvent>("ReceiveInventoryTouchedEvent", "On Touched",
                                       &ReceiveInventoryTouchedEvent::OnTouched),
      On<CogReceiverEvent>("CogReceiverEvent", "Cog Removed", &CogReceiverEvent::CogRemoved),
      On<PathSliderSlidOverPointEvent, PathSliderSlidOverPointEvent::PointEventArgs>(
          "PathSliderSlidOverPointEvent", "Slid Away from  Point",
          &PathSliderSlidOverPointEvent::SlidAwayFromPoint),
  });
}

// The graph's name and the member often differ, as with "ReachedStart" for
// PuzzleItemJoystick::Retracted. Some kinds differ from the class that holds the event:
// "PuzzleItemSteamPistonGauge" is reached through Self, the pressure base class. The magnet's
// event carries a plain int, here 1.
TEST_F(NodeSocketsTest, PuzzleItemEventsReachTheGraph) {
  using Self = PuzzleItemSteamPistonPressureBase;
  RunEvents({
      On<PuzzleItemButton>("PuzzleItemButton", "Button released",
                           &PuzzleItemButton::ButtonReleased),
      On<PuzzleItemCollidingRotateBetweenPointsTweaked>(
          "PuzzleItemCollidingRotateBetweenPointsTweaked", "On Collision",
          &PuzzleItemCollidingRotateBetweenPointsTweaked::OnCollision),
      On<PuzzleItemCurveSlider>("PuzzleItemCurveSlider", "FacesLocked",
                                &PuzzleItemCurveSlider::FacesLocked),
      On<PuzzleItemEnterSubLevel>("PuzzleItemEnterSubLevel", "Entered",
                                  &PuzzleItemEnterSubLevel::Entered),
      On<PuzzleItemGlobe>("PuzzleItemGlobe", "ReachedGoal", &PuzzleItemGlobe::ReachedGoal),
      On<PuzzleItemHandle>("PuzzleItemHandle", "DirectionChanged",
                           &PuzzleItemHandle::DirectionChanged),
      On<PuzzleItemInventoryCheck>("PuzzleItemInventoryCheck", "Notified",
                                   &PuzzleItemInventoryCheck::Notified),
      On<PuzzleItemJoystick>("PuzzleItemJoystick", "ReachedStart", &PuzzleItemJoystick::Retracted),
      On<PuzzleItemKnightMaze>("PuzzleItemKnightMaze", "All Handles Moved To Center",
                               &PuzzleItemKnightMaze::AllHandlesMovedToCenter),
      On<PuzzleItemLaser>("PuzzleItemLaser", "BeamStopped", &PuzzleItemLaser::BeamStopped),
      On<PuzzleItemLiftControl>("PuzzleItemLiftControl", "LeftZone",
                                &PuzzleItemLiftControl::LeftZone),
      On<PuzzleItemMagnet, int>("PuzzleItemMagnet", "LimitHit", &PuzzleItemMagnet::LimitHit, 1),
      On<PuzzleItemMagnetMazeSlider>("PuzzleItemMagnetMazeSlider", "MagnetGoalHit",
                                     &PuzzleItemMagnetMazeSlider::MagnetGoalHit),
      On<PuzzleItemMultiModeRotor>("PuzzleItemMultiModeRotor", "RunningStopped",
                                   &PuzzleItemMultiModeRotor::RunningStopped),
      On<PuzzleItemOffsetPress>("PuzzleItemOffsetPress", "Pressed",
                                &PuzzleItemOffsetPress::Pressed),
      On<PuzzleItemPathSlider, PathSliderPointArgs>("PuzzleItemPathSlider", "SlidOverPoint",
                                                    &PuzzleItemPathSlider::SlidOverPoint),
      On<PuzzleItemPathSliderMultiple, PathSliderPointArgs>(
          "PuzzleItemPathSliderMultiple", "SlidAwayFromPoint",
          &PuzzleItemPathSliderMultiple::SlidAwayFromPoint),
      On<PuzzleItemPatternKeypad, KeypadEventArgs>("PuzzleItemPatternKeypad",
                                                   "Pressed While Locked",
                                                   &PuzzleItemPatternKeypad::PressedWhileLocked),
      On<PuzzleItemPullSlider>("PuzzleItemPullSlider", "Pulled", &PuzzleItemPullSlider::Pulled),
      On<PuzzleItemRailPull>("PuzzleItemRailPull", "FirstObjectArrived",
                             &PuzzleItemRailPull::FirstObjectArrived),
      On<PuzzleItemReparentSlide>("PuzzleItemReparentSlide", "AllSlid",
                                  &PuzzleItemReparentSlide::AllSlid),
      On<PuzzleItemScreenSpace>("PuzzleItemScreenSpace", "Reached",
                                &PuzzleItemScreenSpace::Reached),
      On<PuzzleItemSegmentFollower>("PuzzleItemSegmentFollower", "Wrong",
                                    &PuzzleItemSegmentFollower::Wrong),
      On<PuzzleItemSelector>("PuzzleItemSelector", "EventD", &PuzzleItemSelector::EventD),
      On<PuzzleItemStepRotator>("PuzzleItemStepRotator", "HandleLifting",
                                &PuzzleItemStepRotator::HandleLifting),
      On<PuzzleItemToneDial, ToneDialEventArgs>("PuzzleItemToneDial", "ItemRevealed",
                                                &PuzzleItemToneDial::ItemRevealed),
      On<PuzzleItemCollidingRotateBetweenPoints>(
          "PuzzleItemCollidingRotateBetweenPoints", "On Collision",
          &PuzzleItemCollidingRotateBetweenPoints::OnCollision),
      On<PuzzleItemCollidingRotateSegments>("PuzzleItemCollidingRotateSegments", "On Collision",
                                            &PuzzleItemCollidingRotateSegments::OnCollision),
      On<PuzzleItemCollidingSlider>("PuzzleItemCollidingSlider", "Trigger Point Hit",
                                    &PuzzleItemCollidingSlider::TriggerPointHit),
      On<PuzzleItemFreeRotateWithSolution>(
          "PuzzleItemFreeRotateWithSolution", "On Solved And Stopped Moving",
          &PuzzleItemFreeRotateWithSolution::SolvedAndStoppedMoving),
      On<PuzzleItemNotchedSlider, PuzzleItemNotchedSlider::NotchEventArgs>(
          "PuzzleItemNotchedSlider", "NotchCrossed", &PuzzleItemNotchedSlider::NotchCrossed),
      On<PuzzleItemOneWayRotate>("PuzzleItemOneWayRotate", "Hit Upper Limit",
                                 &PuzzleItemOneWayRotate::HitUpperLimit),
      On<PuzzleItemReceiveInventory, ItemDroppedArgs>("PuzzleItemReceiveInventory", "ItemDropped",
                                                      &PuzzleItemReceiveInventory::ItemDropped),
      On<PuzzleItemRotateBetweenPoints>("PuzzleItemAutoRotateBetweenPoints", "Left Lower Limit",
                                        &PuzzleItemRotateBetweenPoints::LeftLowerLimit),
      On<PuzzleItemRotateBetweenPointsWithSegments,
         PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs>(
          "PuzzleItemRotateBetweenPointsWithSegments", "SettledOnSegment",
          &PuzzleItemRotateBetweenPointsWithSegments::SettledOnSegment),
      On<PuzzleItemRotateSegments, PuzzleItemRotateSegments::SegmentChangeEventArgs>(
          "PuzzleItemRotateSegments", "On Segment Change",
          &PuzzleItemRotateSegments::SegmentChange),
      On<PuzzleItemSegmentPathMover, PathMoverSolutionEventArgs>(
          "PuzzleItemSegmentPathMover", "SolutionReached",
          &PuzzleItemSegmentPathMover::SolutionReached),
      On<PuzzleItemSlider>("PuzzleItemSpringSlider", "Lower Limit Released",
                           &PuzzleItemSlider::LowerLimitReleased),
      On<PuzzleItemSpinningCube>("PuzzleItemSpinningCube", "SecondTargetReached",
                                 &PuzzleItemSpinningCube::SecondTargetReached),
      On<PuzzleItemSpinningCubeFace>("PuzzleItemSpinningCubeFace", "On Gold Solved",
                                     &PuzzleItemSpinningCubeFace::GoldSolved),
      On<PuzzleItemSteamPistonCollidingValves>(
          "PuzzleItemSteamPistonCollidingValves", "RunningStarted",
          &PuzzleItemSteamPistonCollidingValves::RunningStarted),
      On<Self>("PuzzleItemSteamPistonGauge", "First Two Handles Solved",
               &Self::FirstTwoHandlesSolved),
      On<PuzzleItemSubmarineHologram>("PuzzleItemSubmarineHologram", "Sea Floor Impact",
                                      &PuzzleItemSubmarineHologram::SeaFloorImpact),
      On<PuzzleItemSwitch>("PuzzleItemSwitch", "Switch changed", &PuzzleItemSwitch::SwitchChanged),
      On<PuzzleItemSymbolPanel>("PuzzleItemSymbolPanel", "On partial solve",
                                &PuzzleItemSymbolPanel::PartiallySolved),
      On<PuzzleItemTelegraph>("PuzzleItemTelegraph", "On Tile Changed",
                              &PuzzleItemTelegraph::TileChanged),
      On<PuzzleItemTelescope>("PuzzleItemTelescope", "AlternateTargetFound",
                              &PuzzleItemTelescope::AlternateTargetFound),
      On<StreamedMaterialItem>("StreamedMaterialItem", "PageTurned",
                               &StreamedMaterialItem::PageTurned),
      On<PuzzleDriveController>("PuzzleDriveController", "ReachedTopSpeed",
                                &PuzzleDriveController::ReachedTopSpeed),
      On<PathSliderDriver>("PathSliderDriver", "OnFinished", &PathSliderDriver::OnFinished),
  });
}

// The events are raised directly, without pulling a lever or turning a cog. These rows therefore
// show that an event gets from the component to the graph, not when the mechanism raises it.
TEST_F(NodeSocketsTest, MechanismEventsReachTheGraph) {
  RunEvents({
      On<SegmentSelectorRelay>("SegmentSelectorRelay", "Changed", &SegmentSelectorRelay::Changed),
      On<CogSlider>("CogSlider", "ReachedStart", &CogSlider::ReachedStart),
      On<DrivenCog>("DrivenCog", "TurnCompleted", &DrivenCog::TurnCompleted),
      On<LeverDrivenAnimation>("LeverDrivenAnimation", "Arrived", &LeverDrivenAnimation::Arrived),
      On<RotationDrivenAnimation>("RotationDrivenAnimation", "Changed",
                                  &RotationDrivenAnimation::Changed),
      On<SteamRumble>("SteamRumble", "StoppedOrRunning", &SteamRumble::StoppedOrRunning),
      On<AnatomicalModelPiece>("AnatomicalModelPiece", "SecondMaterialApplied",
                               &AnatomicalModelPiece::SecondMaterialApplied),
      On<FaceSequenceController>("FaceSequenceController", "ThirdEvent",
                                 &FaceSequenceController::ThirdEvent),
      On<LeverRotationDrive>("LeverRotationDrive", "Started Tilting Straight",
                             &LeverRotationDrive::StartedTiltingStraight),
      On<SubmarineLift>("SubmarineLift", "LeverPulledAtTop", &SubmarineLift::LeverPulledAtTop),
      On<PathFollower, PathPointEventArgs>("PathFollower", "ArrivedAtPoint",
                                           &PathFollower::ArrivedAtPoint),
      On<ReceiverSlotsController>("ReceiverSlotsController", "SlotEvent3",
                                  &ReceiverSlotsController::SlotEvent3),
      On<PlanetaryCog>("PlanetaryCog", "Arrived", &PlanetaryCog::Arrived),
      On<RandomToggler>("RandomToggler", "RunStarted", &RandomToggler::RunStarted),
      On<RotationStepTrigger>("RotationStepTrigger", "Stepped", &RotationStepTrigger::Stepped),
  });
}

// Two panels use the same graph name "On partial solve" for different members, PartiallySolved in
// the puzzle table and PartialSolve here. Each class needs its own row, since the name is looked
// up in the class of the binding.
TEST_F(NodeSocketsTest, SceneEffectEventsReachTheGraph) {
  RunEvents({
      On<EnvironmentSwitcher, EnvironmentSwitchedArgs>("EnvironmentSwitcher", "Switched",
                                                       &EnvironmentSwitcher::Switched),
      On<LocalOffsetToggle>("LocalOffsetToggle", "Released", &LocalOffsetToggle::Released),
      On<PieceSequenceMachine>("PieceSequenceMachine", "FinalAnimationFinished",
                               &PieceSequenceMachine::FinalAnimationFinished),
      On<RotatableStoppedEvent>("RotatableStoppedEvent", "Stopped",
                                &RotatableStoppedEvent::Stopped),
      On<RotatingSwitchIndicator>("RotatingSwitchIndicator", "Activated",
                                  &RotatingSwitchIndicator::Activated),
      On<ScriptedMover, ScriptedMoverEventArgs>("ScriptedMover", "Departed",
                                                &ScriptedMover::Departed),
      On<OBS_PuzzleItemSymbolPanel>("OBS_PuzzleItemSymbolPanel", "On partial solve",
                                    &OBS_PuzzleItemSymbolPanel::PartialSolve),
  });
}

TEST_F(NodeSocketsTest, ControllerCameraPlayerAidAndPlatformEventsReachTheGraph) {
  // On fills in the kind and the event name. Its declare and raise are then replaced, because this
  // controller is not a component the skeleton places on "Source".
  EventRow controller = On<CindralController, CutsceneEventArgs>(
      "CindralController", "Cutscene Finished", &CindralController::CutsceneFinished);
  // The game scene's controller, on the object the save scene gives it.
  controller.declare = [](ProbeGraph& g) {
    g.Bind("O001", "SaveRegistration").Events<CindralController>().Kind("");
    // Nothing is linked to this object. It is bound so that the skeleton makes a "Source", which
    // RunEvents insists on finding for each row.
    g.Bind("O002", "Source");
  };
  // The object passed in is ignored, because the event has to be raised on the controller that the
  // binding above refers to. That one is reached through Instance.
  controller.raise = [](engine::GameObject&) {
    CindralController* c = CindralController::Instance();
    ASSERT_NE(c, nullptr);
    c->CutsceneFinished.Invoke(c, CutsceneEventArgs{"Cutscene"});
  };
  RunEvents({
      controller,
      On<GogglesController, GogglesEventArgs>("GogglesController", "LensDeactivated",
                                              &GogglesController::LensDeactivated),
      On<GogglesReactiveBase>("GogglesReactiveBase", "Finished", &GogglesReactiveBase::Finished),
      On<FullScreenMoviePlayer>("FullScreenMoviePlayer", "MovieFinished",
                                &FullScreenMoviePlayer::MovieFinished),
      On<FaceZoomView>("FaceZoomView", "ZoomOutStarted", &FaceZoomView::ZoomOutStarted),
      On<UScriptStateSaver>("UScriptStateSaver", "On UScript Load",
                            &UScriptStateSaver::OnUScriptLoad),
      On<VisibilityController, VisibilityChangedArgs>("VisibilityController", "VisibilityChanged",
                                                      &VisibilityController::VisibilityChanged),
      On<ImageSequencePlayer, ImageSequenceEventArgs>("ImageSequencePlayer", "Finished",
                                                      &ImageSequencePlayer::Finished),
      On<ValueEventRelay, ValueEventRelay::ValueEventArgs>("ValueEventRelay", "Raised",
                                                           &ValueEventRelay::Raised),
  });
}

// Level data spells some events as their members are named or with the editor's slips; those
// spellings reach the same events, and an event's argument can be named by its event.
TEST_F(NodeSocketsTest, LevelSpellingsAndQualifiedArgumentsReachTheEvents) {
  // The same member is linked as "On Segment Change" in the puzzle table. The values 2 and 3
  // travel with the event, but no check here reads them; the row is about the spelling.
  EventRow segments =
      On<PuzzleItemRotateSegments, PuzzleItemRotateSegments::SegmentChangeEventArgs>(
          "PuzzleItemRotateSegments", "SegmentChange", &PuzzleItemRotateSegments::SegmentChange,
          {2, 3});
  EventRow limits =
      On<PuzzleItemRotateBetweenPoints>("PuzzleItemAutoRotateBetweenPoints", "HitUpperLimit",
                                        &PuzzleItemRotateBetweenPoints::HitUpperLimit);
  // RunEvents is not used here, but the course is the same: build, check the links, raise, read
  // "heard". AllLinked is what would catch a spelling that the binding does not know.
  for (const EventRow& row : {segments, limits}) {
    SCOPED_TRACE(row.event);
    Logged().Clear();
    ProbeSpec spec{row.declare, "", row.event};
    LevelSkeleton skeleton;
    ProbeComponent* probe = Build(spec, skeleton);
    EXPECT_TRUE(AllLinked(Logged())) << Logged().Dump();
    row.raise(*skeleton.Find("Source"));
    EXPECT_EQ(probe->GetVariable("heard"), Variant(true));
  }

  // "Slid Away from  Point.Point" names the second event's argument; "Point" the first's.
  ProbeSpec spec{[](ProbeGraph& g) {
                   // Both variables start as null objects, so it shows which of them an event has
                   // written and which it has left alone.
                   g.Var("V002", Variant(static_cast<engine::Object*>(nullptr)));
                   g.Var("V003", Variant(static_cast<engine::Object*>(nullptr)));
                   g.Bind("O001", "Source").Events<PathSliderSlidOverPointEvent>();
                   // Both events of this component carry an argument named "Point". Unqualified,
                   // the name stands for that of SlidOverPoint; with the event's name and a dot in
                   // front, as in the next link, it stands for that of SlidAwayFromPoint.
                   g.Link("O001.Point", "V002");
                   g.Link("O001.Slid Away from  Point.Point", "V003");
                 },
                 "", "O001.Slid Away from  Point"};
  LevelSkeleton skeleton;
  ProbeComponent* probe = Build(spec, skeleton);
  EXPECT_TRUE(AllLinked(Logged())) << Logged().Dump();
  auto* relay = skeleton.Find("Source")->GetComponent<PathSliderSlidOverPointEvent>();
  ASSERT_NE(relay, nullptr);
  // Created after Build, because Build starts a fresh scene and objects made earlier would not be
  // in it. Two distinct objects make it visible which event wrote which variable.
  engine::GameObject* far = engine::GameObject::CreateIn(game_scene_, "Far");
  engine::GameObject* near = engine::GameObject::CreateIn(game_scene_, "Near");
  PathSliderSlidOverPointEvent::PointEventArgs away;
  away.point = far;
  // Raising the second event with Far has to fill V003 and leave V002 null. If the plain "Point"
  // were tied to both events, V002 would hold Far here.
  relay->SlidAwayFromPoint.Invoke(relay, away);
  EXPECT_EQ(*probe->Graph().VariableValue("V003"), Variant(far));
  EXPECT_EQ(probe->Graph().VariableValue("V002")->AsObject(), nullptr);
  PathSliderSlidOverPointEvent::PointEventArgs over;
  over.point = near;
  // Now the first event comes with Near. V002 becomes Near while V003 keeps Far from before, so
  // neither event writes the other's variable.
  relay->SlidOverPoint.Invoke(relay, over);
  EXPECT_EQ(*probe->Graph().VariableValue("V002"), Variant(near));
  EXPECT_EQ(*probe->Graph().VariableValue("V003"), Variant(far));
}

}  // namespace
}  // namespace cindral
