/*
 * Shows one of two sets of controllers and behaviours at a time and fades a list of lights between
 * darkness and their intensities at start. The two jobs are independent: showing a set acts at
 * once, while a fade only sets a flag and enables the component, and Update does the work frame by
 * frame until every light has arrived, then disables it again. Start has to run before a fade,
 * since it records the intensities to come back to.
 */
#include "game/scenefx/lights/LightGroupSwitcher.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

namespace {
// Each step covers a fraction of what is left, so a fade nears its target without quite reaching
// it. This distance counts as arrived, and the light stays where it is then, up to 0.001 off.
constexpr float kArrived = 0.001f;
}

void LightGroupSwitcher::Awake() {
  VisibilityController::RegisterKey(typeid(LightGroupSwitcher), /*savable=*/true);
}

// Keeps base_intensities_ parallel to lights_: a missing light gets a 0 as placeholder, so lights
// of 1, none and 0.5 give {1, 0, 0.5}. Skipping it would shift the later lights to the wrong base.
void LightGroupSwitcher::Start() {
  base_intensities_.clear();
  for (const auto& light : lights_)
    base_intensities_.push_back(light.Get() != nullptr ? light->Intensity() : 0.0f);
  SetEnabled(false);
}

void LightGroupSwitcher::SetVisibilityA(std::vector<engine::Ref<VisibilityController>> list) {
  visibility_a_ = std::move(list);
}

void LightGroupSwitcher::SetVisibilityB(VisibilityController* controller) {
  visibility_b_ = controller;
}

// Missing entries are skipped. Controllers are told under this class as the key, behaviours have
// their enabled flag set directly.
void LightGroupSwitcher::SetArrangement(
    const std::vector<engine::Ref<VisibilityController>>& controllers,
    const std::vector<engine::Ref<engine::Behaviour>>& behaviours, bool shown) {
  for (const auto& controller : controllers)
    if (VisibilityController* c = controller.Get()) c->SetVisible<LightGroupSwitcher>(shown);
  for (const auto& behaviour : behaviours)
    if (engine::Behaviour* b = behaviour.Get()) b->SetEnabled(shown);
}

// Hides before it shows, so a behaviour listed in both sets ends up enabled. ShowB keeps the same
// order.
void LightGroupSwitcher::ShowA() {
  SetArrangement({visibility_b_}, behaviours_b_, false);
  SetArrangement(visibility_a_, behaviours_a_, true);
}

void LightGroupSwitcher::ShowB() {
  SetArrangement(visibility_a_, behaviours_a_, false);
  SetArrangement({visibility_b_}, behaviours_b_, true);
}

// Update reads the flag every frame, so a call during the opposite fade turns it round from the
// current intensity.
void LightGroupSwitcher::FadeLightsOut() {
  SetEnabled(true);
  lights_off_ = true;
}

void LightGroupSwitcher::FadeLightsIn() {
  SetEnabled(true);
  lights_off_ = false;
}

void LightGroupSwitcher::Update() {
  // The share of the remaining distance covered this frame. At rate 1 and 60 frames a second it is
  // 1/60, so a light at 1 goes to 59/60, then to (59/60)^2.
  float factor = fade_rate_ * engine::Time::DeltaTime();
  // Stays true when there is no light to move, so an empty list ends the fade after one frame.
  bool done = true;
  for (size_t i = 0; i < lights_.size(); ++i) {
    engine::Light* light = lights_[i].Get();
    if (light == nullptr) continue;
    // A light added after the start has no base of its own: it fades to darkness.
    float base = i < base_intensities_.size() ? base_intensities_[i] : 0.0f;
    float target = lights_off_ ? 0.0f : base;
    float intensity = engine::Mathf::Lerp(light->Intensity(), target, factor);
    light->SetIntensity(intensity);
    // Comes after the light is set, so a light still under way does not keep the others from
    // moving.
    done = done && std::fabs(intensity - target) <= kArrived;
  }
  if (done) SetEnabled(false);
}

void LightGroupSwitcher::RegisterType(engine::TypeBuilder<LightGroupSwitcher>& t) {
  // Registered with the type as well as in Awake, so the key is known before any instance wakes.
  VisibilityController::RegisterKey(typeid(LightGroupSwitcher), /*savable=*/true);
  using C = LightGroupSwitcher;
  t.Base<engine::Behaviour>()
      .Field("VisibilityB", &C::visibility_b_)
      .Field("BehavioursB", &C::behaviours_b_)
      .Field("Lights", &C::lights_)
      .Field("FadeRate", &C::fade_rate_)
      .Field("VisibilityA", &C::visibility_a_)
      .Field("BehavioursA", &C::behaviours_a_)
      .Field("LightsOff", &C::lights_off_)
      .Field("BaseIntensities", &C::base_intensities_)
      .Message("ShowA", &C::ShowA)
      .Message("ShowB", &C::ShowB)
      .Message("FadeLightsOut", &C::FadeLightsOut)
      .Message("FadeLightsIn", &C::FadeLightsIn);
}

}  // namespace cindral
