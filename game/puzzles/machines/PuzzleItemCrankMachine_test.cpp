// The crank machine: the crank's per-frame step, the loop scrubbed until the selector is set,
// the main clip run forwards and backwards to the solve, the final clip held, the carrier and
// its tokens following the selector behind the gate, and a segment without a stop.
#include "game/puzzles/machines/PuzzleItemCrankMachine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;
using SegmentArgs = PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs;

// Puts a real crank, selector and gate around the machine under test, so that the tests act on
// those items and read the result from the machine, its clips and the carrier.
class PuzzleItemCrankMachineTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // All four items are defined as active before the scene is made, so none of them starts out
    // disabled.
    for (const char* name : {"Machine", "Crank", "Selector", "Gate"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
  }

  // Builds and wires everything, then runs one frame. The setters must come before that closing
  // Step, because the machine sets up its clips and states in its first frame from what it holds
  // by then.
  void Make() {
    crank_ = MakeItem<PuzzleItemRotatable>("Crank", {-3, 0, 10});
    selector_ = MakeItem<PuzzleItemRotateBetweenPointsWithSegments>("Selector", {3, 0, 10});
    selector_->SetSegmentCount(2);
    gate_ = MakeItem<PuzzleItemEmpty>("Gate", {0, 3, 10});
    machine_ = MakeItem<PuzzleItemCrankMachine>("Machine", {0, 0, 30});
    engine::GameObject* object = machine_->GetGameObject();
    // Each part is the target of one clip's curve path, so a part's movement shows the effect of
    // that clip alone.
    for (const char* part : {"Arm", "Lid", "Wheel", "Flag"})
      engine::GameObject::Create(part, machine_->GetTransform());
    animation_ = object->AddComponent<engine::Animation>();
    animation_->SetPlayAutomatically(false);
    main_ = Clip("Main", "Arm", 2.0f);
    final_ = Clip("Final", "Lid", 1.0f);
    loop_ = Clip("Loop", "Wheel", 1.0f);
    extra_ = Clip("Extra", "Flag", 1.0f);
    carrier_ = engine::GameObject::CreateIn(game_scene_, "Carrier")->GetTransform();
    carrier_->SetPosition({0, 2, 0});
    for (int i = 0; i < 2; ++i) {
      engine::Transform* stop =
          engine::GameObject::CreateIn(game_scene_, "Stop" + std::to_string(i))->GetTransform();
      // Stop 0 is at x = 0, where the carrier already stands, and stop 1 at x = 2. Going to
      // segment 0 therefore needs no travel, while segment 1 is a trip of two units.
      stop->SetPosition({static_cast<float>(2 * i), 2, 0});
      stops_.emplace_back(stop);
    }
    token_ = engine::GameObject::Create("Token", carrier_)->GetTransform();
    token_->SetLocalPosition({0, 0, 0});
    // The token's forward axis points straight down, at the floor below it.
    token_->SetRotation(engine::Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}));
    engine::GameObject* floor = engine::GameObject::CreateIn(game_scene_, "Floor");
    floor->GetTransform()->SetPosition({0, 1, 0});
    floor_ = floor->AddComponent<engine::BoxCollider>();
    // The floor is centred on y = 1 and 0.1 high, so its top is at 1.05, the height at which a
    // dropped token is expected.
    floor_->SetSize({10, 0.1f, 10});
    travel_ = std::make_unique<engine::AudioClip>("Travel", 5.0f);
    arrive_ = std::make_unique<engine::AudioClip>("Arrive", 5.0f);
    machine_->SetMachine(animation_, crank_, selector_, gate_);
    machine_->SetClips(main_, final_, loop_, extra_);
    machine_->SetCarrier(carrier_, stops_, {engine::Ref<engine::Transform>(token_)}, floor_);
    machine_->SetSpeeds(4.0f, 2.0f);
    // No sound is given for the extra clip, so PlayExtra is also run without one.
    machine_->SetSounds(travel_.get(), arrive_.get(), nullptr);
    Step();
  }
  // Makes a clip whose curve moves the part from x = 0 to x = 1 over its length, so the part's x
  // equals the fraction played: 0.8 s into a 2 s clip gives 0.4. The fixture keeps ownership, and
  // the returned pointer stays good as the vector grows because each clip has its own allocation.
  engine::AnimationClip* Clip(const std::string& name, const std::string& path, float length) {
    clips_.push_back(std::make_unique<engine::AnimationClip>(name, length));
    clips_.back()->SetCurve(path, "Transform", "localPosition.x",
                            engine::AnimationCurve::Linear(0, 0, length, 1));
    return clips_.back().get();
  }
  // The crank keeps turning at a steady rate of its own.
  void Crank(float degrees_per_second) {
    crank_->SetAngularVelocity(degrees_per_second);
    crank_->SetEnabled(true);
  }
  // Reads back how far a part's clip has been posed, as a fraction from 0 to 1.
  float X(const char* part) const {
    return machine_->GetTransform()->Find(part)->LocalPosition().x;
  }
  // Raises the selector's event directly instead of turning the selector. The segment isn't
  // checked against the segment count of 2, which lets a test send one that has no stop.
  void Settle(int segment) {
    SegmentArgs args;
    args.old_segment = 0;
    args.new_segment = segment;
    selector_->SettledOnSegment.Invoke(selector_, args);
  }

  PuzzleItemRotatable* crank_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* selector_ = nullptr;
  PuzzleItemEmpty* gate_ = nullptr;
  PuzzleItemCrankMachine* machine_ = nullptr;
  engine::Animation* animation_ = nullptr;
  engine::AnimationClip *main_ = nullptr, *final_ = nullptr, *loop_ = nullptr, *extra_ = nullptr;
  engine::Transform* carrier_ = nullptr;
  std::vector<engine::Ref<engine::Transform>> stops_;
  engine::Transform* token_ = nullptr;
  engine::BoxCollider* floor_ = nullptr;
  // Owns the clips; main_, final_, loop_ and extra_ only point at them.
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  std::unique_ptr<engine::AudioClip> travel_;
  std::unique_ptr<engine::AudioClip> arrive_;
};

