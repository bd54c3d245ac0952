// Sequence lights over three buttons pressed by real taps: in order they light and solve, out
// of order they flash and reset, and once solved the fades leave the buttons disabled.
#include "game/puzzles/items/PuzzleItemMaterialPulse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Color;
using engine::Vector3;

// The same values as the component's defaults, so most tests need no SetColours.
const Color kUnlit{0, 0, 0, 1};
const Color kLit{0, 0, 1, 1};
const Color kWarning{1, 0, 0, 1};

class PuzzleItemMaterialPulseTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Lights", "Button0", "Button1", "Button2"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    lights_ = MakeItem<PuzzleItemMaterialPulse>("Lights", {0, 5, 10});
    std::vector<PulseEntry> entries;
    for (int i = 0; i < 3; ++i) {
      std::string n = std::to_string(i);
      buttons_[i] = MakeItem<PuzzleItemButton>("Button" + n, X(i));
      PulseEntry entry;
      entry.item = buttons_[i];
      for (int k = 0; k < 2; ++k) {
        auto* lamp = engine::GameObject::CreateIn(game_scene_, "Lamp" + n + std::to_string(k))
                         ->AddComponent<engine::MeshRenderer>();
        // All six lamps get the same two materials, and the default index 1 picks the glass. The
        // tests expect one entry lit beside another unlit, so they rely on each renderer colouring
        // a material of its own.
        lamp->SetSharedMaterials({&body_, &glass_});
        entry.renderers.emplace_back(lamp);
      }
      entries.push_back(std::move(entry));
    }
    lights_->SetEntries(std::move(entries));
    auto* animation =
        engine::GameObject::CreateIn(game_scene_, "Door")->AddComponent<engine::Animation>();
    animation->SetClip(&clip_);
    // Without this the clip might play by itself, and IsPlaying would prove nothing about
    // completion.
    animation->SetPlayAutomatically(false);
    lights_->SetCompletionAnimation(animation);
    animation_ = animation;
    // Runs Start, which subscribes to the buttons, so the entries and the animation have to be set
    // before it.
    Step();
  }
  // Buttons stand at x = -1.5, 0 and 1.5.
  static Vector3 X(int i) { return {-1.5f + 1.5f * static_cast<float>(i), 0, 5}; }
  // Two frames are far too few for a normal fade, so on return the buttons are still disabled by
  // it.
  void Press(int i) {
    Tap(X(i));
    Step(2);
  }
  // A fade over a full channel takes about 44 frames at the default rate, so 90 leave a wide
  // margin.
  void WaitForFades() { Step(90); }
  std::vector<int> States() const {
    return {buttons_[0]->GetState(), buttons_[1]->GetState(), buttons_[2]->GetState()};
  }
  // Looser than the 0.01 at which a fade stops, since it ends near its target and not exactly on
  // it.
  static bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
           std::abs(a.b - b.b) < 0.02f;
  }

  engine::Material body_;
  engine::Material glass_;
  engine::AnimationClip clip_{"Open", 1.0f};
  engine::Animation* animation_ = nullptr;
  PuzzleItemMaterialPulse* lights_ = nullptr;
  PuzzleItemButton* buttons_[3] = {};
};

// The numbers are the item states: 2 is active, 0 is disabled.
const std::vector<int> kAllActive = {2, 2, 2};
const std::vector<int> kAllDisabled = {0, 0, 0};

TEST_F(PuzzleItemMaterialPulseTest, InOrderTheLampsLightInTurnAndTheLastSolvesForGood) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Press(i);
    EXPECT_EQ(lights_->LastLit(), i);
    EXPECT_EQ(States(), kAllDisabled) << "disabled while the lamp fades";
    if (i == 2) {
      EXPECT_TRUE(lights_->IsSolved());
      EXPECT_TRUE(animation_->IsPlaying());
    }
    WaitForFades();
    EXPECT_TRUE(Near(lights_->LampColour(i), kLit));
    if (i < 2) {
      EXPECT_EQ(States(), kAllActive);
      EXPECT_FALSE(lights_->IsSolved());
    }
  }
  EXPECT_EQ(States(), kAllDisabled) << "the last fade leaves the solved sequence's items off";
  // Well beyond any fade, to catch a late switch back on.
  Step(120);
  EXPECT_EQ(States(), kAllDisabled);
}

