/*
 * Turns each pointer callback into a Fire call with the matching event kind; Fire then invokes the
 * entries of that kind in the order they sit in triggers_. Callbacks run in the middle of that
 * walk and can reach the same list.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/EventData.h"

namespace engine {

// The reference points into triggers_, so it holds only until the vector next changes; set up the
// returned event before adding another entry.
UiEvent& EventTrigger::AddEntry(EventTriggerType type) {
  triggers_.push_back(Entry{type, UiEvent()});
  return triggers_.back().callback;
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& data) {
  // By index with a copy of each event: a call may add entries or destroy the trigger.
  for (size_t i = 0; i < triggers_.size(); ++i) {
    // The size is read anew on each pass, so an entry of this kind appended by a callback is still
    // invoked in the same Fire: with two entries, one added during the second is reached at index
    // 2.
    if (triggers_[i].event_id != type) continue;
    UiEvent callback = triggers_[i].callback;
    callback.Invoke(&data);
    // Must come before the loop reads triggers_ again; once a callback has destroyed the trigger,
    // the remaining entries are not invoked.
    if (IsDestroyed()) return;
  }
}

void EventTrigger::OnPointerEnter(PointerEventData& d) { Fire(EventTriggerType::kPointerEnter, d); }
void EventTrigger::OnPointerExit(PointerEventData& d) { Fire(EventTriggerType::kPointerExit, d); }
void EventTrigger::OnPointerDown(PointerEventData& d) { Fire(EventTriggerType::kPointerDown, d); }
void EventTrigger::OnPointerUp(PointerEventData& d) { Fire(EventTriggerType::kPointerUp, d); }
void EventTrigger::OnPointerClick(PointerEventData& d) { Fire(EventTriggerType::kPointerClick, d); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
  Fire(EventTriggerType::kInitializePotentialDrag, d);
}
void EventTrigger::OnBeginDrag(PointerEventData& d) { Fire(EventTriggerType::kBeginDrag, d); }
void EventTrigger::OnDrag(PointerEventData& d) { Fire(EventTriggerType::kDrag, d); }
void EventTrigger::OnEndDrag(PointerEventData& d) { Fire(EventTriggerType::kEndDrag, d); }
void EventTrigger::OnDrop(PointerEventData& d) { Fire(EventTriggerType::kDrop, d); }

void EventTrigger::Entry::RegisterStruct(StructBuilder<Entry>& s) {
  s.Field("eventID", &Entry::event_id).Field("callback", &Entry::callback);
}

void EventTrigger::RegisterType(TypeBuilder<EventTrigger>& t) {
  t.Base<Behaviour>().Field("triggers", &EventTrigger::triggers_);
}

}  // namespace engine