TEST_F(PuzzleItemCrankMachineTest, TheClipsAreSetUpOnTheirLayers) {
  Make();
  // An ASSERT, so that the test ends here rather than go on to read the states of clips that
  // weren't added.
  ASSERT_EQ(animation_->GetClipCount(), 4) << "missing clips are added under their names";
  EXPECT_EQ(animation_->GetState("Loop")->Layer(), 1);
  EXPECT_EQ(animation_->GetState("Loop")->GetWrapMode(), engine::WrapMode::Loop);
  EXPECT_EQ(animation_->GetState("Loop")->BlendMode(), engine::AnimationBlendMode::Additive);
  EXPECT_EQ(animation_->GetState("Extra")->Layer(), 2);
  EXPECT_EQ(animation_->GetState("Final")->Layer(), 0);
  EXPECT_TRUE(animation_->IsPlaying("Main"));
  // Main counts as playing but has no speed of its own, so its time moves only when the crank
  // moves it.
  EXPECT_FLOAT_EQ(animation_->GetState("Main")->Speed(), 0.0f);
}

TEST_F(PuzzleItemCrankMachineTest, TheCrankStepIsPerFrameWhateverTheFrameTime) {
  Make();
  // The loop stands still until the gate is solved, so this has to come first.
  gate_->ItemSolved();
  Crank(100.0f);
  Step();
  EXPECT_FLOAT_EQ(machine_->CrankStep(), 100.0f * 0.0005f);
  const float after_one = machine_->LoopProgress();
  Step(1, 1.0f / 15.0f);  // a long frame moves the loop by the same step
  // At 100 degrees per second the step is 100 * 0.0005 = 0.05 s. The loop clip lasts one second,
  // so its progress rises by 0.05 too, with no part played by the frame time.
  EXPECT_NEAR(machine_->LoopProgress() - after_one, 0.05f, 1e-5f);
  EXPECT_NEAR(animation_->GetState("Loop")->NormalizedTime(), machine_->LoopProgress(), 1e-5f);
}

