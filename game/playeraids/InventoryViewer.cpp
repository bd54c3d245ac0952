/*
 * Keeps the list of held icons and shows a window of it: slot k displays the item at first_index_
 * + k, and Refresh applies this after each change to the list or the scroll position. A drag runs
 * from BeginDrag, which copies the item's record, through Update, which moves the icon and asks
 * the inventory whether a drop would be accepted, to EndDrag, which hands over the drop. The bar
 * passes on names and positions; the InventoryManager decides what they mean.
 */
#include "game/playeraids/InventoryViewer.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/camera/CameraController.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/GameUtils.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/InventoryViewerSlot.h"

namespace cindral {

namespace {

// The mouse, or the first finger where touches do not move the mouse.
engine::Vector3 PointerPosition() {
  if (engine::Input::TouchCount() > 0) {
    engine::Vector2 p = engine::Input::GetTouch(0).Position();
    return {p.x, p.y, 0.0f};
  }
  return engine::Input::MousePosition();
}

// A missing controller counts as not blocked.
bool InputBlocked() {
  CindralController* controller = CindralController::Instance();
  return controller != nullptr && controller->IsInputBlocked();
}

}  // namespace

void InventoryViewer::Clear() {
  items_.clear();
  EndDragWithoutDrop();
  first_index_ = 0;
  Refresh();
}

// Appends without looking for duplicates and does not scroll. A sixth item on five slots stays out
// of sight until the bar is scrolled.
void InventoryViewer::AddItem(const std::string& name, engine::Texture* small_icon,
                              engine::Texture* large_icon) {
  items_.push_back(InventoryViewerItem{small_icon, large_icon, name});
  Refresh();
}

void InventoryViewer::RemoveItem(const std::string& name) {
  std::erase_if(items_, [&](const InventoryViewerItem& item) { return item.item_name == name; });
  // An item that has left the bar can no longer be dropped anywhere.
  if (dragged_ && dragged_->item_name == name) EndDragWithoutDrop();
  Refresh();
}

// Leaves the bar ready for the next drag, and changes nothing if no drag is running. Clearing
// hover_valid_ lets the next drag play the hover clip on its first accepted position.
void InventoryViewer::EndDragWithoutDrop() {
  dragged_.reset();
  hover_valid_ = false;
  if (engine::RawImage* icon = drag_icon_.Get()) icon->GetGameObject()->SetActive(false);
}

void InventoryViewer::Refresh() {
  int item_count = static_cast<int>(items_.size());
  int slot_count = static_cast<int>(slots_.size());
  if (item_count <= slot_count) first_index_ = 0;
  // The window may start at item_count - slot_count at the furthest. With 7 items on 5 slots that
  // is 2; after two removals it is 0, so the bar leaves no gap while items remain to fill it.
  first_index_ = std::min(first_index_, std::max(item_count - slot_count, 0));
  for (int k = 0; k < slot_count; ++k) {
    InventoryViewerSlot* slot = slots_[static_cast<size_t>(k)].Get();
    // A lost slot is skipped but still uses up its k, so the other slots keep their items.
    if (slot == nullptr) continue;
    int index = first_index_ + k;
    bool shows = index >= 0 && index < item_count;
    if (shows) {
      if (engine::RawImage* image = slot->Image())
        image->SetTexture(items_[static_cast<size_t>(index)].small_icon.Get());
    }
    slot->GetGameObject()->SetActive(shows);
  }
}

// The result points into items_ and is valid until that list changes. With a first index of 2,
// slot 1 gives item 3; an empty slot gives null.
const InventoryViewerItem* InventoryViewer::FindRecordForSlot(
    const InventoryViewerSlot* slot) const {
  for (size_t k = 0; k < slots_.size(); ++k) {
    if (slots_[k].Get() != slot) continue;
    size_t index = static_cast<size_t>(first_index_) + k;
    return index < items_.size() ? &items_[index] : nullptr;
  }
  return nullptr;
}

// The inverse of FindRecordForSlot. An item scrolled out on either side gives null: with a first
// index of 2, item 1 has k = -1.
InventoryViewerSlot* InventoryViewer::FindSlotForRecord(int item_index) const {
  int k = item_index - first_index_;
  if (k < 0 || k >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<size_t>(k)].Get();
}

InventoryViewerSlot* InventoryViewer::SlotOf(engine::GameObject* slot_object) const {
  return slot_object != nullptr ? slot_object->GetComponent<InventoryViewerSlot>() : nullptr;
}

void InventoryViewer::ScrollBack() {
  first_index_ = std::max(0, first_index_ - 1);
  Refresh();
}

void InventoryViewer::ScrollForward() {
  // Refresh applies the tighter limit. With 7 items on 5 slots, a step from 2 gives 3 here and
  // Refresh brings it back to 2. An empty list gives -1, which Refresh turns into 0.
  first_index_ = std::min(first_index_ + 1, static_cast<int>(items_.size()) - 1);
  Refresh();
}

void InventoryViewer::FlashItem(const std::string& name) {
  bool on = !name.empty();
  for (size_t i = 0; i < items_.size(); ++i) {
    // With an empty name nothing is skipped, so flashing is switched off on each visible item's
    // slot. An item scrolled out of view has no slot and is passed over.
    if (on && items_[i].item_name != name) continue;
    if (InventoryViewerSlot* slot = FindSlotForRecord(static_cast<int>(i)))
      HudRoot::SetFlashing(slot->GetGameObject(), on);
  }
}

// Sets the interactable flag back itself but does not touch the alpha that Hide set to 0.
void InventoryViewer::Show() {
  if (engine::Animation* animation = GetComponent<engine::Animation>()) animation->Play();
  if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>())
    group->SetInteractable(true);
}

