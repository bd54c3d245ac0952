/*
 * Checks the random generator for repeatable sequences, exact range ends and the shape of its
 * geometric samples. The generator is one global state, so every test seeds it or sets the state
 * before drawing and does not depend on test order. Statistical checks use fixed seeds, which
 * makes their outcome repeatable.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/math/Near_test.h"

namespace engine {
namespace {

std::vector<float> Draw(int count) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) out.push_back(Random::Value());
  return out;
}

TEST(RandomTest, SeededSequencesAreReproducible) {
  Random::InitState(99);
  std::vector<float> first = Draw(50);
  Random::InitState(99);
  EXPECT_EQ(Draw(50), first);
  Random::InitState(100);
  EXPECT_NE(Draw(50), first);
}

// Changing the seeding, the shifts or the number of draws per call breaks these values, and with
// them any sequence that relies on a seed.
TEST(RandomTest, SequencesArePinnedAcrossPlatforms) {
  Random::InitState(2024);
  EXPECT_EQ(Random::Range(0, 1000000), 636429);
  EXPECT_EQ(Random::Range(0, 1000000), 479784);
  EXPECT_EQ(Random::Range(0, 1000000), 740144);
  Random::InitState(2024);
  EXPECT_EQ(Random::Value(), 0.143769875f);
  EXPECT_EQ(Random::Value(), 0.201436073f);
}

TEST(RandomTest, StateSavesAndRestoresASequence) {
  Random::InitState(5);
  // Moves off the freshly seeded state, so that a restore which merely reseeded would fail.
  Draw(3);
  Random::GeneratorState saved = Random::State();
  std::vector<float> next = Draw(10);
  Random::SetState(saved);
  EXPECT_EQ(Random::State(), saved);
  EXPECT_EQ(Draw(10), next);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  // States whose next output has all 23 low bits set (Value 1) or clear (Value 0).
  Random::SetState({0, 0, 0, 0x7FFFF0u});
  // With s0 zero the next output is s3 ^ (s3 >> 19): 0x7FFFF0 ^ 0xF = 0x7FFFFF, which divides to
  // exactly 1.
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
  Random::SetState({0, 0, 0, 0x7FFFF0u});
  EXPECT_EQ(Random::Value(), 1.0f);
  Random::SetState({0, 1, 1, 0});
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
  // Reversed bounds: still between them.
  Random::SetState({0, 0, 0, 0x7FFFF0u});
  // The second argument is returned when Value is 1, even if it is the smaller bound.
  EXPECT_EQ(Random::Range(5.0f, 2.0f), 2.0f);

  Random::InitState(11);
  for (int i = 0; i < 10000; ++i) {
    float v = Random::Range(-3.0f, 7.0f);
    ASSERT_GE(v, -3.0f);
    ASSERT_LE(v, 7.0f);
  }
  EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, IntRangeExcludesTheTop) {
  struct Case {
    int min, max;
    std::set<int> values;
  };
  const Case cases[] = {
      {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}},
      {5, 5, {5}},       {5, 2, {3, 4, 5}},  // reversed: (max, min]
      {7, 8, {7}},
  };
  Random::InitState(3);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(seen, c.values) << c.min << ".." << c.max;
  }
  // The full int range must not overflow.
  for (int i = 0; i < 100; ++i) {
    // The unsigned span is 2^32 - 1, so the largest offset is 2^32 - 2 and the highest result is
    // INT_MAX - 1.
    int v = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, GeometricSamplesLieWhereTheySay) {
  Random::InitState(17);
  Vector3 sum;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    Vector3 on = Random::OnUnitSphere();
    ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f);
    // The mean of 20000 independent unit vectors has a typical length near 0.007, well under the
    // bound.
    sum += on;
    ASSERT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
    ASSERT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
    Quaternion q = Random::RotationUniform();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // Unbiased: the mean direction is near the centre.
  EXPECT_LT((sum / static_cast<float>(n)).Magnitude(), 0.03f);
}

TEST(RandomTest, InsideUnitSphereFillsTheVolumeUniformly) {
  Random::InitState(23);
  int inner = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    // The radius is a cube root, so it falls below 0.5 when the drawn value is below 0.125.
    if (Random::InsideUnitSphere().Magnitude() < 0.5f) ++inner;
  }
  // The inner half-radius ball holds 1/8 of the volume.
  EXPECT_NEAR(inner / static_cast<float>(n), 0.125f, 0.01f);
}

}  // namespace
}  // namespace engine
