// Device detection, the device row and preferences over the record, and applying it.
#include "game/rendering/GraphicsQualitySettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineTest.h"
#include "game/platform/BundleManager.h"
#include "game/playeraids/GogglesController.h"
#include "game/rendering/DeviceTierTable.h"
#include "game/rendering/SimpleDofCircleEffect.h"

namespace cindral {
namespace {

using Prefs = GraphicsQualitySettings;

// The tests drive the static settings class through the state of the fixture's World, so replacing
// the World is what clears the record, the table and the applied flag.
class GraphicsQualitySettingsTest : public engine::testing::EngineTest {
 protected:
  // A new World is a new run: nothing detected, nothing applied.
  void NewRun(const std::function<void(engine::WorldSettings&)>& configure) {
    // The settings are copied out before the reset destroys the World they come from.
    engine::WorldSettings settings = GetWorld().Settings();
    world_.reset();
    configure(settings);
    world_ = std::make_unique<engine::World>(settings);
  }

  // Puts a device table with one row for this model into the cache.
  void CacheRow(const std::function<void(DeviceTierEntry&)>& fill) {
    DeviceTierEntry row;
    row.model = engine::SystemInfo::DeviceModel();
    row.settings = GraphicsSettingsData();
    fill(row);
    // The table is loaded once per World, so this has to run before the first Current call. On
    // failure the assertion ends only this helper, not the calling test.
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(DeviceTierTable().FilePath(),
                                                  DeviceTierTable::Write({row})));
  }
};

// Follows each device profile from detection to the engine, checking the record first and then
// what Apply pushed.
TEST_F(GraphicsQualitySettingsTest, DetectsAndAppliesOverDeviceProfiles) {
  struct Case {
    const char* what;
    int width, height;
    float dpi;
    bool depth_textures;
    const char* api;
    bool phone;
    DepthOfFieldLevel dof;
    bool metal;
    int overlay_mode;
    int dof_mode;
  };
  // The boundary rows use a height of one pixel so that the width alone decides: 7001 / 1000 is
  // 7.001, which the strict comparison rejects, and 70009 / 10000 is 7.0009, which it accepts. The
  // 1334x750 rows at 326 dpi come to about 4.69 inches.
  const Case cases[] = {
      {"a tablet", 2048, 1536, 264.0f, true, "OpenGL ES 3.0", false, DepthOfFieldLevel::kLow,
       false, 1, 1},
      {"diagonal 7.001 is not a phone", 7001, 1, 1000.0f, true, "OpenGL ES 3.0", false,
       DepthOfFieldLevel::kLow, false, 1, 1},
      {"diagonal 7.0009 is a phone", 70009, 1, 10000.0f, true, "OpenGL ES 3.0", true,
       DepthOfFieldLevel::kLow, false, 1, 1},
      {"dpi 0: an infinite diagonal", 1334, 750, 0.0f, true, "OpenGL ES 3.0", false,
       DepthOfFieldLevel::kLow, false, 1, 1},
      {"no depth textures", 2048, 1536, 264.0f, false, "OpenGL ES 3.0", false,
       DepthOfFieldLevel::kOff, false, 0, 1},
      {"the Metal API", 1334, 750, 326.0f, true, "Metal", true, DepthOfFieldLevel::kLow, true, 2,
       1},
      {"Metal only as a prefix", 1334, 750, 326.0f, true, "OpenGL ES Metal", true,
       DepthOfFieldLevel::kLow, false, 1, 1},
  };
  for (const Case& c : cases) {
    NewRun([&](engine::WorldSettings& s) {
      s.screen_width = c.width;
      s.screen_height = c.height;
      s.screen_dpi = c.dpi;
    });
    engine::GraphicsProfile profile = engine::SystemInfo::Graphics();
    profile.device_version = c.api;
    if (!c.depth_textures) profile.unsupported_render_texture_formats = {1};
    // Has to be in place before the first Current, because detection reads the profile once and
    // keeps the result in the record.
    engine::SystemInfo::SetGraphics(profile);

    const GraphicsSettingsData& record = Prefs::Current();
    EXPECT_EQ(record.is_phone, c.phone) << c.what;
    EXPECT_EQ(record.depth_of_field_level, c.dof) << c.what;
    EXPECT_EQ(record.use_metal, c.metal) << c.what;
    EXPECT_EQ(record.zoom_effect_allowed, c.metal) << c.what;
    EXPECT_EQ(record.fog_effect_allowed, c.metal) << c.what;
    EXPECT_EQ(record.heat_haze_effect_allowed, c.metal) << c.what;
    EXPECT_EQ(record.shader_lod, 600) << c.what;
    EXPECT_EQ(record.render_width, c.width) << c.what;
    EXPECT_EQ(record.render_height, c.height) << c.what;
    EXPECT_TRUE(record.single_area_asset_folder) << c.what;
    EXPECT_FALSE(record.low_end || record.high_frame_rate || record.clear_shader_cache)
        << c.what;

    // Apply writes only 0 or 1 here, so starting from 7 shows that the mode checked below was set
    // by Apply.
    SimpleDofCircleEffect::SetMode(7);
    Prefs::Apply();
    EXPECT_EQ(GogglesController::OverlayMode(), c.overlay_mode) << c.what;
    EXPECT_EQ(SimpleDofCircleEffect::Mode(), c.dof_mode) << c.what;
    EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 600) << c.what;
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 2) << c.what;
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30) << c.what;
    EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 0) << c.what;
    EXPECT_TRUE(BundleManager::IsHdVariant()) << c.what;
  }
}

