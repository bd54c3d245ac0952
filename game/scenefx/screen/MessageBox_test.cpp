/*
 * Drives a message box frame by frame and sends touches through the input manager to see which
 * ones reach the game. A touch is how the tests close a box, so TouchReachesGame is both a check
 * and an action: with the box ready to close it returns true and the box is gone afterwards. The
 * tests cover the delays, the clip chosen by position, callbacks that show another box, sounds,
 * and the handing over of the touch interceptor.
 */
#include "game/scenefx/screen/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Text.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/LocalizeText.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// The ways a shown box goes away; destroyed comes last, since the box is gone after it.
struct Ending {
  const char* what;
  void (*end)(MessageBox*);
};
// The lambdas capture nothing, which lets them convert to plain function pointers.
const Ending kEndings[] = {
    {"disabled", [](MessageBox* b) { b->SetEnabled(false); }},
    {"destroyed", [](MessageBox* b) { engine::DestroyImmediate(b); }},
};

class MessageBoxTest : public testing::PuzzleTest {
 protected:
  // The MessageBox sits on Hud and the animated box is a child object, so switching the box off
  // does not disable the component that must count down and switch it on again.
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    engine::GameObject* hud = engine::GameObject::CreateIn(game_scene_, "Hud");
    box_ = hud->AddComponent<MessageBox>();
    engine::GameObject* object = engine::GameObject::Create("Box", hud->GetTransform());
    animation_ = object->AddComponent<engine::Animation>();
    for (const char* name : MessageBox::kShowClips) AddClip(name);
    AddClip(MessageBox::kHideClip);
    box_->SetBoxAnimation(animation_);
    engine::GameObject* label = engine::GameObject::Create("Label", object->GetTransform());
    text_ = label->AddComponent<engine::Text>();
    box_->SetText(label->AddComponent<LocalizeText>());
    object->SetActive(false);
    box_object_ = object;
    Step();
  }

  // The vector holds pointers, so its growth does not move the clips and the addresses given to
  // the Animation stay good.
  void AddClip(const char* name) {
    clips_.push_back(std::make_unique<engine::AnimationClip>(name, 1.0f));
    animation_->AddClip(clips_.back().get(), name);
  }
  // Shows a box without delays and waits until it is up.
  void ShowAndWait(const std::string& key, MessageBox::Callback dismissed, int position = 0) {
    box_->Show(key, std::move(dismissed), position, 0.0f, 0.0f);
    // Seven frames outlast the 0.1 s to which a delay of 0 is raised.
    Step(7);
    ASSERT_TRUE(box_->IsShown());
  }

  MessageBox* box_ = nullptr;
  engine::Animation* animation_ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  engine::GameObject* box_object_ = nullptr;
  engine::Text* text_ = nullptr;
};

// The label is read straight after SetLanguage, without a step, so the change has to reach a box
// that is already up by itself.
TEST_F(MessageBoxTest, TheMessageIsLocalisedWhenShownAndAgainOnALanguageChange) {
  testing::UseStringTable("fr", {{"HELLO", "Bonjour"}, {"TWO", "Deux"}});
  testing::UseStringTable("en", {{"HELLO", "Hello"}, {"TWO", "Two"}});
  box_->Show("HELLO", nullptr, 1, 0.0f, 0.0f);
  Step(7);
  ASSERT_TRUE(box_->IsShown());
  EXPECT_EQ(text_->GetText(), "Hello");
  Localization::SetLanguage("fr");
  EXPECT_EQ(text_->GetText(), "Bonjour");
  // The next message replaces the key of the one before.
  EXPECT_TRUE(TouchReachesGame());
  // The language is still French, so the new key must come out as Deux, not Two.
  box_->Show("TWO", nullptr, 1, 0.0f, 0.0f);
  Step(7);
  EXPECT_EQ(text_->GetText(), "Deux");
}

