/*
 * Runs a tuning puzzle in which two live values must be brought to two targets. Start gathers the
 * materials, tone source and rig animation and draws the target wave once. Update then reads the
 * values through GetValueA and GetValueB, tests for a solution, drives the wave material and
 * passes the closeness on to Feedback and the rig. power_ is the switched level and brightness_
 * trails it, so switching off or solving fades the wave instead of cutting it. Variants override
 * the value, condition and rig hooks; ResumePower is shared by switching on and by loading a
 * powered panel.
 */
#include "game/puzzles/lightpanels/PuzzleItemLightPanel.h"

#include <cmath>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

using engine::Mathf;

namespace {
constexpr float kTwoPi = 6.28318531f;
// The rig's animation moves this share of the way to its closeness per frame.
constexpr float kRigFollow = 0.1f;
// Compared with the scaled glow, not the raw closeness: at a glow scale of 0.8 the glow object
// appears once the smoothed closeness passes 0.0625.
constexpr float kGlowThreshold = 0.05f;

void Play(engine::AudioSource* source) {
  if (source != nullptr) source->Play();
}
void Stop(engine::AudioSource* source) {
  if (source != nullptr) source->Stop();
}
void PlayOnce(engine::AudioClip* clip) {
  if (clip != nullptr) GameUtils::PlayOneShot(clip, nullptr, 1.0f);
}
VisibilityController* VisibilityOf(const engine::Component* c) {
  return c != nullptr ? c->GetGameObject()->GetComponent<VisibilityController>() : nullptr;
}
}  // namespace

// typeid on *this gives the runtime type, so a variant shows and hides objects under its own key,
// the one Awake registers, and not under the base's.
const std::string& PuzzleItemLightPanel::Key() const {
  return VisibilityController::GetKey(typeid(*this));
}

void PuzzleItemLightPanel::Awake() {
  PuzzleItem::Awake();
  VisibilityController::RegisterKey(typeid(*this), true);
}

void PuzzleItemLightPanel::Start() {
  PuzzleItem::Start();
  tone_ = GetGameObject()->GetComponent<engine::AudioSource>();
  // Rounds the target towards zero to whole turns so that whole cycles fit across the texture: 14
  // becomes about 12.566, which is two cycles, and a positive target below one turn becomes 0.
  // This must come before DrawTargetWave uses the target.
  target_a_ -= std::fmod(target_a_, kTwoPi);

  LightPanelRig* rig = rig_.Get();
  if (rig != nullptr) {
    if (engine::Renderer* glow = rig->GlowRenderer()) {
      glow_material_ = glow->Material();
      if (engine::Material* m = glow_material_.Get()) m->SetFloat(kGlowProperty, 0.0f);
    }
  }
  if (engine::Renderer* frame = frame_renderer_.Get()) {
    std::vector<engine::Material*> materials = frame->Materials();
    auto at = [&](int i) -> engine::Material* {
      // An index outside the material list gives null instead of reading past the end. Material B
      // may be missing, but Feedback needs A.
      return i >= 0 && i < static_cast<int>(materials.size()) ? materials[i] : nullptr;
    };
    frame_material_a_ = at(frame_material_index_a_);
    frame_material_b_ = at(frame_material_index_b_);
  }
  if (frame_material_a_.Get() == nullptr)
    engine::Log::Error(
        engine::Str("The light panel ", GetGameObject()->Name(), " has no frame material at index ",
                    frame_material_index_a_, "; its lights stay dark"),
        this);
  if (engine::Renderer* wave = wave_renderer_.Get()) wave_material_ = wave->Material();
  if (engine::Material* wave = wave_material_.Get()) {
    DrawTargetWave(wave);
  } else {
    engine::Log::Error(engine::Str("The light panel ", GetGameObject()->Name(),
                                   " has no wave material; its values never change"),
                       this);
  }
  if (rig != nullptr) {
    rig_animation_ = rig->GetGameObject()->GetComponent<engine::Animation>();
    engine::Animation* animation = rig_animation_.Get();
    // Without a clip rig_state_ stays null, and StepRig then leaves the rig alone.
    if (animation != nullptr && animation->Clip() != nullptr)
      rig_state_ = animation->GetState(animation->Clip()->Name());
  }

  if (engine::Light* light = panel_light_.Get()) {
    light->SetEnabled(false);
    light->SetIntensity(0.0f);
  }
  if (engine::Material* m = frame_material_a_.Get()) m->SetFloat(kFrameProperty, 0.0f);
  if (engine::Material* m = frame_material_b_.Get()) m->SetFloat(kFrameProperty, 0.0f);
  if (engine::Material* m = glow_material_.Get()) m->SetFloat(kGlowProperty, 0.0f);
  SetGlowShown(false);
  // An unpowered panel starts disabled; ResumePower enables it again.
  if (power_ == 0.0f) SetEnabled(false);
}

