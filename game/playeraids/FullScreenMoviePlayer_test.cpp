// The full-screen movie behind its fade, and the touches held back meanwhile.
#include "game/playeraids/FullScreenMoviePlayer.h"

#include <gtest/gtest.h>

#include "engine/native/Handheld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/FadeManager.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchInterceptorClaim.h"
#include "game/core/TouchInterface.h"

namespace cindral {
namespace {

// Builds the three parts the player works with: the input that touches go through, the fade
// manager and the player itself.
class FullScreenMoviePlayerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    input_ = engine::GameObject::Create("Input")->AddComponent<ControlManagerPC>();
    // Without a fade manager the player would skip the fade and the touch hold, and the tests
    // would check the wrong path.
    ASSERT_NE(FadeManager::EnsureInstance(), nullptr);
    player_ = engine::GameObject::Create("Movies")->AddComponent<FullScreenMoviePlayer>();
    // Lets Start run before a test asks for a movie, since Start sets the state back to idle.
    Step();
  }

  ControlManagerPC* input_ = nullptr;
  FullScreenMoviePlayer* player_ = nullptr;
};

TEST_F(FullScreenMoviePlayerTest, TouchesComeBackOnceTheMovieHasPlayedOrFailed) {
  struct Case {
    const char* name;
    int scaling;
    bool plays;
    engine::FullScreenMovieScalingMode mode;
  };
  // Scaling 2 is a known mode and 7 is not, so 7 must come out as none. The empty name stands for
  // a movie that cannot play; its mode is not compared.
  const Case cases[] = {
      {"Intro.mp4", 2, true, engine::FullScreenMovieScalingMode::kAspectFill},
      {"Outro.mp4", 7, true, engine::FullScreenMovieScalingMode::kNone},
      {"", 1, false, engine::FullScreenMovieScalingMode::kNone},
  };
  size_t played = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player_->PlayMovie(c.name, true, c.scaling);
    EXPECT_EQ(player_->State(), FullScreenMoviePlayer::kArmed);
    // The hold is in place as soon as PlayMovie returns, before a single frame of the fade has
    // run.
    EXPECT_TRUE(input_->HasInterceptor());
    ASSERT_TRUE(StepUntil([this] { return player_->State() == FullScreenMoviePlayer::kPlayed; },
                          120));
    // No extra step is needed: the call that sets the played state has already released the
    // touches.
    EXPECT_FALSE(input_->HasInterceptor());
    if (c.plays) {
      ++played;
      ASSERT_EQ(engine::Handheld::Movies().size(), played);
      EXPECT_EQ(engine::Handheld::Movies().back().scaling, c.mode);
      EXPECT_EQ(engine::Handheld::Movies().back().control,
                engine::FullScreenMovieControlMode::kCancelOnInput);
    }
    // Clears the cover so that the next case fades from a clear screen. The player is still in its
    // hold here, and the next PlayMovie arms it again from there.
    FadeManager::Instance()->FadeIn(0.0f);
    Step(2);
  }
  // The failed movie left no record, so the list holds just the two that played.
  EXPECT_EQ(engine::Handheld::Movies().size(), played);
}

TEST_F(FullScreenMoviePlayerTest, TouchesAreDroppedWhileFadingAndALaterHoldOutlivesTheMovie) {
  // Returns the number of touches seen while the button is down, then lets go and steps, so that
  // each call is a new press.
  auto press = [this] {
    Touches().MouseMove(50, 50);
    Touches().MouseDown(0);
    Step();
    int count = input_->TouchCount();
    Touches().MouseUp(0);
    Step();
    return count;
  };
  // A camera to turn the pointer into a touch, and the game's receiver of touches.
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  input_->GetGameObject()->AddComponent<TouchInterface>();
  Step();
  // Shows that a press does reach the game beforehand, so the 0 during the fade can only come from
  // the hold.
  ASSERT_EQ(press(), 1);
  player_->PlayMovie("Intro.mp4", true, 2);
  EXPECT_EQ(press(), 0) << "the fading screen keeps the touch from the game";
  // Someone else takes the touches before the movie has played.
  TouchInterceptorClaim later;
  // Takes the place of the player's hold, so the player's own release must leave this one
  // standing.
  ASSERT_TRUE(later.Install([](const engine::Vector2&) { return false; }));
  ASSERT_TRUE(
      StepUntil([this] { return player_->State() == FullScreenMoviePlayer::kPlayed; }, 120));
  EXPECT_TRUE(later.IsCurrent()) << "the player lets go of its own hold only";
  later.Release();
  EXPECT_EQ(press(), 1) << "touches reach the game again";
}

