/*
 * Works out a scale factor from the screen size and hands it to the canvas on the same object, on
 * enable and again each frame, so a resized screen is followed without any notification.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
  if (scale_mode_ != ScaleMode::kScaleWithScreenSize) return scale_factor_;
  float reference_width = reference_resolution_.x;
  float reference_height = reference_resolution_.y;
  // Written as a negated test so that a NaN size also lands here, since comparisons with NaN are
  // false.
  if (!(width > 0.0f && height > 0.0f && reference_width > 0.0f && reference_height > 0.0f)) {
    if (!reported_) {
      Log::Error(Str("CanvasScaler: cannot scale a ", width, "x", height, " screen to a ",
                     reference_width, "x", reference_height, " reference; using 1"),
                 this);
      reported_ = true;
    }
    return 1.0f;
  }
  // A usable size rearms the error, so a later bad one is reported again.
  reported_ = false;
  float to_width = width / reference_width;
  float to_height = height / reference_height;
  switch (match_mode_) {
    case ScreenMatchMode::kExpand:
      return std::min(to_width, to_height);
    case ScreenMatchMode::kShrink:
      return std::max(to_width, to_height);
    case ScreenMatchMode::kMatchWidthOrHeight:
      break;
  }
  float match = Mathf::Clamp01(std::isfinite(match_) ? match_ : 0.0f);
  float log_width = std::log2(to_width);
  float log_height = std::log2(to_height);
  // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 at match 0.5 give
  // 2^(1 - 2 * 0.5) = 1, where a plain average would give 1.25.
  return std::pow(2.0f, log_width + (log_height - log_width) * match);
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr || !canvas->IsRootCanvas() ||
      canvas->RenderMode() == RenderMode::kWorldSpace)
    return;
  float factor =
      ComputeScaleFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // A constant factor comes back unchecked, so a zero, negative or non-finite one is dropped here
  // and the canvas keeps its last factor.
  if (std::isfinite(factor) && factor > 0.0f) canvas->SetScaleFactor(factor);
}

void CanvasScaler::OnEnable() { Handle(); }
void CanvasScaler::Update() { Handle(); }

void CanvasScaler::RegisterType(TypeBuilder<CanvasScaler>& t) {
  t.Base<Behaviour>()
      .Field("uiScaleMode", &CanvasScaler::scale_mode_)
      .Field("scaleFactor", &CanvasScaler::scale_factor_)
      .Field("referenceResolution", &CanvasScaler::reference_resolution_)
      .Field("screenMatchMode", &CanvasScaler::match_mode_)
      .Field("matchWidthOrHeight", &CanvasScaler::match_);
}

}  // namespace engine
