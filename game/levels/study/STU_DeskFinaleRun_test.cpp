// The desk's last stages in the study, on its skeleton with the machines real: the slider
// interlock by limits, the touch hand-over between the crank and the slider, the zoom view's
// transitions, the eyepiece prompts and the rotor's solve.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/Cutscene.h"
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
    float length;       // S132's travel after it
    const char* sound;  // its slide sound's event name, or null: unchanged
    bool v1, v15;
    bool held;  // S279 disabled, its collider and the crank's touch receiver off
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
    EXPECT_EQ(State(137), PuzzleItem::kLocked) << "unsolved: left as it was";
  }
  EXPECT_FALSE(Variable(9));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The rotor solved inside the miniature, turned either way: 2 s blocked, the zoom-out begun
// without its sound, the effect ended, the two objects turning by the rotor's direction for
// 9 s through the cutscene, and at its end the pickup woken, the face unlocked and the save;
// the completed zoom-out then retires the rotor.
TEST_F(DeskFinaleRunTest, TheRotorsSolveZoomsOutTurnsTheObjectsAndWakesThePickup) {
  const char* clip = desk::kClipK;
  for (float turn : {-400.0f, 400.0f}) {
    SCOPED_TRACE(turn);
    const bool forward = turn < 0.0f;
    BuildClean();
    ZoomIn();
    Of<PuzzleItem>(137)->SetState(PuzzleItem::kActive);
    FramesUntil([&] { return Blocks() == 0; });
    TurnRotor(turn);
    ASSERT_TRUE(Rotor()->IsSolved());
    EXPECT_GT(Blocks(), 0);
    StepSeconds(1.8f);
    EXPECT_FALSE(Zoom()->IsZoomingOut()) << "not before 2 s";
    EXPECT_FALSE(Playing(273, clip));
    StepSeconds(0.3f);
    EXPECT_TRUE(Zoom()->IsZoomingOut());
    EXPECT_EQ(Variable(10), forward);
    ASSERT_TRUE(Playing(273, clip));
    ASSERT_TRUE(Playing(274, clip));
    EXPECT_FLOAT_EQ(ClipSpeed(273, clip), forward ? 0.15f : -0.15f);
    EXPECT_FLOAT_EQ(ClipSpeed(274, clip), forward ? -0.15f : 0.15f);
    EXPECT_TRUE(Of<engine::Cutscene>(223)->IsPlaying());
    EXPECT_EQ(Of<PuzzleItem>(155)->GetState() == PuzzleItem::kActive, Saved(190));
    ASSERT_TRUE(UntilSaved(190)) << Logged().Dump();
    EXPECT_EQ(G::CheckpointName(190), G::ObjectName(223));
    EXPECT_EQ(State(155), PuzzleItem::kActive);
    EXPECT_FALSE(Locked(156));
    EXPECT_FALSE(Shown(267)) << "the effect ended";
    EXPECT_TRUE(Playing(273, clip)) << "turning on after the cutscene";
    ZoomOut();
    EXPECT_TRUE(Variable(9));
    EXPECT_EQ(State(137), PuzzleItem::kDisabled);
    FramesUntil([&] { return Blocks() == 0; });
    EXPECT_EQ(Blocks(), 0) << "the turning does not block";
    // About 9 s after they started (some 1 s ago), and not before.
    const int frames = FramesUntil([&] { return !Playing(273, clip); }, nullptr, 900);
    EXPECT_GT(frames, 7 * 60);
    EXPECT_LT(frames, 9 * 60);
    EXPECT_FALSE(Playing(274, clip));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again({desk::kItemFirst, desk::kItemSecond});
  }
}

// The begin effect over: four faces lock, one unlocks, a second blocked, the message box; its
// dismissal with the eyepiece off shows the first text, and each switch-on while the prompt
// stands hides the button and shows the second after half a second, until a zoom-in ends it
// (the button back, the rotor woken, a save); later switch-ons do nothing.
TEST_F(DeskFinaleRunTest, ThePromptsRepeatOnEachSwitchOnUntilTheZoomInEndsThem) {
  BuildClean();
  Goggles()->Activate(false);  // before the message: nothing
  Step();
  Goggles()->Deactivate(false);
  Step();
  EXPECT_FALSE(Variable(17));
  EXPECT_TRUE(HintText().empty());

  FocusArrived();
  ASSERT_LT(FramesUntil([&] { return Locked(252); }), 600) << Logged().Dump();
  for (int s : {252, 255, 253, 254}) EXPECT_TRUE(Locked(s)) << s;
  EXPECT_FALSE(Locked(142));
  EXPECT_GT(Blocks(), 0);
  CloseMessage();
  EXPECT_TRUE(Variable(17));
  EXPECT_EQ(HintText(), desk::kTextFirst);
  EXPECT_TRUE(ButtonShown());

  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    Goggles()->Activate(false);
    Step();
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(HintText().empty());
    EXPECT_GT(Blocks(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(HintText(), desk::kTextSecond);
    Goggles()->Deactivate(false);
    Step();
  }

  ZoomIn();
  EXPECT_FALSE(Variable(17));
  EXPECT_TRUE(HintText().empty());
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(State(137), PuzzleItem::kActive);
  EXPECT_TRUE(Saved(250));
  Goggles()->Activate(false);
  StepSeconds(0.6f);
  EXPECT_TRUE(ButtonShown()) << "the prompt has ended";
  EXPECT_TRUE(HintText().empty());
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// With the eyepiece already on at the dismissal, the first text never shows: the button hides
// at once and the second text follows after half a second.
TEST_F(DeskFinaleRunTest, WithTheEyepieceOnTheSecondTextFollowsAtOnce) {
  BuildClean();
  FocusArrived();
  Goggles()->Activate(false);
  Step();
  CloseMessage();
  EXPECT_TRUE(Variable(17));
  EXPECT_FALSE(ButtonShown());
  EXPECT_NE(HintText(), desk::kTextFirst);
  StepSeconds(0.6f);
  EXPECT_EQ(HintText(), desk::kTextSecond);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
