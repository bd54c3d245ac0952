#pragma once

#include <cfloat>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "game/rendering/CameraTextureEffect.h"

namespace cindral {

// A planar mirror on its object's plane (the up axis is the normal): renders the scene as seen
// mirrored in the plane into a pooled texture, at most once per frame however many receivers
// and cameras ask. Nothing is rendered for a viewer behind the plane or beyond MaxDistance.
class PlanarReflectionCamera : public engine::Behaviour {
 public:
  static constexpr const char* kCameraObjectName = "PlanarReflectionCamera";
  static constexpr const char* kShaderName = "Hidden/Cindral/ReflectionBlur";

  void OnDestroy() override;

  // The reflection of this frame, or null.
  engine::RenderTexture* Render();

  engine::Camera* GetReflectionCamera();
  engine::RenderTexture* GetTexture();
  void UpdateReflectionCamera(engine::Camera* view);
  // The camera rendering now, else the main camera, else null.
  static engine::Camera* GetViewCamera();
  // The plane in the camera's space: (n, -dot(p, n)).
  static engine::Vector4 CameraSpacePlane(const engine::Camera* camera,
                                          const engine::Vector3& position,
                                          const engine::Vector3& normal);

  bool ReflectionEnabled() const { return reflection_enabled_; }
  void SetReflectionEnabled(bool enabled) { reflection_enabled_ = enabled; }
  void SetTextureSize(int width, int height) {
    texture_width_ = width;
    texture_height_ = height;
  }
  void SetEffectLevel(int level) { effect_level_ = level; }
  int CullingMask() const { return culling_mask_; }
  void SetCullingMask(int mask) { culling_mask_ = mask; }
  void SetFarClipDistance(float distance) { far_clip_distance_ = distance; }
  void SetEffectValue(float value) { effect_value_ = value; }
  void SetMaxDistance(float distance) { max_distance_ = distance; }
  engine::RenderTexture* CachedTexture() const { return texture_.Get(); }
  int RenderCount() const { return render_count_; }

  static void RegisterType(engine::TypeBuilder<PlanarReflectionCamera>& t);

 private:
  bool reflection_enabled_ = true;
  int texture_width_ = 1024;
  int texture_height_ = 1024;
  int effect_level_ = 0;
  int culling_mask_ = 0;
  float far_clip_distance_ = 3000.0f;
  float effect_value_ = 1.0f;
  float max_distance_ = FLT_MAX;

  engine::Ref<engine::Camera> camera_;
  engine::Ref<CameraTextureEffect> effect_;
  engine::Ref<engine::RenderTexture> texture_;
  bool has_rendered_ = false;
  float last_render_time_ = 0.0f;
  int render_count_ = 0;
};

}  // namespace cindral
