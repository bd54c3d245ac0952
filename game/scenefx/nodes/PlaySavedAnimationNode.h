#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/WrapMode.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/scenefx/nodes/PlayNodeBase.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Play Saved Animation" node: plays a clip of each target's legacy animation at a speed
// factor (0 counts as 1; negative runs it from its end), stopping the others or blending in,
// limited to a mixing transform when one is given; reports each play to the target's animation
// saver so the pose survives a reload, and sounds the clip through its clip audio. Finished,
// and the release of the block, come when the clip on the last target stops.
class PlaySavedAnimationNode : public PlayNodeBase {
 public:
  static constexpr const char* kFriendlyName = "Play Saved Animation";
  static constexpr const char* kDescription =
      "Play the specified animation on the target object and notifies any attached animation "
      "saver";
  static constexpr const char* kCategory = "Actions/Cindral";

  PlaySavedAnimationNode();
  ~PlaySavedAnimationNode() override;

  void In(const std::vector<engine::GameObject*>& target, const std::string& animation,
          float speed_factor = 1.0f, engine::WrapMode wrap_mode = engine::WrapMode::Default,
          engine::GameObject* mixing_transform = nullptr, bool stop_other_animation = true,
          bool block_input = false, bool should_save = true);
  // Polled once a frame; true while a clip is watched.
  bool Update();

  engine::GameObject* WatchedTarget() const { return watched_target_.Get(); }
  bool IsWatching() const { return watching_; }

  static void DescribeSockets(engine::NodeAdapter<PlaySavedAnimationNode>& a);
  static void RegisterType(engine::TypeBuilder<PlaySavedAnimationNode>& t);

 private:
  engine::Ref<engine::GameObject> watched_target_;
  std::string watched_clip_;
  bool watching_ = false;
};

}  // namespace cindral
