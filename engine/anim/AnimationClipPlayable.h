#pragma once

#include <memory>

#include "engine/anim/PlayableGraph.h"

namespace engine {

class AnimationClip;

// A handle to a clip playing in a graph: its time, duration, speed and play state. A paused
// playable still poses at its time while its graph plays; it is done at its duration.
class AnimationClipPlayable {
 public:
  AnimationClipPlayable() = default;
  AnimationClipPlayable(std::weak_ptr<detail::ClipPlayableData> data, PlayableGraph graph)
      : data_(std::move(data)), graph_(graph) {}

  bool IsValid() const;
  AnimationClip* GetAnimationClip() const;
  PlayableGraph GetGraph() const { return graph_; }

  double GetTime() const;
  // Non-finite values are refused.
  void SetTime(double time);
  double GetDuration() const;
  void SetDuration(double duration);
  double GetSpeed() const;
  void SetSpeed(double speed);
  PlayState GetPlayState() const;
  void SetPlayState(PlayState state);
  void Play() { SetPlayState(PlayState::Playing); }
  void Pause() { SetPlayState(PlayState::Paused); }
  // Its time has reached its duration.
  bool IsDone() const;
  void Destroy();

 private:
  detail::ClipPlayableData* Live() const;

  std::weak_ptr<detail::ClipPlayableData> data_;
  PlayableGraph graph_;
};

}  // namespace engine
