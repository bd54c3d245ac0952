/*
 * Keeps a camera's lens and viewport settings and derives the rest on demand: pixel rect from the
 * target size, aspect from the pixel rect, projection from the lens, view matrix from the
 * Transform. No matrix is cached, so a change to any of these shows in the next call. Point and
 * ray conversions build on those matrices, with screen points passing through viewport points on
 * the way. The lens setters refuse non-finite input, while ProjectionMatrix checks values that
 * make sense only together. Attached cameras are also listed in a module of the current World,
 * which the static lookups scan.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/GeometryUtility.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// The current World's cameras, in the order they were attached.
struct CameraList : WorldModule {
  // Not owned. Unlist must take a camera out before its memory goes, or the static lookups would
  // follow a dangling pointer.
  std::vector<Camera*> cameras;
};

// The perspective scale comes from the tangent of half the angle, which is 0 at 0 degrees and
// unbounded at 180, so both ends stay out of reach.
constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kDefaultNear = 0.3f;
constexpr float kDefaultFar = 1000.0f;
constexpr float kDefaultOrthographicSize = 5.0f;

bool Finite(float v) { return std::isfinite(v); }

// Components carry no name of their own; log lines name the object.
std::string ObjectName(const Component& c) {
  // A camera without an object logs an empty name instead of dereferencing null.
  return c.GetGameObject() != nullptr ? c.GetGameObject()->Name() : std::string();
}

}  // namespace

Camera::Camera() = default;

// Covers a camera destroyed without a detach; after a normal detach listed_ is already false and
// this does nothing.
Camera::~Camera() { Unlist(); }

void Camera::OnAttached() {
  World* world = World::Current();
  // listed_ keeps a second attach from adding the same pointer twice, which would make AllCameras
  // return the camera twice.
  if (world == nullptr || listed_) return;
  world->Module<CameraList>().cameras.push_back(this);
  world->Module<RenderPipeline>();  // so that the frame's render step runs
  listed_ = true;
}

void Camera::OnDetached() { Unlist(); }

void Camera::Unlist() {
  if (!listed_) return;
  // Cleared before the lookups, so the camera counts as unlisted even when the World or its list
  // is already gone.
  listed_ = false;
  World* world = World::Current();
  CameraList* list = world != nullptr ? world->FindModule<CameraList>() : nullptr;
  if (list == nullptr) return;
  // Keeps the order of the remaining cameras, which Main and the depth ties in AllCameras rely on.
  std::erase(list->cameras, this);
}

// ---- lens ----

void Camera::SetFieldOfView(float degrees) {
  // Infinity is refused here and the old value kept; without this check it would reach the clamp
  // below.
  if (!Finite(degrees)) {
    Log::Error(Str("Camera of '", ObjectName(*this), "': field of view ", degrees,
                   " is not a number; ignored"),
               this);
    return;
  }
  // Finite values out of range are clamped without a log line: 500 becomes 179.
  field_of_view_ = Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

// Checks nothing against the far plane. Moving from 0.3..1000 to 2000..3000 near plane first
// passes through 2000..1000, and refusing that would make the result depend on the order of the
// calls. ProjectionMatrix judges the pair.
void Camera::SetNearClipPlane(float distance) {
  if (!Finite(distance)) {
    Log::Error(Str("Camera of '", ObjectName(*this), "': near clip plane ", distance,
                   " is not a number; ignored"),
               this);
    return;
  }
  near_clip_plane_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
  if (!Finite(distance)) {
    Log::Error(Str("Camera of '", ObjectName(*this), "': far clip plane ", distance,
                   " is not a number; ignored"),
               this);
    return;
  }
  far_clip_plane_ = distance;
}

void Camera::SetOrthographicSize(float size) {
  if (!Finite(size)) {
    Log::Error(Str("Camera of '", ObjectName(*this), "': orthographic size ", size,
                   " is not a number; ignored"),
               this);
    return;
  }
  // 0 is stored as it is; ProjectionMatrix substitutes the default when it builds the matrix.
  orthographic_size_ = size;
}

float Camera::Aspect() const {
  // A set aspect wins over the pixel rect, even after the screen or target changes size.
  if (aspect_) return *aspect_;
  engine::Rect pixels = PixelRect();
  // An empty viewport would divide by zero, or give an aspect of 0 that the projection cannot use.
  if (pixels.width <= 0.0f || pixels.height <= 0.0f) return 1.0f;
  return pixels.width / pixels.height;
}

void Camera::SetAspect(float aspect) {
  if (!Finite(aspect) || aspect <= 0.0f) {
    Log::Error(
        Str("Camera of '", ObjectName(*this), "': aspect ", aspect, " must be positive; ignored"),
        this);
    return;
  }
  aspect_ = aspect;
}

// ---- viewport ----

void Camera::SetRect(const engine::Rect& rect) {
  if (!Finite(rect.x) || !Finite(rect.y) || !Finite(rect.width) || !Finite(rect.height)) {
    Log::Error(Str("Camera of '", ObjectName(*this), "': viewport rect ", rect.ToString(),
                   " is not a rectangle; ignored"),
               this);
    return;
  }
  rect_ = rect;
}

Vector2 Camera::TargetSize() const {
  // The reference is read on each call, so once the texture is gone the size falls back to the
  // screen's.
  if (const RenderTexture* texture = target_texture_.Get()) {
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  }
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

engine::Rect Camera::PixelRect() const {
  Vector2 size = TargetSize();
  // Clamps the edges rather than the size, so a rect hanging over the border loses just the part
  // outside. On a 1024 x 768 target, (-0.5, 0.5, 1, 1) has x edges -0.5..0.5, cut to 0..0.5, and y
  // edges 0.5..1.5, cut to 0.5..1, giving (0, 384, 512, 384).
  float x_min = Mathf::Clamp01(rect_.XMin());
  float x_max = Mathf::Clamp01(rect_.XMax());
  float y_min = Mathf::Clamp01(rect_.YMin());
  float y_max = Mathf::Clamp01(rect_.YMax());
  // A rect wholly outside the target has both edges clamped to the same value and gets size 0; the
  // Max does the same for a negative width or height.
  return {x_min * size.x, y_min * size.y, Mathf::Max(x_max - x_min, 0.0f) * size.x,
          Mathf::Max(y_max - y_min, 0.0f) * size.y};
}

// PixelRect keeps fractions: a width of 0.3 on a 1024 pixel target is 307.2 there and 307 here.
int Camera::PixelWidth() const { return Mathf::RoundToInt(PixelRect().width); }

int Camera::PixelHeight() const { return Mathf::RoundToInt(PixelRect().height); }

// ---- matrices ----

Matrix4x4 Camera::WorldToCameraMatrix() const {
  // The Transform's scale is left out on purpose: with it, depths in camera space would no longer
  // be world units. Without a Transform the camera sits at the origin, unrotated.
  const Transform* t = GetTransform();
  Vector3 position = t != nullptr ? t->Position() : Vector3::Zero();
  Quaternion rotation = t != nullptr ? t->Rotation() : Quaternion::Identity();
  // The inverse of a rigid pose, exactly: rotate back after moving back.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Rotate(Quaternion::Inverse(rotation)) *
         Matrix4x4::Translate(-position);
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
  const Transform* t = GetTransform();
  Vector3 position = t != nullptr ? t->Position() : Vector3::Zero();
  Quaternion rotation = t != nullptr ? t->Rotation() : Quaternion::Identity();
  // Undoes WorldToCameraMatrix step by step: the z flip, which is its own inverse, comes first,
  // then the pose. A change to one of the two matrices needs the matching change in the other.
  return Matrix4x4::TRS(position, rotation, Vector3::One()) * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

void Camera::Report(const std::string& problem) const {
  // Just the latest message is remembered. The same problem on every frame logs one line, but a
  // different one in between makes the first log again.
  if (problem == reported_problem_) return;
  reported_problem_ = problem;
  Log::Error(Str("Camera of '", ObjectName(*this), "': ", problem), this);
}

Matrix4x4 Camera::ProjectionMatrix() const {
  // Returned without any of the checks below, so a set matrix may be one that has no inverse;
  // ViewportLine deals with that.
  if (custom_projection_) return *custom_projection_;
  float z_near = near_clip_plane_;
  float z_far = far_clip_plane_;
  // A perspective lens needs 0 < near < far; an orthographic one only near < far.
  bool near_ok = orthographic_ || z_near > 0.0f;
  // Both planes are replaced even if one alone is bad: near 0 with far 50 gives 0.3..1000, not
  // 0.3..50. The stored values stay, so correcting one setting is enough to bring the lens back.
  if (!near_ok || z_far <= z_near) {
    Report(Str("clip planes ", z_near, "..", z_far, " are not valid for ",
               orthographic_ ? "an orthographic" : "a perspective", " camera; using ", kDefaultNear,
               "..", kDefaultFar));
    z_near = kDefaultNear;
    z_far = kDefaultFar;
  }
  float aspect = Aspect();
  if (orthographic_) {
    float size = orthographic_size_;
    if (size == 0.0f) {
      Report(Str("orthographic size 0 shows nothing; using ", kDefaultOrthographicSize));
      size = kDefaultOrthographicSize;
    }
    return Matrix4x4::Ortho(-size * aspect, size * aspect, -size, size, z_near, z_far);
  }
  return Matrix4x4::Perspective(field_of_view_, aspect, z_near, z_far);
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
  // The product takes world points straight to clip space, so the planes come out in world space.
  return GeometryUtility::CalculateFrustumPlanes(ProjectionMatrix() * WorldToCameraMatrix());
}

// ---- conversions ----

bool Camera::ViewportLine(float x, float y, Vector3& a, Vector3& b) const {
  // Viewport 0..1 maps to -1..1 in normalised device coordinates, and the inverse projection takes
  // those back to camera space.
  Matrix4x4 inverse = ProjectionMatrix().Inverse();
  float ndc_x = 2.0f * x - 1.0f;
  float ndc_y = 2.0f * y - 1.0f;
  // The near plane and the middle of the clip range: both well conditioned in float, unlike
  // the far plane of a perspective lens.
  Vector4 near_point = inverse * Vector4(ndc_x, ndc_y, -1.0f, 1.0f);
  // Depth 0 is the middle in device coordinates, not in distance: for planes 0.3..1000 a
  // perspective lens puts it about 0.6 ahead, an orthographic one about 500.
  Vector4 mid_point = inverse * Vector4(ndc_x, ndc_y, 0.0f, 1.0f);
  // A singular projection shows up as a w of 0 or a non-finite one, and the divisions below would
  // spread it into the results.
  if (near_point.w == 0.0f || mid_point.w == 0.0f || !Finite(near_point.w) ||
      !Finite(mid_point.w)) {
    Report("the projection matrix cannot be inverted; screen and world points do not convert");
    return false;
  }
  a = static_cast<Vector3>(near_point) / near_point.w;
  b = static_cast<Vector3>(mid_point) / mid_point.w;
  return true;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
  Vector3 a;
  Vector3 b;
  // With no usable projection the camera's own position is the answer.
  if (!ViewportLine(position.x, position.y, a, b)) {
    const Transform* t = GetTransform();
    return t != nullptr ? t->Position() : Vector3::Zero();
  }
  // Along the line through both points to the depth asked for (camera space looks down -z).
  float depth_a = -a.z;
  float depth_b = -b.z;
  Vector3 view = a;
  // Depth changes linearly along the line, so one factor reaches any depth, also outside the clip
  // range. With planes 0.3..1000 and depth 10 asked for, it is (10 - 0.3) / (0.6 - 0.3), about 32.
  // Equal depths would divide by zero; the near point is kept then.
  if (depth_b != depth_a) view = a + (b - a) * ((position.z - depth_a) / (depth_b - depth_a));
  return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(position);
  Vector4 clip = ProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  // Negative for a point behind the camera. Under a perspective lens x and y are then mirrored,
  // because w is negative too, so callers must look at z before using them.
  float depth = -view.z;
  // A point in the camera's own plane has no projection; give the middle rather than infinity.
  if (clip.w == 0.0f) return {0.5f, 0.5f, depth};
  return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, depth};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
  engine::Rect pixels = PixelRect();
  // Not clamped: points outside the rect give values below 0 or above 1. An empty rect gives 0
  // rather than a division by zero.
  float x = pixels.width > 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
  float y = pixels.height > 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
  return {x, y, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
  engine::Rect pixels = PixelRect();
  return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
  const Transform* t = GetTransform();
  Vector3 forward = t != nullptr ? t->Forward() : Vector3::Forward();
  Vector3 a;
  Vector3 b;
  if (!ViewportLine(position.x, position.y, a, b)) {
    return Ray(t != nullptr ? t->Position() : Vector3::Zero(), forward);
  }
  Matrix4x4 to_world = CameraToWorldMatrix();
  // Transformed as a vector, without the camera's position, since it is the difference of two
  // points.
  Vector3 direction = to_world.MultiplyVector(b - a);
  // Two coinciding points leave no direction, so the forward axis stands in.
  if (direction.SqrMagnitude() == 0.0f) direction = forward;
  return Ray(to_world.MultiplyPoint3x4(a), direction);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
  return ViewportPointToRay(ScreenToViewportPoint(position));
}

// ---- the World's cameras ----

Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clip_plane) const {
  Matrix4x4 projection = ProjectionMatrix();
  auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
  // The corner of the view volume opposite the plane, in camera space.
  Vector4 q = projection.Inverse() * Vector4(sign(clip_plane.x), sign(clip_plane.y), 1.0f, 1.0f);
  // This corner has clip w = 1. Scaling the plane by 2 / dot makes the new third row give 2 - 1 =
  // 1 there, so the corner lies on the new far plane.
  float dot = Vector4::Dot(clip_plane, q);
  if (!std::isfinite(dot) || std::fabs(dot) < 1e-12f) {
    Log::Error(Str("Camera of '", ObjectName(*this),
                   "': the oblique clip plane cannot be a near plane; the projection is kept"),
               this);
    return projection;
  }
  // Third row = scaled plane - fourth row. On the plane the first term is 0, so clip z = -w, which
  // is the near plane. The far plane tilts as well, so depths differ from those of the plain
  // projection.
  Vector4 c = clip_plane * (2.0f / dot);
  projection(2, 0) = c.x - projection(3, 0);
  projection(2, 1) = c.y - projection(3, 1);
  projection(2, 2) = c.z - projection(3, 2);
  projection(2, 3) = c.w - projection(3, 3);
  return projection;
}

void Camera::Render() {
  // Does nothing when there is no current pipeline.
  if (RenderPipeline* pipeline = RenderPipeline::Current()) pipeline->RenderCamera(*this);
}

Camera* Camera::Current() {
  World* world = World::Current();
  const RenderPipeline* pipeline = world != nullptr ? world->FindModule<RenderPipeline>() : nullptr;
  return pipeline != nullptr ? pipeline->CurrentCamera() : nullptr;
}

Camera* Camera::Main() {
  World* world = World::Current();
  const CameraList* list = world != nullptr ? world->FindModule<CameraList>() : nullptr;
  if (list == nullptr) return nullptr;
  // The first match in attach order wins; depth plays no part.
  for (Camera* camera : list->cameras) {
    if (camera->IsActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  World* world = World::Current();
  const CameraList* list = world != nullptr ? world->FindModule<CameraList>() : nullptr;
  if (list == nullptr) return out;
  for (Camera* camera : list->cameras) {
    if (camera->IsActiveAndEnabled()) out.push_back(camera);
  }
  // The sort must be stable to keep attach order among equal depths: A at 2, B at -1 and C at 2
  // come out as B, A, C.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  return out;
}

int Camera::AllCamerasCount() {
  World* world = World::Current();
  const CameraList* list = world != nullptr ? world->FindModule<CameraList>() : nullptr;
  if (list == nullptr) return 0;
  // Must use the same filter as AllCameras, so that the count equals the size of that list.
  return static_cast<int>(std::count_if(list->cameras.begin(), list->cameras.end(),
                                        [](const Camera* c) { return c->IsActiveAndEnabled(); }));
}

void Camera::RegisterType(TypeBuilder<Camera>& t) {
  // The names are the keys used in scene files, so renaming one breaks stored scenes. Properties
  // are bound to the setters and get their checks; the two fields at the end are bound to the
  // members directly.
  t.Base<Behaviour>()
      .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
      .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
      .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
      .Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
      .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
      .Property("depth", &Camera::Depth, &Camera::SetDepth)
      .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
      .Property("rect", &Camera::Rect, &Camera::SetRect)
      .Property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags)
      .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
      .Property("allowHDR", &Camera::AllowHDR, &Camera::SetAllowHDR)
      .Property("allowMSAA", &Camera::AllowMSAA, &Camera::SetAllowMSAA)
      .Field("targetTexture", &Camera::target_texture_)
      .Field("depthTextureMode", &Camera::depth_texture_mode_);
}

}  // namespace engine