// The two delays run one after the other: seven frames bring the box up, and thirty more use up
// the 0.5 s dismiss delay. The touch in between is dropped without closing anything.
TEST_F(MessageBoxTest, TheBoxShowsAfterItsDelayAndTheFirstTouchAfterTheLockClosesIt) {
  int dismissed = 0;
  box_->Show(
      "HELLO", [&] { ++dismissed; }, 1, 0.0f, 0.5f);
  EXPECT_FALSE(box_object_->ActiveSelf());  // a delay of 0 is raised to 0.1 s
  Step();
  EXPECT_FALSE(box_->IsShown());
  Step(6);
  EXPECT_TRUE(box_->IsShown());
  EXPECT_TRUE(box_object_->ActiveSelf());
  EXPECT_FALSE(TouchReachesGame());  // locked: dropped, and the box stays
  EXPECT_TRUE(box_->IsPending());
  Step(30);
  EXPECT_TRUE(TouchReachesGame());  // closes it and goes on to the game
  EXPECT_FALSE(box_->IsPending());
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(input_manager_->HasInterceptor());
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(dismissed, 1);
}

// Show is called from inside the closing of the first box. The second box's key, callback and
// claim must all survive the rest of that closing, and the first callback must not run again with
// the second touch.
TEST_F(MessageBoxTest, ACallbackThatShowsTheNextBoxRunsOnceAndKeepsTheClosingTouch) {
  int first = 0;
  int second = 0;
  box_->Show(
      "ONE",
      [&] {
        ++first;
        box_->Show(
            "TWO", [&] { ++second; }, 0, 0.0f, 0.5f);
      },
      0, 0.0f, 0.0f);
  Step(10);
  EXPECT_FALSE(TouchReachesGame());  // the next box has a dismiss delay: the touch stays with it
  EXPECT_EQ(first, 1);
  EXPECT_EQ(box_->MessageKey(), "TWO");
  EXPECT_TRUE(input_manager_->HasInterceptor());
  // Long enough for the second box's 0.1 s show delay and its 0.5 s dismiss delay together.
  Step(60);
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// Neither ending is a dismissal, so the touches are freed but the callback never runs.
TEST_F(MessageBoxTest, ABoxThatGoesAwayStopsSwallowingTouches) {
  for (const Ending& c : kEndings) {
    // Undoes the disabling of the pass before, since a disabled box would not serve the next case.
    box_->SetEnabled(true);
    int dismissed = 0;
    box_->Show(
        "HELLO", [&] { ++dismissed; }, 0, 0.0f, 0.5f);
    ASSERT_TRUE(input_manager_->HasInterceptor());
    c.end(box_);
    EXPECT_FALSE(input_manager_->HasInterceptor()) << c.what;
    EXPECT_TRUE(TouchReachesGame()) << c.what;
    EXPECT_EQ(dismissed, 0) << c.what;
  }
}

// Counts the frames until the box is up. Time is only checked once a frame, so the box may be late
// by up to one frame but never early; the 1e-4 absorbs rounding in the sums.
TEST_F(MessageBoxTest, TheShowDelayIsNeverBelowATenthOfASecond) {
  struct Case {
    float delay;
    float shown_after;
  };
  const Case cases[] = {{-1.0f, 0.1f}, {0.0f, 0.1f}, {0.05f, 0.1f}, {0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    box_->Show("HELLO", nullptr, 0, c.delay, 0.0f);
    int frames = 0;
    // The cap of 120 frames turns a box that never appears into a failure instead of an endless
    // loop.
    while (!box_->IsShown() && frames < 120) {
      Step();
      ++frames;
    }
    float seconds = static_cast<float>(frames) * kFrameTime;
    EXPECT_GE(seconds, c.shown_after - 1e-4f);
    EXPECT_LE(seconds, c.shown_after + kFrameTime + 1e-4f);
    // Closes the box so that the next case starts with none pending.
    EXPECT_TRUE(TouchReachesGame());
  }
}

// Positions outside 0 to 2 go to the nearest clip with a warning: -1 plays clip 0 and 7 plays clip
// 2.
TEST_F(MessageBoxTest, TheAppearClipFollowsThePositionAndTheCloseClipFollowsTheTouch) {
  struct Case {
    int position;
    int clip;
    bool warned;
  };
  const Case cases[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {-1, 0, true}, {7, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // Without this, the warning of the case before would still be found.
    Logged().Clear();
    ShowAndWait("HELLO", nullptr, c.position);
    EXPECT_EQ(box_->Position(), c.clip);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(animation_->IsPlaying(MessageBox::kShowClips[i]), i == c.clip) << i;
    EXPECT_EQ(Logged().Contains(engine::LogLevel::kWarning, "is none of 0, 1 or 2"), c.warned);
    EXPECT_TRUE(TouchReachesGame());
    EXPECT_TRUE(animation_->IsPlaying(MessageBox::kHideClip));
    // The box stays up after the close clip until its event puts it away.
    EXPECT_TRUE(box_object_->ActiveSelf());
    // The test's clips carry no events, so the message is sent by hand, under the name registered
    // for DeactivateBox.
    box_->GetGameObject()->SendMessage("DeactivateBox");
    EXPECT_FALSE(box_object_->ActiveSelf());
  }
}

// The box may not take the touches back while the other handler is installed, even over several
// updates; once it is cleared, a single update is enough.
TEST_F(MessageBoxTest, ABoxTakesTheTouchesBackWhenAnotherOwnerLetsGo) {
  int dismissed = 0;
  ShowAndWait("HELLO", [&] { ++dismissed; });
  int other = 0;
  input_manager_->SetTouchInterceptor([&other](const engine::Vector2&) {
    ++other;
    return false;
  });
  Step(3);
  EXPECT_FALSE(TouchReachesGame());  // the other owner has it
  EXPECT_EQ(other, 1);
  EXPECT_TRUE(box_->IsPending());
  input_manager_->ClearTouchInterceptor();
  Step();
  EXPECT_TRUE(input_manager_->HasInterceptor());
  EXPECT_TRUE(TouchReachesGame());  // closes the box and goes on
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(other, 1);
  EXPECT_FALSE(input_manager_->HasInterceptor());
}

// The other handler replaces the box's own before the box ends, so the box's release must not
// clear an interceptor it no longer holds. The other one answers false, which is why the touch
// does not reach the game.
TEST_F(MessageBoxTest, ABoxThatGoesAwayLeavesALaterInterceptorInPlace) {
  for (const Ending& c : kEndings) {
    box_->SetEnabled(true);
    box_->Show("HELLO", nullptr, 0, 0.0f, 0.0f);
    int other = 0;
    input_manager_->SetTouchInterceptor([&other](const engine::Vector2&) {
      ++other;
      return false;
    });
    c.end(box_);
    EXPECT_TRUE(input_manager_->HasInterceptor()) << c.what;
    EXPECT_FALSE(TouchReachesGame()) << c.what;
    EXPECT_EQ(other, 1) << c.what;
    input_manager_->ClearTouchInterceptor();
  }
}

// Six frames fall short of the 0.2 s delay and sixteen exceed it; ten more show that the sound is
// not repeated while the box stays up.
TEST_F(MessageBoxTest, TheShowSoundPlaysOnceWhenTheBoxAppearsAndTheDismissSoundOnClosing) {
  AudioEventReference shown = MakeSound("BoxIn");
  AudioEventReference closed = MakeSound("BoxOut");
  box_->SetSounds(shown, closed);
  box_->Show("HELLO", nullptr, 0, 0.2f, 0.0f);
  Step(6);
  EXPECT_EQ(Plays(shown), 0) << "not before the box appears";
  Step(10);
  ASSERT_TRUE(box_->IsShown());
  EXPECT_EQ(Plays(shown), 1);
  EXPECT_EQ(Plays(shown, box_->GetTransform()), 1) << "attached to the box";
  Step(10);
  EXPECT_EQ(Plays(shown), 1);
  EXPECT_EQ(Plays(closed), 0);
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(Plays(closed), 1);
  EXPECT_EQ(Plays(shown), 1);
}

}  // namespace
}  // namespace cindral
