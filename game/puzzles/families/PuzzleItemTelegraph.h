#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/PuzzleItem.h"

namespace cindral {

class Spinner;

// The logic of a telegraph keyed with rockers: one rocker held in each of two directions, both
// at their ends, key the first symbol that both offer (first lists, then second lists) into the
// message at the current position; solved when the message is the solution. A rocker that
// moves locks the linked item (the position selector) until the next evaluation. The tiles,
// lamps and sounds of the full puzzle are not part of this form.
class PuzzleItemTelegraph : public PuzzleItem {
 public:
  // "On Tile Changed": a symbol was written.
  engine::Event<engine::EventArgs> TileChanged;

  void Start() override;
  void Update() override;

  // Called by the rockers.
  // The rocker now holds the direction (0 or 1); another rocker holding it is let go.
  void SetSymbolIndex(Spinner* rocker, int direction, int unused);
  // The rocker holds no direction any more and is let go.
  void OnNotchChanged(Spinner* rocker);
  // A rocker moved: evaluate at the next frame; the linked item waits locked until then.
  void Reset();

  Spinner* SlotHolder(int direction) const;
  const std::vector<std::string>& Message() const { return message_; }
  bool IsPending() const { return pending_; }

  void SetLevers(std::vector<engine::Ref<Spinner>> levers) { levers_ = std::move(levers); }
  void SetLinkedItem(PuzzleItem* item) { linked_item_ = item; }
  void SetSolution(std::vector<std::string> solution) { solution_ = std::move(solution); }
  void SetPosition(int position) { position_ = position; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTelegraph>& t);

 private:
  void Evaluate();
  bool Match(const std::vector<std::string>* a, const std::vector<std::string>* b);
  void CheckSolved();

  std::vector<engine::Ref<Spinner>> levers_;
  engine::Ref<PuzzleItem> linked_item_;
  std::vector<std::string> solution_;
  int position_ = 0;

  std::array<engine::Ref<Spinner>, 2> slots_;
  std::vector<std::string> message_;
  bool pending_ = false;
};

}  // namespace cindral
