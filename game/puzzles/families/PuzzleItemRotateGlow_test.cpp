// The zone dial, rested in its zones by real touches: lighting by dwell, the order check, the
// failure's flash and return, and the solution glows kept through a save.
#include "game/puzzles/families/PuzzleItemRotateGlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/scenefx/textures/MaterialTimeAnimator.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

constexpr float kGlowRadius = 0.3f;
// Zone centres: A, B, C, D (the solution, in this order) and a fifth, E.
constexpr float kA = 30.0f, kB = 120.0f, kC = 210.0f, kD = 300.0f, kE = 345.0f;

class RotateGlowTest : public testing::FamilyTest {
 protected:
  PuzzleItemRotateGlow* MakeDial() {
    solved_ = 0;
    renderers_.clear();
    material_.SetColor(PuzzleItemRotateGlow::kDefaultColourProperty, engine::Color(1, 1, 1, 0.5f));
    dial_ = MakeItem<PuzzleItemRotateGlow>("Item");
    dial_->SetReturnSpeed(20.0f);
    std::vector<GlowZone> zones;
    const float centres[] = {kA, kB, kC, kD, kE};
    const float half_widths[] = {20, 20, 20, 20, 10};
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* object =
          engine::GameObject::CreateIn(game_scene_, "Zone" + std::to_string(i));
      auto* renderer = object->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&material_);
      effects_[i] = object->AddComponent<MaterialTimeAnimator>();
      effects_[i]->SetEnabled(false);
      renderers_.push_back(renderer);
      GlowZone zone;
      zone.zone_renderer = renderer;
      zone.start_angle = centres[i] - half_widths[i];
      zone.end_angle = centres[i] + half_widths[i];
      zones.push_back(zone);
    }
    dial_->SetZones(std::move(zones));
    dial_->SetSolutionOrder({engine::Ref<engine::Renderer>(renderers_[0]), renderers_[1],
                             renderers_[2], renderers_[3]});
    fail_sound_ = MakeSound("Fail");
    lit_sound_ = MakeSound("Lit");
    dial_->SetFailSound(fail_sound_);
    dial_->SetLitSound(lit_sound_);
    dial_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
    Step();
    return dial_;
  }

  // With the finger on the dial: turns it to the angle and rests there for the seconds.
  void RestAt(float degrees, float seconds) {
    if (!finger_down_) Down(OnCircle(kFront, kGlowRadius, dial_->TotalAngle()));
    finger_down_ = true;
    TurnTo(dial_, kFront, kGlowRadius, degrees);
    Step(static_cast<int>(seconds * 60.0f));
  }
  void Lift() {
    finger_down_ = false;
    Up();
  }
  float Glow(int zone) {
    return renderers_[zone]->Material()->GetFloat(PuzzleItemRotateGlow::kDefaultGlowProperty);
  }
  engine::Color Colour(int zone) {
    return renderers_[zone]->Material()->GetColor(PuzzleItemRotateGlow::kDefaultColourProperty);
  }
  // Lights A, B, C and D in order and lets go.
  void LightTheSolution() {
    for (float at : {kA, kB, kC, kD}) RestAt(at, 0.8f);
    Lift();
  }

  engine::Shader shader_{"Zone"};
  engine::Material material_{&shader_};
  std::vector<engine::MeshRenderer*> renderers_;
  MaterialTimeAnimator* effects_[5] = {};
  PuzzleItemRotateGlow* dial_ = nullptr;
  AudioEventReference fail_sound_, lit_sound_;
  int solved_ = 0;
  bool finger_down_ = false;
};

TEST_F(RotateGlowTest, AZoneLightsAfterItsDwellAndOnlyOnce) {
  struct Case {
    float seconds;
    bool lit;
  };
  for (const Case& c : {Case{0.4f, false}, Case{0.8f, true}}) {
    SCOPED_TRACE(c.seconds);
    Restart();
    MakeDefinitionsAndScene();
    MakeDial();
    RestAt(kB, c.seconds);
    EXPECT_EQ(dial_->LitRenderers().size(), c.lit ? 1u : 0u);
    EXPECT_EQ(Plays(lit_sound_), c.lit ? 1 : 0);
    // The alpha the material had is kept.
    if (c.lit) {
      EXPECT_EQ(Colour(1), engine::Color(0, 1, 1, 0.5f));
    }
    Lift();
  }
  // Away and back: the lit zone is not lit a second time, and its glow rises to full.
  RestAt(kC, 0.2f);
  RestAt(kB, 2.0f);
  EXPECT_EQ(dial_->LitRenderers().size(), 1u);
  EXPECT_EQ(Plays(lit_sound_), 1);
  EXPECT_GE(Glow(1), 1.0f);
  EXPECT_FALSE(dial_->IsGlowing());
  Lift();
}