// Edits the record by hand instead of through a table row. The edits last because Apply finds an
// existing record and does not detect again.
TEST_F(GraphicsQualitySettingsTest, FrameRateResolutionAndTheApplyOnce) {
  GraphicsSettingsData& record = Prefs::Current();
  EXPECT_FLOAT_EQ(Prefs::NativeAspect(), 0.75f);
  record.render_width = 1080;
  record.render_height = 5;  // not used
  record.high_frame_rate = true;
  record.depth_of_field_level = DepthOfFieldLevel::kFull;
  record.anti_aliasing = 4;
  record.low_end = true;
  EXPECT_FALSE(Prefs::IsApplied());
  Prefs::Apply();
  EXPECT_TRUE(Prefs::IsApplied());
  EXPECT_EQ(engine::Screen::Width(), 1080);
  // 1080 x 0.75 = 810: the height comes from the native aspect, not from the 5 set above.
  EXPECT_EQ(engine::Screen::Height(), 810);
  EXPECT_EQ(engine::Screen::RefreshRate(), 60);
  EXPECT_EQ(engine::QualitySettings::VSyncCount(), 1);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 4);
  EXPECT_EQ(SimpleDofCircleEffect::Mode(), 0);
  EXPECT_FALSE(BundleManager::IsHdVariant());

  // The new screen size does not change the native shape.
  record.high_frame_rate = false;
  record.shader_lod = 300;
  // Returns at the applied flag, so the 300 set above stays in the record until Reapply pushes it.
  Prefs::Apply();
  EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 600) << "applied once";
  Prefs::Reapply();
  EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 300);
  EXPECT_EQ(engine::QualitySettings::VSyncCount(), 2);
  EXPECT_EQ(engine::Screen::RefreshRate(), 30);
  EXPECT_EQ(engine::Screen::Height(), 810);
  EXPECT_FLOAT_EQ(Prefs::NativeAspect(), 0.75f);
}

// Covers the order of row, then preference: a preference replaces the row's value only when its
// key exists and is not -1.
TEST_F(GraphicsQualitySettingsTest, PreferencesOverrideUnlessMissingOrMinusOne) {
  struct Case {
    const char* what;
    std::optional<int> quality, low_end, clear_cache, metal;
    int expected_quality;
    bool expected_low_end, expected_clear_cache, expected_metal;
  };
  // The device row sets quality 3 and Metal.
  const Case cases[] = {
      {"missing", {}, {}, {}, {}, 3, false, false, true},
      {"-1 means not set", -1, -1, -1, -1, 3, false, false, true},
      {"0 is a real value", 0, 0, 0, 0, 0, false, false, false},
      {"non-zero is true", 2, 5, 1, 1, 2, true, true, true},
  };
  for (const Case& c : cases) {
    // A new World drops the table read for the previous case. The preferences are cleared
    // separately so that no key carries over.
    NewRun([](engine::WorldSettings&) {});
    engine::PlayerPrefs::DeleteAll();
    CacheRow([](DeviceTierEntry& row) {
      // Only these two fields are marked as overridden, so low_end and clear_shader_cache keep
      // their detected false unless a preference sets them.
      row.override_quality_level = row.override_use_metal = true;
      row.settings->quality_level = 3;
      row.settings->use_metal = true;
    });
    // An empty optional writes no key at all, which keeps the missing case apart from a stored -1.
    auto set = [](const char* key, std::optional<int> v) {
      if (v) engine::PlayerPrefs::SetInt(key, *v);
    };
    set(Prefs::kQualityLevelKey, c.quality);
    set(Prefs::kLowEndKey, c.low_end);
    set(Prefs::kClearShaderCacheKey, c.clear_cache);
    set(Prefs::kUseMetalKey, c.metal);
    // The first Current in this World reads the cache file and the keys, so both must be written
    // by now.
    const GraphicsSettingsData& record = Prefs::Current();
    EXPECT_EQ(record.quality_level, c.expected_quality) << c.what;
    EXPECT_EQ(record.low_end, c.expected_low_end) << c.what;
    EXPECT_EQ(record.clear_shader_cache, c.expected_clear_cache) << c.what;
    EXPECT_EQ(record.use_metal, c.expected_metal) << c.what;
  }
}

