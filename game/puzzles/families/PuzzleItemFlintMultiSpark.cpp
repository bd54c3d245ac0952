/*
 * Turns the spin of a free-rotating wheel into sparks, a charge and finally a light. Each Update
 * runs the base rotation first and then, once armed, reads the signed angular velocity and feeds
 * it to the charge step and the spark step; a full charge solves the item, and the same Update
 * starts the light's fade. The light is put out as soon as its authored range has been read, so
 * that range must be taken before anything dims it. Saving adds the armed flag to the base record,
 * and loading a solved wheel skips the fade.
 */
#include "game/puzzles/families/PuzzleItemFlintMultiSpark.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Mathf;

void FlintMultiSparkState::RegisterFields(SavedStateBuilder<FlintMultiSparkState>& b) {
  b.Base<PuzzleItemRotatableState>().Field("Armed", &FlintMultiSparkState::armed);
}

void PuzzleItemFlintMultiSpark::Awake() {
  PuzzleItemFreeRotate::Awake();
  TakeLightRange();
}

void PuzzleItemFlintMultiSpark::SetSolvedLight(engine::Light* light) {
  solved_light_ = light;
  light_range_taken_ = false;
  TakeLightRange();
}

// Reached from Awake, SetSolvedLight and LoadState, whichever comes first with a light set. The
// flag lets one light be read a single time: a second read would find the range already set to 0
// and keep that as the full range.
void PuzzleItemFlintMultiSpark::TakeLightRange() {
  engine::Light* light = solved_light_.Get();
  if (light == nullptr || light_range_taken_) return;
  light_range_taken_ = true;
  full_light_range_ = light->Range();
  light->SetRange(IsSolved() ? full_light_range_ : 0.0f);
}

void PuzzleItemFlintMultiSpark::SetWindow(bool use, engine::Transform* watched, int axis,
                                          float centre, float half_width) {
  use_window_ = use;
  window_transform_ = watched;
  window_axis_ = axis;
  window_centre_ = centre;
  window_half_width_ = half_width;
  float angle = 0.0f;
  // Primes the previous angle, so the first comparison in InWindow measures a real turn and not
  // the jump from 0 to the current pose. The checks repeat those of WindowAngle so that a bad
  // setup is not logged here but when the window is first used.
  if (watched != nullptr && axis >= 0 && axis <= 2) {
    WindowAngle(angle);
    previous_window_angle_ = angle;
  }
}

void PuzzleItemFlintMultiSpark::Update() {
  PuzzleItemFreeRotate::Update();
  if (armed_) {
    float v = AngularVelocity();
    if (charge_enabled_) UpdateCharge(v);
    UpdateSparks(v);
    engine::Light* light = solved_light_.Get();
    // UpdateCharge may have solved the wheel just above, in which case the fade begins in this
    // same frame. With a rate of 1 and a full range of 4, the light stands at range 1 after a
    // quarter of a second.
    if (IsSolved() && light_progress_ < 1.0f) {
      // Capped: the light settles on its authored range, not one frame's step beyond it.
      light_progress_ =
          std::min(1.0f, light_progress_ + engine::Time::DeltaTime() * light_fade_rate_);
      if (light != nullptr) light->SetRange(light_progress_ * full_light_range_);
    }
  }
  float angle = 0.0f;
  // Stored after UpdateSparks, since InWindow needs last frame's angle to compare with. It is kept
  // up to date before arming too, so arming does not see one large old turn. The null test keeps
  // wheels without a window from logging an error.
  if (window_transform_.Get() != nullptr && WindowAngle(angle)) previous_window_angle_ = angle;
}

bool PuzzleItemFlintMultiSpark::CanStop() const {
  // The fade runs in the update, which a resting wheel switches off.
  if (armed_ && IsSolved() && light_progress_ < 1.0f && light_fade_rate_ > 0.0f &&
      solved_light_.Get() != nullptr)
    return false;
  return PuzzleItemFreeRotate::CanStop();
}

