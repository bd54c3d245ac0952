/*
 * Drives one portal from LateUpdate: it places the destination's camera from the viewer's position
 * in the anchor's space, decides whether the surface is seen, and then binds a pooled texture or
 * gives it back. Waking prepares a private window material and, if asked, a private destination.
 * The camera and the texture are held in cached references, which changing the destination,
 * disabling and destroying must clear in step with each other. The fade is shared between the
 * visibility test, which moves it, and the frame update, which restarts it.
 */
#include "game/rendering/PortalSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/GeometryUtility.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/MathUtil.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PortalDestination.h"

namespace cindral {

using engine::Camera;
using engine::Log;
using engine::Material;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Str;
using engine::Vector3;

PortalSurface::PortalSurface() = default;
PortalSurface::~PortalSurface() = default;

void PortalSurface::Awake() {
  texture_matrix_id_ = engine::Shader::PropertyToID(kTextureMatrixProperty);
  fade_id_ = engine::Shader::PropertyToID(kFadeProperty);
  if (surface_renderer_.Get() == nullptr) surface_renderer_ = GetComponent<engine::Renderer>();
  engine::Renderer* renderer = surface_renderer_.Get();
  Material* source = window_material_.Get();
  if (source == nullptr && renderer != nullptr) source = renderer->SharedMaterial();
  if (source != nullptr) {
    // The texture matrix is written through the renderer's shared material, so without a copy one
    // portal's matrix would end up in a material that other renderers may use.
    window_copy_ = Material::Copy(*source);
    window_material_ = window_copy_.get();
    if (renderer != nullptr) renderer->SetSharedMaterial(window_copy_.get());
  } else {
    window_material_.Reset();
  }
  // A missing renderer is logged but does not stop waking; Visible then answers false, so the
  // camera stays off and no texture is taken.
  if (renderer == nullptr) Log::Error("PortalSurface: no surface renderer", this);
  if (visibility_point_.Get() == nullptr)
    Log::Warning("PortalSurface: no visibility point; the portal is seen from behind too", this);
  if (faces_.empty())
    Log::Warning("PortalSurface: no faces; the portal is seen from every face", this);
  if (clone_destination_) {
    if (PortalDestination* original = destination_.Get()) {
      engine::Transform* parent = original->GetTransform()->Parent();
      // The copy goes under the original's parent, so it sits in the same space while the
      // original's own camera is left alone.
      destination_ = engine::Instantiate(original, parent);
    }
  }
}

void PortalSurface::Start() {
  if (auto* visibility = GetComponent<VisibilityController>())
    visibility->VisibilityChanged.Add(this, &PortalSurface::OnVisibilityChanged);
  // Without a configured collider the window size comes from the mesh bounds. These are in the
  // renderer's local space, which is why PlaceAsWindow multiplies the size by the renderer's
  // scale.
  if (size_collider_.Get() == nullptr && surface_renderer_.Get() != nullptr) {
    engine::GameObject* object = surface_renderer_->GetGameObject();
    auto* collider = object->AddComponent<engine::BoxCollider>();
    auto* filter = object->GetComponent<engine::MeshFilter>();
    if (engine::Mesh* mesh = filter != nullptr ? filter->SharedMesh() : nullptr) {
      collider->SetCenter(mesh->Bounds().Center());
      collider->SetSize(mesh->Bounds().Size());
    }
    size_collider_ = collider;
  }
}

void PortalSurface::SetAnimation(engine::Animation* animation, std::string name) {
  animation_ = animation;
  animation_name_ = std::move(name);
}

void PortalSurface::SetActive(bool active) {
  if (engine::Animation* animation = animation_.Get();
      animation != nullptr && !animation_name_.empty()) {
    if (active) {
      animation->Play(animation_name_);
    } else {
      animation->Stop();
    }
  }
  // Nothing is switched off here: the next LateUpdate reads the flag through Visible, then stops
  // the camera and releases the texture.
  is_active_ = active;
}

void PortalSurface::SetCameraEnabled(bool on) {
  // This lasts until the next LateUpdate, which sets the camera to whatever Visible answers.
  if (Camera* camera = PortalCamera()) camera->SetEnabled(on);
}

void PortalSurface::OnVisibilityChanged(engine::Object*, const VisibilityChangedArgs& args) {
  SetCameraEnabled(args.visible);
}

void PortalSurface::SetDestination(PortalDestination* destination) {
  // The old camera must be stopped and detached while the cache or the old destination still leads
  // to it. The texture stays in texture_, and BindTexture hands it to the new camera.
  if (Camera* camera = PortalCamera()) {
    camera->SetEnabled(false);
    camera->SetTargetTexture(nullptr);
  }
  if (!clone_destination_) {
    destination_ = destination;
  } else {
    // Cloning mode destroys whatever destination_ holds, so by now that must be the portal's own
    // copy and not a shared original.
    if (PortalDestination* copy = destination_.Get()) engine::Destroy(copy->GetGameObject());
    destination_.Reset();
    if (destination != nullptr)
      destination_ = engine::Instantiate(destination, destination->GetTransform()->Parent());
  }
  // PortalCamera prefers its cache, so a stale entry would keep the portal on the old
  // destination's camera.
  portal_camera_.Reset();
}

Camera* PortalSurface::PortalCamera() {
  if (Camera* camera = portal_camera_.Get()) return camera;
  if (PortalDestination* destination = destination_.Get()) {
    // A failed search is not remembered; the next call looks again, so a camera added later is
    // still found.
    portal_camera_ = destination->GetComponentInChildren<Camera>(true);
  }
  return portal_camera_.Get();
}

int PortalSurface::TextureSize() const {
  // The setting is read when BindTexture needs a new texture; one already held keeps its size
  // until it is released.
  return GraphicsQualitySettings::Current().low_end ? low_end_texture_size_
                                                    : high_end_texture_size_;
}

void PortalSurface::LateUpdate() {
  Camera* viewer = Camera::Main();
  Camera* camera = PortalCamera();
  if (camera != nullptr && viewer != nullptr) PlaceCamera(camera, viewer);

  // This runs even without a portal camera, because Visible also advances the fade.
  bool show = Visible(viewer);
  if (camera == nullptr) return;
  if (camera->Enabled() != show) {
    // Visible has already moved the fade by one step, and a portal cut off by the frustum may
    // still hold its old value. Turning away at fade 1 and back again therefore restarts at 0, not
    // at 1.
    if (show && !no_fade_) SetFade(0.0f);
    camera->SetEnabled(show);
  }
  if (!camera->Enabled()) {
    ReleaseTexture();
    return;
  }
  BindTexture(camera);
}

void PortalSurface::PlaceCamera(Camera* camera, Camera* viewer) {
  engine::Transform* anchor = anchor_.Get();
  if (anchor == nullptr) {
    if (!anchor_reported_)
      Log::Error("PortalSurface: no anchor; the portal camera stays put", this);
    anchor_reported_ = true;
    return;
  }
  // The viewer's position in the anchor's space becomes the camera's local position, so the
  // camera's parent plays the anchor's part. With an unrotated, unscaled anchor at the origin, a
  // viewer at (0, 0, -5) and a parent at x = 100, the camera stands at (100, 0, -5).
  Vector3 p = anchor->InverseTransformPoint(viewer->GetTransform()->Position());
  camera->GetTransform()->SetLocalPosition(p);
  if (copy_viewer_pose_) {
    PlaceCopyingPose(camera, viewer, p);
  } else {
    PlaceAsWindow(camera);
  }
}

void PortalSurface::PlaceCopyingPose(Camera* camera, Camera* viewer, const Vector3& p) {
  engine::Renderer* renderer = surface_renderer_.Get();
  Material* pose = pose_material_.Get();
  if (renderer != nullptr && pose != nullptr) {
    Material* shared = renderer->SharedMaterial();
    // Shaders are compared instead of pointers because the renderer may be showing its own
    // instance of the material; a pointer test would replace that instance each frame.
    if (shared == nullptr || shared->GetShader() != pose->GetShader())
      renderer->SetSharedMaterial(pose);
  }
  engine::Transform* anchor = anchor_.Get();
  // PlaceAsWindow leaves an explicit projection matrix on the camera, which would otherwise
  // override the lens values set below.
  camera->ResetProjectionMatrix();
  // This is the viewer's rotation as seen from the anchor: yaws of 100 and 90 degrees leave a
  // local yaw of 10.
  camera->GetTransform()->SetLocalRotation(Quaternion::Inverse(anchor->Rotation()) *
                                           viewer->GetTransform()->Rotation());
  camera->GetTransform()->SetLocalPosition(p);
  camera->SetFieldOfView(viewer->FieldOfView());
  // The near plane is pushed out to just before the surface, cutting away what stands between
  // camera and portal. At distance 5 with offset 1 it is 4; at 1.005 the difference of 0.005 is
  // raised to 0.01, since a near plane must stay positive.
  camera->SetNearClipPlane(std::max(p.Magnitude() - near_clip_offset_, kMinNearClip));
  // Exactly -1 means the viewer's far plane; other values are used as they are.
  camera->SetFarClipPlane(far_clip_ != -1.0f ? far_clip_ : viewer->FarClipPlane());
  // The target texture is square whatever the screen's shape, so the aspect has to be set
  // explicitly.
  camera->SetAspect(viewer->Aspect());
}

void PortalSurface::PlaceAsWindow(Camera* camera) {
  engine::Renderer* renderer = surface_renderer_.Get();
  Material* window = window_material_.Get();
  if (renderer != nullptr && window != nullptr) {
    Material* shared = renderer->SharedMaterial();
    if (shared == nullptr || shared->GetShader() != window->GetShader())
      renderer->SetSharedMaterial(window);
  }
  camera->GetTransform()->SetLocalRotation(Quaternion::Identity());
  // The vector from the camera to its parent's origin, which stands for the window's centre; z is
  // the distance to the window's plane.
  Vector3 d = -camera->GetTransform()->LocalPosition();
  engine::BoxCollider* size = size_collider_.Get();
  if (renderer == nullptr || size == nullptr) {
    ReportDegenerate("no surface renderer or size collider");
    return;
  }
  Vector3 scale = renderer->GetTransform()->LossyScale();
  Vector3 half(size->Size().x * scale.x * 0.5f, size->Size().y * scale.y * 0.5f,
               size->Size().z * scale.z * 0.5f);
  // A flat surface or a viewer on or behind its plane has no window frustum: the camera keeps
  // last frame's projection rather than a singular one.
  if (!(std::fabs(half.x) > 0.0f) || !(std::fabs(half.y) > 0.0f)) {
    ReportDegenerate("the surface has no size");
    return;
  }
  // Negated comparisons also reject NaN, for which d.z > 0 is false.
  if (!(d.z > 0.0f) || !std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z)) {
    ReportDegenerate("the viewer is on or behind the surface's plane");
    return;
  }
  // far_clip_ has no part in window mode; the camera's own far plane counts, including one left by
  // PlaceCopyingPose. It must exceed the near plane, or the projection would divide by zero or
  // turn inside out.
  float far = camera->FarClipPlane();
  if (!(far > d.z)) {
    ReportDegenerate("the viewer is beyond the portal camera's far plane");
    return;
  }
  degenerate_reported_ = false;
  camera->SetNearClipPlane(d.z);
  // The near plane lies in the window, so its edges are the frustum's edges. For a 2 by 3 window
  // and d = (-0.5, -0.25, 4), left and right are -1.5 and 0.5, bottom and top -1.75 and 1.25.
  camera->SetProjectionMatrix(MathUtil::OffCentrePerspective(d.x - half.x, d.x + half.x,
                                                             d.y - half.y, d.y + half.y, d.z, far));
  // PlaceCamera has already returned if there is no anchor, so it can be dereferenced here.
  Matrix4x4 m = anchor_->WorldToLocalMatrix() * renderer->GetTransform()->LocalToWorldMatrix();
  for (int col = 0; col < 3; ++col) {
    m(0, col) /= half.x;
    m(1, col) /= half.y;
  }
  if (Material* shared = renderer->SharedMaterial()) shared->SetMatrix(texture_matrix_id_, m);
}

