/*
 * Plays the credits animation and sends a message to another object when it is over or skipped.
 * Show looks the animation up afresh each time, and Update polls it, so the end is noticed on the
 * first frame that finds it not playing.
 */
#include "game/frontend/Credits.h"

#include "engine/base/Log.h"

namespace cindral {

void Credits::SetObjects(engine::GameObject* animated, engine::GameObject* message_target) {
  animated_object_ = animated;
  message_target_ = message_target;
}

void Credits::Show() {
  GetGameObject()->SetActive(true);
  engine::GameObject* animated = animated_object_.Get();
  roll_animation_ = animated != nullptr ? animated->GetComponent<engine::Animation>() : nullptr;
  if (engine::Animation* roll = roll_animation_.Get()) {
    roll->Play();
  } else {
    // Nothing to roll: the credits end at once.
    engine::Log::Error("Credits: no roll animation", this);
  }
  if (!message_target_)
    engine::Log::Error("Credits: no object to tell that the credits ended", this);
}

void Credits::Update() {
  engine::Animation* roll = roll_animation_.Get();
  // A missing animation counts as finished. The message goes out on each frame that gets here, so
  // the receiver can see it more than once.
  if (roll == nullptr || !roll->IsPlaying()) SendEnd();
}

// Only sends the message; the animation itself is not stopped here.
void Credits::Skip() { SendEnd(); }

void Credits::SendEnd() {
  // A missing target was reported at Show.
  if (engine::GameObject* target = message_target_.Get()) target->SendMessage(kEndMessage);
}

void Credits::RegisterType(engine::TypeBuilder<Credits>& t) {
  t.Base<engine::Behaviour>()
      .Field("animatedObject", &Credits::animated_object_)
      .Field("messageTarget", &Credits::message_target_)
      .Message("Skip", &Credits::Skip);
}

}  // namespace cindral