// After the movie: the hold on the covered screen, the fade back and MovieFinished.
class MovieFinishedTest : public FullScreenMoviePlayerTest {
 protected:
  void SetUp() override {
    FullScreenMoviePlayerTest::SetUp();
    // Counts the events, so the tests can tell one from two, and checks that the player is the
    // sender.
    player_->MovieFinished.Add([this](engine::Object* sender, const engine::EventArgs&) {
      EXPECT_EQ(sender, player_);
      ++finished_;
    });
  }
  // Plays with an instant cover, so the movie has played on return.
  void PlayNow(float hold) {
    player_->SetPostMovieHold(hold);
    // A fade time of 0 covers the screen and plays inside the call, so the countdown starts at a
    // known frame.
    player_->PlayMovieWithFade("Intro.mp4", false, 0, engine::Color::Black(), 0.0f);
    ASSERT_EQ(player_->State(), FullScreenMoviePlayer::kPlayed);
  }
  int finished_ = 0;
};

TEST_F(MovieFinishedTest, TheHoldEndsStrictlyBelowZeroThenTheScreenFadesBackOnce) {
  struct Case {
    float hold;
    int frames_held;  // frames still holding after the movie
  };
  // The frame of 1/64 s is exact in binary, so 16 frames take 0.25 to exactly 0 and 64 do the same
  // for 1.0. A hold of 0 ends in the first frame after the movie.
  const Case cases[] = {{0.0f, 0}, {0.25f, 16}, {1.0f, 64}};
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hold);
    PlayNow(c.hold);
    // Exactly the hold in frame time still holds: the countdown must fall below 0.
    Step(c.frames_held, 1.0f / 64.0f);
    EXPECT_EQ(player_->State(), FullScreenMoviePlayer::kPlayed);
    EXPECT_EQ(finished_, expected);
    Step();
    EXPECT_EQ(player_->State(), FullScreenMoviePlayer::kFinished);
    EXPECT_EQ(finished_, ++expected);
    EXPECT_TRUE(FadeManager::Instance()->IsFadingIn()) << "raised while the fade back runs";
    EXPECT_TRUE(FadeManager::Instance()->FadesListener());
    // Waits for the fade back to end, which calls OnFaded a second time; the checks below show
    // that this raises no second event.
    ASSERT_TRUE(StepUntil([] { return FadeManager::Instance()->IsClear(); }, 60));
    EXPECT_FALSE(input_->HasInterceptor());
    EXPECT_EQ(finished_, expected);
  }
}

TEST_F(MovieFinishedTest, APausedGameHoldsAndAnInterruptedFadeBackRaisesOnce) {
  PlayNow(0.1f);
  // With the time scale at 0 the frame time is 0 too, so thirty frames leave the countdown at 0.1.
  engine::Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_EQ(player_->State(), FullScreenMoviePlayer::kPlayed);
  engine::Time::SetTimeScale(1.0f);
  // At 1/60 s a frame, eight frames come to about 0.13 s, just past the hold of 0.1.
  Step(8);
  EXPECT_EQ(finished_, 1);
  // Another cover interrupts the fade back; the event does not come again.
  FadeManager::Instance()->FadeOut(nullptr, false, engine::Color::Black(), 0.1f);
  // Long enough for the new cover to finish, so a late second event would show up in the count.
  Step(30);
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(player_->State(), FullScreenMoviePlayer::kFinished);
}

TEST_F(MovieFinishedTest, WithoutAFadeManagerTheEventStillComesAndTheLackIsLogged) {
  PlayNow(0.0f);
  // Removed only after the movie has played, so the fade back is the one step that misses the
  // manager. The destruction is immediate, so the next update already finds none.
  engine::DestroyImmediate(FadeManager::Instance()->GetGameObject());
  ASSERT_EQ(FadeManager::Instance(), nullptr);
  Step();
  EXPECT_EQ(player_->State(), FullScreenMoviePlayer::kFinished);
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "No fade manager to fade back"));
  // More frames change nothing, because Update does its work only in the played state.
  Step(5);
  EXPECT_EQ(finished_, 1);
}

}  // namespace
}  // namespace cindral
