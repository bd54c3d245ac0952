/*
 * Gives the settings record its stored form: names for the depth-of-field levels and a list that
 * ties element names to members. DepthOfFieldLevelName serves the log, while the registered enum
 * and fields let the device table handle records by name. The level names appear in both places
 * and need changing together to stay in agreement.
 */
#include "game/rendering/GraphicsSettingsData.h"

#include "engine/base/TypeRegistry.h"

namespace cindral {

const char* DepthOfFieldLevelName(DepthOfFieldLevel level) {
  switch (level) {
    case DepthOfFieldLevel::kOff:
      return "Off";
    case DepthOfFieldLevel::kLow:
      return "Low";
    case DepthOfFieldLevel::kFull:
      return "Full";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

void GraphicsSettingsData::RegisterStruct(engine::StructBuilder<GraphicsSettingsData>& b) {
  // The device table stores the level by name, so the names come with the struct.
  engine::TypeRegistry::Global().RegisterEnum<DepthOfFieldLevel>(
      "DepthOfFieldLevel", {{"Off", DepthOfFieldLevel::kOff},
                            {"Low", DepthOfFieldLevel::kLow},
                            {"Full", DepthOfFieldLevel::kFull}});
  // The order follows the members and is the element order of the stored table, so a new member
  // needs its line at the same position here.
  b.Field("ShaderLod", &GraphicsSettingsData::shader_lod)
      .Field("QualityLevel", &GraphicsSettingsData::quality_level)
      .Field("DepthOfFieldLevel", &GraphicsSettingsData::depth_of_field_level)
      .Field("ZoomEffectAllowed", &GraphicsSettingsData::zoom_effect_allowed)
      .Field("FogEffectAllowed", &GraphicsSettingsData::fog_effect_allowed)
      .Field("HeatHazeEffectAllowed", &GraphicsSettingsData::heat_haze_effect_allowed)
      .Field("RenderWidth", &GraphicsSettingsData::render_width)
      .Field("RenderHeight", &GraphicsSettingsData::render_height)
      .Field("IsPhone", &GraphicsSettingsData::is_phone)
      .Field("ClearShaderCache", &GraphicsSettingsData::clear_shader_cache)
      .Field("GogglesEffectOff", &GraphicsSettingsData::goggles_effect_off)
      .Field("UseMetal", &GraphicsSettingsData::use_metal)
      .Field("HighFrameRate", &GraphicsSettingsData::high_frame_rate)
      .Field("AntiAliasing", &GraphicsSettingsData::anti_aliasing)
      .Field("LowEnd", &GraphicsSettingsData::low_end)
      .Field("SingleAreaAssetFolder", &GraphicsSettingsData::single_area_asset_folder)
      .Field("InsetLayout", &GraphicsSettingsData::inset_layout);
}

}  // namespace cindral
