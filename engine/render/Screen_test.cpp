/*
 * Checks the screen accessors against a World of known size, and once with no World at all. The
 * fixture tests change a value through a setter, read it back, then send a bad value and expect
 * both a logged error and the earlier value still in place. The last test stands outside the
 * fixture because it needs World::Current() to be null.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ScreenTest : public testing::EngineTest {
 protected:
  void ConfigureWorld(WorldSettings& settings) override {
    // Wider than high, so the orientation test starts from landscape without setting a size first.
    settings.screen_width = 2048;
    settings.screen_height = 1536;
    settings.screen_dpi = 326.0f;
  }
};

TEST_F(ScreenTest, SizesComeFromTheWorldSettings) {
  EXPECT_EQ(Screen::Width(), 2048);
  EXPECT_EQ(Screen::Height(), 1536);
  EXPECT_EQ(Screen::Dpi(), 326.0f);

  Screen::SetResolution(640, 1136);
  EXPECT_EQ(Screen::Width(), 640);
  EXPECT_EQ(Screen::Height(), 1136);
  // Reads the settings directly to show that the setter wrote to the World and not to a copy kept
  // by Screen.
  EXPECT_EQ(GetWorld().Settings().screen_width, 640);
}

TEST_F(ScreenTest, NonPositiveResolutionsAreRefused) {
  const int sizes[][2] = {{0, 768}, {1024, 0}, {-1, -1}};
  for (const auto& size : sizes) {
    // Cleared for each size, so an error from an earlier pair cannot satisfy the check for this
    // one.
    Logged().Clear();
    Screen::SetResolution(size[0], size[1]);
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SetResolution")) << size[0] << "x" << size[1];
    EXPECT_EQ(Screen::Width(), 2048);
    EXPECT_EQ(Screen::Height(), 1536);
  }
}

TEST_F(ScreenTest, SetResolutionTakesARefreshRate) {
  EXPECT_EQ(Screen::RefreshRate(), 60);
  Screen::SetResolution(1280, 720, true, 30);
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::RefreshRate(), 30);
  Screen::SetResolution(800, 600, false);  // 0 keeps the rate
  EXPECT_EQ(Screen::RefreshRate(), 30);
  EXPECT_FALSE(Screen::FullScreen());
  // Each of these two calls fails for a different reason, the rate and then the width, and logs
  // one error; the size stays 800x600 and the rate 30.
  Screen::SetResolution(640, 480, true, -1);
  Screen::SetResolution(0, 480, true, 60);
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::RefreshRate(), 30);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
}

TEST_F(ScreenTest, OrientationFollowsTheShapeUntilSet) {
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::kLandscapeLeft);
  Screen::SetResolution(768, 1024);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::kPortrait);

  Screen::SetOrientation(ScreenOrientation::kAutoRotation);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::kAutoRotation);
  // 0 lies just below kPortrait (1), the lowest accepted value.
  Screen::SetOrientation(static_cast<ScreenOrientation>(0));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "not a screen orientation"));
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::kAutoRotation);
}

TEST_F(ScreenTest, SleepTimeout) {
  EXPECT_EQ(Screen::SleepTimeout(), Screen::kSystemSetting);
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
  Screen::SetSleepTimeout(30);
  EXPECT_EQ(Screen::SleepTimeout(), 30);
  Screen::SetSleepTimeout(-7);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SetSleepTimeout"));
  EXPECT_EQ(Screen::SleepTimeout(), 30);
}

TEST(ScreenWithoutWorldTest, ReadsZeroAndSettersOnlyLog) {
  ASSERT_EQ(World::Current(), nullptr);
  LogCapture log;
  EXPECT_EQ(Screen::Width(), 0);
  EXPECT_EQ(Screen::Height(), 0);
  EXPECT_EQ(Screen::Dpi(), 0.0f);
  Screen::SetResolution(800, 600);
  Screen::SetOrientation(ScreenOrientation::kPortrait);
  Screen::SetSleepTimeout(10);
  EXPECT_EQ(Screen::Width(), 0);
  EXPECT_EQ(Screen::SleepTimeout(), Screen::kSystemSetting);
  // One warning from each of the three setters; the getters log none.
  EXPECT_EQ(log.Count(LogLevel::kWarning), 3);
}

}  // namespace
}  // namespace engine
