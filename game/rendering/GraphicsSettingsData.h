#pragma once

namespace cindral {

// The graphics-settings record the game reads its quality choices from. The rendering issue
// fills it from device detection, the device table and the player's options.
struct GraphicsSettingsData {
  // Depth-of-field levels: 0 off, 1 low, 2 full.
  static constexpr int kDepthOfFieldLow = 1;

  bool all_bundles = false;
  bool high_end = true;
  bool depth_of_field_allowed = true;
  int depth_of_field_level = 2;
  bool zoom_effect_allowed = true;
  // Small screens: faces pick their phone view variant.
  bool is_phone = false;
  bool high_frame_rate = false;
  // Memory-constrained device: smaller render textures, fewer area assets kept.
  bool low_end = false;
  bool depth_texture = true;
  bool use_metal = true;
  bool inset_layout = false;
  bool clear_shader_cache = false;
};

}  // namespace cindral
