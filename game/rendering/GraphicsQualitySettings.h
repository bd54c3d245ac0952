#pragma once

#include <string>

#include "game/rendering/GraphicsSettingsData.h"

namespace cindral {

class DeviceTierTable;

// The single access point to the current graphics-settings record. On first use it detects the
// device, corrects the record from the device table and the player's preferences, and starts
// the table's refresh (once a run). Apply pushes the record into the engine. The state is kept
// per World: a new World is a new run.
class GraphicsQualitySettings {
 public:
  GraphicsQualitySettings() = delete;

  // Integer preferences; absent or -1 means "not set".
  static constexpr const char* kClearShaderCacheKey = "GraphicsClearShaderCache";
  static constexpr const char* kLowEndKey = "GraphicsLowEnd";
  static constexpr const char* kQualityLevelKey = "GraphicsQualityLevel";
  static constexpr const char* kUseMetalKey = "GraphicsUseMetal";
  // The graphics API version text of a Metal device begins with this.
  static constexpr const char* kMetalApiPrefix = "Metal";
  // Screen diagonals below this many inches are phones.
  static constexpr float kPhoneDiagonal = 7.001f;

  // The developer debug menu's page (registered only while the menu is on).
  static constexpr const char* kDebugPageName = "Graphics";
  static constexpr const char* kDebugReapplyText = "Re-apply";
  static constexpr const char* kDebugRenderWidthText = "Set render width";
  static constexpr const char* kDebugQualityLevelText = "Quality level";
  static constexpr const char* kDebugClearShaderCacheText = "Clear shader cache";
  // Before the type name of each camera post effect's switch.
  static constexpr const char* kDebugEffectPrefix = "Effect: ";
  static constexpr int kDebugHighestQualityLevel = 5;

  // Never null: built on first use. The reference stays valid until ResetOverrides.
  static GraphicsSettingsData& Current();

  // Detection and the table once; the device row and the preferences over the record each time.
  static void EnsureInitialised();
  // Builds the record from the device when there is none.
  static void Detect();
  // Creates the table once: the cached file, else the built-in resource.
  static void LoadDeviceTable();
  static void ApplyDeviceOverrides();
  static void ApplyPlayerPrefsOverrides();

  // Pushes the record into the engine once; Reapply does it again.
  static void Apply();
  // Logs a line of the device and graphics report once a run: every scene load re-applies the
  // settings, and the same lines again would drown the log.
  static void ReportOnce(const std::string& text);
  static void Reapply();
  // Deletes the clear-shader-cache, low-end and quality-level preferences and builds a fresh
  // record. Leaves the applied state, the table and the Metal preference as they are.
  static GraphicsSettingsData& ResetOverrides();
  static void SetClearShaderCache(bool value);

  static bool IsApplied();
  // Null until the first initialisation.
  static DeviceTierTable* Table();
  static bool DownloadStarted();
  // Screen height over width, taken at the first detection with a screen; -1 before.
  static float NativeAspect();

  // The debug menu's page, once a World, when the menu is on: the record, its switches, and one
  // switch for each post effect on the camera (made again each time the page opens).
  static void RegisterDebugPage();
};

}  // namespace cindral
