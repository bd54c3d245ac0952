// The animation scrubbed by two sliders and a notched slider: the eased progress at the start,
// at the far end unsolved and solved, the solve that stays, and a notched slider with no travel.
#include "game/puzzles/items/PuzzleItemNotchAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// The animation is given the address of clip_, so the clip is a member and lasts as long as the
// test does.
class PuzzleItemNotchAnimationTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Chest", "A", "Notched", "B"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
  }
  // Not disabling on solve lets a test move a solved slider back again.
  PuzzleItemSlider* MakeSlider(const char* name, float x, float solved_at) {
    auto* slider = MakeItem<PuzzleItemSlider>(name, {x, 0, 5});
    slider->SetSlideAxis({0, 1, 0});
    slider->SetLength(1.0f);
    slider->SetSolvedPosition(solved_at);
    slider->SetDisableOnSolve(false);
    return slider;
  }
  // Three notches two apart, standing in the scene at the middle one.
  void Make(float b_solved_at, int notched_start, float limit = 2.0f) {
    // Slider a is solved at its far end. Slider b varies: with 0.5 it stands unsolved at the far
    // end, which keeps the whole item unsolved at full progress.
    a_ = MakeSlider("A", -2, 1.0f);
    b_ = MakeSlider("B", 2, b_solved_at);
    notched_ = MakeItem<PuzzleItemNotchedSlider>("Notched", {0, 0, 5});
    notched_->SetSlideAxis({0, 1, 0});
    notched_->SetLimit(limit);
    notched_->SetNotchCount(3);
    // The scene position stands for the solved notch, the middle one, so starting at notch 1 means
    // no offset and starting at notch 2 means the far end.
    notched_->SetPlacedAtSolvedNotch(true);
    notched_->SetSolvedNotch(1);
    notched_->SetInitialNotch(notched_start);
    notched_->SetDisableOnSolve(false);
    animation_ = engine::GameObject::CreateIn(game_scene_, "Lid")->AddComponent<engine::Animation>();
    animation_->SetClip(&clip_);
    chest_ = MakeItem<PuzzleItemNotchAnimation>("Chest", {0, 4, 8});
    chest_->SetSliders(a_, notched_, b_);
    chest_->SetAnimation(animation_);
    Step();
  }
  // The sliders travel there over a number of frames, so callers step the scene before checking
  // anything.
  void PushSlidersToTheFarEnd() {
    for (PuzzleItemSlider* slider : {a_, b_}) {
      slider->StartAutoMove(1, 1.0f);
      slider->SetEnabled(true);
    }
  }
  // The state is looked up by the clip's name, which has to match clip_.
  float Time() { return animation_->GetState("Open")->NormalizedTime(); }

  engine::AnimationClip clip_{"Open", 2.0f};
  engine::Animation* animation_ = nullptr;
  PuzzleItemSlider* a_ = nullptr;
  PuzzleItemSlider* b_ = nullptr;
  PuzzleItemNotchedSlider* notched_ = nullptr;
  PuzzleItemNotchAnimation* chest_ = nullptr;
};

TEST_F(PuzzleItemNotchAnimationTest, TheShownProgressEasesTowardsTheBiasedAverage) {
  struct Case {
    const char* what;
    bool far;
    float b_solved_at;
    float shown;
    bool solved;
  };
  const Case cases[] = {
      {"all at the start: the first frame", false, 1.0f, 0.0f, false},
      {"all at the far end, unsolved: 0.2 + 0.9", true, 0.5f, 1.1f, false},
      {"all at the far end and solved: the plain average", true, 1.0f, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh scene, and Make then replaces the pointers left from the case before.
    Restart();
    SetUp();
    Make(c.b_solved_at, c.far ? 2 : 1);
    if (c.far) {
      // Changed only after Make has placed the slider relative to notch 1, so it now counts as
      // solved without being moved.
      notched_->SetSolvedNotch(2);  // where it stands now
      PushSlidersToTheFarEnd();
    }
    // Long enough for the sliders to arrive and for the easing, with its default smooth time of
    // 0.5, to settle within the tolerance.
    Step(300);
    EXPECT_NEAR(chest_->ShownProgress(), c.shown, 0.01f);
    EXPECT_NEAR(Time(), c.shown * 0.5f, 0.005f);
    EXPECT_EQ(chest_->IsSolved(), c.solved);
  }
  // It never unsolves: the sliders going back only lower what it shows.
  a_->StartAutoMove(1, 0.0f);
  // Works on the scene of the last case, which ended solved.
  a_->SetEnabled(true);
  Step(300);
  EXPECT_TRUE(chest_->IsSolved());
  // Slider a is back at 0 and the other two shares are 1, giving 2/3. The bias no longer applies;
  // unsolved, the same positions would show 0.6.
  EXPECT_NEAR(chest_->ShownProgress(), 2.0f / 3.0f, 0.01f);
}

TEST_F(PuzzleItemNotchAnimationTest, ANotchedSliderWithoutTravelAddsNothing) {
  Make(1.0f, 0, /*limit=*/0.0f);
  PushSlidersToTheFarEnd();
  Step(300);
  // With no travel the division would be 0/0, and a NaN would stay in the eased value from then
  // on.
  EXPECT_FALSE(std::isnan(chest_->ShownProgress()));
  // The two sliders give (1 + 1 + 0) / 3, and the unsolved factor of 0.9 brings it to 0.6. The
  // average is below 1, so the bias is not added.
  EXPECT_NEAR(chest_->ShownProgress(), 0.9f * 2.0f / 3.0f, 0.01f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "has no travel"));
}

}  // namespace
}  // namespace cindral