// Bakes the target into a texture one pixel high, so that the curve is computed once and not per
// frame. With no usable texture width to copy, only the two target numbers reach the material.
void PuzzleItemLightPanel::DrawTargetWave(engine::Material* wave) {
  engine::Texture* main = wave->MainTexture();
  if (main == nullptr || main->Width() <= 0) {
    engine::Log::Warning(
        engine::Str("The wave material of the light panel ", GetGameObject()->Name(),
                    " has no main texture; the target wave is not drawn"),
        this);
  } else {
    int width = main->Width();
    // The material is given a raw pointer, so target_wave_ must stay alive for as long as the
    // material uses it.
    target_wave_ = std::make_unique<engine::Texture2D>(width, 1, engine::TextureFormat::kAlpha8,
                                                       /*mip_chain=*/false);
    std::vector<engine::Color> pixels(static_cast<size_t>(width));
    for (int i = 0; i < width; ++i) {
      // Dividing by width, not width - 1, stops one texel short of 0.5, so the first sample is not
      // repeated at the end. With width 4 and a target of one turn, t runs -0.5, -0.25, 0, 0.25
      // and the levels are 0.5, 0, 0.5, 1.
      float t = Mathf::Lerp(-0.5f, 0.5f, static_cast<float>(i) / static_cast<float>(width));
      float level = 0.5f + 0.5f * std::sin(t * target_a_);
      pixels[static_cast<size_t>(i)] = engine::Color(level, level, level, level);
    }
    target_wave_->SetPixels(pixels);
    target_wave_->Apply();
    wave->SetTexture(kTargetWaveProperty, target_wave_.get());
  }
  wave->SetFloat(kTargetAProperty, target_a_);
  wave->SetFloat(kTargetBProperty, target_b_);
}

void PuzzleItemLightPanel::Update() {
  float dt = engine::Time::DeltaTime();
  // Without a wave material the values and brightness stay as they were, and nothing here can
  // solve the panel; closeness, feedback and the rig still run.
  if (engine::Material* wave = wave_material_.Get()) {
    // A solved panel is pinned to its targets, so moving the controls no longer changes the wave.
    if (IsSolved()) {
      value_a_ = target_a_;
      value_b_ = target_b_;
    } else {
      value_a_ = GetValueA();
      value_b_ = GetValueB();
      // The condition is tested after both values are stored, because IsAtTarget reads the stored
      // values and not the hooks.
      if (IsSolvedCondition()) {
        ItemSolved();
        if (LightPanelRig* rig = rig_.Get())
          if (VisibilityController* shown = rig->SolvedObject()) shown->Show(Key());
        // The delay leaves the solved panel lit for a moment before its power drops.
        Invoke(kPowerDown, power_down_delay_);
      }
    }
    // Closes a share of the remaining gap each frame: at rate 17 and a frame of 0.02 s that is
    // 0.34, so brightness goes 0, 0.34, 0.56 towards a power of 1.
    brightness_ = Mathf::Lerp(brightness_, power_, brightness_rate_ * dt);
    wave->SetFloat(kValueAProperty, brightness_ * value_a_);
    wave->SetFloat(kValueBProperty, brightness_ * value_b_);
    // Target B is dimmed along with the live values, replacing the full value DrawTargetWave sent,
    // so both waves fade together.
    wave->SetFloat(kTargetBProperty, brightness_ * target_b_);
    // With the default scale of 300 this saturates at a brightness of about 0.0033, so it acts
    // nearly as an on/off switch.
    wave->SetFloat(kEnergyProperty, Mathf::Clamp01(brightness_ * energy_scale_));
    // Wrapping to one turn keeps the phase small however long the game has run.
    wave->SetFloat(kPhaseProperty, std::fmod(engine::Time::CurrentTime() * phase_speed_, kTwoPi));
  }
  linear_closeness_ = LinearClosenessOf(value_a_, value_b_);
  Feedback();
  UpdateRigAnimation();
}