TEST_F(RotateGlowTest, TheRightOrderWithCheckOrderSolvesOnceAndReturnsAtItsSpeed) {
  MakeDial();
  dial_->GetGameObject()->SendMessage("set_CheckOrder", engine::Variant(true));
  ASSERT_TRUE(dial_->CheckOrder());
  LightTheSolution();
  ASSERT_TRUE(StepUntil([&] { return dial_->IsSolved(); }, 180));
  EXPECT_EQ(solved_, 1);
  EXPECT_EQ(dial_->GetState(), PuzzleItem::kDisabled);
  // 60 degrees from D to 360 at 20 a second: judged once, the return takes its three seconds.
  ASSERT_TRUE(dial_->IsReturning());
  float from = dial_->TotalAngle();
  Step(90);
  EXPECT_NEAR(dial_->TotalAngle(), from + 30.0f, 1.0f);
  EXPECT_TRUE(StepUntil([&] { return !dial_->IsReturning(); }, 120));
  EXPECT_FLOAT_EQ(dial_->TotalAngle(), 0.0f);
  EXPECT_EQ(dial_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(Plays(fail_sound_), 0);
  for (int i = 0; i < 4; ++i) EXPECT_GE(Glow(i), 1.0f) << i;
  Step(120);
  EXPECT_EQ(solved_, 1);
}

TEST_F(RotateGlowTest, WithoutCheckOrderItFailsFlashesAndReturnsTheNearWayLocked) {
  MakeDial();
  auto clip = std::make_unique<engine::AnimationClip>("Fail", 0.5f);
  auto* animation = dial_->GetGameObject()->AddComponent<engine::Animation>();
  animation->SetClip(clip.get());
  dial_->SetFailAnimation(animation);
  for (float at : {kA, kB, kC, kE}) RestAt(at, 0.8f);
  Lift();
  ASSERT_TRUE(StepUntil([&] { return dial_->IsReturning(); }, 180));
  EXPECT_EQ(dial_->GetState(), PuzzleItem::kLocked);
  EXPECT_EQ(Plays(fail_sound_), 1);
  EXPECT_TRUE(animation->IsPlaying());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Colour(i), engine::Color(1, 0, 0, 0.5f)) << i;
    EXPECT_FLOAT_EQ(Glow(i), 0.0f) << i;
    EXPECT_TRUE(effects_[i]->Enabled()) << i;
  }
  EXPECT_TRUE(dial_->LitRenderers().empty());
  // From E (345) it goes on up to 360, after the animation's half second.
  float from = dial_->TotalAngle();
  Step(45);
  EXPECT_GT(dial_->TotalAngle(), from);
  EXPECT_TRUE(StepUntil([&] { return !dial_->IsReturning(); }, 120));
  EXPECT_FLOAT_EQ(dial_->TotalAngle(), 0.0f);
  EXPECT_EQ(dial_->GetState(), PuzzleItem::kActive);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(effects_[i]->Enabled()) << i;
  EXPECT_EQ(solved_, 0);
}

TEST_F(RotateGlowTest, AFifthZoneLitBeforeTheGlowsEndBreaksAFourZoneSolution) {
  MakeDial();
  dial_->set_CheckOrder(true);
  for (float at : {kA, kB, kC, kD}) RestAt(at, 0.7f);
  ASSERT_TRUE(dial_->IsGlowing());
  RestAt(kE, 0.7f);
  EXPECT_EQ(dial_->LitRenderers().size(), 5u);
  Lift();
  ASSERT_TRUE(StepUntil([&] { return dial_->IsReturning(); }, 180));
  EXPECT_FALSE(dial_->IsSolved());
  EXPECT_EQ(Plays(fail_sound_), 1);
}

