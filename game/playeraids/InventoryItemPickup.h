#pragma once

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// A collectable object in a level: touched, it optionally plays a short clip, then adds its
// item to the inventory, hides itself, disables itself as a puzzle item and is solved. The
// item-added prompt's dismissal is raised for the level graphs.
class InventoryItemPickup : public PuzzleItem {
 public:
  using MessageDismissedHandler = engine::Event<engine::EventArgs>::Handler;

  // "On Message Dimissed"; never raised with the message suppressed.
  engine::Event<engine::EventArgs> OnMessageDismissed;

  void Awake() override;
  void Update() override;

  void HandleTouch(TouchRecord& touch);
  // Collects the item.
  virtual void OnTouched();
  void RaiseMessageDismissed();

  const std::string& ItemName() const { return item_name_; }
  void SetItemName(std::string name) { item_name_ = std::move(name); }
  void SetPickupClip(engine::AnimationClip* clip) { pickup_clip_ = clip; }
  void SetSuppressMessage(bool suppress) { suppress_message_ = suppress; }
  bool IsWaitingForClip() const { return waiting_for_clip_; }

  static void DescribeSockets(engine::NodeAdapter<InventoryItemPickup>& a) {
    // The editor's spelling, and the member's.
    a.Raises("On Message Dimissed", &InventoryItemPickup::OnMessageDismissed)
        .Alias("On Message Dismissed", "On Message Dimissed")
        .InheritsEvents<PuzzleItem>();
  }
  static void RegisterType(engine::TypeBuilder<InventoryItemPickup>& t);

 private:
  std::string item_name_;
  engine::Ref<engine::AnimationClip> pickup_clip_;
  bool suppress_message_ = false;
  bool waiting_for_clip_ = false;
};

}  // namespace cindral
