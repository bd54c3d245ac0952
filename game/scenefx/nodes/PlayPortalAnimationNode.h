#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/scenefx/nodes/PlayNodeBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace cindral {

class PortalCameraRig;

// The "Play Portal Saved Animation" node: carries the view through a portal along a clip of an
// animated camera; Finished comes once the rig has settled on the end transform.
class PlayPortalAnimationNode : public PlayNodeBase {
 public:
  static constexpr const char* kFriendlyName = "Play Portal Saved Animation";
  static constexpr const char* kDescription = "Play the specified animation on the portal camera";
  static constexpr const char* kCategory = "Actions/Cindral";

  PlayPortalAnimationNode();
  ~PlayPortalAnimationNode() override;

  // "Should Save" is accepted and not used: the rig's move is not saved.
  void In(PortalCameraRig* rig, engine::GameObject* animated_object, const std::string& animation,
          engine::Transform* end_transform, float blend_speed, bool block_input = false,
          bool should_save = true);
  bool Update();

  bool IsWatching() const { return watched_object_.Get() != nullptr; }

  static void DescribeSockets(engine::NodeAdapter<PlayPortalAnimationNode>& a);
  static void RegisterType(engine::TypeBuilder<PlayPortalAnimationNode>& t);

 private:
  engine::Ref<engine::GameObject> watched_object_;
  engine::Ref<PortalCameraRig> rig_;
};

}  // namespace cindral
