/*
 * Picks the lens view whose direction lies closest to the camera's, seen from the centre of a
 * sphere, and fades between the displays. Start works out the centre and the view directions once,
 * so moving the object or the targets later does not change them. Each Update chooses first, then
 * steps the fades, then writes the culling mask, so a new view gets its first fade step on the
 * frame it is chosen. current_, fade_time_ and layer_shown_ link these steps. A save keeps the
 * enabled flag and whether the mask had the layer, not the view.
 */
#include "game/playeraids/LensRevealTarget.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/camera/CameraController.h"
#include "game/core/CindralController.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void LensRevealView::RegisterStruct(engine::StructBuilder<LensRevealView>& b) {
  b.Field("directionTarget", &LensRevealView::direction_target)
      .Field("lensCamera", &LensRevealView::lens_camera)
      .Field("display", &LensRevealView::display)
      .Field("fadeProperty", &LensRevealView::fade_property);
}

void LensRevealTargetState::RegisterFields(SavedStateBuilder<LensRevealTargetState>& b) {
  b.Base<SavedState>()
      .Field("enabled", &LensRevealTargetState::enabled)
      .Field("layerInMask", &LensRevealTargetState::layer_in_mask);
}

void LensRevealTarget::Start() {
  auto* sphere = GetComponent<engine::SphereCollider>();
  // Without the collider there is no centre or radius to measure from, so Start ends before it
  // touches a view.
  if (sphere == nullptr) {
    engine::Log::Error("LensRevealTarget: needs a sphere collider on its object; switched off",
                       this);
    SetEnabled(false);
    return;
  }
  sphere_ = sphere;
  // In world space, like the camera positions Evaluate compares it with.
  centre_ = GetTransform()->TransformPoint(sphere->Center());
  for (size_t i = 0; i < views_.size(); ++i) {
    LensRevealView& view = views_[i];
    if (engine::Camera* lens = view.lens_camera.Get()) lens->SetEnabled(false);
    if (engine::Renderer* display = view.display.Get()) display->SetEnabled(false);
    LensViews::SetDisplayFloat(view.display.Get(), view.fade_property, 0.0f);
    if (engine::Transform* target = view.direction_target.Get()) {
      // Unit length makes the dot product in Evaluate a cosine, so a distant target scores no
      // higher than a near one.
      view.direction = (target->Position() - centre_).Normalized();
    } else {
      engine::Log::Error(engine::Str("LensRevealTarget: view ", i, " has no direction target"),
                         this);
    }
  }
  ResolveDriver();
  if (!camera_driver_)
    engine::Log::Error("LensRevealTarget: there is no camera driver; no view is chosen", this);
  if (CindralController* controller = CindralController::Instance())
    game_started_ = controller->GameStarted.Add(this, &LensRevealTarget::OnGameStarted);
  fade_time_ = first_fade_time_;
  // Comes last, because Disable uses the main camera that ResolveDriver has found.
  if (start_disabled_) Disable();
}

// Does nothing once a driver is held, so it can be called repeatedly. SaveState and LoadState call
// it too and so do not depend on Start having found one.
void LensRevealTarget::ResolveDriver() {
  if (camera_driver_) return;
  CindralController* controller = CindralController::Instance();
  CameraController* driver = controller != nullptr ? controller->GetCameraController() : nullptr;
  if (driver == nullptr) return;
  camera_driver_ = driver;
  main_camera_ = driver->GetComponent<engine::Camera>();
}

void LensRevealTarget::OnGameStarted(engine::Object*, const engine::EventArgs&) {
  if (!GraphicsQualitySettings::Current().use_metal) return;
  // The device draws the layer directly.
  LensViews::ShowLayer(main_camera_.Get(), layer_, true);
  GetGameObject()->SetActive(false);
}

void LensRevealTarget::Update() {
  Evaluate();
  StepFades(engine::Time::DeltaTime());
  if (!hold_culling_mask_) LensViews::ShowLayer(main_camera_.Get(), layer_, layer_shown_);
  if (current_ != -1 && LensViews::TextureLost(views_[current_].lens_camera.Get()))
    LensViews::RenderOnce(views_[current_].lens_camera.Get());
}