// Averages the two distances, each as a share of the way from minimum to target. With minimums of
// 0 and targets of 12 and 0.3, the pair 6 and 0.15 gives 1 - (0.5 + 0.5) / 2 = 0.5. Only term A is
// clamped, so A can cost at most half, while B at 0.9 gives a term of 2 and brings the result to 0
// by itself.
float PuzzleItemLightPanel::LinearClosenessOf(float a, float b) const {
  // A target at its minimum leaves no range to measure in: that term is on target.
  float range_b = target_b_ - min_b_;
  float range_a = target_a_ - min_a_;
  float term_b = range_b != 0.0f ? std::fabs(target_b_ - b) / range_b : 0.0f;
  float term_a = range_a != 0.0f ? Mathf::Clamp01(std::fabs(target_a_ - a) / range_a) : 0.0f;
  return Mathf::Clamp01(1.0f - (term_b + term_a) / 2.0f);
}

// Turns closeness into sound and light. The tone follows the linear closeness; the hum, frame,
// glow and lights follow a steeper, smoothed one. Without frame material A none of them is driven.
void PuzzleItemLightPanel::Feedback() {
  engine::Material* frame_a = frame_material_a_.Get();
  if (frame_a == nullptr) return;
  float c = 1.0f;
  // Within tolerance or once solved, c stays at 1. Otherwise each error is scaled and capped at 1:
  // with the default scales, A off by 5 and B off by 0.05 give 0.5 each, so c is 0.5 to the power
  // 1.5, about 0.35.
  if (!IsAtTarget() && !IsSolved()) {
    float error = Mathf::Clamp01(std::fabs(target_a_ - value_a_) * error_scale_a_) +
                  Mathf::Clamp01(std::fabs(target_b_ - value_b_) * error_scale_b_);
    c = std::pow(std::max(1.0f - error / 2.0f, 0.0f), closeness_power_);
  }
  float w = linear_closeness_;
  if (engine::AudioSource* tone = tone_.Get()) {
    tone->SetPitch(Mathf::Lerp(pitch_low_, pitch_high_, w));
    tone->SetVolume(Mathf::Lerp(volume_low_, volume_high_, w));
  }
  // Halves the gap to c on every call whatever the frame time, so a jump from 0 to 1 passes
  // through 0.5, 0.75 and 0.875.
  float s = smoothed_closeness_ = Mathf::Lerp(smoothed_closeness_, c, 0.5f);
  float noise = Mathf::PerlinNoise(engine::Time::CurrentTime() * flicker_speed_, 0.0f);
  // The flicker takes away a share of s, so it shrinks with the light: at amount 0.7 and noise
  // 0.5, an s of 1 gives 0.65 and an s of 0.5 gives 0.325.
  float f = Mathf::Clamp01(s - flicker_amount_ * noise * s);
  if (engine::AudioSource* hum = hum_source_.Get()) hum->SetVolume(f);
  for (const auto& extra : extra_hum_sources_)
    if (engine::AudioSource* hum = extra.Get()) hum->SetVolume(f);
  // A panel that is neither active nor solved still has its volumes set above, but its materials
  // and lights keep their last levels.
  if (!IsActive() && !IsSolved()) return;
  frame_a->SetFloat(kFrameProperty, Mathf::Lerp(frame_value_low_, frame_value_high_, f));
  if (engine::Material* frame_b = frame_material_b_.Get()) frame_b->SetFloat(kFrameProperty, f);
  // While ShowsGlow is false the glow is not hidden; it holds its last strength and visibility.
  if (engine::Material* glow = glow_material_.Get(); glow != nullptr && ShowsGlow()) {
    SetGlowShown(s * glow_scale_ > kGlowThreshold);
    glow->SetFloat(kGlowProperty, s * glow_scale_);
  }
  if (engine::Light* light = panel_light_.Get()) light->SetIntensity(f + s);
  for (const auto& extra : extra_lights_)
    if (engine::Light* light = extra.Get()) light->SetIntensity(f + s);
}

