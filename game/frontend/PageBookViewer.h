#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipPlayable.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableGraph.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/mechanisms/driven/RotationDrivenAnimationPlayable.h"
#include "game/puzzles/families/StreamedMaterialItem.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveableBehaviour.h"

namespace engine {
class Camera;
}

namespace cindral {

class Face;
class PageCollection;
class VisibilityController;

// The in-game book of collected pages: a book model with a left, a turning and a right page,
// two page-turn handles (forward on the right, backward on the left) and a playable that shows
// the turning page following the handle in use. Solving its item moves the camera to the book,
// opens it and lets the handles turn the pages two at a time. Saved open, it comes back open.
class PageBookViewer : public SaveableBehaviour {
 public:
  // Material properties of the page pictures.
  static constexpr const char* kPageProperty = "_MainTex";
  static constexpr const char* kFrontProperty = "_FrontTex";
  static constexpr const char* kBackProperty = "_BackTex";
  static constexpr const char* kGlowProperty = "_Glow";
  // Named flashes of the controller's fade source.
  static constexpr const char* kMetalFlash = "BookFlashFast";
  static constexpr const char* kFlash = "BookFlash";

  engine::Event<engine::EventArgs> Opened;

  void ShowPages(int index);
  void TurnForward();
  void TurnBack();
  void GoToLastSpread();
  void ActivateHandles();
  void CollectPageHere();
  void ShowExtraObject();
  void BeginOpening();
  void OnRightHandleTouched();
  void OnLeftHandleTouched();
  // Waits half a second, then activates the handles and refreshes the spread.
  void ActivateHandlesLater();

  int CurrentPage() const { return current_page_; }
  bool IsOpen() const { return opened_; }
  bool HandlesActive() const { return handles_active_; }
  bool WrapToStart() const { return wrap_to_start_; }
  bool ShowEnd() const { return show_end_; }
  PageBookViewer* LinkedViewer() const { return linked_viewer_.Get(); }

  void SetHandles(StreamedMaterialItem* left, StreamedMaterialItem* right);
  void SetPageRenderers(engine::Renderer* left, engine::Renderer* turning, engine::Renderer* right);
  void SetTurnPlayable(RotationDrivenAnimationPlayable* playable) { turn_playable_ = playable; }
  void SetSolveItem(PuzzleItem* item) { solve_item_ = item; }
  void SetVisibility(VisibilityController* closed, VisibilityController* open);
  void SetFaces(Face* closed_face, Face* book_face);
  void SetOpenMaterials(engine::Material* turning, engine::Material* page);
  void SetBookAnimator(engine::Animator* animator, engine::AnimationClip* open_clip);
  void SetHideOnLoadObject(engine::GameObject* object) { hide_on_load_object_ = object; }
  void SetGlowRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) {
    glow_renderers_ = std::move(renderers);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PageBookViewer>& t);

 private:
  // The collection, or null with an error.
  PageCollection* Collection();
  void DrivePlayable(StreamedMaterialItem* handle, bool invert, float angle_offset);
  void ApplyOpenMaterials();
  void OnOpened();
  void RestoreOpen();
  bool EyepieceOn() const;
  bool FovApplies() const;
  engine::Camera* BookCamera() const;
  engine::Coroutine OpeningSequence();
  engine::Coroutine ActivateHandlesAfterDelay();
  static void SetHandleState(StreamedMaterialItem* handle, int state);

  engine::Ref<StreamedMaterialItem> left_handle_;
  engine::Ref<StreamedMaterialItem> right_handle_;
  engine::Ref<engine::Renderer> left_page_renderer_;
  engine::Ref<engine::Renderer> turning_page_renderer_;
  engine::Ref<engine::Renderer> right_page_renderer_;
  std::vector<engine::Ref<engine::Renderer>> glow_renderers_;
  engine::Ref<engine::Renderer> glow_renderer_;
  engine::Ref<RotationDrivenAnimationPlayable> turn_playable_;
  engine::Ref<PuzzleItem> solve_item_;
  engine::Ref<VisibilityController> closed_visibility_;
  engine::Ref<VisibilityController> open_visibility_;
  std::vector<engine::Ref<engine::GameObject>> open_only_objects_;
  engine::Ref<engine::GameObject> extra_object_;
  engine::Ref<engine::GameObject> hide_on_load_object_;
  engine::Ref<engine::Cutscene> transition_cutscene_;
  engine::Ref<Face> closed_face_;
  engine::Ref<Face> book_face_;
  engine::Ref<engine::Transform> transition_target_;
  engine::Ref<engine::Animator> book_animator_;
  engine::Ref<engine::AnimationClip> open_clip_;
  engine::Ref<engine::Material> open_material_turning_;
  engine::Ref<engine::Material> open_material_page_;
  int page_margin_ = 2;
  bool fov_enabled_ = true;
  int current_page_ = 0;
  bool opened_ = false;
  bool handles_active_ = false;
  bool wrap_to_start_ = false;
  bool show_end_ = false;
  float turn_rotation_ = -74.1f;
  engine::Ref<PageBookViewer> linked_viewer_;
  float closed_fov_ = 50.0f;
  float open_fov_ = 45.0f;
  float fov_speed_ = 0.3f;

  engine::ScopedSubscription left_turned_, right_turned_, left_touched_, right_touched_;
  engine::ScopedSubscription solved_, pages_changed_;
  engine::PlayableGraph open_graph_;
  engine::AnimationClipPlayable open_playable_;
};

}  // namespace cindral
