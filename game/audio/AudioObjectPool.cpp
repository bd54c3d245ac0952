/*
 * Hands out spare objects from the children of a root and copies a template when there are none.
 * The child list is itself the free list: Get unparents the first child and Return parents an
 * object again, so the pool keeps no record of what is in use.
 */
#include "game/audio/AudioObjectPool.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace cindral {

AudioObjectPool::AudioObjectPool(engine::GameObject* template_object, engine::Transform* root,
                                 std::string name)
    : template_(template_object), root_(root), name_(std::move(name)) {}

engine::GameObject* AudioObjectPool::Get() {
  engine::Transform* root = root_.Get();
  if (root != nullptr && root->ChildCount() > 0) {
    engine::Transform* first = root->GetChild(0);
    first->SetParent(nullptr);
    return first->GetGameObject();
  }
  engine::GameObject* original = template_.Get();
  if (original == nullptr) {
    engine::Log::Error(
        engine::Str("The pool '", name_, "' has lost its template; nothing to hand out"));
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(original, root);
  if (made == nullptr) return nullptr;
  made->SetName(name_);
  // The copy is created under the root, so without this step it would count as free and the next
  // Get would hand it out again.
  made->GetTransform()->SetParent(nullptr);
  return made;
}

void AudioObjectPool::Return(engine::GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  object->SetName(name_);
  // With the root gone this passes null, so the object ends up without a parent and a later Get
  // copies the template instead.
  object->GetTransform()->SetParent(root_.Get());
}

int AudioObjectPool::FreeCount() const {
  engine::Transform* root = root_.Get();
  return root != nullptr ? root->ChildCount() : 0;
}

}  // namespace cindral
