#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class Face;
class TouchRecord;

// Carries the name of an item dropped on a receiver.
struct ItemDroppedArgs {
  std::string item_name;
  const std::string& ItemName() const { return item_name; }
};

// The puzzle item onto which the player drops an item dragged from the inventory bar. Every drop
// raises ItemDropped; what a drop means is decided by the level graphs (through the dropped
// event component) or by a place item. A tap may show a short message; otherwise taps and
// swipes go on to the camera so the receiver never blocks navigation.
class PuzzleItemReceiveInventory : public PuzzleItem {
 public:
  // The inventory's picks: the drop itself and the feedback while dragging.
  static constexpr int kPickDrop = 2;
  static constexpr int kPickDropFeedback = 3;
  // The tap message is not offered again this soon after it was closed.
  static constexpr float kMessageRearmSeconds = 0.4f;
  // A finger moving further than this share of the screen is a swipe for the camera.
  static constexpr float kSwipeDistance = 0.03f;

  engine::Event<ItemDroppedArgs> ItemDropped;
  engine::Event<engine::EventArgs> Touched;

  void Start() override;

  // The base raises ItemDropped with the name.
  virtual void OnItemDropped(const std::string& item_name);
  void SolveOnDrop() { ItemSolved(); }
  void RaiseTouched() { Touched.Invoke(this, engine::EventArgs{}); }
  bool CanBeTouched(const engine::Ray& ray, int pick_mode) override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);
  void OnMessageDismissed();

  const std::vector<std::string>& ExpectedItems() const { return expected_items_; }
  void SetExpectedItems(std::vector<std::string> items) { expected_items_ = std::move(items); }
  const std::string& RequiredState() const { return required_state_; }
  void SetRequiredState(std::string state) { required_state_ = std::move(state); }
  const std::string& Message() const { return message_; }
  void SetMessage(std::string key) { message_ = std::move(key); }
  void SetDisableMessageWhenHintsOff(bool disable) { disable_message_when_hints_off_ = disable; }
  void SetTouchPassTarget(TouchInterface* target) { touch_pass_target_ = target; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemReceiveInventory>& a) {
    a.Raises<ItemDroppedArgs>(
         "ItemDropped", &PuzzleItemReceiveInventory::ItemDropped,
         {{"Item Name", [](const ItemDroppedArgs& e) { return engine::Variant(e.item_name); }}})
        .Raises("Touched", &PuzzleItemReceiveInventory::Touched)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemReceiveInventory>& t);

 protected:
  // For a subclass that handles the touch start itself and keeps the touch.
  void KeepTouch() { touch_passed_on_ = false; }

 private:
  bool IsOnMessageFace() const;
  bool MessageAllowedByHints() const;
  void PassOn(TouchRecord& touch);

  std::vector<std::string> expected_items_;
  std::vector<engine::Ref<Face>> message_faces_;
  std::string required_state_;
  std::string message_;
  bool disable_message_when_hints_off_ = true;
  engine::Ref<TouchInterface> touch_pass_target_;
  engine::Ref<TouchInterface> touch_interface_;
  float dismissal_time_ = 0.0f;
  bool touch_passed_on_ = false;
};

}  // namespace cindral
