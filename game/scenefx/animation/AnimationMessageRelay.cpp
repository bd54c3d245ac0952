/*
 * Sends the indexed entry's message, without an argument, to its target; a bad index, a missing
 * target or an empty message ends the call silently.
 */
#include "game/scenefx/animation/AnimationMessageRelay.h"

namespace cindral {

void AnimationMessageRelay::Send(int index) {
  if (index < 0 || index >= static_cast<int>(messages_.size())) return;
  // Copied, so a receiver that calls SetMessages cannot take the entry away mid-send.
  const MessageEntry entry = messages_[static_cast<size_t>(index)];
  engine::GameObject* target = entry.target.Get();
  if (target == nullptr || entry.message.empty()) return;
  target->SendMessageWithoutArgument(entry.message, engine::SendMessageOptions::kRequireReceiver);
}

void AnimationMessageRelay::RegisterType(engine::TypeBuilder<AnimationMessageRelay>& t) {
  t.Base<engine::Behaviour>()
      .Field("Messages", &AnimationMessageRelay::messages_)
      .Message("Send", &AnimationMessageRelay::Send);
}

}  // namespace cindral