// Charge stays within 0 to 1. It rises with the speed above the minimum and falls at a fixed rate
// when the wheel is too slow, turns the positive way or is not touched. With speeds 360 and 720
// and a rate of 0.2, a spin of -480 gives (480 - 360) / 360 * 0.2, about 0.067 a second.
void PuzzleItemFlintMultiSpark::UpdateCharge(float v) {
  float dt = engine::Time::DeltaTime();
  float n = std::max(-v, 0.0f);  // only the negative spin charges
  if (n > min_charge_speed_ && IsTouched()) {
    float span = max_charge_speed_ - min_charge_speed_;
    // Guards the division below; written as a negation so that a NaN span is caught as well. The
    // charge is then left as it is, neither rising nor falling.
    if (!(span > 0.0f)) {
      if (!charge_speeds_logged_) {
        charge_speeds_logged_ = true;
        engine::Log::Error(
            engine::Str("Configuration error in ", GetGameObject()->Path(), "#", TypeName(),
                        ", field MaxChargeSpeed: ", max_charge_speed_, " is not above ",
                        "MinChargeSpeed ", min_charge_speed_, "; the wheel does not charge"),
            this);
      }
      return;
    }
    charge_ = std::min(1.0f, charge_ + (n - min_charge_speed_) / span * dt * charge_rate_);
  } else {
    charge_ = std::max(0.0f, charge_ - dt * discharge_rate_);
  }
  // The solved test keeps ItemSolved from being raised again on later frames while the charge is
  // still full.
  if (!IsSolved() && charge_ >= 1.0f) ItemSolved();
}

void PuzzleItemFlintMultiSpark::UpdateSparks(float v) {
  float speed = std::fabs(v);
  if (speed > min_spark_speed_ && (!use_window_ || InWindow(v))) {
    // The excess speed is divided by MaxSpeed, not by the span above the minimum. At speed 720
    // with a minimum of 360 and a MaxSpeed of 720, t is 0.5, which gives a rate of 5.5 between 1
    // and 10.
    float t = MaxSpeed() > 0.0f ? (speed - min_spark_speed_) / MaxSpeed() : 1.0f;
    float rate = Mathf::Lerp(min_emission_rate_, max_emission_rate_, t);
    float volume = Mathf::Lerp(min_spark_volume_, max_spark_volume_, t);
    engine::ParticleSystem* positive = spark_effect_positive_.Get();
    // Without a positive effect, the one in spark_effect_ serves both directions.
    engine::ParticleSystem* effect =
        positive != nullptr && v > 0.0f ? positive : spark_effect_.Get();
    if (effect == nullptr) return;
    // The sound is tied to the start of the effect, so a long spin plays it once, at the volume
    // for the speed of that moment. The emission rate below follows the speed every frame.
    if (!effect->IsPlaying()) {
      spark_sound_.PlayAttachedScaled(GetTransform(), {}, volume, 1.0f);
      effect->Play();
    }
    effect->SetEmissionRate(rate);
    return;
  }
  // Either effect may be left running from the last spin direction, so both are checked.
  for (engine::ParticleSystem* effect : {spark_effect_.Get(), spark_effect_positive_.Get()}) {
    if (effect != nullptr && effect->IsPlaying()) effect->Stop();
  }
}

// Leaves angle untouched when it fails. Both faults share one log flag, so the first one found is
// the one reported.
bool PuzzleItemFlintMultiSpark::WindowAngle(float& angle) {
  engine::Transform* watched = window_transform_.Get();
  if (watched == nullptr || window_axis_ < 0 || window_axis_ > 2) {
    if (!window_logged_) {
      window_logged_ = true;
      engine::Log::Error(
          engine::Str("Configuration error in ", GetGameObject()->Path(), "#", TypeName(),
                      watched == nullptr
                          ? ", field WindowTransform: there is no transform to watch"
                          : engine::Str(", field WindowAxis: ", window_axis_, " is not 0, 1 or 2"),
                      "; the window stays shut"),
          this);
    }
    return false;
  }
  engine::Vector3 euler = watched->LocalEulerAngles();
  angle = window_axis_ == 0 ? euler.x : window_axis_ == 1 ? euler.y : euler.z;
  return true;
}

