// The foyer graph where its scene or its neighbours fall short: a controller that appears late,
// a handler that throws inside the per-frame checks, the eyepiece reaction switched on before
// there is an eyepiece, and a held delay started again.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/vscript/GraphTable.h"
#include "game/core/CindralController.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"

namespace cindral::levels {
namespace {

using FoyerFaultsTest = testing::FoyerAreaTest;

// While the controller's object is missing its name is looked up once a frame and nothing is
// subscribed; the frame it appears the area-left handler is added once and the lookups stop.
TEST_F(FoyerFaultsTest, AControllerThatAppearsLateIsLookedUpOnceAFrameAndSubscribedOnce) {
  int lookups = 0;
  BuildFoyer(
      std::string(), [&](LevelSkeleton&) { controller_->GetGameObject()->SetName("NotYetNamed"); },
      [&] {
        component_->Graph()->SetNameLookup([&](const std::string& name) {
          if (name == LevelSkeleton::kControllerObject) ++lookups;
          return CindralController::FindNamedObject(name);
        });
      });
  const int base = controller_->SubLevelUnloaded.Count();
  lookups = 0;
  Step(5);
  EXPECT_EQ(lookups, 5);
  EXPECT_EQ(controller_->SubLevelUnloaded.Count(), base);
  controller_->GetGameObject()->SetName(LevelSkeleton::kControllerObject);
  Step();
  EXPECT_EQ(controller_->SubLevelUnloaded.Count(), base + 1);
  lookups = 0;
  Step(5);
  EXPECT_EQ(lookups, 0);
  EXPECT_EQ(controller_->SubLevelUnloaded.Count(), base + 1);
  hint_text_->ShowText(Text(13), Text(14), 0.0f);
  controller_->SubLevelUnloaded.Invoke(controller_, SubLevelEventArgs{"Garden"});
  EXPECT_EQ(Line(), "");
}

// A throw inside the first clip's end is logged and ends that chain; the later clips' checks of
// the same frame still run and lead on.
TEST_F(FoyerFaultsTest, AThrowInOnePerFrameCheckLeavesTheOthersOfThatFrameRunning) {
  BuildFoyer();
  ItemOf(104)->SetState(PuzzleItem::kDisabled);
  auto* slider = Component<PuzzleItemSlider>(20);
  ASSERT_NE(slider, nullptr);
  slider->SetGravityScale(0.0f);
  auto* first = graph_->NodeAs<PlaySavedAnimationNode>("Anim01");
  ASSERT_NE(first, nullptr);
  first->Finished.Add([](engine::Object*, const engine::EventArgs&) {
    throw std::runtime_error("a broken listener");
  });
  // Two clips of one length started together end in one frame.
  ASSERT_TRUE(graph_->Table()->RunInput("Anim01", "In"));
  ASSERT_TRUE(graph_->Table()->RunInput("Anim03", "In"));
  ASSERT_TRUE(StepUntil([&] { return !Playing(8, 4); }, 60));
  EXPECT_FALSE(Playing(16, 10)) << "the same frame";
  Step();  // the checks see the clips' end
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Anim01"));
  EXPECT_EQ(StateOf(104), PuzzleItem::kActive) << "the graph's own handler ran first";
  EXPECT_EQ(slider->GravityScale(), 1.0f) << "the later check led on";
  EXPECT_EQ(Blocks(), 0);
}

// The eyepiece reaction switched on without an eyepiece warns and stays off; switched on again
// once there is one, it listens once, however often it is switched on.
TEST_F(FoyerFaultsTest, TheEyepieceReactionSwitchedOnBeforeTheEyepieceListensOnceLater) {
  BuildFoyer();
  engine::Destroy(goggles_->GetGameObject());
  Step();
  ASSERT_EQ(GogglesController::Instance(), nullptr);
  auto* reactive = Component<GogglesReactiveBase>(61);
  ASSERT_NE(reactive, nullptr);
  reactive->SetNormalFace(desk_);
  Logged().Clear();
  ASSERT_TRUE(graph_->Table()->RunInput("ReactiveOnEnable01", "In"));
  EXPECT_FALSE(reactive->IsListening());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 1) << Logged().Dump();

  auto* goggles =
      engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
  Step();
  const int before = goggles->Activated.Count();
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(graph_->Table()->RunInput("ReactiveOnEnable01", "In"));
  EXPECT_TRUE(reactive->IsListening());
  EXPECT_EQ(goggles->Activated.Count(), before + 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A held delay started again keeps its one block and counts down from the restart.
TEST_F(FoyerFaultsTest, AHeldDelayStartedAgainKeepsOneBlockUntilItsNewEnd) {
  BuildFoyer();
  ASSERT_TRUE(graph_->Table()->RunInput("Delay22", "In"));
  StepSeconds(2.0f);
  ASSERT_TRUE(graph_->Table()->RunInput("Delay22", "In"));
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(2.0f);
  EXPECT_EQ(Blocks(), 1) << "2.5 s from the restart";
  StepSeconds(0.6f);
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
