// A sample level graph of about forty nodes, declared as level graphs are, run on the skeleton
// scene made from its own binding table through real taps, saved half way and restored in a
// fresh World.
#include "game/levels/LevelSkeleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/AddIntNode.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareFloatNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/GetDistanceNode.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventsNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ManualSwitchNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "engine/vscript/SetStringNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/core/CindralController.h"
#include "game/nodes/DebugMenuEventNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/WaitNode.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Variant;
using engine::VariantList;

// Nested in the cabinet: a delayed chime that counts its rings and flips its bell's light.
class SampleChime : public engine::ScriptGraph {
 public:
  // One ring runs a single chain: Ring starts the blocking 0.3 second wait, then the count, the
  // log line and the light toggle follow, and External_1 fires last. The graph that rang it
  // therefore goes on after the whole chime is done, not when it is started.
  SampleChime() {
    Var("V001", 0).Expose("rings");
    Bind("O001", "Chime Bell").Kind("Light");
    Node<WaitNode>("N001").Set("Duration", 0.3f).Set("Block Input", true);
    Node<engine::AddIntNode>("N002").Set("B", 1);
    Node<engine::LogNode>("N003").Set("Prefix", "chime ");
    Node<engine::ToggleComponentNode>("N004").Set("Component Name", VariantList{"Light"});
    Node<engine::GraphEventsNode>("N005");
    Node<engine::LogNode>("N006").Set("Prefix", "chime enabled");
    ExternalInput("X001", "Ring");
    ExternalOutput("X002", "External_1");
    Link("X001", "N001.In");
    Link("N001.After Delay", "N002.In");
    // V001 is both the input and the target of the addition, which makes the node a counter: with
    // B at 1, the first ring turns 0 into 1 and writes it back before N003 logs.
    Link("V001", "N002.A");
    Link("N002.Result", "V001");
    Link("N002.Out", "N003.In");
    Link("O001", "N003.Target");
    Link("N003.Out", "N004.Toggle");
    Link("O001", "N004.Target");
    Link("N004.Out", "X002");
    Link("N005.On Graph Enable", "N006.In");
  }
};

