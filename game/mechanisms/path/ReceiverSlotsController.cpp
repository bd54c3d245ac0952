/*
 * Moves inventory items through a carrier with four positions. A drop on a slot's receiver sets
 * carrying_, shows the carried object and switches that slot. The body's point reports then go
 * through SlideOver into EnterStop, which plays stop animations and switches stop receivers only
 * while carrying_ is set. Solving a slot's item clears it again. Start connects the drops, solves
 * and point reports, but a load may come before it, so both fill the unset positions first.
 */
#include "game/mechanisms/path/ReceiverSlotsController.h"

#include <algorithm>
#include <typeinfo>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemData.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PathSliderBodies.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral {

void ReceiverSlotsController::Stop::RegisterStruct(engine::StructBuilder<Stop>& b) {
  b.Field("AnimationName", &Stop::animation_name)
      .Field("Point", &Stop::point)
      .Field("Receiver", &Stop::receiver)
      .Field("Order", &Stop::order);
}

void ReceiverSlotsController::Slot::RegisterStruct(engine::StructBuilder<Slot>& b) {
  b.Field("Receiver", &Slot::receiver).Field("Item", &Slot::item);
}

// An index outside 1..3 gives the first stop, so -1 or 7 does not fail here; LoadState therefore
// checks the range of a saved index before it goes on to EnterStop. The reference is to the member
// itself, so writing through it changes the settings.
ReceiverSlotsController::Stop& ReceiverSlotsController::StopAt(int index) {
  switch (index) {
    case 1:
      return stop2_;
    case 2:
      return stop3_;
    case 3:
      return stop4_;
    default:
      return stop1_;
  }
}

// Falls back to the first slot in the same way as StopAt, which is why SetSlotStates checks the
// range itself.
ReceiverSlotsController::Slot& ReceiverSlotsController::SlotAt(int index) {
  switch (index) {
    case 1:
      return slot2_;
    case 2:
      return slot3_;
    case 3:
      return slot4_;
    default:
      return slot1_;
  }
}

void ReceiverSlotsController::SetBody(PathFollower* body) { body_ = body; }
void ReceiverSlotsController::SetCarriedObjectVisibility(VisibilityController* visibility) {
  carried_object_visibility_ = visibility;
}
void ReceiverSlotsController::SetHomeItem(PuzzleItem* item) { home_item_ = item; }
void ReceiverSlotsController::SetStopAnimation(engine::Animation* animation) {
  stop_animation_ = animation;
}

void ReceiverSlotsController::Awake() {
  SaveableBehaviour::Awake();
  VisibilityController::RegisterKey(typeid(ReceiverSlotsController), true);
}

void ReceiverSlotsController::Start() {
  if (PathFollower* body = body_.Get()) {
    // The point reports reach OnSlidOverPoint and OnSlidAwayFromPoint through this hook; without a
    // body the drops still work, but no stop is ever entered by sliding.
    PathSliderBodies::Hook(body, this);
  } else {
    engine::Log::Error("A receiver slots controller has no carrier body; stops never animate",
                       this);
  }
  for (int i = 0; i < kPositions; ++i) {
    Slot& slot = SlotAt(i);
    // Slots may be partly filled: a missing item or receiver just gets no subscription, and the
    // other half still works.
    if (PuzzleItem* item = slot.item.Get())
      item->OnSolved.Add(this, &ReceiverSlotsController::OnSlotItemSolved);
    if (PuzzleItemReceiveInventory* receiver = slot.receiver.Get())
      receiver->ItemDropped.Add(this, &ReceiverSlotsController::OnItemDropped);
  }
  // A restore before the first frame has already set these.
  EnsurePositions();
  ShowCarried(carrying_);
}

void ReceiverSlotsController::EnsurePositions() {
  // -1 marks a position nobody has set yet. Only that is replaced, so a stop 2 restored by
  // LoadState before Start is still stop 2 afterwards.
  if (current_slot_ < 0) current_slot_ = 0;
  if (current_stop_ < 0) current_stop_ = 0;
}

bool ReceiverSlotsController::IsIdle() const {
  const PathFollower* body = body_.Get();
  // With no body there is nothing to wait for, so this counts as idle; a body without a touch
  // interface counts as not held.
  if (body == nullptr) return true;
  const TouchInterface* receiver = body->GetTouchInterface();
  return !body->IsMovingToPoint() && (receiver == nullptr || receiver->TouchCount() == 0);
}

