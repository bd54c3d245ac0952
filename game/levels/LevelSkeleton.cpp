#include "game/levels/LevelSkeleton.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

LevelSkeleton::LevelSkeleton(DefinitionFor definitions)
    : buttons_(std::make_shared<Buttons>(Buttons{std::move(definitions)})) {
  for (const char* kind : kPuzzleItemKinds)
    Kind(kind, [buttons = buttons_](engine::GameObject& object) { buttons->Make(object); });
}

void LevelSkeleton::Build(engine::Scene* scene, engine::ScriptGraph& graph) {
  // Once per skeleton: a scene that is not awake has no instance after the first.
  if (scene != nullptr && with_controller_ && !controller_made_ &&
      CindralController::Instance() == nullptr) {
    engine::GameObject::CreateIn(scene, kControllerObject)->AddComponent<CindralController>();
    controller_made_ = true;
  }
  SkeletonScene::Build(scene, graph);
}

void LevelSkeleton::Buttons::Make(engine::GameObject& object) {
  // An adopted object that is already a puzzle item keeps its own place, parts and state.
  if (object.GetComponent<PuzzleItem>() != nullptr) return;
  object.GetTransform()->SetPosition(ItemPosition(items++));
  object.AddComponent<engine::BoxCollider>();
  object.AddComponent<TouchInterface>();
  auto* button = object.AddComponent<PuzzleItemButton>();
  if (definitions) button->SetStateDefinition(definitions(object.Name()));
}

}  // namespace cindral
