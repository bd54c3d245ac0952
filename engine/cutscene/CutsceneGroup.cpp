/*
 * Finds a group's tracks among the children of its object and its cutscene on the parent, reading
 * the tree afresh at each call.
 */
#include "engine/cutscene/CutsceneGroup.h"

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/Transform.h"

namespace engine {

CutsceneGroup::CutsceneGroup() = default;
CutsceneGroup::~CutsceneGroup() = default;

std::vector<CutsceneTrack*> CutsceneGroup::Tracks() const {
  std::vector<CutsceneTrack*> tracks;
  GameObject* object = GetGameObject();
  if (object == nullptr) return tracks;
  for (const auto& child : object->Children()) {
    // Children already marked destroyed can still be listed, so they are skipped along with
    // switched-off ones. One child may contribute several tracks.
    if (child->IsDestroyed() || !child->ActiveSelf()) continue;
    for (CutsceneTrack* track : child->GetComponents<CutsceneTrack>()) tracks.push_back(track);
  }
  return tracks;
}

Cutscene* CutsceneGroup::GetCutscene() const {
  GameObject* object = GetGameObject();
  GameObject* parent = object != nullptr ? object->Parent() : nullptr;
  return parent != nullptr ? parent->GetComponent<Cutscene>() : nullptr;
}

void CutsceneGroup::RegisterType(TypeBuilder<CutsceneGroup>& t) {
  t.Base<Component>().Field("actor", &CutsceneGroup::actor_);
}

}  // namespace engine
