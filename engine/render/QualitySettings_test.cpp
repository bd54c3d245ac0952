/*
 * Checks that valid quality values are stored and that others leave the old ones in place with an
 * error each.
 */
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class QualitySettingsTest : public testing::EngineTest {};

TEST_F(QualitySettingsTest, ValuesOutsideTheirSetsAreRefused) {
  EXPECT_EQ(QualitySettings::VSyncCount(), 1);
  EXPECT_EQ(QualitySettings::AntiAliasing(), 0);
  struct Case {
    int vsync, samples;
    bool valid;
  } cases[] = {{2, 4, true}, {0, 8, true}, {5, 3, false}, {-1, 1, false}};
  // An invalid case expects two errors, one per setter. After {0, 8} is stored, the refused 5 and
  // 3 leave 0 and 8, so neither comparison matches. The log is cleared first so that each case
  // counts only its own errors.
  for (const Case& c : cases) {
    Logged().Clear();
    QualitySettings::SetVSyncCount(c.vsync);
    QualitySettings::SetAntiAliasing(c.samples);
    EXPECT_EQ(QualitySettings::VSyncCount() == c.vsync, c.valid) << c.vsync;
    EXPECT_EQ(QualitySettings::AntiAliasing() == c.samples, c.valid) << c.samples;
    EXPECT_EQ(Logged().Count(LogLevel::kError), c.valid ? 0 : 2);
  }
  QualitySettings::SetActiveColorSpace(ColorSpace::kLinear);
  EXPECT_EQ(QualitySettings::ActiveColorSpace(), ColorSpace::kLinear);
}

}  // namespace
}  // namespace engine
