#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItem;

// Hands the collider on its object to the puzzle item above it, so that the item switches that
// collider with its state: on while locked or active, off while disabled. Without an item set,
// the item of the parent object is taken.
class PuzzleColliderLink : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;

  PuzzleItem* Item() const;
  void SetItem(PuzzleItem* item);

  static void RegisterType(engine::TypeBuilder<PuzzleColliderLink>& t);

 private:
  engine::Ref<PuzzleItem> puzzle_item_;
};

}  // namespace cindral
