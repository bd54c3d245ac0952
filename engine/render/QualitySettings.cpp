/*
 * Keeps the quality values in a module of the current World, so each World has its own. Getters go
 * through Read, which falls back to defaults, and setters validate first and then go through
 * Write, which warns and changes nothing when no World exists. A value out of range is therefore
 * an error even without a World.
 */
#include "engine/render/QualitySettings.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct QualityState : WorldModule {
  int vsync_count = 1;
  int anti_aliasing = 0;
  ColorSpace color_space = ColorSpace::kGamma;
};

// Looks the module up without asking for a new one, so reading works with no World or before
// anything is set. The static defaults outlive the call, which keeps the returned reference valid.
const QualityState& Read() {
  static const QualityState defaults;
  World* world = World::Current();
  const QualityState* state = world != nullptr ? world->FindModule<QualityState>() : nullptr;
  return state != nullptr ? *state : defaults;
}

// Returns null when there is no World, so callers must test the result; what names the setter in
// the warning.
QualityState* Write(const char* what) {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Warning(Str("QualitySettings::", what, ": no World exists; nothing changed"));
    return nullptr;
  }
  return &world->Module<QualityState>();
}

}  // namespace

int QualitySettings::VSyncCount() { return Read().vsync_count; }

void QualitySettings::SetVSyncCount(int count) {
  if (count < 0 || count > 4) {
    Log::Error(Str("QualitySettings: vSyncCount ", count, " must be 0 to 4; ignored"));
    return;
  }
  if (QualityState* state = Write("SetVSyncCount")) state->vsync_count = count;
}

int QualitySettings::AntiAliasing() { return Read().anti_aliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
  if (samples != 0 && samples != 2 && samples != 4 && samples != 8) {
    Log::Error(Str("QualitySettings: anti-aliasing ", samples, " must be 0, 2, 4 or 8; ignored"));
    return;
  }
  if (QualityState* state = Write("SetAntiAliasing")) state->anti_aliasing = samples;
}

ColorSpace QualitySettings::ActiveColorSpace() { return Read().color_space; }

void QualitySettings::SetActiveColorSpace(ColorSpace space) {
  if (QualityState* state = Write("SetActiveColorSpace")) state->color_space = space;
}

}  // namespace engine
