/*
 * Reads the slider's normalised position once a frame and hands it to the loop's volume control
 * and, until done_ is set, to the locking step. Start creates an audio source only for a clip that
 * is set, so a null source later simply means no sound. Lock sets done_ near the end of the
 * slider's reach; from then on UpdateLoop alone runs, and it disables the component when the loop
 * has faded out.
 */
#include "game/scenefx/setpieces/CentrifugalSliderDriver.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {

void CentrifugalSliderDriver::Start() {
  if (engine::AudioClip* clip = start_clip_.Get()) {
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetClip(clip);
    source->SetVolume(1.0f);
    one_shot_source_ = source;
  }
  if (engine::AudioClip* clip = loop_clip_.Get()) {
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(clip);
    source->SetVolume(0.0f);
    loop_source_ = source;
  }
  if (PuzzleItemCentrifugalSlider* slider = slider_.Get()) {
    // The subscriptions are kept in a member, so they last as long as the driver does.
    subscriptions_.emplace_back(
        slider->LowerLimitHit.Add(this, &CentrifugalSliderDriver::OnLowerLimitHit));
    subscriptions_.emplace_back(
        slider->LowerLimitReleased.Add(this, &CentrifugalSliderDriver::OnLowerLimitReleased));
  }
  if (slider_.Get() == nullptr || rotatable_.Get() == nullptr)
    engine::Log::Error("CentrifugalSliderDriver: the slider and the rotatable are both needed",
                       this);
}

void CentrifugalSliderDriver::OnLowerLimitHit(engine::Object*, const engine::EventArgs&) {
  if (engine::AudioClip* clip = hit_clip_.Get())
    GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
}

void CentrifugalSliderDriver::OnLowerLimitReleased(engine::Object*, const engine::EventArgs&) {
  if (engine::AudioClip* clip = released_clip_.Get())
    GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
}

void CentrifugalSliderDriver::UpdateLoop(float p) {
  engine::AudioSource* loop = loop_source_.Get();
  if (loop == nullptr) return;
  if (p > 0.01f && !loop->IsPlaying()) {
    // Starts silent so that the smoothing below fades the loop in instead of letting it burst out
    // at its last volume.
    loop->SetVolume(0.0f);
    loop->Play();
  } else if (p <= 0.01f) {
    loop->Stop();
  }
  if (!loop->IsPlaying()) return;
  const PuzzleItemRotatable* rotatable = rotatable_.Get();
  float spin = rotatable != nullptr ? std::fabs(rotatable->AngularVelocity()) : 0.0f;
  // Reach counts for 80 percent and 20 percent is there from the start, all scaled by the spin. At
  // p = 0.75 and 180 degrees a second with a full speed of 360, the target is (0.6 + 0.2) * 0.5 =
  // 0.4.
  float target = (0.8f * p + 0.2f) * spin / full_volume_speed_;
  float volume = loop->Volume() + (target - loop->Volume()) * MathUtil::Damp(0.5f);
  loop->SetVolume(volume);
  // The component waits for the loop to become inaudible before it disables itself, so the sound
  // is not cut off.
  if (volume < 0.01f) {
    loop->Stop();
    if (done_) SetEnabled(false);
  }
}

void CentrifugalSliderDriver::Lock(float p) {
  PuzzleItemRotatable* rotatable = rotatable_.Get();
  PuzzleItemCentrifugalSlider* slider = slider_.Get();
  if (rotatable == nullptr || slider == nullptr) return;
  // Damping is changed only on a free-rotating item; another kind of rotatable is locked all the
  // same.
  auto* coasting = dynamic_cast<PuzzleItemFreeRotate*>(rotatable);
  if (p > lock_position_) {
    if (coasting != nullptr) coasting->SetDamping(0.0f);
    // Runs on each frame spent past the lock position until done_ is set, so the gain compounds:
    // 200 becomes 202, then 204.02.
    rotatable->ScaleAngularVelocity(1.01f);
    slider->SetForcedOut(true);
    rotatable->SetState(PuzzleItem::kDisabled);
    if (TouchInterface* receiver = rotatable->GetTouchInterface()) receiver->CancelAllTouches();
    engine::AudioSource* one_shot = one_shot_source_.Get();
    if (one_shot != nullptr && !one_shot->IsPlaying()) one_shot->Play();
  }
  // Has to follow the block above: if the slider jumps past both marks in one frame, the damping
  // set to 0 there must end up as 0.8.
  if (p >= 0.9f) {
    if (coasting != nullptr) coasting->SetDamping(0.8f);
    done_ = true;
  }
}

void CentrifugalSliderDriver::Update() {
  PuzzleItemCentrifugalSlider* slider = slider_.Get();
  if (slider == nullptr) return;
  float p = slider->NormalisedPosition();
  // Comes before Lock, so a done_ set in this frame is first seen by the loop in the next one.
  UpdateLoop(p);
  if (!done_) Lock(p);
}

void CentrifugalSliderDriver::RegisterType(engine::TypeBuilder<CentrifugalSliderDriver>& t) {
  using C = CentrifugalSliderDriver;
  t.Base<engine::Behaviour>()
      .Field("startClip", &C::start_clip_)
      .Field("loopClip", &C::loop_clip_)
      .Field("releasedClip", &C::released_clip_)
      .Field("hitClip", &C::hit_clip_)
      .Field("rotatable", &C::rotatable_)
      .Field("slider", &C::slider_)
      .Field("lockPosition", &C::lock_position_)
      .Field("fullVolumeSpeed", &C::full_volume_speed_);
}

}  // namespace cindral
