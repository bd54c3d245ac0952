#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace cindral {

class CogMotor;
class PuzzleItem;
class PuzzleItemDrag2D;
class TouchInterface;

// The selector's saved record: the lever's fraction, and where it snaps and which slot it holds
// active, so that a lever saved clamped is freed again when its enabling item is unsolved.
struct SelectorState : SavedState {
  float current_x = 0.0f;
  float current_y = 0.0f;
  bool snapping = false;
  int candidate = -1;
  int active = -1;
  bool busy = false;

  static void RegisterFields(SavedStateBuilder<SelectorState>& b);
};

// Turns a two-axis drag into a selector lever: the lever's fractions drive two float
// parameters of up to three Animators (through curves, damped), a release at a slot point snaps
// the lever there, and once EnablingItem is solved the slot's item is activated (and the lever
// disabled) until EnablingItem is unsolved again. EventA / EventB report slot 0 activated /
// released, EventC / EventD any other slot; IsBusy tells graphs a slot is engaged. The snap and
// the slot held are saved with the fraction.
class PuzzleItemSelector : public SaveableBehaviour {
 public:
  engine::Event<engine::EventArgs> EventA;
  engine::Event<engine::EventArgs> EventB;
  engine::Event<engine::EventArgs> EventC;
  engine::Event<engine::EventArgs> EventD;

  void Start() override;
  void Update() override;

  // Changed only when the raised activation or release event has handlers.
  bool IsBusy() const { return is_busy_; }
  void ReleaseToRest();
  // The last slot matching the lever's fraction, or -1.
  void UpdateCandidate();
  void UpdateLinkedDrives();

  int Candidate() const { return candidate_; }
  int ActiveSlot() const { return active_; }
  bool IsSnapping() const { return snapping_; }
  engine::Vector2 CurrentFraction() const { return current_; }
  engine::Vector2 TargetFraction() const { return target_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // Settings.
  PuzzleItemDrag2D* DragItem() const { return drag_item_.Get(); }
  void SetDragItem(PuzzleItemDrag2D* item);
  void SetAnimators(engine::Animator* a1, engine::Animator* a2, engine::Animator* a3);
  void SetParameters(std::string horizontal, std::string vertical) {
    horizontal_parameter_ = std::move(horizontal);
    vertical_parameter_ = std::move(vertical);
  }
  void SetRestHorizontal(float rest) { rest_horizontal_ = rest; }
  void SetFollowDamping(float damping) { follow_damping_ = damping; }
  void SetTolerances(float horizontal, float vertical) {
    horizontal_tolerance_ = horizontal;
    vertical_tolerance_ = vertical;
  }
  // Slot 0 is the one EventA / EventB report; level graphs move it.
  const std::vector<engine::Ref<engine::Transform>>& SlotPoints() const { return slot_points_; }
  void SetSlotPoints(std::vector<engine::Ref<engine::Transform>> points) {
    slot_points_ = std::move(points);
  }
  const std::vector<engine::Ref<PuzzleItem>>& SlotItems() const { return slot_items_; }
  void SetSlotItems(std::vector<engine::Ref<PuzzleItem>> items) { slot_items_ = std::move(items); }
  void SetHorizontalCurve(engine::AnimationCurve curve) { horizontal_curve_ = std::move(curve); }
  void SetSnapHorizontalCurve(engine::AnimationCurve curve) {
    snap_horizontal_curve_ = std::move(curve);
  }
  void SetEnablingItem(PuzzleItem* item);
  void SetLinkMarkers(std::vector<engine::Ref<engine::Transform>> markers) {
    link_markers_ = std::move(markers);
  }
  void SetLinkedDrives(CogMotor* a, CogMotor* b);
  void SetLinkCurve(engine::AnimationCurve curve) { link_curve_ = std::move(curve); }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSelector>& a) {
    a.Raises("EventA", &PuzzleItemSelector::EventA)
        .Raises("EventB", &PuzzleItemSelector::EventB)
        .Raises("EventC", &PuzzleItemSelector::EventC)
        .Raises("EventD", &PuzzleItemSelector::EventD)
        // The names the dragon's mouth shows them under.
        .Alias("Mouth Clamped On Tower", "EventA")
        .Alias("Mouth Unclamped From Tower", "EventB")
        .Alias("Mouth Clamped On Cage Tower", "EventC")
        .Alias("Mouth Unclamped From Cage Tower", "EventD");
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSelector>& t);

 private:
  bool SlotMatches(size_t slot) const;
  bool SlotMatchesAt(size_t slot, const engine::Vector2& at) const;
  bool SlotFraction(size_t slot, engine::Vector2& fraction) const;
  // The slot's item, or none (a slot beyond SlotItems is logged once).
  PuzzleItem* SlotItem(int slot);
  bool EnablingSolved() const;
  void UpdateSlotState(PuzzleItemDrag2D& lever);
  void SetParameter(int hash, float value, float k);
  void Raise(engine::Event<engine::EventArgs>& event, bool busy);

  engine::Ref<PuzzleItemDrag2D> drag_item_;
  engine::Ref<engine::Animator> animator1_;
  engine::Ref<engine::Animator> animator2_;
  engine::Ref<engine::Animator> animator3_;
  std::string horizontal_parameter_ = "Horizontal";
  std::string vertical_parameter_ = "Vertical";
  float rest_horizontal_ = 0.6f;
  float follow_damping_ = 0.5f;
  float vertical_tolerance_ = 0.1f;
  float horizontal_tolerance_ = 0.1f;
  std::vector<engine::Ref<engine::Transform>> slot_points_;
  std::vector<engine::Ref<PuzzleItem>> slot_items_;
  engine::AnimationCurve horizontal_curve_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve snap_horizontal_curve_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<PuzzleItem> enabling_item_;
  std::vector<engine::Ref<engine::Transform>> link_markers_;
  engine::Ref<CogMotor> linked_drive_a_;
  engine::Ref<CogMotor> linked_drive_b_;
  engine::AnimationCurve link_curve_;

  int horizontal_hash_ = 0;
  int vertical_hash_ = 0;
  engine::Ref<TouchInterface> touch_receiver_;
  bool was_touched_ = false;
  engine::Vector2 current_;
  engine::Vector2 target_;
  bool snapping_ = false;
  bool snap_alternate_ = false;
  int candidate_ = -1;
  int active_ = -1;
  bool is_busy_ = false;
  bool loaded_ = false;
  bool missing_lever_logged_ = false;
  bool short_items_logged_ = false;
  bool missing_animator_logged_ = false;
};

}  // namespace cindral
