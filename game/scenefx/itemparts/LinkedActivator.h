#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class PuzzleItem;
class TouchRecord;

// One face of an activator: a value and the operation that applies it to a running result.
struct LinkedActivatorEntry {
  static constexpr int kAdd = 0;
  static constexpr int kSubtract = 1;
  static constexpr int kMultiply = 2;
  static constexpr int kDivide = 3;

  int value = 0;
  int operation = kAdd;

  // a (operation) value. Division truncates toward zero; a zero divisor gives 0 and -1
  // negates. Results wrap on overflow rather than being undefined. An unknown operation leaves
  // a as it is.
  int Apply(int a) const;

  static void RegisterStruct(engine::StructBuilder<LinkedActivatorEntry>& b) {
    b.Field("Value", &LinkedActivatorEntry::value)
        .Field("Operation", &LinkedActivatorEntry::operation);
  }
};

// Shows one of its entries at a time and is linked to the puzzle item the player works to
// change it: each touch its object receives while that item is active (or with no item) steps
// on to the next entry, wrapping. Every change of the current entry raises Activated. The
// current index is saved.
class LinkedActivator : public SaveableBehaviour {
 public:
  engine::Event<engine::EventArgs> Activated;

  // The current entry; a neutral one (add 0, logged once) while there are no entries.
  const LinkedActivatorEntry& Current() const;
  int CurrentIndex() const { return current_; }
  // An index outside the entries is refused with an error.
  void SetCurrentIndex(int index);
  // The next entry, after the last the first.
  void Next();
  // PuzzleItem::SetState on the linked item; logged when there is none.
  void SetItemState(int state);

  void OnTouchStart(TouchRecord& touch);

  void SetEntries(std::vector<LinkedActivatorEntry> entries) { entries_ = std::move(entries); }
  const std::vector<LinkedActivatorEntry>& Entries() const { return entries_; }
  PuzzleItem* Item() const { return item_.Get(); }
  void SetItem(PuzzleItem* item) { item_ = item; }

  static void RegisterType(engine::TypeBuilder<LinkedActivator>& t);

 private:
  std::vector<LinkedActivatorEntry> entries_;
  engine::Ref<PuzzleItem> item_;
  int current_ = 0;
  mutable bool empty_logged_ = false;
};

}  // namespace cindral
