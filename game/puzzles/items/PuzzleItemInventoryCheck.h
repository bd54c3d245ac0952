#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// An object that, tapped, opens the examine view on an inventory item, solves itself, hides
// itself and shows another object. Level scripts raise Notified through it.
class PuzzleItemInventoryCheck : public PuzzleItem {
 public:
  engine::Event<engine::EventArgs> Notified;

  void Awake() override;

  void OnTouchStart(TouchRecord& touch) {}
  void OnTouchEnd(TouchRecord& touch);
  void Notify();

  void SetRevealTarget(VisibilityController* target) { reveal_target_ = target; }
  void SetItemName(std::string name) { item_name_ = std::move(name); }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemInventoryCheck>& a) {
    a.Raises("Notified", &PuzzleItemInventoryCheck::Notified).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemInventoryCheck>& t);

 private:
  engine::Ref<VisibilityController> reveal_target_;
  std::string item_name_;
};

}  // namespace cindral
