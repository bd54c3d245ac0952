// The saveable reveal: hidden from start, shown and glowing once activated (also twice), and
// through the save system across a restarted game, restored before or after its first frame.
#include "game/scenefx/materials/SaveableRevealGlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// The hidden object and the glowing one are separate, so the tests can check visibility and glow
// independently. Build reassigns the member pointers, which lets a test call it again after a
// restart without using objects of the earlier scene.
class SaveableRevealGlowTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Build();
  }

  // The game scene with the hidden object and the reveal; not yet stepped.
  void Build() {
    MakeGameScene();
    engine::GameObject* hidden = engine::GameObject::CreateIn(game_scene_, "Secret");
    secret_ = hidden->AddComponent<engine::MeshRenderer>();
    visibility_ = hidden->AddComponent<VisibilityController>();
    engine::GameObject* glow = engine::GameObject::CreateIn(game_scene_, "Glow");
    glow_renderer_ = glow->AddComponent<engine::MeshRenderer>();
    glow_renderer_->SetSharedMaterial(&material_);
    reveal_ = glow->AddComponent<SaveableRevealGlow>();
    reveal_->SetGlowRenderer(glow_renderer_);
    reveal_->SetVisibility(visibility_);
  }

  float Glow() { return glow_renderer_->Material()->GetFloat(reveal_->GlowProperty()); }

  engine::Material material_;
  engine::MeshRenderer* secret_ = nullptr;
  VisibilityController* visibility_ = nullptr;
  engine::MeshRenderer* glow_renderer_ = nullptr;
  SaveableRevealGlow* reveal_ = nullptr;
};

TEST_F(SaveableRevealGlowTest, HiddenFromStartThenShownAndGlowingAndActivatingTwiceChangesNothing) {
  Step();
  EXPECT_FALSE(visibility_->IsVisible());
  EXPECT_FALSE(secret_->Enabled());
  EXPECT_EQ(Glow(), 0.0f);
  // The second pass repeats the message on a reveal that is already active and expects the same
  // result. SendMessage finds Activate by the name given in RegisterType, so that registration is
  // tested too.
  for (int i = 0; i < 2; ++i) {
    reveal_->GetGameObject()->SendMessage("Activate");
    Step();
    EXPECT_TRUE(reveal_->Activated());
    EXPECT_TRUE(visibility_->IsVisible());
    EXPECT_TRUE(secret_->Enabled());
    EXPECT_EQ(Glow(), 1.0f);
  }
}

TEST_F(SaveableRevealGlowTest, TheActivationSurvivesARestartedGameWhicheverFrameTheLoadComesIn) {
  struct Case {
    bool activated;
    bool load_before_start;
  };
  // Crosses both flags. With load_before_start the load comes first and Start must not hide the
  // object again; without it Start has already hidden the object and the load must bring it back.
  for (const Case& c :
       {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    // Runs Start on the fresh scene, so that each case is saved from the hidden state or from an
    // activation that followed it.
    Step();
    if (c.activated) reveal_->Activate();
    std::string saved = SavedGameScene();
    // The saved string is all that crosses the restart; reveal_ and the other pointers are set
    // anew by Build.
    Restart();
    Build();
    if (!c.load_before_start) Step();
    LoadGameScene(saved);
    Step();
    EXPECT_EQ(reveal_->Activated(), c.activated) << c.load_before_start;
    EXPECT_EQ(visibility_->IsVisible(), c.activated) << c.load_before_start;
    EXPECT_EQ(secret_->Enabled(), c.activated) << c.load_before_start;
    EXPECT_EQ(Glow(), c.activated ? 1.0f : 0.0f) << c.load_before_start;
    // Leaves an unstepped scene behind, as SetUp does, so the next case begins from the same state
    // as the first.
    Restart();
    Build();
  }
}

TEST_F(SaveableRevealGlowTest, WithoutARendererOrAVisibilityItStillActivates) {
  // Neither reference is set, so Start hides nothing, and Activate skips the visibility, sets its
  // flag and ends at the warning.
  auto* bare =
      engine::GameObject::CreateIn(game_scene_, "Bare")->AddComponent<SaveableRevealGlow>();
  Step();
  bare->Activate();
  EXPECT_TRUE(bare->Activated());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "has no glow renderer"));
}

}  // namespace
}  // namespace cindral
