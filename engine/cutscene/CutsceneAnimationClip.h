#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"

namespace engine {

class Component;

// Passed with the clip-played notification; the pointer is valid during the call only.
struct AnimationClipPlayedArgs {
  Component* target = nullptr;  // on the actor: the game reads its companions from it
  std::string clip;
  bool record = false;  // the game should remember that the clip was played
  bool forward = true;
  bool sound = false;  // the game should play the clip's sound
};

// Plays an animation clip, by name, on the group's actor. When playback enters it, it raises the
// World-wide Played notification, which the game uses to record the clip and play its sound.
//
// The animation itself is a stand-in until the animation library exists: the clip keeps the clip
// time it would sample (running backwards when reversed) and counts its plays.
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

  // Stand-in state: the clip time of the last sample and how often the clip was started.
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
  std::string clip_;
  bool reverse_ = false;
  bool record_ = false;
  bool sound_ = false;
  float sampled_time_ = 0.0f;
  int play_count_ = 0;
};

}  // namespace engine
