/*
 * Gets the state of an animation's default clip and freezes it, so that the caller decides its
 * time or speed.
 */
#include "game/puzzles/families/HeldClip.h"

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"

namespace cindral {

engine::AnimationState* HeldClip::Start(engine::Animation* animation, bool loop) {
  if (animation == nullptr) return nullptr;
  engine::AnimationClip* clip = animation->Clip();
  if (clip == nullptr) {
    engine::Log::Error("A machine's animation has no default clip; it is not posed", animation);
    return nullptr;
  }
  if (!animation->IsPlaying()) animation->Play();
  engine::AnimationState* state = animation->GetState(clip->Name());
  if (state == nullptr) return nullptr;
  // Applies to an animation that was already playing too, so a caller that wants its own speed
  // must set it after this call.
  state->SetSpeed(0.0f);
  if (loop) state->SetWrapMode(engine::WrapMode::Loop);
  return state;
}

}  // namespace cindral
