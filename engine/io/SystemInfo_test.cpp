/*
 * Checks that a profile replaces the graphics report as a whole, and that its refused formats and
 * corrected render target count show through the getters.
 */
#include "engine/io/SystemInfo.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class SystemInfoTest : public testing::EngineTest {};

TEST_F(SystemInfoTest, TestsSetTheGraphicsProfileWhole) {
  EXPECT_TRUE(SystemInfo::SupportsImageEffects());
  // Before any set, the default profile refuses no format.
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(1));
  GraphicsProfile profile;
  profile.device_vendor = "Imagination";
  profile.device_version = "Metal";
  profile.supports_image_effects = false;
  profile.supported_render_target_count = 0;
  profile.unsupported_render_texture_formats = {1};
  SystemInfo::SetGraphics(profile);
  EXPECT_EQ(SystemInfo::GraphicsDeviceVendor(), "Imagination");
  EXPECT_EQ(SystemInfo::GraphicsDeviceVersion(), "Metal");
  EXPECT_FALSE(SystemInfo::SupportsImageEffects());
  EXPECT_EQ(SystemInfo::SupportedRenderTargetCount(), 1);
  EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(1));
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(0));
  // The one error comes from the render target count of 0, which SetGraphics logs and raises to 1.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

}  // namespace
}  // namespace engine
