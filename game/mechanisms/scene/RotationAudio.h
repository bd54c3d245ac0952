#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;
class TouchInterface;
class TouchRecord;

// A looping sound on a rotatable's object whose volume follows the item's speed. The update only
// ever stops the loop; a touch of the item starts it again.
class RotationAudio : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void StartLoop();
  void OnTouchStart(TouchRecord& touch) { StartLoop(); }

  void SetLoopClip(engine::AudioClip* clip) { loop_clip_ = clip; }
  void SetFullVolumeSpeed(float degrees_per_second) { full_volume_speed_ = degrees_per_second; }
  void SetVolumeSmoothing(float smoothing) { volume_smoothing_ = smoothing; }
  engine::AudioSource* Source() const { return source_.Get(); }

  static void RegisterType(engine::TypeBuilder<RotationAudio>& t);

 private:
  engine::Ref<engine::AudioClip> loop_clip_;
  float full_volume_speed_ = 360.0f;
  float volume_smoothing_ = 0.5f;

  engine::Ref<PuzzleItemRotatable> rotatable_;
  engine::Ref<TouchInterface> receiver_;
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace cindral