// Separates what a reset rebuilds, the record, from what it leaves alone: the applied flag, the
// table object and the Metal key.
TEST_F(GraphicsQualitySettingsTest, ResetOverridesKeepsTheAppliedStateAndTheMetalChoice) {
  Prefs::SetClearShaderCache(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Prefs::kClearShaderCacheKey), 1);
  engine::PlayerPrefs::SetInt(Prefs::kLowEndKey, 1);
  engine::PlayerPrefs::SetInt(Prefs::kQualityLevelKey, 2);
  engine::PlayerPrefs::SetInt(Prefs::kUseMetalKey, 1);
  Prefs::Apply();
  // Written after Apply, so it never reaches the screen. Detection after the reset reads a width
  // of 1024 again, which shows that the record is new.
  Prefs::Current().render_width = 99;
  DeviceTierTable* table = Prefs::Table();

  GraphicsSettingsData& fresh = Prefs::ResetOverrides();
  EXPECT_TRUE(Prefs::IsApplied());
  EXPECT_EQ(Prefs::Table(), table);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Prefs::kClearShaderCacheKey));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Prefs::kLowEndKey));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Prefs::kQualityLevelKey));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(Prefs::kUseMetalKey));
  EXPECT_EQ(&fresh, &Prefs::Current());
  EXPECT_EQ(fresh.render_width, 1024);
  EXPECT_FALSE(fresh.clear_shader_cache);
  EXPECT_FALSE(fresh.low_end);
  // The Metal key outlives the reset and is read again during the rebuild.
  EXPECT_TRUE(fresh.use_metal);
}

TEST_F(GraphicsQualitySettingsTest, ADownloadedTableTakesEffectAtTheNextReapply) {
  CacheRow([](DeviceTierEntry& row) {
    row.override_shader_lod = true;
    row.settings->shader_lod = 500;
  });
  Prefs::Apply();
  EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 500);
  EXPECT_FALSE(Prefs::DownloadStarted()) << "offline";

  DeviceTierEntry row;
  row.model = engine::SystemInfo::DeviceModel();
  row.override_shader_lod = true;
  row.settings = GraphicsSettingsData();
  row.settings->shader_lod = 200;
  std::string downloaded = DeviceTierTable::Write({row});
  // Hands the text straight to the table's download handler, as no download was started. The table
  // changes but the existing record does not, because Current returns it without applying the row
  // again.
  Prefs::Table()->OnDownloaded(&downloaded);
  EXPECT_EQ(Prefs::Current().shader_lod, 500);
  // Runs the new row over the record, which takes the level from 500 to 200, and then pushes it.
  Prefs::Reapply();
  EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 200);
}

TEST_F(GraphicsQualitySettingsTest, AZeroWidthScreenKeepsTheAspectUnsetAndTheScreenAsItIs) {
  NewRun([](engine::WorldSettings& s) { s.screen_width = 0; });
  Prefs::Current();
  EXPECT_FLOAT_EQ(Prefs::NativeAspect(), -1.0f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "0 pixels wide"));
  // A usable width leaves the unset aspect as the cause of the refusal: 1080 x -1 gives a height
  // of -1080.
  Prefs::Current().render_width = 1080;
  Prefs::Apply();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "is not usable"));
  EXPECT_EQ(engine::Screen::Width(), 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  EXPECT_EQ(engine::Application::TargetFrameRate(), 30) << "the rest is applied";
}

}  // namespace
}  // namespace cindral
