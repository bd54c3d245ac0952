// The globe rubbed by a finger: the charge and glow it builds and drains, the tilt held within
// its limit and springing back, the goal passed fast but not rested in, and settings of 0 that
// would divide.
#include "game/puzzles/items/PuzzleItemGlobe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

class PuzzleItemGlobeTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Globe", PuzzleItem::kActive);
    MakeGameScene();
    globe_ = MakeItem<PuzzleItemGlobe>("Globe", {0, 0, 5});
    auto* surface = engine::GameObject::CreateIn(game_scene_, "Surface")
                        ->AddComponent<engine::BoxCollider>();
    surface->GetTransform()->SetPosition({0, 0, 5});
    surface->SetEnabled(false);
    globe_->SetTouchSurface(surface);
    shell_ = engine::GameObject::Create("Shell", globe_->GetTransform())->GetTransform();
    globe_->SetGlobeTransform(shell_);
    glow_ = engine::GameObject::CreateIn(game_scene_, "Glow")->AddComponent<LevelValue>();
    glow_->SetLevel(30.0f);
    globe_->SetGlowTarget(glow_);
    goal_ = MakeZone("Goal", {3, 0, 5}, 1.0f);
    globe_->SetZones(goal_, MakeZone("Free", {0, 0, 5}, 20.0f));
    globe_->SetStroke(1.0f, 1.0f, 15.0f);
    globe_->SetCharge(1.0f, 2.0f);
    // Made after the globe, the ball moves after it in each frame.
    ball_ = engine::GameObject::CreateIn(game_scene_, "Ball")->AddComponent<GizmoMarker>();
    ball_->GetTransform()->SetPosition({0, 0.6f, 5});
    globe_->SetBall(ball_);
    globe_->ReachedGoal.Add([this](engine::Object*, const engine::EventArgs&) { ++goals_; });
    Step();
  }
  engine::BoxCollider* MakeZone(const char* name, const Vector3& at, float size) {
    auto* zone = engine::GameObject::CreateIn(game_scene_, name)->AddComponent<engine::BoxCollider>();
    zone->GetTransform()->SetPosition(at);
    zone->SetSize({size, size, size});
    zone->SetEnabled(false);  // tested by point, never picked
    return zone;
  }
  // A finger rubbing side to side across the globe's face for the frames given, held down.
  void Rub(int frames) {
    Touches().TouchDown(0, ScreenOf({0, 0, 4.5f}));
    Step();
    for (int i = 0; i < frames; ++i) {
      float x = 0.4f * std::sin(static_cast<float>(i) * 0.3f);
      Touches().TouchMove(0, ScreenOf({x, 0.1f * std::cos(static_cast<float>(i) * 0.2f), 4.5f}));
      Step();
      max_tilt_ = std::max({max_tilt_, std::abs(globe_->TiltAngle(0)), std::abs(globe_->TiltAngle(1))});
    }
  }

  PuzzleItemGlobe* globe_ = nullptr;
  engine::Transform* shell_ = nullptr;
  LevelValue* glow_ = nullptr;
  engine::BoxCollider* goal_ = nullptr;
  GizmoMarker* ball_ = nullptr;
  float max_tilt_ = 0.0f;
  int goals_ = 0;
};

TEST_F(PuzzleItemGlobeTest, RubbingChargesAndTiltsWithinItsLimitThenBothSettleOnRelease) {
  Rub(90);
  // Charged, one long fast sweep to the right tilts it all the way.
  for (int i = 1; i <= 30; ++i) {
    Touches().TouchMove(0, ScreenOf({0.3f * static_cast<float>(i), 0.0f, 4.5f}));
    Step();
    max_tilt_ = std::max({max_tilt_, std::abs(globe_->TiltAngle(0)), std::abs(globe_->TiltAngle(1))});
  }
  EXPECT_FLOAT_EQ(globe_->Charge(), 1.0f) << "capped at MaxCharge";
  EXPECT_NEAR(glow_->Level(), 100.0f, 1e-3f);
  EXPECT_FLOAT_EQ(max_tilt_, 4.0f) << "tilted to its limit, never past it";
  EXPECT_GT((ball_->GetPosition() - Vector3(0, 0.6f, 5)).Magnitude(), 0.01f) << "the ball is steered";
  Touches().TouchUp(0);
  Step(30);
  EXPECT_NEAR(globe_->Charge(), 0.0f, 1e-4f) << "drained at 2 a second";
  EXPECT_NEAR(glow_->Level(), 30.0f, 1e-3f);
  const float held = std::abs(globe_->TiltAngle(0)) + std::abs(globe_->TiltAngle(1));
  Step(600);
  EXPECT_LT(std::abs(globe_->TiltAngle(0)) + std::abs(globe_->TiltAngle(1)), held * 0.5f + 1e-4f)
      << "it springs back to rest";
}

TEST_F(PuzzleItemGlobeTest, TheBallSolvesPassingThroughTheGoalFastButNotRestingInIt) {
  ball_->SetDamping(0.0f);
  // Carried into the goal while the globe is not looking: it finds the ball resting there.
  globe_->SetEnabled(false);
  ball_->GetTransform()->SetPosition({3, 0, 5});
  Step();
  globe_->SetEnabled(true);
  Step(60);
  EXPECT_FALSE(globe_->IsSolved()) << "at rest in the goal";
  // Put in the goal during a frame without time: no speed to judge by.
  ball_->GetTransform()->SetPosition({3.4f, 0, 5});
  Step(1, 0.0f);
  EXPECT_FALSE(globe_->IsSolved());
  ball_->GetTransform()->SetPosition({1, 0, 5});
  ball_->SetDriveVector({20, 0, 0});
  Step(20);
  EXPECT_TRUE(globe_->IsSolved());
  EXPECT_EQ(goals_, 1);
}

TEST_F(PuzzleItemGlobeTest, SettingsOfZeroThatDivideAreLoggedOnceAndGiveNoPush) {
  globe_->SetStroke(1.0f, 0.0f, 0.0f);
  globe_->SetCharge(0.0f, 2.0f);
  const int errors = Logged().Count(engine::LogLevel::kError);
  Rub(30);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), errors + 3) << Logged().Dump();
  EXPECT_TRUE(std::isfinite(ball_->DriveVector().x));
  EXPECT_EQ(ball_->DriveVector(), Vector3::Zero());
  EXPECT_FLOAT_EQ(globe_->Charge(), 0.0f);
  Touches().TouchUp(0);
  Step();
}

}  // namespace
}  // namespace cindral
