// Light panels: the target rounding, the closeness that drives tone, lights, glow and rig, the
// three variants tuned through their buttons, dials and slider, the power-down after solving,
// and the saved power.
#include "game/puzzles/lightpanels/PuzzleItemLightPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanelAnimated.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanelSampled.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanelTouch.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Test targets are given near multiples of this: 7 becomes one turn (6.2832) and 13 two turns
// (12.5664).
constexpr float kTwoPi = 6.28318531f;

// Builds one fully wired panel at a time and keeps raw pointers to its parts, so a test can read
// tone, lights, glow and spinners directly. A second MakePanel call overwrites those pointers,
// which then belong to the newest panel.
class LightPanelTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // The names are the ones the tests below pass to MakeItem; a test that adds another control
    // needs its name defined here too.
    for (const char* name : {"Panel", "ButtonA", "ButtonB", "DialA", "DialB", "Slider"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
  }

  // The fixture owns each material through a unique_ptr, so the returned raw pointer stays valid
  // when the vector grows and reallocates.
  engine::Material* NewMaterial(bool with_texture = false) {
    materials_.push_back(std::make_unique<engine::Material>());
    if (with_texture) materials_.back()->SetMainTexture(&wave_texture_);
    return materials_.back().get();
  }
  engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->GetTransform());
    return child;
  }

  // A panel of the given kind with every part: wave, frame, rig with glow, spinners and solved
  // object, tone, hum and light. `configure` runs before its first frame.
  template <class T, class F>
  T* MakePanel(F&& configure, bool wave_texture = true) {
    T* panel = MakeItem<T>("Panel", {0, 0, 20});
    engine::GameObject* object = panel->GetGameObject();
    tone_ = object->template AddComponent<engine::AudioSource>();
    tone_->SetClip(&loop_clip_);
    engine::GameObject* wave = Child(object, "Wave");
    wave->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(NewMaterial(wave_texture));
    engine::GameObject* frame = Child(object, "Frame");
    // Two materials, because SetFrameMaterialIndices below names slots 0 and 1.
    frame->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({NewMaterial(), NewMaterial()});
    engine::GameObject* rig_object = Child(object, "Rig");
    rig_ = rig_object->AddComponent<LightPanelRig>();
    rig_animation_ = rig_object->AddComponent<engine::Animation>();
    rig_animation_->SetClip(&rig_clip_);
    rig_animation_->AddClip(&rig_clip_);
    engine::GameObject* glow = Child(rig_object, "Glow");
    glow_ = glow->AddComponent<engine::MeshRenderer>();
    glow_->SetSharedMaterial(NewMaterial());
    glow_visibility_ = glow->AddComponent<VisibilityController>();
    solved_shown_ = Child(rig_object, "Solved")->AddComponent<VisibilityController>();
    spinner_a_ = Child(rig_object, "SpinnerA")->AddComponent<LightPanelSpinner>();
    spinner_b_ = Child(rig_object, "SpinnerB")->AddComponent<LightPanelSpinner>();
    rig_->SetGlowRenderer(glow_);
    rig_->SetSolvedObject(solved_shown_);
    rig_->SetSpinners(spinner_a_, spinner_b_);
    hum_ = Child(object, "Hum")->AddComponent<engine::AudioSource>();
    hum_->SetClip(&loop_clip_);
    light_ = Child(object, "Light")->AddComponent<engine::Light>();
    panel->SetWaveRenderer(wave->GetComponent<engine::MeshRenderer>());
    panel->SetFrameRenderer(frame->GetComponent<engine::MeshRenderer>());
    panel->SetFrameMaterialIndices(0, 1);
    panel->SetRig(rig_);
    panel->SetHumSource(hum_);
    panel->SetPanelLight(light_);
    panel->SetClips(&power_on_clip_, &solved_clip_);
    // Runs after all the wiring, so a test can override any of it, and the fixture's part pointers
    // already refer to this panel when the callable reads them.
    configure(*panel);
    Step();
    return panel;
  }
  template <class T>
  T* MakePanel() {
    return MakePanel<T>([](T&) {});
  }

  // With a travel of 90 degrees, a dial set to 0.3f * 90.0f stands at 0.3 of its range, which is
  // how the tests write their angles.
  PuzzleItemRotateBetweenPoints* MakeDial(const std::string& name, const Vector3& at) {
    auto* dial = MakeItem<PuzzleItemRotateBetweenPoints>(name, at);
    dial->SetMaxAngle(90.0f);
    return dial;
  }

  // Sixteen pixels wide, the width the target wave is expected to take over. Declared before the
  // materials that point at it, so it is destroyed after them.
  engine::Texture2D wave_texture_{16, 1};
  engine::AnimationClip rig_clip_{"Rig", 1.0f};
  engine::AudioClip loop_clip_{"Loop", 10.0f};
  // Kept apart from the solved clip so that ClipPlays can count the two sounds separately.
  engine::AudioClip power_on_clip_{"PowerOn", 10.0f};
  engine::AudioClip solved_clip_{"Solved", 10.0f};
  std::vector<std::unique_ptr<engine::Material>> materials_;
  // These are set by MakePanel and not owned here. After a panel is destroyed they keep their old
  // values until the next MakePanel call, so they must not be read in between.
  engine::AudioSource* tone_ = nullptr;
  engine::AudioSource* hum_ = nullptr;
  engine::Light* light_ = nullptr;
  LightPanelRig* rig_ = nullptr;
  engine::Animation* rig_animation_ = nullptr;
  engine::MeshRenderer* glow_ = nullptr;
  VisibilityController* glow_visibility_ = nullptr;
  VisibilityController* solved_shown_ = nullptr;
  LightPanelSpinner* spinner_a_ = nullptr;
  LightPanelSpinner* spinner_b_ = nullptr;
};

