/*
 * Picks a lens view for the player's current face and fades its display in, while the main
 * camera's culling mask follows along. Face events and SetView set the index, and render the view
 * at once if it has no delay. Update then counts down a delay, steps the fades, blends along a
 * segment and writes the mask, in that order. current_, delay_ and layer_shown_ carry the choice
 * into Update, with -1 for no view. PrepareViews has to come before the first choice, as it
 * switches displays off and sets fades to 0.
 */
#include "game/playeraids/LensLayerCamera.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/camera/CameraController.h"
#include "game/core/CindralController.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

// fade and blend_property_id are left out, as PrepareViews and Start set them at run time.
void LensFaceView::RegisterStruct(engine::StructBuilder<LensFaceView>& b) {
  b.Field("lensCamera", &LensFaceView::lens_camera)
      .Field("display", &LensFaceView::display)
      .Field("fadeProperty", &LensFaceView::fade_property)
      .Field("delay", &LensFaceView::delay)
      .Field("blendProperty", &LensFaceView::blend_property)
      .Field("blendRange", &LensFaceView::blend_range)
      .Field("segmentStart", &LensFaceView::segment_start)
      .Field("segmentEnd", &LensFaceView::segment_end)
      .Field("faces", &LensFaceView::faces);
}

void LensLayerCameraState::RegisterFields(SavedStateBuilder<LensLayerCameraState>& b) {
  b.Base<SavedState>().Field("enabled", &LensLayerCameraState::enabled);
}

void LensLayerCamera::Start() {
  if (SaveManager* saves = SaveManager::Instance()) {
    game_loaded_ = saves->GameLoaded.Add(this, &LensLayerCamera::OnGameLoaded);
    scene_restored_ = saves->SceneRestored.Add(this, &LensLayerCamera::OnSceneRestored);
  }
  SubscribeFaceChanged();
  CindralController* controller = CindralController::Instance();
  CameraController* driver = controller != nullptr ? controller->GetCameraController() : nullptr;
  if (driver != nullptr) {
    main_camera_ = driver->GetComponent<engine::Camera>();
  } else {
    engine::Log::Error("LensLayerCamera: there is no camera driver; the layer stays as it is",
                       this);
  }
  PrepareViews();
  for (LensFaceView& view : views_) {
    // The ids are looked up once here, so ApplyBlend needs no lookup by name each frame. A segment
    // set after Start needs its id filled in by whoever sets it.
    if (view.HasSegment())
      view.blend_property_id = engine::Shader::PropertyToID(view.blend_property);
  }
  if (GraphicsQualitySettings::Current().use_metal) {
    // The device draws the layer directly.
    LensViews::ShowLayer(main_camera_.Get(), layer_, true);
    GetGameObject()->SetActive(false);
  }
}

void LensLayerCamera::OnEnable() { SubscribeFaceChanged(); }

// The two save subscriptions stay until OnDestroy; only the face subscription ends here.
void LensLayerCamera::OnDisable() { face_changed_.Reset(); }

void LensLayerCamera::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  game_loaded_.Reset();
  scene_restored_.Reset();
}

void LensLayerCamera::SubscribeFaceChanged() {
  // Reset first, so that Start and OnEnable can both call this and at most one subscription is
  // held, none without a controller.
  face_changed_.Reset();
  if (CindralController* controller = CindralController::Instance())
    face_changed_ = controller->FaceChanged.Add(this, &LensLayerCamera::OnFaceChanged);
}

void LensLayerCamera::PrepareViews() {
  // A face event can come before Start, and a second pass would blank the view it has activated.
  if (views_prepared_) return;
  views_prepared_ = true;
  for (LensFaceView& view : views_) {
    if (engine::Camera* lens = view.lens_camera.Get()) lens->SetEnabled(false);
    if (engine::Renderer* display = view.display.Get()) display->SetEnabled(false);
    LensViews::SetDisplayFloat(view.display.Get(), view.fade_property, 0.0f);
    view.fade = 0.0f;
  }
}

