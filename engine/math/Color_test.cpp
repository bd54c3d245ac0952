/*
 * Exercises both colour types: channel order, approximate equality, blending, and conversions
 * between RGB, HSV, linear, gamma and bytes. Float results are mostly compared through ColorNear,
 * whose tolerance absorbs conversion error, while byte results must match exactly. Round trips
 * complement the tables of known values.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine {
namespace {

::testing::AssertionResult ColorNear(const Color& a, const Color& b, float tolerance = 1e-5f) {
  // Alpha is compared too, so a conversion that loses it fails.
  for (int i = 0; i < 4; ++i) {
    if (Mathf::Abs(a[i] - b[i]) > tolerance) {
      return ::testing::AssertionFailure() << a << " vs " << b;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ColorTest, ConstantsAndChannels) {
  EXPECT_EQ(Color::Yellow(), Color(1.0f, 0.921568632f, 0.0156862754f, 1.0f));
  EXPECT_EQ(Color::Grey(), Color::Gray());
  EXPECT_EQ(Color::Clear().a, 0.0f);
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_FLOAT_EQ(Color(1, 1, 1).Grayscale(), 1.0f);
  EXPECT_FLOAT_EQ(Color(0, 1, 0).Grayscale(), 0.587f);
  EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f).MaxColorComponent(), 0.9f);
  EXPECT_EQ(Color(1, 2, 3, 4) * Color(2, 2, 2, 0.5f), Color(2, 4, 6, 2));
  EXPECT_EQ(Color(1, 2, 3, 4).ToString(), "RGBA(1.000, 2.000, 3.000, 4.000)");
}

// A difference of about 0.000009 in one channel still counts as equal, but 0.00002 does not.
TEST(ColorTest, EqualityIsApproximateLikeVector4) {
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.500009f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.50002f, 0.5f, 0.5f, 1));
}

TEST(ColorTest, LerpClamps) {
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
  // All four channels extrapolate, alpha included, so t = 2 from clear to white gives 2
  // everywhere.
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color::White(), 2.0f), Color(2, 2, 2, 2));
}

TEST(ColorTest, HsvConversions) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // The primaries and magenta reach each branch of the hue calculation, including the negative
  // wrap; grey and black cover zero delta and zero maximum.
  const Case cases[] = {
      {Color::Red(), 0.0f, 1.0f, 1.0f},
      {Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f},
      {Color::Magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {Color(1.0f, 0.5f, 0.0f), 1.0f / 12.0f, 1.0f, 1.0f},
      {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
      {Color::Gray(), 0.0f, 0.0f, 0.5f},
      {Color::Black(), 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb;
    EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb;
    EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb;
    EXPECT_TRUE(ColorNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb));
  }
  // The grid covers many channel orderings and ties, checking that hue stays below 1 and that
  // converting back restores the colour.
  for (float r = 0.0f; r <= 1.0f; r += 0.1f) {
    for (float g = 0.0f; g <= 1.0f; g += 0.1f) {
      for (float b = 0.0f; b <= 1.0f; b += 0.1f) {
        float h, s, v;
        Color::RGBToHSV(Color(r, g, b), h, s, v);
        ASSERT_GE(h, 0.0f);
        ASSERT_LT(h, 1.0f);
        ASSERT_TRUE(ColorNear(Color::HSVToRGB(h, s, v), Color(r, g, b)));
      }
    }
  }
  // With zero saturation the value goes straight to the channels, so 2 survives by default and
  // becomes 1 when hdr is false.
  EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f), Color(2, 2, 2, 1));
  EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::White());
  // Hue 1 is a full turn and lands back on red.
  EXPECT_TRUE(ColorNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red()));
}

TEST(ColorTest, LinearAndGammaKeepAlpha) {
  Color c(0.5f, 1.0f, 0.0f, 0.5f);
  EXPECT_TRUE(ColorNear(c.Linear(), Color(0.214041f, 1.0f, 0.0f, 0.5f)));
  EXPECT_TRUE(ColorNear(c.Linear().Gamma(), c));
}

TEST(Color32Test, ConversionFromColorRoundsAndClamps) {
  struct Case {
    float channel;
    int expected;
  };
  // 0.998 scales to 254.49 and rounds down to 254; values outside 0..1 are clamped before scaling.
  const Case cases[] = {{0.0f, 0},  {1.0f, 255},   {0.5f, 128},  // 127.5, half to even
                        {0.2f, 51}, {0.998f, 254}, {1.2f, 255}, {-0.1f, 0}};
  for (const Case& c : cases) {
    Color32 c32(Color(c.channel, 0, 0, c.channel));
    EXPECT_EQ(c32.r, c.expected) << c.channel;
    EXPECT_EQ(c32.a, c.expected) << c.channel;
  }
}

TEST(Color32Test, ConversionToColorDividesAndRoundTrips) {
  Color c = static_cast<Color>(Color32(255, 128, 0, 51));
  EXPECT_TRUE(ColorNear(c, Color(1.0f, 128.0f / 255.0f, 0.0f, 0.2f)));
  // Each byte value must survive division by 255 and back, which depends on rounding: truncation
  // could lose one when the product falls just below a whole number.
  for (int v = 0; v < 256; ++v) {
    Color32 original(static_cast<uint8_t>(v), 0, static_cast<uint8_t>(255 - v), 255);
    EXPECT_EQ(Color32(static_cast<Color>(original)), original) << v;
  }
}

TEST(Color32Test, LerpTruncatesAndClamps) {
  const Color32 black(0, 0, 0, 255), white(255, 255, 255, 255);
  // 127.5 truncates to 127 here, although converting a 0.5 channel gives 128.
  EXPECT_EQ(Color32::Lerp(black, white, 0.5f), Color32(127, 127, 127, 255));
  EXPECT_EQ(Color32::Lerp(black, white, 2.0f), white);
  EXPECT_EQ(Color32::Lerp(white, black, 0.25f), Color32(191, 191, 191, 255));
  // Unclamped t gives 100 + 100 * 2 = 300, limited to 255; with -2 it gives -100, limited to 0.
  EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 0, 0, 0), Color32(200, 0, 0, 0), 2.0f).r, 255);
  EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 0, 0, 0), Color32(200, 0, 0, 0), -2.0f).r, 0);
}

}  // namespace
}  // namespace engine
