/*
 * Picks an ambience's sounds by variant number and hands the request to the current ambience
 * manager, which keeps the entries and plays them. Starting, changing the variant and being
 * destroyed all go through the same two calls, Request and Withdraw. Without a manager these do
 * nothing, and the request is not kept for a later one.
 */
#include "game/audio/AmbientAudioRequest.h"

#include "engine/math/Random.h"
#include "game/audio/AmbientAudioManager.h"

namespace cindral {

namespace {
// Takes any index: with two elements, both -1 and 5 give the empty reference, so the two lists may
// differ in length.
AudioEventReference ElementAt(const std::vector<AudioEventReference>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
  return list[static_cast<size_t>(index)];
}
}  // namespace

AudioEventReference AmbientAudioRequest::CurrentLoop() const { return ElementAt(loops_, variant_); }

AudioEventReference AmbientAudioRequest::CurrentOneShot() const {
  return ElementAt(one_shots_, variant_);
}

float AmbientAudioRequest::NextInterval() const {
  return engine::Random::Range(min_interval_, max_interval_);
}

void AmbientAudioRequest::Request() {
  if (AmbientAudioManager* manager = AmbientAudioManager::Instance()) manager->AddRequest(this);
}

void AmbientAudioRequest::Withdraw() {
  if (AmbientAudioManager* manager = AmbientAudioManager::Instance()) manager->RemoveRequest(this);
}

void AmbientAudioRequest::SetVariant(int variant) {
  if (variant == variant_) return;
  variant_ = variant;
  // The withdrawal must come first: a request still listed would only rise and keep its old
  // sounds.
  Withdraw();
  Request();
}

void AmbientAudioRequest::SetIntervals(float minimum, float maximum) {
  min_interval_ = minimum;
  max_interval_ = maximum;
}

void AmbientAudioRequest::SetFadeOut(bool use_fade_out_time, float seconds) {
  use_fade_out_time_ = use_fade_out_time;
  fade_out_time_ = seconds;
}

void AmbientAudioRequest::Start() {
  if (!activate_on_start_) return;
  Request();
  // Disabling does not withdraw the request; it stays with the manager until Withdraw is called.
  SetEnabled(false);
}

void AmbientAudioRequest::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  Withdraw();
}

void AmbientAudioRequest::RegisterType(engine::TypeBuilder<AmbientAudioRequest>& t) {
  t.Base<SaveableBehaviour>()
      .Field("LoopSounds", &AmbientAudioRequest::loops_)
      .Field("OneShotSounds", &AmbientAudioRequest::one_shots_)
      .Field("Variant", &AmbientAudioRequest::variant_, engine::kSerialized | engine::kSaved)
      .Field("MinInterval", &AmbientAudioRequest::min_interval_)
      .Field("MaxInterval", &AmbientAudioRequest::max_interval_)
      .Field("FadeInTime", &AmbientAudioRequest::fade_in_time_)
      .Field("UseFadeOutTime", &AmbientAudioRequest::use_fade_out_time_)
      .Field("FadeOutTime", &AmbientAudioRequest::fade_out_time_)
      .Field("ActivateOnStart", &AmbientAudioRequest::activate_on_start_);
}

}  // namespace cindral