void PortalSurface::ReportDegenerate(const char* why) {
  if (!degenerate_reported_)
    Log::Warning(Str("PortalSurface: no window projection this frame: ", why), this);
  // Cleared only by a successful window projection, so a second cause within the same stretch
  // stays silent.
  degenerate_reported_ = true;
}

bool PortalSurface::Visible(Camera* viewer) {
  if (!is_active_) return false;
  if (only_with_eyepiece_) {
    GogglesController* goggles = GogglesController::Instance();
    if (goggles == nullptr || !goggles->IsActive()) return false;
  }
  if (viewer == nullptr) return false;
  engine::Transform* anchor = anchor_.Get();
  Vector3 viewer_position = viewer->GetTransform()->Position();
  if (engine::Transform* point = visibility_point_.Get(); point != nullptr && anchor != nullptr) {
    Vector3 front = point->Position() - anchor->Position();
    // Only the sign matters, not the point's distance. With front (0, 0, -0.1), a viewer at z = -5
    // gives 0.5 and passes, one at z = 5 gives -0.5, and one in the plane gives 0 and is refused.
    if (Vector3::Dot(front, viewer_position - anchor->Position()) <= 0.0f) return false;
  }
  engine::Renderer* renderer = surface_renderer_.Get();
  if (renderer == nullptr) return false;
  auto planes = viewer->FrustumPlanes();
  if (!engine::GeometryUtility::TestPlanesAABB(planes, renderer->Bounds())) return false;

  bool on_face = faces_.empty();
  if (!on_face) {
    CindralController* controller = CindralController::Instance();
    Face* current = controller != nullptr ? controller->CurrentFace() : nullptr;
    // The null check keeps an empty entry in the list from matching when there is no current face.
    on_face = current != nullptr &&
              std::any_of(faces_.begin(), faces_.end(), [current](const engine::Ref<Face>& face) {
                return face.Get() == current;
              });
  }
  float dt = engine::Time::DeltaTime();
  if (on_face) {
    if (!no_fade_) SetFade(engine::Mathf::Clamp01(fade_ + dt));
    return true;
  }
  if (no_fade_) return false;
  // Only leaving the face fades out; the tests above cut the portal off at once and leave the fade
  // as it was. From 0.5 with frames of 0.25 s the fade goes to 0.25, still visible, then to 0,
  // which ends it.
  SetFade(engine::Mathf::Clamp01(fade_ - dt));
  return fade_ != 0.0f;
}

