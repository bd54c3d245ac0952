/*
 * Stops a named clip on a list of targets and drops it from their savers' records. In handles the
 * saver and the animation separately, so a target may have either one, both or neither.
 * DescribeSockets supplies In with the target list and the clip name from the sockets.
 */
#include "game/scenefx/nodes/StopSavedAnimationNode.h"

#include "engine/anim/Animation.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptRuntime.h"
#include "game/save/AnimationSaver.h"

namespace cindral {

void StopSavedAnimationNode::In(const std::vector<engine::GameObject*>& target,
                                const std::string& animation) {
  for (engine::GameObject* object : target) {
    // A missing target costs a warning and the loop goes on with the rest; an empty list logs
    // nothing.
    if (!engine::IsAlive(object)) {
      engine::ScriptRuntime::Log(
          engine::Str("Stop Saved Animation: a target is missing; '", animation, "' not stopped"),
          engine::ScriptRuntime::kWarning);
      continue;
    }
    // The saver goes first, so the clip is already forgotten by the time it stops.
    if (auto* saver = object->GetComponent<AnimationSaver>()) saver->ForgetClip(animation);
    if (auto* legacy = object->GetComponent<engine::Animation>()) legacy->Stop(animation);
  }
}

void StopSavedAnimationNode::DescribeSockets(engine::NodeAdapter<StopSavedAnimationNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int animation = a.Socket("Animation", std::string());
  a.Needs(target, "AnimationSaver|Animation");
  a.Input("In",
          [=](StopSavedAnimationNode& n, const engine::SocketValues& s) {
            n.In(s.Objects(target), s.Text(animation));
          })
      .Output("Out", &StopSavedAnimationNode::Out);
}

void StopSavedAnimationNode::RegisterType(engine::TypeBuilder<StopSavedAnimationNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
