#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/puzzles/families/PuzzleItemCentrifugalSlider.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// Accompanies a centrifugal slider: a looping sound follows the spin and the slider's reach,
// and once the slider is far enough out it locks the spinning item, lets it coast and plays a
// one-shot. Locks once; afterwards it only lets the loop die away and then stops.
class CentrifugalSliderDriver : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void OnLowerLimitHit(engine::Object* sender, const engine::EventArgs& args);
  void OnLowerLimitReleased(engine::Object* sender, const engine::EventArgs& args);

  bool Done() const { return done_; }
  engine::AudioSource* LoopSource() const { return loop_source_.Get(); }
  engine::AudioSource* OneShotSource() const { return one_shot_source_.Get(); }

  void SetItems(PuzzleItemRotatable* rotatable, PuzzleItemCentrifugalSlider* slider) {
    rotatable_ = rotatable;
    slider_ = slider;
  }
  void SetClips(engine::AudioClip* start, engine::AudioClip* loop, engine::AudioClip* released,
                engine::AudioClip* hit) {
    start_clip_ = start;
    loop_clip_ = loop;
    released_clip_ = released;
    hit_clip_ = hit;
  }
  void SetLockPosition(float fraction) { lock_position_ = fraction; }

  static void RegisterType(engine::TypeBuilder<CentrifugalSliderDriver>& t);

 private:
  void UpdateLoop(float p);
  void Lock(float p);

  engine::Ref<engine::AudioClip> start_clip_;
  engine::Ref<engine::AudioClip> loop_clip_;
  engine::Ref<engine::AudioClip> released_clip_;
  engine::Ref<engine::AudioClip> hit_clip_;
  engine::Ref<PuzzleItemRotatable> rotatable_;
  engine::Ref<PuzzleItemCentrifugalSlider> slider_;
  float lock_position_ = 0.75f;
  float full_volume_speed_ = 360.0f;

  engine::Ref<engine::AudioSource> one_shot_source_;
  engine::Ref<engine::AudioSource> loop_source_;
  bool done_ = false;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
