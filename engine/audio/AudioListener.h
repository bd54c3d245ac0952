#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The ears of the scene (on the camera), and the global volume and pause of all sound. The
// volume and pause belong to the current World; without one they read 1 and false.
class AudioListener : public Behaviour {
 public:
  // 0..1; other values are clamped, a non-finite one is refused with an error.
  static float Volume();
  static void SetVolume(float volume);
  // While set, every source stands still except those that ignore the listener's pause.
  static bool Pause();
  static void SetPause(bool paused);

  static void RegisterType(TypeBuilder<AudioListener>& t);
};

}  // namespace engine
