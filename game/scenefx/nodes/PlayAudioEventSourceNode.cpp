/*
 * Starts the audio event sources on a list of objects and reports when the last one started has
 * stopped. In plays each source and overwrites the watched one, and Update, polled by the graph,
 * waits for that source before it calls FinishRun.
 */
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"

#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventSource.h"

namespace cindral {

PlayAudioEventSourceNode::PlayAudioEventSourceNode() = default;

PlayAudioEventSourceNode::~PlayAudioEventSourceNode() = default;

void PlayAudioEventSourceNode::In(const std::vector<engine::GameObject*>& target) {
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    for (AudioEventSource* source : object->GetComponents<AudioEventSource>()) {
      watched_source_ = source;
      watching_ = true;
      source->Play();
    }
  }
}

// A watched source that is gone counts as stopped. That is why watching_ is kept beside the
// reference: a null reference alone could not tell a vanished source from no run at all.
bool PlayAudioEventSourceNode::Update() {
  if (!watching_) return false;
  AudioEventSource* source = watched_source_.Get();
  if (source != nullptr && source->IsPlaying()) return true;
  // Cleared before FinishRun, so a Finished handler that calls In again keeps its new watch.
  watching_ = false;
  watched_source_.Reset();
  FinishRun();
  return false;
}

void PlayAudioEventSourceNode::DescribeSockets(engine::NodeAdapter<PlayAudioEventSourceNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  a.Needs(target, "AudioEventSource");
  // The socket index is captured by value because the adapter keeps the lambda after this function
  // has returned.
  a.Input("In", [=](PlayAudioEventSourceNode& n,
                    const engine::SocketValues& s) { n.In(s.Objects(target)); })
      .Output("Out", &PlayAudioEventSourceNode::Out)
      .Raises("Finished", &PlayAudioEventSourceNode::Finished)
      .Polled([](PlayAudioEventSourceNode& n) { return n.Update(); });
}

void PlayAudioEventSourceNode::RegisterType(engine::TypeBuilder<PlayAudioEventSourceNode>& t) {
  t.Base<PlayNodeBase>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
