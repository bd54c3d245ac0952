/*
 * Animates a text panel's height from zero after each enable. Awake must read the authored height
 * before OnEnable flattens the panel, or there would be nothing to grow back to.
 */
#include "game/scenefx/screen/CanvasGroupResizeFader.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace cindral {

void CanvasGroupResizeFader::Awake() {
  rect_ = GetComponent<engine::RectTransform>();
  if (engine::RectTransform* rect = rect_.Get()) full_height_ = rect->SizeDelta().y;
  group_ = GetComponent<engine::CanvasGroup>();
}

void CanvasGroupResizeFader::OnEnable() {
  if (engine::CanvasGroup* group = group_.Get()) group->SetAlpha(0.0f);
  // Searched again on each enable; without a text below, the panel becomes opaque but stays flat.
  content_ = GetComponentInChildren<engine::Text>();
  if (engine::RectTransform* rect = rect_.Get()) rect->SetSizeDelta({rect->SizeDelta().x, 0.0f});
}

void CanvasGroupResizeFader::Update() {
  if (engine::CanvasGroup* group = group_.Get()) group->SetAlpha(1.0f);
  engine::RectTransform* rect = rect_.Get();
  if (rect == nullptr || content_.Get() == nullptr) return;
  // A frame of 1/60 second adds 1.25 units, and the minimum stops the last step at the full
  // height.
  float height =
      std::min(full_height_, rect->SizeDelta().y + kGrowRate * engine::Time::UnscaledDeltaTime());
  rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void CanvasGroupResizeFader::RegisterType(engine::TypeBuilder<CanvasGroupResizeFader>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