// A watched transform that stands still gives d = 0 and fails for both directions. With v
// positive, a turn from 5 to 7 degrees gives d = 2, and a window centred on 10 with half width 20
// accepts 7 because it lies between -10 and 30.
bool PuzzleItemFlintMultiSpark::InWindow(float v) {
  float w = 0.0f;
  if (!WindowAngle(w)) return false;
  float d = Mathf::DeltaAngle(previous_window_angle_, w);
  bool with_wheel = v > 0.0f ? d > 0.0f : d < 0.0f;
  return with_wheel && window_centre_ - window_half_width_ < w &&
         w < window_centre_ + window_half_width_;
}

// SaveState and LoadState cast to this record type; with the base record the casts would fail and
// the armed flag would be skipped.
std::unique_ptr<SavedState> PuzzleItemFlintMultiSpark::CreateSavedState() {
  return std::make_unique<FlintMultiSparkState>();
}

// Charge and fade progress are not written. LoadState sets the progress from the solved state
// instead.
void PuzzleItemFlintMultiSpark::SaveState(SavedState& state) {
  PuzzleItemFreeRotate::SaveState(state);
  if (auto* record = dynamic_cast<FlintMultiSparkState*>(&state)) record->armed = armed_;
}

void PuzzleItemFlintMultiSpark::LoadState(const SavedState& state, int version) {
  PuzzleItemFreeRotate::LoadState(state, version);
  if (const auto* record = dynamic_cast<const FlintMultiSparkState*>(&state))
    armed_ = record->armed;
  // Makes sure the full range has been read before it is applied below; otherwise a solved wheel
  // could be lit with range 0.
  TakeLightRange();
  if (!IsSolved()) return;
  // Lit at once, and the fade-in does not start again from dark.
  light_progress_ = 1.0f;
  if (engine::Light* light = solved_light_.Get()) light->SetRange(full_light_range_);
}

// Binds the authored field names to the private members and exposes Arm as a message, so it can be
// sent by name to the game object.
void PuzzleItemFlintMultiSpark::RegisterType(engine::TypeBuilder<PuzzleItemFlintMultiSpark>& t) {
  using C = PuzzleItemFlintMultiSpark;
  t.Base<PuzzleItemFreeRotate>()
      .Category("Cindral/Puzzle Items/Puzzle Item Flint Multi Spark")
      .Description(
          "Rotate to create sparks. Controls the emission rate of the effect rather than just one "
          "per touch (like PuzzleItemFlint).  Build up 'charge' by spinning and solve when fully "
          "'charged'")
      .Field("ChargeEnabled", &C::charge_enabled_)
      .Field("ChargeRate", &C::charge_rate_)
      .Field("DischargeRate", &C::discharge_rate_)
      .Field("MaxChargeSpeed", &C::max_charge_speed_)
      .Field("MinChargeSpeed", &C::min_charge_speed_)
      .Field("MinSparkSpeed", &C::min_spark_speed_)
      .Field("SparkEffect", &C::spark_effect_)
      .Field("SparkEffectPositive", &C::spark_effect_positive_)
      .Field("MinEmissionRate", &C::min_emission_rate_)
      .Field("MaxEmissionRate", &C::max_emission_rate_)
      .Field("SolvedLight", &C::solved_light_)
      .Field("LightFadeRate", &C::light_fade_rate_)
      .Field("SparkSound", &C::spark_sound_)
      .Field("MinSparkVolume", &C::min_spark_volume_)
      .Field("MaxSparkVolume", &C::max_spark_volume_)
      .Field("UseWindow", &C::use_window_)
      .Field("WindowTransform", &C::window_transform_)
      .Field("WindowAxis", &C::window_axis_)
      .Field("WindowCentre", &C::window_centre_)
      .Field("WindowHalfWidth", &C::window_half_width_)
      .Message("Arm", &C::Arm);
}

}  // namespace cindral
