/*
 * Forwards a tap and the start and end of a drag to the bar along with the slot's own object, from
 * which the bar works out the item.
 */
#include "game/playeraids/InventoryViewerSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "game/core/GameUtils.h"
#include "game/playeraids/InventoryViewer.h"

namespace cindral {

engine::RawImage* InventoryViewerSlot::Image() const { return GetComponent<engine::RawImage>(); }

// A viewer that was set wins. Otherwise the parents are searched on each call, so a slot placed
// under a bar works without wiring.
InventoryViewer* InventoryViewerSlot::Viewer() const {
  if (InventoryViewer* viewer = viewer_.Get()) return viewer;
  return GameUtils::FindInParents<InventoryViewer>(GetGameObject());
}

void InventoryViewerSlot::OnPointerClick(engine::PointerEventData&) {
  if (InventoryViewer* viewer = Viewer()) viewer->OnIconTapped(GetGameObject());
}

void InventoryViewerSlot::OnBeginDrag(engine::PointerEventData&) {
  if (InventoryViewer* viewer = Viewer()) viewer->BeginDrag(GetGameObject());
}

void InventoryViewerSlot::OnEndDrag(engine::PointerEventData&) {
  if (InventoryViewer* viewer = Viewer()) viewer->EndDrag();
}

void InventoryViewerSlot::RegisterType(engine::TypeBuilder<InventoryViewerSlot>& t) {
  t.Base<engine::Behaviour>().Field("Viewer", &InventoryViewerSlot::viewer_);
}

}  // namespace cindral
