/*
 * Asks the object's own puzzle item first, then looks for a selector without slots on the object
 * and on its parent. The first lack found is returned.
 */
#include "game/puzzles/items/WayToSolve.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/items/PuzzleItemSelector.h"

namespace cindral {

namespace {

bool SelectorWithoutSlots(const engine::GameObject& object, const engine::GameObject* lever) {
  const auto* selector = object.GetComponent<PuzzleItemSelector>();
  if (selector == nullptr || !selector->SlotPoints().empty()) return false;
  // A null lever accepts any selector without slots; otherwise the selector must drag that very
  // object, so other children of its parent are not reported.
  return lever == nullptr ||
         (selector->DragItem() != nullptr && selector->DragItem()->GetGameObject() == lever);
}

}  // namespace

std::string NoWayToSolve(const engine::GameObject& object) {
  if (const auto* item = object.GetComponent<PuzzleItem>())
    if (std::string lacks = item->NoWayToSolve(); !lacks.empty()) return lacks;
  const engine::Transform* parent = object.GetTransform()->Parent();
  if (SelectorWithoutSlots(object, nullptr) ||
      (parent != nullptr && SelectorWithoutSlots(*parent->GetGameObject(), &object)))
    return "a selector with no slots to set its lever in";
  return {};
}

}  // namespace cindral
