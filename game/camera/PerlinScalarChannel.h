/*
 * Holds the tuning of a scalar noise source beside its running position; Reset zeroes the position
 * and modulation time but leaves speed, amplitude and modulation speed as they were set.
 */
#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"

namespace cindral {

// One noise source for a single value; see PerlinChannel.
struct PerlinScalarChannel {
  float speed = 0.0f;
  float amplitude = 0.0f;
  float modulation_speed = 0.0f;
  float coordinate = 0.0f;
  float modulation_time = 0.0f;

  float Sample(float dt);
  void Reset() {
    coordinate = 0.0f;
    modulation_time = 0.0f;
  }
  static float SampleAll(std::vector<PerlinScalarChannel>& channels, float dt);
  static float TotalAmplitude(const std::vector<PerlinScalarChannel>& channels);

  static void RegisterStruct(engine::StructBuilder<PerlinScalarChannel>& b);
};

}  // namespace cindral
