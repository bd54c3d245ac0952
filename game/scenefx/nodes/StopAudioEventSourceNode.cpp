/*
 * Stops the audio event sources on the live objects that a graph passes in. DescribeSockets binds
 * the Target socket to In, which does nothing for an object without a source.
 */
#include "game/scenefx/nodes/StopAudioEventSourceNode.h"

#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventSource.h"

namespace cindral {

void StopAudioEventSourceNode::In(const std::vector<engine::GameObject*>& target) {
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    // An object may carry several sources, so the full list is walked rather than the first one
    // found.
    for (AudioEventSource* source : object->GetComponents<AudioEventSource>()) source->Stop();
  }
}

void StopAudioEventSourceNode::DescribeSockets(engine::NodeAdapter<StopAudioEventSourceNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  a.Needs(target, "AudioEventSource");
  a.Input("In",
          [=](StopAudioEventSourceNode& n, const engine::SocketValues& s) {
            n.In(s.Objects(target));
          })
      .Output("Out", &StopAudioEventSourceNode::Out);
}

void StopAudioEventSourceNode::RegisterType(engine::TypeBuilder<StopAudioEventSourceNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