void PortalSurface::SetFade(float fade) {
  fade_ = fade;
  if (engine::Renderer* renderer = surface_renderer_.Get()) {
    if (Material* material = renderer->Material()) material->SetFloat(fade_id_, fade_);
  }
}

void PortalSurface::BindTexture(Camera* camera) {
  // The texture is taken once, but the bindings below are renewed each frame, since placement may
  // have swapped the material and SetDestination the camera.
  if (texture_.Get() == nullptr) {
    int size = TextureSize();
    texture_ = engine::RenderTexture::GetTemporary(size, size, 16, engine::kRenderTextureDefault);
  }
  engine::RenderTexture* texture = texture_.Get();
  if (engine::Renderer* renderer = surface_renderer_.Get()) {
    if (Material* material = renderer->Material()) {
      if (texture_property_.empty()) {
        material->SetMainTexture(texture);
      } else {
        material->SetTexture(texture_property_, texture);
      }
    }
  }
  camera->SetTargetTexture(texture);
}

void PortalSurface::ReleaseTexture() {
  engine::RenderTexture* texture = texture_.Get();
  if (texture == nullptr) return;
  if (engine::Renderer* renderer = surface_renderer_.Get()) {
    // Unbinding must not make a material instance where none exists.
    Material* shared = renderer->SharedMaterial();
    // Only a material the renderer owns is cleared, so a shared one is left untouched.
    if (shared != nullptr && renderer->OwnsMaterial(shared)) {
      if (texture_property_.empty()) {
        shared->SetMainTexture(nullptr);
      } else {
        shared->SetTexture(texture_property_, nullptr);
      }
    }
  }
  if (Camera* camera = portal_camera_.Get()) camera->SetTargetTexture(nullptr);
  // Material and camera let go first, because the pool may hand the texture to another user once
  // it is back.
  engine::RenderTexture::ReleaseTemporary(texture);
  texture_.Reset();
}

