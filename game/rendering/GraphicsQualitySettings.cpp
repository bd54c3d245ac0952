/*
 * Keeps one settings record per World and carries it from device detection into the engine.
 * Initialisation has a fixed order: detection builds the record, the device table's row corrects
 * it, and the player's preferences correct that, so the later source wins. Apply repeats the
 * corrections, pushes the values into the screen, shader, quality and effect settings, and sets a
 * flag that blocks a second push until Reapply clears it. The record, table, flag and native
 * aspect live in a shared state that is looked up through CurrentState.
 */
#include "game/rendering/GraphicsQualitySettings.h"

#include <cmath>
#include <memory>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SystemInfo.h"
#include "engine/io/SystemLanguage.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/World.h"
#include "game/platform/BundleManager.h"
#include "game/playeraids/GogglesController.h"
#include "game/rendering/DeviceTierTable.h"
#include "game/rendering/SimpleDofCircleEffect.h"

namespace cindral {

namespace {

struct State : engine::WorldModule {
  std::unique_ptr<GraphicsSettingsData> current;
  bool applied = false;
  std::unique_ptr<DeviceTierTable> table;
  bool download_started = false;
  // Negative means no screen has been seen. It sits outside the record so that a record rebuilt
  // after a resolution change still uses the first shape.
  float native_aspect = -1.0f;
  std::set<std::string> reported;
};

State& CurrentState() {
  // Without a World (tool code, teardown) one fallback run serves.
  static State fallback;
  engine::World* world = engine::World::Current();
  return world != nullptr ? world->Module<State>() : fallback;
}

// Set when the key holds a value other than -1.
bool ReadPreference(const char* key, int& value) {
  // Both false paths leave value untouched, so callers must test the result first. A stored 0 is a
  // real choice and returns true.
  if (!engine::PlayerPrefs::HasKey(key)) return false;
  int stored = engine::PlayerPrefs::GetInt(key, -1);
  if (stored == -1) return false;
  value = stored;
  return true;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

const char* OverlayModeName(int mode) {
  switch (mode) {
    case 0:
      return "low";
    case 1:
      return "standard";
    case 2:
      return "Metal-enhanced";
    default:
      return "unknown";
  }
}

void LogDeviceReport() {
  using engine::Log;
  using engine::Str;
  using engine::SystemInfo;
  Log::Info(Str("Device: screen ", engine::Screen::Width(), "x", engine::Screen::Height()));
  Log::Info(Str("Device: model '", SystemInfo::DeviceModel(), "', type ",
                static_cast<int>(SystemInfo::DeviceType())));
  Log::Info(Str("Device: graphics ", SystemInfo::GraphicsDeviceID(), " '",
                SystemInfo::GraphicsDeviceName(), "' by '", SystemInfo::GraphicsDeviceVendor(),
                "' (vendor ", SystemInfo::GraphicsDeviceVendorID(), "), API '",
                SystemInfo::GraphicsDeviceVersion(), "', ", SystemInfo::GraphicsMemorySize(),
                " MB"));
  Log::Info(Str("Device: shader level ", SystemInfo::GraphicsShaderLevel(), ", system '",
                SystemInfo::OperatingSystem(), "', ", SystemInfo::ProcessorCount(), " x '",
                SystemInfo::ProcessorType(), "', ", SystemInfo::SupportedRenderTargetCount(),
                " render targets"));
  Log::Info(Str("Device: 3D textures ", YesNo(SystemInfo::Supports3DTextures()),
                ", accelerometer ", YesNo(SystemInfo::SupportsAccelerometer()), ", compute ",
                YesNo(SystemInfo::SupportsComputeShaders()), ", gyroscope ",
                YesNo(SystemInfo::SupportsGyroscope()), ", image effects ",
                YesNo(SystemInfo::SupportsImageEffects()), ", instancing ",
                YesNo(SystemInfo::SupportsInstancing()), ", location ",
                YesNo(SystemInfo::SupportsLocationService()), ", shadows ",
                YesNo(SystemInfo::SupportsShadows()), ", vibration ",
                YesNo(SystemInfo::SupportsVibration())));
  Log::Info(Str("Device: ", SystemInfo::SystemMemorySize(), " MB memory, language ",
                engine::SystemLanguageName(engine::Application::SystemLanguage())));
}

}  // namespace

GraphicsSettingsData& GraphicsQualitySettings::Current() {
  State& s = CurrentState();
  // Detect has to store the record before any initialisation step calls Current, or the two would
  // call each other without end.
  if (!s.current) EnsureInitialised();
  return *s.current;
}

// Runs again on each Apply that gets past the flag. Detect and LoadDeviceTable return early once
// their object exists, but the row and the preferences are written over the record every time, so
// a value set by hand is lost if either covers the same field.
void GraphicsQualitySettings::EnsureInitialised() {
  Detect();
  LoadDeviceTable();
  ApplyDeviceOverrides();
  ApplyPlayerPrefsOverrides();
  State& s = CurrentState();
  // Without a connection the refresh waits for a later initialisation.
  if (!s.download_started) s.download_started = s.table->DownloadUpdate();
  RegisterDebugPage();
}

void GraphicsQualitySettings::Detect() {
  State& s = CurrentState();
  if (s.current) return;
  LogDeviceReport();
  int width = engine::Screen::Width();
  int height = engine::Screen::Height();
  if (s.native_aspect < 0.0f) {
    if (width > 0) {
      // A 2048x1536 screen gives 0.75, which later turns a render width of 1080 into 1080x810.
      s.native_aspect = static_cast<float>(height) / static_cast<float>(width);
    } else {
      // The aspect waits for a detection that sees a screen.
      engine::Log::Warning(engine::Str("Graphics: the screen is ", width, " pixels wide; its "
                                       "shape is not taken"));
    }
  }
  auto record = std::make_unique<GraphicsSettingsData>();
  record->shader_lod = 600;
  record->quality_level = 0;
  record->render_width = width;
  record->render_height = height;
  record->depth_of_field_level = DepthOfFieldLevel::kLow;
  // -1 is "not set" here too.
  int clear_cache = 0;
  record->clear_shader_cache =
      ReadPreference(kClearShaderCacheKey, clear_cache) && clear_cache != 0;
  record->anti_aliasing = 0;
  record->low_end = false;
  record->single_area_asset_folder = true;
  record->high_frame_rate = false;
  // Matches only at the start of the text: "Metal" passes, "OpenGL ES Metal" does not.
  record->use_metal = engine::SystemInfo::GraphicsDeviceVersion().starts_with(kMetalApiPrefix);
  record->zoom_effect_allowed = record->use_metal;
  record->fog_effect_allowed = record->use_metal;
  record->heat_haze_effect_allowed = record->use_metal;
  float dpi = engine::Screen::Dpi();
  // The diagonal in inches: 1334x750 at 326 dpi is about 4.09 by 2.30, so 4.69 and a phone;
  // 2048x1536 at 264 dpi gives about 9.70. With a dpi of 0 the diagonal is infinite and the device
  // does not count as a phone.
  float diagonal = std::sqrt(std::pow(static_cast<float>(width) / dpi, 2.0f) +
                             std::pow(static_cast<float>(height) / dpi, 2.0f));
  if (diagonal < kPhoneDiagonal) {
    engine::Log::Info(engine::Str("Graphics: a phone, diagonal ", diagonal, " inches"));
    record->is_phone = true;
  }
  if (!engine::SystemInfo::SupportsRenderTextureFormat(engine::kRenderTextureDepth))
    record->depth_of_field_level = DepthOfFieldLevel::kOff;
  engine::Log::Info(engine::Str("Graphics: render size ", record->render_width, "x",
                                record->render_height));
  s.current = std::move(record);
}

void GraphicsQualitySettings::LoadDeviceTable() {
  State& s = CurrentState();
  if (s.table) return;
  s.table = std::make_unique<DeviceTierTable>();
  // The resource is read only when the cached file fails to load. The table object stays either
  // way, so neither source is tried again in this World.
  if (!s.table->LoadFromFile()) s.table->LoadFromResources();
}

void GraphicsQualitySettings::ApplyDeviceOverrides() {
  Detect();
  State& s = CurrentState();
  if (s.table) s.table->ApplyMatch(*s.current);
}

void GraphicsQualitySettings::ApplyPlayerPrefsOverrides() {
  // Needs an existing record; unlike ApplyDeviceOverrides, this does not call Detect first.
  GraphicsSettingsData& record = *CurrentState().current;
  int value = 0;
  if (ReadPreference(kClearShaderCacheKey, value)) record.clear_shader_cache = value != 0;
  if (ReadPreference(kLowEndKey, value)) record.low_end = value != 0;
  if (ReadPreference(kQualityLevelKey, value)) record.quality_level = value;
  if (ReadPreference(kUseMetalKey, value)) record.use_metal = value != 0;
}

void GraphicsQualitySettings::Apply() {
  State& s = CurrentState();
  if (s.applied) return;
  EnsureInitialised();
  GraphicsSettingsData& record = *s.current;

  ReportOnce(engine::Str("Graphics: shader level ", record.shader_lod));
  engine::Shader::SetGlobalMaximumLOD(record.shader_lod);

  int frame_rate = record.high_frame_rate ? 60 : 30;
  engine::QualitySettings::SetVSyncCount(record.high_frame_rate ? 1 : 2);
  ReportOnce(engine::Str("Graphics: ", frame_rate, " frames per second"));

  int width = record.render_width;
  // The record's height is not used: the screen keeps its native shape.
  float height_f = static_cast<float>(width) * s.native_aspect;
  int height = static_cast<int>(height_f);
  ReportOnce(engine::Str("Graphics: resolution ", width, "x", height));
  // An aspect still at -1 turns width 1080 into height -1080. Such a size is refused, yet the
  // other settings are applied and the flag is set, so another attempt at the resolution takes a
  // Reapply.
  if (s.native_aspect < 0.0f || width <= 0 || height <= 0 || !std::isfinite(height_f)) {
    engine::Log::Warning(engine::Str("Graphics: the resolution ", width, "x", height,
                                     " is not usable; the screen keeps its size"));
  } else {
    engine::Screen::SetResolution(width, height, true, frame_rate);
  }
  engine::Application::SetTargetFrameRate(frame_rate);

  ReportOnce(engine::Str("Graphics: Metal ", YesNo(record.use_metal)));
  // The row or a preference can change use_metal after detection, so the permissions are derived
  // again from its final value.
  record.zoom_effect_allowed = record.use_metal;
  record.fog_effect_allowed = record.use_metal;
  record.heat_haze_effect_allowed = record.use_metal;
  s.applied = true;

  int overlay_mode = 0;
  // The mode is 0 unless the shader level, depth of field and goggles switch all permit more. At
  // level 600 with kLow it is 2 on Metal and 1 elsewhere; level 599 gives 0 on both.
  if (record.shader_lod >= 600 && record.DepthOfFieldAllowed() && !record.goggles_effect_off)
    overlay_mode = record.use_metal ? 2 : 1;
  GogglesController::SetOverlayMode(overlay_mode);

  ReportOnce(engine::Str("Graphics: depth of field ",
                                DepthOfFieldLevelName(record.depth_of_field_level)));
  SimpleDofCircleEffect::SetMode(record.depth_of_field_level == DepthOfFieldLevel::kFull ? 0 : 1);
  ReportOnce(engine::Str("Graphics: eyepiece overlay ", OverlayModeName(overlay_mode)));

  BundleManager::SetActiveVariant(!record.low_end);
  engine::QualitySettings::SetAntiAliasing(record.anti_aliasing);
}

void GraphicsQualitySettings::ReportOnce(const std::string& text) {
  // insert tells whether the text is new, so a changed value is logged but a return to an earlier
  // one is not: 30, 60, 30 frames per second gives two lines.
  if (CurrentState().reported.insert(text).second) engine::Log::Info(text);
}

// Reads the row and preferences again, which is how a newly downloaded table reaches the engine.
// The flag must be cleared first, or Apply would return at its first check.
void GraphicsQualitySettings::Reapply() {
  EnsureInitialised();
  CurrentState().applied = false;
  Apply();
}

GraphicsSettingsData& GraphicsQualitySettings::ResetOverrides() {
  engine::PlayerPrefs::DeleteKey(kClearShaderCacheKey);
  engine::PlayerPrefs::DeleteKey(kLowEndKey);
  engine::PlayerPrefs::DeleteKey(kQualityLevelKey);
  // Destroys the record, so references from earlier Current calls dangle. The keys go first
  // because the rebuild reads them.
  CurrentState().current.reset();
  return Current();
}

void GraphicsQualitySettings::SetClearShaderCache(bool value) {
  // The record serves current readers, and the preference makes the next override pass give the
  // same value. False is stored as 0, which still overrides the device row, while a deleted key
  // would not.
  Current().clear_shader_cache = value;
  engine::PlayerPrefs::SetInt(kClearShaderCacheKey, value ? 1 : 0);
}

bool GraphicsQualitySettings::IsApplied() { return CurrentState().applied; }

DeviceTierTable* GraphicsQualitySettings::Table() { return CurrentState().table.get(); }

bool GraphicsQualitySettings::DownloadStarted() { return CurrentState().download_started; }

float GraphicsQualitySettings::NativeAspect() { return CurrentState().native_aspect; }

}  // namespace cindral