void LensLayerCamera::OnFaceChanged(engine::Object*, const FaceEventArgs& args) {
  if (args.face == nullptr) return;
  PrepareViews();
  CindralController* controller = CindralController::Instance();
  // The controller's own face is preferred; the one in the event serves only when there is no
  // controller.
  ChooseForFace(controller != nullptr ? controller->CurrentFace() : args.face);
}

// The first view that lists the face wins, even if a later one lists it too. A null face, or one
// that no view lists, ends in -1.
void LensLayerCamera::ChooseForFace(Face* face) {
  for (int i = 0; i < static_cast<int>(views_.size()); ++i) {
    const std::vector<engine::Ref<Face>>& faces = views_[i].faces;
    bool listed = face != nullptr && std::any_of(faces.begin(), faces.end(),
                                                 [face](const auto& f) { return f == face; });
    if (listed) {
      // Choosing the current view again would render it again and restart its delay.
      if (i != current_) Choose(i);
      return;
    }
  }
  if (current_ != -1) Choose(-1);
}

void LensLayerCamera::SetView(int index) {
  if (index >= static_cast<int>(views_.size())) {
    engine::Log::Error("LensLayerCamera: SetView past the views; none is shown", this);
    index = -1;
  }
  Choose(index < 0 ? -1 : index);
}

// Takes -1 or a valid index; the callers see to the range. The view becomes current at once even
// with a delay, while its render and its display wait for Update to call Activate.
void LensLayerCamera::Choose(int index) {
  if (index == -1) {
    layer_shown_ = true;
    current_ = -1;
    return;
  }
  delay_ = views_[index].delay;
  if (delay_ <= 0.0f) Activate(index);
  current_ = index;
}

void LensLayerCamera::Activate(int index) {
  // The index can be -1: Choose(-1) leaves delay_ running, and Update passes current_ when it runs
  // out.
  if (index < 0 || index >= static_cast<int>(views_.size())) {
    current_ = -1;
    return;
  }
  // The fade is not reset, so a view still fading out comes back in from where it stands.
  LensFaceView& view = views_[index];
  LensViews::RenderOnce(view.lens_camera.Get());
  if (engine::Renderer* display = view.display.Get()) display->SetEnabled(true);
  for (int i = 0; i < static_cast<int>(views_.size()); ++i) {
    engine::Renderer* display = views_[i].display.Get();
    engine::Material* material = display != nullptr ? display->Material() : nullptr;
    if (material != nullptr) material->SetRenderQueue(i == index ? kCurrentQueue : kOtherQueue);
  }
  current_ = index;
}

void LensLayerCamera::Update() {
  float delta = engine::Time::DeltaTime();
  if (delay_ > 0.0f) {
    delay_ -= delta;
    if (delay_ <= 0.0f) Activate(current_);
  }
  // A delay that ends on this frame lets the fades start on the same frame. While it runs, the old
  // view holds as it is.
  if (delay_ <= 0.0f) StepFades(delta);
  if (current_ != -1 && views_[current_].HasSegment()) ApplyBlend(views_[current_]);
  // Written after the fades, so the layer leaves the mask on the very frame the view is fully in.
  LensViews::ShowLayer(main_camera_.Get(), layer_, layer_shown_);
  if (current_ != -1 && LensViews::TextureLost(views_[current_].lens_camera.Get()))
    LensViews::RenderOnce(views_[current_].lens_camera.Get());
}

void LensLayerCamera::StepFades(float delta) {
  for (int i = 0; i < static_cast<int>(views_.size()); ++i) {
    LensFaceView& view = views_[i];
    if (i == current_) {
      if (LensViews::FadeIn(view, delta, fade_time_)) layer_shown_ = false;
      continue;
    }
    // The others wait until the new view is fully in.
    bool may_fade_out = current_ == -1 || views_[current_].fade == 1.0f;
    // The test against exactly 1 works because StepFade clamps. A view listed before the current
    // one still sees last frame's fade, so it starts out one frame later.
    if (may_fade_out && view.fade > 0.0f) LensViews::FadeOut(view, delta, fade_time_);
  }
}