TEST_F(LightPanelTest, TargetAIsRoundedDownToWholeTurnsAndDrawnIntoTheTargetWave) {
  struct Case {
    float target;
    float rounded;
  };
  // Targets below one turn drop to 0, 7 drops to 6.2832 and 13 to 12.5664. Zero itself must pass
  // through unchanged.
  for (const Case& c : {Case{3, 0}, Case{7, kTwoPi}, Case{13, 2 * kTwoPi}, Case{0, 0}}) {
    auto* panel = MakePanel<PuzzleItemLightPanel>([&](auto& p) { p.SetTargetA(c.target); });
    EXPECT_NEAR(panel->TargetA(), c.rounded, 1e-4f) << c.target;
    EXPECT_NEAR(panel->WaveMaterial()->GetFloat(PuzzleItemLightPanel::kTargetAProperty), c.rounded,
                1e-4f);
    // The expected alpha at pixel 4 is 0 for a target of 7, as sin(-0.25 * 6.2832) is -1, but 0.5
    // for the other targets, whose sine there is 0. The case of 7 is therefore the one that tells
    // a drawn wave from a flat one.
    engine::Texture2D* wave = panel->TargetWaveTexture();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->Width(), 16);
    EXPECT_EQ(panel->WaveMaterial()->GetTexture(PuzzleItemLightPanel::kTargetWaveProperty), wave);
    // Pixel 4 of 16 sits at t = -0.25.
    EXPECT_NEAR(wave->GetPixel(4, 0).a, 0.5f + 0.5f * std::sin(-0.25f * c.rounded), 0.01f);
    // Each pass builds another item under the name "Panel", so the old one goes away before the
    // next is made.
    panel->GetGameObject()->SetActive(false);
    engine::DestroyImmediate(panel->GetGameObject());
  }
}