// The drawer opens once, after a delay, on its button; the lid only after the drawer; a
// developer command opens both.
class SampleCabinet : public engine::ScriptGraph {
 public:
  // Variables, bindings, nodes and the nested graph are declared first and then linked by their
  // ids. An id is part of the links and of the tests' expectations (the dump, V005), so renaming
  // one means changing it in each of those places.
  SampleCabinet() {
    Var("V001", false).Expose("drawerOpened");
    Var("V002", false).Expose("lidOpened");
    Var("V003", 0).Expose("taps");
    // Counts the runs that open the drawer, not the touches: its adder N006 is reached through
    // N001.False alone, so a solve after the drawer is open leaves it as it was.
    Var("V004", std::string()).Expose("stage");
    Var("V005", false);
    Var("V006", std::string());
    Var("V007", 0.0f);

    Bind("O001", "Drawer Button").Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
    Bind("O002", "Lid Button").Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
    Bind("O003", "Drawer").Parent("Cabinet");
    // The lid button bound a second time, without events: O002 brings in its solved event, while
    // this binding serves M001 as the object whose PuzzleItem is asked for its state.
    Bind("O004", "Lid Button");
    Bind("O005", "Lamp").Kind("Light");
    BindShared("O006", engine::kScriptMasterObject).Events<DebugMenuEventNode>();
    Bind("O007", "Missing Ornament");

    Node<engine::CompareBoolNode>("N001");
    Node<WaitNode>("N002").Set("Duration", 0.5f).Set("Block Input", true);
    Node<engine::SetBoolNode>("N003");
    Node<engine::LogNode>("N004").Set("Prefix", "drawer opened: ");
    Node<engine::SetFloatNode>("N005").Set("Value", 2.0f);
    Node<engine::AddIntNode>("N006").Set("B", 1);
    Node<engine::CompareIntNode>("N007").Set("B", 1);
    Node<engine::LogNode>("N008").Set("Prefix", "first time");
    Method<PuzzleItem>("M001", "O004", [](PuzzleItem& item, const engine::SocketValues&) {
      return item.IsSolved();
    });
    // The padded value goes through the trim, so the stage is set to "drawer" without the blanks.
    // It is a passing value, since the chime's return overwrites it with "chimed".
    Node<engine::SetStringNode>("N009").Set("Value", "  drawer  ").Set("Trim Whitespace", true);
    Node<engine::LogNode>("N010").Set("Prefix", "drawer already open");
    Node<engine::CompareBoolNode>("N011");
    Node<engine::CompareBoolNode>("N012");
    Node<engine::SetBoolNode>("N013");
    Node<WaitNode>("N014").Set("Duration", 0.2f).Set("Block Input", true);
    Node<engine::SetStringNode>("N015").Set("Value", "lid");
    Node<engine::LogNode>("N016").Set("Prefix", "lid before drawer");
    Node<engine::CompareStringNode>("N017").Set("B", "OpenAll");
    Node<engine::SetBoolNode>("N018");
    Node<engine::SetBoolNode>("N019");
    Node<engine::LogNode>("N020").Set("Prefix", "developer: everything open");
    Node<engine::ManualSwitchNode>("N021");
    Node<engine::LogNode>("N022").Set("Prefix", "switch 1");
    Node<engine::LogNode>("N023").Set("Prefix", "switch 2");
    Node<engine::GraphEventsNode>("N024");
    Node<engine::LogNode>("N025").Set("Prefix", "cabinet enabled");
    Node<engine::ToggleComponentNode>("N026").Set("Component Name", VariantList{"Light"});
    Node<engine::CompareGameObjectsNode>("N027");
    Node<engine::LogNode>("N028").Set("Prefix", "ornament: ");
    Node<engine::SetStringNode>("N029").Set("Value", "chimed");
    Node<engine::GetDistanceNode>("N030");
    Node<engine::CompareFloatNode>("N031").Set("B", 1.0f);
    Node<engine::LogNode>("N032").Set("Prefix", "buttons apart");
    // Makes the lamp's intensity a link target like a variable: N005 writes its 2.0 to P001, and
    // that ends in SetIntensity on the light of O005.
    Property<engine::Light>("P001", "O005", &engine::Light::Intensity,
                            &engine::Light::SetIntensity);
    Nest("G001", chime);

    // The drawer, once.
    Link("O001.On Solved", "N001.In");
    // V001 is the drawer's run-once guard. While it is false the solve goes on to the wait; once
    // true it ends at the log line of N010, so the count, the lamp and the chime are not run
    // again.
    Link("V001", "N001.Bool");
    Link("N001.False", "N002.In");
    Link("N001.True", "N010.In");
    // The drawer's flag is set after the half-second wait, not at the tap, so a lid solve that
    // came during the wait would still take the "lid before drawer" branch. The wait's input block
    // keeps taps out meanwhile.
    Link("N002.After Delay", "N003.Set True");
    Link("N003.Target", "V001");
    Link("N003.Out", "N004.In");
    Link("O003", "N004.Target");
    Link("N004.Out", "N005.In");
    Link("N005.Target", "P001");
    Link("N005.Out", "N006.In");
    Link("V003", "N006.A");
    Link("N006.Result", "V003");
    Link("N006.Out", "N007.In");
    // The second link from N006.Out: the first ends at the "first time" check, this one carries
    // the rest of the drawer's run, through M001 to the stage and the chime. Without it nothing
    // after the count would happen.
    Link("N006.Out", "M001");
    Link("V003", "N007.A");
    Link("N007.Equal", "N008.In");
    Link("M001.Result", "V005");
    Link("M001.Out", "N009.In");
    Link("N009.Target", "V004");
    Link("N009.Out", "G001.Ring");
    Link("G001.External_1", "N029.In");
    Link("N029.Target", "V004");
    Link("N029.Out", "N021.In");
    // The count chooses the switch's output. After the first opening V003 is 1, so Output 1 fires
    // and "switch 1" is logged.
    Link("V003", "N021.Output To Use");
    Link("N021.Output 1", "N022.In");
    Link("N021.Output 2", "N023.In");
    // The lid, after the drawer.
    Link("O002.On Solved", "N011.In");
    // The lid depends on the drawer's flag, not on whether the drawer's button is solved, so a
    // restored save or the developer command satisfies it as well as a tap does.
    Link("V001", "N011.Bool");
    Link("N011.True", "N012.In");
    Link("N011.False", "N016.In");
    Link("V002", "N012.Bool");
    Link("N012.False", "N013.Set True");
    // Unlike the drawer's, this flag is set before the wait. N012.True has no link, so a further
    // solve of the lid ends there without a word.
    Link("N013.Target", "V002");
    Link("N013.Out", "N014.In");
    Link("N014.After Delay", "N015.In");
    Link("N015.Target", "V004");
    Link("N015.Out", "N030.In");
    Link("O001", "N030.A");
    Link("O002", "N030.B");
    // The distance is stored in V007 before N030.Out leads to the comparison that reads it. With
    // the skeleton's row the buttons stand at x 0 and 1.5, so 1.5 is greater than 1.0 and "buttons
    // apart" is logged.
    Link("N030.Distance", "V007");
    Link("N030.Out", "N031.In");
    Link("V007", "N031.A");
    Link("N031.Greater", "N032.In");
    // The developer shortcut.
    Link("O006.Button Name", "V006");
    // The name is compared with "OpenAll" at each press, and any other name stops at N017, whose
    // other outcome is not linked. A match sets both flags directly, so the waits, the count, the
    // stage and the lamp are left alone.
    Link("O006.On Button Pressed", "N017.In");
    Link("V006", "N017.A");
    Link("N017.Same", "N018.Set True");
    Link("N018.Target", "V001");
    Link("N018.Out", "N019.Set True");
    Link("N019.Target", "V002");
    Link("N019.Out", "N020.In");
    // Each enable.
    Link("N024.On Graph Enable", "N025.In");
    Link("N025.Out", "N026.Turn On");
    Link("O005", "N026.Target");
    Link("N026.Out", "N027.In");
    Link("O003", "N027.A");
    Link("O007", "N027.B");
    // The ornament is logged when the two objects differ. Before binding both are none and nothing
    // is logged; later the drawer is an object and the ornament still none, which gives "ornament:
    // (none)".
    Link("N027.Different", "N028.In");
    Link("O007", "N028.Target");
  }
  // A member, so it is already constructed when the constructor body nests it, and it lives as
  // long as the cabinet. It is public because the tests read its ring count.
  SampleChime chime;
};

