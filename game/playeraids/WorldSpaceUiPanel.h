#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"
#include "game/camera/Face.h"

namespace cindral {

class PostEffectTransition;

// The leave-area question: shown when the player goes back from an area's first face. While it
// shows the camera pulls away, the panel fades in, its looping sound plays and a save is
// requested; after the duration the screen fades, the sound fades out and the controller
// leaves the area. A touch after the minimum time cancels it and everything runs back. With
// useScreenTransition (and the graphics settings' permission) the controller's post-effect
// transition plays its panel transition on the show and runs it back on a cancel.
class WorldSpaceUiPanel : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Ignored while showing. upward: the camera rises instead of backing away.
  void Show(bool upward);
  // A touch: cancels only after the minimum showing time.
  void Close();
  // Watches the face: its unfocus asks for a save again.
  void SetFace(Face* face);
  void SetRequested(bool requested) { save_requested_ = requested; }
  bool Requested() const { return save_requested_; }
  bool IsShowing() const { return showing_; }
  float Timer() const { return timer_; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  void SetMinimumShowingTime(float seconds) { minimum_showing_time_ = seconds; }
  void SetUseScreenTransition(bool use) { use_screen_transition_ = use; }
  void SetOpenSound(const AudioEventReference& sound) { open_sound_ = sound; }
  AudioEventSource* OpenSoundSource() const { return open_sound_source_.Get(); }

  static void RegisterType(engine::TypeBuilder<WorldSpaceUiPanel>& t);

 private:
  void Hide();
  void UpdatePose(float t);
  void UpdateSaveRequest();
  void OnFaceUnfocused();
  // Gives back the camera and the HUD's touches when the panel stops without hiding.
  void Release();
  float Fraction() const;
  // The controller's transition when the option is set and the graphics settings permit it.
  PostEffectTransition* PermittedTransition() const;
  // The open sound silenced and stopped at once.
  void StopOpenSound();

  float duration_ = 1.5f;
  float fade_time_ = 0.5f;
  engine::Color fade_colour_{0.0f, 0.0f, 0.0f, 1.0f};
  float close_speed_ = 1.5f;
  float minimum_showing_time_ = 0.5f;
  float pull_back_distance_ = 10.0f;
  bool use_screen_transition_ = false;
  AudioEventReference open_sound_;
  AudioEventReference close_sound_;
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::CanvasGroup> canvas_group_;
  bool showing_ = false;
  float timer_ = 0.0f;
  float fade_start_ = 1.0f;
  engine::Ref<Face> watched_face_;
  engine::Subscription face_unfocused_;
  bool save_requested_ = true;
  engine::Vector3 start_position_;
  engine::Quaternion start_rotation_;
  engine::Ref<AudioEventSource> open_sound_source_;
  bool upward_ = false;
  // The camera is suspended and the HUD passes touches through: undone by Hide or Release.
  bool holds_camera_ = false;
  // This show started the panel transition, which a cancel runs back.
  bool started_transition_ = false;
};

}  // namespace cindral
