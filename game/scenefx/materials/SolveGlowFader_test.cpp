// The solve glow: own copies put out at start, linear fades to the authored values on solve and
// back to 0 on unsolve, turning round mid-fade, and missing parts logged.
#include "game/scenefx/materials/SolveGlowFader.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// Sets up a solvable item and two glows with different authored values, 1.0 and 0.5, so that one
// fade ends before the other.
class SolveGlowFaderTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Item", 2);
    MakeGameScene();
    item_ = MakeItem<PuzzleItemSolveRelay>("Item");
    shared_a_.SetFloat(SolveGlowFader::kPropertyA, 1.0f);
    shared_b_.SetFloat(SolveGlowFader::kPropertyB, 0.5f);
    a_ = engine::GameObject::CreateIn(game_scene_, "A")->AddComponent<engine::MeshRenderer>();
    a_->SetSharedMaterial(&shared_a_);
    b_ = engine::GameObject::CreateIn(game_scene_, "B")->AddComponent<engine::MeshRenderer>();
    b_->SetSharedMaterial(&shared_b_);
    fader_ = engine::GameObject::CreateIn(game_scene_, "Glow")->AddComponent<SolveGlowFader>();
    // Renderers and item have to be set before the Step below, because Start reads them once, when
    // it copies the materials and subscribes.
    fader_->SetRenderers(a_, b_);
    fader_->SetPuzzleItem(item_);
    Step();
  }

  // Once the fader has started, SharedMaterial() gives the renderer's own copy, so these helpers
  // read the glow on show and not the asset's.
  float GlowA() const { return a_->SharedMaterial()->GetFloat(SolveGlowFader::kPropertyA); }
  float GlowB() const { return b_->SharedMaterial()->GetFloat(SolveGlowFader::kPropertyB); }

  engine::Shader shader_{"Glow"};
  engine::Material shared_a_{&shader_};
  engine::Material shared_b_{&shader_};
  engine::MeshRenderer* a_ = nullptr;
  engine::MeshRenderer* b_ = nullptr;
  PuzzleItemSolveRelay* item_ = nullptr;
  SolveGlowFader* fader_ = nullptr;
};

TEST_F(SolveGlowFaderTest, TheGlowRisesToItsAuthoredValuesOnSolveAndFallsOnUnsolve) {
  EXPECT_FALSE(fader_->Enabled());
  EXPECT_NE(a_->SharedMaterial(), &shared_a_);  // own copies, put out
  EXPECT_FLOAT_EQ(GlowA(), 0.0f);
  EXPECT_FLOAT_EQ(shared_a_.GetFloat(SolveGlowFader::kPropertyA), 1.0f);

  item_->SolveIfUnsolved();
  Step(30);  // half a second at speed 1: B is already at its 0.5
  EXPECT_NEAR(GlowA(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(GlowB(), 0.5f);
  // A needs 60 frames of 1/60 to reach 1.0 and 30 are done; 31 leaves one spare for rounding.
  EXPECT_TRUE(StepUntil([&] { return !fader_->Enabled(); }, 31));
  EXPECT_NEAR(GlowA(), 1.0f, 1e-4f);

  item_->UnsolveIfAllowed();
  Step(15);
  item_->SolveIfUnsolved();  // turns round from where it stands
  Step();
  // 15 frames down and one up make 14 frames of 1/60, so A stands near 0.767 and B near 0.267. B
  // had sunk to 0.25 and so never touched the clamp at 0.
  EXPECT_NEAR(fader_->ValueA(), 1.0f - 14.0f / 60.0f, 1e-4f);
  EXPECT_NEAR(fader_->ValueB(), 0.5f - 14.0f / 60.0f, 1e-4f);
  item_->UnsolveIfAllowed();
  // At this speed a frame's step is 60/60 = 1, more than either value has left.
  fader_->SetFadeSpeed(60.0f);  // a step far past 0 stops there
  Step();
  EXPECT_FLOAT_EQ(GlowA(), 0.0f);
  EXPECT_FLOAT_EQ(GlowB(), 0.0f);
  EXPECT_FALSE(fader_->Enabled());
}

TEST_F(SolveGlowFaderTest, MissingRenderersAndItemAreLoggedAndTheRestStillWorks) {
  auto* c = engine::GameObject::CreateIn(game_scene_, "C")->AddComponent<engine::MeshRenderer>();
  // The fixture's fader cleared the copy on b_, not shared_b_, so this renderer still starts from
  // 0.5.
  c->SetSharedMaterial(&shared_b_);
  auto* fader = engine::GameObject::CreateIn(game_scene_, "Half")->AddComponent<SolveGlowFader>();
  fader->SetRenderers(nullptr, c);
  Step();
  // One error is for the null first renderer and one for the puzzle item that was never set.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
  // Without an item there is no event, so the handler is called directly; it uses neither
  // argument. The missing half has an on value of 0 and B needs about 30 frames, well within the
  // 60 allowed.
  fader->OnItemSolved(nullptr, {});
  EXPECT_TRUE(StepUntil([&] { return !fader->Enabled(); }, 60));
  EXPECT_FLOAT_EQ(c->SharedMaterial()->GetFloat(SolveGlowFader::kPropertyB), 0.5f);
}

}  // namespace
}  // namespace cindral
