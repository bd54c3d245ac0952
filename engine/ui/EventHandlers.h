/*
 * Declares one small interface per pointer event, so a component takes just the events it derives
 * from. The handlers receive the event data by non-const reference, and what one writes there is
 * seen by whoever reads the same object next.
 */
#pragma once

namespace engine {

class BaseEventData;
// A declaration is enough for references; a handler that reads the data includes EventData.h.
class PointerEventData;

// The hooks through which the event system reaches components. A component takes an event by
// deriving from its interface; handlers on disabled behaviours or inactive objects are skipped.
class IEventSystemHandler {
 public:
  // The virtual base gives a component with several handlers a single IEventSystemHandler, so
  // converting to it is not ambiguous. Going back down from a virtual base takes dynamic_cast.
  virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& data) = 0;
};

}  // namespace engine
