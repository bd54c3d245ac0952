#pragma once

#include "engine/base/FieldInfo.h"

namespace cindral {

// How much depth of field the device can afford; stored by name in the device table.
enum class DepthOfFieldLevel { kOff = 0, kLow = 1, kFull = 2 };

const char* DepthOfFieldLevelName(DepthOfFieldLevel level);

// One device's graphics settings. Everything starts at zero or false: detection fills it, then
// the device table and the player's options correct it. The field order is the element order of
// the device table's XML.
struct GraphicsSettingsData {
  // The engine's maximum shader level.
  int shader_lod = 0;
  // A quality step that scene components compare with their own per-level settings.
  int quality_level = 0;
  DepthOfFieldLevel depth_of_field_level = DepthOfFieldLevel::kOff;
  // Permissions of the zoom, fog and heat-haze effects; they follow use_metal.
  bool zoom_effect_allowed = false;
  bool fog_effect_allowed = false;
  bool heat_haze_effect_allowed = false;
  // Pixels; applying uses only the width (the height follows the screen's native shape).
  int render_width = 0;
  int render_height = 0;
  // Small screens: faces pick their phone view variant.
  bool is_phone = false;
  // The scene loader clears the shader cache after each re-apply.
  bool clear_shader_cache = false;
  // Forces the eyepiece overlay mode to 0.
  bool goggles_effect_off = false;
  bool use_metal = false;
  // 60 frames per second instead of 30.
  bool high_frame_rate = false;
  // Multisample count: 0, 2, 4 or 8.
  int anti_aliasing = 0;
  // Memory-constrained: the low-end bundle variant, smaller render textures.
  bool low_end = false;
  // The area asset cache shares every bundle of the loadable areas instead of two.
  bool single_area_asset_folder = false;
  // Interface elements move inwards from the screen edges.
  bool inset_layout = false;

  // Depth of field at all.
  bool DepthOfFieldAllowed() const { return depth_of_field_level != DepthOfFieldLevel::kOff; }
  // The leave-area panel's screen transition blurs the whole frame as the zoom effect does, so
  // it has that effect's permission.
  bool ScreenTransitionAllowed() const { return zoom_effect_allowed; }

  static void RegisterStruct(engine::StructBuilder<GraphicsSettingsData>& b);
  bool operator==(const GraphicsSettingsData&) const = default;
};

}  // namespace cindral
