#include "game/mechanisms/path/UniqueObjectList.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathFollower.h"

namespace cindral {

void UniqueObjectList::Awake() {
  if (point_.Get() == nullptr) point_ = GetGameObject()->GetComponent<PathSliderPoint>();
}

bool UniqueObjectList::Contains(const engine::Object* object) const {
  return object != nullptr &&
         std::any_of(objects_.begin(), objects_.end(),
                     [object](const engine::Ref<engine::Object>& r) { return r.Get() == object; });
}

int UniqueObjectList::Count() const {
  return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                        [](const auto& r) { return r.Get() != nullptr; }));
}

bool UniqueObjectList::Remove(const engine::Object* object) {
  const auto before = objects_.size();
  std::erase_if(objects_, [object](const engine::Ref<engine::Object>& r) {
    return r.Get() == nullptr || r.Get() == object;
  });
  return objects_.size() != before;
}

void UniqueObjectList::AddUnique(engine::Object* object) {
  if (object == nullptr) {
    engine::Log::Error("UniqueObjectList.AddUnique was given no object", this);
    return;
  }
  if (!Contains(object)) objects_.emplace_back(object);
  auto* follower = dynamic_cast<PathFollower*>(object);
  for (const auto& ref : linked_lists_) {
    UniqueObjectList* other = ref.Get();
    if (other == nullptr || other == this) continue;
    PathSliderPoint* owner = other->Point();
    if (exclusive_) {
      if (other->Remove(object) && other->Count() == 0 && owner != nullptr)
        owner->SetOccupant(nullptr);
    } else {
      if (!other->Contains(object)) other->objects_.emplace_back(object);
      if (owner != nullptr) owner->SetOccupant(follower);
    }
  }
}

void UniqueObjectList::RegisterType(engine::TypeBuilder<UniqueObjectList>& t) {
  t.Base<engine::Behaviour>()
      .Field("Point", &UniqueObjectList::point_)
      .Field("LinkedLists", &UniqueObjectList::linked_lists_)
      .Field("Exclusive", &UniqueObjectList::exclusive_);
}

}  // namespace cindral
