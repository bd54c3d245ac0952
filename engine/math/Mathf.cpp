#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

float Mathf::Min(std::initializer_list<float> values) {
  if (values.size() == 0) return 0.0f;
  float result = *values.begin();
  for (float v : values) result = Min(result, v);
  return result;
}

int Mathf::Min(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int result = *values.begin();
  for (int v : values) result = Min(result, v);
  return result;
}

float Mathf::Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0.0f;
  float result = *values.begin();
  for (float v : values) result = Max(result, v);
  return result;
}

int Mathf::Max(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int result = *values.begin();
  for (int v : values) result = Max(result, v);
  return result;
}

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float max_delta) {
  if (Abs(target - current) <= max_delta) return target;
  return current + Sign(target - current) * max_delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float max_delta) {
  float delta = DeltaAngle(current, target);
  if (-max_delta < delta && delta < max_delta) return target;
  return MoveTowards(current, current + delta, max_delta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& current_velocity, float smooth_time,
                        float max_speed, float delta_time) {
  smooth_time = Max(0.0001f, smooth_time);
  float omega = 2.0f / smooth_time;
  float x = omega * delta_time;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original_to = target;

  float max_change = max_speed * smooth_time;
  change = Clamp(change, -max_change, max_change);
  target = current - change;

  float temp = (current_velocity + omega * change) * delta_time;
  current_velocity = (current_velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;

  // Never pass the target: snap to it and stop.
  if ((original_to - current > 0.0f) == (output > original_to)) {
    output = original_to;
    // (output - original_to) / delta_time, which is 0 and must not become NaN when dt is 0.
    current_velocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& current_velocity,
                             float smooth_time, float max_speed, float delta_time) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, current_velocity, smooth_time, max_speed, delta_time);
}

float Mathf::Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

namespace {

constexpr uint32_t kMaxPowerOfTwo = 1u << 30;

uint32_t NextPowerOfTwoBits(uint32_t v) {
  v -= 1;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return v + 1;
}

}  // namespace

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  if (static_cast<uint32_t>(value) >= kMaxPowerOfTwo) return static_cast<int>(kMaxPowerOfTwo);
  return static_cast<int>(NextPowerOfTwoBits(static_cast<uint32_t>(value)));
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  if (static_cast<uint32_t>(value) >= kMaxPowerOfTwo) return static_cast<int>(kMaxPowerOfTwo);
  int next = NextPowerOfTwo(value);
  int prev = next >> 1;
  return (value - prev < next - value) ? prev : next;
}

bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

float Mathf::Gamma(float value, float absmax, float gamma) {
  bool negative = value < 0.0f;
  float absval = Abs(value);
  if (absval > absmax) return negative ? -absval : absval;
  float result = Pow(absval / absmax, gamma) * absmax;
  return negative ? -result : result;
}

float Mathf::GammaToLinearSpace(float value) {
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
  if (value <= 0.0f) return 0.0f;
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

namespace {

// The noise lattice's permutation, shuffled at compile time by a fixed-seed generator so the
// noise is the same on every run and platform.
constexpr std::array<uint8_t, 512> MakePermutation() {
  std::array<uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
  uint32_t state = 0x2545F491u;
  for (int i = 255; i > 0; --i) {
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    int j = static_cast<int>(state % static_cast<uint32_t>(i + 1));
    uint8_t tmp = p[i];
    p[i] = p[j];
    p[j] = tmp;
  }
  std::array<uint8_t, 512> doubled{};
  for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<uint8_t, 512> kPermutation = MakePermutation();

// Eight directions, all of length sqrt(2), so the raw noise stays within [-1, 1]. As a table of
// (x, y) factors rather than a branch: the hash picks one at random, which a branch mispredicts.
// A factor of 1 or 0 leaves the product exact, so each sum is the one the direction names.
constexpr double kAxis = 1.4142135623730951;
constexpr double kGradientX[8] = {1.0, -1.0, 1.0, -1.0, kAxis, -kAxis, 0.0, 0.0};
constexpr double kGradientY[8] = {1.0, 1.0, -1.0, -1.0, 0.0, 0.0, kAxis, -kAxis};

double Gradient(int hash, double x, double y) {
  return kGradientX[hash & 7] * x + kGradientY[hash & 7] * y;
}

double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double LerpD(double a, double b, double t) { return a + (b - a) * t; }

// Beyond the integer range a float has no fraction left; the remainder is exact.
double FarFloorAndIndex(double value, int& index) {
  double floored = std::floor(value);
  double m = std::fmod(floored, 256.0);
  if (m < 0.0) m += 256.0;
  index = static_cast<int>(m) & 255;
  return floored;
}

// Floor of the coordinate and its lattice cell index modulo 256, safe for any finite value. In
// the usual range the integer conversion gives both exactly, without a library call.
inline double FloorAndIndex(double value, int& index) {
  constexpr double kIntegerRange = 2147483648.0;  // 2^31
  if (!(value > -kIntegerRange && value < kIntegerRange)) return FarFloorAndIndex(value, index);
  int64_t whole = static_cast<int64_t>(value);  // truncated towards zero
  if (static_cast<double>(whole) > value) --whole;
  index = static_cast<int>(whole & 255);
  return static_cast<double>(whole);
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  int xi = 0;
  int yi = 0;
  double fx = FloorAndIndex(static_cast<double>(x), xi);
  double fy = FloorAndIndex(static_cast<double>(y), yi);
  double dx = static_cast<double>(x) - fx;
  double dy = static_cast<double>(y) - fy;
  double u = Fade(dx);
  double v = Fade(dy);

  const auto& p = kPermutation;
  int aa = p[p[xi] + yi];
  int ab = p[p[xi] + yi + 1];
  int ba = p[p[xi + 1] + yi];
  int bb = p[p[xi + 1] + yi + 1];

  double n = LerpD(LerpD(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0, dy), u),
                   LerpD(Gradient(ab, dx, dy - 1.0), Gradient(bb, dx - 1.0, dy - 1.0), u), v);
  return static_cast<float>(0.5 * (n + 1.0));
}

}  // namespace engine
