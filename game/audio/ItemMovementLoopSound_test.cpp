/*
 * Follows the loop through press, fade-in, release, a second press during the fade-out and the
 * final return to the audio manager. The volumes checked come from a step of 0.1 / 0.5 = 0.2 per
 * frame.
 */
#include "game/audio/ItemMovementLoopSound.h"

#include <gtest/gtest.h>

#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// A button with the loop sound; fades of half a second, frames of 0.1 s.
class ItemMovementLoopSoundTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Lever", 2);
    MakeGameScene();
    button_ = MakeItem<PuzzleItemButton>("Lever");
    // The button has to remain pressed over many frames until the test releases it.
    button_->SetStaysPressed(true);
    loop_ = button_->GetGameObject()->AddComponent<ItemMovementLoopSound>();
    loop_->SetLoopAudio(MakeSound("Grind"));
    loop_->SetFadeTimes(0.5f, 0.5f);
    // Lets the loop sound's Start run, which subscribes to the button; a press before it would go
    // unheard.
    Frames(1);
  }
  void Frames(int n) { Step(n, 0.1f); }

  PuzzleItemButton* button_ = nullptr;
  ItemMovementLoopSound* loop_ = nullptr;
};

TEST_F(ItemMovementLoopSoundTest, FadesInWhileHeldAndIsGivenBackOnceSilent) {
  EXPECT_FALSE(loop_->Enabled());
  button_->Press();
  AudioEventSource* source = loop_->Source();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(loop_->Enabled());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->GetTransform()->Parent(), button_->GetTransform());
  Frames(2);
  EXPECT_NEAR(source->Volume(), 0.4f, 1e-5f);
  // Five more steps would reach 1.4, so this also checks the clamp at 1.
  Frames(5);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  button_->Release();
  Frames(2);
  EXPECT_NEAR(source->Volume(), 0.6f, 1e-5f);
  button_->Press();  // pressed again while fading out: the same loop comes back
  EXPECT_EQ(loop_->Source(), source);
  Frames(1);
  EXPECT_NEAR(source->Volume(), 0.8f, 1e-5f);
  button_->Release();
  // Four frames bring 0.8 down to 0; the other two leave room for rounding.
  Frames(6);
  EXPECT_EQ(loop_->Source(), nullptr);
  EXPECT_FALSE(loop_->Enabled());
  // The source object still exists after its release, now parented under the manager's root.
  EXPECT_EQ(source->GetTransform()->Parent(), audio_->SourceRoot());
}

TEST_F(ItemMovementLoopSoundTest, FadeShorterThanAFrameTakesOneFrame) {
  // The fade is a tenth of a frame, so it is stretched to the frame time and the step is exactly
  // 1.
  loop_->SetFadeTimes(0.01f, 0.01f);
  button_->Press();
  Frames(1);
  EXPECT_FLOAT_EQ(loop_->Source()->Volume(), 1.0f);
}

}  // namespace
}  // namespace cindral