// With the defaults TargetA becomes its minimum; a range of zero must not turn the tone's
// pitch and volume into NaN.
TEST_F(LightPanelTest, ATargetAtItsMinimumCountsAsOnTargetForTheLinearCloseness) {
  struct Case {
    float target_b;
    float min_b;
    float closeness;
  };
  // The expected closeness is the mean of both values: A at 1 and B at 0 give 0.5. In the last row
  // the target 0.3 lies under the minimum 0.6, so it is raised to 0.6 and the range is zero again.
  const Case cases[] = {
      {0.3f, 0.0f, 0.5f},  // B far off, A on its (zero-range) target
      {0.3f, 0.3f, 1.0f},  // both ranges zero
      {0.3f, 0.6f, 1.0f},  // a target below the minimum: clamped
  };
  for (const Case& c : cases) {
    auto* panel = MakePanel<PuzzleItemLightPanel>([&](auto& p) {
      p.SetTargetB(c.target_b);
      p.SetRanges(0, 10, c.min_b, 1);
    });
    panel->TurnOn();
    Step();
    EXPECT_FLOAT_EQ(panel->LinearCloseness(), c.closeness) << c.min_b;
    // Pitch is the check that separates the rows: 0.75 for a closeness of 0.5 against 1.0 for a
    // closeness of 1. Volume (0.75 + 0.375 is already above 1) and spinner speed (0.5 * 2000 is
    // already above 720) sit at their caps in both.
    EXPECT_FLOAT_EQ(tone_->Pitch(), 0.5f + 0.5f * c.closeness);
    // Sources play at most at full volume.
    EXPECT_FLOAT_EQ(tone_->Volume(), std::min(1.0f, 0.75f + 0.75f * c.closeness));
    EXPECT_FLOAT_EQ(spinner_a_->Speed(), std::min(c.closeness * 2000.0f, 720.0f));
    EXPECT_FALSE(panel->IsSolved());  // the base never solves
    engine::DestroyImmediate(panel->GetGameObject());
  }
}

