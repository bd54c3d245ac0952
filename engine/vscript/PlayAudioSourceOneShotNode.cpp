/*
 * Plays a clip once on the audio source of each target, and binds that action to the graph's
 * sockets. The adapter unpacks the socket values into a target list and an optional clip, then
 * calls In, which treats the targets one by one so that one without a source does not hold up the
 * rest.
 */
#include "engine/vscript/PlayAudioSourceOneShotNode.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace engine {

void PlayAudioSourceOneShotNode::In(const std::vector<GameObject*>& targets, AudioClip* clip) {
  for (GameObject* target : targets) {
    if (target == nullptr) continue;
    auto* source = target->GetComponent<AudioSource>();
    if (source == nullptr) {
      Log::Error(Str(Placement(), " (Play AudioSource (One Shot)): '", target->Name(),
                     "' has no AudioSource; nothing plays there"),
                 target);
      continue;
    }
    // The choice is made per target: without a given clip, two sources with different clips each
    // play their own. A source that has no clip either stays silent, and nothing is logged.
    AudioClip* play = clip != nullptr ? clip : source->Clip();
    if (play != nullptr) source->PlayOneShot(play);
  }
}

void PlayAudioSourceOneShotNode::DescribeSockets(NodeAdapter<PlayAudioSourceOneShotNode>& a) {
  int target = a.Socket("Target", VariantList{});
  int clip = a.Socket("Audio Clip");
  a.NeedsReportedByNode(target, "AudioSource");
  a.Input("In", [=](PlayAudioSourceOneShotNode& n, const SocketValues& s) {
     // The cast gives null for an empty socket and for an object that is not an AudioClip, so both
     // fall back to the source's own clip.
     n.In(s.Objects(target), dynamic_cast<AudioClip*>(s.At(clip).AsObject()));
   }).Output("Out", &PlayAudioSourceOneShotNode::Out);
}

}  // namespace engine