void LensRevealTarget::Evaluate() {
  CameraController* driver = camera_driver_.Get();
  engine::SphereCollider* sphere = sphere_.Get();
  if (driver == nullptr || sphere == nullptr) return;
  // During a move, judge from where the camera is going.
  engine::Vector3 reference = current_ != -1 && !driver->IsIdle()
                                  ? driver->FinalTargetPosition()
                                  : driver->GetTransform()->Position();
  engine::Vector3 offset = reference - centre_;
  float distance = offset.Magnitude();
  // Inside the sphere no view applies. The fade time set here is also the one the old view fades
  // out with.
  if (distance < sphere->Radius()) {
    if (current_ != -1) {
      fade_time_ = first_fade_time_;
      layer_shown_ = true;
      current_ = -1;
    }
    return;
  }
  // Short distances have returned above, so with a positive radius this never divides by 0.
  engine::Vector3 dir = offset / distance;
  int best = -1;
  float best_score = 0.0f;
  float current_score = 0.0f;
  for (int i = 0; i < static_cast<int>(views_.size()); ++i) {
    float score = engine::Vector3::Dot(dir, views_[i].direction);
    // Strictly greater, so of equal scores the earlier view is kept.
    if (best == -1 || score > best_score) {
      best = i;
      best_score = score;
    }
    if (i == current_) current_score = score;
  }
  // The margin keeps the choice from flipping to and fro near a tie. With no view current_score is
  // 0, so at the default margin the best view must score above 0.005, which is an angle of just
  // under 90 degrees.
  if (best != -1 && best != current_ && best_score > current_score + switch_margin_) Activate(best);
}

void LensRevealTarget::Activate(int index) {
  if (index < 0 || index >= static_cast<int>(views_.size())) {
    fade_time_ = first_fade_time_;
    layer_shown_ = true;
    current_ = -1;
    return;
  }
  // Has to come before current_ is set, since the old value tells a switch from a first view.
  // StepFades uses the same time for the view going out.
  fade_time_ = current_ != -1 ? switch_fade_time_ : first_fade_time_;
  LensRevealView& view = views_[index];
  LensViews::RenderOnce(view.lens_camera.Get());
  // Starts from 0 even if the view was still fading out, and before the display goes on, so that
  // no old fade value shows.
  view.fade = 0.0f;
  LensViews::SetDisplayFloat(view.display.Get(), view.fade_property, 0.0f);
  if (engine::Renderer* display = view.display.Get()) display->SetEnabled(true);
  current_ = index;
}

// The old view goes out while the new one comes in, without waiting for it. During a switch
// layer_shown_ keeps its value, so a layer already hidden stays out of the mask.
void LensRevealTarget::StepFades(float delta) {
  for (int i = 0; i < static_cast<int>(views_.size()); ++i) {
    LensRevealView& view = views_[i];
    if (i == current_) {
      if (view.fade < 1.0f && LensViews::FadeIn(view, delta, fade_time_)) layer_shown_ = false;
    } else if (view.fade > 0.0f) {
      LensViews::FadeOut(view, delta, fade_time_);
    }
  }
}

void LensRevealTarget::Disable() {
  SetEnabled(false);
  layer_shown_ = true;
  LensViews::ShowLayer(main_camera_.Get(), layer_, true);
  LensViews::HideAll(views_);
}

std::unique_ptr<SavedState> LensRevealTarget::CreateSavedState() {
  return std::make_unique<LensRevealTargetState>();
}

void LensRevealTarget::SaveState(SavedState& state) {
  auto* record = dynamic_cast<LensRevealTargetState*>(&state);
  if (record == nullptr) return;
  record->enabled = Enabled();
  ResolveDriver();
  engine::Camera* camera = main_camera_.Get();
  // True only if the mask has every bit of layer_; with no camera the layer counts as drawn.
  record->layer_in_mask = camera == nullptr || (camera->CullingMask() & layer_) == layer_;
}

void LensRevealTarget::LoadState(const SavedState& state, int) {
  const auto* record = dynamic_cast<const LensRevealTargetState*>(&state);
  if (record == nullptr) return;
  ResolveDriver();
  if (record->enabled) {
    Enable();
  } else {
    Disable();
  }
  // Written after the branch above, because Disable puts the layer into the mask whatever the
  // record says.
  LensViews::ShowLayer(main_camera_.Get(), layer_, record->layer_in_mask);
}

void LensRevealTarget::RegisterType(engine::TypeBuilder<LensRevealTarget>& t) {
  t.Base<SaveableBehaviour>()
      .Field("layer", &LensRevealTarget::layer_)
      .Field("firstFadeTime", &LensRevealTarget::first_fade_time_)
      .Field("switchFadeTime", &LensRevealTarget::switch_fade_time_)
      .Field("switchMargin", &LensRevealTarget::switch_margin_)
      .Field("startDisabled", &LensRevealTarget::start_disabled_)
      .Field("views", &LensRevealTarget::views_);
}

}  // namespace cindral
