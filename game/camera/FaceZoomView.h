#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/nodes/InputBlockHold.h"

namespace cindral {

class AmbientAudioRequest;
class CameraController;
class Face;
class LightIntensityFader;
class VisibilityController;

// The zoom from a miniature into its full-size copy ten times larger. The owner face sits inside
// the miniature; when the camera comes close to it the view swaps the two spaces in one frame:
// the owner face and its carried faces move into the full-size copy, the camera's pose is
// remapped by the same mapping, the full-size copy shows, and a second camera renders the normal
// world, seen from the equivalent pose in the miniature, into a texture the copy displays.
// Zooming out swaps back when the camera moves away from the owner face.
//
// A begin call blocks input and the eyepiece toggle until its swap; a begin call in the wrong
// state (in while zoomed in, out while not) is refused.
class FaceZoomView : public engine::Behaviour {
 public:
  static constexpr int kMoveMode = 0;
  static constexpr int kCutsceneMode = 1;
  static constexpr const char* kDefaultBank = "Camera";
  static constexpr const char* kDefaultZoomInEvent = "ZoomIn";
  static constexpr const char* kDefaultZoomOutEvent = "ZoomOut";
  static constexpr const char* kDefaultFlashEvent = "ZoomFlash";
  static constexpr const char* kRenderTextureName = "FaceZoomViewTexture";
  static constexpr const char* kMiniaturePivotSuffix = " MiniaturePivot";
  static constexpr const char* kFullSizePivotSuffix = " FullSizePivot";
  // Layers taken off the main camera while zoomed in, when asked.
  static constexpr const char* kHiddenLayerA = "HiddenWhenZoomed";
  static constexpr const char* kHiddenLayerB = "MiniatureOnly";

  engine::Event<engine::EventArgs> ZoomedIn;
  engine::Event<engine::EventArgs> ZoomedOut;
  engine::Event<engine::EventArgs> ZoomInStarted;
  engine::Event<engine::EventArgs> ZoomOutStarted;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Returns the cutscene to play (cutscene mode) or null, with its end point.
  engine::GameObject* BeginZoomIn(engine::Transform*& end_point);
  engine::GameObject* BeginZoomOut(engine::Transform*& end_point, bool play_sound);
  bool IsZoomedIn() const { return is_zoomed_in_; }
  bool IsZoomingIn() const { return zooming_in_; }
  bool IsZoomingOut() const { return zooming_out_; }
  void TeleportWithFlash() { Teleport(true); }
  void TeleportWithoutFlash() { Teleport(false); }
  void HideFullSize();
  // Undoes a zoom in without moving the camera.
  void ResetZoom();

  engine::Vector3 MiniatureToFullSizePoint(const engine::Vector3& point) const;
  engine::Vector3 FullSizeToMiniaturePoint(const engine::Vector3& point) const;
  engine::Quaternion MiniatureToFullSizeRotation(const engine::Quaternion& rotation) const;
  engine::Quaternion FullSizeToMiniatureRotation(const engine::Quaternion& rotation) const;
  static engine::Vector3 MapPoint(const engine::Transform* from, const engine::Transform* to,
                                  const engine::Vector3& point, float factor);
  static engine::Quaternion MapRotation(const engine::Transform* from, const engine::Transform* to,
                                        const engine::Quaternion& rotation);

  Face* OwnerFace() const { return owner_face_.Get(); }
  void SetOwnerFace(Face* face);
  int ZoomMode() const { return zoom_mode_; }
  void SetZoomMode(int mode) { zoom_mode_ = mode; }
  void SetRoots(engine::Transform* miniature, engine::Transform* full_size) {
    miniature_root_ = miniature;
    full_size_root_ = full_size;
  }
  float Scale() const { return scale_; }
  float TeleportDistance() const { return teleport_distance_; }
  std::vector<engine::Ref<Face>>& CarriedFaces() { return carried_faces_; }
  void SetFullSizeVisibility(VisibilityController* visibility);
  void SetZoomCamera(engine::Camera* camera, engine::Renderer* surface) {
    zoom_camera_ = camera;
    zoom_surface_ = surface;
  }
  void SetReduceTextureOnLowQuality(bool reduce) { reduce_texture_on_low_quality_ = reduce; }
  void SetHideLayersWhenZoomed(bool hide) { hide_layers_when_zoomed_ = hide; }
  void SetLightFaders(bool use, std::vector<engine::Ref<LightIntensityFader>> faders) {
    use_light_faders_ = use;
    light_faders_ = std::move(faders);
  }
  void SetWhileZoomed(std::vector<engine::Ref<engine::Behaviour>> disabled,
                      std::vector<engine::Ref<engine::Behaviour>> enabled) {
    disabled_while_zoomed_ = std::move(disabled);
    enabled_while_zoomed_ = std::move(enabled);
  }
  void SetZoomedAmbience(AmbientAudioRequest* request);
  void SetCutscenes(engine::GameObject* in, engine::Transform* in_end, engine::GameObject* out,
                    engine::Transform* out_end) {
    zoom_in_cutscene_ = in;
    zoom_in_end_point_ = in_end;
    zoom_out_cutscene_ = out;
    zoom_out_end_point_ = out_end;
  }
  engine::GameObject* ZoomOutCutscene() const { return zoom_out_cutscene_.Get(); }
  void SetZoomOutCutscene(engine::GameObject* cutscene) { zoom_out_cutscene_ = cutscene; }
  const AudioEventReference& ZoomInSound() const { return zoom_in_sound_; }
  const AudioEventReference& ZoomOutSound() const { return zoom_out_sound_; }
  const AudioEventReference& FlashSound() const { return flash_sound_; }
  engine::RenderTexture* ZoomTexture() const { return render_texture_.get(); }
  // The surface's material, made from SurfaceShader to show the texture.
  engine::Material* SurfaceMaterial() const { return surface_material_.get(); }
  void SetSurfaceShader(engine::Shader* shader) { surface_shader_ = shader; }
  engine::Transform* MiniaturePivot() const { return miniature_pivot_.Get(); }
  engine::Transform* FullSizePivot() const { return full_size_pivot_.Get(); }
  bool HoldsInputBlock() const { return input_block_.IsHeld(); }
  bool HoldsToggleBlock() const { return holds_toggle_block_; }

