/*
 * Start builds a looping source, StartLoop plays it on a touch or a message, and Update eases its
 * volume toward a level set by the item's speed.
 */
#include "game/mechanisms/scene/RotationAudio.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationAudio::Start() {
  rotatable_ = GetComponent<PuzzleItemRotatable>();
  receiver_ = GetComponent<TouchInterface>();
  engine::AudioClip* clip = loop_clip_.Get();
  // Without a clip no source is made, and both Update and StartLoop then do nothing.
  if (clip == nullptr) return;
  auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
  source->SetLoop(true);
  source->SetPlayOnAwake(false);
  source->SetClip(clip);
  source_ = source;
}

void RotationAudio::StartLoop() {
  if (engine::AudioSource* source = source_.Get()) source->Play();
}

void RotationAudio::Update() {
  PuzzleItemRotatable* rotatable = rotatable_.Get();
  engine::AudioSource* source = source_.Get();
  if (rotatable == nullptr || source == nullptr) return;
  float speed = std::fabs(rotatable->AngularVelocity());
  TouchInterface* receiver = receiver_.Get();
  bool touched = receiver != nullptr && receiver->TouchCount() > 0;
  // A disabled item stops the loop at once. Otherwise it must be quiet, slow and untouched
  // together: a touch starts the loop while the item is still at rest, and without the touch test
  // it would be stopped again before the item could move.
  if (!rotatable->Enabled() || (source->Volume() < 0.01f && speed < 0.05f && !touched)) {
    if (source->IsPlaying()) source->Stop();
    return;
  }
  // No full-volume speed: any motion is full volume.
  float level = full_volume_speed_ > 0.0f ? engine::Mathf::Clamp01(speed / full_volume_speed_)
                                          : (speed > 0.0f ? 1.0f : 0.0f);
  // With a full-volume speed of 360, a speed of 90 aims at 0.25. Each frame covers only part of
  // the gap, so the sound fades instead of jumping.
  source->SetVolume(
      engine::Mathf::Lerp(source->Volume(), level, MathUtil::Damp(volume_smoothing_)));
}

void RotationAudio::RegisterType(engine::TypeBuilder<RotationAudio>& t) {
  using C = RotationAudio;
  t.Base<engine::Behaviour>()
      .Field("LoopClip", &C::loop_clip_)
      .Field("FullVolumeSpeed", &C::full_volume_speed_)
      .Field("VolumeSmoothing", &C::volume_smoothing_)
      .Message("StartLoop", &C::StartLoop)
      .Message("OnTouchStart", &C::OnTouchStart);
}

}  // namespace cindral