void PortalSurface::OnDisable() {
  // A camera left running without a target would draw over the screen.
  if (Camera* camera = portal_camera_.Get()) camera->SetEnabled(false);
  ReleaseTexture();
}

void PortalSurface::OnDestroy() {
  // The handler has to go before this object does, or the event would call into a destroyed
  // portal.
  if (auto* visibility = GetComponent<VisibilityController>())
    visibility->VisibilityChanged.Remove(this, &PortalSurface::OnVisibilityChanged);
  // Harmless after an earlier disable: ReleaseTexture returns at once when no texture is held.
  OnDisable();
}

void PortalSurface::RegisterType(engine::TypeBuilder<PortalSurface>& t) {
  // The strings are the outside names of fields and messages, separate from the C++ names.
  // Run-time state such as the cached camera, the texture and the fade is not registered.
  t.Base<engine::Behaviour>()
      .Field("anchor", &PortalSurface::anchor_)
      .Field("destination", &PortalSurface::destination_)
      .Field("cloneDestination", &PortalSurface::clone_destination_)
      .Field("animation", &PortalSurface::animation_)
      .Field("animationName", &PortalSurface::animation_name_)
      .Field("surfaceRenderer", &PortalSurface::surface_renderer_)
      .Field("visibilityPoint", &PortalSurface::visibility_point_)
      .Field("onlyWithEyepiece", &PortalSurface::only_with_eyepiece_)
      .Field("faces", &PortalSurface::faces_)
      .Field("poseMaterial", &PortalSurface::pose_material_)
      .Field("copyViewerPose", &PortalSurface::copy_viewer_pose_)
      .Field("noFade", &PortalSurface::no_fade_)
      .Field("nearClipOffset", &PortalSurface::near_clip_offset_)
      .Field("farClip", &PortalSurface::far_clip_)
      .Field("highEndTextureSize", &PortalSurface::high_end_texture_size_)
      .Field("lowEndTextureSize", &PortalSurface::low_end_texture_size_)
      .Field("textureProperty", &PortalSurface::texture_property_)
      .Field("isActive", &PortalSurface::is_active_)
      .Field("windowMaterial", &PortalSurface::window_material_)
      .Field("sizeCollider", &PortalSurface::size_collider_)
      .ExecutionOrder(100)  // after the camera driver has moved the viewer
      .Message("SetActive", &PortalSurface::SetActive)
      .Message("SetCameraEnabled", &PortalSurface::SetCameraEnabled);
}

}  // namespace cindral
