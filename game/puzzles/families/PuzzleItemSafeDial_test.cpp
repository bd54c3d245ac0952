// The combination dial and the item that watches a rotatable's angle.
#include "game/puzzles/families/PuzzleItemSafeDial.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"
#include "game/puzzles/families/PuzzleItemRotateAtAngle.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Builds a dial with one bolt object per number and moves it by setting angles directly, so each
// test controls exactly which angles Update sees.
class SafeDialTest : public testing::FamilyTest {
 protected:
  PuzzleItemSafeDial* MakeDial(const std::vector<float>& angles) {
    dial_ = MakeItem<PuzzleItemSafeDial>("Item");
    std::vector<SafeDialNumber> numbers;
    for (size_t i = 0; i < angles.size(); ++i) {
      engine::GameObject* bolt =
          engine::GameObject::Create("Bolt" + std::to_string(i), dial_->GetTransform());
      // The transform serves as the bolt component: PlayBolt only asks that the reference is not
      // null before it sets the flag.
      numbers.push_back({angles[i], bolt->GetTransform()});
    }
    dial_->SetNumbers(std::move(numbers));
    Step();
    return dial_;
  }

  // Turns the dial to the angle and lets it update there.
  void DialTo(float angle) {
    // The angle jumps, so numbers lying between the old and the new angle are not entered;
    // FindNumber looks only at where the dial stands during Update.
    dial_->SetAngle(angle);
    dial_->Wake();
    Step();
  }

  std::vector<bool> Bolts() const {
    std::vector<bool> open;
    // Always four entries, whatever the size of the combination; IsBoltOpen gives false past the
    // end, which is why a dial of three numbers still ends in false.
    for (int i = 0; i < 4; ++i) open.push_back(dial_->IsBoltOpen(i));
    return open;
  }

  PuzzleItemSafeDial* dial_ = nullptr;
};

using Open = std::vector<bool>;

TEST_F(SafeDialTest, TheNumbersInOrderReleaseOneBoltEachAndSolve) {
  MakeDial({40, 200, 320});
  DialTo(45);  // within the tolerance of 10
  EXPECT_EQ(dial_->Progress(), 1);
  EXPECT_EQ(Bolts(), (Open{true, false, false, false}));
  DialTo(200);
  EXPECT_EQ(dial_->Progress(), 2);
  DialTo(40);  // back over an accepted number: nothing
  EXPECT_EQ(dial_->Progress(), 2);
  EXPECT_FALSE(dial_->IsSolved());
  // 2 degrees short of 320 and so inside the tolerance; this is the last index, which makes
  // progress equal the count and solves the item.
  DialTo(318);
  EXPECT_EQ(dial_->Progress(), 3);
  EXPECT_EQ(Bolts(), (Open{true, true, true, false}));
  EXPECT_TRUE(dial_->IsSolved());
}

TEST_F(SafeDialTest, ALaterNumberOutOfOrderClosesTheReleasedBolts) {
  MakeDial({40, 200, 320, 100});
  DialTo(40);
  DialTo(200);
  DialTo(40);  // an earlier number changes nothing
  EXPECT_EQ(dial_->Progress(), 2);
  // Two bolts are open here, and both have to close, not just the latest one.
  DialTo(100);  // index 3 while 2 is due
  EXPECT_EQ(dial_->Progress(), 0);
  EXPECT_EQ(Bolts(), (Open{false, false, false, false}));
  // Index 2 is above a progress of 0, but the reset branch also asks for at least one entered
  // number.
  DialTo(320);  // a later number with nothing entered: nothing
  EXPECT_EQ(dial_->Progress(), 0);
}

