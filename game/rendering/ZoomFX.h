#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// The radial zoom played while the camera dives into a miniature: its strength ramps up to
// MaxAmount while asked for and back down after, centred on the target's screen point. It
// switches itself off once the strength is gone, and runs only with the quality permission.
class ZoomFX : public PostFXEffect {
 public:
  static constexpr float kOffAmount = 0.00001f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Sets the enabled state and the permission together.
  void SetQualityEnabled(bool allowed);
  bool QualityEnabled() const { return quality_enabled_; }
  // Only with the permission: asks for the zoom, enables the effect and takes the time of a
  // full ramp up (seconds; 0 or less reaches the target at once).
  void ZoomTo(float time);
  // Withdraws the request; the effect ramps down over ReleaseTime and switches itself off.
  void Release();
  // True when the material exists (made from the shader when missing).
  bool CheckResources();

  bool IsRequested() const { return requested_; }
  float Amount() const { return amount_; }
  float MaxAmount() const { return max_amount_; }
  void SetMaxAmount(float amount) { max_amount_ = amount; }
  float ZoomInTime() const { return zoom_in_time_; }
  float ReleaseTime() const { return release_time_; }
  engine::Transform* Target() const { return target_.Get(); }
  void SetTarget(engine::Transform* target) { target_ = target; }
  void SetShader(engine::Shader* shader) { shader_ = shader; }
  engine::Material* ZoomMaterial() const { return material_.get(); }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<ZoomFX>& t);

 private:
  engine::Ref<engine::Shader> shader_;
  float max_amount_ = 0.0f;
  engine::Ref<engine::Transform> target_;
  std::unique_ptr<engine::Material> material_;
  float amount_ = 0.0f;
  bool requested_ = false;
  bool quality_enabled_ = false;
  float zoom_in_time_ = 3.0f;
  float release_time_ = 0.4f;
};

}  // namespace cindral
