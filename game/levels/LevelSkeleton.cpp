#include "game/levels/LevelSkeleton.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

LevelSkeleton::LevelSkeleton(DefinitionFor definitions) : definitions_(std::move(definitions)) {
  for (const char* kind : kPuzzleItemKinds)
    Kind(kind, [this](engine::GameObject& object) { MakeButton(object); });
}

void LevelSkeleton::Build(engine::Scene* scene, engine::ScriptGraph& graph) {
  if (scene != nullptr && CindralController::Instance() == nullptr)
    engine::GameObject::CreateIn(scene, kControllerObject)->AddComponent<CindralController>();
  SkeletonScene::Build(scene, graph);
}

void LevelSkeleton::MakeButton(engine::GameObject& object) {
  object.GetTransform()->SetPosition(ItemPosition(items_++));
  object.AddComponent<engine::BoxCollider>();
  object.AddComponent<TouchInterface>();
  auto* button = object.AddComponent<PuzzleItemButton>();
  if (definitions_) button->SetStateDefinition(definitions_(object.Name()));
}

}  // namespace cindral