TEST_F(SafeDialTest, ItTicksAtEveryFifteenDegrees) {
  // Without numbers FindNumber gives -1, so tick clips are the only sounds that can reach the
  // source.
  MakeDial({});
  engine::AudioClip tick("tick", 0.5f);
  dial_->SetTickClips({engine::Ref<engine::AudioClip>(&tick)});
  dial_->SetAngle(29);
  // 29 to 31 crosses 30, one multiple of 15, hence a single one-shot.
  dial_->SetAngularVelocity(120);  // two degrees in a frame
  dial_->Wake();
  Step();
  EXPECT_EQ(dial_->SoundSource()->OneShots().size(), 1u);
  // Setting the angle between frames makes no tick, since Update takes its old angle after this.
  // The move from 31 to 43 stays between 30 and 45, so the count remains 1.
  dial_->SetAngle(31);
  dial_->SetAngularVelocity(720);  // to 43
  Step();
  EXPECT_EQ(dial_->SoundSource()->OneShots().size(), 1u);
}

TEST_F(SafeDialTest, ARestoredProgressReopensItsBoltsAndKeepsTheStartAngle) {
  MakeDial({40, 200, 320});
  DialTo(40);
  DialTo(200);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  Restart();
  MakeGameScene();
  // A new dial with the same numbers starts at progress 0, so the two open bolts checked below can
  // only come from the saved record.
  MakeDial({40, 200, 320});
  manager_->FlushPending();
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_EQ(dial_->Progress(), 2);
  EXPECT_EQ(Bolts(), (Open{true, true, false, false}));
  EXPECT_FLOAT_EQ(dial_->TotalAngle(), 0.0f);
}

TEST_F(SafeDialTest, AProgressThatDoesNotFitTheCombinationIsClamped) {
  MakeDial({40, 200});
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  for (auto& state : saved->states) {
    // The captured states are searched by type for the dial's record. 9 cannot fit two numbers, so
    // loading has to bring it down to 2 and log a warning.
    if (auto* record = dynamic_cast<PuzzleItemSafeDialState*>(state.get())) record->progress = 9;
  }
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_EQ(dial_->Progress(), 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "progress"));
}

// Pairs a freely turning wheel with a watcher whose target is 720 degrees, two full turns, give or
// take 1.
class RotateAtAngleTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    wheel_ = MakeItem<PuzzleItemFreeRotate>("Item");
    wheel_->SetDamping(0.0f);
    watcher_ = MakeItem<PuzzleItemRotateAtAngle>("Other", {0, 5, 8});
    watcher_->SetRotatable(wheel_);
    watcher_->SetTargetTotalAngle(720.0f);
    watcher_->SetAngleTolerance(1.0f);
    Step();
  }
  PuzzleItemFreeRotate* wheel_ = nullptr;
  PuzzleItemRotateAtAngle* watcher_ = nullptr;
};

TEST_F(RotateAtAngleTest, TheTotalAngleCountsNotTheWrappedOne) {
  struct Case {
    float total;
    bool solved;
  };
  // 360 has the same wrapped angle as 720 yet must fail. 720.9 is 0.9 off and passes, 721.5 is 1.5
  // off and fails. The failing cases after the passing ones also show that the solved state is
  // given up again.
  const Case cases[] = {{360, false}, {720, true}, {720.9f, true}, {721.5f, false}, {0, false}};
  for (const Case& c : cases) {
    wheel_->SetAngle(c.total);
    Step();
    EXPECT_EQ(watcher_->IsSolved(), c.solved) << c.total;
  }
}

TEST_F(RotateAtAngleTest, StillnessAndReleaseCanBeRequired) {
  watcher_->SetRequireStopped(true);
  wheel_->SetAngle(720.0f);
  wheel_->SetAngularVelocity(0.5f);  // turning, though within the tolerance
  wheel_->Wake();
  Step();
  EXPECT_FALSE(watcher_->IsSolved());
  // The angle hardly differs from the previous step; only the missing motion turns the result to
  // solved.
  wheel_->Stop();
  Step();
  EXPECT_TRUE(watcher_->IsSolved());
  watcher_->SetRequireReleased(true);
  Down({0.3f, 0, 4.5f});
  EXPECT_FALSE(watcher_->IsSolved());
}

TEST_F(RotateAtAngleTest, WithoutARotatableItLogsOnceAndStaysUnsolved) {
  watcher_->SetRotatable(nullptr);
  // Several frames are needed to tell a single report from one per frame.
  Step(3);
  EXPECT_FALSE(watcher_->IsSolved());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

}  // namespace
}  // namespace cindral
