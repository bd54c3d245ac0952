#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/save/SaveableBehaviour.h"

namespace engine {
class Camera;
}

namespace cindral {

class CameraLimits;
class FaceZoomView;
class HintLink;

// One fixed viewpoint onto a puzzle object. Faces form a tree: each may name a parent to go
// back to and lists the child faces that can be picked from it. The game controller decides
// which face is current and calls Focus, Unfocus and OnCameraArrived; the face keeps its flags,
// switches the colliders of its child faces (so faces are picked from their parent), tells its
// puzzle items that the camera has arrived and raises its three events.
//
// A face is enabled exactly while focused. It starts locked: a level script or a loaded save
// unlocks it before it can be picked.
class Face : public SaveableBehaviour {
 public:
  using FaceEventHandler = engine::Event<engine::EventArgs>::Handler;

  // Eyepiece lock modes: only Locked counts / also locked while the eyepiece is off / also
  // locked while it is on. Any other value is always locked.
  static constexpr int kEyepieceIgnored = 0;
  static constexpr int kLockedWithoutEyepiece = 1;
  static constexpr int kLockedWithEyepiece = 2;

  // "Focussed On Face", "Unfocussed On Face", "Focus On Face Finished"; the face is the sender.
  engine::Event<engine::EventArgs> OnFocused;
  engine::Event<engine::EventArgs> OnUnfocused;
  engine::Event<engine::EventArgs> OnArrived;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Focus();
  void Unfocus();
  // Also the completion callback of the camera move to this face.
  void OnCameraArrived();

  // ContainsAll, or the object is one of the face's puzzle objects and the camera has arrived.
  bool Contains(const engine::GameObject* object) const;
  bool IsLocked() const;
  void Lock();
  void Unlock();
  // Whether a camera looking along the direction may pick this face.
  bool IsWithinViewAngle(const engine::Vector3& direction) const;

  // The fixed parent, else the anchor list's best candidate, or null without a parent.
  Face* ParentFace() const { return FindParentFace(); }
  Face* FindParentFace() const;
  void SetParentFace(Face* face);
  bool HasParent() const { return should_have_parent_face_; }
  bool CanGoBack() const { return can_go_back_ && can_zoom_; }
  void SetCanGoBack(bool can) { can_go_back_ = can; }
  bool CanZoom() const { return can_zoom_; }
  void SetCanZoom(bool can) { can_zoom_ = can; }

  // The Camera on the view object, or null for a face without a view.
  engine::Camera* ViewCamera() const;
  // The view's camera as the face chooses it when it wakes (the one view, or the variant for
  // this kind of screen), also before it has woken: what a static reading of a scene sees.
  engine::Camera* FindViewCamera() const;
  CameraLimits* FocusSettings() const { return focus_settings_.Get(); }
  bool HasCameraArrived() const { return has_camera_arrived_; }
  FaceZoomView* ZoomView() const { return zoom_view_.Get(); }
  void SetZoomView(FaceZoomView* view);

  // The locked flag alone, without the eyepiece mode.
  bool LockedFlag() const { return locked_; }
  int EyepieceLockMode() const { return eyepiece_lock_mode_; }
  void SetEyepieceLockMode(int mode) { eyepiece_lock_mode_ = mode; }
  float BackSpeedFactor() const { return back_speed_factor_; }
  void SetBackSpeedFactor(float factor) { back_speed_factor_ = factor; }
  engine::Transform* BackTransitionPoint() const { return back_transition_point_.Get(); }
  void SetBackTransitionPoint(engine::Transform* point) { back_transition_point_ = point; }
  void SetMaxViewAngle(float degrees) { max_view_angle_ = degrees; }
  void SetIgnoreViewAngle(bool ignore) { ignore_view_angle_ = ignore; }
  void SetViewDirectionOverride(engine::Transform* reference) {
    view_direction_override_ = reference;
  }
  bool ContainsAllObjects() const { return contains_all_; }
  void SetContainsAll(bool all) { contains_all_ = all; }
  void SetHintNeedsEyepiece(bool needs) { hint_needs_eyepiece_ = needs; }
  // The eyepiece overlay's reveal while this face has the camera.
  float GogglesOverlayValue() const { return goggles_overlay_value_; }
  void SetGogglesOverlayValue(float value) { goggles_overlay_value_ = value; }
  void SetSaveParentFace(bool save) { save_parent_face_ = save; }
  void SetCollectFacesOnLayer(bool collect) { collect_faces_on_layer_ = collect; }
  const std::string& PreloadSubLevel() const { return preload_sub_level_; }
  void SetPreloadSubLevel(std::string name) { preload_sub_level_ = std::move(name); }

  std::vector<engine::Ref<engine::Transform>>& ChildFaces() { return child_faces_; }
  std::vector<engine::Ref<engine::Transform>>& PuzzleObjects() { return puzzle_objects_; }
  const std::vector<engine::Ref<engine::Transform>>& ChildFaces() const { return child_faces_; }
  const std::vector<engine::Ref<engine::Transform>>& PuzzleObjects() const {
    return puzzle_objects_;
  }
  bool CollectsFacesOnLayer() const { return collect_faces_on_layer_; }
  // The colliders by which this face is picked from its parent (collected at wake).
  const std::vector<engine::Ref<engine::Collider>>& FaceColliders() const {
    return face_colliders_;
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // The events level graphs hear on a face.
  static void DescribeSockets(engine::NodeAdapter<Face>& a) {
    a.Raises("On Focused", &Face::OnFocused)
        .Raises("On Unfocused", &Face::OnUnfocused)
        .Raises("On Arrived", &Face::OnArrived)
        // The names the editor shows them by.
        .Alias("Focussed On Face", "On Focused")
        .Alias("Unfocussed On Face", "On Unfocused")
        .Alias("Focus On Face Finished", "On Arrived");
  }
  static void RegisterType(engine::TypeBuilder<Face>& t);

 private:
  // Longer chains of parents are taken for a loop.
  static constexpr size_t kMaxParentChain = 1000;

  // A face that is its own ancestor loses its parent, with a configuration error.
  void CheckParentChain();
  CameraLimits* ChosenView() const;
  void ChooseView();
  void CollectColliders();
  void CollectFacesOnLayer();
  void SetChildCollidersEnabled(bool enabled);
  void NotifyPuzzleItems(bool arrived);
  void SetFaceCollidersEnabled(bool enabled);

  std::vector<engine::Ref<engine::Transform>> child_faces_;
  std::vector<engine::Ref<engine::Transform>> puzzle_objects_;
  bool collect_faces_on_layer_ = false;
  bool contains_all_ = false;
  bool ignore_view_angle_ = false;
  engine::Ref<engine::Transform> view_direction_override_;
  float max_view_angle_ = 90.0f;
  bool should_have_parent_face_ = true;
  engine::Ref<Face> parent_face_;
  bool save_parent_face_ = false;
  float back_speed_factor_ = 1.0f;
  engine::Ref<engine::Transform> back_transition_point_;
  std::string preload_sub_level_;
  engine::Ref<FaceZoomView> zoom_view_;
  bool hint_needs_eyepiece_ = false;
  float goggles_overlay_value_ = 1.0f;
  bool locked_ = true;
  int eyepiece_lock_mode_ = kEyepieceIgnored;
  engine::Ref<CameraLimits> focus_settings_;
  bool has_camera_arrived_ = false;
  bool can_go_back_ = true;
  bool can_zoom_ = true;
  std::vector<engine::Ref<engine::Collider>> face_colliders_;
  engine::Ref<HintLink> hint_;
  bool focused_ = false;
};

}  // namespace cindral
