#include "game/puzzles/framework/PuzzleItemVisibleWhenActive.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

void PuzzleItemVisibleWhenActive::Awake() {
  PuzzleItem::Awake();
  VisibilityController::RegisterKey(typeid(PuzzleItemVisibleWhenActive), true);
  visibility_controller_ = GetComponent<VisibilityController>();
}

void PuzzleItemVisibleWhenActive::Start() {
  PuzzleItem::Start();
  // Added after this item woke: looked up again.
  if (!visibility_controller_) visibility_controller_ = GetComponent<VisibilityController>();
  if (!visibility_controller_) {
    engine::Log::Error(engine::Str("The item ", GetGameObject()->Name(),
                                   " has no VisibilityController; it is never hidden"),
                       this);
  }
  // A fresh item starts hidden until a script makes it active; one restored as active was
  // shown when it was saved and stays so.
  SetVisible(IsRestored() && GetState() == kActive);
}

void PuzzleItemVisibleWhenActive::SetState(int state) {
  SetVisible(state == kActive);
  PuzzleItem::SetState(state);
}

void PuzzleItemVisibleWhenActive::SetVisible(bool visible) {
  if (VisibilityController* controller = visibility_controller_.Get())
    controller->SetVisible(visible, typeid(PuzzleItemVisibleWhenActive));
}

void PuzzleItemVisibleWhenActive::RegisterType(
    engine::TypeBuilder<PuzzleItemVisibleWhenActive>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemVisibleWhenActive), true);
  t.Base<PuzzleItem>().Message("SetState", &PuzzleItemVisibleWhenActive::SetState);
}

}  // namespace cindral
