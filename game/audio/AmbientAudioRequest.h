#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventReference.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Asks the ambience manager for an ambience: a loop and occasional one-shots, picked from two
// lists by a variant number (saved). Requested at start when so marked (then it switches
// itself off), and by the components that switch ambience when the player enters a view;
// withdrawn when destroyed.
class AmbientAudioRequest : public SaveableBehaviour {
 public:
  // The list element at the variant number; the empty reference beyond the list.
  AudioEventReference CurrentLoop() const;
  AudioEventReference CurrentOneShot() const;
  // Uniform in [minimum, maximum] seconds.
  float NextInterval() const;

  // Puts this request on top of the ambience (when an ambience manager exists).
  void Request();
  // Takes it back (when an ambience manager exists).
  void Withdraw();
  // A different number is stored, withdrawn and requested again so the new sounds play.
  void SetVariant(int variant);
  int Variant() const { return variant_; }

  float FadeInTime() const { return fade_in_time_; }
  // When set, this request's fade-out time governs the crossfade to the request after it.
  bool UseFadeOutTime() const { return use_fade_out_time_; }
  float FadeOutTime() const { return fade_out_time_; }

  void SetLoops(std::vector<AudioEventReference> loops) { loops_ = std::move(loops); }
  void SetOneShots(std::vector<AudioEventReference> one_shots) {
    one_shots_ = std::move(one_shots);
  }
  void SetIntervals(float minimum, float maximum);
  void SetFadeInTime(float seconds) { fade_in_time_ = seconds; }
  void SetFadeOut(bool use_fade_out_time, float seconds);
  void SetActivateOnStart(bool activate) { activate_on_start_ = activate; }

  void Start() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<AmbientAudioRequest>& t);

 private:
  std::vector<AudioEventReference> loops_;
  std::vector<AudioEventReference> one_shots_;
  int variant_ = 0;
  float min_interval_ = 5.0f;
  float max_interval_ = 10.0f;
  float fade_in_time_ = 2.0f;
  bool use_fade_out_time_ = false;
  float fade_out_time_ = 2.0f;
  bool activate_on_start_ = false;
};

}  // namespace cindral