class SampleCabinetComponent : public engine::GraphComponent {
 public:
  SampleCabinetComponent() : engine::GraphComponent(std::make_unique<SampleCabinet>()) {}
  // The result is dereferenced without a check, which holds because the constructor gives the base
  // a SampleCabinet and nothing else.
  SampleCabinet& Graph() { return *LogicAs<SampleCabinet>(); }
  static void RegisterType(engine::TypeBuilder<SampleCabinetComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

class SampleLevelTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    engine::TypeRegistry::Global().Register<SampleCabinetComponent>("SampleCabinetComponent");
    engine::ScriptMaster::ClearCache();
    // Both definitions must exist before BuildLevel, whose skeleton looks them up by object name
    // while it makes the buttons. The names have to match the bindings O001 and O002.
    Define("Drawer Button", 2);
    Define("Lid Button", 2);
  }
  void TearDown() override {
    engine::ScriptMaster::ClearCache();
    PuzzleTest::TearDown();
  }

  // The game scene, the skeleton of the cabinet graph and the graph with its state saver. With
  // a saved scene it is applied before the first frame, as a load does.
  void BuildLevel(const std::string& saved = std::string()) {
    // Repeated here as well as in SetUp, because a test may build twice with a restart between,
    // and the cache must not carry over from the World before.
    engine::ScriptMaster::ClearCache();
    MakeGameScene();
    // The graph that runs is another SampleCabinet, the one the component creates, so this one may
    // end with the function.
    SampleCabinet shape;  // the binding table the skeleton is made from
    LevelSkeleton skeleton([](const std::string& name) { return Definition(kGameScene, name); });
    skeleton.LeaveOut("Missing Ornament");
    skeleton.Build(game_scene_, shape);
    engine::GameObject* holder = engine::GameObject::CreateIn(game_scene_, "Cabinet Graph");
    component_ = holder->AddComponent<SampleCabinetComponent>();
    saver_ = holder->AddComponent<UScriptStateSaver>();
    lamp_ = skeleton.Find("Lamp")->GetComponent<engine::Light>();
    // Has to come after the component and its saver are added, so that the saved state has
    // something to go to, and before the step, so that the first frame already sees the restored
    // values.
    if (!saved.empty()) LoadGameScene(saved);
    Step();
  }

