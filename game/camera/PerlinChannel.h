#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/math/Vector3.h"

namespace cindral {

// One noise source for three axes: its coordinates run at speed per second, its output is
// scaled by amplitude, and with a modulation speed its strength itself follows noise.
struct PerlinChannel {
  engine::Vector3 speed;
  engine::Vector3 amplitude;
  float modulation_speed = 0.0f;
  engine::Vector3 coordinates;
  float modulation_time = 0.0f;

  // Advances by dt and returns this frame's offset, each axis in [-amplitude, amplitude].
  engine::Vector3 Sample(float dt);
  void Reset() {
    coordinates = engine::Vector3::Zero();
    modulation_time = 0.0f;
  }
  // The sum of the channels' offsets for one frame.
  static engine::Vector3 SampleAll(std::vector<PerlinChannel>& channels, float dt);
  static engine::Vector3 TotalAmplitude(const std::vector<PerlinChannel>& channels);

  static void RegisterStruct(engine::StructBuilder<PerlinChannel>& b);
};

}  // namespace cindral
