// The press-and-hold glow, held and released by real touches.
#include "game/puzzles/items/PuzzleItemGlowHold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// The glow stands at this point and Down aims the finger at its screen position, so the two have
// to stay the same for a touch to land.
const engine::Vector3 kAt{0, 0, 5};

class PuzzleItemGlowHoldTest : public testing::PuzzleTest {
 protected:
  // Builds the lamp and its three sounds afresh and sets solved_ back to 0, so a test that
  // restarts counts from nothing. With start false no frame is stepped, which leaves room to load
  // a saved scene before the item starts.
  PuzzleItemGlowHold* MakeGlow(bool start = true) {
    solved_ = 0;
    Define("Glow", PuzzleItem::kActive);
    MakeGameScene();
    glow_ = MakeItem<PuzzleItemGlowHold>("Glow", kAt);
    renderer_ =
        engine::GameObject::CreateIn(game_scene_, "Lamp")->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
    glow_->SetGlowRenderers({engine::Ref<engine::Renderer>(renderer_)});
    loop_ = MakeSound("Loop");
    flash_ = MakeSound("Flash");
    touch_ = MakeSound("Touch");
    glow_->SetLoopSound(loop_);
    glow_->SetFlashSound(flash_);
    glow_->SetTouchSound(touch_);
    glow_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
    if (start) Step();
    return glow_;
  }

  void Down() { Touches().TouchDown(0, ScreenOf(kAt)); }
  void Up() { Touches().TouchUp(0); }
  // Holds the finger down for the given seconds (from the frame it lands).
  void Hold(float seconds) {
    Down();
    // Rounded to whole frames rather than cut off: at 60 frames a second 0.1 s is 6 frames, and a
    // quotient just under 6 would otherwise lose one.
    Step(static_cast<int>(std::lround(seconds / kFrameTime)));
    Up();
  }
  // Reads the renderer's own material, where the item writes the level, and not material_, which
  // is merely the shared one it was given.
  float Level() const {
    return renderer_->Material()->GetFloat(PuzzleItemGlowHold::kLevelProperty);
  }