  Variant Flag(const std::string& name) { return component_->GetVariable(name); }
  // The errors but the start's word on the ornament the scene leaves out on purpose.
  int OtherErrors() {
    // Counts the remaining errors rather than testing for an empty log, since each build is
    // expected to log the one about the ornament.
    int n = 0;
    for (const std::string& line : Logged().Messages(engine::LogLevel::kError))
      if (line.find("finds no object 'Missing Ornament'") == std::string::npos) ++n;
    return n;
  }
  // Needs a living controller, so call it after BuildLevel, whose skeleton makes one if there is
  // none.
  int Blocks() { return CindralController::Instance()->InputBlockCount(); }
  int Lines(const std::string& text) {
    int n = 0;
    for (const std::string& line : Logged().Messages(engine::LogLevel::kInfo))
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
  // Steps until the input blocks are gone; the most blocks seen meanwhile.
  int StepThroughBlocks() {
    // The starting count is included, so a block that is gone after one step is still seen; with
    // no block at the start it returns 0 without stepping. The limit of 120 steps ends the loop if
    // a block is never released, which is why callers also check that Blocks() is 0.
    int most = Blocks();
    for (int i = 0; i < 120 && Blocks() > 0; ++i) {
      Step();
      most = std::max(most, Blocks());
    }
    return most;
  }

  SampleCabinetComponent* component_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  engine::Light* lamp_ = nullptr;
};

TEST_F(SampleLevelTest, TheDeclarationMatchesItsShape) {
  BuildLevel();
  std::string dump = component_->Graph().DescribeStructure();
  // The thirty-two N nodes and the method M001. The nested chime's own nodes are not in these
  // counts: its wait and its two log nodes are missing from the lines checked below.
  EXPECT_NE(dump.find("nodes 33\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("  LogNode x10:"), std::string::npos) << dump;
  EXPECT_NE(dump.find("  WaitNode x2: N002 N014\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("  O001 \"Drawer Button\" kind PuzzleItemButton events "
                      "PuzzleItemSolvedEvent (On Solved, On Unsolved)"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("nested 1\n  G001 SampleChime\n"), std::string::npos) << dump;
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "binding 'O007' finds no object 'Missing Ornament'"));
  EXPECT_EQ(OtherErrors(), 0) << Logged().Dump();
}

TEST_F(SampleLevelTest, RunsThroughTapsSavesHalfWayAndGoesOnInAFreshWorld) {
  BuildLevel();
  // The first enable comes before Start: nothing is bound yet, so both objects read as none.
  EXPECT_EQ(Lines("cabinet enabled"), 1);
  EXPECT_EQ(Lines("ornament: "), 0);
  // The host's "Graph Events" come after its own enable pass, before its nested graph's.
  std::vector<std::string> lines = Logged().Messages(engine::LogLevel::kInfo);
  auto at = [&](const char* text) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
           lines.begin();
  };
  EXPECT_LT(at("cabinet enabled"), at("chime enabled"));
  // Enabling again fires On Graph Enable a second time, now with the bindings resolved, so the
  // ornament comparison can tell the drawer from none.
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  EXPECT_EQ(Lines("ornament: (none)"), 1) << "a missing object reaches its node as none";

  // The drawer: a blocked delay, then its steps, the nested chime (blocked too) and back.
  Tap(LevelSkeleton::ItemPosition(0));
  EXPECT_EQ(Blocks(), 1);
  // The loop stops at the first step without a block, so the drawer's wait must hand over to the
  // chime's within one step; a gap would leave the stage at "drawer" for the checks below.
  EXPECT_EQ(StepThroughBlocks(), 1) << "one block at a time, each let go";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Flag("drawerOpened"), Variant(true));
  EXPECT_EQ(Flag("taps"), Variant(1));
  EXPECT_EQ(Flag("stage"), Variant("chimed"));
  EXPECT_EQ(lamp_->Intensity(), 2.0f);
  EXPECT_EQ(Lines("drawer opened: Drawer"), 1);
  EXPECT_EQ(Lines("first time"), 1);
  EXPECT_EQ(Lines("chime Chime Bell"), 1);
  EXPECT_EQ(Lines("switch 1"), 1);
  EXPECT_EQ(*component_->Graph().chime.VariableValue("rings"), Variant(1));
  // V005 has no exposed name, so it is read from the graph by its id instead of through Flag.
  EXPECT_EQ(*component_->Graph().VariableValue("V005"), Variant(false)) << "the lid was unsolved";

