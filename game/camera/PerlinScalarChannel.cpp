/*
 * Produces one signed noise value per frame from a list of channels, which PerlinRotationWobble
 * uses as its angle. Sampling advances the channels, so SampleAll needs a mutable list, while
 * TotalAmplitude only reads it.
 */
#include "game/camera/PerlinScalarChannel.h"

#include "engine/math/Mathf.h"

namespace cindral {

using engine::Mathf;

float PerlinScalarChannel::Sample(float dt) {
  coordinate += dt * speed;
  float m = 1.0f;
  // At zero or below, the strength stays 1 and the modulation time stands still.
  if (modulation_speed > 0.0f) {
    modulation_time += dt * modulation_speed;
    m = Mathf::PerlinNoise(modulation_time, 0.0f);
  }
  // Noise of 0.75 at strength 1 and amplitude 50 gives 0.5 * 50 = 25.
  return m * Mathf::Lerp(-1.0f, 1.0f, Mathf::PerlinNoise(coordinate, 0.0f)) * amplitude;
}

float PerlinScalarChannel::SampleAll(std::vector<PerlinScalarChannel>& channels, float dt) {
  float sum = 0.0f;
  for (PerlinScalarChannel& channel : channels) sum += channel.Sample(dt);
  return sum;
}

// Adds the amplitudes as set, without the modulation that Sample applies; an empty list gives 0.
float PerlinScalarChannel::TotalAmplitude(const std::vector<PerlinScalarChannel>& channels) {
  float sum = 0.0f;
  for (const PerlinScalarChannel& channel : channels) sum += channel.amplitude;
  return sum;
}

void PerlinScalarChannel::RegisterStruct(engine::StructBuilder<PerlinScalarChannel>& b) {
  b.Field("speed", &PerlinScalarChannel::speed)
      .Field("amplitude", &PerlinScalarChannel::amplitude)
      .Field("modulationSpeed", &PerlinScalarChannel::modulation_speed);
}

}  // namespace cindral