TEST_F(LightPanelTest, AWaveMaterialWithoutAMainTextureSkipsTheTargetWaveWithAWarning) {
  auto* panel = MakePanel<PuzzleItemLightPanel>([](auto&) {}, /*wave_texture=*/false);
  EXPECT_EQ(panel->TargetWaveTexture(), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no main texture"));
  panel->TurnOn();
  Step(5);
  // Losing the target wave must not stop the rest of the panel: it still powers up and brightens.
  EXPECT_GT(panel->Brightness(), 0.0f);
}

TEST_F(LightPanelTest, TurningOnAndOffSwitchesToneHumAndLightAndFadesTheBrightness) {
  auto* panel = MakePanel<PuzzleItemLightPanel>();
  EXPECT_FALSE(panel->Enabled());  // no power, no frames
  panel->TurnOn();
  EXPECT_TRUE(panel->Enabled());
  EXPECT_TRUE(tone_->IsPlaying());
  EXPECT_TRUE(hum_->IsPlaying());
  EXPECT_TRUE(light_->Enabled());
  EXPECT_EQ(ClipPlays(power_on_clip_), 1);
  Step(30);
  EXPECT_NEAR(panel->Brightness(), 1.0f, 1e-3f);
  panel->TurnOff();
  // The sound stops at once, but the panel has to stay enabled for a while, since the brightness
  // needs further frames to fade to zero.
  EXPECT_TRUE(panel->Enabled());
  EXPECT_FALSE(tone_->IsPlaying());
  Step(30);
  EXPECT_NEAR(panel->Brightness(), 0.0f, 1e-3f);
}

TEST_F(LightPanelTest, TheDialPanelSolvesWhenBothDialsAreOnTargetAndLetGoThenPowersDownOnce) {
  PuzzleItemRotateBetweenPoints* dial_a = MakeDial("DialA", {-3, 0, 5});
  PuzzleItemRotateBetweenPoints* dial_b = MakeDial("DialB", {3, 0, 5});
  auto* panel = MakePanel<PuzzleItemLightPanelTouch>([&](auto& p) {
    p.SetTargetA(7.0f);  // 2 pi
    // Whole steps can never hit 2 pi exactly, so the tolerance on A has to bridge the gap: 6 lies
    // 0.283 from 6.283, inside 0.5.
    p.SetTolerances(0.5f, 0.1f);
    p.SetWholeStepsA(true);
    p.SetDials(dial_a, dial_b);
  });
  panel->TurnOn();
  // A = floor(10 x^2) = 6 for x = 0.8; B = 0.3 of dial B's travel.
  dial_a->SetAngle(0.8f * 90.0f);
  // A comes out as 6 because 10 * 0.64 is 6.4, rounded down. B stays fractional, since whole steps
  // are switched on for A alone.
  dial_b->SetAngle(0.3f * 90.0f);
  Touches().TouchDown(0, ScreenOf({3, 0, 5}));  // dial B still held on its target
  Step(5);
  EXPECT_FLOAT_EQ(panel->ValueA(), 6.0f);
  EXPECT_NEAR(panel->ValueB(), 0.3f, 1e-4f);
  EXPECT_TRUE(panel->IsAtTarget());
  EXPECT_FALSE(panel->IsSolved());
  // Nothing but the finger changes here: both values were on target for five frames without a
  // solve, so letting go is what completes it.
  Touches().TouchUp(0);
  Step();
  ASSERT_TRUE(panel->IsSolved());
  EXPECT_TRUE(solved_shown_->IsVisible());
  Step();
  EXPECT_FLOAT_EQ(panel->ValueA(), kTwoPi);  // pinned to the targets from the next frame
  // PowerDown 0.75 s after the solve, once.
  Step(42);
  // 43 frames have passed since the solve, and the next three make 46. At 60 frames a second 0.75
  // s is 45 frames, so the two checks close in on the delay from both sides.
  EXPECT_EQ(panel->Power(), 1.0f);
  Step(3);
  EXPECT_EQ(panel->Power(), 0.0f);
  EXPECT_FALSE(tone_->IsPlaying());
  EXPECT_EQ(ClipPlays(solved_clip_), 1);
  // Long enough for a repeated power-down to show up as a second play of the solved clip.
  Step(120);
  EXPECT_EQ(ClipPlays(solved_clip_), 1);
  // The solved rig spins at its maximum.
  EXPECT_FLOAT_EQ(spinner_a_->Speed(), 720.0f);
  EXPECT_FLOAT_EQ(spinner_b_->Speed(), 360.0f);
  // Each state change reaches both dials.
  panel->SetState(PuzzleItem::kLocked);
  EXPECT_EQ(dial_a->GetState(), PuzzleItem::kLocked);
  EXPECT_EQ(dial_b->GetState(), PuzzleItem::kLocked);
}

TEST_F(LightPanelTest, ASampledValueReleasedNearItsTargetTakesItExactlyAndFurtherOffStays) {
  auto* button_a = MakeItem<PuzzleItemButton>("ButtonA", {-3, 0, 5});
  auto* button_b = MakeItem<PuzzleItemButton>("ButtonB", {3, 0, 5});
  auto* panel = MakePanel<PuzzleItemLightPanelSampled>([&](auto& p) {
    p.SetTargetA(7.0f);
    // The first number is also the snapping distance on A, and the far-off check in the loop below
    // uses the same 0.6.
    p.SetTolerances(0.6f, 0.05f);
    p.SetButtons(button_a, button_b);
  });
  panel->TurnOn();
  // The cases build on each other, as the value stays where the first release left it. Twelve
  // frames give u = 0.4 and A = 1.6, far from 6.28; twelve more give u = 0.8 and A = 6.4, which is
  // 0.12 away and snaps. Changing one frame count shifts the next case.
  struct Case {
    int frames;  // held frames of button A (half a sweep is 30)
    bool snapped;
  };
  // u^2 of 10 crosses 2 pi at about 24 held frames.
  for (const Case& c : {Case{12, false}, Case{12, true}}) {
    Touches().TouchDown(0, ScreenOf({-3, 0, 5}));
    Step(c.frames);
    // Confirms that the touch landed on the button; otherwise the first case would pass with a
    // value that had not moved.
    EXPECT_TRUE(button_a->IsPressed());
    Touches().TouchUp(0);
    Step(2);
    if (c.snapped) {
      EXPECT_FLOAT_EQ(panel->ValueA(), panel->TargetA());
    } else {
      EXPECT_GT(std::fabs(panel->ValueA() - panel->TargetA()), 0.6f);
    }
  }
  EXPECT_FALSE(panel->IsSolved());  // B is still off
}

TEST_F(LightPanelTest, TheAnimatedPanelRisesWhileTheSliderFollowsTheLoopAndFallsOtherwise) {
  auto* slider = MakeItem<PuzzleItemSlider>("Slider", {0, -2, 5});
  slider->SetSlideAxis({1, 0, 0});
  slider->SetLength(2.0f);
  auto* panel = MakePanel<PuzzleItemLightPanelAnimated>([&](auto& p) {
    p.SetTargetA(7.0f);
    p.SetTolerances(0.2f, 0.1f);
    p.SetSlider(slider);
    // Captured by reference, so the pointer is read when MakePanel runs the callable, by which
    // time it holds this panel's own animation.
    p.SetAnimationTarget(rig_animation_);
    p.SetAnimationName("Rig");
  });
  panel->TurnOn();
  EXPECT_EQ(panel->SyncFactor(), -1.0f);  // the slider is not held
  engine::AnimationState* loop = rig_animation_->GetState("Rig");
  ASSERT_NE(loop, nullptr);
  // The finger holds the slider at its start while the loop stands at its start too: in step.
  Touches().TouchDown(0, ScreenOf({0, -2, 5}));
  // The limit of 240 frames ends the loop if the panel does not solve. The finger stays down
  // throughout, so unlike the dial panel this one solves without a release.
  for (int i = 0; i < 240 && !panel->IsSolved(); ++i) {
    // Set anew before each frame, because a playing loop would otherwise move on and leave the
    // resting slider behind.
    loop->SetNormalizedTime(0.0f);
    Step();
  }
  EXPECT_TRUE(panel->IsSolved());
  Touches().TouchUp(0);
  Step();
  // Unsolved and out of step, the values fall back.
  auto* other = MakePanel<PuzzleItemLightPanelAnimated>([&](auto& p) {
    p.SetSlider(slider);
    p.SetAnimationTarget(rig_animation_);
    p.SetAnimationName("Rig");
  });
  other->TurnOn();
  Touches().TouchDown(0, ScreenOf({0, -2, 5}));
  for (int i = 0; i < 10; ++i) {
    loop->SetNormalizedTime(0.5f);  // halfway: the slider should be at its far end
    Step();
  }
  EXPECT_EQ(other->SyncFactor(), -1.0f);
  EXPECT_EQ(other->ValueA(), 0.0f);
  Touches().TouchUp(0);
}

TEST_F(LightPanelTest, PowerIsSavedWhileUnsolvedAndASolvedPanelSavesNone) {
  PuzzleItemRotateBetweenPoints* dial_a = MakeDial("DialA", {-3, 0, 5});
  PuzzleItemRotateBetweenPoints* dial_b = MakeDial("DialB", {3, 0, 5});
  auto* panel = MakePanel<PuzzleItemLightPanelTouch>([&](auto& p) {
    // No target is set for A, so it rounds down to its minimum and dial A is on target untouched.
    // Dial B at 0 is 0.3 off with a tolerance of 0.1, which keeps the panel unsolved until the
    // test turns it.
    p.SetTolerances(0.5f, 0.1f);
    p.SetDials(dial_a, dial_b);
  });
  panel->TurnOn();
  Step();
  // Taken with the power on and loaded after switching off, so the power seen afterwards can only
  // come from the save.
  std::string powered = SavedGameScene();
  panel->TurnOff();
  Step();
  LoadGameScene(powered);
  EXPECT_EQ(panel->Power(), 1.0f);
  EXPECT_TRUE(panel->Enabled());
  EXPECT_TRUE(tone_->IsPlaying());
  dial_b->SetAngle(0.3f * 90.0f);
  Step();
  ASSERT_TRUE(panel->IsSolved());
  ASSERT_EQ(panel->Power(), 1.0f);  // before the power-down
  // Saved in the short span where the panel is solved but still powered. The zero power after
  // loading therefore comes from the solved state and not from the power at the moment of saving.
  std::string solved = SavedGameScene();
  LoadGameScene(solved);
  EXPECT_EQ(panel->Power(), 0.0f);
  EXPECT_FALSE(panel->Enabled());
  EXPECT_TRUE(panel->IsSolved());
}

}  // namespace
}  // namespace cindral
