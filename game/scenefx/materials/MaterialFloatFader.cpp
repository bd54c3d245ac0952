/*
 * Moves a material float between 0 and a maximum at a steady rate and saves where it stands. A
 * fade request sets the direction and switches the component on; Update then moves the value,
 * writes it through the slot and switches the component off at the end of the range. The value is
 * kept here, not read back from the material, so a fade also finishes without a slot.
 */
#include "game/scenefx/materials/MaterialFloatFader.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {

namespace {
// How near the end a fade counts as finished, and how near the current value a loaded one counts
// as equal.
constexpr float kTolerance = 0.0001f;
}

void MaterialFloatFader::Awake() {
  SaveableBehaviour::Awake();
  property_id_ = engine::Shader::PropertyToID(kPropertyName);
  SetEnabled(false);
}

void MaterialFloatFader::FadeIn() {
  SetEnabled(true);
  fade_state_ = kFadingIn;
}

void MaterialFloatFader::FadeOut() {
  SetEnabled(true);
  fade_state_ = kFadingOut;
}

void MaterialFloatFader::Write() {
  MaterialInstanceSlot* slot = material_slot_.Get();
  if (slot == nullptr) {
    if (!missing_slot_logged_) {
      missing_slot_logged_ = true;
      engine::Log::Error("MaterialFloatFader: no material slot to fade", this);
    }
    return;
  }
  // The id is still -1 if a write comes before Awake has run.
  if (property_id_ < 0) property_id_ = engine::Shader::PropertyToID(kPropertyName);
  // The first write makes the slot's editable copy; with no material to give, the write is
  // dropped.
  if (engine::Material* material = slot->Material()) material->SetFloat(property_id_, value_);
}

void MaterialFloatFader::Update() {
  float dt = engine::Time::DeltaTime();
  if (fade_state_ == kFadingIn) {
    // The clamp lands the last step on the maximum: at rate 1 and maximum 0.5, 0.49 plus 1/60 is
    // 0.507, cut to 0.5, and the fade ends in that frame.
    value_ = std::min(value_ + rate_ * dt, maximum_);
    Write();
    if (std::fabs(value_ - maximum_) <= kTolerance) {
      fade_state_ = kFadedIn;
      SetEnabled(false);
    }
  } else if (fade_state_ == kFadingOut) {
    value_ = std::max(value_ - rate_ * dt, 0.0f);
    // Must come before the slot is given its rest material: a write after that would copy the rest
    // material and draw the copy.
    Write();
    if (std::fabs(value_) <= kTolerance) {
      if (MaterialInstanceSlot* slot = material_slot_.Get()) {
        // Without a rest material the slot gets back what it had before the copy, rather
        // than nothing at all.
        if (rest_material_.Get() != nullptr) {
          slot->SetSharedMaterial(rest_material_.Get());
        } else {
          slot->RevertMaterial();
        }
      }
      fade_state_ = kFadedOut;
      SetEnabled(false);
    }
  }
}

std::unique_ptr<SavedState> MaterialFloatFader::CreateSavedState() {
  return std::make_unique<MaterialFloatFaderState>();
}

void MaterialFloatFader::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  if (auto* record = dynamic_cast<MaterialFloatFaderState*>(&state)) record->value = value_;
}

void MaterialFloatFader::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* record = dynamic_cast<const MaterialFloatFaderState*>(&state);
  if (record == nullptr) return;
  // A NaN would stay NaN through each later step and never come within the tolerance, so a fade
  // would not end.
  if (!std::isfinite(record->value)) {
    engine::Log::Warning(
        "MaterialFloatFader: the saved value is not a number; the current one is kept", this);
    return;
  }
  float previous = value_;
  value_ = record->value;
  // An equal value leaves the material alone, so no copy is made for nothing.
  if (std::fabs(value_ - previous) > kTolerance) Write();
}

void MaterialFloatFader::RegisterType(engine::TypeBuilder<MaterialFloatFader>& t) {
  t.Base<SaveableBehaviour>()
      .Field("rate", &MaterialFloatFader::rate_)
      .Field("maximum", &MaterialFloatFader::maximum_)
      .Field("restMaterial", &MaterialFloatFader::rest_material_)
      .Field("materialSlot", &MaterialFloatFader::material_slot_)
      .Message("FadeIn", &MaterialFloatFader::FadeIn)
      .Message("FadeOut", &MaterialFloatFader::FadeOut);
}

}  // namespace cindral