  // Saved half way, restored in a fresh World.
  std::string saved = SavedGameScene();
  Restart();
  // Lines counts from the last clear. Without this the first World's "drawer opened" line would be
  // counted in the check that the drawer's steps do not repeat.
  Logged().Clear();
  BuildLevel(saved);
  EXPECT_EQ(Flag("drawerOpened"), Variant(true));
  EXPECT_EQ(Flag("taps"), Variant(1));
  EXPECT_EQ(Flag("stage"), Variant("chimed"));
  EXPECT_EQ(*component_->Graph().chime.VariableValue("rings"), Variant(1));

  // The lid goes on; the drawer's run-once steps do not repeat.
  Tap(LevelSkeleton::ItemPosition(1));
  EXPECT_EQ(StepThroughBlocks(), 1);
  EXPECT_EQ(Flag("lidOpened"), Variant(true));
  EXPECT_EQ(Flag("stage"), Variant("lid"));
  EXPECT_EQ(Lines("buttons apart"), 1);
  EXPECT_EQ(Lines("drawer opened"), 0);
  EXPECT_EQ(Flag("taps"), Variant(1));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(OtherErrors(), 0) << Logged().Dump();
}

// A skeleton made by one helper and moved into another's keeping still makes its buttons.
TEST_F(SampleLevelTest, AMovedSkeletonStillMakesItsButtons) {
  MakeGameScene();
  SampleCabinet shape;
  std::unique_ptr<LevelSkeleton> skeleton;
  {
    LevelSkeleton made([](const std::string& name) { return Definition(kGameScene, name); });
    // The kind makers were created in the constructor of an object that ends with this block. They
    // work afterwards because they share ownership of the Buttons and do not point back to the
    // skeleton.
    skeleton = std::make_unique<LevelSkeleton>(std::move(made));
  }
  skeleton->LeaveOut("Missing Ornament");
  skeleton->Build(game_scene_, shape);
  engine::GameObject* lid = skeleton->Find("Lid Button");
  ASSERT_NE(lid, nullptr);
  auto* button = lid->GetComponent<PuzzleItemButton>();
  ASSERT_NE(button, nullptr);
  // Shows that the definition lookup came along with the move, not just the button making. The
  // position below shows the same of the item counter: the drawer's button took 0, the lid's takes
  // 1.
  EXPECT_NE(button->StateDefinition(), nullptr);
  EXPECT_EQ(lid->GetTransform()->Position(), LevelSkeleton::ItemPosition(1));
}

