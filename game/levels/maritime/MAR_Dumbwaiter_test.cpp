// The dumbwaiter on its skeleton scene, by itself: the cranks' first steps, their solves by a
// real tap, the completion after the second solve clip, the jolts by face, a save after the
// completion, and the gaps the level may leave.
#include "game/levels/maritime/MAR_Dumbwaiter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraShakeData.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/mechanisms/driven/LeverDrivenAnimation.h"
#include "game/mechanisms/scene/RotationStepTrigger.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using namespace maritime;
using D = MAR_Dumbwaiter;
// Tests wait this long plus 0.1 s, 0.6 s in all, to be past a clip's end.
constexpr float kClipSeconds = 0.5f;

// Builds the level's objects from the graph's own bindings, adds what each kind needs, and offers
// helpers that raise the machines' events, tap cranks and read back the results.
class MarDumbwaiterTest : public testing::MaritimeGraphTest {
 protected:
  // shape may alter the skeleton, for example leave an object out, before anything is built from
  // it. A non-empty saved text is loaded over the new scene during the build.
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string()) {
    // The definitions come before the skeleton, whose callback looks them up by object name. The
    // shared item begins disabled and the replaced one active, so the completion has to change
    // both.
    for (const char* crank : D::kCranks) Define(crank, PuzzleItem::kActive);
    Define(D::kReplaced, PuzzleItem::kActive);
    Define(kDumbwaiterSharedItem, PuzzleItem::kDisabled);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kControllerObject);  // the game's own
    // The machines' reports are raised by the tests.
    skeleton_->Kind("RotationStepTrigger", [](engine::GameObject& object) {
      object.AddComponent<RotationStepTrigger>()->SetEnabled(false);
    });
    skeleton_->Kind("LeverDrivenAnimation", [](engine::GameObject& object) {
      object.AddComponent<LeverDrivenAnimation>()->SetEnabled(false);
    });
    skeleton_->Kind("Animation", [this](engine::GameObject& object) {
      // The four animated objects share one kind, so the name decides which clip each receives.
      // Names from either list match just one k.
      for (int k = 0; k < 2; ++k) {
        if (object.Name() == D::kFirstTurnObjects[k])
          GiveClip(&object, D::kFirstTurnClips[k], kClipSeconds);
        if (object.Name() == D::kSolveObjects[k]) GiveClip(&object, D::kSolveClips[k], kClipSeconds);
      }
      object.AddComponent<AnimationSaver>();
    });
    skeleton_->Kind("VisibilityController", [](engine::GameObject& object) {
      object.AddComponent<VisibilityController>();
      // Only these two have their puzzle state set by the completion, so only they get a button
      // with a definition; the two swap objects just change visibility.
      if (object.Name() == D::kReplaced || object.Name() == kDumbwaiterSharedItem) {
        object.AddComponent<engine::BoxCollider>();
        object.AddComponent<PuzzleItemButton>()->SetStateDefinition(
            Definition(kGameScene, object.Name()));
      }
    });
    skeleton_->Kind("Face", [](engine::GameObject& object) { MakeFaceOn(object); });
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<MAR_DumbwaiterComponent, MAR_Dumbwaiter>(
        *skeleton_, [&](engine::GameObject&) {
          // The graph finds the controller by object name, so this name decides whether its two
          // controller bindings resolve.
          controller_->GetGameObject()->SetName(controller_elsewhere_ ? "ElsewhereController"
                                                                      : kControllerObject);
          auto* helper = driver_->GetGameObject()->AddComponent<CameraShakeHelper>();
          shake_.SetName(kSharedShake);
          // Both curves stay at 1 from time 0 to 1, so the magnitude read from the driver is the
          // node's own figure, such as 0.085, at whatever moment it is sampled.
          shake_.speed_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
          shake_.magnitude_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
          helper->SetShakes({&shake_});
          if (!saved.empty()) LoadGameScene(saved);
        });
    ArrangeButtons(*skeleton_);
    Step();
  }

  PuzzleItemButton* Crank(int k) const { return Item<PuzzleItemButton>(D::kCranks[k]); }
  engine::Animation* Clip(const char* object) const {
    return skeleton_->Find(object)->GetComponent<engine::Animation>();
  }
  bool Playing(const char* object) const { return Clip(object)->IsPlaying(); }
  // Raises the crank's step event by hand, with the crank as its sender, then runs a frame so that
  // the graph's response can be seen.
  void StepOnce(int k) {
    engine::GameObject* crank = skeleton_->Find(D::kCranks[k]);
    crank->GetComponent<RotationStepTrigger>()->Stepped.Invoke(crank);
    Step();
  }
  // Goes through a real tap at the crank's position rather than setting the state, so a frozen
  // crank doesn't respond to it.
  void Solve(int k) {
    Tap(Crank(k)->GetTransform()->Position());
    Step();
  }
  bool Visible(const char* object) const {
    return skeleton_->Find(object)->GetComponent<VisibilityController>()->IsVisible();
  }
  LeverDrivenAnimation* Mechanism() const { return Item<LeverDrivenAnimation>(D::kMechanism); }
  // The magnitude of the shake a report gives, 0 for none.
  float ShakeOn(bool arrived) {
    Step(60);  // any shake before has ended
    engine::GameObject* car = Mechanism()->GetGameObject();
    (arrived ? Mechanism()->Arrived : Mechanism()->Departed).Invoke(car);
    Step();
    return driver_->IsShaking() ? driver_->noise_magnitude : 0.0f;
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  MAR_DumbwaiterComponent* component_ = nullptr;
  // The shake helper is given this object's address, so it lives in the fixture and not inside
  // Build.
  CameraShakeData shake_;
  // Takes effect only when set before Build, which reads it while naming the controller object.
  bool controller_elsewhere_ = false;
};

