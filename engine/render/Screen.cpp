/*
 * Reads and changes the current World's screen. Size and DPI live in the World's settings;
 * orientation, sleep timeout, refresh rate and the full-screen flag live in a module held by the
 * World. Getters look the module up with FindModule and answer a default when it is null, while
 * setters refuse bad values before they write anything.
 */
#include "engine/render/Screen.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// What the screen keeps per World beyond the settings.
struct ScreenState : WorldModule {
  // Empty until SetOrientation succeeds, so Orientation() can tell "never set" from every real
  // value.
  std::optional<ScreenOrientation> orientation;
  int sleep_timeout = Screen::kSystemSetting;
  int refresh_rate = 60;
  bool full_screen = true;
};

}  // namespace

int Screen::Width() {
  World* world = World::Current();
  return world != nullptr ? world->Settings().screen_width : 0;
}

int Screen::Height() {
  World* world = World::Current();
  return world != nullptr ? world->Settings().screen_height : 0;
}

float Screen::Dpi() {
  World* world = World::Current();
  return world != nullptr ? world->Settings().screen_dpi : 0.0f;
}

void Screen::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error(Str("Screen::SetResolution: ", width, "x", height,
                   " is not a valid size; the resolution stays as it was"));
    return;
  }
  World* world = World::Current();
  if (world == nullptr) {
    Log::Warning("Screen::SetResolution: no World exists; nothing changed");
    return;
  }
  world->MutableSettings().screen_width = width;
  world->MutableSettings().screen_height = height;
}

// A negative rate is refused before the size is touched, so 640x480 at -1 changes nothing at all.
void Screen::SetResolution(int width, int height, bool full_screen, int refresh_rate) {
  if (refresh_rate < 0) {
    Log::Error(Str("Screen::SetResolution: refresh rate ", refresh_rate,
                   " is negative; the resolution stays as it was"));
    return;
  }
  World* world = World::Current();
  SetResolution(width, height);
  // The two-argument overload logs its refusals but returns nothing, so its conditions are tested
  // again; the flag and rate must not change when the size did not.
  if (world == nullptr || width <= 0 || height <= 0) return;
  ScreenState& state = world->Module<ScreenState>();
  state.full_screen = full_screen;
  if (refresh_rate > 0) state.refresh_rate = refresh_rate;
}

int Screen::RefreshRate() {
  World* world = World::Current();
  const ScreenState* state = world != nullptr ? world->FindModule<ScreenState>() : nullptr;
  // Must equal the initial value in ScreenState, or the answer would depend on whether the module
  // exists.
  return state != nullptr ? state->refresh_rate : 60;
}

bool Screen::FullScreen() {
  World* world = World::Current();
  const ScreenState* state = world != nullptr ? world->FindModule<ScreenState>() : nullptr;
  return state != nullptr ? state->full_screen : true;
}

ScreenOrientation Screen::Orientation() {
  if (World* world = World::Current()) {
    if (const ScreenState* state = world->FindModule<ScreenState>()) {
      if (state->orientation) return *state->orientation;
    }
  }
  // Worked out anew on each call: 768x1024 gives portrait; a square screen, or 0x0 with no World,
  // gives landscape left.
  return Width() >= Height() ? ScreenOrientation::kLandscapeLeft : ScreenOrientation::kPortrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  int value = static_cast<int>(orientation);
  // A cast can put any int in the enum, so the number is checked; this relies on the values
  // running from 1 to 5 without gaps.
  if (value < static_cast<int>(ScreenOrientation::kPortrait) ||
      value > static_cast<int>(ScreenOrientation::kAutoRotation)) {
    Log::Error(Str("Screen::SetOrientation: ", value, " is not a screen orientation; ignored"));
    return;
  }
  World* world = World::Current();
  if (world == nullptr) {
    Log::Warning("Screen::SetOrientation: no World exists; nothing changed");
    return;
  }
  world->Module<ScreenState>().orientation = orientation;
}

int Screen::SleepTimeout() {
  if (World* world = World::Current()) {
    if (const ScreenState* state = world->FindModule<ScreenState>()) return state->sleep_timeout;
  }
  return kSystemSetting;
}

void Screen::SetSleepTimeout(int seconds) {
  // kSystemSetting (-2) is the lowest accepted value, so one comparison admits -1, 0 and positive
  // seconds but refuses -7.
  if (seconds < kSystemSetting) {
    Log::Error(Str("Screen::SetSleepTimeout: ", seconds,
                   " is neither seconds nor a sleep setting; ignored"));
    return;
  }
  World* world = World::Current();
  if (world == nullptr) {
    Log::Warning("Screen::SetSleepTimeout: no World exists; nothing changed");
    return;
  }
  world->Module<ScreenState>().sleep_timeout = seconds;
}

}  // namespace engine
