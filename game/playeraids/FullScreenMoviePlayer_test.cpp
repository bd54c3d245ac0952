// The full-screen movie behind its fade, and the touches held back meanwhile.
#include "game/playeraids/FullScreenMoviePlayer.h"

#include <gtest/gtest.h>

#include "engine/native/Handheld.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/FadeManager.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class FullScreenMoviePlayerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    input_ = engine::GameObject::Create("Input")->AddComponent<ControlManagerPC>();
    ASSERT_NE(FadeManager::EnsureInstance(), nullptr);
    player_ = engine::GameObject::Create("Movies")->AddComponent<FullScreenMoviePlayer>();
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
    EXPECT_TRUE(input_->HasInterceptor());
    ASSERT_TRUE(StepUntil([this] { return player_->State() == FullScreenMoviePlayer::kPlayed; },
                          120));
    EXPECT_FALSE(input_->HasInterceptor());
    if (c.plays) {
      ++played;
      ASSERT_EQ(engine::Handheld::Movies().size(), played);
      EXPECT_EQ(engine::Handheld::Movies().back().scaling, c.mode);
      EXPECT_EQ(engine::Handheld::Movies().back().control,
                engine::FullScreenMovieControlMode::kCancelOnInput);
    }
    FadeManager::Instance()->FadeIn(0.0f);
    Step(2);
  }
  EXPECT_EQ(engine::Handheld::Movies().size(), played);
}

}  // namespace
}  // namespace cindral
