/*
 * Shifts an item along its press axis and puts it back, with a sound each way. The touch handlers
 * lead straight to Press and Release, which can also be sent as messages. Start must have run
 * before the first Release, since it records the position that Release restores.
 */
#include "game/scenefx/itemparts/PressableItem.h"

#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/core/TouchRecord.h"

namespace cindral {

void PressableItem::Start() {
  PuzzleItem::Start();
  rest_position_ = GetTransform()->LocalPosition();
}

void PressableItem::Press() {
  engine::Transform* transform = GetTransform();
  // The axis is rotated by the item's own rotation because a local position is measured in the
  // parent's space. Its length counts too: axis (0, 0, 2) with depth 0.5 moves the item by 1.
  transform->SetLocalPosition(transform->LocalPosition() +
                              (transform->LocalRotation() * press_axis_) * press_depth_);
  if (engine::AudioClip* clip = press_clip_.Get())
    GameUtils::PlayOneShotAt(clip, AmbientAudioManager::EffectsGroup(), transform->Position(),
                             1.0f);
  // The callback runs before the flag is set, so IsPressed still gives the earlier state inside
  // it.
  if (pressed_) pressed_();
  is_pressed_ = true;
}

void PressableItem::Release() {
  // Sets the recorded position outright instead of subtracting the depth, so one release undoes
  // several presses.
  GetTransform()->SetLocalPosition(rest_position_);
  if (engine::AudioClip* clip = release_clip_.Get())
    GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
  is_pressed_ = false;
}

void PressableItem::RegisterType(engine::TypeBuilder<PressableItem>& t) {
  t.Base<PuzzleItem>()
      .Field("PressAxis", &PressableItem::press_axis_)
      .Field("PressDepth", &PressableItem::press_depth_)
      .Field("PressClip", &PressableItem::press_clip_)
      .Field("ReleaseClip", &PressableItem::release_clip_)
      .Message("OnTouchStart", &PressableItem::OnTouchStart)
      .Message("OnTouchEnd", &PressableItem::OnTouchEnd)
      .Message("Press", &PressableItem::Press)
      .Message("Release", &PressableItem::Release);
}

}  // namespace cindral
