/*
 * Keeps a movable box in step with the boxes around it: its slot leads to the neighbouring slots,
 * their occupants become its recorded neighbours, and doors that face each other open. Placement
 * has to come first, since UpdateNeighbours reads the occupants set by SnapToSlot or by the
 * controller; LinkFaces then walks the recorded neighbours to join their camera faces. Connect and
 * Disconnect write just the box's own side, so both boxes need an update before a connection is
 * whole. The slot's path goes into the save, while neighbours and open doors are worked out again
 * from the placement.
 */
#include "game/mechanisms/machines/FaceLockSequence.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/mechanisms/machines/FaceLockSlot.h"
#include "game/nodes/VisibilityController.h"
#include "game/scenefx/setpieces/MaterialFader.h"

namespace cindral {
namespace {

// Sides are stored in the order of directions 0, 3, 2, 1.
constexpr std::array<int, 4> kSideOfDirection = {0, 3, 2, 1};

// A null door passes without a message, so a side may name one door object, two or none. A door
// without the component is logged, because it can no longer follow the side's state.
void SetDoorVisible(engine::GameObject* door, bool visible, const FaceLockSequence* box) {
  if (door == nullptr) return;
  auto* visibility = door->GetComponent<VisibilityController>();
  if (visibility == nullptr) {
    engine::Log::Error(
        engine::Str("The door ", door->Name(), " of box ", box->GetGameObject()->Name(),
                    " has no VisibilityController; it stays as it is"),
        box);
    return;
  }
  visibility->SetVisibleForKey(visible, FaceLockSequence::kDoorKey);
}

}  // namespace

// The open flag is left out: it starts false and follows SetSideOpen as neighbours come and go.
void FaceLockSequence::Side::RegisterStruct(engine::StructBuilder<Side>& b) {
  b.Field("HasDoor", &Side::has_door)
      .Field("FaderEntry", &Side::fader_entry)
      .Field("DoorA", &Side::door_a)
      .Field("DoorB", &Side::door_b)
      .Field("Face", &Side::face);
}

void FaceLockSequence::Awake() {
  SaveableBehaviour::Awake();
  // At wake rather than start: the controller may open doors from its own start.
  VisibilityController::RegisterKeyName(kDoorKey, false);
}

// A direction outside 0..3 gives kNone, for which GetSide returns null, so CanConnect is false for
// a bad direction without a check of its own.
int FaceLockSequence::Opposite(int direction) {
  switch (direction) {
    case 0:
      return 1;
    case 1:
      return 0;
    case 2:
      return 3;
    case 3:
      return 2;
    default:
      return kNone;
  }
}

FaceLockSequence::Side* FaceLockSequence::GetSide(int direction) {
  if (direction < 0 || direction >= 4) return nullptr;
  // Direction 1 reads sides_[3] and direction 3 reads sides_[1]; 0 and 2 map to themselves. A list
  // shorter than four gives null for the rest, so callers must test the result.
  size_t index = static_cast<size_t>(kSideOfDirection[direction]);
  return index < sides_.size() ? &sides_[index] : nullptr;
}

const FaceLockSequence::Side* FaceLockSequence::GetSide(int direction) const {
  return const_cast<FaceLockSequence*>(this)->GetSide(direction);
}

FaceLockSequence* FaceLockSequence::Neighbour(int direction) const {
  if (direction < 0 || direction >= 4) return nullptr;
  return neighbours_[direction].Get();
}

int FaceLockSequence::DirectionOf(const FaceLockSequence* box) const {
  if (box == nullptr) return kNone;
  for (int d = 0; d < 4; ++d)
    if (neighbours_[d].Get() == box) return d;
  return kNone;
}

void FaceLockSequence::SnapToSlot() {
  FaceLockSlot* slot = slot_.Get();
  if (slot == nullptr) {
    engine::Log::Error(
        engine::Str("Box ", GetGameObject()->Name(), " has no slot; it stays where it is"), this);
    return;
  }
  slot->SetOccupant(this);
  GetTransform()->SetPosition(slot->GetTransform()->Position());
}

bool FaceLockSequence::CanConnect(const FaceLockSequence* other, int direction) const {
  if (other == nullptr) return false;
  return IsDoor(GetSide(direction)) && IsDoor(other->GetSide(Opposite(direction)));
}

void FaceLockSequence::UpdateNeighbours(bool force) {
  std::array<FaceLockSequence*, 4> found{};
  if (FaceLockSlot* slot = slot_.Get()) {
    for (int d = 0; d < 4; ++d) {
      FaceLockSlot* next = slot->Neighbour(d);
      FaceLockSequence* occupant = next != nullptr ? next->Occupant() : nullptr;
      // A slot that leads back to this box must not make the box its own neighbour.
      if (occupant != this) found[d] = occupant;
    }
  }
  // Closing runs before opening. With force, a side whose neighbour stayed is shut and opened
  // again; without it, Connect returns early for that side and its doors are left alone.
  for (int d = 0; d < 4; ++d)
    if (force || found[d] == nullptr) Disconnect(d);
  for (int d = 0; d < 4; ++d)
    if (found[d] != nullptr) Connect(found[d], d);
}

void FaceLockSequence::Disconnect(int direction) {
  if (direction < 0 || direction >= 4) return;
  FaceLockSequence* neighbour = neighbours_[direction].Get();
  if (neighbour == nullptr) {
    neighbours_[direction] = nullptr;
    return;
  }
  // CanConnect looks at the neighbour's facing side, so the reference is dropped only after this
  // test.
  if (CanConnect(neighbour, direction)) SetSideOpen(*GetSide(direction), false);
  neighbours_[direction] = nullptr;
}

// Boxes standing side by side without facing doors are not recorded, so Neighbour and the face
// walk do not see such a pair.
void FaceLockSequence::Connect(FaceLockSequence* box, int direction) {
  if (direction < 0 || direction >= 4 || box == nullptr) return;
  if (neighbours_[direction].Get() == box || !CanConnect(box, direction)) return;
  neighbours_[direction] = box;
  SetSideOpen(*GetSide(direction), true);
}

void FaceLockSequence::SetSideOpen(Side& side, bool open) {
  MaterialFader* fader = fader_.Get();
  // Without a fader nothing changes, neither the doors nor the flag. An unchanged state returns
  // here too, so the fader entry is not set twice.
  if (fader == nullptr || side.open == open) return;
  fader->SetEntryState(side.fader_entry, open);
  // Open doors are hidden.
  SetDoorVisible(side.door_a.Get(), !open, this);
  SetDoorVisible(side.door_b.Get(), !open, this);
  side.open = open;
}

void FaceLockSequence::ResetFaces(bool clear_links, bool clear_parents, bool lock) {
  for (int d = 0; d < 4; ++d) {
    Side* side = GetSide(d);
    Face* face = side != nullptr ? side->face.Get() : nullptr;
    if (face == nullptr) continue;
    if (clear_links) face->PuzzleObjects().clear();
    if (clear_parents) face->SetParentFace(nullptr);
    if (lock) face->Lock();
  }
}

void FaceLockSequence::LinkFaces(FaceLockSequence* box, FaceLockSequence* other) {
  Visited visited;
  LinkFacesFrom(box, other, visited);
}

// Suppose `other` stands at direction 0 of `box`: i is 0 and the far face is on side 1 of `other`.
// The faces on the doored sides 1, 2 and 3 of `box` get that face's transform in their lists. The
// walk then goes on from `other` through directions 0, 2 and 3, leaving out 1, which leads back.
void FaceLockSequence::LinkFacesFrom(FaceLockSequence* box, FaceLockSequence* other,
                                     Visited& visited) {
  if (box == nullptr || other == nullptr) return;
  // Each pair links the same faces every time, so walking a pair once is enough and ends the
  // walk round a closed ring.
  if (!visited.insert({box, other}).second) return;
  // When `other` is not recorded as a neighbour, i is kNone, the facing side is null and nothing
  // gets linked.
  int i = box->DirectionOf(other);
  const Side* facing = other->GetSide(Opposite(i));
  Face* far_face = facing != nullptr && facing->has_door ? facing->face.Get() : nullptr;
  bool linked = false;
  for (int j = 0; j < 4; ++j) {
    if (j == i) continue;
    const Side* side = box->GetSide(j);
    Face* near_face = side != nullptr && side->has_door ? side->face.Get() : nullptr;
    if (near_face == nullptr || far_face == nullptr) continue;
    auto& objects = near_face->PuzzleObjects();
    engine::Transform* target = far_face->GetTransform();
    // Once: a kept box's list survives the rebuilds.
    if (std::none_of(objects.begin(), objects.end(),
                     [target](const auto& entry) { return entry.Get() == target; })) {
      objects.emplace_back(target);
    }
    near_face->Unlock();
    far_face->Unlock();
    linked = true;
  }
  // A box with no further doored face ends the walk, so boxes reached only through it stay as
  // ResetFaces left them.
  if (!linked) return;
  for (int k = 0; k < 4; ++k) {
    if (k == Opposite(i)) continue;
    FaceLockSequence* next = other->Neighbour(k);
    if (next != box) LinkFacesFrom(other, next, visited);
  }
}

std::unique_ptr<SavedState> FaceLockSequence::CreateSavedState() {
  return std::make_unique<FaceLockSequenceState>();
}

void FaceLockSequence::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  if (auto* record = dynamic_cast<FaceLockSequenceState*>(&state)) {
    FaceLockSlot* slot = slot_.Get();
    record->slot = slot != nullptr ? slot->SavePath() : std::string(kNullPath);
  }
}

void FaceLockSequence::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* record = dynamic_cast<const FaceLockSequenceState*>(&state);
  if (record == nullptr) return;
  auto* slot =
      dynamic_cast<FaceLockSlot*>(FindComponentByPath(record->slot, GetGameObject()->GetScene()));
  if (slot == nullptr) {
    engine::Log::Error(engine::Str("Box ", GetGameObject()->Name(), ": the saved slot ",
                                   record->slot, " is not a FaceLockSlot; the box keeps its slot"),
                       this);
    return;
  }
  // Only the reference is set here. The controller's LoadState moves the box and fills the slot's
  // occupant once the boxes have their slots.
  slot_ = slot;
}

void FaceLockSequence::RegisterType(engine::TypeBuilder<FaceLockSequence>& t) {
  VisibilityController::RegisterKeyName(kDoorKey, false);
  using C = FaceLockSequence;
  t.Base<SaveableBehaviour>()
      .Field("Sides", &C::sides_)
      .Field("Slot", &C::slot_)
      .Field("Fader", &C::fader_);
}

void FaceLockSequence::SetSlot(FaceLockSlot* slot) { slot_ = slot; }

void FaceLockSequence::SetFader(MaterialFader* fader) { fader_ = fader; }

}  // namespace cindral
