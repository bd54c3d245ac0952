/*
 * Checks the scalar maths helpers case by case: rounding, wrapping, angles, easing, damping,
 * powers of two, colour curves and noise. Most tests walk a table of inputs with hand-computed
 * results and print the failing inputs. The damping tests instead run a frame loop, carrying the
 * position and the velocity passed by reference from one call to the next. The noise tests pin
 * sample values, then a hash over the exact result bits, then range and continuity, so a change in
 * the noise arithmetic shows up even when it is too small to see.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

TEST(MathfTest, EpsilonIsTheSmallestPositiveFloat) {
  EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Half of the smallest denormal is a tie between 0 and that denormal, and rounding to even picks
  // 0.
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Deg2Rad * Mathf::Rad2Deg, 1.0f);
  EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
}

struct RoundCase {
  float in;
  int expected;
};

TEST(MathfTest, RoundToIntSendsHalvesToEven) {
  const RoundCase cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {-0.5f, 0},
                             {-1.5f, -2}, {-2.5f, -2}, {0.49f, 0}, {0.51f, 1},
                             {3.7f, 4},   {-3.7f, -4}, {0.0f, 0},  {1e9f, 1000000000}};
  for (const RoundCase& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.expected) << c.in;
    // Round(-0.5) is -0.0, which compares equal to the table's 0. Halves go to even because
    // nearbyint follows the current rounding mode, so these rows rely on the default mode.
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.expected)) << c.in;
  }
}

TEST(MathfTest, FloorAndCeilToIntRoundTowardsTheirSide) {
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  // std::ceil gives -0.0 here, and the cast to int turns it into plain 0.
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.01f), 3);
}

// Infinity and -1e20 meet the explicit limits before the cast, and NaN is caught first because it
// is not equal to itself.
TEST(MathfTest, ToIntSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, SignOfZeroIsOne) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // -0.0 >= 0.0 is true, so negative zero counts as non-negative too.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, MinMaxOverListsAndIntOverloads) {
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.5f}), 7.5f);
  EXPECT_EQ(Mathf::Min({4, 9, 2}), 2);
  EXPECT_EQ(Mathf::Max({4, 9, 2}), 9);
  // The element type is spelled out because a bare {} would be ambiguous between the float and int
  // list overloads.
  EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
  EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
  EXPECT_EQ(Mathf::Clamp(15, 0, 10), 10);
  EXPECT_EQ(Mathf::Clamp(-2.5f, -1.0f, 1.0f), -1.0f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
}

// One input row serves both functions; the two expected columns differ just where t leaves [0, 1].
struct LerpCase {
  float a, b, t, lerp, unclamped;
};

TEST(MathfTest, LerpClampsTAndLerpUnclampedDoesNot) {
  const LerpCase cases[] = {
      {0.0f, 10.0f, 0.5f, 5.0f, 5.0f},    {0.0f, 10.0f, 2.0f, 10.0f, 20.0f},
      {0.0f, 10.0f, -1.0f, 0.0f, -10.0f}, {5.0f, -5.0f, 0.25f, 2.5f, 2.5f},
      {5.0f, -5.0f, 1.5f, -5.0f, -10.0f},
  };
  for (const LerpCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.lerp) << c.a << ".." << c.b << " @ " << c.t;
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped);
  }
}

struct InverseLerpCase {
  float a, b, value, expected;
};

// A reversed range works without a special case: for 10..0 and value 2.5, (2.5 - 10) / (0 - 10) =
// 0.75. With a == b the result is 0 whatever the value, which avoids dividing by zero.
TEST(MathfTest, InverseLerpClampsAndIsZeroForAnEmptyRange) {
  const InverseLerpCase cases[] = {
      {0.0f, 10.0f, 5.0f, 0.5f},  {0.0f, 10.0f, 20.0f, 1.0f}, {0.0f, 10.0f, -3.0f, 0.0f},
      {10.0f, 0.0f, 2.5f, 0.75f}, {3.0f, 3.0f, 3.0f, 0.0f},   {3.0f, 3.0f, 100.0f, 0.0f},
  };
  for (const InverseLerpCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected)
        << c.a << ".." << c.b << " value " << c.value;
  }
}

// The meaning of b depends on the test: the length for Repeat and PingPong, the target angle for
// DeltaAngle.
struct BinaryCase {
  float a, b, expected;
};

// Flooring, unlike truncation, brings negatives into range: for -370 and 360 the floor of the
// quotient is -2, so -370 + 720 = 350. An input equal to the length wraps to 0.
TEST(MathfTest, RepeatWrapsNegativesIntoRange) {
  const BinaryCase cases[] = {{-1.0f, 3.0f, 2.0f}, {3.0f, 3.0f, 0.0f}, {7.5f, 2.5f, 0.0f},
                              {-0.5f, 1.0f, 0.5f}, {5.5f, 2.0f, 1.5f}, {-370.0f, 360.0f, 350.0f},
                              {0.0f, 4.0f, 0.0f},  {-4.0f, 4.0f, 0.0f}};
  for (const BinaryCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << "Repeat(" << c.a << ", " << c.b << ")";
  }
}

// The value is first wrapped over twice the length, then folded: for t = -1 and length 2,
// Repeat(-1, 4) = 3 and 2 - |3 - 2| = 1.
TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
  const BinaryCase cases[] = {{0.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 1.0f},  {3.0f, 2.0f, 1.0f},
                              {4.0f, 2.0f, 0.0f}, {-1.0f, 2.0f, 1.0f}, {2.0f, 2.0f, 2.0f}};
  for (const BinaryCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected)
        << "PingPong(" << c.a << ", " << c.b << ")";
  }
}

// A half turn comes out as +180 in either direction, since 360 is subtracted just from deltas
// strictly above 180. So 0 to -180 gives 180, while 0 to 181 gives -179.
TEST(MathfTest, DeltaAngleIsTheShortestWayInHalfOpenRange) {
  const BinaryCase cases[] = {
      {0.0f, 180.0f, 180.0f},  {180.0f, 0.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
      {0.0f, 540.0f, 180.0f},  {0.0f, 181.0f, -179.0f}, {0.0f, 190.0f, -170.0f},
      {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {720.0f, 45.0f, 45.0f},
      {-90.0f, 90.0f, 180.0f},
  };
  for (const BinaryCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected)
        << "DeltaAngle(" << c.a << ", " << c.b << ")";
  }
  for (float current = -720.0f; current <= 720.0f; current += 37.3f) {
    for (float target = -720.0f; target <= 720.0f; target += 41.9f) {
      float d = Mathf::DeltaAngle(current, target);
      EXPECT_GT(d, -180.0f);
      EXPECT_LE(d, 180.0f);
    }
  }
}

struct TernaryCase {
  float a, b, t, expected;
};

// The result is not wrapped back into one turn: 350 to 10 has a delta of 20, so halfway is 360
// rather than 0, and 0 to 270 passes through -45.
TEST(MathfTest, LerpAngleTakesTheShortWayAndClamps) {
  const TernaryCase cases[] = {{350.0f, 10.0f, 0.5f, 360.0f},
                               {10.0f, 350.0f, 0.5f, 0.0f},
                               {0.0f, 90.0f, 2.0f, 90.0f},
                               {0.0f, 90.0f, -1.0f, 0.0f},
                               {0.0f, 270.0f, 0.5f, -45.0f}};
  for (const TernaryCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, c.t), c.expected)
        << "LerpAngle(" << c.a << ", " << c.b << ", " << c.t << ")";
  }
}

// A negative step moves away from the target: from 0 towards 10 with -1, the distance check fails
// and the result is -1.
TEST(MathfTest, MoveTowardsStepsWithoutPassingTheTarget) {
  const TernaryCase cases[] = {{0.0f, 10.0f, 3.0f, 3.0f},
                               {0.0f, 10.0f, 20.0f, 10.0f},
                               {10.0f, 0.0f, 3.0f, 7.0f},
                               {0.0f, 10.0f, -1.0f, -1.0f},
                               {4.0f, 4.0f, 1.0f, 4.0f}};
  for (const TernaryCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.t), c.expected)
        << "MoveTowards(" << c.a << ", " << c.b << ", " << c.t << ")";
  }
}

// Within reach, the target is returned as given: 350 to 10 with step 30 yields 10, not 370. Out of
// reach, the step runs towards current + delta, so the result may lie outside one turn.
TEST(MathfTest, MoveTowardsAngleGoesTheShortWay) {
  const TernaryCase cases[] = {{350.0f, 10.0f, 5.0f, 355.0f},
                               {350.0f, 10.0f, 30.0f, 10.0f},
                               {10.0f, 350.0f, 5.0f, 5.0f},
                               {0.0f, 90.0f, 10.0f, 10.0f}};
  for (const TernaryCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(c.a, c.b, c.t), c.expected)
        << "MoveTowardsAngle(" << c.a << ", " << c.b << ", " << c.t << ")";
  }
}

// At t = 0.25 the curve gives -2 * 0.015625 + 3 * 0.0625 = 0.15625.
TEST(MathfTest, SmoothStepEasesAndClamps) {
  const TernaryCase cases[] = {{0.0f, 1.0f, 0.0f, 0.0f},        {0.0f, 1.0f, 1.0f, 1.0f},
                               {0.0f, 1.0f, 0.5f, 0.5f},        {0.0f, 1.0f, 0.25f, 0.15625f},
                               {10.0f, 20.0f, 0.75f, 18.4375f}, {10.0f, 20.0f, 2.0f, 20.0f},
                               {10.0f, 20.0f, -1.0f, 10.0f}};
  for (const TernaryCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(c.a, c.b, c.t), c.expected)
        << "SmoothStep(" << c.a << ", " << c.b << ", " << c.t << ")";
  }
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  for (float target : {10.0f, -10.0f}) {
    float current = 0.0f;
    float velocity = 0.0f;
    float previous = current;
    for (int frame = 0; frame < 600; ++frame) {
      current = Mathf::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
      // Monotonic towards the target and never past it.
      EXPECT_GE((current - previous) * target, 0.0f) << "frame " << frame;
      // Multiplying by the sign folds both directions onto the same upper bound of 10.
      EXPECT_LE(current * Mathf::Sign(target), 10.0f) << "frame " << frame;
      previous = current;
    }
    EXPECT_NEAR(current, target, 1e-3f);
  }
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
  float current = 0.0f;
  float velocity = 0.0f;
  const float max_speed = 10.0f;
  const float dt = 1.0f / 60.0f;
  for (int frame = 1; frame <= 120; ++frame) {
    // The distance the spring sees is clamped to max_speed * smooth_time = 1 unit, however far
    // away the target is. The 120 frames cover 2 seconds, so at most 20 units can be travelled,
    // and the last check asks for more than 16.
    current = Mathf::SmoothDamp(current, 1000.0f, velocity, 0.1f, max_speed, dt);
    EXPECT_LE(current, max_speed * dt * frame + 1e-3f) << "frame " << frame;
  }
  // It does reach full speed.
  EXPECT_GT(current, 0.8f * max_speed * 2.0f);
}

TEST(MathfTest, SmoothDampSnapsToTargetWhenAStepWouldPassIt) {
  // Moving fast towards a close target: the raw step would land far past it.
  float velocity = 100.0f;
  // Here omega is 2 and the decay factor about 0.819, so the raw step would be 1 + (-1 + 9.8) *
  // 0.819, about 8.2. That is past 1, so the snap applies and the velocity is cleared.
  float out = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
  EXPECT_EQ(out, 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampWithZeroDeltaTimeStaysFinite) {
  float velocity = 2.0f;
  // With no time elapsed the decay factor is 1 and the velocity term 0, so position and velocity
  // both come back unchanged.
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 5.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(velocity, 2.0f);
  // At the target the guard fires; its velocity must not become 0 / 0.
  velocity = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampAngleGoesTheShortWay) {
  float current = 350.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    float next = Mathf::SmoothDampAngle(current, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_GE(next, current);
    current = next;
  }
  // The angle climbs from 350 towards 370 without wrapping, so it must be brought into one turn
  // before it is compared with 10.
  EXPECT_NEAR(Mathf::Repeat(current, 360.0f), 10.0f, 1e-3f);
}

// The tolerance scales with the larger magnitude: at 1e6 it is about 1, so a gap of 0.5 passes.
// Near zero it bottoms out at eight denormals, about 1.1e-44, which admits 1e-45 but not 1e-40.
TEST(MathfTest, Approximately) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
  EXPECT_TRUE(Mathf::Approximately(-2.0f, -2.0f));
}

struct IntCase {
  int in;
  int expected;
};

// Subtracting 1 before the bits are smeared keeps exact powers in place: 256 becomes 255, then 256
// again, while 139 becomes 138, 255 and then 256.
TEST(MathfTest, PowersOfTwo) {
  const IntCase next[] = {{0, 0}, {-5, 0},    {1, 1},     {2, 2},     {3, 4},
                          {7, 8}, {139, 256}, {256, 256}, {257, 512}, {1 << 30, 1 << 30}};
  for (const IntCase& c : next) EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.expected) << c.in;

  // Ties go up.
  const IntCase closest[] = {{1, 1}, {3, 4}, {5, 4}, {6, 8}, {33, 32}, {100, 128}, {0, 0}};
  // 6 is 2 away from both 4 and 8 and goes to 8; 5 is nearer to 4.
  for (const IntCase& c : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.expected) << c.in;

  // Zero would pass the bit test, as 0 & -1 is 0, so it is the value > 0 check that rejects it.
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
}

TEST(MathfTest, GammaCurveKeepsSignAndPassesValuesBeyondAbsmax) {
  EXPECT_FLOAT_EQ(Mathf::Gamma(0.5f, 1.0f, 2.0f), 0.25f);
  EXPECT_FLOAT_EQ(Mathf::Gamma(-0.5f, 1.0f, 2.0f), -0.25f);
  // The value is normalised first: (5 / 10)^2 * 10 = 2.5.
  EXPECT_FLOAT_EQ(Mathf::Gamma(5.0f, 10.0f, 2.0f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Gamma(3.0f, 2.0f, 2.0f), 3.0f);
}

TEST(MathfTest, SrgbTransferRoundTrips) {
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
  EXPECT_NEAR(Mathf::LinearToGammaSpace(0.214041f), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
  // The sweep covers both pieces of the curve: the linear part up to 0.04045 and the power part
  // above it.
  for (float v = 0.0f; v <= 1.0f; v += 0.01f) {
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
  }
}

TEST(MathfTest, PerlinNoiseIsDeterministic) {
  // Pinned values: a change here changes every procedural pattern in the game.
  struct Sample {
    float x, y, expected;
  };
  // These values depend on the permutation's seed, the gradient table, the fade curve and the
  // final scaling. The comparison allows a few units in the last place; the hash test below allows
  // none.
  const Sample samples[] = {
      {0.3f, 0.7f, 0.421421289f},
      {12.25f, -3.5f, 0.449815929f},
      {-100.1f, 42.42f, 0.243456423f},
      {1000.5f, 2000.75f, 0.362501442f},
  };
  for (const Sample& s : samples) {
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(s.x, s.y), s.expected) << s.x << ", " << s.y;
    EXPECT_EQ(Mathf::PerlinNoise(s.x, s.y), Mathf::PerlinNoise(s.x, s.y));
  }
}

// The exact bits over a wide spread of points: fractional and on the lattice, negative, near
// and beyond the lattice's wrap, far from the origin where a float has no fraction left. Any
// faster noise must leave every one of them as it is.
TEST(MathfTest, PerlinNoiseKeepsItsExactBits) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a over the result bits
  // The hash depends on the order of the samples, so adding, dropping or reordering points changes
  // the expected value even if the noise is untouched.
  auto add = [&hash](float x, float y) {
    float n = Mathf::PerlinNoise(x, y);
    uint32_t bits = 0;
    // Copying the bytes reads the float's bit pattern without breaking the aliasing rules.
    std::memcpy(&bits, &n, sizeof bits);
    hash = (hash ^ bits) * 1099511628211ull;
  };
  for (int i = -300; i < 300; ++i) {
    for (int j = -300; j < 300; ++j) add(i * 0.0731f + 0.013f, j * 0.1193f - 0.007f);
  }
  // Both floor paths are exercised: 2.1e9 is still below 2^31 and takes the integer conversion,
  // while -3e9 and beyond use fmod. -256.25 truncates to -256, is corrected to -257 and lands in
  // cell 255. At 255.5 the neighbouring cell is 256, which the doubled permutation table serves
  // without wrapping.
  const float far[] = {0.0f,     -0.0f,    1e-40f,   0.999999f, 255.5f,  256.0f,  -256.25f,
                       511.9f,   65536.7f, -999999.5f, 3e7f,    -8.5e8f, 2.1e9f,  -3e9f,
                       1e12f,    -1e20f,   3e38f,    -3.4e38f};
  for (float x : far) {
    for (float y : far) add(x, y);
  }
  EXPECT_EQ(hash, 0xa0d6329d767e7154ull) << std::hex << hash;
}

TEST(MathfTest, PerlinNoiseStaysInUnitRangeAndVariesSmoothly) {
  // The extremes start at the opposite ends of the range, so samples pull them apart.
  float lo = 1.0f;
  float hi = 0.0f;
  for (int i = -200; i < 200; ++i) {
    for (int j = -200; j < 200; ++j) {
      float x = i * 0.173f;
      float y = j * 0.131f;
      float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f) << x << ", " << y;
      ASSERT_LE(n, 1.0f) << x << ", " << y;
      lo = Mathf::Min(lo, n);
      hi = Mathf::Max(hi, n);
      // A small step never jumps (gradient noise is continuous).
      ASSERT_LT(Mathf::Abs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f);
    }
  }
  // A constant 0.5 would pass the range and step checks above; these two bounds require real
  // variation.
  EXPECT_LT(lo, 0.2f);
  EXPECT_GT(hi, 0.8f);
  // Zero on the lattice.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
}

}  // namespace
}  // namespace engine
