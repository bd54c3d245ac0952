#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// How a canvas scaler sizes its canvas (values as the game stores them).
enum class ScaleMode { kConstantPixelSize = 0, kScaleWithScreenSize = 1 };
// How a reference resolution meets a screen of another shape.
enum class ScreenMatchMode { kMatchWidthOrHeight = 0, kExpand = 1, kShrink = 2 };

// Sets its root canvas's scale factor each frame: a constant factor, or the screen's size
// against a reference resolution, matching the width (0), the height (1) or between them on a
// logarithmic scale.
class CanvasScaler : public Behaviour {
 public:
  ScaleMode UiScaleMode() const { return scale_mode_; }
  void SetUiScaleMode(ScaleMode mode) { scale_mode_ = mode; }
  float ScaleFactor() const { return scale_factor_; }
  void SetScaleFactor(float factor) { scale_factor_ = factor; }
  const Vector2& ReferenceResolution() const { return reference_resolution_; }
  void SetReferenceResolution(const Vector2& resolution) { reference_resolution_ = resolution; }
  ScreenMatchMode MatchMode() const { return match_mode_; }
  void SetMatchMode(ScreenMatchMode mode) { match_mode_ = mode; }
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = match; }

  // The factor for a screen of that size; 1 (with an error, once) for a zero-size screen or
  // reference.
  float ComputeScaleFactor(float screen_width, float screen_height) const;
  // Applies the factor now (also done on enable and every frame).
  void Handle();

  void OnEnable() override;
  void Update() override;

  static void RegisterType(TypeBuilder<CanvasScaler>& t);

 private:
  ScaleMode scale_mode_ = ScaleMode::kConstantPixelSize;
  float scale_factor_ = 1.0f;
  Vector2 reference_resolution_{800.0f, 600.0f};
  ScreenMatchMode match_mode_ = ScreenMatchMode::kMatchWidthOrHeight;
  float match_ = 0.0f;
  mutable bool reported_ = false;
};

}  // namespace engine
