#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class CutsceneGroup;

// A row of a cutscene's timeline: its clips are the CutsceneClip components on the children of
// its object. A child object that is switched off mutes its clips.
class CutsceneTrack : public Component {
 public:
  CutsceneTrack();
  ~CutsceneTrack() override;

  // The clips, by start time (ties in child order).
  std::vector<CutsceneClip*> Clips() const;
  CutsceneGroup* GetGroup() const;

  // Adds a clip on a new child object.
  template <class T>
  T* AddClip(float start_time, float length, std::string name = "Clip") {
    static_assert(std::is_base_of_v<CutsceneClip, T>);
    GameObject* object = GameObject::Create(std::move(name), GetTransform());
    if (object == nullptr) return nullptr;
    T* clip = object->AddComponent<T>();
    clip->SetStartTime(start_time);
    clip->SetLength(length);
    return clip;
  }

  static void RegisterType(TypeBuilder<CutsceneTrack>& t);
};

}  // namespace engine
