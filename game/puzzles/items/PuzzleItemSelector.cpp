/*
 * Each Update first settles which slot is held, then works out the lever's fraction and finally
 * feeds it, damped, to the Animators. While a finger is on the lever, the lever's own position is
 * read; otherwise the selector writes its stored fraction back to the lever. The frame of a
 * release decides whether the lever snaps to a slot, and a later frame activates that slot's item
 * once the enabling item is solved. The fraction, the snapping flag, the candidate and the active
 * slot carry this between frames and are what gets saved.
 */
#include "game/puzzles/items/PuzzleItemSelector.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/driven/CogMotor.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

using engine::Mathf;
using engine::Vector2;

// A value added here also has to be copied in SaveState and LoadState, or it keeps its default.
void SelectorState::RegisterFields(SavedStateBuilder<SelectorState>& b) {
  b.Base<SavedState>()
      .Field("CurrentX", &SelectorState::current_x)
      .Field("CurrentY", &SelectorState::current_y)
      .Field("Snapping", &SelectorState::snapping)
      .Field("Candidate", &SelectorState::candidate)
      .Field("Active", &SelectorState::active)
      .Field("Busy", &SelectorState::busy);
}

void PuzzleItemSelector::SetDragItem(PuzzleItemDrag2D* item) { drag_item_ = item; }
void PuzzleItemSelector::SetEnablingItem(PuzzleItem* item) { enabling_item_ = item; }
void PuzzleItemSelector::SetAnimators(engine::Animator* a1, engine::Animator* a2,
                                      engine::Animator* a3) {
  animator1_ = a1;
  animator2_ = a2;
  animator3_ = a3;
}
void PuzzleItemSelector::SetLinkedDrives(CogMotor* a, CogMotor* b) {
  linked_drive_a_ = a;
  linked_drive_b_ = b;
}

// The parameter hashes and the touch receiver are taken once, so the parameter names and the drag
// item have to be set before this runs. The flag set for a missing lever is shared with Update,
// which keeps the error from being logged again there.
void PuzzleItemSelector::Start() {
  horizontal_hash_ = engine::Animator::StringToHash(horizontal_parameter_);
  vertical_hash_ = engine::Animator::StringToHash(vertical_parameter_);
  PuzzleItemDrag2D* lever = drag_item_.Get();
  if (lever == nullptr) {
    missing_lever_logged_ = true;
    engine::Log::Error("A selector needs its DragItem; it stays inert", this);
    return;
  }
  touch_receiver_ = lever->GetTouchInterface();
  // A restore that came first has set the fractions already.
  if (!loaded_) current_ = target_ = lever->GetNormalisedPosition();
}

// Without an enabling item this is false, so no slot is activated.
bool PuzzleItemSelector::EnablingSolved() const {
  const PuzzleItem* item = enabling_item_.Get();
  return item != nullptr && item->IsSolved();
}

// Returns false and leaves the output untouched when the lever or the point is missing or the
// index is out of range. The fraction is worked out afresh on each call, so a slot point that has
// moved is judged where it is now.
bool PuzzleItemSelector::SlotFraction(size_t slot, Vector2& fraction) const {
  const PuzzleItemDrag2D* lever = drag_item_.Get();
  const engine::Transform* point = slot < slot_points_.size() ? slot_points_[slot].Get() : nullptr;
  if (lever == nullptr || point == nullptr) return false;
  fraction = lever->WorldToNormalised(point->Position());
  return true;
}

bool PuzzleItemSelector::SlotMatches(size_t slot) const { return SlotMatchesAt(slot, current_); }

// The horizontal test is one-sided: any x beyond the slot counts, and an x short of it counts only
// within the tolerance. The vertical test works both ways. With tolerances of 0.1 and a slot at
// (0.5, 0.5), (0.9, 0.55) and (0.45, 0.55) match, while (0.35, 0.55) and (0.9, 0.65) do not.
bool PuzzleItemSelector::SlotMatchesAt(size_t slot, const Vector2& at) const {
  Vector2 t;
  if (!SlotFraction(slot, t)) return false;
  bool horizontal = at.x > t.x || std::fabs(at.x - t.x) < horizontal_tolerance_;
  return horizontal && std::fabs(at.y - t.y) < vertical_tolerance_;
}

