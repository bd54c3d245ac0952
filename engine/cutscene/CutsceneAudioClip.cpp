#include "engine/cutscene/CutsceneAudioClip.h"

#include <cmath>

#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/math/Mathf.h"

namespace engine {

CutsceneAudioClip::CutsceneAudioClip() = default;
CutsceneAudioClip::~CutsceneAudioClip() = default;

void CutsceneAudioClip::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? Mathf::Clamp01(volume) : 1.0f;
}

void CutsceneAudioClip::OnEnter() {
  Cutscene* cutscene = GetCutscene();
  if (cutscene != nullptr && cutscene->IsSkipping()) return;
  sounding_ = true;
  playback_time_ = 0.0f;
  ++play_count_;
}

void CutsceneAudioClip::OnUpdate(float time, float) {
  if (sounding_) playback_time_ = time;
}

void CutsceneAudioClip::OnExit() { sounding_ = false; }

void CutsceneAudioClip::OnReverse() { sounding_ = false; }

std::string CutsceneAudioClip::Info() const { return Str("Audio ", clip_); }

void CutsceneAudioClip::RegisterType(TypeBuilder<CutsceneAudioClip>& t) {
  t.Base<CutsceneClip>()
      .Field("clip", &CutsceneAudioClip::clip_)
      .Property("volume", &CutsceneAudioClip::Volume, &CutsceneAudioClip::SetVolume);
}

}  // namespace engine