TEST_F(PuzzleItemMaterialPulseTest, OneAheadOfItsTurnFlashesEveryLampThenTheyFadeOut) {
  Press(0);
  WaitForFades();
  Press(2);
  EXPECT_EQ(lights_->LastLit(), -1);
  // With the two frames of Press this is about half a second into the flash, near half of the
  // warning colour, so red is clearly above 0.1.
  Step(30);
  EXPECT_EQ(States(), kAllDisabled);
  for (int i = 0; i < 3; ++i) EXPECT_GT(lights_->LampColour(i).r, 0.1f) << "flashing " << i;
  // 182 frames since the press, just over three seconds: the flash has ended near full red and the
  // fade-out has hardly begun.
  Step(150);  // past the three seconds of the flash
  EXPECT_EQ(States(), kAllDisabled) << "still fading out";
  WaitForFades();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(lights_->LampColour(i), kUnlit)) << i;
  EXPECT_EQ(States(), kAllActive);
  EXPECT_FALSE(lights_->IsSolved());
  // The reset clears the lights' own count but leaves the buttons solved, so they are unsolved
  // here to be pressed again.
  for (PuzzleItemButton* button : buttons_) button->Unsolve();
  Press(0);  // the sequence starts again
  EXPECT_EQ(lights_->LastLit(), 0);
}

TEST_F(PuzzleItemMaterialPulseTest, AnEarlierEntryAgainChangesNothing) {
  Press(0);
  WaitForFades();
  Press(1);
  WaitForFades();
  buttons_[0]->Unsolve();
  Press(0);
  // Entry 0 lies behind the next one due, 2, so it neither lights nor resets. The buttons are
  // still active right after the press, which shows that no fade was started.
  EXPECT_EQ(lights_->LastLit(), 1);
  EXPECT_EQ(States(), kAllActive);
  EXPECT_TRUE(Near(lights_->LampColour(0), kLit));
  EXPECT_TRUE(Near(lights_->LampColour(2), kUnlit));
}

TEST_F(PuzzleItemMaterialPulseTest, ALampAlreadyAtItsColourEndsItsFadeAtOnce) {
  // Blue is 0.005 away, inside the tolerance, so the fade's loop never runs and the buttons are
  // active again without WaitForFades.
  lights_->SetColours(kUnlit, Color(0, 0, 0.005f, 1), kWarning);  // within 0.01 of unlit
  Press(0);
  EXPECT_EQ(lights_->LastLit(), 0);
  EXPECT_EQ(States(), kAllActive);
}

TEST_F(PuzzleItemMaterialPulseTest, LampsWithoutAMaterialEndTheirFadesAtOnceLoggedOnce) {
  // Set after Start has found good materials at index 1, so the single error expected at the end
  // comes from the presses.
  lights_->SetMaterialIndex(5);  // past both materials of every lamp
  Press(0);
  EXPECT_EQ(lights_->LastLit(), 0);
  EXPECT_EQ(States(), kAllActive) << "the fade has nothing to wait for";
  Press(2);  // out of turn: the flash runs its time, then its fade ends at once
  EXPECT_EQ(States(), kAllDisabled);
  // The flash is timed by the clock and not by the lamps, so it lasts its three seconds with
  // nothing to colour; 200 frames go past that.
  Step(200);
  EXPECT_EQ(States(), kAllActive);
  for (PuzzleItemButton* button : buttons_) button->Unsolve();
  // No waiting between presses: with no material to fade, each one leaves the buttons ready for
  // the next.
  for (int i = 0; i < 3; ++i) Press(i);
  EXPECT_TRUE(lights_->IsSolved());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