PuzzleItem* PuzzleItemSelector::SlotItem(int slot) {
  // This has to come before the cast below: -1 means no slot, and as a size_t it would be huge and
  // be logged as a missing item.
  if (slot < 0) return nullptr;
  if (static_cast<size_t>(slot) >= slot_items_.size()) {
    if (!short_items_logged_) {
      short_items_logged_ = true;
      engine::Log::Error(engine::Str("The selector has no slot item for slot ", slot, " (",
                                     slot_items_.size(), " items for ", slot_points_.size(),
                                     " slot points); that slot is skipped"),
                         this);
    }
    return nullptr;
  }
  return slot_items_[static_cast<size_t>(slot)].Get();
}

void PuzzleItemSelector::Raise(engine::Event<engine::EventArgs>& event, bool busy) {
  // Read before Invoke, since a handler may change the subscriptions while it runs. The busy flag
  // is written after it, so a handler that asks IsBusy still sees the former value.
  bool handled = event.HasHandlers();
  event.Invoke(this);
  if (handled) is_busy_ = busy;
}

void PuzzleItemSelector::ReleaseToRest() {
  snapping_ = false;
  if (current_.x > rest_horizontal_) target_.x = rest_horizontal_;
}

void PuzzleItemSelector::UpdateCandidate() {
  candidate_ = -1;
  for (size_t i = 0; i < slot_points_.size(); ++i)
    if (SlotMatches(i)) candidate_ = static_cast<int>(i);
}

// Update calls this only on the frame of a release, so the drives keep their amounts until the
// next one. Drive A being lower than a single marker is enough to leave the neutral value at 0;
// without drive A or markers the neutral value is used. The two drives get opposite signs.
void PuzzleItemSelector::UpdateLinkedDrives() {
  float value = 0.0f;
  CogMotor* a = linked_drive_a_.Get();
  if (link_markers_.empty()) {
    value = link_curve_.Evaluate(0.0f);
  } else {
    bool below_any = false;
    if (a != nullptr) {
      float y = a->GetTransform()->Position().y;
      for (const engine::Ref<engine::Transform>& marker : link_markers_) {
        const engine::Transform* m = marker.Get();
        if (m != nullptr && y < m->Position().y) below_any = true;
      }
    }
    const PuzzleItemDrag2D* lever = drag_item_.Get();
    if (!below_any) {
      value = link_curve_.Evaluate(0.0f);
    } else if (snapping_ || active_ > 0) {
      // Slot 0 counts here only through the snapping flag, because the test on the active slot is
      // for more than 0.
      value = link_curve_.Evaluate(4.75f);
    } else {
      value = link_curve_.Evaluate(lever != nullptr ? lever->GetHorizontalOffset() : 0.0f);
    }
  }
  if (CogMotor* b = linked_drive_b_.Get()) b->SetAmount(value);
  if (a != nullptr) a->SetAmount(-value);
}

// Works as a two-way latch on the enabling item. Unsolved, it frees the held slot: the lever
// becomes active and the slot's item disabled. Solved, it does the reverse for the slot the lever
// has snapped to. In both directions the event is raised first, so handlers still see the old item
// states and the old active slot.
void PuzzleItemSelector::UpdateSlotState(PuzzleItemDrag2D& lever) {
  if (!EnablingSolved()) {
    PuzzleItem* item = active_ != -1 ? SlotItem(active_) : nullptr;
    // With no slot held this ends the call. A held item in a state other than active also leaves
    // the slot held.
    if (item == nullptr || item->GetState() != PuzzleItem::kActive) return;
    Raise(active_ == 0 ? EventB : EventD, false);
    lever.SetState(PuzzleItem::kActive);
    item->SetState(PuzzleItem::kDisabled);
    active_ = -1;
    return;
  }
  // A candidate counts only while the lever is snapped, and one that is already active is not
  // raised again each frame.
  if (!snapping_ || candidate_ == -1 || candidate_ == active_) return;
  PuzzleItem* item = SlotItem(candidate_);
  if (item == nullptr || item->GetState() != PuzzleItem::kDisabled) return;
  // The slot point may have moved since the release, so the match is tested again before anything
  // is activated.
  if (!SlotMatches(static_cast<size_t>(candidate_))) {
    candidate_ = -1;
    return;
  }
  Raise(candidate_ == 0 ? EventA : EventC, true);
  active_ = candidate_;
  lever.SetState(PuzzleItem::kDisabled);
  item->SetState(PuzzleItem::kActive);
}

