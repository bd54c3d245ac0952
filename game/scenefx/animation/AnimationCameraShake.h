#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One camera shake an animation event may ask for by index.
struct ShakeEntry {
  std::string shake_name;
  float duration = 1.0f;
  float magnitude = 1.0f;

  static void RegisterStruct(engine::StructBuilder<ShakeEntry>& b) {
    b.Field("ShakeName", &ShakeEntry::shake_name)
        .Field("Duration", &ShakeEntry::duration)
        .Field("Magnitude", &ShakeEntry::magnitude);
  }
};

// Shakes the game camera from an animation event; an index outside the list, or a camera
// without a shake helper, does nothing.
class AnimationCameraShake : public engine::Behaviour {
 public:
  void Shake(int index);

  void SetShakes(std::vector<ShakeEntry> shakes) { shakes_ = std::move(shakes); }

  static void RegisterType(engine::TypeBuilder<AnimationCameraShake>& t);

 private:
  std::vector<ShakeEntry> shakes_;
};

}  // namespace cindral