TEST_F(RotateGlowTest, ASolvedDialLoadsWithItsSolutionGlowing) {
  MakeDial();
  dial_->set_CheckOrder(true);
  LightTheSolution();
  ASSERT_TRUE(StepUntil([&] { return !dial_->IsReturning() && dial_->IsSolved(); }, 400));
  std::string xml = SavedGameScene();
  Restart();
  MakeDefinitionsAndScene();
  MakeDial();
  for (int i = 0; i < 5; ++i) ASSERT_FLOAT_EQ(Glow(i), 0.0f);
  LoadGameScene(xml);
  EXPECT_TRUE(dial_->IsSolved());
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Glow(i), 1.0f) << i;
  EXPECT_FLOAT_EQ(Glow(4), 0.0f);
  EXPECT_EQ(solved_, 0);
}

// Saved while the solved dial still turns back, as a player who leaves at once saves it: the
// dial comes back at its rest, as the return would have left it, not part way round for good.
TEST_F(RotateGlowTest, ASolvedDialSavedOnItsWayBackLoadsAtItsRest) {
  MakeDial();
  dial_->set_CheckOrder(true);
  LightTheSolution();
  ASSERT_TRUE(StepUntil([&] { return dial_->IsReturning() && dial_->IsSolved(); }, 400));
  Step(2);
  ASSERT_GT(std::fabs(std::fmod(dial_->TotalAngle(), 360.0f)), 1.0f);
  std::string xml = SavedGameScene();
  Restart();
  MakeDefinitionsAndScene();
  MakeDial();
  LoadGameScene(xml);
  EXPECT_TRUE(dial_->IsSolved());
  EXPECT_FLOAT_EQ(dial_->TotalAngle(), 0.0f);
  Step(30);
  EXPECT_FLOAT_EQ(dial_->TotalAngle(), 0.0f);
}

// A game saved after the graph let the dial solve, and continued, can still be solved: the
// graph does not let it again. One saved before that loads unarmed.
TEST_F(RotateGlowTest, ItsLetToSolveIsSavedSoThatAContinuedGameCanSolveIt) {
  for (bool armed : {true, false}) {
    SCOPED_TRACE(armed);
    Restart();
    MakeDefinitionsAndScene();
    MakeDial();
    dial_->GetGameObject()->SendMessage("set_CanSolve", engine::Variant(armed));
    ASSERT_EQ(dial_->CheckOrder(), armed);
    std::string xml = SavedGameScene();
    Restart();
    MakeDefinitionsAndScene();
    MakeDial();
    LoadGameScene(xml);
    EXPECT_EQ(dial_->CheckOrder(), armed);
    LightTheSolution();
    EXPECT_TRUE(StepUntil([&] { return dial_->IsReturning(); }, 180));
    EXPECT_EQ(dial_->IsSolved(), armed);
    EXPECT_EQ(Plays(fail_sound_), armed ? 0 : 1);
  }
}

TEST_F(RotateGlowTest, AReturnSpeedOfZeroIsLoggedOnceAndReturnsAtOnce) {
  MakeDial();
  dial_->SetReturnSpeed(0.0f);
  for (float at : {kA, kB, kC, kE}) RestAt(at, 0.8f);
  Lift();
  ASSERT_TRUE(StepUntil([&] { return dial_->IsReturning(); }, 180));
  EXPECT_TRUE(StepUntil([&] { return !dial_->IsReturning(); }, 3));
  EXPECT_FLOAT_EQ(dial_->TotalAngle(), 0.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "ReturnSpeed"));
}

TEST_F(RotateGlowTest, AZoneWithoutARendererIsLoggedOnceAndTheOthersStillLight) {
  MakeDial();
  std::vector<GlowZone> zones(2);
  zones[0].start_angle = kA - 20.0f;
  zones[0].end_angle = kA + 20.0f;  // no renderer
  zones[1].zone_renderer = renderers_[1];
  zones[1].start_angle = kB - 20.0f;
  zones[1].end_angle = kB + 20.0f;
  dial_->SetZones(std::move(zones));
  RestAt(kA, 0.8f);
  RestAt(kB, 2.0f);
  Lift();
  EXPECT_EQ(dial_->LitRenderers().size(), 2u);
  EXPECT_GE(Glow(1), 1.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
