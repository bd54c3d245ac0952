#pragma once

#include "game/rendering/GraphicsSettingsData.h"

namespace cindral {

// The single access point to the current graphics-settings record. The record is made on first
// use; device detection, the device table and the player's preferences come with the rendering
// issue and will correct it there.
class GraphicsQualitySettings {
 public:
  GraphicsQualitySettings() = delete;

  // Never null. The reference stays valid until ResetOverrides.
  static GraphicsSettingsData& Current();
  // Drops the record, so the next use builds a fresh one.
  static void ResetOverrides();
};

}  // namespace cindral