TEST_F(MarDumbwaiterTest, TheGraphHasItsNodeTableAndPollsItsFourSavedAnimations) {
  // The graph is inspected without a scene, as the constructor alone settles its structure. The 28
  // nodes are N001 to N022 plus six method steps, and the 21 bindings are O001 to O019 plus the
  // two face variables. The eight scene events are three for each crank and two for the mechanism.
  MAR_Dumbwaiter graph;
  const std::string dump = Structure(graph);
  ExpectLines(
      dump,
      {"nodes 28\n", "  PlaySavedAnimationNode x4: N001 N002 N003 N004\n",
       "  SetPuzzleStateNode x4: N005 N006 N007 N008\n", "  ToggleComponentNode x2: N009 N010\n",
       "  ToggleVisibilityNode x1: N011\n", "  SetBoolNode x2: N012 N013\n",
       "  CompareBoolNode x4: N014 N015 N016 N017\n", "  CameraShakeNode x2: N018 N019\n",
       "  CompareGameObjectsNode x2: N020 N021\n", "  LogNode x1: N022\n",
       "  MethodStepNode x6: M001 M002 M003 M004 M005 M006\n", "bindings 21\n",
       "  O003 \"MAR_DumbwaiterCrankA\" kind RotationStepTrigger events RotationStepTrigger "
       "(Stepped)\n",
       "  O004 \"MAR_DumbwaiterCrankA\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved, On Unsolved)\n",
       "  O017 \"MAR_DumbwaiterCar\" kind LeverDrivenAnimation events LeverDrivenAnimation "
       "(Departed, Arrived)\n",
       "  Latch1 bool false exposed Latch1\n", "  Latch2 bool false exposed Latch2\n",
       "external output X001 \"External_1\"\n", "per frame: N001 N002 N003 N004\n",
       "subscriptions: node events 13, scene events 8, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarDumbwaiterTest, EachCranksFirstStepPlaysItsClipOnceAndSetsItsLatch) {
  Build();
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    StepOnce(k);
    EXPECT_TRUE(Playing(D::kFirstTurnObjects[k]));
    EXPECT_FALSE(Playing(D::kFirstTurnObjects[1 - k])) << "only its own";
    EXPECT_EQ(Blocks(), 0) << "the first-turn clip does not block";
    // After 0.6 s the 0.5 s clip is over, so if it were playing after the next step it could only
    // have been started again.
    StepSeconds(kClipSeconds + 0.1f);
    StepOnce(k);
    EXPECT_FALSE(Playing(D::kFirstTurnObjects[k])) << "not again";
  }
  EXPECT_TRUE(component_->GetLatch1());
  EXPECT_TRUE(component_->GetLatch2());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarDumbwaiterTest, TheCompletionRunsOnceAfterTheSecondSolveClip) {
  Build();
  Solve(0);
  ASSERT_TRUE(Crank(0)->IsSolved());
  EXPECT_FALSE(Crank(0)->IsActive()) << "frozen";
  EXPECT_FALSE(skeleton_->Find(D::kCranks[0])->GetComponent<TouchInterface>()->Enabled());
  EXPECT_TRUE(Playing(D::kSolveObjects[0]));
  // One block is held while the solve clip plays, and the check after the wait shows that it is
  // released.
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(kClipSeconds + 0.1f);
  EXPECT_EQ(Blocks(), 0);
  // Crank 1 is still unsolved when this clip ends, so the check stops at its False side and the
  // replaced item stays visible.
  EXPECT_TRUE(Visible(D::kReplaced)) << "one crank is not enough";
  EXPECT_FALSE(Item<PuzzleItem>(kDumbwaiterSharedItem)->IsActive());

  Solve(1);
  ASSERT_TRUE(Crank(1)->IsSolved());
  EXPECT_TRUE(Visible(D::kReplaced)) << "not on the solve, after its clip";
  StepSeconds(kClipSeconds + 0.1f);
  EXPECT_FALSE(Visible(D::kReplaced));
  // The shared item is visible in the skeleton from the start, so the same toggle that hides the
  // others hides it too, although it becomes active.
  EXPECT_FALSE(Visible(kDumbwaiterSharedItem)) << "flipped, as the level toggles it";
  EXPECT_FALSE(Visible(D::kSwapObjects[0]));
  EXPECT_FALSE(Visible(D::kSwapObjects[1]));
  EXPECT_FALSE(Item<PuzzleItem>(D::kReplaced)->IsActive());
  EXPECT_TRUE(Item<PuzzleItem>(kDumbwaiterSharedItem)->IsActive());
  // Solved cranks are disabled: no tap reaches them, nothing runs again.
  Solve(0);
  Solve(1);
  StepSeconds(1.0f);
  // A second completion would flip this object back to visible, so its staying hidden shows that
  // the toggle ran just once.
  EXPECT_FALSE(Visible(D::kSwapObjects[0]));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarDumbwaiterTest, TheStartJoltPlaysEverywhereTheStopJoltOnlyAtTheTwoViewingFaces) {
  Build();
  struct Case {
    const char* face;  // where the camera stands
    float departed;
    float arrived;
  };
  const Case cases[] = {
      {D::kViewingFaces[0], D::kLightMagnitude, D::kStrongMagnitude},
      {D::kViewingFaces[1], D::kLightMagnitude, D::kStrongMagnitude},
      {nullptr, D::kLightMagnitude, 0.0f},  // the game's own desk face
  };
  // Each face is tried with a departure and then an arrival. The light shake, 0.085, is expected
  // at every face; the strong one, 0.13, only at the two viewing faces, and 0 at the desk.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face != nullptr ? c.face : "desk");
    controller_->SetCurrentFace(c.face != nullptr ? skeleton_->Find(c.face) : desk_->GetGameObject());
    Step(2);
    EXPECT_NEAR(ShakeOn(false), c.departed, 1e-4f);
    EXPECT_NEAR(ShakeOn(true), c.arrived, 1e-4f);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the completion, restored in a fresh World: the states, visibility and latches are
// the scene's and the host saver's business; nothing of the completion runs again.
TEST_F(MarDumbwaiterTest, TheCompletionComesBackFromASaveAndNothingRunsAgain) {
  Build();
  Solve(0);
  // The first clip has to end before the second tap, because input is blocked while it plays.
  StepSeconds(kClipSeconds + 0.1f);
  Solve(1);
  StepSeconds(kClipSeconds + 0.1f);
  ASSERT_TRUE(Item<PuzzleItem>(kDumbwaiterSharedItem)->IsActive());
  // The save is taken only after the assertion above has shown that the completion ran, so the
  // restored scene starts from the finished state.
  const std::string saved = SavedGameScene();
  Again();
  Build(nullptr, saved);
  StepSeconds(1.0f);
  EXPECT_FALSE(Crank(0)->IsActive());
  EXPECT_FALSE(Crank(1)->IsActive());
  EXPECT_TRUE(Item<PuzzleItem>(kDumbwaiterSharedItem)->IsActive());
  EXPECT_FALSE(Item<PuzzleItem>(D::kReplaced)->IsActive());
  // A repeated solve chain would show as a playing clip or a held block. A repeated completion
  // would act on items whose states are checked above.
  EXPECT_FALSE(Playing(D::kSolveObjects[0]));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A missing controller object ends the stop jolt's chain at its read, with an error naming the
// graph and the step; a missing second crank ends the first crank's check there.
TEST_F(MarDumbwaiterTest, EachMissingObjectEndsOnlyItsOwnChain) {
  controller_elsewhere_ = true;
  Build();
  // The camera stands at a viewing face, where an arrival would normally shake it, so the zero
  // below comes from the missing controller and not from the face.
  controller_->SetCurrentFace(skeleton_->Find(D::kViewingFaces[0]));
  Step(2);
  EXPECT_NEAR(ShakeOn(true), 0.0f, 1e-4f);
  EXPECT_NEAR(ShakeOn(false), D::kLightMagnitude, 1e-4f) << "the start jolt needs no controller";
  // The chain stops at M005 and never gets to M006, so two unresolved controller bindings still
  // give a single error. The departure has no controller step and adds none.
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'MAR_Dumbwaiter': step 'M005'"))
      << Logged().Dump();

  Again();
  controller_elsewhere_ = false;
  // Crank 0 keeps its whole solve chain. Only the check after its clip needs crank 1: M004 has no
  // object to read, reports one error and stops before the completion, so the replaced item stays
  // visible.
  Build([](LevelSkeleton& skeleton) { skeleton.LeaveOut(D::kCranks[1]); });
  Solve(0);
  StepSeconds(kClipSeconds + 0.1f);
  EXPECT_TRUE(Visible(D::kReplaced));
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'MAR_Dumbwaiter': step 'M004'"))
      << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
