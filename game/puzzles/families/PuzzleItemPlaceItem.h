#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace engine {
class Renderer;
}

namespace cindral {

class PlaceItemTable;
class PuzzleItemReceiveInventory;
class VisibilityController;
struct ItemDroppedArgs;

struct PuzzleItemPlaceItemState : PuzzleItemState {
  int placed_index = -1;

  static void RegisterFields(SavedStateBuilder<PuzzleItemPlaceItemState>& b) {
    b.Base<PuzzleItemState>().Field("PlacedIndex", &PuzzleItemPlaceItemState::placed_index);
  }
};

// Works with one receiver: an item of its table dropped there leaves the inventory and shows in
// place through a texture on this object's material. Solved when the placed entry is the
// solution; a wrong item can be taken back into the inventory.
class PuzzleItemPlaceItem : public PuzzleItem {
 public:
  void Start() override;

  // Places table entry `index`; an index outside the table is refused with an error.
  void Place(int index);
  void TakeBack();
  void TakeBackWhenPlaced();
  int PlacedIndex() const { return placed_index_; }
  // A tap on the placed item takes it back.
  void OnTouchEnd(TouchRecord& touch) { TakeBackWhenPlaced(); }

  void SetTable(PlaceItemTable* table) { table_ = table; }
  void SetReceiver(PuzzleItemReceiveInventory* receiver) { receiver_ = receiver; }
  void SetSolutionIndex(int index) { solution_index_ = index; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemPlaceItem>& t);

 private:
  void OnItemDropped(engine::Object* sender, const ItemDroppedArgs& args);
  void ApplyTexture();

  engine::Ref<PlaceItemTable> table_;
  engine::Ref<PuzzleItemReceiveInventory> receiver_;
  int solution_index_ = -1;
  AudioEventReference placed_sound_;
  engine::Ref<VisibilityController> visibility_;
  engine::Ref<engine::Renderer> renderer_;
  int placed_index_ = -1;
  engine::ScopedSubscription dropped_subscription_;
};

}  // namespace cindral
