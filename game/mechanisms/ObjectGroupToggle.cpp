#include "game/mechanisms/ObjectGroupToggle.h"

#include "game/audio/AudioEventSource.h"

namespace cindral {

void ObjectGroupToggle::SetActive(bool active, bool clear_on_stop) {
  (void)clear_on_stop;
  for (const auto& entry : objects_) {
    engine::GameObject* object = entry.Get();
    if (object == nullptr) continue;
    AudioEventSource* source = object->GetComponent<AudioEventSource>();
    if (active) {
      object->SetActive(true);
      if (source != nullptr) source->Play();
    } else {
      if (source != nullptr) source->Stop();
      object->SetActive(false);
    }
  }
  is_playing_ = active;
}

void ObjectGroupToggle::RegisterType(engine::TypeBuilder<ObjectGroupToggle>& t) {
  t.Base<SaveableBehaviour>().Field("Objects", &ObjectGroupToggle::objects_);
}

}  // namespace cindral
