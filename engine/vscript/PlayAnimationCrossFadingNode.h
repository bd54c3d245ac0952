#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/WrapMode.h"
#include "engine/vscript/NodeAdapter.h"
#include "engine/vscript/PlayAnimationNode.h"

namespace engine {

// The library node "Play Animation (Cross Fading)": cross-fades each target's legacy animation
// into the clip over Fade Length (speed as "Play Animation"), stopping the target's other clips
// or blending beside them. The per-frame check raises Play Next once when the clip is within
// Play Next Time of its end (when that time is above 0), and Finished when it stops.
class PlayAnimationCrossFadingNode : public PlayAnimationNode {
 public:
  static constexpr const char* kFriendlyName = "Play Animation (Cross Fading)";

  void In(const std::vector<GameObject*>& targets, const std::string& animation, float speed_factor,
          float fade_length, float play_next_time, WrapMode wrap_mode, bool stop_other_animation);
  bool Update();

  Event<EventArgs> PlayNext;

  static void DescribeSockets(NodeAdapter<PlayAnimationCrossFadingNode>& a);
  static void RegisterType(TypeBuilder<PlayAnimationCrossFadingNode>& t) {
    t.Base<PlayAnimationNode>();
  }

 private:
  float play_next_time_ = 0.0f;
  bool play_next_sent_ = true;
};

}  // namespace engine