// Projects the camera onto the segment. From (0,0,0) to (10,0,0) with the camera at (5,0,1), t is
// 50 / 100 = 0.5, and a range of 0.2 to 0.8 gives 0.5. HasSegment must hold, as the ends are not
// checked here.
void LensLayerCamera::ApplyBlend(LensFaceView& view) {
  engine::Camera* camera = main_camera_.Get();
  engine::Renderer* display = view.display.Get();
  engine::Material* material = display != nullptr ? display->Material() : nullptr;
  if (camera == nullptr || material == nullptr) return;
  engine::Vector3 start = view.segment_start->Position();
  engine::Vector3 along = view.segment_end->Position() - start;
  float length_squared = along.SqrMagnitude();
  // A segment of no length puts the camera at its start rather than at 0 / 0.
  float t = length_squared > 0.0f
                ? engine::Mathf::Clamp01(
                      engine::Vector3::Dot(camera->GetTransform()->Position() - start, along) /
                      length_squared)
                : 0.0f;
  material->SetFloat(view.blend_property_id,
                     engine::Mathf::Lerp(view.blend_range.x, view.blend_range.y, t));
}

void LensLayerCamera::OnGameLoaded(engine::Object*, const engine::EventArgs&) {
  ResumeLoadedView();
}

void LensLayerCamera::OnSceneRestored(engine::Object*, const SceneRestoredEventArgs& args) {
  engine::Scene* scene = GetGameObject()->GetScene();
  if (scene != nullptr && scene->Name() == args.scene_name) ResumeLoadedView();
}

void LensLayerCamera::ResumeLoadedView() {
  // A delay left running would keep Update from stepping the fades.
  delay_ = 0.0f;
  if (current_ == -1) return;
  LensFaceView& view = views_[current_];
  LensViews::RenderOnce(view.lens_camera.Get());
  // With a fade time of 0.3 a frame of 1/60 adds about 0.056, which takes this past 1, where it is
  // clamped.
  view.fade = kLoadedFade;
  LensViews::SetDisplayFloat(view.display.Get(), view.fade_property, view.fade);
}

void LensLayerCamera::Enable() {
  SetEnabled(true);
  CindralController* controller = CindralController::Instance();
  Face* face = controller != nullptr ? controller->CurrentFace() : nullptr;
  // Without a current face the earlier choice stays.
  if (face == nullptr) return;
  PrepareViews();
  ChooseForFace(face);
}

void LensLayerCamera::Disable() {
  SetEnabled(false);
  layer_shown_ = true;
  // Writes the mask here rather than leave it to the next Update.
  LensViews::ShowLayer(main_camera_.Get(), layer_, true);
  LensViews::HideAll(views_);
}

void LensLayerCamera::RenderNow() {
  if (current_ != -1) LensViews::RenderOnce(views_[current_].lens_camera.Get());
}

std::unique_ptr<SavedState> LensLayerCamera::CreateSavedState() {
  return std::make_unique<LensLayerCameraState>();
}

void LensLayerCamera::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<LensLayerCameraState*>(&state)) record->enabled = Enabled();
}

void LensLayerCamera::LoadState(const SavedState& state, int) {
  const auto* record = dynamic_cast<const LensLayerCameraState*>(&state);
  if (record == nullptr) return;
  if (record->enabled) {
    Enable();
  } else {
    Disable();
  }
}

void LensLayerCamera::RegisterType(engine::TypeBuilder<LensLayerCamera>& t) {
  t.Base<SaveableBehaviour>()
      .Field("layer", &LensLayerCamera::layer_)
      .Field("fadeTime", &LensLayerCamera::fade_time_)
      .Field("views", &LensLayerCamera::views_);
}

}  // namespace cindral
