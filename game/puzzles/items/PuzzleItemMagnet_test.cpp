// The magnet, dragged by real touches: its end stops and their reports, the glide home, the
// clicks away from home and the slide loop.
#include "game/puzzles/items/PuzzleItemMagnet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// The lower end; the home notch (1 of 3 over a travel of 2) lies one unit along +x.
const Vector3 kLowerEnd(-1, 0, 5);
const Vector3 kHome(0, 0, 5);

class MagnetTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    magnet_ = MakeItem<PuzzleItemMagnet>("Item", kLowerEnd);
    magnet_->SetSlideAxis({2, 0, 0});  // normalised at start
    magnet_->SetLimit(2.0f);
    magnet_->SetSlideClip(&hum_);
    magnet_->SetClickClip(&click_);
    magnet_->LimitHit.Add([this](engine::Object*, const int& end) { ends_.push_back(end); });
    Step();
  }

  Vector3 Where() const { return magnet_->GetTransform()->Position(); }

  engine::AudioClip hum_{"Hum", 10.0f};
  engine::AudioClip click_{"Click", 10.0f};
  PuzzleItemMagnet* magnet_ = nullptr;
  std::vector<int> ends_;
};

TEST_F(MagnetTest, StartsOnItsHomeNotch) {
  EXPECT_NEAR((Where() - kHome).Magnitude(), 0.0f, 1e-5f);
  EXPECT_EQ(magnet_->GetNearestNotch(magnet_->Offset()), 1);
  EXPECT_NEAR(magnet_->GetDistanceToNearestNotch(), 0.0f, 1e-5f);
}

TEST_F(MagnetTest, PushedPastAnEndItStopsThereReportsTheEndOnceAndGlidesHomeWhenReleased) {
  struct Case {
    float direction;
    Vector3 end;
    int reported;
  };
  const Case cases[] = {{1.0f, {1, 0, 5}, PuzzleItemMagnet::kUpperEnd},
                        {-1.0f, {-1, 0, 5}, PuzzleItemMagnet::kLowerEnd}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    ends_.clear();
    // 0.3 a frame: the fourth move carries it 0.2 past the end.
    DragLine(kHome, kHome + Vector3(1.2f * c.direction, 0, 0), 4);
    EXPECT_EQ(ends_, std::vector<int>{c.reported});
    EXPECT_NEAR((Where() - c.end).Magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(magnet_->Velocity(), Vector3::Zero());
    Hold(10);  // the finger stays: no further push, no further report
    EXPECT_EQ(ends_.size(), 1u);
    Up();
    // Released, it glides home at ReturnSpeed (10 a second) without touching an end again.
    EXPECT_TRUE(StepUntil([&] { return (Where() - kHome).Magnitude() < 1e-5f; }, 30));
    EXPECT_EQ(ends_.size(), 1u);
  }
}

TEST_F(MagnetTest, HeldAwayFromHomeItClicksEveryClickInterval) {
  magnet_->SetClickInterval(0.5f);
  DragLine(kHome, kHome + Vector3(0.8f, 0, 0), 4);  // nearest notch 2
  ASSERT_EQ(magnet_->GetNearestNotch(magnet_->Offset()), 2);
  std::vector<int> click_frames;
  int plays = ClipPlays(click_);
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    if (ClipPlays(click_) != plays) click_frames.push_back(frame);
    plays = ClipPlays(click_);
  }
  ASSERT_GE(click_frames.size(), 3u);
  for (size_t i = 1; i < click_frames.size(); ++i) {
    int gap = click_frames[i] - click_frames[i - 1];
    EXPECT_TRUE(gap == 30 || gap == 31) << gap;  // half a second, to the frame
  }
  // With no interval it clicks every frame.
  magnet_->SetClickInterval(0.0f);
  plays = ClipPlays(click_);
  Step(5);
  EXPECT_EQ(ClipPlays(click_) - plays, 5);
  Up();
  StepUntil([&] { return (Where() - kHome).Magnitude() < 1e-5f; }, 30);
  int at_home = ClipPlays(click_);
  Step(60);
  EXPECT_EQ(ClipPlays(click_), at_home);  // no clicks at home
}

TEST_F(MagnetTest, TheSlideLoopSoundsWhileItMovesAndFallsSilentAtRest) {
  ASSERT_NE(magnet_->LoopSource(), nullptr);
  // The glide home does not use the velocity: only damping takes away what the finger left.
  magnet_->SetDamping(0.99f);
  DragLine(kHome, kHome + Vector3(0.6f, 0, 0), 6);
  EXPECT_TRUE(magnet_->LoopSource()->IsPlaying());
  EXPECT_GT(magnet_->LoopSource()->Volume(), 0.01f);
  Up();
  EXPECT_TRUE(StepUntil([&] { return !magnet_->LoopSource()->IsPlaying(); }, 300));
}

TEST_F(MagnetTest, OneNotchIsLoggedAndTwoAreUsed) {
  auto* one = MakeItem<PuzzleItemMagnet>("Other", {3, 0, 5});
  one->SetSlideAxis({1, 0, 0});
  one->SetLimit(2.0f);
  one->SetNotchCount(1);
  one->SetHomeNotch(1);
  Step(2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "at least 2 notches")) << Logged().Dump();
  EXPECT_EQ(one->NotchCount(), 2);
  EXPECT_FLOAT_EQ(one->NotchSpacing(), 2.0f);
  // Home is notch 1 of 2: the upper end.
  EXPECT_NEAR((one->GetTransform()->Position() - Vector3(5, 0, 5)).Magnitude(), 0.0f, 1e-5f);
  EXPECT_EQ(one->GetNearestNotch(one->Offset()), 1);
}

TEST_F(MagnetTest, AMagnetWithoutTravelHasOneNotchPosition) {
  auto* still = MakeItem<PuzzleItemMagnet>("Other", {3, 0, 5});
  still->SetSlideAxis({1, 0, 0});
  Step(2);
  EXPECT_EQ(still->GetNearestNotch(0.5f), 0);
  EXPECT_TRUE(std::isfinite(still->GetTransform()->Position().x));
}

}  // namespace
}  // namespace cindral
