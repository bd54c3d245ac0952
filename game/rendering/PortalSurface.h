#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"

namespace engine {
class Object;
}  // namespace engine

namespace cindral {

class PortalDestination;
struct VisibilityChangedArgs;

// A flat surface that shows another place of the scene: the destination's camera is placed
// relative to the destination as the main camera is placed relative to the anchor, and renders
// into a pooled square texture that the surface's material shows. The camera runs only while
// the surface can be seen (eyepiece, side, frustum, face), fading in and out over a second.
//
// Two projections: a copy of the viewer's pose and lens, or an off-centre window fitted to the
// surface's rectangle with a texture matrix for the surface shader.
class PortalSurface : public engine::Behaviour {
 public:
  // Shader properties of the surface materials.
  static constexpr const char* kTextureMatrixProperty = "_PortalTextureMatrix";
  static constexpr const char* kFadeProperty = "_PortalFade";
  static constexpr float kMinNearClip = 0.01f;

  PortalSurface();
  ~PortalSurface() override;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plays the configured clip (true) or stops the animation (false), then sets the flag.
  void SetActive(bool active);
  bool IsActive() const { return is_active_; }
  void CopyViewerPose(bool copy) { copy_viewer_pose_ = copy; }
  bool CopiesViewerPose() const { return copy_viewer_pose_; }
  void SetCameraEnabled(bool on);
  // Looks into another destination from the next frame; with cloneDestination the old copy
  // goes and a copy of the new one is made beside it. The texture stays.
  void SetDestination(PortalDestination* destination);

  PortalDestination* Destination() const { return destination_.Get(); }
  // The cached camera, else the first camera below the destination (cached); null without one.
  engine::Camera* PortalCamera();
  engine::RenderTexture* Texture() const { return texture_.Get(); }
  engine::Renderer* SurfaceRenderer() const { return surface_renderer_.Get(); }
  engine::Material* WindowMaterial() const { return window_material_.Get(); }
  // The fade written to the surface material, 0..1.
  float Fade() const { return fade_; }
  // The side of the texture this device takes.
  int TextureSize() const;

  // Setters for code that builds portals.
  void SetAnchor(engine::Transform* anchor) { anchor_ = anchor; }
  engine::Transform* Anchor() const { return anchor_.Get(); }
  void SetDestinationField(PortalDestination* destination) { destination_ = destination; }
  void SetCloneDestination(bool clone) { clone_destination_ = clone; }
  void SetAnimation(engine::Animation* animation, std::string name);
  void SetSurfaceRenderer(engine::Renderer* renderer) { surface_renderer_ = renderer; }
  void SetVisibilityPoint(engine::Transform* point) { visibility_point_ = point; }
  void SetOnlyWithEyepiece(bool only) { only_with_eyepiece_ = only; }
  void SetFaces(std::vector<engine::Ref<Face>> faces) { faces_ = std::move(faces); }
  void SetPoseMaterial(engine::Material* material) { pose_material_ = material; }
  void SetNoFade(bool no_fade) { no_fade_ = no_fade; }
  void SetNearClipOffset(float offset) { near_clip_offset_ = offset; }
  void SetFarClip(float far) { far_clip_ = far; }
  void SetTextureSizes(int high_end, int low_end) {
    high_end_texture_size_ = high_end;
    low_end_texture_size_ = low_end;
  }
  void SetTextureProperty(std::string name) { texture_property_ = std::move(name); }
  void SetWindowMaterial(engine::Material* material) { window_material_ = material; }
  void SetSizeCollider(engine::BoxCollider* collider) { size_collider_ = collider; }

  static void RegisterType(engine::TypeBuilder<PortalSurface>& t);

 private:
  void PlaceCamera(engine::Camera* camera, engine::Camera* viewer);
  void PlaceCopyingPose(engine::Camera* camera, engine::Camera* viewer, const engine::Vector3& p);
  void PlaceAsWindow(engine::Camera* camera);
  // Whether the surface is to be drawn this frame; moves the fade.
  bool Visible(engine::Camera* viewer);
  void SetFade(float fade);
  void BindTexture(engine::Camera* camera);
  void ReleaseTexture();
  void OnVisibilityChanged(engine::Object* sender, const VisibilityChangedArgs& args);
  // One warning per stretch of frames without a window projection.
  void ReportDegenerate(const char* why);

  engine::Ref<engine::Transform> anchor_;
  engine::Ref<PortalDestination> destination_;
  bool clone_destination_ = false;
  engine::Ref<engine::Animation> animation_;
  std::string animation_name_;
  engine::Ref<engine::Renderer> surface_renderer_;
  engine::Ref<engine::Transform> visibility_point_;
  bool only_with_eyepiece_ = true;
  std::vector<engine::Ref<Face>> faces_;
  engine::Ref<engine::Material> pose_material_;
  bool copy_viewer_pose_ = false;
  bool no_fade_ = false;
  float near_clip_offset_ = 1.0f;
  float far_clip_ = -1.0f;
  int high_end_texture_size_ = 1024;
  int low_end_texture_size_ = 512;
  std::string texture_property_;
  bool is_active_ = true;
  engine::Ref<engine::Material> window_material_;
  engine::Ref<engine::BoxCollider> size_collider_;

  engine::Ref<engine::Camera> portal_camera_;
  engine::Ref<engine::RenderTexture> texture_;
  // The private copy of the window material made at wake.
  std::unique_ptr<engine::Material> window_copy_;
  int texture_matrix_id_ = 0;
  int fade_id_ = 0;
  float fade_ = 0.0f;
  bool degenerate_reported_ = false;
  bool anchor_reported_ = false;
};

}  // namespace cindral
