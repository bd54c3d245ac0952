#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/mechanisms/driven/TranslationDrivenBase.h"

namespace cindral {

// A looping sound whose volume follows a curve of how far its driver has moved (over the max
// distance); silenced when the component is disabled.
class TranslationDrivenAudio : public TranslationDrivenBase {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void SetSource(engine::AudioSource* source) { source_ = source; }
  void SetVolumeCurve(const engine::AnimationCurve& curve) { volume_curve_ = curve; }

  static void RegisterType(engine::TypeBuilder<TranslationDrivenAudio>& t);

 private:
  engine::Ref<engine::AudioSource> source_;
  // Eases in and out between silence at the start and full volume at the max distance.
  engine::AnimationCurve volume_curve_ = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
};

}  // namespace cindral
