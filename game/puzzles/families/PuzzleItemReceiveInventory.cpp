/*
 * Decides what happens to a touch on a drop target: it is kept for a tap message or handed on to
 * another touch receiver, by default the camera's. CanBeTouched filters picks first; OnTouchStart
 * then keeps the touch only if a message could be shown, OnTouchMove gives it up once it becomes a
 * swipe, and OnTouchEnd shows the message for a tap that was kept. Drops take a separate route and
 * simply raise an event.
 */
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/frontend/GameOptions.h"
#include "game/playeraids/HudRoot.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

void PuzzleItemReceiveInventory::Start() {
  PuzzleItem::Start();
  touch_interface_ = GetComponent<TouchInterface>();
}

// Neither the expected items nor this item's state is checked here, so a listener that cares must
// do so itself.
void PuzzleItemReceiveInventory::OnItemDropped(const std::string& item_name) {
  ItemDropped.Invoke(this, ItemDroppedArgs{item_name});
}

bool PuzzleItemReceiveInventory::CanBeTouched(const engine::Ray& ray, int pick_mode) {
  // A message closed at 12.0 s is still unavailable at 12.3 s and available again at 12.5 s, so
  // the tap that closes the box does not reopen it at once.
  bool message_available =
      !message_.empty() && engine::Time::CurrentTime() - dismissal_time_ > kMessageRearmSeconds;
  // An ordinary pick needs something to respond to it, either a message or a locked touch handler.
  // Drop picks skip this test, so a receiver without a message can still be given items.
  if (pick_mode != kPickDrop && pick_mode != kPickDropFeedback && !message_available) {
    if (!HasLockedTouchHandlers()) return false;
  }
  return PuzzleItem::CanBeTouched(ray, pick_mode);
}

bool PuzzleItemReceiveInventory::IsOnMessageFace() const {
  if (message_faces_.empty()) return true;
  CindralController* controller = CindralController::Instance();
  Face* current = controller != nullptr ? controller->CurrentFace() : nullptr;
  // An empty list allows every face, but with a list set there must be a current face. The second
  // condition stops an empty reference in the list from matching a null current face.
  return std::any_of(message_faces_.begin(), message_faces_.end(),
                     [current](const auto& face) { return face.Get() == current && current; });
}

bool PuzzleItemReceiveInventory::MessageAllowedByHints() const {
  if (!disable_message_when_hints_off_) return true;
  SaveSlotManager* slots = SaveSlotManager::Instance();
  const GameOptions* options = slots != nullptr ? slots->CurrentOptions() : nullptr;
  // Hints suppress the message only when options are there to say so; without a slot manager or
  // options it is allowed.
  return options == nullptr || options->HintsEnabled();
}

void PuzzleItemReceiveInventory::PassOn(TouchRecord& touch) {
  TouchInterface* own = touch_interface_.Get();
  if (own == nullptr) return;
  TouchInterface* target = touch_pass_target_.Get();
  if (target == nullptr) {
    CindralController* controller = CindralController::Instance();
    target = controller != nullptr ? controller->CameraTouchReceiver() : nullptr;
  }
  if (target == nullptr) return;
  // The hand-over needs the shared pointer, so the touch is looked up by address among those this
  // interface holds. If it is no longer there, nothing happens.
  for (int i = 0; i < own->TouchCount(); ++i) {
    std::shared_ptr<TouchRecord> shared = own->GetTouch(i);
    if (shared.get() == &touch) {
      // Set before the hand-over, so that OnTouchEnd would already ignore the touch if it were
      // called during it.
      touch_passed_on_ = true;
      own->HandOverTouch(shared, target);
      return;
    }
  }
}

void PuzzleItemReceiveInventory::OnTouchStart(TouchRecord& touch) {
  touch_passed_on_ = false;
  RaiseTouched();
  if (!message_.empty() && IsOnMessageFace() && MessageAllowedByHints()) return;
  PassOn(touch);
}

void PuzzleItemReceiveInventory::OnTouchMove(TouchRecord& touch) {
  // Squared lengths avoid a square root; the limit is 0.0009. A move of (0.02, 0.02) gives 0.0008
  // and is still a tap, while (0.03, 0.01) gives 0.001 and is passed on.
  if ((touch.Position() - touch.StartPosition()).SqrMagnitude() > kSwipeDistance * kSwipeDistance)
    PassOn(touch);
}

void PuzzleItemReceiveInventory::OnTouchEnd(TouchRecord& touch) {
  if (touch_passed_on_ || message_.empty()) return;
  engine::Camera* camera = touch.Camera();
  engine::Collider* collider = Collider();
  if (camera == nullptr || collider == nullptr) return;
  engine::RaycastHit hit;
  engine::Ray ray = camera->ScreenPointToRay(
      engine::Vector3(touch.PixelPosition().x, touch.PixelPosition().y, 0.0f));
  // The finger must still be over the collider when it lifts; a tap that slid off its edge shows
  // nothing.
  if (!collider->Raycast(ray, hit, engine::Mathf::Infinity)) return;
  if (!IsOnMessageFace()) return;
  ControlManagerBase* input = ControlManagerBase::Instance();
  // A second finger on the screen means this is not a plain tap.
  if (input == nullptr || input->TouchCount() != 1) return;
  if (!MessageAllowedByHints()) return;
  if (HudRoot* hud = HudRoot::Instance()) {
    // The box can outlive this object, so the callback holds a Ref and checks it instead of
    // capturing a raw pointer.
    engine::Ref<PuzzleItemReceiveInventory> self(this);
    hud->ShowMessageBox(
        message_,
        [self] {
          if (PuzzleItemReceiveInventory* receiver = self.Get()) receiver->OnMessageDismissed();
        },
        0, 0.0f, 0.6f);
  }
}

void PuzzleItemReceiveInventory::OnMessageDismissed() {
  dismissal_time_ = engine::Time::CurrentTime();
}

void PuzzleItemReceiveInventory::RegisterType(engine::TypeBuilder<PuzzleItemReceiveInventory>& t) {
  t.Base<PuzzleItem>()
      .Field("ExpectedItems", &PuzzleItemReceiveInventory::expected_items_)
      .Field("MessageFaces", &PuzzleItemReceiveInventory::message_faces_)
      .Field("RequiredState", &PuzzleItemReceiveInventory::required_state_)
      .Field("Message", &PuzzleItemReceiveInventory::message_)
      .Field("DisableMessageWhenHintsOff",
             &PuzzleItemReceiveInventory::disable_message_when_hints_off_)
      .Field("TouchPassTarget", &PuzzleItemReceiveInventory::touch_pass_target_)
      .Message("OnTouchStart", &PuzzleItemReceiveInventory::OnTouchStart)
      .Message("OnTouchMove", &PuzzleItemReceiveInventory::OnTouchMove)
      .Message("OnTouchEnd", &PuzzleItemReceiveInventory::OnTouchEnd)
      .Message("SolveOnDrop", &PuzzleItemReceiveInventory::SolveOnDrop);
}

}  // namespace cindral
