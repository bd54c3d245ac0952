/*
 * Hands an object's clips to the Animation beside the scene's AnimationClipHost and redirects play
 * requests there. Start finds the host and copies the clips; Play relies on the reference it
 * stored, so before Start, or with no host, a request only stops the local clip.
 */
#include "game/rendering/AnimationClipForwarder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace cindral {

void AnimationClipForwarder::Start() {
  host_ = engine::FindObjectOfType<AnimationClipHost>();
  AnimationClipHost* host = host_.Get();
  host_animation_ = host != nullptr ? host->GetComponent<engine::Animation>() : nullptr;
  engine::Animation* target = host_animation_.Get();
  if (target == nullptr) {
    engine::Log::Warning(
        "AnimationClipForwarder: no animation host in the scene; clips only stop here", this);
    return;
  }
  engine::Animation* own = own_animation_.Get();
  if (own == nullptr) return;
  // Clips are matched by state name, not by the clip's own name, so the first forwarder to start
  // with a given name decides which clip the host plays for it.
  for (int i = 0; i < own->StateCount(); ++i) {
    engine::AnimationState* state = own->StateAt(i);
    engine::AnimationClip* clip = state != nullptr ? state->Clip() : nullptr;
    if (clip == nullptr) continue;
    if (target->GetClip(state->Name()) == nullptr) target->AddClip(clip, state->Name());
  }
}

void AnimationClipForwarder::Play(const std::string& name) {
  // Either animation may be missing, and each is checked separately so that one still acts without
  // the other.
  if (engine::Animation* own = own_animation_.Get()) own->Stop(name);
  if (engine::Animation* host = host_animation_.Get()) host->Play(name);
}

void AnimationClipForwarder::RegisterType(engine::TypeBuilder<AnimationClipForwarder>& t) {
  t.Base<engine::Behaviour>()
      .Field("OwnAnimation", &AnimationClipForwarder::own_animation_)
      .Message("Play", &AnimationClipForwarder::Play);
}

}  // namespace cindral
