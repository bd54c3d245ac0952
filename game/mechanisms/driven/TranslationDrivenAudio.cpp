/*
 * Start sets the source to loop, and Update keeps it playing and sets its volume from the curve at
 * the driver's normalised distance. Without such a value Update touches neither.
 */
#include "game/mechanisms/driven/TranslationDrivenAudio.h"

namespace cindral {

void TranslationDrivenAudio::Start() {
  TranslationDrivenBase::Start();
  if (engine::AudioSource* source = source_.Get()) source->SetLoop(true);
}

void TranslationDrivenAudio::Update() {
  engine::AudioSource* source = source_.Get();
  if (source == nullptr) return;
  std::optional<float> n = NormalisedDistance();
  if (!n) return;
  if (!source->IsPlaying()) source->Play();
  source->SetVolume(volume_curve_.Evaluate(*n));
}

void TranslationDrivenAudio::OnDisable() {
  // This does not stop the source, which plays on unheard; the next Update after enabling sets the
  // volume again.
  if (engine::AudioSource* source = source_.Get()) source->SetVolume(0.0f);
}

void TranslationDrivenAudio::RegisterType(engine::TypeBuilder<TranslationDrivenAudio>& t) {
  using C = TranslationDrivenAudio;
  t.Base<TranslationDrivenBase>()
      .Field("AudioSource", &C::source_)
      .Field("VolumeCurve", &C::volume_curve_);
}

}  // namespace cindral
