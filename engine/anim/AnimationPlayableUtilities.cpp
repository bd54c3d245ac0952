/*
 * Builds a playing graph around one clip, registers it with the current animation system and
 * returns handles to both.
 */
#include "engine/anim/AnimationPlayableUtilities.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"

namespace engine {

AnimationClipPlayable AnimationPlayableUtilities::PlayClip(Animator* animator, AnimationClip* clip,
                                                           PlayableGraph& graph) {
  // Reset first, so after a failure the caller does not keep a handle to an earlier graph.
  graph = PlayableGraph();
  AnimationSystem* system = AnimationSystem::Current();
  if (animator == nullptr || animator->IsDestroyed() || clip == nullptr || system == nullptr) {
    Log::Error("AnimationPlayableUtilities.PlayClip needs an animator and a clip");
    return AnimationClipPlayable();
  }
  auto data = std::make_shared<detail::PlayableGraphData>();
  data->animator = animator;
  data->playing = true;
  auto playable = std::make_shared<detail::ClipPlayableData>();
  playable->clip = clip;
  // Copied once: a later change to the clip's length does not move this duration.
  playable->duration = clip->Length();
  // The returned handle holds just a weak pointer, so this list keeps the playable alive after the
  // return.
  data->playables.push_back(playable);
  system->AddGraph(data);
  graph = PlayableGraph(data);
  return AnimationClipPlayable(playable, graph);
}

}  // namespace engine
