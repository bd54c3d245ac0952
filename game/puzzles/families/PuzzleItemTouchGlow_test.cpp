// The touch glow: solved while a finger is on it, its glow and loop following with their damping,
// and asleep only once disabled and dark.
#include "game/puzzles/families/PuzzleItemTouchGlow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemSymbolPanel.h"

namespace cindral {
namespace {

class TouchGlowTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    glow_ = MakeItem<PuzzleItemTouchGlow>("Item");
    // The renderer and the source are added before the first Step so that the item's Start finds
    // both; a source added later would stay silent, as Start is the one place that looks it up.
    renderer_ = glow_->GetGameObject()->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
    source_ = glow_->GetGameObject()->AddComponent<engine::AudioSource>();
    source_->SetClip(&loop_);
    source_->SetLoop(true);
    Step();
  }
  float Property(const char* name) { return renderer_->Material()->GetFloat(name); }
  void Hold() { Down(glow_->GetTransform()->Position()); }

  engine::Shader shader_{"Glow"};
  engine::Material material_{&shader_};
  engine::AudioClip loop_{"Hum", 3.0f};
  PuzzleItemTouchGlow* glow_ = nullptr;
  engine::MeshRenderer* renderer_ = nullptr;
  engine::AudioSource* source_ = nullptr;
};

TEST_F(TouchGlowTest, AFingerSolvesAndTheGlowAndLoopFollowWithTheirDamping) {
  EXPECT_FLOAT_EQ(Property(PuzzleItemSymbolPanel::kGlowProperty), 0.0f);
  EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
  Hold();
  EXPECT_TRUE(glow_->IsSolved());
  EXPECT_TRUE(source_->IsPlaying());
  // Lerp from g to 1 by d leaves a gap of (1 - g)(1 - d), so one factor describes every frame. On
  // the way down the target is 0 and the glow itself shrinks by the same factor.
  const float keep = 1.0f - MathUtil::Damp(0.1f);  // the part of the gap left each frame
  for (int frame = 0; frame < 20; ++frame) {
    float gap = 1.0f - glow_->Glow();
    float volume = source_->Volume();
    Step();
    EXPECT_NEAR(1.0f - glow_->Glow(), gap * keep, 1e-5f) << "frame " << frame;
    EXPECT_GT(source_->Volume(), volume);
    // The volume chases 0.8 times a glow that is still rising, so it climbs every frame but cannot
    // pass that moving target.
    EXPECT_LE(source_->Volume(), 0.8f * glow_->Glow() + 1e-5f);
  }
  EXPECT_NEAR(Property(PuzzleItemSymbolPanel::kGlowProperty), glow_->Glow(), 1e-6f);
  EXPECT_NEAR(Property(PuzzleItemSymbolPanel::kGlowScaledProperty), 0.8f * glow_->Glow(), 1e-6f);

  // Lifted: unsolved at once, the glow fades at the same rate, the loop stops once silent.
  Up();
  EXPECT_FALSE(glow_->IsSolved());
  for (int frame = 0; frame < 10; ++frame) {
    float before = glow_->Glow();
    Step();
    EXPECT_NEAR(glow_->Glow(), before * keep, 1e-5f);
  }
  StepUntil([&] { return !source_->IsPlaying(); }, 1200);
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_TRUE(glow_->Enabled());  // still active: it stays awake
}

TEST_F(TouchGlowTest, ItSleepsOnlyOnceDisabledDarkAndSilent) {
  Hold();
  Step(30);
  Up();
  // Disabled while the glow and the loop are still up from the 30 held frames, so the next step
  // must leave the item awake to go on fading.
  glow_->SetState(PuzzleItem::kDisabled);
  Step();
  EXPECT_TRUE(glow_->Enabled());
  StepUntil([&] { return !glow_->Enabled(); }, 2400);
  EXPECT_FALSE(glow_->Enabled());
  // Damping alone only comes near 0; the exact value comes from Update setting the glow to 0 as it
  // puts the item to sleep.
  EXPECT_FLOAT_EQ(glow_->Glow(), 0.0f);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(TouchGlowTest, APressReportOfFalseReleasesAndOfTrueDoesNothing) {
  struct Case {
    bool pressed;
    bool solved_after;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    // Solved afresh for each case, so a release has something to undo and a press report of true
    // can be seen to leave it alone. The message goes by name, which relies on OnPress being
    // registered by the item's type.
    glow_->ItemSolved();
    glow_->GetGameObject()->SendMessage("OnPress", engine::Variant(c.pressed));
    EXPECT_EQ(glow_->IsSolved(), c.solved_after) << c.pressed;
  }
}

}  // namespace
}  // namespace cindral
