#pragma once

#include "engine/anim/AnimationClipPlayable.h"
#include "engine/anim/PlayableGraph.h"

namespace engine {

class AnimationClip;
class Animator;

class AnimationPlayableUtilities {
 public:
  // A new graph with one playable of the clip, posing the animator's object, played at once.
  // Without an animator or a clip: an error and invalid handles.
  static AnimationClipPlayable PlayClip(Animator* animator, AnimationClip* clip,
                                        PlayableGraph& graph);
};

}  // namespace engine