void PuzzleItemLightPanel::SetGlowShown(bool shown) {
  LightPanelRig* rig = rig_.Get();
  if (rig == nullptr) return;
  if (VisibilityController* glow = VisibilityOf(rig->GlowRenderer()))
    glow->SetVisibleForKey(shown, Key());
}

// Poses the rig by hand. An active panel eases towards the given closeness, a solved one towards
// the end of the clip with its spinners at full speed, and in other states pose and speeds are
// left as they are.
void PuzzleItemLightPanel::StepRig(float closeness) {
  engine::AnimationState* state = rig_state_.Get();
  engine::Animation* animation = rig_animation_.Get();
  LightPanelRig* rig = rig_.Get();
  if (state == nullptr || animation == nullptr || rig == nullptr) return;
  LightPanelSpinner* a = rig->SpinnerA();
  LightPanelSpinner* b = rig->SpinnerB();
  if (IsActive()) {
    if (!animation->IsPlaying(state->Name())) animation->Play(state->Name());
    animation_position_ = Mathf::Lerp(animation_position_, closeness, kRigFollow);
    // Speed grows with closeness up to a cap: with the defaults, 0.2 gives 400 and anything from
    // 0.36 upwards gives 720.
    if (a != nullptr) a->SetSpeed(std::min(closeness * spinner_gain_a_, spinner_max_a_));
    if (b != nullptr) b->SetSpeed(std::min(closeness * spinner_gain_b_, spinner_max_b_));
  } else if (IsSolved()) {
    if (a != nullptr) a->SetSpeed(spinner_max_a_);
    if (b != nullptr) b->SetSpeed(spinner_max_b_);
    animation_position_ = Mathf::Lerp(animation_position_, 1.0f, kRigFollow);
  } else {
    return;
  }
  state->SetNormalizedTime(animation_position_);
  // Zero speed stops the clip from advancing by itself, so the position set above is the one
  // sampled.
  state->SetSpeed(0.0f);
  animation->Sample();
}

// Both comparisons are strict, so a difference equal to the tolerance does not count and a
// tolerance must be above zero to be met.
bool PuzzleItemLightPanel::IsAtTarget() const {
  return std::fabs(target_a_ - value_a_) < tolerance_a_ &&
         std::fabs(target_b_ - value_b_) < tolerance_b_;
}

// Power is set before ResumePower, which is virtual, so a variant can start its own parts there.
void PuzzleItemLightPanel::TurnOn() {
  PlayOnce(power_on_clip_.Get());
  power_ = 1.0f;
  ResumePower();
}

void PuzzleItemLightPanel::ResumePower() {
  Play(tone_.Get());
  Play(hum_source_.Get());
  if (engine::Light* light = panel_light_.Get()) light->SetEnabled(true);
  SetEnabled(true);
}

// The component stays enabled so that Update can fade the brightness out.
void PuzzleItemLightPanel::TurnOff() {
  Stop(tone_.Get());
  Stop(hum_source_.Get());
  if (engine::Light* light = panel_light_.Get()) light->SetEnabled(false);
  power_ = 0.0f;
}

