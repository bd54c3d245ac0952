// The foyer graph where its scene or its neighbours fall short: a controller that appears late,
// a handler that throws inside the per-frame checks, the eyepiece reaction switched on before
// there is an eyepiece, and a held delay started again.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/vscript/GraphTable.h"
#include "game/camera/Face.h"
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

// A cutscene object without its cutscene: the trigger warns once, nothing plays, its end's
// reaction never runs and input stays free.
TEST_F(FoyerFaultsTest, AMissingCutsceneIsLoggedOnceAndLeavesTheInputFree) {
  struct Case {
    const char* what;
    int cutscene;
    int untouched;  // a state the cutscene's end would set
    int before;
  };
  const Case kCases[] = {{"after the forward clip", 71, 129, PuzzleItem::kDisabled},
                         {"in stage 3", 69, 45, PuzzleItem::kDisabled}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    BuildFoyer(std::string(), [&](LevelSkeleton& s) { s.WithoutComponent(Name(c.cutscene)); });
    ItemOf(c.untouched)->SetState(c.before);
    Logged().Clear();
    if (c.cutscene == 71) {
      TakePickup(122);
    } else {
      ItemOf(143)->ItemSolved();
      PushButton(211);
    }
    StepSeconds(3.0f);
    EXPECT_FALSE(controller_->IsCutscenePlaying());
    const std::string dump = Logged().Dump();
    int warned = 0;
    for (size_t at = dump.find("Trigger Cutscene"); at != std::string::npos;
         at = dump.find("Trigger Cutscene", at + 1))
      ++warned;
    EXPECT_EQ(warned, 1) << dump;
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "has no cutscene")) << dump;
    EXPECT_EQ(Errors(), 1) << dump;
    EXPECT_EQ(StateOf(c.untouched), c.before);
    EXPECT_EQ(Blocks(), 0);
    // Kept as the chain is: the HUD hidden before the clip is shown again only by the
    // cutscene's end.
    if (c.cutscene == 71) {
      EXPECT_FALSE(hud_buttons_->BlocksRaycasts());
    }
    Again();
  }
}

// A missing clip of the second item or of the reveal: one error naming it, its end's reaction
// lost, the rest of the chain and the input as they would be.
TEST_F(FoyerFaultsTest, AMissingClipOfTheSecondItemOrTheRevealIsLoggedOnce) {
  // The second item's clip: the camera still moves, the checkpoint after the clip is lost.
  BuildFoyer(std::string(), nullptr,
             [this] { Component<engine::Animation>(118)->RemoveClip(Text(30)); });
  TakePickup(105);
  Hold(Text(2), Text(1));
  DropOn(Text(2), testing::kSecondReceiverAt);
  StepSeconds(3.0f);
  StepUntilIdleCamera();
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, Text(30)));
  EXPECT_EQ(controller_->CurrentFace(), Component<Face>(119));
  EXPECT_FALSE(Checkpointed(Text(7)));
  EXPECT_EQ(Blocks(), 0);
  Again();

  // The reveal's clip: nothing is swapped and no message comes.
  BuildFoyer(std::string(), nullptr,
             [this] { Component<engine::Animation>(115)->RemoveClip(Text(25)); });
  Component<VisibilityController>(113)->SetVisibleForReason(false, VisibilityReason::kScript);
  TakePickup(116);
  StepSeconds(2.0f);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Flag(Foyer::kFaceTextPending)) << "the step before the clip ran";
  EXPECT_FALSE(Visible(113));
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Blocks(), 0);
}

// The graph disabled at any moment of the second item's sequence or of the message face's
// gives every block back: the pauses, the clip and the camera moves.
TEST_F(FoyerFaultsTest, ADisableDuringTheSecondItemOrTheMessagesGivesTheInputBack) {
  const float kAfterDrop[] = {0.2f, 0.5f, 1.2f, 1.6f};
  for (float after : kAfterDrop) {
    SCOPED_TRACE(std::to_string(after) + " s after the drop");
    BuildFoyer();
    TakePickup(105);
    Hold(Text(2), Text(1));
    DropOn(Text(2), testing::kFirstReceiverAt);
    StepSeconds(after);
    ASSERT_GT(Blocks(), 0);
    component_->SetEnabled(false);
    StepSeconds(3.0f);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
  // Between the two messages, and on the way to the last face.
  for (bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "moving on" : "between the messages");
    BuildFoyer();
    controller_->FocusOnFaceSimple(Find(184));
    Dismiss();
    if (moving) Dismiss();
    ASSERT_GT(Blocks(), 0);
    component_->SetEnabled(false);
    StepSeconds(3.0f);
    StepUntilIdleCamera();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
