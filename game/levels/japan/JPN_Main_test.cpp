// The Japanese area's main graph on the skeleton of its nested graphs' bindings: its structure,
// the lifecycle it passes on (registration, a switch off and on, a version mismatch), and the
// nested graphs' exposed variables kept by the one state saver beside its component and restored
// each to its own graph in a fresh World.
#include "game/levels/japan/JPN_Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/levels/japan/JapanData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"

namespace cindral::levels {
namespace {

// The main graph built for a runtime it was not generated for.
class StaleMainComponent : public engine::GraphComponent {
 public:
  StaleMainComponent() : engine::GraphComponent(std::make_unique<JPN_Main>(), "0.0.0-stale") {}
  static void RegisterType(engine::TypeBuilder<StaleMainComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

class JpnMainTest : public testing::JapanGraphTest {
 protected:
  void SetUp() override {
    JapanGraphTest::SetUp();
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find("StaleMainComponent") == nullptr)
      registry.Register<StaleMainComponent>("StaleMainComponent");
  }

  // The saved game scene is applied before the first frame, as an area's restore comes before
  // the dragon's first slider test and its area-loaded event.
  template <class C = JPN_Main_Component>
  C* Build(const std::string& saved = std::string()) {
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(japan::kControllerObject);
    C* component = BuildGraph<C, JPN_Main>(*skeleton_, [&](engine::GameObject& holder) {
      controller_->GetGameObject()->SetName(japan::kControllerObject);
      saver_ = holder.AddComponent<UScriptStateSaver>();
      if (!saved.empty()) LoadGameScene(saved);
    });
    Step();
    return component;
  }
  // The handlers on the scene's puzzle and touch events, the graphs' among them.
  int SceneHandlers() const {
    int n = 0;
    for (const std::string& name : skeleton_->Made()) {
      engine::GameObject* object = skeleton_->Find(name);
      if (object == nullptr) continue;
      if (auto* item = object->GetComponent<PuzzleItem>())
        n += item->OnSolved.Count() + item->OnUnSolved.Count() + item->LockedTouch.Count();
      if (auto* relay = object->GetComponent<PuzzleItemSolvedEvent>())
        n += relay->OnSolved.Count() + relay->OnUnsolved.Count();
      if (auto* touch = object->GetComponent<TouchInterface>())
        n += touch->TouchStarted.Count() + touch->TouchMoved.Count() + touch->TouchEnded.Count();
    }
    return n;
  }
  int EmptyLines() {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message.empty()) ++n;
    return n;
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  UScriptStateSaver* saver_ = nullptr;
};

TEST_F(JpnMainTest, TheGraphHasNoNodesOfItsOwnAndNestsTheShelvesThePagodaBoxAndTheDragon) {
  JPN_Main graph;
  std::string dump = Structure(graph);
  ExpectLines(dump, {"nodes 0\n", "bindings 0\n", "variables 0\n",
                     "nested 3\n  G001 JPN_Shelves\n  G002 JPN_PagodaBox\n  G003 JPN_Dragon\n",
                     "links 0\n", "per frame: G001 G002 G003\n",
                     "subscriptions: node events 0, scene events 0, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Started with the host, switched off with it, and on again with each nested graph's scene
// subscriptions made once more, not twice; the play writes no empty log line.
TEST_F(JpnMainTest, TheNestedGraphsStartStopAndStartAgainWithTheHostSubscribingOnce) {
  JPN_Main_Component* component = Build();
  JPN_Main* graph = component->Graph();
  ASSERT_NE(graph, nullptr);
  EXPECT_TRUE(graph->IsRegistered());
  EXPECT_TRUE(graph->Shelves().IsRegistered());
  EXPECT_TRUE(graph->Dragon().IsRegistered());
  Step(30);
  const int started = SceneHandlers();
  EXPECT_GT(started, 0);

  component->GetGameObject()->SetActive(false);
  EXPECT_FALSE(graph->Shelves().IsRegistered());
  EXPECT_FALSE(graph->Dragon().IsRegistered());
  EXPECT_LT(SceneHandlers(), started) << "the nested graphs' handlers removed";
  component->GetGameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(graph->Shelves().IsRegistered());
  EXPECT_TRUE(graph->Dragon().IsRegistered());
  EXPECT_EQ(SceneHandlers(), started) << "each subscribed once again";
  component->GetGameObject()->SetActive(false);
  component->GetGameObject()->SetActive(true);
  Step(30);
  EXPECT_EQ(SceneHandlers(), started);
  EXPECT_EQ(EmptyLines(), 0) << Logged().Dump();
}

// A version mismatch drops the logic: neither nested graph starts, and one error says so.
TEST_F(JpnMainTest, AVersionMismatchLeavesAllUnstartedWithOneError) {
  skeleton_ = std::make_unique<LevelSkeleton>(
      [](const std::string& name) { return Definition(kGameScene, name); });
  skeleton_->LeaveOut(japan::kControllerObject);
  JPN_Main shape;
  MakeGame();
  skeleton_->Build(game_scene_, shape);
  Step();
  Logged().Clear();
  const int before = SceneHandlers();
  auto* stale =
      engine::GameObject::CreateIn(game_scene_, "Graphs")->AddComponent<StaleMainComponent>();
  Step(10);
  EXPECT_EQ(stale->Logic(), nullptr);
  EXPECT_EQ(SceneHandlers(), before) << "no graph subscribed";
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
}

// The nested graphs' exposed variables, each given its own values, go through the save system
// and come back each to its own graph through the one saver beside the host.
TEST_F(JpnMainTest, TheOneSaverKeepsEachNestedGraphsVariablesUnderItsOwnLabel) {
  JPN_Main* graph = Build()->Graph();
  ASSERT_NE(graph, nullptr);
  Step(10);
  const bool dragon_values[JPN_Dragon::kFlagCount] = {false, true, false, true, true, false, true};
  for (int k = 0; k < JPN_Dragon::kFlagCount; ++k)
    graph->Dragon().SetFlag(JPN_Dragon::kFlags[k], dragon_values[k]);
  graph->Shelves().SetOpenFlag(true);
  graph->Shelves().SetItem1FinishedFlag(false);
  graph->Shelves().SetCounter(3);
  graph->PagodaBox().SetFinalItemRevealed(true);
  std::string saved = SavedGameScene();

  Again();
  graph = Build(saved)->Graph();
  ASSERT_NE(graph, nullptr);
  for (int k = 0; k < JPN_Dragon::kFlagCount; ++k)
    EXPECT_EQ(graph->Dragon().Flag(JPN_Dragon::kFlags[k]), dragon_values[k])
        << JPN_Dragon::kFlags[k];
  EXPECT_TRUE(graph->Shelves().OpenFlag());
  EXPECT_FALSE(graph->Shelves().Item1FinishedFlag());
  EXPECT_EQ(graph->Shelves().Counter(), 3);
  EXPECT_TRUE(graph->PagodaBox().FinalItemRevealed());
  EXPECT_FALSE(graph->PagodaBox().PagodaObject().PartOnePlaced());
  Step(120);
  EXPECT_EQ(Blocks(), 0) << "no one-shot flow replays";
  EXPECT_EQ(graph->Shelves().Counter(), 3);
  for (int k = 0; k < JPN_Dragon::kFlagCount; ++k)
    EXPECT_EQ(graph->Dragon().Flag(JPN_Dragon::kFlags[k]), dragon_values[k])
        << JPN_Dragon::kFlags[k];
}

}  // namespace
}  // namespace cindral::levels
