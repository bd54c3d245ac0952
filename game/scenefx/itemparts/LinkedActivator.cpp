/*
 * Keeps a position in a list of value-and-operation entries and moves it on by touch or message. A
 * touch goes through OnTouchStart, which asks the linked puzzle item whether stepping is allowed,
 * to Next; SetCurrentIndex jumps straight to an entry instead. Both store the new index before
 * they raise Activated, so a listener can read Current and apply that entry to its own number.
 */
#include "game/scenefx/itemparts/LinkedActivator.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

namespace {
// Two's-complement wrapping, as the game's integers behave.
int Wrap(uint32_t v) { return static_cast<int>(v); }
}  // namespace

int LinkedActivatorEntry::Apply(int a) const {
  // Signed overflow is undefined in C++, so the sums run on unsigned copies: 2147483647 plus 1
  // comes back as -2147483648.
  uint32_t ua = static_cast<uint32_t>(a);
  uint32_t ub = static_cast<uint32_t>(value);
  switch (operation) {
    case kAdd:
      return Wrap(ua + ub);
    case kSubtract:
      return Wrap(ua - ub);
    case kMultiply:
      return Wrap(ua * ub);
    case kDivide:
      if (value == 0) return 0;
      // The one quotient that does not fit an int is -2147483648 / -1, so this divisor is handled
      // as a wrapping negation, which gives -2147483648 again.
      if (value == -1) return Wrap(0u - ua);
      return a / value;
    default:
      engine::Log::Warning(engine::Str("An activator entry has the unknown operation ", operation,
                                       "; the result is left as it is"));
      return a;
  }
}

const LinkedActivatorEntry& LinkedActivator::Current() const {
  // A static entry outlives the call, so a reference can be returned even with an empty list. Its
  // defaults add 0, which leaves a running result unchanged.
  static const LinkedActivatorEntry kNeutral;
  // Checked on every read because the index is loaded from the scene and the save, and SetEntries
  // can shorten the list without touching it.
  if (current_ >= 0 && current_ < static_cast<int>(entries_.size())) return entries_[current_];
  if (!empty_logged_) {
    empty_logged_ = true;
    engine::Log::Error(engine::Str("The activator ", GetGameObject()->Name(), " has no entry ",
                                   current_, "; it counts as adding 0"),
                       this);
  }
  return kNeutral;
}

void LinkedActivator::SetCurrentIndex(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) {
    engine::Log::Error(engine::Str("The activator ", GetGameObject()->Name(), " has no entry ",
                                   index, "; it stays at ", current_),
                       this);
    return;
  }
  // Choosing the entry already shown raises no event, whereas Next raises one even when a single
  // entry leads back to itself.
  if (index == current_) return;
  current_ = index;
  Activated.Invoke(this);
}

void LinkedActivator::Next() {
  int n = static_cast<int>(entries_.size());
  if (n == 0) {
    Current();  // logs the missing entries
    return;
  }
  // Wraps also from an index a damaged save left outside the entries.
  int next = current_ + 1;
  // With three entries the index runs 0, 1, 2, 0. A stray 7 becomes 8, fails the range test and
  // lands on 0.
  current_ = next >= 0 && next < n ? next : 0;
  Activated.Invoke(this);
}

void LinkedActivator::SetItemState(int state) {
  PuzzleItem* item = item_.Get();
  if (item == nullptr) {
    engine::Log::Error(engine::Str("The activator ", GetGameObject()->Name(),
                                   " has no linked puzzle item to set to state ", state),
                       this);
    return;
  }
  item->SetState(state);
}

void LinkedActivator::OnTouchStart(TouchRecord& touch) {
  PuzzleItem* item = item_.Get();
  // An inactive item swallows the touch; without a linked item nothing holds the step back.
  if (item != nullptr && !item->IsActive()) return;
  Next();
}

void LinkedActivator::RegisterType(engine::TypeBuilder<LinkedActivator>& t) {
  t.Base<SaveableBehaviour>()
      .Field("Entries", &LinkedActivator::entries_)
      .Field("Item", &LinkedActivator::item_)
      .Field("CurrentIndex", &LinkedActivator::current_, engine::kSerialized | engine::kSaved)
      .Message("Next", &LinkedActivator::Next)
      .Message("SetCurrentIndex", &LinkedActivator::SetCurrentIndex)
      .Message("SetItemState", &LinkedActivator::SetItemState)
      .Message("OnTouchStart", &LinkedActivator::OnTouchStart);
}

}  // namespace cindral