void InventoryViewer::Hide() {
  if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) {
    group->SetInteractable(false);
    group->SetAlpha(0.0f);
  }
}

void InventoryViewer::OnIconTapped(engine::GameObject* slot_object) {
  if (InputBlocked()) return;
  const InventoryViewerItem* item = FindRecordForSlot(SlotOf(slot_object));
  if (item == nullptr) return;
  // The icon being dragged must not open its examine view as well.
  if (dragged_ && dragged_->item_name == item->item_name) return;
  if (InventoryManager* inventory = InventoryManager::Instance())
    inventory->ToggleExamine(item->item_name);
}

void InventoryViewer::BeginDrag(engine::GameObject* slot_object) {
  CindralController* controller = CindralController::Instance();
  ControlManagerBase* input = ControlManagerBase::Instance();
  // An interceptor or an open examine view refuses the drag before the blocked check, so a camera
  // move is not finished on behalf of a drag that could not start anyway.
  if (input != nullptr && input->HasInterceptor()) return;
  if (controller != nullptr && controller->IsExaminingItem()) return;
  CameraController* camera = controller != nullptr ? controller->GetCameraController() : nullptr;
  if (controller != nullptr && controller->IsInputBlocked()) {
    // A move that has reached its target is finished, so the next drag can start.
    if (camera != nullptr) camera->TryFinishMove();
    return;
  }
  // This also covers a missing controller, because camera is null then.
  if (camera == nullptr || camera->CurrentView() == nullptr) return;
  const InventoryViewerItem* item = FindRecordForSlot(SlotOf(slot_object));
  if (item == nullptr) return;
  engine::RawImage* icon = drag_icon_.Get();
  if (icon == nullptr) {
    engine::Log::Error("The inventory bar has no drag icon; nothing can be dragged", this);
    return;
  }
  icon->GetGameObject()->SetActive(true);
  // A starting place only; Update puts the icon under the pointer.
  icon->GetTransform()->SetLocalPosition(slot_object->GetTransform()->LocalPosition());
  icon->SetTexture(item->large_icon.Get());
  // A copy, so the drag does not depend on a pointer into items_ when the list changes.
  dragged_ = *item;
  hover_valid_ = false;
}

void InventoryViewer::Update() {
  engine::RawImage* icon = drag_icon_.Get();
  if (icon == nullptr) return;
  if (!dragged_) {
    icon->GetGameObject()->SetActive(false);
    return;
  }
  icon->GetTransform()->SetPosition(PointerPosition());
  InventoryManager* inventory = InventoryManager::Instance();
  bool acceptable = inventory != nullptr &&
                    inventory->CanDropAt(dragged_->item_name, icon->GetTransform()->Position());
  // A missing inventory counts as a refusal. Clearing hover_valid_ here is what lets the clip play
  // again on the next entry.
  if (!acceptable) {
    GameUtils::SetGraphicAlpha(icon, kRefusedAlpha);
    hover_valid_ = false;
    return;
  }
  GameUtils::SetGraphicAlpha(icon, 1.0f);
  // Plays on the change from refused to accepted. Moving straight from one accepting receiver to
  // another, with no refused frame between, stays silent.
  if (!hover_valid_ && hover_clip_.Get() != nullptr)
    GameUtils::PlayOneShot(hover_clip_.Get(), AmbientAudioManager::InterfaceGroup(), 1.0f);
  hover_valid_ = true;
}

void InventoryViewer::EndDrag() {
  if (dragged_) {
    engine::RawImage* icon = drag_icon_.Get();
    // The drop uses the icon's position, where Update last placed it, and is passed on even if the
    // icon was shown as refused, so that receivers can report invalid and inactive drops too.
    if (InventoryManager* inventory = InventoryManager::Instance(); inventory && icon)
      inventory->TryDropAt(dragged_->item_name, icon->GetTransform()->Position());
  }
  EndDragWithoutDrop();
}

// The strings are the names that callers use, as the tests do with "IconSlots". A member can be
// renamed freely, a string only together with its users.
void InventoryViewer::RegisterType(engine::TypeBuilder<InventoryViewer>& t) {
  t.Base<engine::Behaviour>()
      .Field("HoverClip", &InventoryViewer::hover_clip_)
      .Field("IconSlots", &InventoryViewer::slots_)
      .Field("DragIcon", &InventoryViewer::drag_icon_)
      .Message("EndDrag", &InventoryViewer::EndDrag)
      .Message("ScrollBack", &InventoryViewer::ScrollBack)
      .Message("ScrollForward", &InventoryViewer::ScrollForward);
}

}  // namespace cindral
