#pragma once

#include <memory>
#include <vector>

#include "engine/anim/PlayableGraph.h"
#include "engine/base/Ref.h"
#include "engine/scene/World.h"

namespace engine {

class Animation;

// Per-World state of the animation library: the legacy Animation components and the playable
// graphs, advanced and posed in the animation step (playables before legacy states).
class AnimationSystem : public WorldModule {
 public:
  // The current World's, made (and given its stages of the animation step) when missing; null
  // without a World.
  static AnimationSystem* Current();

  void Add(Animation* animation);
  void Remove(Animation* animation);
  void AddGraph(std::shared_ptr<detail::PlayableGraphData> graph);
  void RemoveGraph(const detail::PlayableGraphData* graph);
  int GraphCount() const { return static_cast<int>(graphs_.size()); }

  void AnimatePlayables();
  void AnimateLegacyStates();

 private:
  std::vector<Ref<Animation>> animations_;
  std::vector<Ref<Animation>> ticking_;  // this frame's copy: handlers may add and remove
  std::vector<std::shared_ptr<detail::PlayableGraphData>> graphs_;
  std::vector<std::shared_ptr<detail::PlayableGraphData>> ticking_graphs_;
  bool staged_ = false;
};

}  // namespace engine
