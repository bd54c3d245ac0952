#include "engine/math/Random.h"

#include <cmath>

namespace engine {

namespace {

constexpr Random::GeneratorState Seeded(int seed) {
  // Spread one word over four with the classic multiplicative seeding step; never all zero.
  Random::GeneratorState s;
  s.s0 = static_cast<uint32_t>(seed);
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}

// Constant-initialised, so other static initialisers may already draw from it.
constinit Random::GeneratorState g_state = Seeded(Random::kDefaultSeed);

}  // namespace

void Random::InitState(int seed) { g_state = Seeded(seed); }

Random::GeneratorState Random::State() { return g_state; }

void Random::SetState(const GeneratorState& state) { g_state = state; }

uint32_t Random::Next() {
  uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
  g_state.s0 = g_state.s1;
  g_state.s1 = g_state.s2;
  g_state.s2 = g_state.s3;
  g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
  return g_state.s3;
}

float Random::Value() {
  // 23 random bits over 2^23 - 1, so that both 0 and 1 are reachable exactly.
  return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
  float t = Value();
  if (t == 1.0f) return max;
  float r = min + (max - min) * t;
  // Rounding must not step outside the range.
  return min <= max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

int Random::Range(int min, int max) {
  if (max == min) return min;
  // The span is computed unsigned so that extreme bounds do not overflow.
  if (max > min) {
    uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    return static_cast<int>(static_cast<uint32_t>(min) + Next() % span);
  }
  uint32_t span = static_cast<uint32_t>(min) - static_cast<uint32_t>(max);
  return static_cast<int>(static_cast<uint32_t>(min) - Next() % span);
}

Vector3 Random::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float phi = Value() * 2.0f * Mathf::PI;
  float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

Vector3 Random::InsideUnitSphere() {
  // The cube root makes the density uniform over the volume.
  Vector3 dir = OnUnitSphere();
  return dir * std::cbrt(Value());
}

Vector2 Random::InsideUnitCircle() {
  float phi = Value() * 2.0f * Mathf::PI;
  float r = std::sqrt(Value());
  return {r * std::cos(phi), r * std::sin(phi)};
}

Quaternion Random::RotationUniform() {
  float u1 = Value();
  float u2 = Value() * 2.0f * Mathf::PI;
  float u3 = Value() * 2.0f * Mathf::PI;
  float a = std::sqrt(1.0f - u1);
  float b = std::sqrt(u1);
  return Quaternion::Normalize(
      {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace engine
