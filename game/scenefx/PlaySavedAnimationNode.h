#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/math/WrapMode.h"
#include "engine/vscript/PlayAnimationNode.h"
#include "game/nodes/InputBlockHold.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Play Saved Animation" node: Play Animation that can also limit the clip to a mixing
// transform, hold one input block while the clip plays, and report each play to the
// animation saver on the target so that the pose survives a reload. A speed factor of 0 counts
// as 1. Finished, and the release of the block, come when the clip on the last target stops.
class PlaySavedAnimationNode : public engine::PlayAnimationNode {
 public:
  static constexpr const char* kFriendlyName = "Play Saved Animation";
  static constexpr const char* kCategory = "Actions/Cindral";

  PlaySavedAnimationNode();
  ~PlaySavedAnimationNode() override;

  void In(const std::vector<engine::GameObject*>& target, const std::string& animation,
          float speed_factor = 1.0f, engine::WrapMode wrap_mode = engine::WrapMode::Default,
          engine::GameObject* mixing_transform = nullptr, bool stop_other_animation = true,
          bool block_input = false, bool should_save = true);

  bool HoldsBlock() const { return block_.IsHeld(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<PlaySavedAnimationNode>& t);

 protected:
  void OnClipStopped() override { block_.Release(); }

 private:
  InputBlockHold block_;
};

}  // namespace cindral
