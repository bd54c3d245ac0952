#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipPlayable.h"
#include "engine/anim/PlayableGraph.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/WrapMode.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/scenefx/nodes/PlayNodeBase.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Play Animation Playable" node: plays one clip on the target's animator through a graph
// of its own, recorded with the target's playable saver. The clip always plays, whether or not
// the others are stopped (a paused playable would never finish and, blocking, lock the game).
// A run that a later In replaces has its graph destroyed.
class PlayAnimationPlayableNode : public PlayNodeBase {
 public:
  static constexpr const char* kFriendlyName = "Play Animation Playable";
  static constexpr const char* kDescription =
      "Play the specified animation playable on the target object and notifies any attached "
      "animation saver";
  static constexpr const char* kCategory = "Actions/Cindral";

  PlayAnimationPlayableNode();
  ~PlayAnimationPlayableNode() override;

  void In(engine::GameObject* target, engine::AnimationClip* clip, float speed_factor = 1.0f,
          engine::WrapMode wrap_mode = engine::WrapMode::Default, bool stop_other_animation = true,
          bool block_input = false, bool should_save = true);
  // Polled once a frame; true while a run is watched.
  bool Update();
  // Destroys the graph and its playable while they are valid.
  void Teardown();

  bool IsWatching() const { return watched_target_.Get() != nullptr; }
  const engine::PlayableGraph& Graph() const { return graph_; }
  const engine::AnimationClipPlayable& ClipPlayable() const { return clip_playable_; }

  void OnDestroy() override;

  static void DescribeSockets(engine::NodeAdapter<PlayAnimationPlayableNode>& a);
  static void RegisterType(engine::TypeBuilder<PlayAnimationPlayableNode>& t);

 private:
  engine::Ref<engine::GameObject> watched_target_;
  engine::Ref<engine::AnimationClip> clip_;
  engine::AnimationClipPlayable clip_playable_;
  engine::PlayableGraph graph_;
};

}  // namespace cindral
