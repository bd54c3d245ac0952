#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class Face;
class FaceLockSlot;
class MaterialFader;

struct FaceLockSequenceState : SavedState {
  // The slot's own component path.
  std::string slot;

  static void RegisterFields(SavedStateBuilder<FaceLockSequenceState>& b) {
    b.Base<SavedState>().Field("Slot", &FaceLockSequenceState::slot);
  }
};

// A movable box of the face sequence: it stands in a FaceLockSlot and has four sides, each of
// which may carry a door (two door objects and an entry of the box's material fader) and a
// camera face. Facing doors of boxes in neighbouring slots open; open doors link the faces of
// connected boxes. Directions are 0..3 (0/1 and 2/3 opposite), 4 meaning none.
class FaceLockSequence : public SaveableBehaviour {
 public:
  static constexpr int kNone = 4;
  // The visibility key the doors are hidden under (not saved: rebuilt from the placement).
  static constexpr const char* kDoorKey = "FaceLockDoor";

  struct Side {
    bool has_door = false;
    int fader_entry = 0;
    engine::Ref<engine::GameObject> door_a;
    engine::Ref<engine::GameObject> door_b;
    bool open = false;
    engine::Ref<Face> face;

    static void RegisterStruct(engine::StructBuilder<Side>& b);
  };

  void Awake() override;

  // Makes the box its slot's occupant and puts it on the slot.
  void SnapToSlot();
  // Disconnects the sides whose neighbour went (all of them when forced), then connects the
  // boxes now standing in the neighbouring slots.
  void UpdateNeighbours(bool force);
  void Connect(FaceLockSequence* box, int direction);
  void Disconnect(int direction);
  // Both facing sides have doors.
  bool CanConnect(const FaceLockSequence* other, int direction) const;
  void SetSideOpen(Side& side, bool open);
  // Null for a direction outside 0..3.
  Side* GetSide(int direction);
  const Side* GetSide(int direction) const;
  Side* GetOppositeSide(int direction) { return GetSide(Opposite(direction)); }
  void ResetFaces(bool clear_links, bool clear_parents, bool lock);

  // Links the faces of `box` to the face of `other` that looks back at it, and walks on over
  // the open doors of `other`. A closed ring of boxes is walked once round.
  static void LinkFaces(FaceLockSequence* box, FaceLockSequence* other);
  static int Opposite(int direction);
  static bool IsDoor(const Side* side) { return side != nullptr && side->has_door; }

  // The direction at which `box` is recorded as a neighbour; kNone when it is not.
  int DirectionOf(const FaceLockSequence* box) const;
  FaceLockSequence* Neighbour(int direction) const;
  const std::array<engine::Ref<FaceLockSequence>, 4>& Neighbours() const { return neighbours_; }

  FaceLockSlot* Slot() const { return slot_.Get(); }
  void SetSlot(FaceLockSlot* slot);
  MaterialFader* Fader() const { return fader_.Get(); }
  void SetFader(MaterialFader* fader);
  // Stored in the order of directions 0, 3, 2, 1.
  std::vector<Side>& Sides() { return sides_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<FaceLockSequence>& t);

 private:
  using Visited = std::set<std::pair<const FaceLockSequence*, const FaceLockSequence*>>;
  static void LinkFacesFrom(FaceLockSequence* box, FaceLockSequence* other, Visited& visited);

  std::vector<Side> sides_ = std::vector<Side>(4);
  engine::Ref<FaceLockSlot> slot_;
  engine::Ref<MaterialFader> fader_;
  std::array<engine::Ref<FaceLockSequence>, 4> neighbours_;
};

}  // namespace cindral
