#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/base/Ref.h"

namespace engine {

class AnimationClip;
class Animator;

enum class PlayState { Paused = 0, Playing = 1 };

namespace detail {
struct ClipPlayableData {
  Ref<AnimationClip> clip;
  double time = 0.0;
  double duration = 0.0;
  double speed = 1.0;
  PlayState state = PlayState::Playing;
  bool destroyed = false;
  bool bound = false;
  std::vector<AnimationBinding> bindings;
};
struct PlayableGraphData {
  Ref<Animator> animator;
  bool playing = false;
  bool destroyed = false;
  std::vector<std::shared_ptr<ClipPlayableData>> playables;
};
}  // namespace detail

// A handle to a graph of playables that poses an animator's object in the animation step while
// it plays. Copies are the same graph; a destroyed graph, or one whose animator is gone, is
// invalid and does nothing.
class PlayableGraph {
 public:
  PlayableGraph() = default;
  explicit PlayableGraph(std::weak_ptr<detail::PlayableGraphData> data) : data_(std::move(data)) {}

  bool IsValid() const;
  void Play();
  void Stop();
  bool IsPlaying() const;
  void Destroy();

  std::shared_ptr<detail::PlayableGraphData> Data() const;

 private:
  std::weak_ptr<detail::PlayableGraphData> data_;
};

}  // namespace engine