// The first Animator must exist; Update checks that before calling. Its present value is the start
// of the damping and the result goes to all the Animators reached, which keeps them in step. The
// clamp keeps the parameter strictly between 0 and 1.
void PuzzleItemSelector::SetParameter(int hash, float value, float k) {
  engine::Animator* first = animator1_.Get();
  float p = Mathf::Clamp(Mathf::Lerp(first->GetFloat(hash), value, MathUtil::Damp(k)), 0.0001f,
                         0.9999f);
  for (const engine::Ref<engine::Animator>* ref : {&animator1_, &animator2_, &animator3_}) {
    engine::Animator* animator = ref->Get();
    if (animator == nullptr) return;  // a missing one ends the list
    animator->SetFloat(hash, p);
  }
}

void PuzzleItemSelector::Update() {
  PuzzleItemDrag2D* lever = drag_item_.Get();
  if (lever == nullptr) {
    if (!missing_lever_logged_) {
      missing_lever_logged_ = true;
      engine::Log::Error("A selector needs its DragItem; it stays inert", this);
    }
    return;
  }
  // Runs before the touch is read, so a snap found further down is acted on in the next Update at
  // the earliest.
  UpdateSlotState(*lever);

  TouchInterface* receiver = touch_receiver_.Get();
  bool touched = receiver != nullptr && receiver->TouchCount() > 0;
  float k = follow_damping_;
  float h = 0.0f;
  float v = 0.0f;
  if (touched) {
    // The choice of curve is fixed when the touch begins, so it does not switch in the middle of a
    // drag.
    if (!was_touched_) snap_alternate_ = snapping_;
    Vector2 at = lever->GetNormalisedPosition();
    h = (snap_alternate_ ? snap_horizontal_curve_ : horizontal_curve_).Evaluate(at.x);
    v = at.y;
  } else {
    if (was_touched_) {
      current_ = target_ = lever->GetNormalisedPosition();
      // Cleared before the search, so that a release away from every slot ends an earlier snap.
      // With the enabling item already solved there is no search, and the lever goes to rest.
      snapping_ = false;
      if (!EnablingSolved()) {
        candidate_ = -1;
        float lever_x = lever->GetTransform()->Position().x;
        // Every slot is judged by where the lever was let go, not by the Animators' values a
        // match before it takes on: of two slots the lever passed, the later one wins however
        // far the mouth lags behind.
        const Vector2 released = current_;
        for (size_t i = 0; i < slot_points_.size(); ++i) {
          // The fraction test accepts any x beyond a slot, so the lever's world x is compared with
          // the slot's as well; otherwise a lever far past the slot would still snap to it.
          const engine::Transform* point = slot_points_[i].Get();
          if (point == nullptr || !MathUtil::ApproxEqual(point->Position().x, lever_x, 0.5f) ||
              !SlotMatchesAt(i, released))
            continue;
          if (engine::Animator* first = animator1_.Get())
            current_ = Vector2(first->GetFloat(horizontal_hash_), first->GetFloat(vertical_hash_));
          // The result can be ignored, because the match above succeeded only after the same
          // lookup.
          SlotFraction(i, target_);
          snapping_ = true;
          candidate_ = static_cast<int>(i);
        }
      }
      if (!snapping_) ReleaseToRest();
      // Comes after the snap has been decided, which the drives depend on, and before the lever is
      // moved below, so they read its offset where it was let go.
      UpdateLinkedDrives();
    }
    Vector2 slot;
    // While a slot is held, the target is taken from its point every frame, so the lever follows a
    // point that moves. The test for a slot of 0 or more guards the cast.
    if (snapping_ && EnablingSolved() && active_ >= 0 &&
        SlotFraction(static_cast<size_t>(active_), slot)) {
      target_ = slot;
      k = 1.0f;
    }
    current_ = target_;
    // Done only without a touch, so the selector does not pull the lever against the finger.
    lever->SetNormalisedPosition(current_.x, current_.y);
    // A snapped lever passes its x on directly; only a free one goes through the curve.
    h = snapping_ ? current_.x : horizontal_curve_.Evaluate(current_.x);
    v = current_.y;
  }

  if (animator1_.Get() != nullptr) {
    SetParameter(horizontal_hash_, h, k);
    SetParameter(vertical_hash_, v, k);
  } else if (!missing_animator_logged_) {
    missing_animator_logged_ = true;
    engine::Log::Warning("The selector has no first Animator; its parameters are not driven",
                         this);
  }
  // Stored last, since the tests for the start and end of a touch above need the previous frame's
  // value.
  was_touched_ = touched;
}

