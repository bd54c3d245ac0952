/*
 * Moves an object between two local positions by plain assignment, with nothing in between. Awake
 * stores the rest position that Release later restores, so it has to run before the first push.
 * Toggle pushes, or hands over to Release when already pushed; both change the flag and the
 * position before they raise their event, so a handler sees the new state.
 */
#include "game/scenefx/motion/LocalOffsetToggle.h"

#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"

namespace cindral {

void LocalOffsetToggle::Awake() { rest_position_ = GetTransform()->LocalPosition(); }

void LocalOffsetToggle::Toggle() {
  if (is_pushed_) {
    Release();
    return;
  }
  is_pushed_ = true;
  engine::Transform* transform = GetTransform();
  // The direction is not normalised here, so its length scales the distance: (0, 2, 0) with a
  // distance of 0.5 moves the object by 1.
  transform->SetLocalPosition(transform->LocalPosition() +
                              (transform->LocalRotation() * offset_direction_) * distance_);
  if (engine::AudioClip* clip = push_sound_.Get())
    GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
  Pushed.Invoke(this, {});
}

void LocalOffsetToggle::Release() {
  // Releasing an object at rest does nothing: no sound and no event.
  if (!is_pushed_) return;
  is_pushed_ = false;
  GetTransform()->SetLocalPosition(rest_position_);
  if (engine::AudioClip* clip = release_sound_.Get())
    GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
  Released.Invoke(this, {});
}

void LocalOffsetToggle::RegisterType(engine::TypeBuilder<LocalOffsetToggle>& t) {
  t.Base<engine::Behaviour>()
      .Field("OffsetDirection", &LocalOffsetToggle::offset_direction_)
      .Field("Distance", &LocalOffsetToggle::distance_)
      .Field("PushSound", &LocalOffsetToggle::push_sound_)
      .Field("ReleaseSound", &LocalOffsetToggle::release_sound_)
      .Field("IsPushed", &LocalOffsetToggle::is_pushed_)
      .Message("Toggle", &LocalOffsetToggle::Toggle)
      .Message("Release", &LocalOffsetToggle::Release);
}

}  // namespace cindral