  static void DescribeSockets(engine::NodeAdapter<FaceZoomView>& a) {
    a.Raises("ZoomedIn", &FaceZoomView::ZoomedIn)
        .Raises("ZoomedOut", &FaceZoomView::ZoomedOut)
        .Raises("ZoomInStarted", &FaceZoomView::ZoomInStarted)
        .Raises("ZoomOutStarted", &FaceZoomView::ZoomOutStarted);
  }

  static void RegisterType(engine::TypeBuilder<FaceZoomView>& t);

 private:
  void PrepareSpaces();
  void CreatePivots();
  void CreateRenderTexture();
  bool IsNearTeleportPoint() const;
  float TeleportDistanceError() const;
  float DistanceToOwnerPivot() const;
  void Teleport(bool flash);
  void SwapIn(bool flash);
  void SwapOut(bool flash);
  void Flash();
  void SyncZoomCamera();
  void MoveFaceToFullSize(Face* face);
  void MoveFaceToMiniature(Face* face);
  void MoveCarriedFacesToMiniature();
  void ApplyZoomedCameraSettings();
  void ApplyNormalCameraSettings();
  void SetFarPlaneRecursive(Face* face, std::vector<const Face*>& visited, float far_plane);
  void SetWhileZoomedBehaviours(bool zoomed);
  void SetFullSizeVisible(bool visible);
  void SetLayersHidden(engine::Camera* camera, bool hidden) const;
  // Takes the input block and the eyepiece-toggle block, once.
  void HoldBlocks();
  // Gives back whatever this view holds.
  void ReleaseBlocks();
  static CameraController* Driver();
  engine::Camera* DriverCamera() const;
  // The cameras a zoom switches: the driver's, and in cutscene mode the main camera too.
  std::vector<engine::Camera*> ZoomedCameras() const;

  engine::Ref<Face> owner_face_;
  int zoom_mode_ = kMoveMode;
  engine::Ref<engine::GameObject> zoom_in_cutscene_;
  engine::Ref<engine::Transform> zoom_in_end_point_;
  engine::Ref<engine::GameObject> zoom_out_cutscene_;
  engine::Ref<engine::Transform> zoom_out_end_point_;
  engine::Ref<engine::Transform> miniature_root_;
  engine::Ref<engine::Transform> full_size_root_;
  float scale_ = 10.0f;
  float teleport_distance_ = 0.5f;
  std::vector<engine::Ref<Face>> carried_faces_;
  AudioEventReference zoom_in_sound_;
  AudioEventReference zoom_out_sound_;
  float flash_fade_time_ = 1.0f;
  AudioEventReference flash_sound_;
  engine::Ref<VisibilityController> full_size_visibility_;
  engine::Ref<AmbientAudioRequest> zoomed_ambience_;
  engine::Ref<engine::Camera> zoom_camera_;
  engine::Ref<engine::Renderer> zoom_surface_;
  engine::Ref<engine::Shader> surface_shader_;
  float far_plane_factor_ = 1.5f;
  bool hide_layers_when_zoomed_ = false;
  bool reduce_texture_on_low_quality_ = false;
  bool use_light_faders_ = false;
  std::vector<engine::Ref<LightIntensityFader>> light_faders_;
  std::vector<engine::Ref<engine::Behaviour>> disabled_while_zoomed_;
  std::vector<engine::Ref<engine::Behaviour>> enabled_while_zoomed_;
  float zoom_near_plane_ = 0.01f;
  bool use_zoom_effect_ = true;
  float zoom_effect_amount_ = 3.0f;

  engine::Ref<engine::Transform> miniature_pivot_;
  engine::Ref<engine::Transform> full_size_pivot_;
  bool zooming_in_ = false;
  bool zooming_out_ = false;
  bool is_zoomed_in_ = false;
  std::vector<engine::Ref<engine::Transform>> saved_parents_;
  std::unique_ptr<engine::RenderTexture> render_texture_;
  std::unique_ptr<engine::Material> surface_material_;
  InputBlockHold input_block_;
  bool holds_toggle_block_ = false;
};

}  // namespace cindral
