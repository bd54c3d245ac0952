/*
 * Shows a text in the HUD's message box when the item is touched, and solves the item.
 * CanBeTouched first turns touches away for a while after the last dismissal. Then
 * require_no_move_ picks the path: without it OnTouchStart shows the message at once; with it
 * OnTouchMove gives a drag to the camera and OnTouchEnd shows the message for a touch that stayed.
 * The box reports its closing through a callback, which restarts the delay.
 */
#include "game/puzzles/framework/PuzzleItemNoInteractionMessage.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

void PuzzleItemNoInteractionMessage::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
}

bool PuzzleItemNoInteractionMessage::CanBeTouched(const engine::Ray& ray, int pick_mode) {
  // With the default delay of 0.5, a box closed at 10.0 blocks a touch at 10.4 and lets one at
  // 10.6 through. As last_dismissed_ begins at 0, the same pause applies at the very start of the
  // clock.
  if (engine::Time::CurrentTime() - last_dismissed_ <= retouch_delay_) return false;
  return PuzzleItem::CanBeTouched(ray, pick_mode);
}

bool PuzzleItemNoInteractionMessage::AllowedByHints() const {
  return !disable_when_hints_off_ || HintManager::HintsEnabled();
}

void PuzzleItemNoInteractionMessage::Show() {
  if (HudRoot* hud = HudRoot::Instance()) {
    // The box may be closed after this item is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<PuzzleItemNoInteractionMessage> self(this);
    hud->ShowMessageBox(
        message_text_,
        [self] {
          if (PuzzleItemNoInteractionMessage* item = self.Get()) item->OnDismissed();
        },
        message_position_, 0.0f, 0.6f);
  } else {
    engine::Log::Error("No HUD to show the touch message of " + GetGameObject()->Path(), this);
  }
  // Solves as the message is shown, not when it is dismissed, and also when there is no HUD to
  // show it.
  ItemSolved();
}

void PuzzleItemNoInteractionMessage::OnDismissed() {
  last_dismissed_ = engine::Time::CurrentTime();
}

void PuzzleItemNoInteractionMessage::OnTouchStart(TouchRecord&) {
  if (require_no_move_) return;
  if (AllowedByHints()) Show();
}

void PuzzleItemNoInteractionMessage::OnTouchMove(TouchRecord& touch) {
  if (!require_no_move_) return;
  // Compares squares to spare the root: the limit is 0.0009, so an offset of (0.02, 0.03), which
  // gives 0.0013, counts as a drag. The offset is taken from the start of the touch, so slow drift
  // adds up.
  if ((touch.Position() - touch.StartPosition()).SqrMagnitude() > kMoveDistance * kMoveDistance)
    HandTouchToCamera(touch);
}

void PuzzleItemNoInteractionMessage::OnTouchEnd(TouchRecord& touch) {
  if (!require_no_move_) return;
  TouchInterface* receiver = GetTouchInterface();
  // A touch handed to the camera is no longer held here, so the release of a drag ends at this
  // line.
  if (receiver == nullptr || !receiver->Holds(&touch)) return;
  if (!AllowedByHints()) return;
  engine::Camera* camera = touch.Camera();
  engine::Collider* collider = Collider();
  if (camera == nullptr || collider == nullptr) return;
  engine::RaycastHit hit;
  const engine::Vector2& at = touch.PixelPosition();
  // A finger can slide off a small item without passing the drag limit, so the release point must
  // still hit the collider. The ray is tested against this collider alone.
  if (!collider->Raycast(camera->ScreenPointToRay(engine::Vector3(at.x, at.y, 0.0f)), hit,
                         engine::Mathf::Infinity))
    return;
  ControlManagerBase* input = ControlManagerBase::Instance();
  // The finger being released is still counted, so 1 means that no other finger is down.
  if (input == nullptr || input->TouchCount() != 1) return;
  Show();
}

void PuzzleItemNoInteractionMessage::RegisterType(
    engine::TypeBuilder<PuzzleItemNoInteractionMessage>& t) {
  using C = PuzzleItemNoInteractionMessage;
  t.Base<PuzzleItem>()
      .Description("Display a message on screen when touched.")
      .Field("MessageText", &C::message_text_)
      .Field("DisableWhenHintsOff", &C::disable_when_hints_off_)
      .Field("MessagePosition", &C::message_position_)
      .Field("RequireNoMove", &C::require_no_move_)
      .Field("RetouchDelay", &C::retouch_delay_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
