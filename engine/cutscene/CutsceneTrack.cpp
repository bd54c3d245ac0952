/*
 * Finds a track's clips and its group by walking the object tree on each call, with no cached
 * list.
 */
#include "engine/cutscene/CutsceneTrack.h"

#include <algorithm>

#include "engine/cutscene/CutsceneGroup.h"
#include "engine/scene/Transform.h"

namespace engine {

CutsceneTrack::CutsceneTrack() = default;
CutsceneTrack::~CutsceneTrack() = default;

std::vector<CutsceneClip*> CutsceneTrack::Clips() const {
  std::vector<CutsceneClip*> clips;
  GameObject* object = GetGameObject();
  if (object == nullptr) return clips;
  for (const auto& child : object->Children()) {
    // A destroyed child is skipped even if the object still lists it.
    if (child->IsDestroyed() || !child->ActiveSelf()) continue;
    for (CutsceneClip* clip : child->GetComponents<CutsceneClip>()) clips.push_back(clip);
  }
  // Sorted afresh each time, so a changed start time shows in the next result but not in a vector
  // already taken.
  std::stable_sort(clips.begin(), clips.end(), [](const CutsceneClip* a, const CutsceneClip* b) {
    return a->StartTime() < b->StartTime();
  });
  return clips;
}

CutsceneGroup* CutsceneTrack::GetGroup() const {
  GameObject* object = GetGameObject();
  // A track at the root has no parent and so no group.
  GameObject* parent = object != nullptr ? object->Parent() : nullptr;
  return parent != nullptr ? parent->GetComponent<CutsceneGroup>() : nullptr;
}

void CutsceneTrack::RegisterType(TypeBuilder<CutsceneTrack>& t) { t.Base<Component>(); }

}  // namespace engine
