/*
 * Fills the page's texts from the system information when it is shown, and keeps one localised
 * label in step with the clear-shader-cache switch. The switch itself lives in
 * GraphicsQualitySettings; the panel stores no copy, so both actions change the settings first and
 * then have the label read them again.
 */
#include "game/frontend/DeviceInfoPanel.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/io/SystemInfo.h"
#include "game/frontend/LocalizeText.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

namespace {

// A missing text is logged against the panel and skipped, so the remaining texts are still filled.
void ShowText(engine::Ref<engine::TextBase>& text, const std::string& value,
              engine::Object* panel) {
  engine::TextBase* target = text.Get();
  if (target == nullptr) {
    engine::Log::Error("DeviceInfoPanel: a text of the panel is missing", panel);
    return;
  }
  // Equal text is not set again, so showing the page repeatedly leaves unchanged texts untouched.
  if (target->GetText() != value) target->SetText(value);
}

}  // namespace

void DeviceInfoPanel::SetTexts(engine::TextBase* model, engine::TextBase* gpu_name,
                               engine::TextBase* gpu_vendor,
                               engine::Component* shader_cache_label) {
  model_text_ = model;
  gpu_name_text_ = gpu_name;
  gpu_vendor_text_ = gpu_vendor;
  shader_cache_label_ = shader_cache_label;
}

void DeviceInfoPanel::Show() {
  GetGameObject()->SetActive(true);
  ShowText(model_text_, engine::SystemInfo::DeviceModel(), this);
  ShowText(gpu_name_text_, engine::SystemInfo::GraphicsDeviceName(), this);
  ShowText(gpu_vendor_text_, engine::SystemInfo::GraphicsDeviceVendor(), this);
  RefreshShaderCacheText();
}

void DeviceInfoPanel::RefreshShaderCacheText() {
  engine::Component* label = shader_cache_label_.Get();
  // The label may be any component; the LocalizeText is looked up from it. Without a label or a
  // LocalizeText the refresh ends quietly, unlike the device texts, which log an error.
  LocalizeText* text = label != nullptr ? label->GetComponent<LocalizeText>() : nullptr;
  if (text == nullptr) return;
  // Only the key is chosen here; the words come from the string table at the refresh.
  text->SetKey(GraphicsQualitySettings::Current().clear_shader_cache ? kShaderCacheOnKey
                                                                     : kShaderCacheOffKey);
  text->Refresh();
}

void DeviceInfoPanel::ToggleShaderCache() {
  GraphicsQualitySettings::SetClearShaderCache(
      !GraphicsQualitySettings::Current().clear_shader_cache);
  RefreshShaderCacheText();
}

void DeviceInfoPanel::ResetOverrides() {
  GraphicsQualitySettings::ResetOverrides();
  RefreshShaderCacheText();
}

// The names given here are what scene data and messages use, so renaming one breaks the scenes
// that mention it.
void DeviceInfoPanel::RegisterType(engine::TypeBuilder<DeviceInfoPanel>& t) {
  t.Base<engine::Behaviour>()
      .Field("ModelText", &DeviceInfoPanel::model_text_)
      .Field("GpuNameText", &DeviceInfoPanel::gpu_name_text_)
      .Field("GpuVendorText", &DeviceInfoPanel::gpu_vendor_text_)
      .Field("ShaderCacheLabel", &DeviceInfoPanel::shader_cache_label_)
      .Message("ToggleShaderCache", &DeviceInfoPanel::ToggleShaderCache)
      .Message("ResetOverrides", &DeviceInfoPanel::ResetOverrides);
}

}  // namespace cindral
