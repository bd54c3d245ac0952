/*
 * Sends a camera rig along a named clip of an animated object and waits until the rig stops
 * playing. In checks the rig, the object and the clip before it takes a block and hands the move
 * to the rig. Update then polls the rig, not the animation, and calls FinishRun once the rig is
 * done. An In that fails a check logs an error, lets go of a held block and leaves nothing
 * watched.
 */
#include "game/scenefx/nodes/PlayPortalAnimationNode.h"

#include "engine/anim/Animation.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/ScriptRuntime.h"
#include "game/rendering/PortalCameraRig.h"
#include "game/scenefx/nodes/SocketObjects.h"

namespace cindral {

PlayPortalAnimationNode::PlayPortalAnimationNode() = default;

PlayPortalAnimationNode::~PlayPortalAnimationNode() = default;

void PlayPortalAnimationNode::In(PortalCameraRig* rig, engine::GameObject* animated_object,
                                 const std::string& animation, engine::Transform* end_transform,
                                 float blend_speed, bool block_input, bool should_save) {
  // Dropped before the checks, so the run before raises no Finished, even if this In starts
  // nothing.
  watched_object_.Reset();
  rig_ = rig;
  if (!engine::IsAlive(animated_object) || rig == nullptr || rig->IsDestroyed()) {
    // The " on '...'" part is added only for a living object, as the name is read from it. With no
    // rig, the clip "Dive" and the object "Animated" this gives "no rig to play 'Dive' on
    // 'Animated'".
    engine::ScriptRuntime::Log(
        engine::Str(Placement(), " (Play Portal Saved Animation): no ",
                    rig == nullptr ? "rig" : "animated object", " to play '", animation, "'",
                    engine::IsAlive(animated_object)
                        ? engine::Str(" on '", animated_object->Name(), "'")
                        : std::string()),
        engine::ScriptRuntime::kError);
    // A block still held from the run before would have nothing left to release it, as the watch
    // is already gone.
    ReleaseBlock();
    return;
  }
  auto* player = animated_object->GetComponent<engine::Animation>();
  // The clip is looked up before anything is taken or started, so an unknown name cannot leave a
  // block waiting for a move that never began.
  if (player == nullptr || player->GetClip(animation) == nullptr) {
    engine::ScriptRuntime::Log(
        engine::Str(Placement(), " (Play Portal Saved Animation): '", animated_object->Name(),
                    "' has ",
                    player == nullptr ? std::string("no Animation")
                                      : engine::Str("no animation '", animation, "'"),
                    "; nothing plays"),
        engine::ScriptRuntime::kError);
    ReleaseBlock();
    return;
  }
  // Without block_input a block held from a replaced run is kept, and goes when this run ends.
  if (block_input) TakeBlock();
  watched_object_ = animated_object;
  rig->Play(animated_object, animation, end_transform, blend_speed);
}

bool PlayPortalAnimationNode::Update() {
  if (watched_object_.Get() == nullptr) return false;
  // A rig that has vanished ends the run like one that has settled, so the block does not outlive
  // it.
  PortalCameraRig* rig = rig_.Get();
  if (rig != nullptr && rig->IsPlaying()) return true;
  // Reset before FinishRun, since a Finished handler may call In and set a new object to watch.
  watched_object_.Reset();
  FinishRun();
  return false;
}

void PlayPortalAnimationNode::DescribeSockets(engine::NodeAdapter<PlayPortalAnimationNode>& a) {
  int rig = a.Socket("Portal Camera Animator");
  int object = a.Socket("Animated Object");
  int animation = a.Socket("Animation", std::string());
  int end = a.Socket("End portal transform");
  int blend = a.Socket("Blend Speed", 0.0f);
  int block = a.Socket("Block Input While Playing", false);
  int save = a.Socket("Should Save", true);
  a.NeedsReportedByNode(rig, "PortalCameraRig");
  a.NeedsReportedByNode(object, "Animation");
  a.Input("In",
          [=](PlayPortalAnimationNode& n, const engine::SocketValues& s) {
            // The rig and end sockets are turned into components here, so In is given the
            // component or null, not the socket's raw value.
            n.In(SocketObjects::ComponentIn<PortalCameraRig>(s.At(rig)), s.Object(object),
                 s.Text(animation), SocketObjects::ComponentIn<engine::Transform>(s.At(end)),
                 s.Float(blend), s.Bool(block), s.Bool(save));
          })
      .Output("Out", &PlayPortalAnimationNode::Out)
      .Raises("Finished", &PlayPortalAnimationNode::Finished)
      .Polled([](PlayPortalAnimationNode& n) { return n.Update(); });
}

void PlayPortalAnimationNode::RegisterType(engine::TypeBuilder<PlayPortalAnimationNode>& t) {
  t.Base<PlayNodeBase>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
