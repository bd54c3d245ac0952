#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventReference.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterceptorClaim.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// Solved when the camera is held looking along one direction for a time (optionally only with
// the eyepiece on and only once other puzzles are solved). On success it may take the camera
// over: every new touch is dropped, the camera glides towards the eye point, the screen fades
// out, the item solves, the eyepiece goes off and the screen fades back in.
//
// The touch interceptor is held only while the sequence can still finish: an item disabled
// before its fade, destroyed, or whose fade callback another fade replaced lets go of it, so
// touches are never dropped for good.
class PuzzleItemViewFromAngle : public PuzzleItem {
 public:
  static constexpr float kFadeTime = 0.3f;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnFaceFocused(engine::Object* sender, const engine::EventArgs& args);
  void OnFaceUnfocused(engine::Object* sender, const engine::EventArgs& args);
  // Fade completions.
  void OnFadedOut();
  void OnFadedIn();
  // The interceptor: every new touch is dropped.
  bool SwallowTouch(const engine::Vector2& normalised) { return false; }

  bool Sequencing() const { return sequencing_; }
  float HoldTimer() const { return hold_timer_; }
  float SequenceTimer() const { return sequence_timer_; }
  bool FadeStarted() const { return fade_started_; }
  bool HoldsTouchInterceptor() const { return interceptor_.IsCurrent(); }

  void SetEnableOnFace(Face* face) { enable_on_face_ = face; }
  void SetLookTarget(engine::Transform* target) { look_target_ = target; }
  void SetEyePoint(engine::Transform* eye) { eye_point_ = eye; }
  void SetUseEyeForward(bool use) { use_eye_forward_ = use; }
  void SetDotThreshold(float threshold) { dot_threshold_ = threshold; }
  void SetRequireEyepiece(bool require) { require_eyepiece_ = require; }
  void SetHoldTime(float seconds) { hold_time_ = seconds; }
  void SetMoveTimeBeforeFade(float seconds) { move_time_before_fade_ = seconds; }
  void SetMoveSpeed(float speed) { move_speed_ = speed; }
  void SetRequiredPuzzles(std::vector<engine::Ref<PuzzleItem>> items) {
    required_puzzles_ = std::move(items);
  }
  void SetViewAudio(const AudioEventReference& audio) { view_audio_ = audio; }
  void SetMoveCameraOnSolve(bool move) { move_camera_on_solve_ = move; }
  void SetFadeToWhite(bool white) { fade_to_white_ = white; }
  void SetEyepieceOffAfterFade(bool off) { eyepiece_off_after_fade_ = off; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemViewFromAngle>& t);

 private:
  // Tells the item when a fade manager throws its completion away without calling it.
  struct FadeCallbackGuard {
    engine::Ref<PuzzleItemViewFromAngle> item;
    bool fade_out = true;
    bool called = false;
    ~FadeCallbackGuard();
  };

  void UpdateTest();
  void UpdateSequence();
  void BeginFade();
  // The required direction; false (logged once) when the scene data cannot give one.
  bool RequiredDirection(engine::Vector3& direction);
  bool RequiredPuzzlesSolved() const;
  void OnFadeCallbackDropped(bool fade_out);
  // Back to idle with the touches accepted again.
  void AbandonSequence(const char* why);
  void ReportOnce(const char* what);

  engine::Ref<Face> enable_on_face_;
  engine::Ref<engine::Transform> look_target_;
  engine::Ref<engine::Transform> eye_point_;
  bool use_eye_forward_ = false;
  float dot_threshold_ = 0.95f;
  bool require_eyepiece_ = true;
  float hold_time_ = 1.0f;
  float move_time_before_fade_ = 0.0f;
  float move_speed_ = 1.0f;
  std::vector<engine::Ref<PuzzleItem>> required_puzzles_;
  AudioEventReference view_audio_;
  bool move_camera_on_solve_ = true;
  bool fade_to_white_ = true;
  bool eyepiece_off_after_fade_ = true;

  bool sequencing_ = false;
  float hold_timer_ = 0.0f;
  float sequence_timer_ = 0.0f;
  bool fade_started_ = false;
  // The sequence is waiting for one of its fades to call back.
  bool awaiting_fade_ = false;
  bool reported_ = false;
  TouchInterceptorClaim interceptor_;
  engine::ScopedSubscription focused_;
  engine::ScopedSubscription unfocused_;
};

}  // namespace cindral