// The gate is never solved here. The crank turns at 200 degrees per second, enough for 0.1 s of
// clip a frame, so progress that stays at zero shows that the gate holds it back.
TEST_F(PuzzleItemCrankMachineTest, BehindAClosedGateOnlyTheCarrierMoves) {
  Make();
  Crank(200.0f);
  Settle(1);
  Step(60);
  EXPECT_FLOAT_EQ(machine_->LoopProgress(), 0.0f);
  EXPECT_FLOAT_EQ(machine_->MainProgress(), 0.0f);
  EXPECT_NEAR(carrier_->Position().x, 2.0f, 1e-3f) << "the carrier follows the selector";
  EXPECT_NEAR(token_->Position().y, 2.0f, 1e-4f) << "the tokens ride along, never dropped";
  EXPECT_EQ(PuzzleTest::ClipPlays(*arrive_), 0) << "no arrival sound behind the gate";
  EXPECT_FALSE(machine_->TravelLoop()->IsPlaying());
}

TEST_F(PuzzleItemCrankMachineTest, TheCrankLoopsThenRunsTheMainClipToTheSolveAndHoldsTheEnd) {
  Make();
  gate_->ItemSolved();
  Crank(400.0f);  // 0.2 s of clip a frame
  Step(3);
  EXPECT_NEAR(machine_->LoopProgress(), 0.6f, 1e-4f);
  EXPECT_NEAR(X("Wheel"), 0.6f, 1e-3f) << "the loop poses on top";
  // Six frames of 0.2 make 1.2, which wraps to 0.2 in the one-second loop.
  Step(3);
  EXPECT_NEAR(machine_->LoopProgress(), 0.2f, 1e-4f) << "the loop wraps";

  // Solving the selector hands the crank over from the loop to the main clip. That clip is two
  // seconds long, so the same 0.2 s a frame is now 0.1 of progress.
  selector_->ItemSolved();
  Step(4);  // 0.8 s of the two-second main clip
  EXPECT_NEAR(machine_->MainProgress(), 0.4f, 1e-4f);
  EXPECT_NEAR(X("Arm"), 0.4f, 1e-3f);
  EXPECT_FALSE(machine_->IsSolved());
  // Cranking back past the start shows the clip forwards again.
  Crank(-400.0f);
  Step(6);
  // Six frames of -0.1 take the progress from 0.4 to -0.2. It keeps its sign, while the clip is
  // posed at the absolute value, 0.2.
  EXPECT_NEAR(machine_->MainProgress(), -0.2f, 1e-4f);
  EXPECT_NEAR(animation_->GetState("Main")->NormalizedTime(), 0.2f, 1e-4f);
  Crank(400.0f);
  // From -0.2 to 1 is 1.2, or twelve frames at 0.1, so the limit of 20 leaves room to spare.
  ASSERT_TRUE(StepUntil([&] { return machine_->IsSolved(); }, 20));
  Step(90);  // the final clip plays out once, then stands at its end
  EXPECT_FLOAT_EQ(machine_->MainProgress(), 1.0f) << "clamped at the end";
  EXPECT_TRUE(animation_->IsPlaying("Final"));
  EXPECT_NEAR(animation_->GetState("Final")->NormalizedTime(), 1.0f, 1e-6f);
  EXPECT_NEAR(X("Lid"), 1.0f, 1e-3f) << "the final clip held at its end";
  const float loop = machine_->LoopProgress();
  // The crank is still turning. Two frames add 0.4, less than one full round of the loop, so
  // wrapping can't bring back the old value.
  Step(2);
  EXPECT_NE(machine_->LoopProgress(), loop) << "once solved the crank turns the loop again";
}

