/*
 * Checks that playing a movie moves real time by the scripted length while game time stands still,
 * and that the arguments and start time are recorded. Both clocks are read before the first movie,
 * and later checks measure from there.
 */
#include "engine/native/Handheld.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class HandheldTest : public testing::EngineTest {};

TEST_F(HandheldTest, AMovieHoldsTheGameForItsScriptedLength) {
  Handheld::ScriptMovieLength("Movies/finale.mp4", 12.5f);
  Step();
  double before = GetWorld().Clock().realtime_since_startup;
  float game_time = Time::CurrentTime();
  ASSERT_TRUE(Handheld::PlayFullScreenMovie("Movies/finale.mp4", Color::White(),
                                            FullScreenMovieControlMode::kCancelOnInput,
                                            FullScreenMovieScalingMode::kAspectFill));
  EXPECT_DOUBLE_EQ(GetWorld().Clock().realtime_since_startup - before, 12.5);
  EXPECT_EQ(Time::CurrentTime(), game_time) << "game time does not run during the movie";
  ASSERT_TRUE(Handheld::PlayFullScreenMovie("Movies/unscripted.mp4"));
  // Still 12.5 in total, because the unscripted movie added 0 to the first one's length.
  EXPECT_DOUBLE_EQ(GetWorld().Clock().realtime_since_startup - before, 12.5)
      << "unscripted: no length";
  // The refused call is not recorded, which is why two movies are expected below after three
  // calls.
  EXPECT_FALSE(Handheld::PlayFullScreenMovie(""));

  ASSERT_EQ(Handheld::Movies().size(), 2u);
  const Handheld::Movie& finale = Handheld::Movies()[0];
  EXPECT_EQ(finale.path, "Movies/finale.mp4");
  EXPECT_EQ(finale.background, Color::White());
  EXPECT_EQ(finale.control, FullScreenMovieControlMode::kCancelOnInput);
  EXPECT_EQ(finale.scaling, FullScreenMovieScalingMode::kAspectFill);
  EXPECT_DOUBLE_EQ(finale.started_at, before);
  EXPECT_EQ(finale.length, 12.5f);
  EXPECT_EQ(Handheld::Movies()[1].control, FullScreenMovieControlMode::kFull);
}

}  // namespace
}  // namespace engine
