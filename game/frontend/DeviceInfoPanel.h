#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextBase.h"

namespace cindral {

// The front end's device page: model, graphics device and vendor, and two graphics
// maintenance actions (the clear-shader-cache switch and resetting the player's overrides).
class DeviceInfoPanel : public engine::Behaviour {
 public:
  static constexpr const char* kShaderCacheOnKey = "DeviceInfo_ShaderCacheOn";
  static constexpr const char* kShaderCacheOffKey = "DeviceInfo_ShaderCacheOff";

  void Show();
  void RefreshShaderCacheText();
  void ToggleShaderCache();
  // The rebuilt settings apply at the next re-apply of the scene loader.
  void ResetOverrides();

  void SetTexts(engine::TextBase* model, engine::TextBase* gpu_name, engine::TextBase* gpu_vendor,
                engine::Component* shader_cache_label);

  static void RegisterType(engine::TypeBuilder<DeviceInfoPanel>& t);

 private:
  engine::Ref<engine::TextBase> model_text_;
  engine::Ref<engine::TextBase> gpu_name_text_;
  engine::Ref<engine::TextBase> gpu_vendor_text_;
  engine::Ref<engine::Component> shader_cache_label_;
};

}  // namespace cindral
