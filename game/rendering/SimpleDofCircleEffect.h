#pragma once

#include "game/rendering/PostFXEffect.h"

namespace cindral {

// The depth-of-field effect. The camera driver writes its focus every frame and grants or
// withdraws the camera's permission to focus; the effect runs exactly while every permission
// holds (the camera's and the quality settings').
class SimpleDofCircleEffect : public PostFXEffect {
 public:
  void Awake() override;

  float FocusDistance() const { return focus_distance_; }
  void SetFocusDistance(float distance) { focus_distance_ = distance; }
  float FocusStrength() const { return focus_strength_; }
  void SetFocusStrength(float strength) { focus_strength_ = strength; }

  // Sets the camera's permission and remembers it, then re-evaluates.
  void SetFocusEnabled(bool enabled);
  // While running, forgets only the remembered value (the running effect keeps going until the
  // next evaluation); otherwise withdraws the permission as well.
  void ClearFocus();
  bool HasFocusPermission() const { return focus_permission_; }
  // The graphics settings' permission, granted by the post-effect controller at its start.
  void SetQualityAllowed(bool allowed);
  bool QualityAllowed() const { return quality_allowed_; }
  bool RememberedFocus() const { return remembered_focus_; }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return true; }

  // How the blur is made, for every instance of the process: 0 half resolution and two
  // iterations, 1 quarter resolution and one, 2 a cheap two-pass downsample. 1 until set.
  static int Mode();
  static void SetMode(int mode);

  static void RegisterType(engine::TypeBuilder<SimpleDofCircleEffect>& t);

 private:
  void Evaluate();

  float focus_distance_ = 1.0f;
  float focus_strength_ = 0.5f;
  bool focus_permission_ = false;
  bool remembered_focus_ = false;
  bool quality_allowed_ = true;
};

}  // namespace cindral
