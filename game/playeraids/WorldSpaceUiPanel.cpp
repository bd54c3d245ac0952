/*
 * Drives the leave-area question from one timer that counts up while the panel shows and down, at
 * the close speed, after a cancel. The camera pose, the panel's alpha and, during a cancel, the
 * loop's volume are derived from that timer. Show takes over the camera and turns off the HUD's
 * touch blocking; Update then ends in Hide and the exit from the area at the duration, or in Hide
 * alone once the timer falls below 0. holds_camera_ marks a camera still to be given back, and
 * Release covers a panel disabled or destroyed midway.
 */
#include "game/playeraids/WorldSpaceUiPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimits.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/mechanisms/scene/PostEffectTransition.h"
#include "game/playeraids/HudRoot.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

namespace {

// Looked up at each use, so callers have to handle null when there is no controller.
CameraController* Driver() {
  CindralController* controller = CindralController::Instance();
  return controller != nullptr ? controller->GetCameraController() : nullptr;
}

void SetHudBlocksRaycasts(bool on) {
  if (HudRoot* hud = HudRoot::Instance()) hud->SetBlocksRaycasts(on);
}

}  // namespace

void WorldSpaceUiPanel::Start() {
  if (!canvas_) canvas_ = GetComponentInChildren<engine::Canvas>(true);
  if (!canvas_group_) canvas_group_ = GetComponentInChildren<engine::CanvasGroup>(true);
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(false);
  // Worked out once: with the defaults, 1.5 - 0.5 = 1.0 second. A different duration has to be set
  // before Start for the fade to move with it.
  fade_start_ = duration_ - fade_time_;
  // A Show that came before Start needs Update to go on running.
  if (!showing_) SetEnabled(false);
}

float WorldSpaceUiPanel::Fraction() const {
  // A duration of 0 is over at once.
  if (duration_ <= 0.0f) return timer_ > 0.0f ? 1.0f : 0.0f;
  // With the default duration, 0.75 seconds gives 0.5; the clamp holds the frame that overshoots
  // either end.
  return std::clamp(timer_ / duration_, 0.0f, 1.0f);
}

PostEffectTransition* WorldSpaceUiPanel::PermittedTransition() const {
  if (!use_screen_transition_ || !GraphicsQualitySettings::Current().ScreenTransitionAllowed())
    return nullptr;
  CindralController* controller = CindralController::Instance();
  return controller != nullptr ? controller->TransitionEffect() : nullptr;
}

void WorldSpaceUiPanel::Show(bool upward) {
  if (showing_) return;
  upward_ = upward;
  if (CameraController* driver = Driver()) {
    driver->Suspend();
    // UpdatePose blends from this pose, and a cancel brings the camera back to it.
    start_position_ = driver->GetTransform()->Position();
    start_rotation_ = driver->GetTransform()->Rotation();
  }
  showing_ = true;
  holds_camera_ = true;
  SetEnabled(true);
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(true);
  // The timer is 0 after a Hide but may still be running down from a cancel, so the pose is taken
  // from the timer and not from 0.
  UpdatePose(Fraction());
  SetHudBlocksRaycasts(false);
  if (open_sound_.IsValid()) {
    AudioManager* audio = AudioManager::Instance();
    // The source is spawned on the first show and kept for later ones.
    if (!open_sound_source_ && audio != nullptr) {
      open_sound_source_ = audio->Spawn(open_sound_, nullptr);
    }
    if (AudioEventSource* source = open_sound_source_.Get()) {
      // An earlier cancel or fade may have left the kept source at volume 0.
      source->SetVolume(1.0f);
      source->Play();
    }
  }
  started_transition_ = false;
  if (PostEffectTransition* transition = PermittedTransition()) {
    transition->StartTransition(transition->PanelShowTransition());
    started_transition_ = true;
  }
  UpdateSaveRequest();
}

