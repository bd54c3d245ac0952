#pragma once

namespace engine {

// The orientation the app asks the screen for; the values are fixed (the game stores them).
enum class ScreenOrientation {
  kPortrait = 1,
  kPortraitUpsideDown = 2,
  kLandscapeLeft = 3,
  kLandscapeRight = 4,
  kAutoRotation = 5,
};

// Static access to the current World's screen. With no World the sizes are 0 and setters only
// log.
class Screen {
 public:
  Screen() = delete;

  // Values of SleepTimeout besides a number of seconds.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  // Pixels, from the World's settings.
  static int Width();
  static int Height();
  static float Dpi();
  // Changes the World's settings; non-positive sizes are refused with an error. A refresh
  // rate of 0 keeps the current one; negative rates are refused.
  static void SetResolution(int width, int height);
  static void SetResolution(int width, int height, bool full_screen, int refresh_rate = 0);
  // Hertz; 60 until set.
  static int RefreshRate();
  static bool FullScreen();

  // Until set, follows the screen's shape: landscape left when at least as wide as high.
  static ScreenOrientation Orientation();
  // Values outside the enum are refused with an error.
  static void SetOrientation(ScreenOrientation orientation);

  // Seconds of inactivity before the device dims, or kNeverSleep / kSystemSetting (the
  // default). Other negative values are refused with an error.
  static int SleepTimeout();
  static void SetSleepTimeout(int seconds);
};

}  // namespace engine