  PuzzleItemGlowHold* glow_ = nullptr;
  engine::Shader shader_{"Glow"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  AudioEventReference loop_, flash_, touch_;
  int solved_ = 0;
};

TEST_F(PuzzleItemGlowHoldTest, AShortTapStillFillsForTheGraceTime) {
  MakeGlow();
  Down();
  Step();
  Up();
  float peak = 0.0f;
  // The peak is gathered frame by frame because the fill drains again well within this second; the
  // value at the end would not show how far the tap had carried it.
  for (int i = 0; i < 60; ++i) {
    Step();
    peak = std::max(peak, glow_->Progress());
  }
  // 0.2 s of the 2.5 s fill, give or take a frame.
  EXPECT_NEAR(peak, 0.2f / 2.5f, kFrameTime / 2.5f + 1e-4f);
  // Draining is also the state of rest: it still holds after the small fill has run out.
  EXPECT_EQ(glow_->HoldState(), PuzzleItemGlowHold::kDraining);
  EXPECT_EQ(Plays(touch_, glow_->GetTransform()), 1);
}

TEST_F(PuzzleItemGlowHoldTest, ATouchAfterARestResumesFromTheDrainedProgress) {
  MakeGlow();
  // 1.5 s of the 2.5 s fill is 0.6; the second of release below then takes a third away and leaves
  // about 0.27.
  Hold(1.5f);
  EXPECT_NEAR(glow_->Progress(), 0.6f, 0.01f);
  Step(60);  // one second released: a third drains
  EXPECT_NEAR(glow_->Progress(), 0.27f, 0.01f);
  EXPECT_NEAR(Level(), glow_->Progress(), 1e-5f);
  Down();
  // Two frames add 2 / 60 / 2.5, about 0.013, to the 0.27 that was left. A touch that began again
  // from zero would show 0.013 and fail.
  Step(2);
  EXPECT_EQ(glow_->HoldState(), PuzzleItemGlowHold::kHolding);
  EXPECT_NEAR(glow_->Progress(), 0.28f, 0.01f);
  Up();
}

TEST_F(PuzzleItemGlowHoldTest, HeldToTheEndItSolvesFlashesOnceAndFadesToItsFinalLook) {
  MakeGlow();
  // A tenth of a second more than the 2.5 s fill, so that a frame lost at either end does not keep
  // it from solving.
  Hold(2.6f);
  EXPECT_EQ(solved_, 1);
  EXPECT_TRUE(glow_->IsSolved());
  EXPECT_FALSE(glow_->Loop().IsPlaying());
  Step(60);  // the 0.8 s flash is over
  EXPECT_EQ(glow_->HoldState(), PuzzleItemGlowHold::kFinal);
  EXPECT_EQ(Plays(flash_, glow_->GetTransform()), 1);
  EXPECT_FLOAT_EQ(Level(), 1.0f);

  // Touched again, it fills from full, solves no more and flashes without a second sound.
  Hold(0.1f);
  Step(60);
  EXPECT_EQ(solved_, 1);
  EXPECT_EQ(Plays(flash_, glow_->GetTransform()), 1);
  // The colour is compared exactly, so the fade has to arrive at white within these six seconds
  // and not just come near it.
  Step(6 * 60);
  EXPECT_EQ(glow_->CurrentColour(), engine::Color::White());
}

TEST_F(PuzzleItemGlowHoldTest, TheLoopVolumeRisesAndFallsAlongTheSmoothstep) {
  MakeGlow();
  Down();
  Step(6);  // 0.1 s of the 0.5 s rise
  ASSERT_TRUE(glow_->Loop().IsPlaying());
  // LoopVolume is the linear ramp, about 0.1 / 0.5 = 0.2 here, with room for a frame either way.
  // The source plays the smoothstep of it, which lies below the ramp in its first half.
  float volume = glow_->LoopVolume();
  EXPECT_GT(volume, 0.1f);
  EXPECT_LT(volume, 0.3f);
  EXPECT_FLOAT_EQ(glow_->Loop().Volume(), MathUtil::SmoothStepTerms(volume));
  EXPECT_LT(glow_->Loop().Volume(), volume) << "it starts softly";
  Step(60);
  EXPECT_FLOAT_EQ(glow_->LoopVolume(), 1.0f);
  Up();
  // The source has to stop once the volume has run down, not play on silently; 200 frames leave
  // over three seconds for that.
  EXPECT_TRUE(StepUntil([this] { return !glow_->Loop().IsPlaying(); }, 200));
  EXPECT_FLOAT_EQ(glow_->LoopVolume(), 0.0f);
}

TEST_F(PuzzleItemGlowHoldTest, AZeroTimeIsLoggedOnceAndCompletesAtOnce) {
  struct Case {
    const char* field;
    void (*zero)(PuzzleItemGlowHold*);
    int expected_state;  // after a short press and a second
    bool solved;
  };
  // Each entry sets one time to zero through a lambda without captures, which converts to the
  // plain function pointer in Case.
  const Case cases[] = {
      {"FillTime", [](PuzzleItemGlowHold* g) { g->SetFillTime(0); }, PuzzleItemGlowHold::kFinal,
       true},
      {"DrainTime", [](PuzzleItemGlowHold* g) { g->SetDrainTime(0); },
       PuzzleItemGlowHold::kDraining, false},
      {"VolumeRiseTime", [](PuzzleItemGlowHold* g) { g->SetVolumeRiseTime(0); },
       PuzzleItemGlowHold::kDraining, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Restart();
    // The log is emptied for each case, so the count of one error below belongs to this field
    // alone.
    Logged().Clear();
    MakeGlow();
    // Set after the item has started, so the error has to come from using the time, and the many
    // frames that follow must not repeat it.
    c.zero(glow_);
    Hold(0.1f);
    Step(60);
    EXPECT_EQ(glow_->HoldState(), c.expected_state);
    EXPECT_EQ(glow_->IsSolved(), c.solved);
    // Dividing zero by a zero time would give NaN, which would then pass through the progress into
    // the material.
    EXPECT_FALSE(std::isnan(glow_->Progress()));
    EXPECT_FALSE(std::isnan(Level()));
    EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.field));
    if (std::string(c.field) == "DrainTime") {
      EXPECT_FLOAT_EQ(glow_->Progress(), 0.0f);
    }
  }
}

TEST_F(PuzzleItemGlowHoldTest, ASolvedGlowComesBackSolvedButDraining) {
  MakeGlow();
  Hold(2.6f);
  // Two seconds let the flash run out, so the scene is saved in the final state.
  Step(120);
  ASSERT_EQ(glow_->HoldState(), PuzzleItemGlowHold::kFinal);
  std::string xml = SavedGameScene();
  Restart();
  // Not started yet: the saved state is loaded first and the first Step then starts an item that
  // is already solved. MakeGlow has also reset solved_, so the 0 at the end shows that loading
  // raises no OnSolved.
  MakeGlow(/*start=*/false);
  LoadGameScene(xml);
  Step();
  EXPECT_TRUE(glow_->IsSolved());
  EXPECT_EQ(glow_->HoldState(), PuzzleItemGlowHold::kDraining);
  EXPECT_FLOAT_EQ(Level(), 0.0f);
  EXPECT_EQ(solved_, 0);
}

}  // namespace
}  // namespace cindral
