/*
 * Turns Perlin noise into an offset on three axes, summed over a list of channels. Sampling moves
 * a channel's own coordinates on, so a second call in the same frame would make it run faster.
 */
#include "game/camera/PerlinChannel.h"

#include "engine/math/Mathf.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
// Noise of 0.5 becomes 0, so offsets swing both ways around rest.
float Signed(float noise) { return Mathf::Lerp(-1.0f, 1.0f, noise); }
}  // namespace

Vector3 PerlinChannel::Sample(float dt) {
  coordinates += Vector3::Scale(speed, Vector3(dt, dt, dt));
  float m = 1.0f;
  if (modulation_speed > 0.0f) {
    modulation_time += dt * modulation_speed;
    // Used as a factor from 0 to 1, so modulation only weakens the swing.
    m = Mathf::PerlinNoise(modulation_time, 0.0f);
  }
  // Each axis reads the noise along a different line, so equal speeds need not move the axes in
  // step.
  return Vector3(m * Signed(Mathf::PerlinNoise(coordinates.x, 0.0f)) * amplitude.x,
                 m * Signed(Mathf::PerlinNoise(0.0f, coordinates.y)) * amplitude.y,
                 m * Signed(Mathf::PerlinNoise(coordinates.z, coordinates.z)) * amplitude.z);
}

Vector3 PerlinChannel::SampleAll(std::vector<PerlinChannel>& channels, float dt) {
  Vector3 sum;
  for (PerlinChannel& channel : channels) sum += channel.Sample(dt);
  return sum;
}

Vector3 PerlinChannel::TotalAmplitude(const std::vector<PerlinChannel>& channels) {
  Vector3 sum;
  for (const PerlinChannel& channel : channels) sum += channel.amplitude;
  return sum;
}

void PerlinChannel::RegisterStruct(engine::StructBuilder<PerlinChannel>& b) {
  b.Field("speed", &PerlinChannel::speed)
      .Field("amplitude", &PerlinChannel::amplitude)
      .Field("modulationSpeed", &PerlinChannel::modulation_speed);
}

}  // namespace cindral
