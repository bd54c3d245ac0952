/*
 * Ties an AudioSource to the clip's hooks. Entering finds or adds the source and starts the sound,
 * updates keep its position near the playhead, and both exit and reverse go through one routine
 * that silences it. The sounding flag links them: updates do nothing unless entering has set it.
 */
#include "engine/cutscene/CutsceneAudioClip.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// A playhead further than this from the sound's own position was moved by hand.
constexpr float kScrubTolerance = 0.1f;
}  // namespace

CutsceneAudioClip::CutsceneAudioClip() = default;
CutsceneAudioClip::~CutsceneAudioClip() = default;

void CutsceneAudioClip::SetVolume(float volume) {
  // Infinities and NaN become full volume before the clamp sees them.
  volume_ = std::isfinite(volume) ? Mathf::Clamp01(volume) : 1.0f;
}

void CutsceneAudioClip::OnEnter() {
  Cutscene* cutscene = GetCutscene();
  // Returning before the flag is set also keeps later updates from starting the sound.
  if (cutscene != nullptr && cutscene->IsSkipping()) return;
  sounding_ = true;
  playback_time_ = 0.0f;
  ++play_count_;
  AudioClip* sound = sound_.Get();
  if (sound == nullptr) return;
  AudioSource* source = source_.Get();
  if (source == nullptr) {
    source = GetGameObject()->GetComponent<AudioSource>();
    if (source == nullptr) {
      source = GetGameObject()->AddComponent<AudioSource>();
      source->SetPlayOnAwake(false);
    }
    source_ = source;
  }
  source->SetClip(sound);
  source->SetVolume(volume_);
  source->SetLoop(false);
  source->Play();
}

void CutsceneAudioClip::OnUpdate(float time, float) {
  if (!sounding_) return;
  playback_time_ = time;
  AudioSource* source = source_.Get();
  if (source == nullptr || source->Clip() == nullptr) return;
  // A 2 s sound in a 3 s span is stopped at local time 2.
  if (time >= source->Clip()->Length()) {
    source->Stop();
  } else if (std::abs(source->Time() - time) > kScrubTolerance) {
    // A source that has stopped, for example after the playhead passed the sound's end and came
    // back, is started again before the seek. Smaller drifts than the tolerance are left alone.
    if (!source->IsPlaying()) source->Play();
    source->SetTime(time);
  }
}

void CutsceneAudioClip::Silence() {
  sounding_ = false;
  if (AudioSource* source = source_.Get()) source->Stop();
}

void CutsceneAudioClip::OnExit() { Silence(); }

void CutsceneAudioClip::OnReverse() { Silence(); }

std::string CutsceneAudioClip::Info() const { return Str("Audio ", clip_); }

void CutsceneAudioClip::RegisterType(TypeBuilder<CutsceneAudioClip>& t) {
  t.Base<CutsceneClip>()
      .Category("Audio")
      .Description("Plays a sound for the span of the clip")
      .Field("clip", &CutsceneAudioClip::clip_)
      .Field("audioClip", &CutsceneAudioClip::sound_)
      .Property("volume", &CutsceneAudioClip::Volume, &CutsceneAudioClip::SetVolume);
}

}  // namespace engine
