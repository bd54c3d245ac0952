// The foyer graph on its skeleton scene: its switches kept by the state saver beside it across
// a fresh World, the developer commands, the area-left event and the scene handlers that a
// disable removes and an enable restores once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/CindralController.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerTestSupport.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/rendering/QMPostFXStack.h"

namespace cindral::levels {
namespace {

class FoyerRunTest : public testing::FoyerGraphTest {
 protected:
  // The game with the foyer's skeleton and its component, the saver beside it, and a saved
  // state applied before the graph's first frame when one is given.
  void Build(const std::string& saved = std::string()) {
    // Every object may be a puzzle item: each gets its state definition, active.
    for (int o = Foyer::kFirstObject; o < Foyer::kLastObject; ++o)
      Define(Foyer::ObjectName(o), PuzzleItem::kActive);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut("Inventory");
    skeleton_->LeaveOut(LevelSkeleton::kControllerObject);
    component_ = BuildGraph<FoyerComponent, Foyer>(*skeleton_, [&](engine::GameObject& holder) {
      controller_->GetGameObject()->SetName(LevelSkeleton::kControllerObject);
      holder.AddComponent<UScriptStateSaver>();
      if (!saved.empty()) LoadGameScene(saved);
    });
    ASSERT_NE(component_->Graph(), nullptr);
  }

  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    master->GetComponent<DebugCommandEventNode>()->Fire(text);
  }
  bool Shown(int o) const {
    return skeleton_->Find(Foyer::ObjectName(o))->GetComponent<VisibilityController>()->IsVisible();
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  FoyerComponent* component_ = nullptr;
};

TEST_F(FoyerRunTest, BothSwitchesComeBackFromASaveInAFreshWorld) {
  Build();
  EXPECT_FALSE(component_->GetVariable(Foyer::kFaceTextPending).AsBool());
  component_->SetVariable(Foyer::kFaceTextPending, engine::Variant(true));
  component_->SetVariable(Foyer::kMessageFaceShown, engine::Variant(true));
  std::string saved = SavedGameScene();
  RestartGame({});
  Build(saved);
  EXPECT_TRUE(component_->GetVariable(Foyer::kFaceTextPending).AsBool());
  EXPECT_TRUE(component_->GetVariable(Foyer::kMessageFaceShown).AsBool());
}

TEST_F(FoyerRunTest, OnlyTheTwoCommandTextsDoAnything) {
  Build();
  Command("no such command");
  for (const char* variable : {"debugCommand1", "debugCommand2", "debugCommand3"})
    EXPECT_EQ(component_->GetVariable(variable).AsString(), "no such command") << variable;
  EXPECT_TRUE(Shown(52));
  EXPECT_TRUE(Shown(50));
  auto* stack = skeleton_->Find(Foyer::ObjectName(195))->GetComponent<QMPostFXStack>();
  ASSERT_NE(stack, nullptr);
  stack->SetFeatures(false, true, true, true, true);

  Command(Foyer::Text(45));  // hides the two objects ahead of the cutscene
  EXPECT_FALSE(Shown(52));
  EXPECT_FALSE(Shown(50));
  EXPECT_FALSE(stack->BloomOn());

  Command(Foyer::Text(53));  // bloom alone
  EXPECT_TRUE(stack->BloomOn());
  EXPECT_FALSE(stack->SaturationOn());
  EXPECT_FALSE(stack->VignettingOn());
  EXPECT_FALSE(stack->FisheyeOn());
  EXPECT_FALSE(stack->ChromaticAberrationOn());
}

TEST_F(FoyerRunTest, ADisableTakesTheSceneAndSharedHandlersAndAnEnableGivesThemBackOnce) {
  Build();
  engine::GameObject* master = engine::ScriptMaster::Find();
  auto* commands = master->GetComponent<DebugCommandEventNode>();
  const int area_left = controller_->SubLevelUnloaded.Count();
  EXPECT_EQ(commands->Fired.Count(), 3) << "three subscriptions on one event node";
  component_->SetEnabled(false);
  EXPECT_EQ(commands->Fired.Count(), 0);
  EXPECT_EQ(controller_->SubLevelUnloaded.Count(), area_left - 1);
  component_->SetEnabled(true);
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(commands->Fired.Count(), 3);
  EXPECT_EQ(controller_->SubLevelUnloaded.Count(), area_left);
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
