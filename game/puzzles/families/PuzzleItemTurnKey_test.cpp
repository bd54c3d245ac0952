// The turn key turned by a real finger to either end, and the unscrew's travel along its axis
// as it turns, through activations and saves.
#include "game/puzzles/families/PuzzleItemTurnKey.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemUnscrew.h"

namespace cindral {
namespace {

using engine::Vector3;


// Drives one key with a simulated finger and counts its solve events, so a test can tell a single
// solve from a repeated one.
class TurnKeyTest : public testing::FamilyTest {
 protected:
  PuzzleItemTurnKey* MakeKey() {
    key_ = MakeItem<PuzzleItemTurnKey>("Item");
    key_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
    Step();
    return key_;
  }
  // Hides the base helper of the same name, hence the qualified call; it fixes the key, the plane
  // and the 0.4 radius that the Down calls also use.
  void TurnTo(float degrees) { FamilyTest::TurnTo(key_, kFront, 0.4f, degrees); }
  int Held() const { return key_->GetTouchInterface()->TouchCount(); }

  PuzzleItemTurnKey* key_ = nullptr;
  int solved_ = 0;
};

TEST_F(TurnKeyTest, EitherEndWithinTheToleranceCountsAsTurned) {
  MakeKey();
  struct Case {
    float max_angle;
    float angle;
    bool turned;
  };
  // The default tolerance is 2 and the comparison strict: -179 is 1 short of the end and counts,
  // -178 is exactly 2 short and does not. For -90, an angle of -87 is 3 short. No frame runs
  // between cases, so only IsTurned is exercised, not the latch.
  const Case cases[] = {{180, -179, true},  {180, -178, false}, {180, 180, true},
                        {180, 178.5f, true}, {180, 0, false},    {180, -180, true},
                        {180, 90, false},
                        // A negative setting turns between the same ends and reaches them.
                        {-90, -89, true},   {-90, 90, true},    {-90, -87, false}};
  for (const Case& c : cases) {
    key_->SetMaxAngle(c.max_angle);
    key_->SetAngle(c.angle);
    EXPECT_EQ(key_->IsTurned(), c.turned) << c.max_angle << " " << c.angle;
  }
}

TEST_F(TurnKeyTest, AKeyWithANegativeMaximumLocksAndSolvesAtItsEnd) {
  MakeKey();
  key_->SetMaxAngle(-90);
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(-60);
  EXPECT_FALSE(key_->IsSolved());
  // The finger goes 30 past the limit of -90. The key may latch anywhere within the tolerance, so
  // the angle is checked to within 2 degrees.
  TurnTo(-120);
  EXPECT_TRUE(key_->IsSolved());
  EXPECT_NEAR(key_->TotalAngle(), -90.0f, 2.0f);
  EXPECT_EQ(Held(), 0);
  Up();
}

TEST_F(TurnKeyTest, ADragPastTheEndStopsOnItSolvesOnceAndCancelsTheFinger) {
  MakeKey();
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(-120);
  EXPECT_FALSE(key_->IsSolved());
  TurnTo(-200);
  EXPECT_TRUE(key_->IsSolved());
  EXPECT_EQ(solved_, 1);
  float locked = key_->TotalAngle();
  EXPECT_NEAR(locked, -180.0f, 2.0f);  // solved as soon as it came within the tolerance
  // The finger reached -200, yet the key must not pass the lower limit, even by a fraction.
  EXPECT_GE(locked, -180.0f);
  EXPECT_EQ(Held(), 0);
  Up();
  Step(30);  // no coasting, and held where it locked
  EXPECT_EQ(key_->TotalAngle(), locked);
}

TEST_F(TurnKeyTest, WithSolveOnReleaseItLocksAtTheEndWhileHeldAndSolvesAfterTheLift) {
  MakeKey();
  key_->SetSolveOnRelease(true);
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(150);
  TurnTo(200);
  EXPECT_TRUE(key_->Turned());
  EXPECT_FALSE(key_->IsSolved());
  EXPECT_EQ(Held(), 1);
  // Without the latch, this drag back would take the key off its end and the lift would no longer
  // solve it.
  TurnTo(60);  // locked: the finger no longer turns it
  EXPECT_NEAR(key_->TotalAngle(), 180.0f, 0.01f);
  EXPECT_FALSE(key_->IsSolved());
  Up();
  EXPECT_TRUE(key_->IsSolved());
  EXPECT_EQ(solved_, 1);
  EXPECT_NEAR(key_->TotalAngle(), 180.0f, 0.01f);
}

TEST_F(TurnKeyTest, ALetGoKeyNeverCoasts) {
  MakeKey();
  key_->Wake();
  // No finger is down, so this speed could only show as free motion, which the key replaces with a
  // stop; the angle must stay exactly 0 after the frame.
  key_->SetAngularVelocity(300);
  Step();
  EXPECT_EQ(key_->TotalAngle(), 0.0f);
}

// Checks a lid whose height follows its angle: rise = distance * angle / target, so by default
// -360 of -720 gives 0.5. Lids rest at y = 2, which Rise subtracts.
class UnscrewTest : public testing::FamilyTest {
 protected:
  // A lid turning about its up axis and rising one unit over two turns back.
  PuzzleItemUnscrew* MakeLid(float distance = 1.0f, float target = -720.0f,
                             const std::string& name = "Item") {
    auto* lid = MakeItem<PuzzleItemUnscrew>(name, {0, 2, 5});
    lid->SetAxis({0, 1, 0});
    lid->SetTranslationDistance(distance);
    lid->SetTargetAngle(target);
    // The length of 5 must not scale the travel: the tests expect a rise of 1 at the full turn,
    // not 5.
    lid->SetTranslationAxis({0, 5, 0});  // normalised at start
    return lid;
  }
  // Puts the lid at the angle and lets one awake frame place it.
  static void Place(PuzzleItemUnscrew* lid, float angle) {
    lid->SetAngle(angle);
    // This only wakes the lid; the caller must Step afterwards for the position to follow the
    // angle.
    lid->Wake();
  }
  static float Rise(const PuzzleItemUnscrew* lid) {
    return lid->GetTransform()->LocalPosition().y - 2.0f;
  }
};

TEST_F(UnscrewTest, TheLidRisesInProportionToTheTurnAndSolvesAtTheTarget) {
  PuzzleItemUnscrew* lid = MakeLid();
  Step();
  struct Case {
    float angle;
    float rise;
    bool solved;
  };
  // One lid runs through all the cases, so going from -360 back to -180 shows that the height
  // depends on the angle alone and can fall again. The solving angles come last because the
  // earlier rows expect an unsolved lid. At -719 the lid is solved but its rise is still 719/720,
  // about 0.9986.
  const Case cases[] = {{0, 0, false},
                        {-360, 0.5f, false},
                        {-180, 0.25f, false},
                        {-719, 719.0f / 720.0f, true},
                        {-720, 1, true}};
  for (const Case& c : cases) {
    Place(lid, c.angle);
    Step();
    EXPECT_NEAR(Rise(lid), c.rise, 1e-4f) << c.angle;
    EXPECT_EQ(lid->IsSolved(), c.solved) << c.angle;
  }
}

TEST_F(UnscrewTest, AFreeSpinStopsAtItsLimitsAndAZeroDistanceOnlyTurns) {
  struct Case {
    float distance;
    float velocity;
    float stop;
    bool solved;
  };
  // A negative speed runs to the target and solves, with or without travel; a positive one is
  // stopped at 0, the other limit, and leaves the lid unsolved.
  const Case cases[] = {{1, -2000, -720, true}, {0, -2000, -720, true}, {1, 2000, 0, false}};
  for (const Case& c : cases) {
    // Folds both inputs into one distinct number for each case: 8000, -2000 and 12000.
    SCOPED_TRACE(c.distance * 10000 + c.velocity);
    PuzzleItemUnscrew* lid = MakeLid(c.distance);
    lid->SetMaxSpeed(2000);
    lid->SetDamping(0.1f);
    Step();
    lid->Wake();
    lid->SetAngularVelocity(c.velocity);
    // The lid disables itself once it has come to rest; the last argument bounds the wait.
    StepUntil([&] { return !lid->Enabled(); }, 2000);
    EXPECT_NEAR(lid->TotalAngle(), c.stop, 0.01f);
    EXPECT_EQ(lid->IsSolved(), c.solved);
    EXPECT_NEAR(Rise(lid), c.distance * std::fabs(c.stop) / 720.0f, 1e-3f);
    // Each case makes a lid with the same name, so the old one goes before the next is built.
    engine::DestroyImmediate(lid->GetGameObject());
  }
}

TEST_F(UnscrewTest, ATargetOfZeroHasNoTravelRatherThanANaNPosition) {
  PuzzleItemUnscrew* lid = MakeLid(1.0f, 0.0f);
  Step();
  // A target of 0 would put a zero divisor in the travel fraction, so the height must stay exactly
  // at rest.
  Place(lid, -30);
  Step(3);
  Vector3 p = lid->GetTransform()->LocalPosition();
  EXPECT_TRUE(std::isfinite(p.y));
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_TRUE(lid->IsSolved());  // held on its only angle, 0
}

TEST_F(UnscrewTest, ActivationsAndLoadsOfADisplacedLidKeepItsRest) {
  PuzzleItemUnscrew* lid = MakeLid();
  Step();
  Place(lid, -360);
  Step();
  // If an activation or load took the raised position as the new rest, that rest would read 2.5
  // instead of 2 and the next awake frame would lift the lid again. Three rounds would let such a
  // drift add up.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    lid->SetState(PuzzleItem::kLocked);
    lid->SetState(PuzzleItem::kActive);
    std::string saved = SavedGameScene();
    LoadGameScene(saved);
    EXPECT_FLOAT_EQ(lid->InitialLocalPosition().y, 2.0f);
    EXPECT_NEAR(Rise(lid), 0.5f, 1e-4f);
    lid->Wake();
    Step();
    EXPECT_NEAR(Rise(lid), 0.5f, 1e-4f);
  }
  // A load of another angle moves it there at once, from the same rest.
  Place(lid, -720);
  Step();
  std::string at_end = SavedGameScene();
  // Moves the lid away from the saved angle, to a rise of 0.25, so the load has something to
  // restore. No Step follows the load, so the rise of 1 must come from the load itself.
  Place(lid, -180);
  Step();
  LoadGameScene(at_end);
  EXPECT_NEAR(Rise(lid), 1.0f, 1e-4f);
}

TEST_F(UnscrewTest, ARestartedGameRestoresTheTurnAndTheTravelBeforeTheFirstTouch) {
  PuzzleItemUnscrew* lid = MakeLid();
  Step();
  Place(lid, -360);
  Step();
  std::string saved = SavedGameScene();
  Restart();
  MakeDefinitionsAndScene();
  lid = MakeLid();
  // The load comes before the new lid's first frame, and nothing wakes the lid afterwards, so both
  // its rest height and its rise must come through startup intact.
  LoadGameScene(saved);
  Step(3);
  EXPECT_NEAR(lid->TotalAngle(), -360.0f, 0.01f);
  EXPECT_FLOAT_EQ(lid->InitialLocalPosition().y, 2.0f);
  EXPECT_NEAR(Rise(lid), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace cindral
