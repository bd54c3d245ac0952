#include "game/rendering/GraphicsQualitySettings.h"

#include <memory>

namespace cindral {

namespace {
std::unique_ptr<GraphicsSettingsData> g_current;
}

GraphicsSettingsData& GraphicsQualitySettings::Current() {
  if (!g_current) g_current = std::make_unique<GraphicsSettingsData>();
  return *g_current;
}

void GraphicsQualitySettings::ResetOverrides() { g_current.reset(); }

}  // namespace cindral
