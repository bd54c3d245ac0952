/*
 * A report enters through AddUnique, which updates this list and then the linked lists, one level
 * deep: it calls their Insert or Remove, not their AddUnique, so lists that link to each other
 * cannot loop. Bodies are compared by pointer during play but by object name in a save. Loading
 * uses Insert alone and leaves linked lists and occupants as they are.
 */
#include "game/mechanisms/path/UniqueObjectList.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

// A point that was set beforehand is kept; only an empty reference falls back to the object's own
// point.
void UniqueObjectList::Start() {
  if (point_.Get() == nullptr) point_ = GetComponent<PathSliderPoint>();
}

bool UniqueObjectList::Contains(const PathFollower* body) const {
  return std::any_of(bodies_.begin(), bodies_.end(),
                     [body](const engine::Ref<PathFollower>& b) { return b.Get() == body; });
}

bool UniqueObjectList::Insert(PathFollower* body) {
  if (Contains(body)) return false;
  bodies_.emplace_back(body);
  return true;
}

// Erasing one entry is enough, because Insert never lets a body in twice.
void UniqueObjectList::Remove(PathFollower* body) {
  auto it = std::find_if(bodies_.begin(), bodies_.end(),
                         [body](const engine::Ref<PathFollower>& b) { return b.Get() == body; });
  if (it != bodies_.end()) bodies_.erase(it);
}

void UniqueObjectList::AddUnique(PathFollower* body) {
  if (body == nullptr) {
    engine::Log::Error("A unique object list was given no body; the report is skipped", this);
    return;
  }
  // The result is not checked: a body already listed must still reach the linked lists, so that
  // their occupants are written again.
  Insert(body);
  for (const engine::Ref<UniqueObjectList>& entry : linked_lists_) {
    UniqueObjectList* list = entry.Get();
    if (list == nullptr) continue;
    PathSliderPoint* point = list->Point();
    if (remove_mode_) {
      list->Remove(body);
      // Emptiness alone decides, even if the body was not listed. With X and Y listed, removing X
      // leaves the occupant alone; removing Y then frees the point.
      if (list->bodies_.empty() && point != nullptr) point->SetOccupant(nullptr);
    } else {
      list->Insert(body);
      if (point != nullptr) point->SetOccupant(body);
    }
  }
}

std::unique_ptr<SavedState> UniqueObjectList::CreateSavedState() {
  return std::make_unique<UniqueObjectListState>();
}

void UniqueObjectList::SaveState(SavedState& state) {
  auto* record = dynamic_cast<UniqueObjectListState*>(&state);
  if (record == nullptr) return;
  record->body_names.clear();
  // Entries whose body no longer resolves are left out of the record.
  for (const engine::Ref<PathFollower>& entry : bodies_)
    if (PathFollower* body = entry.Get())
      record->body_names.push_back(body->GetGameObject()->Name());
}

void UniqueObjectList::LoadState(const SavedState& state, int) {
  const auto* record = dynamic_cast<const UniqueObjectListState*>(&state);
  if (record == nullptr) return;
  // The list is not cleared first, and when two bodies share a name the first one found is taken.
  std::vector<PathFollower*> present = engine::FindObjectsOfType<PathFollower>();
  for (const std::string& name : record->body_names) {
    auto it = std::find_if(present.begin(), present.end(), [&name](const PathFollower* body) {
      return body->GetGameObject()->Name() == name;
    });
    // Unique also across loads: a body listed before the load is not listed twice.
    if (it != present.end()) Insert(*it);
  }
}

void UniqueObjectList::RegisterType(engine::TypeBuilder<UniqueObjectList>& t) {
  t.Base<SaveableBehaviour>()
      .Field("Point", &UniqueObjectList::point_)
      .Field("LinkedLists", &UniqueObjectList::linked_lists_)
      .Field("RemoveMode", &UniqueObjectList::remove_mode_);
}

}  // namespace cindral
