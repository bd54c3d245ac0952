#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// The event kinds of an event trigger's entries, by the engine's numbers.
enum class EventTriggerType {
  kPointerEnter = 0,
  kPointerExit = 1,
  kPointerDown = 2,
  kPointerUp = 3,
  kPointerClick = 4,
  kDrag = 5,
  kDrop = 6,
  kScroll = 7,
  kUpdateSelected = 8,
  kSelect = 9,
  kDeselect = 10,
  kMove = 11,
  kInitializePotentialDrag = 12,
  kBeginDrag = 13,
  kEndDrag = 14,
  kSubmit = 15,
  kCancel = 16,
};

// Forwards the pointer events of its object to the entries listening for them, in entry order;
// each entry's calls get the event's data.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  struct Entry {
    EventTriggerType event_id = EventTriggerType::kPointerClick;
    UiEvent callback;

    static void RegisterStruct(StructBuilder<Entry>& s);
  };

  std::vector<Entry>& Triggers() { return triggers_; }
  const std::vector<Entry>& Triggers() const { return triggers_; }
  // Adds an entry for the kind and returns its event.
  UiEvent& AddEntry(EventTriggerType type);

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnDrop(PointerEventData& data) override;

  static void RegisterType(TypeBuilder<EventTrigger>& t);

 private:
  void Fire(EventTriggerType type, BaseEventData& data);

  std::vector<Entry> triggers_;
};

}  // namespace engine
