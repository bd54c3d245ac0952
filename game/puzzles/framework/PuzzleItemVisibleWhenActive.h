#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class VisibilityController;

// A puzzle item that is drawn only while active: it starts hidden under its own (saved)
// visibility key and shows exactly when a script sets the active state. Restored as active,
// it starts shown.
class PuzzleItemVisibleWhenActive : public PuzzleItem {
 public:
  void Awake() override;
  void Start() override;

  // Shows the object for kActive and hides it otherwise, then applies the state.
  void SetState(int state);

  static void RegisterType(engine::TypeBuilder<PuzzleItemVisibleWhenActive>& t);

 private:
  void SetVisible(bool visible);

  engine::Ref<VisibilityController> visibility_controller_;
};

}  // namespace cindral