// Only turns the direction round: the camera stays held and Update runs the timer down until Hide.
// Cancelled at 0.9 seconds with the default close speed of 1.5, that takes 0.6 seconds. A touch at
// exactly the minimum time is still ignored.
void WorldSpaceUiPanel::Close() {
  if (!showing_ || timer_ <= minimum_showing_time_) return;
  engine::Log::Info("The leave-area panel was cancelled by a touch", this);
  showing_ = false;
  // The HUD gets its touches back at once, before the camera has returned; Hide sees showing_
  // false and does not repeat this.
  SetHudBlocksRaycasts(true);
  if (close_sound_.IsValid()) close_sound_.PlayAttached(nullptr);
  if (!started_transition_) return;
  started_transition_ = false;
  if (PostEffectTransition* transition = PermittedTransition()) {
    // The show's transition runs back at the close speed (the show's when none is set).
    float speed = transition->PanelCloseTransition().speed;
    if (speed == 0.0f) speed = transition->PanelShowTransition().speed;
    // A negative speed plays the transition backwards; the absolute value keeps it so whatever
    // sign the setting has.
    transition->SetSpeed(-std::abs(speed));
  }
}

void WorldSpaceUiPanel::Update() {
  float dt = engine::Time::DeltaTime();
  UpdateSaveRequest();
  if (showing_) {
    timer_ += dt;
  } else {
    timer_ -= close_speed_ * dt;
  }
  FadeManager* fade = FadeManager::Instance();
  if (fade != nullptr) {
    if (!showing_) {
      if (!fade->IsFadingIn() && !fade->IsClear()) {
        // Shortened to match the faster run back, 0.5 / 1.5 or about 0.33 seconds with the
        // defaults. A close speed of 0 avoids the division.
        fade->FadeIn(close_speed_ > 0.0f ? fade_time_ / close_speed_ : 0.0f);
      }
    } else if (timer_ >= fade_start_ && !fade->IsFadingOut() && !fade->IsCovered()) {
      fade->FadeOut(nullptr, false, fade_colour_, fade_time_);
    }
  }
  if (!showing_) {
    if (AudioEventSource* source = open_sound_source_.Get()) {
      // The loop follows the timer down, for example 0.6 of 1.5 seconds gives 0.4. At 0 it is
      // stopped here, so Hide finds nothing playing to fade.
      float volume = timer_ > 0.0f ? Fraction() : 0.0f;
      source->SetVolume(volume);
      if (volume == 0.0f) source->Stop();
    }
  }
  if (timer_ >= duration_) {
    // Hide comes first: it resumes the camera and clears the timer before the controller is told
    // to leave. Returning afterwards keeps UpdatePose from moving the released camera.
    Hide();
    if (CindralController* controller = CindralController::Instance()) {
      controller->ExitSubLevel(engine::Color(0.0f, 0.0f, 0.0f, 1.0f), fade_time_);
    }
    return;
  }
  if (timer_ < 0.0f) {
    timer_ = 0.0f;
    // Puts the camera exactly on its start pose before Hide hands it back to its driver.
    UpdatePose(0.0f);
    Hide();
    return;
  }
  UpdatePose(Fraction());
}

void WorldSpaceUiPanel::UpdatePose(float t) {
  float s = t * t;
  engine::Vector3 offset = upward_ ? engine::Vector3(0.0f, 1.0f, 0.0f) * (s * pull_back_distance_)
                                   : engine::Vector3(0.0f, 0.0f, -1.0f) * (s * pull_back_distance_);
  CameraController* driver = Driver();
  CameraLimits* limits = driver != nullptr ? driver->Limits() : nullptr;
  if (limits != nullptr) {
    engine::Transform* l = limits->GetTransform();
    engine::Transform* camera = driver->GetTransform();
    // Looking straight down leaves the world's up without a direction on screen, so the camera's
    // forward serves as up.
    engine::Quaternion target =
        upward_ ? engine::Quaternion::LookRotation(engine::Vector3(0.0f, -1.0f, 0.0f),
                                                   camera->Forward())
                : engine::Quaternion::LookRotation(l->Forward(), l->Up());
    // The camera turns at most three quarters of the way to the target; at s = 0.25 it has made
    // about 19 percent of the full turn.
    engine::Quaternion partway = engine::Quaternion::Slerp(start_rotation_, target, 0.75f);
    // The offset is in the axes of the limits' transform, so backing away follows the way the area
    // faces.
    engine::Vector3 position = l->Position() + l->Rotation() * offset;
    camera->SetRotation(engine::Quaternion::Slerp(start_rotation_, partway, s));
    camera->SetPosition(engine::Vector3::Lerp(start_position_, position, s));
  }
  if (engine::CanvasGroup* group = canvas_group_.Get()) group->SetAlpha(t);
}

