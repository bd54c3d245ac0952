#include "game/rendering/SimpleDofCircleEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

namespace {
int g_mode = 1;
}

int SimpleDofCircleEffect::Mode() { return g_mode; }

void SimpleDofCircleEffect::SetMode(int mode) { g_mode = mode; }

void SimpleDofCircleEffect::Awake() {
  PostFXEffect::Awake();
  Evaluate();
}

void SimpleDofCircleEffect::SetFocusEnabled(bool enabled) {
  focus_permission_ = enabled;
  remembered_focus_ = enabled;
  Evaluate();
}

void SimpleDofCircleEffect::ClearFocus() {
  if (Enabled()) {
    remembered_focus_ = false;
    return;
  }
  focus_permission_ = false;
  remembered_focus_ = false;
  Evaluate();
}

void SimpleDofCircleEffect::SetQualityAllowed(bool allowed) {
  quality_allowed_ = allowed;
  Evaluate();
}

void SimpleDofCircleEffect::Render(engine::RenderTexture* source,
                                   engine::RenderTexture* destination, bool& /*flip*/) {
  engine::Graphics::Blit(source, destination);
}

void SimpleDofCircleEffect::Evaluate() {
  const GraphicsSettingsData& quality = GraphicsQualitySettings::Current();
  bool quality_allows = quality_allowed_ && quality.DepthOfFieldAllowed();
  SetEnabled(focus_permission_ && quality_allows);
}

void SimpleDofCircleEffect::RegisterType(engine::TypeBuilder<SimpleDofCircleEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("FocusDistance", &SimpleDofCircleEffect::focus_distance_)
      .Field("FocusStrength", &SimpleDofCircleEffect::focus_strength_);
}

}  // namespace cindral
