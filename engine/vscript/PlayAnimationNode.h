#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/WrapMode.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class Animation;
class AnimationState;
class GameObject;

// The library node "Play Animation": plays a clip of each target's legacy animation at a speed
// factor (0 counts as 1; negative plays it backwards from its end), optionally with a wrap mode
// of its own,
// stopping the target's other animations or blending in beside them. The graph calls Update
// once a frame; Finished is raised once when the clip on the last target has stopped.
class PlayAnimationNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Play Animation";
  static constexpr const char* kCategory = "Actions/Animation";

  PlayAnimationNode();
  ~PlayAnimationNode() override;

  // Sockets "Target", "Animation", "Speed Factor", "Wrap Mode", "Stop Other Animation".
  void In(const std::vector<GameObject*>& target, const std::string& animation,
          float speed_factor = 1.0f, WrapMode wrap_mode = WrapMode::Default,
          bool stop_other_animation = true);
  // Watches the last target's clip; false while nothing is watched.
  bool Update();

  bool Out() const { return true; }
  Event<EventArgs> Finished;

  bool IsWatching() const { return watching_; }

  // Sockets, Out and Finished; polled every frame.
  static void DescribeSockets(NodeAdapter<PlayAnimationNode>& a);
  static void RegisterType(TypeBuilder<PlayAnimationNode>& t);

 protected:
  // Plays the clip on one animation; the state played, or null (logged) when it has no such
  // clip. An empty clip name plays the animation's default clip.
  AnimationState* PlayOn(Animation& animation, const std::string& clip, float speed_factor,
                         WrapMode wrap_mode, bool stop_others);
  // Starts watching the clip on that target.
  void Watch(GameObject* target, const std::string& clip);
  // The watched target and clip; null when nothing is watched.
  GameObject* Watched() const { return watching_ ? watched_.Get() : nullptr; }
  const std::string& WatchedClip() const { return watched_clip_; }
  // Called once when the watched clip has stopped, before Finished is raised.
  virtual void OnClipStopped() {}

 private:
  Ref<GameObject> watched_;
  std::string watched_clip_;
  bool watching_ = false;
};

}  // namespace engine
