/*
 * Copies one named integer between an animator and a saved record. SaveState reads it through
 * Value and LoadState writes it through SetValue, and both get the component from Animator(), so a
 * restore that runs before Start works too. Without an animator, writes are dropped and the record
 * holds 0.
 */
#include "game/mechanisms/scene/AnimatorIntSaver.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// Looks the component up without logging; a missing animator is reported only at the first read or
// write.
void AnimatorIntSaver::Start() { animator_ = GetComponent<engine::Animator>(); }

engine::Animator* AnimatorIntSaver::Animator() {
  if (animator_.Get() == nullptr) animator_ = GetComponent<engine::Animator>();
  engine::Animator* animator = animator_.Get();
  // The flag silences repeated errors but not the lookup, which is tried again on each call, so an
  // animator added later is still found.
  if (animator == nullptr && !missing_logged_) {
    engine::Log::Error(
        engine::Str("AnimatorIntSaver '", GetGameObject()->Name(),
                    "': no animator on the object; parameter '", parameter_name_, "' not kept"),
        this);
    missing_logged_ = true;
  }
  return animator;
}

void AnimatorIntSaver::SetValue(int value) {
  if (engine::Animator* animator = Animator()) animator->SetInteger(parameter_name_, value);
}

int AnimatorIntSaver::Value() {
  engine::Animator* animator = Animator();
  return animator != nullptr ? animator->GetInteger(parameter_name_) : 0;
}

std::unique_ptr<SavedState> AnimatorIntSaver::CreateSavedState() {
  return std::make_unique<AnimatorIntSaverState>();
}

void AnimatorIntSaver::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  if (auto* record = dynamic_cast<AnimatorIntSaverState*>(&state)) record->value = Value();
}

void AnimatorIntSaver::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  // A record of another type leaves the parameter unchanged.
  if (const auto* record = dynamic_cast<const AnimatorIntSaverState*>(&state)) {
    SetValue(record->value);
  }
}

void AnimatorIntSaver::RegisterType(engine::TypeBuilder<AnimatorIntSaver>& t) {
  using C = AnimatorIntSaver;
  t.Base<SaveableBehaviour>()
      .Field("Animator", &C::animator_)
      .Field("ParameterName", &C::parameter_name_)
      .Message("SetValue", &C::SetValue);
}

}  // namespace cindral
