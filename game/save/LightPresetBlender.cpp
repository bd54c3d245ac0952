/*
 * Steps a list of lights toward a target set of colours and intensities, and saves which preset
 * was chosen. Each way of starting a blend goes through StartBlend, which copies the target, marks
 * the state as blending and enables the component so that Update runs. Update and LoadState both
 * walk the lights through ForEachLight, which pairs light i with target value i, so target_ must
 * be set before the walk. Start captures the values that ReturnToInitial later blends back to.
 */
#include "game/save/LightPresetBlender.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {

// Tolerance for a colour channel and for intensity: 0.99995 counts as having reached 1.
constexpr float kArrived = 0.0001f;

engine::Vector4 AsVector(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

void LightPresetBlender::Start() { CaptureInitial(); }

void LightPresetBlender::CaptureInitial() {
  initial_ = CaptureLights();
  SetEnabled(false);
}

LightPreset LightPresetBlender::CaptureLights() const {
  LightPreset preset;
  for (const auto& ref : lights_) {
    const engine::Light* light = ref.Get();
    // A missing light still gets a default value, so that value i keeps belonging to light i.
    preset.values.push_back(light != nullptr ? LightValue{light->Color(), light->Intensity()}
                                             : LightValue{});
  }
  return preset;
}

template <class F>
bool LightPresetBlender::ForEachLight(F&& f) {
  for (size_t i = 0; i < lights_.size(); ++i) {
    engine::Light* light = lights_[i].Get();
    if (light == nullptr || i >= target_.values.size()) {
      // Update walks the lights each frame, so without this flag one gap would be logged again and
      // again; StartBlend clears it for the next blend.
      if (!reported_short_) {
        reported_short_ = true;
        engine::Log::Error(engine::Str("Light preset blender on '", GetGameObject()->Name(),
                                       "': light ", static_cast<int>(i),
                                       light == nullptr ? " is missing" : " has no preset value",
                                       "; the lights after it are left alone"),
                           this);
      }
      return false;
    }
    if (f(*light, target_.values[i])) return true;
  }
  return true;
}

void LightPresetBlender::Update() {
  if (state_ == kIdle) {
    SetEnabled(false);
    return;
  }
  // At speed 1 a frame of 0.25 s moves an intensity by 0.25. The colour moves as one
  // four-component vector, so its channels share the step.
  float step = speed_ * engine::Time::DeltaTime();
  ForEachLight([&](engine::Light& light, const LightValue& value) {
    engine::Vector4 colour =
        engine::Vector4::MoveTowards(AsVector(light.Color()), AsVector(value.colour), step);
    light.SetColor(engine::Color(colour.x, colour.y, colour.z, colour.w));
    light.SetIntensity(engine::Mathf::MoveTowards(light.Intensity(), value.intensity, step));
    const engine::Color& now = light.Color();
    // One light within tolerance ends the blend for the whole set. Alpha is moved but takes no
    // part in this test. The component stays enabled until the next Update finds kIdle and
    // switches it off.
    if (std::fabs(now.r - value.colour.r) <= kArrived &&
        std::fabs(now.g - value.colour.g) <= kArrived &&
        std::fabs(now.b - value.colour.b) <= kArrived &&
        std::fabs(light.Intensity() - value.intensity) <= kArrived)
      state_ = kIdle;
    return false;  // the other lights still take this frame's step
  });
}

void LightPresetBlender::StartBlend(const LightPreset& preset) {
  // A copy, so later changes to the preset list do not alter a blend under way.
  target_ = preset;
  state_ = kBlending;
  reported_short_ = false;
  SetEnabled(true);
}

void LightPresetBlender::BlendToPreset(int index) {
  if (index < 0 || index >= static_cast<int>(presets_.size())) {
    engine::Log::Error(engine::Str("Light preset blender on '", GetGameObject()->Name(),
                                   "': no preset ", index, " (it has ",
                                   static_cast<int>(presets_.size()), ")"),
                       this);
    return;
  }
  preset_index_ = index;
  StartBlend(presets_[static_cast<size_t>(index)]);
}

void LightPresetBlender::BlendTo(const LightPreset& preset) { StartBlend(preset); }

void LightPresetBlender::ReturnToInitial() {
  StartBlend(initial_);
  // With -1 saved, LoadState returns before it touches a light.
  preset_index_ = -1;
}

std::unique_ptr<SavedState> LightPresetBlender::CreateSavedState() {
  return std::make_unique<LightPresetState>();
}

void LightPresetBlender::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<LightPresetState*>(&state)) record->preset_index = preset_index_;
}

void LightPresetBlender::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const LightPresetState*>(&state);
  if (record == nullptr) return;
  if (record->preset_index == -1) {
    preset_index_ = -1;
    return;
  }
  int index = record->preset_index;
  // Content may have changed since the save: a preset that is gone is not an error to act on.
  if (index < 0 || index >= static_cast<int>(presets_.size())) {
    engine::Log::Warning(engine::Str("Light preset blender on '", GetGameObject()->Name(),
                                     "': the saved preset ", index,
                                     " does not exist; the lights keep their values"),
                         this);
    return;
  }
  // This must come before the walk, since it fills target_, which ForEachLight reads. It also
  // leaves the state at kBlending; the next Update finds the lights in place and goes idle.
  BlendToPreset(index);
  ForEachLight([](engine::Light& light, const LightValue& value) {
    light.SetColor(value.colour);
    light.SetIntensity(value.intensity);
    return false;
  });
}

void LightPresetBlender::RegisterType(engine::TypeBuilder<LightPresetBlender>& t) {
  t.Base<SaveableBehaviour>()
      .Field("lights", &LightPresetBlender::lights_)
      .Field("presets", &LightPresetBlender::presets_)
      .Field("speed", &LightPresetBlender::speed_)
      .Message("BlendToPreset", &LightPresetBlender::BlendToPreset)
      .Message("ReturnToInitial", &LightPresetBlender::ReturnToInitial);
}

}  // namespace cindral