bool ReceiverSlotsController::Accepts(const PuzzleItemReceiveInventory* receiver,
                                      const std::string& item_name) {
  // Stops and slots may have no receiver; answering false for null lets callers use the receiver
  // without a check of their own once this has returned true.
  if (receiver == nullptr) return false;
  const std::vector<std::string>& items = receiver->ExpectedItems();
  return std::find(items.begin(), items.end(), item_name) != items.end();
}

void ReceiverSlotsController::ShowCarried(bool visible) {
  // Visibility is set under this class's own type as the key, the one registered in Awake and
  // RegisterType.
  if (VisibilityController* visibility = carried_object_visibility_.Get())
    visibility->SetVisible(visible, typeid(ReceiverSlotsController));
}

void ReceiverSlotsController::SetSlotStates(int index, int item_state, int receiver_state) {
  // current_slot_ is -1 until Start or a load, and SlotAt would turn that into the first slot; the
  // check makes such a call do nothing.
  if (index < 0 || index >= kPositions) return;
  Slot& slot = SlotAt(index);
  if (PuzzleItemReceiveInventory* receiver = slot.receiver.Get()) {
    receiver->SetState(receiver_state);
    // A receiver's solved flag follows its state here: active means unsolved and ready for a drop,
    // any other state means solved. A receiver switched off because the body left home is
    // therefore solved too, until it is made active again.
    if (receiver_state == PuzzleItem::kActive) {
      receiver->Unsolve();
    } else {
      receiver->SolveOnDrop();
    }
  }
  if (PuzzleItem* item = slot.item.Get()) {
    item->SetState(item_state);
    // Only activation clears the solved flag, so that the item can be solved anew; an item being
    // switched off keeps it.
    if (item_state == PuzzleItem::kActive) item->Unsolve();
  }
}

void ReceiverSlotsController::OnItemDropped(engine::Object* sender, const ItemDroppedArgs& args) {
  const std::string& name = args.item_name;
  // Only the slot of the receiver the item landed on, awake and taking it: an item another
  // slot's receiver takes would otherwise be carried off from the wrong place, and one dropped
  // on a sleeping receiver taken though its graph ignores the drop.
  int slot = -1;
  for (int i = 0; i < kPositions && slot < 0; ++i) {
    PuzzleItemReceiveInventory* receiver = SlotAt(i).receiver.Get();
    // The sender must be this slot's own receiver, so an item name shared by two slots still leads
    // to one slot. With Cog expected by slot 0, Cog dropped on slot 2's receiver matches neither
    // and slot stays -1.
    if (receiver != nullptr && receiver == sender && receiver->IsActive() &&
        Accepts(receiver, name))
      slot = i;
  }
  if (slot < 0) return;
  // Set before the states and the event below, so a listener on the event already finds Carrying()
  // true. current_slot_ is not changed here; it moves with RegisterDelivery, SetCurrentSlot or a
  // load.
  carrying_ = true;
  ShowCarried(true);
  if (InventoryManager* inventory = InventoryManager::Instance()) {
    inventory->RemoveItem(name);
    // Looked up after the removal, so this relies on the inventory still finding an entry for an
    // item that is no longer held.
    InventoryEntry* entry = inventory->FindItem(name);
    InventoryItemData* data = entry != nullptr ? entry->definition.Get() : nullptr;
    if (data != nullptr && data->PlaceSound().IsValid()) data->PlaceSound().PlayAttached(nullptr);
  } else {
    engine::Log::Error(engine::Str("No inventory to take the delivered item '", name, "' from"),
                       this);
  }
  SetSlotStates(slot, PuzzleItem::kActive, PuzzleItem::kDisabled);
  switch (slot) {
    case 0:
      SlotEvent1.Invoke(this);
      break;
    case 1:
      SlotEvent2.Invoke(this);
      break;
    case 2:
      SlotEvent3.Invoke(this);
      break;
    default:
      break;
  }
}

void ReceiverSlotsController::OnSlotItemSolved(engine::Object* sender, const engine::EventArgs&) {
  ShowCarried(false);
  // Carrying ends before the slot is looked for, whichever item was solved. If one item is set in
  // two slots, only the first of them is switched back.
  carrying_ = false;
  for (int i = 0; i < kPositions; ++i) {
    if (SlotAt(i).item.Get() != sender) continue;
    SetSlotStates(i, PuzzleItem::kDisabled, PuzzleItem::kActive);
    return;
  }
}

