/*
 * Plays a named clip so that it lasts a listed number of seconds, by setting the speed of its
 * animation state before starting it. Awake finds the animation and the optional clip audio on the
 * same object, and Play depends on both lookups. PlayDefault goes through Play, so the default
 * clip gets the same stretching and sound.
 */
#include "game/scenefx/animation/TimedClipPlayer.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral {

std::string ClipDuration::DisplayName() const {
  const engine::AnimationClip* c = clip.Get();
  return c != nullptr ? c->Name() : std::string("(no clip)");
}

void TimedClipPlayer::Awake() {
  animation_ = GetComponent<engine::Animation>();
  clip_audio_ = GetComponent<AnimationClipAudio>();
}

void TimedClipPlayer::PlayDefault() {
  if (const engine::AnimationClip* clip = default_clip_.Get()) Play(clip->Name());
}

void TimedClipPlayer::Play(std::string clip_name) {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) {
    engine::Log::Error(engine::Str("TimedClipPlayer on '", GetGameObject()->Name(),
                                   "' has no animation to play '", clip_name, "'"),
                       this);
    return;
  }
  // Points into clips_, so the list must not change until the duration has been read.
  const ClipDuration* match = nullptr;
  for (const ClipDuration& entry : clips_) {
    const engine::AnimationClip* clip = entry.clip.Get();
    if (clip != nullptr && clip->Name() == clip_name) match = &entry;  // the last one wins
  }
  if (match != nullptr) {
    // A listed clip that the animation does not hold has no state, and its speed step is skipped.
    if (engine::AnimationState* state = animation->GetState(clip_name)) {
      if (match->duration > 0.0f) {
        // A clip of 2 s listed at 0.5 s gets speed 4. The speed stays on the state after this
        // call.
        state->SetSpeed(state->Length() / match->duration);
      } else {
        // A zero duration would make the speed infinite; the clip keeps the speed it has.
        engine::Log::Warning(
            engine::Str("TimedClipPlayer on '", GetGameObject()->Name(), "': the duration of '",
                        clip_name, "' is ", match->duration, "; its speed is left as it is"),
            this);
      }
    }
  }
  animation->Play(clip_name);
  if (AnimationClipAudio* audio = clip_audio_.Get()) audio->PlayForClip(clip_name, false);
}

void TimedClipPlayer::RegisterType(engine::TypeBuilder<TimedClipPlayer>& t) {
  t.Base<engine::Behaviour>()
      .Field("Clips", &TimedClipPlayer::clips_)
      .Field("DefaultClip", &TimedClipPlayer::default_clip_)
      .Message("Play", &TimedClipPlayer::Play)
      .Message("PlayDefault", &TimedClipPlayer::PlayDefault);
}

}  // namespace cindral