void WorldSpaceUiPanel::Hide() {
  if (showing_) SetHudBlocksRaycasts(true);
  // Leaving the area, the loop is still at full volume: it fades out with the screen, by
  // itself, since the panel is switched off now.
  if (AudioEventSource* source = open_sound_source_.Get();
      source != nullptr && source->IsPlaying())
    source->FadeOutAndStop(fade_time_);
  started_transition_ = false;
  if (holds_camera_) {
    if (CameraController* driver = Driver()) driver->Resume();
    // Cleared before the panel is disabled: Release then returns early from OnDisable and does not
    // cut off the fade started above.
    holds_camera_ = false;
  }
  timer_ = 0.0f;
  showing_ = false;
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(false);
  SetEnabled(false);
}

void WorldSpaceUiPanel::StopOpenSound() {
  if (AudioEventSource* source = open_sound_source_.Get()) {
    source->SetVolume(0.0f);
    if (source->IsPlaying()) source->Stop();
  }
}

// Runs from both OnDisable and OnDestroy; the flag makes the second call, or one after Hide, do
// nothing.
void WorldSpaceUiPanel::Release() {
  if (!holds_camera_) return;
  holds_camera_ = false;
  // Stopped mid-show without hiding: the loop stops with it.
  StopOpenSound();
  started_transition_ = false;
  if (CameraController* driver = Driver()) driver->Resume();
  // Read before showing_ is cleared: after a cancel, Close has already given the touches back.
  if (showing_) SetHudBlocksRaycasts(true);
  showing_ = false;
  timer_ = 0.0f;
}

void WorldSpaceUiPanel::OnDisable() { Release(); }

void WorldSpaceUiPanel::OnDestroy() {
  Release();
  // The handler captures this panel, so it must not outlive it.
  face_unfocused_.Remove();
  // The loop goes back to the pool, after a hide once its fade has run out.
  if (AudioEventSource* source = open_sound_source_.Get()) {
    if (AudioManager* audio = AudioManager::Instance()) audio->ReleaseWhenFinished(source);
  }
  open_sound_source_.Reset();
}

void WorldSpaceUiPanel::UpdateSaveRequest() {
  if (!showing_ || !save_requested_) return;
  SaveManager* saves = SaveManager::Instance();
  // The request stays set while a save is under way, and Update tries again on the next frame of
  // the show.
  if (saves != nullptr && saves->IsBusy()) return;
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->RequestSave();
  save_requested_ = false;
}

void WorldSpaceUiPanel::SetFace(Face* face) {
  // Dropping the old subscription first means one face at most is watched; null just ends the
  // watch.
  face_unfocused_.Remove();
  watched_face_ = face;
  if (face != nullptr) {
    face_unfocused_ = face->OnUnfocused.Add(
        this, [this](engine::Object*, const engine::EventArgs&) { OnFaceUnfocused(); });
  }
}

// Works once per SetFace: the subscription is removed here, and the request waits until the panel
// is showing.
void WorldSpaceUiPanel::OnFaceUnfocused() {
  save_requested_ = true;
  face_unfocused_.Remove();
  watched_face_.Reset();
}

// Scene data finds the fields by these strings, so they have to stay the same when a member is
// renamed.
void WorldSpaceUiPanel::RegisterType(engine::TypeBuilder<WorldSpaceUiPanel>& t) {
  t.Base<engine::Behaviour>()
      .Field("duration", &WorldSpaceUiPanel::duration_)
      .Field("fadeTime", &WorldSpaceUiPanel::fade_time_)
      .Field("fadeColour", &WorldSpaceUiPanel::fade_colour_)
      .Field("closeSpeed", &WorldSpaceUiPanel::close_speed_)
      .Field("minimumShowingTime", &WorldSpaceUiPanel::minimum_showing_time_)
      .Field("pullBackDistance", &WorldSpaceUiPanel::pull_back_distance_)
      .Field("useScreenTransition", &WorldSpaceUiPanel::use_screen_transition_)
      .Field("openSound", &WorldSpaceUiPanel::open_sound_)
      .Field("closeSound", &WorldSpaceUiPanel::close_sound_)
      .Field("canvas", &WorldSpaceUiPanel::canvas_)
      .Field("canvasGroup", &WorldSpaceUiPanel::canvas_group_);
}

}  // namespace cindral