void ReceiverSlotsController::OnSlidOverPoint(PathFollower*, PathSliderPoint* point) {
  SlideOver(point);
}

void ReceiverSlotsController::SlideOver(PathSliderPoint* point) {
  // LoadState passes null when there is no body, and null would match a stop whose point is not
  // set.
  if (point == nullptr) return;
  if (point == stop1_.point.Get()) {
    // Entered before the slot is switched: while carrying, this runs the last stop's animation
    // backwards and turns its receiver off. Not carrying, it does nothing.
    EnterStop(0);
    if (PuzzleItem* home = home_item_.Get()) home->SetState(PuzzleItem::kDisabled);
    if (carrying_) {
      SetSlotStates(current_slot_, PuzzleItem::kActive, PuzzleItem::kDisabled);
    } else {
      SetSlotStates(current_slot_, PuzzleItem::kDisabled, PuzzleItem::kActive);
    }
    return;
  }
  for (int i = 1; i < kPositions; ++i) {
    if (point != StopAt(i).point.Get()) continue;
    EnterStop(i);
    return;
  }
}

void ReceiverSlotsController::OnSlidAwayFromPoint(PathFollower*, PathSliderPoint* point) {
  if (point == nullptr || point != stop1_.point.Get()) return;
  // A carrying body leaves the home item off, as SlideOver set it. The current slot goes fully off
  // in both cases, since its item and receiver are used only with the body at home.
  if (!carrying_) {
    if (PuzzleItem* home = home_item_.Get()) home->SetState(PuzzleItem::kActive);
  }
  SetSlotStates(current_slot_, PuzzleItem::kDisabled, PuzzleItem::kDisabled);
}

void ReceiverSlotsController::PlayStop(const Stop& stop, bool forward) {
  // The order must be above the progress. With progress 1, a stop of order 1 stays still and one
  // of order 2 plays; with progress 0, a stop of order 0 never plays.
  if (stop.animation_name.empty() || progress_index_ >= stop.order) return;
  engine::Animation* animation = stop_animation_.Get();
  if (animation == nullptr) {
    engine::Log::Error("A receiver slots controller has no stop animation to play", this);
    return;
  }
  engine::AnimationState* state = animation->GetState(stop.animation_name);
  if (state == nullptr) {
    engine::Log::Error(
        engine::Str("The stop animation has no state '", stop.animation_name, "'; it is skipped"),
        this);
    return;
  }
  // Backwards playback has to start at the end: a clip of length 2 is set to time 2 and runs at
  // speed -1 towards 0.
  state->SetTime(forward ? 0.0f : state->Length());
  state->SetSpeed(forward ? 1.0f : -1.0f);
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  if (auto* audio = animation->GetComponent<AnimationClipAudio>()) {
    engine::AnimationClip* clip = state->Clip();
    audio->PlayForClip(clip != nullptr ? clip->Name() : stop.animation_name, !forward);
  }
}

void ReceiverSlotsController::EnterStop(int index) {
  // The body can report the same point again, and this keeps a repeated report from restarting the
  // animation. The index must be 0..3, since it is stored below as given.
  if (index == current_stop_ || !carrying_) return;
  if (current_stop_ >= 0 && current_stop_ < kPositions) {
    const Stop& previous = StopAt(current_stop_);
    PlayStop(previous, /*forward=*/false);
    PuzzleItemReceiveInventory* receiver = previous.receiver.Get();
    // A solved receiver has its delivery already and is left in whatever state it has, here and
    // for the next stop.
    if (receiver != nullptr && !receiver->IsSolved()) receiver->SetState(PuzzleItem::kDisabled);
  }
  const Stop& next = StopAt(index);
  PlayStop(next, /*forward=*/true);
  PuzzleItemReceiveInventory* receiver = next.receiver.Get();
  if (receiver != nullptr && !receiver->IsSolved()) receiver->SetState(PuzzleItem::kActive);
  current_stop_ = index;
}

