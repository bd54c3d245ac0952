#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine-wide random generator (xorshift128), behind a static facade. Sequences from a seed
// are the same on every platform. It starts from a fixed seed, so a run is reproducible unless
// the application reseeds it. Not thread-safe: use it from the main thread.
class Random {
 public:
  // The generator's full state, to save and restore a sequence.
  struct GeneratorState {
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    uint32_t s3 = 0;
    friend bool operator==(const GeneratorState&, const GeneratorState&) = default;
  };

  static constexpr int kDefaultSeed = 12345;

  Random() = delete;

  static void InitState(int seed);
  static GeneratorState State();
  static void SetState(const GeneratorState& state);

  // In [0, 1], both ends included.
  static float Value();
  // In [min, max], both ends included (either order).
  static float Range(float min, float max);
  // In [min, max) when max > min, in (max, min] when max < min, and min when they are equal.
  static int Range(int min, int max);

  static Vector3 InsideUnitSphere();
  static Vector2 InsideUnitCircle();
  static Vector3 OnUnitSphere();
  // Uniformly distributed over all rotations.
  static Quaternion RotationUniform();
  static Quaternion Rotation() { return RotationUniform(); }

 private:
  static uint32_t Next();
};

}  // namespace engine
