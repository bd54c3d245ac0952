// The desk's last stages in the study, on its skeleton with the machines real: the slider
// interlock by limits, the touch hand-over between the crank and the slider, the zoom view's
// transitions, the eyepiece prompts and the rotor's solve.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/study/STU_DeskFinaleTestSupport.h"

namespace cindral::levels {
namespace {

using G = STU_Desk;

class DeskFinaleRunTest : public testing::DeskFinaleTest {};

// Each row is one limit event of the three interlocked items, with what S132's slider, V1 and
// V15 show after it and whether the other two are held.
TEST_F(DeskFinaleRunTest, TheInterlockFollowsTheLimitsOfTheThreeItems) {
  BuildClean();
  enum Event { kCrankDown, kCrankLeaves, kSecondDown, kSecondLeaves, kUp, kDown };
  struct Row {
    Event event;
    float length;        // S132's travel after it
    const char* sound;   // its slide sound's event name, or null: unchanged
    bool v1, v15;
    bool held;           // S279 disabled, its collider and the crank's touch receiver off
  };
  const Row rows[] = {
      {kUp, 0.06f, nullptr, true, true, true},  // V15 starts true: the first stroke holds
      {kDown, 0.06f, desk::kSoundShort, false, false, false},  // the crank is away: short
      {kUp, 0.06f, desk::kSoundShort, false, false, false},    // short travel holds nothing
      {kCrankDown, 0.26f, desk::kSoundLong, false, true, false},
      {kUp, 0.26f, desk::kSoundLong, true, true, true},
      {kCrankLeaves, 0.26f, desk::kSoundLong, true, true, true},  // held out: stays long
      {kDown, 0.06f, desk::kSoundShort, false, false, false},
      {kSecondDown, 0.26f, desk::kSoundLong, false, true, false},
      {kSecondLeaves, 0.06f, desk::kSoundShort, false, false, false},
      {kDown, 0.06f, desk::kSoundShort, false, false, false},  // V1 false: nothing
      {kCrankDown, 0.26f, desk::kSoundLong, false, true, false},
      {kUp, 0.26f, desk::kSoundLong, true, true, true},
      // Back down while the crank still rests at its limit: released, and still long.
      {kDown, 0.26f, desk::kSoundShort, false, true, false},
      {kCrankLeaves, 0.06f, desk::kSoundShort, false, false, false},
  };
  // The crank starts away from its lower limit.
  Crank()->SetAngle(45.0f);
  Step();
  ASSERT_FALSE(Crank()->IsAtLowerLimit());
  ASSERT_TRUE(Variable(15));
  int row = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(row++);
    switch (r.event) {
      case kCrankDown:
        Crank()->SetAngle(0.0f);
        Raise(Crank()->HitLowerLimit, Crank());
        break;
      case kCrankLeaves:
        Crank()->SetAngle(45.0f);
        Raise(Crank()->LeftLowerLimit, Crank());
        break;
      case kSecondDown:
        Raise(SecondSlider()->LowerLimitHit, SecondSlider());
        break;
      case kSecondLeaves:
        Raise(SecondSlider()->LowerLimitReleased, SecondSlider());
        break;
      case kUp:
        Raise(Slider()->UpperLimitHit, Slider());
        break;
      case kDown:
        Raise(Slider()->LowerLimitHit, Slider());
        break;
    }
    EXPECT_FLOAT_EQ(Slider()->Length(), r.length);
    if (r.sound != nullptr) {
      EXPECT_EQ(Slider()->SlideAudio().event_name, r.sound);
    }
    EXPECT_EQ(Variable(1), r.v1);
    EXPECT_EQ(Variable(15), r.v15);
    EXPECT_EQ(State(279), r.held ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    EXPECT_EQ(Find(122)->GetComponent<engine::BoxCollider>()->Enabled(), !r.held);
    EXPECT_FALSE(Of<TouchInterface>(287)->Enabled() && r.held);
  }
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// T2 then T1: each touch start hands the mechanism to the touched item and stops the other;
// the touch that started it stays. A second touch of the crank does the same again; while S132
// holds the others out, a touch of the crank hands nothing over and one of the slider still does.
TEST_F(DeskFinaleRunTest, ATouchStartHandsTheMechanismToTheTouchedItem) {
  BuildClean();
  engine::GameObject* crank = Find(127);
  engine::GameObject* slider = Find(279);
  auto* slider_collider = slider->GetComponent<engine::BoxCollider>();
  Touch(127);  // the crank's own touch, turning it
  Crank()->SetAngularVelocity(50.0f);
  Translation()->StartAutoMove();
  Logged().Clear();

  auto slider_touch = Touch(279);  // T2
  EXPECT_TRUE(crank->GetComponent<TouchInterface>()->Enabled());
  EXPECT_FALSE(slider_collider->Enabled());
  EXPECT_TRUE(SecondSlider()->AlwaysMoveToLimit());
  EXPECT_EQ(Of<TouchInterface>(127)->TouchCount(), 0) << "the crank lets go";
  EXPECT_FLOAT_EQ(Crank()->AngularVelocity(), 0.0f);
  EXPECT_FALSE(Translation()->IsAutoMoving());
  EXPECT_EQ(Of<TouchInterface>(279)->TouchCount(), 1) << "the starting touch stays";

  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    Translation()->StartAutoMove();
    Touch(127);  // T1
    EXPECT_FALSE(crank->GetComponent<TouchInterface>()->Enabled());
    EXPECT_TRUE(slider_collider->Enabled());
    EXPECT_FALSE(SecondSlider()->AlwaysMoveToLimit());
    EXPECT_EQ(Of<TouchInterface>(279)->TouchCount(), 0) << "the slider lets go";
    EXPECT_EQ(SecondSlider()->Velocity().SqrMagnitude(), 0.0f);
    EXPECT_FALSE(Translation()->IsAutoMoving());
  }

  // Held out by S132 (V1): the crank's touch changes nothing, the slider's still hands over.
  Desk().SetFlag("SliderInterlock", true);
  Touch(279);
  ASSERT_TRUE(SecondSlider()->AlwaysMoveToLimit());
  Touch(127);
  EXPECT_TRUE(SecondSlider()->AlwaysMoveToLimit());
  EXPECT_TRUE(crank->GetComponent<TouchInterface>()->Enabled());
  EXPECT_EQ(Of<TouchInterface>(279)->TouchCount(), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Zooming in plays the transition backward after 0.2 s, zooming out forward after 0.8 s, as
// often as the player zooms; with the rotor unsolved a zoom-out leaves it as it is.
TEST_F(DeskFinaleRunTest, EveryZoomPlaysTheTransitionItsWay) {
  BuildClean();
  const char* clip = SuperZoomEffectTransition::kClipName;
  for (int time = 0; time < 3; ++time) {
    SCOPED_TRACE(time);
    ZoomIn();
    StepSeconds(0.3f);
    EXPECT_TRUE(Playing(267, clip));
    EXPECT_LT(ClipSpeed(267, clip), 0.0f);
    FramesUntil([&] { return Blocks() == 0 && !Playing(267, clip); });
    ZoomOut();
    EXPECT_GT(Blocks(), 0) << "the transition waits with input blocked";
    StepSeconds(0.9f);
    EXPECT_TRUE(Playing(267, clip));
    EXPECT_GT(ClipSpeed(267, clip), 0.0f);
    FramesUntil([&] { return Blocks() == 0 && !Playing(267, clip); });
    EXPECT_EQ(State(137), PuzzleItem::kDisabled) << "unsolved: left as it was";
  }
  EXPECT_FALSE(Variable(9));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
