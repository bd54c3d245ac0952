/*
 * Plays a touch on its own object by sending start, move and end messages, with state_ recording
 * which kind of touch is running. A timed touch is counted down in Update, while a held one stays
 * until EndTouch is called. Both endings go through SendEnd, so listeners see the same sequence
 * either way.
 */
#include "game/scenefx/itemparts/AITouchInterface.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {
constexpr auto kQuiet = engine::SendMessageOptions::kDontRequireReceiver;
}

void AITouchInterface::BeginTimedTouch(float duration) {
  touch_duration_ = duration;
  elapsed_ = 0.0f;
  GetGameObject()->SendMessageWithoutArgument(kTouchStartMessage, kQuiet);
  state_ = kTimed;
}

void AITouchInterface::BeginHeldTouch(int value) {
  touch_value_ = value;
  // The timer fields may keep old values here: they are read only in the timed state, and
  // BeginTimedTouch resets both.
  GetGameObject()->SendMessageWithoutArgument(kTouchStartMessage, kQuiet);
  // Held before the move goes out, so a receiver that ends the touch on it leaves it ended.
  state_ = kHeld;
  GetGameObject()->SendMessage(kTouchMoveMessage, engine::Variant(static_cast<float>(value)),
                               kQuiet);
}

void AITouchInterface::EndTouch() {
  SendEnd();
  state_ = kIdle;
}

void AITouchInterface::SendEnd() {
  GetGameObject()->SendMessageWithoutArgument(kTouchEndMessage, kQuiet);
  // The callback runs after the message, so receivers have already handled the end. Calling an
  // empty std::function would throw, hence the test.
  if (TouchEnded) TouchEnded();
}

void AITouchInterface::Update() {
  switch (state_) {
    case kIdle:
    case kHeld:
      return;
    case kTimed:
      elapsed_ += engine::Time::DeltaTime();
      // Time is added before this test, so a duration of zero ends on the first update.
      if (elapsed_ < touch_duration_) return;
      elapsed_ = 0.0f;
      touch_duration_ = 0.0f;
      SendEnd();
      state_ = kIdle;
      return;
    // Reachable because SetState accepts any int; the state is left alone, so the warning repeats
    // every frame.
    default:
      engine::Log::Warning(
          engine::Str("AITouchInterface '", GetGameObject()->Name(), "': unknown state ", state_),
          this);
  }
}

void AITouchInterface::RegisterType(engine::TypeBuilder<AITouchInterface>& t) {
  using C = AITouchInterface;
  t.Base<engine::Behaviour>()
      .Field("State", &C::state_)
      .Field("Elapsed", &C::elapsed_)
      .Field("TouchDuration", &C::touch_duration_)
      .Field("TouchValue", &C::touch_value_)
      .Message("BeginTimedTouch", &C::BeginTimedTouch)
      .Message("BeginHeldTouch", &C::BeginHeldTouch)
      .Message("EndTouch", &C::EndTouch);
}

}  // namespace cindral
