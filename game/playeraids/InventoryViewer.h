#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RawImage.h"

namespace engine {
class GameObject;
}

namespace cindral {

class InventoryViewerSlot;

// One icon on the bar.
struct InventoryViewerItem {
  engine::Ref<engine::Texture> small_icon;
  engine::Ref<engine::Texture> large_icon;
  std::string item_name;
};

// The HUD's inventory bar: the held items' icons in a row of slots that scrolls when there are
// more items than slots. A tap on an icon opens or closes the item's examine view; dragging it
// onto a receiver on the current face drops the item there.
class InventoryViewer : public engine::Behaviour {
 public:
  static constexpr float kRefusedAlpha = 0.35f;

  void Update() override;

  void Clear();
  void AddItem(const std::string& name, engine::Texture* small_icon, engine::Texture* large_icon);
  // Every icon of that name; a drag of it ends without a drop.
  void RemoveItem(const std::string& name);
  // A name starts that icon flashing; an empty name stops every visible icon.
  void FlashItem(const std::string& name);
  void Show();
  void Hide();

  // The slots' pointer events.
  void BeginDrag(engine::GameObject* slot_object);
  void EndDrag();
  void OnIconTapped(engine::GameObject* slot_object);
  void ScrollBack();
  void ScrollForward();

  const std::vector<InventoryViewerItem>& Items() const { return items_; }
  int FirstIndex() const { return first_index_; }
  bool IsDragging() const { return dragged_.has_value(); }
  bool HoverValid() const { return hover_valid_; }
  engine::RawImage* DragIcon() const { return drag_icon_.Get(); }
  const std::vector<engine::Ref<InventoryViewerSlot>>& Slots() const { return slots_; }
  void SetSlots(std::vector<engine::Ref<InventoryViewerSlot>> slots) { slots_ = std::move(slots); }
  void SetDragIcon(engine::RawImage* icon) { drag_icon_ = icon; }
  void SetHoverClip(engine::AudioClip* clip) { hover_clip_ = clip; }

  static void RegisterType(engine::TypeBuilder<InventoryViewer>& t);

 private:
  void Refresh();
  const InventoryViewerItem* FindRecordForSlot(const InventoryViewerSlot* slot) const;
  InventoryViewerSlot* FindSlotForRecord(int item_index) const;
  InventoryViewerSlot* SlotOf(engine::GameObject* slot_object) const;
  void EndDragWithoutDrop();

  engine::Ref<engine::AudioClip> hover_clip_;
  std::vector<engine::Ref<InventoryViewerSlot>> slots_;
  std::vector<InventoryViewerItem> items_;
  engine::Ref<engine::RawImage> drag_icon_;
  std::optional<InventoryViewerItem> dragged_;
  bool hover_valid_ = false;
  int first_index_ = 0;
};

}  // namespace cindral
