/*
 * Draws the scene as mirrored in this object's plane into a temporary render texture. Render
 * drives the rest: it picks the viewer, measures its height over the plane, gets a texture of the
 * right size, poses the reflection camera, draws and then blurs. The texture and the time of the
 * last draw are remembered, so later calls at the same time reuse the result. Camera and texture
 * are made only when first needed.
 */
#include "game/mechanisms/scene/PlanarReflectionCamera.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

void PlanarReflectionCamera::OnDestroy() {
  if (engine::RenderTexture* texture = texture_.Get()) engine::RenderTexture::ReleaseTemporary(texture);
  // The texture has gone back to the pool, so the reference to it must not outlive this call.
  texture_.Reset();
}

engine::Camera* PlanarReflectionCamera::GetReflectionCamera() {
  if (engine::Camera* cached = camera_.Get()) return cached;
  // The first camera found below this object is adopted with its own settings. It may have no
  // CameraTextureEffect, which is why effect_ is checked for null before each use.
  for (engine::Camera* camera : GetGameObject()->GetComponentsInChildren<engine::Camera>(true)) {
    camera_ = camera;
    effect_ = camera->GetComponent<CameraTextureEffect>();
    break;
  }
  if (camera_.Get() == nullptr) {
    engine::GameObject* child = engine::GameObject::Create(kCameraObjectName, GetTransform());
    engine::Camera* camera = child->AddComponent<engine::Camera>();
    auto* effect = child->AddComponent<CameraTextureEffect>();
    effect->SetLevel(effect_level_);
    effect->SetShader(engine::Shader::Find(kShaderName));
    // It renders only when asked.
    camera->SetEnabled(false);
    camera_ = camera;
    effect_ = effect;
  }
  return camera_.Get();
}

engine::Camera* PlanarReflectionCamera::GetViewCamera() {
  if (engine::Camera* current = engine::Camera::Current()) return current;
  return engine::Camera::Main();
}

engine::RenderTexture* PlanarReflectionCamera::GetTexture() {
  engine::RenderTexture* texture = texture_.Get();
  if (texture != nullptr &&
      (texture->Width() != texture_width_ || texture->Height() != texture_height_)) {
    // The old texture is handed back before another is requested, so this object holds one at a
    // time.
    engine::RenderTexture::ReleaseTemporary(texture);
    texture_.Reset();
    texture = nullptr;
  }
  if (texture == nullptr) {
    texture = engine::RenderTexture::GetTemporary(texture_width_, texture_height_, 16);
    if (texture != nullptr) texture->SetFilterMode(engine::FilterMode::kBilinear);
    texture_ = texture;
  }
  return texture;
}

engine::RenderTexture* PlanarReflectionCamera::Render() {
  if (!reflection_enabled_ || !engine::Application::IsPlaying()) return nullptr;
  float now = engine::Time::CurrentTime();
  // One render a frame, shared by every receiver and camera.
  if (has_rendered_ && last_render_time_ == now) return texture_.Get();
  engine::Camera* view = GetViewCamera();
  if (view == nullptr) return nullptr;
  engine::RenderTexture* texture = GetTexture();
  engine::Transform* plane = GetTransform();
  // This is the height along the plane's normal, not the straight distance: a viewer at (0, 5,
  // -10) over a level plane at the origin has d = 5. A viewer exactly in the plane gets nothing.
  float d = engine::Vector3::Dot(view->GetTransform()->Position() - plane->Position(), plane->Up());
  if (d <= 0.0f || d > max_distance_) return nullptr;
  if (texture == nullptr) return nullptr;

  // This call also creates the camera if there is none, so camera_ can only be read after it.
  UpdateReflectionCamera(view);
  engine::Camera* camera = camera_.Get();
  if (camera == nullptr) return nullptr;
  camera->SetTargetTexture(texture);
  if (CameraTextureEffect* effect = effect_.Get()) {
    // Passed on at every draw, so a changed level or value shows the next time the mirror renders.
    effect->SetLevel(effect_level_);
    effect->SetSpread(effect_value_, effect_value_);
  }
  camera->Render();
  if (CameraTextureEffect* effect = effect_.Get()) effect->BlurTargetTexture();
  // Recorded only after a finished draw, so a call that gave up earlier can be repeated in the
  // same frame. The flag is needed because last_render_time_ starts at 0, which a first call at
  // time 0 would take for a finished draw.
  has_rendered_ = true;
  last_render_time_ = now;
  ++render_count_;
  return texture;
}

void PlanarReflectionCamera::UpdateReflectionCamera(engine::Camera* view) {
  engine::Camera* camera = GetReflectionCamera();
  if (camera == nullptr || view == nullptr) return;
  engine::Transform* plane = GetTransform();
  engine::Transform* eye = view->GetTransform();
  // In the plane's own space the mirror is just a change of sign in y, whatever way the plane is
  // turned. For a level plane at the origin, an eye at (0, 5, -10) goes to (0, -5, -10), and a
  // view tilted down becomes one tilted up.
  engine::Vector3 position = plane->InverseTransformPoint(eye->Position());
  engine::Vector3 forward = plane->InverseTransformDirection(eye->Forward());
  engine::Vector3 up = plane->InverseTransformDirection(eye->Up());
  position.y = -position.y;
  forward.y = -forward.y;
  up.y = -up.y;
  position = plane->TransformPoint(position);
  forward = plane->TransformDirection(forward);
  up = plane->TransformDirection(up);

  // The pose must be set before the clip plane is computed, since that reads this camera's
  // world-to-camera matrix.
  camera->GetTransform()->SetPositionAndRotation(position,
                                                 engine::Quaternion::LookRotation(forward, up));
  camera->SetAspect(view->Aspect());
  // Nothing behind the mirror is drawn.
  engine::Vector4 clip = CameraSpacePlane(camera, plane->Position(), plane->Up());
  // The projection is taken from the viewer, so both cameras share one view shape, while the plane
  // is given in the reflection camera's space, where it will be applied.
  camera->SetProjectionMatrix(view->CalculateObliqueMatrix(clip));
  camera->SetCullingMask(culling_mask_);
  camera->SetFarClipPlane(far_clip_distance_);
  camera->SetClearFlags(engine::CameraClearFlags::kSolidColor);
  camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

engine::Vector4 PlanarReflectionCamera::CameraSpacePlane(const engine::Camera* camera,
                                                         const engine::Vector3& position,
                                                         const engine::Vector3& normal) {
  engine::Matrix4x4 m = camera->WorldToCameraMatrix();
  engine::Vector3 p = m.MultiplyPoint(position);
  engine::Vector3 n = m.MultiplyVector(normal).Normalized();
  // With this w, dot(n, q) + w is 0 for a point q on the plane. For n = (0, 1, 0) and p = (0, -5,
  // 0), w is 5.
  return engine::Vector4(n.x, n.y, n.z, -engine::Vector3::Dot(p, n));
}

void PlanarReflectionCamera::RegisterType(engine::TypeBuilder<PlanarReflectionCamera>& t) {
  using T = PlanarReflectionCamera;
  t.Base<engine::Behaviour>()
      .Field("ReflectionEnabled", &T::reflection_enabled_)
      .Field("TextureWidth", &T::texture_width_)
      .Field("TextureHeight", &T::texture_height_)
      .Field("EffectLevel", &T::effect_level_)
      .Field("CullingMask", &T::culling_mask_)
      .Field("FarClipDistance", &T::far_clip_distance_)
      .Field("EffectValue", &T::effect_value_)
      .Field("MaxDistance", &T::max_distance_);
}

}  // namespace cindral
