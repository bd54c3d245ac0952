/*
 * Tests the colliders against the holders each frame and, while occupied, locks and disables the
 * rotatable and writes its angle again. That angle comes from the source rotatable or from a value
 * kept in held_angle_. locked_ remembers the previous outcome, so that Update can tell the moment
 * of release from an ordinary free frame.
 */
#include "game/mechanisms/scene/RotatableOccupancyLock.h"

#include <algorithm>

#include "game/mechanisms/scene/WatchedRotatable.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/scene/ListHolder.h"

namespace cindral {

void RotatableOccupancyLock::Start() {
  if (PuzzleItemRotatable* rotatable = rotatable_.Get()) Free(*rotatable);
}

bool RotatableOccupancyLock::IsOccupied() const {
  for (const auto& entry : objects_) {
    const engine::Collider* object = entry.Get();
    // all_of is true for an empty list, which is why having no holders lets an object count. A
    // null holder fails the test for all objects.
    bool in_all = std::all_of(holders_.begin(), holders_.end(), [object](const auto& holder) {
      return holder.Get() != nullptr && holder.Get()->Contains(object);
    });
    if (in_all) return true;
  }
  return false;
}

void RotatableOccupancyLock::Free(PuzzleItemRotatable& rotatable) {
  rotatable.SetState(PuzzleItem::kActive);
  rotatable.SetEnabled(true);
  // -1 means that no angle is held, so the next lock takes a new one.
  held_angle_ = -1.0f;
  locked_ = false;
}

void RotatableOccupancyLock::Update() {
  PuzzleItemRotatable* rotatable = WatchedRotatable::Require(rotatable_, *this, missing_logged_);
  if (rotatable == nullptr) return;
  occupied_ = IsOccupied();
  if (!occupied_) {
    if (locked_) {
      rotatable->Wake();
      Free(*rotatable);
    }
    return;
  }
  rotatable->SetState(PuzzleItem::kLocked);
  rotatable->SetEnabled(false);
  PuzzleItemRotatable* source = source_rotatable_.Get();
  // Taken once per lock: with 40 held, an angle of 100 set by others is put back to 40 on the next
  // update. Nothing is taken while there is a source; if it goes away before any angle was held,
  // the fixed angle or the item's angle at that moment is used.
  if (source == nullptr && held_angle_ == -1.0f) {
    held_angle_ = use_fixed_angle_ ? fixed_angle_ : rotatable->Angle();
  }
  rotatable->SetAngle(source != nullptr ? source->Angle() : held_angle_);
  // Scaling by zero removes the item's speed, so that it does not coast on when freed.
  rotatable->ScaleAngularVelocity(0.0f);
  locked_ = true;
}

void RotatableOccupancyLock::SetRotatable(PuzzleItemRotatable* rotatable) {
  rotatable_ = rotatable;
}
void RotatableOccupancyLock::SetSourceRotatable(PuzzleItemRotatable* source) {
  source_rotatable_ = source;
}
void RotatableOccupancyLock::SetHolders(std::vector<engine::Ref<ListHolder>> holders) {
  holders_ = std::move(holders);
}

void RotatableOccupancyLock::RegisterType(engine::TypeBuilder<RotatableOccupancyLock>& t) {
  using C = RotatableOccupancyLock;
  t.Base<engine::Behaviour>()
      .Field("Rotatable", &C::rotatable_)
      .Field("SourceRotatable", &C::source_rotatable_)
      .Field("Holders", &C::holders_)
      .Field("Objects", &C::objects_)
      .Field("UseFixedAngle", &C::use_fixed_angle_)
      .Field("FixedAngle", &C::fixed_angle_);
}

}  // namespace cindral
