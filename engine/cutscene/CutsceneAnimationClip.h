#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"

namespace engine {

class AnimationClip;
class Component;

// Passed with the clip-played notification; the pointer is valid during the call only.
struct AnimationClipPlayedArgs {
  Component* target = nullptr;  // on the actor: the game reads its companions from it
  std::string clip;
  bool record = false;  // the game should remember that the clip was played
  bool forward = true;
  bool sound = false;  // the game should play the clip's sound
};

// Plays an animation clip, by name, on the group's actor: each sample poses the actor with the
// clip of that name on its Animation at the clip time (from the end backwards when reversed),
// without leaving a state playing. When playback enters it, it raises the World-wide Played
// notification, which the game uses to record the clip and play its sound.
class CutsceneAnimationClip : public CutsceneClip {
 public:
  CutsceneAnimationClip();
  ~CutsceneAnimationClip() override;

  const std::string& Clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  bool Reverse() const { return reverse_; }
  void SetReverse(bool reverse) { reverse_ = reverse; }
  bool Record() const { return record_; }
  void SetRecord(bool record) { record_ = record; }
  bool Sound() const { return sound_; }
  void SetSound(bool sound) { sound_ = sound; }

  // The clip time of the last sample and how often the clip was started.
  float SampledTime() const { return sampled_time_; }
  int PlayCount() const { return play_count_; }

  // Raised for every clip of the World that starts playing (sender: the clip).
  static Event<AnimationClipPlayedArgs>& Played();

  std::string Info() const override;

  static void RegisterType(TypeBuilder<CutsceneAnimationClip>& t);

 protected:
  void OnEnter() override;
  void OnUpdate(float time, float previous_time) override;

 private:
  void Pose(float time);

  std::string clip_;
  bool reverse_ = false;
  bool record_ = false;
  bool sound_ = false;
  float sampled_time_ = 0.0f;
  int play_count_ = 0;
  // The actor's clip and its curves, found on entering.
  Ref<AnimationClip> posed_;
  std::vector<AnimationBinding> bindings_;
};

}  // namespace engine
