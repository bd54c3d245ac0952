/*
 * Keeps the touches that one object currently holds and passes their start, move and end on, first
 * as a message to the object and then as an event. A start adds the record to the list, while an
 * end, a cancel or a hand-over takes it out. Handlers may change the list during a call, so the
 * methods that remove records hold their own shared pointers, and the loops that empty the list in
 * place run from the back.
 */
#include "game/core/TouchInterface.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

using engine::Log;
using engine::Str;

void TouchInterface::Send(const char* message, TouchRecord* touch) {
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) return;
  object->SendMessage(message, engine::Variant::Any(touch),
                      engine::SendMessageOptions::kDontRequireReceiver);
}

void TouchInterface::Remove(const TouchRecord* touch) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(),
                   [touch](const std::shared_ptr<TouchRecord>& t) { return t.get() == touch; });
  if (it != touches_.end()) touches_.erase(it);
}

bool TouchInterface::Holds(const TouchRecord* touch) const {
  return std::any_of(touches_.begin(), touches_.end(),
                     [touch](const std::shared_ptr<TouchRecord>& t) { return t.get() == touch; });
}

// A single event shared by all receivers and made on first use.
engine::Event<engine::EventArgs>& TouchInterface::TouchObserved() {
  static auto* observed = new engine::Event<engine::EventArgs>();  // never freed
  return *observed;
}

void TouchInterface::TouchStart(const std::shared_ptr<TouchRecord>& touch) {
  if (!touch) return;
  touches_.push_back(touch);
  // The record is in the list before the message goes out, so an OnTouchStart handler can already
  // cancel it or hand it over.
  Send("OnTouchStart", touch.get());
  TouchStarted.Invoke(this);
  TouchObserved().Invoke(this);
}

void TouchInterface::TouchMove(const std::shared_ptr<TouchRecord>& touch) {
  if (!touch) return;
  Send("OnTouchMove", touch.get());
  TouchMoved.Invoke(this);
}

void TouchInterface::TouchEnd(const std::shared_ptr<TouchRecord>& touch) {
  if (!touch) return;
  // Keep the record alive over the handlers even if they drop it from every list.
  std::shared_ptr<TouchRecord> keep = touch;
  Send("OnTouchEnd", keep.get());
  // Removed between the message and the event: OnTouchEnd handlers still find the touch in the
  // list, TouchEnded subscribers do not.
  Remove(keep.get());
  TouchEnded.Invoke(this);
}

void TouchInterface::CancelTouch(const std::shared_ptr<TouchRecord>& touch) {
  if (!touch) {
    Log::Error("CancelTouch needs a touch", this);
    return;
  }
  touch->SetCancelled(true);
  // No OnTouchEnd is sent for a cancelled touch; the flag on the record is what tells others.
  Remove(touch.get());
}

void TouchInterface::CancelAllTouches() {
  // From the last to the first, so removals do not disturb the walk.
  for (int i = static_cast<int>(touches_.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(touches_.size())) continue;
    std::shared_ptr<TouchRecord> touch = touches_[i];
    touch->SetCancelled(true);
    Remove(touch.get());
  }
}

void TouchInterface::EndAllTouches() {
  for (int i = static_cast<int>(touches_.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(touches_.size())) continue;  // a handler removed more
    TouchEnd(std::shared_ptr<TouchRecord>(touches_[i]));
  }
}

void TouchInterface::MarkAllCancelled() {
  // Sets the flag but leaves the records in the list, unlike CancelAllTouches.
  for (auto& touch : touches_) touch->SetCancelled(true);
}

void TouchInterface::HandOverTouch(const std::shared_ptr<TouchRecord>& touch,
                                   TouchInterface* new_owner) {
  if (!touch) return;
  std::shared_ptr<TouchRecord> keep = touch;
  Remove(keep.get());
  if (new_owner == nullptr || new_owner->IsDestroyed()) {
    Log::Error("HandOverTouch: the new owner is gone; the touch is cancelled", this);
    keep->SetOwner(nullptr);
    keep->SetCancelled(true);
    return;
  }
  // The owner is changed before TouchStart, so the new receiver's handlers already see it on the
  // record.
  keep->SetOwner(new_owner);
  new_owner->TouchStart(keep);
  // A tap decided on release reaches the new owner as a start followed at once by an end.
  if (keep->Ended()) new_owner->TouchEnd(keep);
}

void TouchInterface::HandOverAllTouches(TouchInterface* new_owner) {
  if (new_owner == nullptr || new_owner->IsDestroyed()) {
    Log::Error("HandOverAllTouches: the new owner is gone; the touches are cancelled", this);
    CancelAllTouches();
    return;
  }
  std::vector<std::shared_ptr<TouchRecord>> held;
  held.swap(touches_);  // the old receiver ends up empty, without being told of ends
  // The loop walks the swapped-out list, so handlers that alter touches_ do not disturb it.
  for (auto& touch : held) {
    touch->SetOwner(new_owner);
    new_owner->TouchStart(touch);
    if (touch->Ended()) new_owner->TouchEnd(touch);
  }
}

std::shared_ptr<TouchRecord> TouchInterface::GetTouch(int index) const {
  if (index < 0 || index >= static_cast<int>(touches_.size())) {
    Log::Error(Str("TouchInterface::GetTouch: index ", index, " is out of range (", touches_.size(),
                   " held)"),
               this);
    return nullptr;
  }
  // Positions shift when a touch is removed: with three held, removing the first makes index 1
  // return what was at 2.
  return touches_[index];
}

void TouchInterface::RegisterType(engine::TypeBuilder<TouchInterface>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
