#pragma once

namespace engine {
class AudioClip;
class AudioSource;
class Component;
}  // namespace engine

namespace cindral {

// The sound and step rules the rotating buttons share: a looping source on the button's own
// object that runs while a step turns, a one-shot clip at the end, and the step of one update.
class RotatingButtonLoop {
 public:
  // A looping source for the clip on the component's object (not playing on wake, volume 1);
  // null without a clip.
  static engine::AudioSource* Add(engine::Component& owner, engine::AudioClip* clip);
  // Plays the loop from a random point of its clip unless it already plays.
  static void Start(engine::AudioSource* loop);
  static void Stop(engine::AudioSource* loop);
  // Once on the effects group at volume 1; nothing without a clip.
  static void PlayStopClip(engine::AudioClip* clip);
  // The most an update may turn at `amount` per `seconds`: infinite (the step completes at
  // once) for a time of 0 or less, where the rate would be infinite or negative.
  static float StepOf(float amount, float seconds);
};

}  // namespace cindral