void ReceiverSlotsController::RegisterDelivery(const std::string& item_name) {
  // Starts at 1 because home takes no deliveries. The first stop whose receiver expects the item
  // wins, and an item none expects changes nothing.
  for (int i = 1; i < kPositions; ++i) {
    Stop& stop = StopAt(i);
    PuzzleItemReceiveInventory* receiver = stop.receiver.Get();
    if (!Accepts(receiver, item_name)) continue;
    receiver->SolveOnDrop();
    // Takes the stop's order as it is, so this stop and those of lower or equal order no longer
    // animate, while current_slot_ takes the position.
    progress_index_ = stop.order;
    current_slot_ = i;
    return;
  }
}

void ReceiverSlotsController::SetCurrentSlot(int index) {
  if (index >= 0 && index < kPositions) current_slot_ = index;
}

std::unique_ptr<SavedState> ReceiverSlotsController::CreateSavedState() {
  return std::make_unique<ReceiverSlotsState>();
}

void ReceiverSlotsController::SaveState(SavedState& state) {
  auto* record = dynamic_cast<ReceiverSlotsState*>(&state);
  if (record == nullptr) return;
  record->carrying = carrying_;
  record->progress_index = progress_index_;
  // Saved before Start, current_stop_ is still -1 and is written as 0, so a filled record holds
  // 0..3.
  record->stop_index = current_stop_ >= 0 && current_stop_ < kPositions ? current_stop_ : 0;
}

void ReceiverSlotsController::LoadState(const SavedState& state, int) {
  const auto* record = dynamic_cast<const ReceiverSlotsState*>(&state);
  if (record == nullptr) return;
  EnsurePositions();
  carrying_ = record->carrying;
  progress_index_ = record->progress_index;
  // The record has no slot of its own, so the slot follows the progress: progress 2 gives slot 2,
  // and a progress outside 0..3 leaves the slot alone.
  if (progress_index_ >= 0 && progress_index_ < kPositions) current_slot_ = progress_index_;
  PathFollower* body = body_.Get();
  PathSliderPoint* from = body != nullptr ? body->FromPoint() : nullptr;
  // Needs carrying_ and current_slot_ restored first, because EnterStop ignores a body that is not
  // carrying and the home branch switches the current slot.
  SlideOver(from);
  if (record->stop_index == -1) return;
  if (record->stop_index < -1 || record->stop_index >= kPositions) {
    engine::Log::Warning(engine::Str("A receiver slots record names stop ", record->stop_index,
                                     ", which does not exist; the stops are left as they are"),
                         this);
    return;
  }
  // Does nothing if the body's point has already led to this stop; otherwise the saved stop
  // replaces the one just entered.
  EnterStop(record->stop_index);
  bool home = current_stop_ == 0;
  bool from_home = from != nullptr && from == stop1_.point.Get();
  // Settles the slot last, over what SlideOver chose. Carrying at home: item on, receiver off. Not
  // carrying at home: the reverse. Away from home: both off. Home needs both the stop index and
  // the body's point to agree.
  if (carrying_) {
    SetSlotStates(current_slot_, home && from_home ? PuzzleItem::kActive : PuzzleItem::kDisabled,
                  PuzzleItem::kDisabled);
  } else if (home && from_home) {
    SetSlotStates(current_slot_, PuzzleItem::kDisabled, PuzzleItem::kActive);
  } else {
    SetSlotStates(current_slot_, PuzzleItem::kDisabled, PuzzleItem::kDisabled);
  }
}

void ReceiverSlotsController::RegisterType(engine::TypeBuilder<ReceiverSlotsController>& t) {
  VisibilityController::RegisterKey(typeid(ReceiverSlotsController), true);
  using C = ReceiverSlotsController;
  t.Base<SaveableBehaviour>()
      .Field("Body", &C::body_)
      .Field("Stop1", &C::stop1_)
      .Field("Stop2", &C::stop2_)
      .Field("Stop3", &C::stop3_)
      .Field("Stop4", &C::stop4_)
      .Field("CarriedObjectVisibility", &C::carried_object_visibility_)
      .Field("HomeItem", &C::home_item_)
      .Field("Slot1", &C::slot1_)
      .Field("Slot2", &C::slot2_)
      .Field("Slot3", &C::slot3_)
      .Field("Slot4", &C::slot4_)
      .Field("StopAnimation", &C::stop_animation_)
      .Message("RegisterDelivery", &C::RegisterDelivery)
      .Message("SetCurrentSlot", &C::SetCurrentSlot);
}

}  // namespace cindral