// Reached by name through the Invoke in Update. Unlike TurnOff it leaves the hum and panel light
// on, and Feedback keeps driving them at full closeness for a solved panel.
void PuzzleItemLightPanel::PowerDown() {
  Stop(tone_.Get());
  PlayOnce(solved_clip_.Get());
  power_ = 0.0f;
}

std::unique_ptr<SavedState> PuzzleItemLightPanel::CreateSavedState() {
  return std::make_unique<PuzzleItemLightPanelState>();
}

// Saving 0 for a solved panel also covers a save made before the delayed PowerDown has run, when
// power_ is still 1. A record of another type receives only the base fields.
void PuzzleItemLightPanel::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemLightPanelState*>(&state);
  if (record == nullptr) return;
  // Solved panels are powered down for good.
  record->power = IsSolved() ? 0.0f : power_;
}

void PuzzleItemLightPanel::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemLightPanelState*>(&state);
  if (record == nullptr) return;
  power_ = record->power;
  // The methods here set power to exactly 0 or 1, so the exact comparison holds. Resuming skips
  // the power-on clip, and brightness, which is not saved, climbs from its current value.
  if (power_ != 1.0f) {
    SetEnabled(false);
  } else {
    ResumePower();
  }
}

// PowerDown is registered under the same constant that Update passes to Invoke, so the two must
// stay matched.
void PuzzleItemLightPanel::RegisterType(engine::TypeBuilder<PuzzleItemLightPanel>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemLightPanel), true);
  using T = PuzzleItemLightPanel;
  t.Base<PuzzleItem>()
      .Field("WaveRenderer", &T::wave_renderer_)
      .Field("FrameRenderer", &T::frame_renderer_)
      .Field("Rig", &T::rig_)
      .Field("FrameMaterialIndexA", &T::frame_material_index_a_)
      .Field("FrameMaterialIndexB", &T::frame_material_index_b_)
      .Field("ErrorScaleA", &T::error_scale_a_)
      .Field("ErrorScaleB", &T::error_scale_b_)
      .Field("FrameValueLow", &T::frame_value_low_)
      .Field("FrameValueHigh", &T::frame_value_high_)
      .Field("ClosenessPower", &T::closeness_power_)
      .Field("GlowScale", &T::glow_scale_)
      .Field("FlickerAmount", &T::flicker_amount_)
      .Field("FlickerSpeed", &T::flicker_speed_)
      .Field("HumSource", &T::hum_source_)
      .Field("ExtraHumSources", &T::extra_hum_sources_)
      .Field("PowerOnClip", &T::power_on_clip_)
      .Field("SolvedClip", &T::solved_clip_)
      .Field("PanelLight", &T::panel_light_)
      .Field("ExtraLights", &T::extra_lights_)
      .Field("MinA", &T::min_a_)
      .Field("MaxA", &T::max_a_)
      .Field("MinB", &T::min_b_)
      .Field("MaxB", &T::max_b_)
      .Field("PhaseSpeed", &T::phase_speed_)
      .Field("TargetB", &T::target_b_)
      .Field("TargetA", &T::target_a_)
      .Field("ToleranceB", &T::tolerance_b_)
      .Field("ToleranceA", &T::tolerance_a_)
      .Field("WholeStepsA", &T::whole_steps_a_)
      .Field("BrightnessRate", &T::brightness_rate_)
      .Field("EnergyScale", &T::energy_scale_)
      .Field("PowerDownDelay", &T::power_down_delay_)
      .Field("PitchLow", &T::pitch_low_)
      .Field("PitchHigh", &T::pitch_high_)
      .Field("VolumeLow", &T::volume_low_)
      .Field("VolumeHigh", &T::volume_high_)
      .Field("SpinnerGainA", &T::spinner_gain_a_)
      .Field("SpinnerMaxA", &T::spinner_max_a_)
      .Field("SpinnerGainB", &T::spinner_gain_b_)
      .Field("SpinnerMaxB", &T::spinner_max_b_)
      .Message("TurnOn", &T::TurnOn)
      .Message("TurnOff", &T::TurnOff)
      .Message(kPowerDown, &T::PowerDown);
}

}  // namespace cindral