// A frame's object that already has its puzzle item, a button or another kind, is used as it
// stands: no second puzzle item, collider or receiver, and it keeps its place.
TEST_F(SampleLevelTest, AnAdoptedObjectWithItsOwnPuzzleItemStandsAsItIs) {
  for (const char* kind : {"PuzzleItemButton", "InventoryItemPickup"}) {
    SCOPED_TRACE(kind);
    engine::Scene* writing = GetWorld().Scenes().CreateEditingScene(std::string("Frame") + kind);
    engine::GameObject* lid = engine::GameObject::CreateIn(writing, "Lid Button");
    lid->GetTransform()->SetPosition({7, 8, 9});
    ASSERT_NE(lid->AddComponent(kind), nullptr);
    SampleCabinet cabinet;
    LevelSkeleton skeleton;
    // Adopting comes before Build, so that the binding "Lid Button" is met by this object.
    skeleton.Adopt(*writing);
    skeleton.WithoutController().Build(writing, cabinet);
    EXPECT_EQ(lid->GetComponents<PuzzleItem>().size(), 1u);
    // The lid was given a bare component and no collider, so a count of zero proves that Make
    // returned before adding its parts.
    EXPECT_EQ(lid->GetComponents<engine::Collider>().size(), 0u);
    EXPECT_EQ(lid->GetTransform()->Position(), engine::Vector3(7, 8, 9));
    engine::GameObject* drawer = skeleton.Find("Drawer Button");
    ASSERT_NE(drawer, nullptr);
    EXPECT_NE(drawer->GetComponent<PuzzleItemButton>(), nullptr) << "a made one still gets its own";
  }
}

TEST_F(SampleLevelTest, TheLidBeforeTheDrawerOnlySaysSo) {
  BuildLevel();
  Tap(LevelSkeleton::ItemPosition(1));
  EXPECT_EQ(Lines("lid before drawer"), 1);
  EXPECT_EQ(Flag("lidOpened"), Variant(false));
  // The solve ends at the log line of N016 and never reaches the lid's wait, so no input block is
  // taken.
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(SampleLevelTest, TheDeveloperCommandOpensEverything) {
  BuildLevel();
  auto* command = engine::ScriptMaster::Find()->GetComponent<DebugMenuEventNode>();
  ASSERT_NE(command, nullptr) << "added by the graph to the script master";
  // The event is raised directly, without a menu. The unknown name runs first to show that a press
  // alone does not open anything.
  command->OnButtonPressed.Invoke(command, DebugMenuEventNode::ButtonArgs{"Nothing"});
  EXPECT_EQ(Flag("drawerOpened"), Variant(false));
  command->OnButtonPressed.Invoke(command, DebugMenuEventNode::ButtonArgs{"OpenAll"});
  EXPECT_EQ(Flag("drawerOpened"), Variant(true));
  EXPECT_EQ(Flag("lidOpened"), Variant(true));
  EXPECT_EQ(Lines("developer: everything open"), 1);
}

// A scene being written never wakes, so the controller's instance cannot say whether one was
// made: a skeleton joining two graphs makes one, and none when told the scene has its own.
TEST_F(SampleLevelTest, AJoiningSkeletonMakesOneControllerOrNone) {
  SampleCabinet cabinet;
  SampleChime chime;
  // Looking at root objects is enough, because Build creates the controller's object directly in
  // the scene without a parent.
  auto controllers = [](engine::Scene* scene) {
    int n = 0;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      n += root->GetComponent<CindralController>() != nullptr;
    return n;
  };
  engine::Scene* writing = GetWorld().Scenes().CreateEditingScene("Writing");
  LevelSkeleton joined;
  joined.Build(writing, cabinet);
  // The instance is still null here, so the skeleton's own controller_made_ flag is what stops a
  // second controller. Two separate skeletons would each make one in such a scene.
  joined.Build(writing, chime);
  EXPECT_EQ(controllers(writing), 1);
  engine::Scene* area = GetWorld().Scenes().CreateEditingScene("Area");
  LevelSkeleton reached;
  reached.WithoutController().Build(area, cabinet);
  EXPECT_EQ(controllers(area), 0);
  EXPECT_EQ(CindralController::Instance(), nullptr);
}

}  // namespace
}  // namespace cindral