// Drives the crank by touch instead of a set velocity, so the step comes from the speed the finger
// gives it.
TEST_F(PuzzleItemCrankMachineTest, AFingerOnTheCrankRunsTheArmedMachineToTheSolve) {
  Make();
  gate_->ItemSolved();
  selector_->ItemSolved();
  const Vector3 front = crank_->GetTransform()->Position() - Vector3(0, 0, 0.5f);
  Down(OnCircle(front, 0.4f, 0.0f));
  Step(2);
  float turned = 0.0f;
  for (int i = 0; i < 12 && !machine_->IsSolved(); ++i) {
    // TurnTo is given the running total, so the angles go 120, 240, 360 and so on, up to 1440 if
    // the item isn't solved sooner.
    turned += 120.0f;
    TurnTo(crank_, front, 0.4f, turned);
  }
  Up();
  EXPECT_TRUE(machine_->IsSolved()) << "progress " << machine_->MainProgress();
  // The sign of the progress depends on which way the crank turned, and either end counts as
  // complete.
  EXPECT_FLOAT_EQ(std::abs(machine_->MainProgress()), 1.0f);
}

TEST_F(PuzzleItemCrankMachineTest, TokensRiseBeforeTheCarrierLeavesAndDropWhenItArrives) {
  Make();
  gate_->ItemSolved();
  // The carrier is already at stop 0, so the tokens drop without any trip being made first.
  Step(60);
  EXPECT_NEAR(token_->Position().y, 1.05f, 1e-3f) << "dropped onto the floor's top";
  EXPECT_EQ(PuzzleTest::ClipPlays(*arrive_), 0) << "no travel, so no arrival";

  Settle(1);
  Step(5);
  // The token has to climb from 1.05 back to the carrier at 2, and five frames aren't enough for
  // that, so the carrier hasn't moved yet.
  EXPECT_NEAR(carrier_->Position().x, 0.0f, 1e-4f) << "waits for its tokens";
  EXPECT_GT(token_->Position().y, 1.05f);
  ASSERT_TRUE(StepUntil([&] { return carrier_->Position().x > 0.0f; }, 120));
  EXPECT_TRUE(machine_->TravelLoop()->IsPlaying());
  ASSERT_TRUE(StepUntil([&] { return carrier_->Position().x >= 2.0f - 1e-4f; }, 120));
  // Gives the machine frames in which to notice the arrival, stop the travel sound and play the
  // arrival clip.
  Step(2);
  EXPECT_FALSE(machine_->TravelLoop()->IsPlaying());
  EXPECT_EQ(PuzzleTest::ClipPlays(*arrive_), 1) << "one arrival sound";
  Step(60);
  EXPECT_NEAR(token_->Position().y, 1.05f, 1e-3f);
  // Standing at the stop for another 60 frames must not play the arrival sound again.
  EXPECT_EQ(PuzzleTest::ClipPlays(*arrive_), 1);
}

TEST_F(PuzzleItemCrankMachineTest, ASegmentWithoutAStopIsLoggedOnceAndTheCarrierStays) {
  Make();
  Settle(5);
  // A second, different segment without a stop shows that the error is logged once for the
  // machine, not once for each segment.
  Settle(7);
  Step(30);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Stops"));
  EXPECT_EQ(machine_->CurrentStop(), nullptr);
  EXPECT_NEAR(carrier_->Position().x, 0.0f, 1e-4f);
}

// The machine is destroyed at once, so machine_ must not be used after that; the test goes on
// through the selector alone. Raising the event again shows that it still works with nobody
// listening.
TEST_F(PuzzleItemCrankMachineTest, DestroyedItNoLongerHearsTheSelector) {
  Make();
  engine::DestroyImmediate(machine_->GetGameObject());
  EXPECT_FALSE(selector_->SettledOnSegment.HasHandlers());
  Settle(1);
  Step(5);
}

TEST_F(PuzzleItemCrankMachineTest, PlayExtraRunsTheExtraClipByName) {
  Make();
  // Sent by name, the way an animation event or level message reaches the method, so this also
  // depends on PlayExtra being registered.
  machine_->GetGameObject()->SendMessage("PlayExtra");
  EXPECT_TRUE(animation_->IsPlaying("Extra"));
  EXPECT_TRUE(animation_->IsPlaying("Main")) << "on its own layer";
}

}  // namespace
}  // namespace cindral
