#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct ReceiverSlotsState : SavedState {
  bool carrying = false;
  int progress_index = 0;
  // 0..3: the stop entered last; -1 in a record that was never filled.
  int stop_index = -1;

  static void RegisterFields(SavedStateBuilder<ReceiverSlotsState>& b) {
    b.Base<SavedState>()
        .Field("Carrying", &ReceiverSlotsState::carrying)
        .Field("ProgressIndex", &ReceiverSlotsState::progress_index)
        .Field("StopIndex", &ReceiverSlotsState::stop_index);
  }
};

// A carrier on the path network with four positions, the first its home. An item dropped on a
// slot's receiver, awake and taking it, is taken from the inventory and carried (the carried
// object shows, the slot's receiver goes off and its item on, the slot's event tells the level
// graph); a drop on one slot's receiver never goes to another slot. While carrying,
// each stop the body slides over plays its animation forward and the previous stop's
// backwards, and switches the stop's receiver on. Solving the slot's item ends the carrying.
// Stops whose order is not above the progress no longer animate.
class ReceiverSlotsController : public SaveableBehaviour {
 public:
  static constexpr int kPositions = 4;

  struct Stop {
    std::string animation_name;
    engine::Ref<PathSliderPoint> point;
    engine::Ref<PuzzleItemReceiveInventory> receiver;
    int order = 0;

    static void RegisterStruct(engine::StructBuilder<Stop>& b);
  };
  struct Slot {
    engine::Ref<PuzzleItemReceiveInventory> receiver;
    engine::Ref<PuzzleItem> item;

    static void RegisterStruct(engine::StructBuilder<Slot>& b);
  };

  // A delivery to slot 1, 2 or 3; one to slot 4 raises nothing.
  engine::Event<engine::EventArgs> SlotEvent1;
  engine::Event<engine::EventArgs> SlotEvent2;
  engine::Event<engine::EventArgs> SlotEvent3;

  void Awake() override;
  void Start() override;

  // The body is neither moving to a point nor held by a finger.
  bool IsIdle() const;
  bool Carrying() const { return carrying_; }
  int ProgressIndex() const { return progress_index_; }
  // 0..3, or -1 before start.
  int CurrentStopIndex() const { return current_stop_; }
  int CurrentSlotIndex() const { return current_slot_; }
  // A level graph reports an item placed at a stop: that stop's receiver is solved and the
  // progress moves to its order.
  void RegisterDelivery(const std::string& item_name);
  // 0..3; other values are ignored.
  void SetCurrentSlot(int index);

  // The path follower's point reports.
  void OnSlidOverPoint(PathFollower* body, PathSliderPoint* point);
  void OnSlidAwayFromPoint(PathFollower* body, PathSliderPoint* point);

  Stop& StopAt(int index);
  Slot& SlotAt(int index);
  void SetBody(PathFollower* body);
  void SetCarriedObjectVisibility(VisibilityController* visibility);
  void SetHomeItem(PuzzleItem* item);
  void SetStopAnimation(engine::Animation* animation);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<ReceiverSlotsController>& a) {
    a.Raises("SlotEvent1", &ReceiverSlotsController::SlotEvent1)
        .Raises("SlotEvent2", &ReceiverSlotsController::SlotEvent2)
        .Raises("SlotEvent3", &ReceiverSlotsController::SlotEvent3)
        // The names the pagoda's stand shows them under.
        .Alias("Naked pagoda placed", "SlotEvent1")
        .Alias("Pagoda with portal placed", "SlotEvent2")
        .Alias("Pagoda with roof placed", "SlotEvent3");
  }

  static void RegisterType(engine::TypeBuilder<ReceiverSlotsController>& t);

 private:
  void SetSlotStates(int slot, int item_state, int receiver_state);
  void OnItemDropped(engine::Object* sender, const ItemDroppedArgs& args);
  void OnSlotItemSolved(engine::Object* sender, const engine::EventArgs& args);
  void SlideOver(PathSliderPoint* point);
  void EnterStop(int index);
  // Runs the stop's animation from its start (forward) or its end (backwards) with its sound.
  void PlayStop(const Stop& stop, bool forward);
  void ShowCarried(bool visible);
  // Home and the first slot, unless already set.
  void EnsurePositions();
  static bool Accepts(const PuzzleItemReceiveInventory* receiver, const std::string& item_name);

  engine::Ref<PathFollower> body_;
  Stop stop1_;
  Stop stop2_;
  Stop stop3_;
  Stop stop4_;
  engine::Ref<VisibilityController> carried_object_visibility_;
  engine::Ref<PuzzleItem> home_item_;
  Slot slot1_;
  Slot slot2_;
  Slot slot3_;
  Slot slot4_;
  engine::Ref<engine::Animation> stop_animation_;

  int current_stop_ = -1;
  int current_slot_ = -1;
  int progress_index_ = 0;
  bool carrying_ = false;
};

}  // namespace cindral
