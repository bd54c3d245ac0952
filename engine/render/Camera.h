#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// What a camera clears its target to before drawing (values as the game stores them).
enum class CameraClearFlags {
  kSkybox = 1,
  kSolidColor = 2,
  kDepth = 3,
  kNothing = 4,
};

// Which extra textures a camera's render makes for its shaders (bits).
enum DepthTextureMode : int {
  kDepthTextureNone = 0,
  kDepthTextureDepth = 1,
  kDepthTextureDepthNormals = 2,
  kDepthTextureMotionVectors = 4,
};

// A view of the scene: the lens, the viewport and the matrices a renderer would use, and the
// conversions between world, viewport and screen points. Nothing is drawn.
//
// Conventions: camera space looks down -z. Screen points are pixels with the origin at the
// bottom left of the camera's pixel rect; viewport points are 0..1 across the camera's rect. In
// both, z is the distance from the camera in world units, measured along its forward axis.
class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  // Vertical, in degrees; clamped to [0.00001, 179].
  float FieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float degrees);
  float NearClipPlane() const { return near_clip_plane_; }
  void SetNearClipPlane(float distance);
  float FarClipPlane() const { return far_clip_plane_; }
  void SetFarClipPlane(float distance);
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the view's height in world units.
  float OrthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float size);

  // Width / height of the pixel rect, unless set; 1 for an empty rect.
  float Aspect() const;
  // Positive values only; kept until ResetAspect.
  void SetAspect(float aspect);
  void ResetAspect() { aspect_.reset(); }

  // Cameras with a larger depth draw later.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  int CullingMask() const { return culling_mask_; }
  void SetCullingMask(int mask) { culling_mask_ = mask; }
  CameraClearFlags ClearFlags() const { return clear_flags_; }
  void SetClearFlags(CameraClearFlags flags) { clear_flags_ = flags; }
  const Color& BackgroundColor() const { return background_color_; }
  void SetBackgroundColor(const Color& color) { background_color_ = color; }
  bool AllowHDR() const { return allow_hdr_; }
  void SetAllowHDR(bool allow) { allow_hdr_ = allow; }
  bool AllowMSAA() const { return allow_msaa_; }
  void SetAllowMSAA(bool allow) { allow_msaa_ = allow; }

  // The viewport, normalised to the target (0, 0, 1, 1 is all of it).
  engine::Rect Rect() const { return rect_; }
  void SetRect(const engine::Rect& rect);
  // The viewport in pixels of the target, clipped to it.
  engine::Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;

  // The texture drawn into instead of the screen, or null.
  RenderTexture* TargetTexture() const { return target_texture_.Get(); }
  void SetTargetTexture(RenderTexture* texture) { target_texture_ = texture; }

  // World to camera space: the camera's position and rotation (not its scale), with z flipped.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;
  // OpenGL-style, from the lens; a matrix that is set stays until ResetProjectionMatrix. Clip
  // planes that make no lens (near <= 0 for perspective, far <= near) and an orthographic size
  // of 0 give the defaults, with an error logged once.
  Matrix4x4 ProjectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& projection) { custom_projection_ = projection; }
  void ResetProjectionMatrix() { custom_projection_.reset(); }

  // Left, right, bottom, top, near, far, normals pointing inwards.
  std::array<Plane, 6> FrustumPlanes() const;

  // The projection with its near plane replaced by the clip plane (camera space: xyz the
  // normal, w the offset), so nothing on the plane's negative side is drawn. The projection
  // unchanged, with an error, for a plane that cannot be a near plane.
  Matrix4x4 CalculateObliqueMatrix(const Vector4& clip_plane) const;

  int DepthTextureMode() const { return depth_texture_mode_; }
  void SetDepthTextureMode(int mode) { depth_texture_mode_ = mode; }

  // Renders this camera now, enabled or not (see RenderPipeline).
  void Render();
  // The camera whose render is running, or null.
  static Camera* Current();

  // From the near plane through the point; for an orthographic camera along its forward axis.
  // The point's z is ignored.
  Ray ScreenPointToRay(const Vector3& position) const;
  Ray ViewportPointToRay(const Vector3& position) const;
  Vector3 ScreenToWorldPoint(const Vector3& position) const;
  Vector3 WorldToScreenPoint(const Vector3& position) const;
  Vector3 ViewportToWorldPoint(const Vector3& position) const;
  Vector3 WorldToViewportPoint(const Vector3& position) const;
  Vector3 ScreenToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToScreenPoint(const Vector3& position) const;

  // The first enabled camera active in the hierarchy whose object is tagged "MainCamera", in
  // the order cameras were made; null when none.
  static Camera* Main();
  // Enabled cameras active in the hierarchy, by depth (ties in the order they were made).
  static std::vector<Camera*> AllCameras();
  static int AllCamerasCount();

  static void RegisterType(TypeBuilder<Camera>& t);

 protected:
  void OnAttached() override;
  void OnDetached() override;

 private:
  // The target's size in pixels: the texture's, else the screen's.
  Vector2 TargetSize() const;
  // The view-space points of a viewport position on two depths of the projection; false when
  // the projection cannot be inverted.
  bool ViewportLine(float x, float y, Vector3& a, Vector3& b) const;
  // Logs a lens problem once, until a different one comes up.
  void Report(const std::string& problem) const;
  void Unlist();

  float field_of_view_ = 60.0f;
  float near_clip_plane_ = 0.3f;
  float far_clip_plane_ = 1000.0f;
  bool orthographic_ = false;
  float orthographic_size_ = 5.0f;
  std::optional<float> aspect_;
  float depth_ = 0.0f;
  int culling_mask_ = -1;
  engine::Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  CameraClearFlags clear_flags_ = CameraClearFlags::kSkybox;
  Color background_color_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  bool allow_hdr_ = true;
  bool allow_msaa_ = true;
  Ref<RenderTexture> target_texture_;
  std::optional<Matrix4x4> custom_projection_;
  int depth_texture_mode_ = kDepthTextureNone;
  bool listed_ = false;
  mutable std::string reported_problem_;
};

}  // namespace engine
