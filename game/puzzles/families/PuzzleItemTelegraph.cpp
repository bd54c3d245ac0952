#include "game/puzzles/families/PuzzleItemTelegraph.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/scenefx/Spinner.h"

namespace cindral {

void PuzzleItemTelegraph::Start() {
  PuzzleItem::Start();
  for (const engine::Ref<Spinner>& lever : levers_)
    if (Spinner* s = lever.Get()) s->set_Owner(this);
  slots_ = {};
  message_.assign(std::max<size_t>(solution_.size(), 1), std::string());
}

Spinner* PuzzleItemTelegraph::SlotHolder(int direction) const {
  if (direction < 0 || direction > 1) return nullptr;
  return slots_[static_cast<size_t>(direction)].Get();
}

void PuzzleItemTelegraph::SetSymbolIndex(Spinner* rocker, int direction, int) {
  if (direction < 0 || direction > 1) {
    engine::Log::Error("PuzzleItemTelegraph: direction " + std::to_string(direction) +
                           " is neither 0 nor 1; ignored",
                       this);
    return;
  }
  Spinner* holder = slots_[static_cast<size_t>(direction)].Get();
  if (holder != nullptr && holder != rocker) OnNotchChanged(holder);
  slots_[static_cast<size_t>(direction)] = rocker;
}

void PuzzleItemTelegraph::OnNotchChanged(Spinner* rocker) {
  for (engine::Ref<Spinner>& slot : slots_) {
    if (rocker == nullptr || slot.Get() != rocker) continue;
    slot = nullptr;
    rocker->StopBoth();
    return;
  }
}

void PuzzleItemTelegraph::Reset() {
  pending_ = true;
  if (PuzzleItem* item = linked_item_.Get()) item->SetState(kLocked);
}

void PuzzleItemTelegraph::Update() {
  if (pending_) Evaluate();
}

void PuzzleItemTelegraph::Evaluate() {
  pending_ = false;
  if (PuzzleItem* item = linked_item_.Get()) item->SetState(kActive);
  Spinner* first = slots_[0].Get();
  Spinner* second = slots_[1].Get();
  if (first == nullptr || second == nullptr || !first->IsAtEnd() || !second->IsAtEnd()) return;
  bool wrote = Match(first->CurrentFirstSymbols(), second->CurrentFirstSymbols());
  wrote = Match(first->CurrentSecondSymbols(), second->CurrentSecondSymbols()) || wrote;
  if (wrote) CheckSolved();
}

bool PuzzleItemTelegraph::Match(const std::vector<std::string>* a,
                                const std::vector<std::string>* b) {
  if (a == nullptr || b == nullptr) return false;
  for (const std::string& s : *a) {
    if (std::find(b->begin(), b->end(), s) == b->end()) continue;
    if (position_ < 0 || static_cast<size_t>(position_) >= message_.size()) {
      engine::Log::Error("PuzzleItemTelegraph: position " + std::to_string(position_) +
                             " is outside the message; nothing is written",
                         this);
      return false;
    }
    std::string& entry = message_[static_cast<size_t>(position_)];
    if (entry == s) return false;
    entry = s;
    if (TileChanged.HasHandlers()) TileChanged.Invoke(this);
    return true;
  }
  return false;
}

void PuzzleItemTelegraph::CheckSolved() {
  if (solution_.empty() || message_ != solution_) return;
  for (engine::Ref<Spinner>& slot : slots_) {
    if (Spinner* rocker = slot.Get()) OnNotchChanged(rocker);
  }
  ItemSolved();
}

void PuzzleItemTelegraph::RegisterType(engine::TypeBuilder<PuzzleItemTelegraph>& t) {
  using C = PuzzleItemTelegraph;
  t.Base<PuzzleItem>()
      .Field("Levers", &C::levers_)
      .Field("LinkedItem", &C::linked_item_)
      .Field("Solution", &C::solution_)
      .Field("Position", &C::position_);
}

}  // namespace cindral
