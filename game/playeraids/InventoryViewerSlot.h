#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RawImage;
}

namespace cindral {

class InventoryViewer;

// One visible position of the inventory bar. It hands the pointer's tap and drag on its icon to
// the bar (its viewer, else the nearest one above it).
class InventoryViewerSlot : public engine::Behaviour,
                            public engine::IPointerClickHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
 public:
  engine::RawImage* Image() const;
  InventoryViewer* Viewer() const;
  void SetViewer(InventoryViewer* viewer) { viewer_ = viewer; }

  void OnPointerClick(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override {}
  void OnEndDrag(engine::PointerEventData& data) override;

  static void RegisterType(engine::TypeBuilder<InventoryViewerSlot>& t);

 private:
  engine::Ref<InventoryViewer> viewer_;
};

}  // namespace cindral
