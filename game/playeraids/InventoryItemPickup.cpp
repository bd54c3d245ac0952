/*
 * Turns a touch into a collected item, either at once or after a pickup clip has finished.
 * HandleTouch starts the clip and sets a flag, Update waits for the animation to stop, and both
 * routes end in OnTouched, which adds the item and retires the pickup.
 */
#include "game/playeraids/InventoryItemPickup.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/core/TouchRecord.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void InventoryItemPickup::Awake() {
  PuzzleItem::Awake();
  VisibilityController::RegisterKey(typeid(InventoryItemPickup), true);
}

void InventoryItemPickup::HandleTouch(TouchRecord&) {
  engine::AnimationClip* clip = pickup_clip_.Get();
  if (clip == nullptr) {
    OnTouched();
    return;
  }
  engine::Animation* animation = GetComponent<engine::Animation>();
  // With a clip set but no Animation component the touch does nothing: the item is not collected.
  if (animation == nullptr) return;
  if (animation->GetClip(clip->Name()) == nullptr) animation->AddClip(clip, clip->Name());
  animation->Play(clip->Name());
  waiting_for_clip_ = true;
}

void InventoryItemPickup::Update() {
  if (!waiting_for_clip_) return;
  engine::Animation* animation = GetComponent<engine::Animation>();
  if (animation == nullptr || animation->IsPlaying()) return;
  // Cleared before collecting, so that later updates do not collect again.
  waiting_for_clip_ = false;
  OnTouched();
}

void InventoryItemPickup::OnTouched() {
  if (InventoryManager* inventory = InventoryManager::Instance()) {
    // The prompt can be dismissed after this pickup is gone, so the callback holds a reference
    // that it checks and not a bare pointer. With the message suppressed, AddItem drops the
    // callback.
    engine::Ref<InventoryItemPickup> self(this);
    inventory->AddItem(
        item_name_,
        [self] {
          if (InventoryItemPickup* pickup = self.Get()) pickup->RaiseMessageDismissed();
        },
        suppress_message_);
  }
  // This part runs even if AddItem turned the item down because it is held already or not in the
  // table.
  if (VisibilityController* visibility = GetComponent<VisibilityController>()) {
    visibility->SetVisible(false, typeid(InventoryItemPickup));
  } else {
    engine::Log::Error(engine::Str("The pickup ", GetGameObject()->Name(),
                                   " has no VisibilityController; it stays visible"),
                       this);
  }
  SetState(kDisabled);
  ItemSolved();
}

void InventoryItemPickup::RaiseMessageDismissed() {
  if (OnMessageDismissed.HasHandlers()) OnMessageDismissed.Invoke(this, engine::EventArgs{});
}

void InventoryItemPickup::RegisterType(engine::TypeBuilder<InventoryItemPickup>& t) {
  VisibilityController::RegisterKey(typeid(InventoryItemPickup), true);
  t.Base<PuzzleItem>()
      .Field("ItemName", &InventoryItemPickup::item_name_)
      .Field("PickupClip", &InventoryItemPickup::pickup_clip_)
      .Field("SuppressMessage", &InventoryItemPickup::suppress_message_)
      .Message("OnTouchStart", &InventoryItemPickup::HandleTouch)
      .Message("OnTouched", &InventoryItemPickup::OnTouched);
}

}  // namespace cindral