std::unique_ptr<SavedState> PuzzleItemSelector::CreateSavedState() {
  return std::make_unique<SelectorState>();
}

void PuzzleItemSelector::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<SelectorState*>(&state)) {
    record->current_x = current_.x;
    record->current_y = current_.y;
    record->snapping = snapping_;
    record->candidate = candidate_;
    record->active = active_;
    record->busy = is_busy_;
  }
}

// No event is raised, and the states of the lever and the slot item are not set here. The fraction
// reaches the lever in the next Update without a touch, and the loaded flag keeps Start from
// replacing it.
void PuzzleItemSelector::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const SelectorState*>(&state);
  if (record == nullptr) return;
  current_ = target_ = Vector2(record->current_x, record->current_y);
  loaded_ = true;
  snapping_ = record->snapping;
  is_busy_ = record->busy;
  // A slot the level data no longer has is no slot.
  const int slots = static_cast<int>(slot_points_.size());
  // -1 passes without a warning, as it means no slot. With two slots, a saved 4 is logged and
  // becomes -1, so the slot points have to be in place before the load.
  auto slot = [&](int saved, const char* what) {
    if (saved >= -1 && saved < slots) return saved;
    engine::Log::Warning(engine::Str("A saved ", what, " slot ", saved, " of a selector with ",
                                     slots, " slots is none"),
                         this);
    return -1;
  };
  candidate_ = slot(record->candidate, "candidate");
  active_ = slot(record->active, "active");
}

// Lists settings only; what changes during play is kept through SelectorState instead.
void PuzzleItemSelector::RegisterType(engine::TypeBuilder<PuzzleItemSelector>& t) {
  using T = PuzzleItemSelector;
  t.Base<SaveableBehaviour>()
      .Field("DragItem", &T::drag_item_)
      .Field("Animator1", &T::animator1_)
      .Field("Animator2", &T::animator2_)
      .Field("Animator3", &T::animator3_)
      .Field("HorizontalParameter", &T::horizontal_parameter_)
      .Field("VerticalParameter", &T::vertical_parameter_)
      .Field("RestHorizontal", &T::rest_horizontal_)
      .Field("FollowDamping", &T::follow_damping_)
      .Field("VerticalTolerance", &T::vertical_tolerance_)
      .Field("HorizontalTolerance", &T::horizontal_tolerance_)
      .Field("SlotPoints", &T::slot_points_)
      .Field("SlotItems", &T::slot_items_)
      .Field("HorizontalCurve", &T::horizontal_curve_)
      .Field("SnapHorizontalCurve", &T::snap_horizontal_curve_)
      .Field("EnablingItem", &T::enabling_item_)
      .Field("LinkMarkers", &T::link_markers_)
      .Field("LinkedDriveA", &T::linked_drive_a_)
      .Field("LinkedDriveB", &T::linked_drive_b_)
      .Field("LinkCurve", &T::link_curve_);
}

}  // namespace cindral
