#pragma once

#include <optional>
#include <string>

#include "engine/base/FieldInfo.h"
#include "game/rendering/GraphicsSettingsData.h"

namespace cindral {

// One row of the device table: a device (by model name or a model-name pattern, refined by
// graphics device name and vendor) with the settings to copy for it, field by field as the
// flags allow. The field order is the element order of the table's XML.
struct DeviceTierEntry {
  // Matches no real graphics device, so a row that keeps it matches on the model alone.
  static constexpr const char* kAnyGpu = "(any)";

  std::string model;
  bool model_is_regex = false;
  // Free text for the table's authors.
  std::string note;
  std::string gpu_name = kAnyGpu;
  std::string gpu_vendor = kAnyGpu;
  bool override_shader_lod = false;
  bool override_quality_level = false;
  bool override_depth_of_field_level = false;
  bool override_low_end = false;
  // Kept in the format; selects nothing.
  bool override_unused = false;
  // Width and height together.
  bool override_render_size = false;
  bool override_is_phone = false;
  bool override_clear_shader_cache = false;
  bool override_use_metal = false;
  std::optional<GraphicsSettingsData> settings;

  static void RegisterStruct(engine::StructBuilder<DeviceTierEntry>& b) {
    b.Field("Model", &DeviceTierEntry::model)
        .Field("ModelIsRegex", &DeviceTierEntry::model_is_regex)
        .Field("Note", &DeviceTierEntry::note)
        .Field("GpuName", &DeviceTierEntry::gpu_name)
        .Field("GpuVendor", &DeviceTierEntry::gpu_vendor)
        .Field("OverrideShaderLod", &DeviceTierEntry::override_shader_lod)
        .Field("OverrideQualityLevel", &DeviceTierEntry::override_quality_level)
        .Field("OverrideDepthOfFieldLevel", &DeviceTierEntry::override_depth_of_field_level)
        .Field("OverrideLowEnd", &DeviceTierEntry::override_low_end)
        .Field("OverrideUnused", &DeviceTierEntry::override_unused)
        .Field("OverrideRenderSize", &DeviceTierEntry::override_render_size)
        .Field("OverrideIsPhone", &DeviceTierEntry::override_is_phone)
        .Field("OverrideClearShaderCache", &DeviceTierEntry::override_clear_shader_cache)
        .Field("OverrideUseMetal", &DeviceTierEntry::override_use_metal)
        .Field("Settings", &DeviceTierEntry::settings);
  }
  bool operator==(const DeviceTierEntry&) const = default;
};

}  // namespace cindral
