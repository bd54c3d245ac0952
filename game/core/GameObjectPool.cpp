/*
 * Recycles objects by parenting alone: whatever is a child of the root is spare, and there is no
 * separate list. Get detaches the first child or has Create make one, and Return puts an object
 * back under the root.
 */
#include "game/core/GameObjectPool.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace cindral {

GameObjectPool::GameObjectPool(engine::GameObject* template_object, engine::Transform* root,
                               std::string name)
    : root_(root), template_(template_object), name_(std::move(name)) {}

engine::GameObject* GameObjectPool::Get() {
  engine::Transform* root = root_.Get();
  if (root == nullptr) {
    engine::Log::Error(engine::Str("Object pool ", name_, " has lost its root"));
    return nullptr;
  }
  engine::GameObject* object = nullptr;
  // Anything parented to the root counts as spare, so other objects placed there would be handed
  // out too.
  if (root->ChildCount() > 0) {
    object = root->GetChild(0)->GetGameObject();
  } else {
    object = Create();
    if (object == nullptr) return nullptr;
  }
  // Detaching marks the object as taken; left under the root, it would be handed out again by the
  // next Get.
  object->GetTransform()->SetParent(nullptr);
  return object;
}

engine::GameObject* GameObjectPool::Create() {
  // The template is needed only when no spare is left, so a stocked pool still works after losing
  // it.
  engine::GameObject* original = template_.Get();
  if (original == nullptr) {
    engine::Log::Error(engine::Str("Object pool ", name_, " has lost its template"));
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(original, root_.Get());
  if (object == nullptr) return nullptr;
  object->SetName(name_);
  return object;
}

void GameObjectPool::Return(engine::GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  object->SetName(name_);
  object->GetTransform()->SetParent(root_.Get());
}

}  // namespace cindral
