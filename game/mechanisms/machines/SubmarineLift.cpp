/*
 * Drives the lift's height from the lever once a frame and turns that height into a body position,
 * clips, sounds, a tilt and events. Update runs three steps in order: UpdateMotion settles
 * height_, UpdateBottomClips compares it with the bottom and picks the mode, and UpdateTilt reads
 * both. The mode in turn gates the next frame, since a releasing, halted or stopped lift skips
 * Update until ResetToTop or a load changes it. Start and LoadState may come in either order and
 * share the start poses and the restored_ flag, so that neither undoes the other.
 */
#include "game/mechanisms/machines/SubmarineLift.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral {

namespace {

void PlayIfSet(AudioEventSource* sound) {
  if (sound != nullptr) sound->Play();
}

void StopIfSet(AudioEventSource* sound) {
  if (sound != nullptr) sound->Stop();
}

}  // namespace

void SubmarineLift::SetSounds(const Sounds& sounds) {
  lever_at_end_sound_ = sounds.lever_at_end;
  moving_loop_ = sounds.moving_loop;
  lever_midway_sound_ = sounds.lever_midway;
  top_impact_sound_ = sounds.top_impact;
  bottom_impact_sound_ = sounds.bottom_impact;
  release_sound_ = sounds.release;
  splash_sound_ = sounds.splash;
  lower_bottom_sound_ = sounds.lower_bottom;
}

// Keeps the first poses it sees. PlaceLift adds height_ to the captured position, so capturing
// again after the lift was placed would count the height twice: a start y of 0 and a height of 22
// would become a start of 22 and a body at 44.
void SubmarineLift::CapturePoses() {
  if (poses_taken_) return;
  poses_taken_ = true;
  if (engine::Transform* lift = lift_transform_.Get())
    lift_start_local_position_ = lift->LocalPosition();
  if (engine::Transform* tilt = tilt_transform_.Get()) tilt_start_rotation_ = tilt->Rotation();
}

// The release clip is not part of the check because PlayReleaseClip copes with its absence. The
// error is logged once per lift although Update asks on every frame.
bool SubmarineLift::HasRequired() {
  if (lift_transform_.Get() != nullptr && tilt_transform_.Get() != nullptr &&
      animation_.Get() != nullptr && bottom_clip_.Get() != nullptr)
    return true;
  if (!warned_required_)
    engine::Log::Error(
        "SubmarineLift needs its lift and tilt transforms, its animation and its bottom clip; "
        "it stays where it is",
        this);
  warned_required_ = true;
  return false;
}

// Takes the poses before anything here moves the transforms, then sets the height. A fresh lift
// begins at the end its direction_ points to, which is the top for the default of 1.
void SubmarineLift::Start() {
  CapturePoses();
  top_ = top_height_;
  // A restore that came before the first frame has placed the lift already.
  if (!restored_) {
    bottom_ = 0.0f;
    height_ = direction_ == 1 ? top_ : 0.0f;
  }
  if (engine::Animation* animation = animation_.Get()) {
    if (engine::AnimationClip* clip = bottom_clip_.Get())
      bottom_state_ = animation->GetState(clip->Name());
    clip_audio_ = animation->GetComponent<AnimationClipAudio>();
  }
  HintManager* hints = HintManager::Instance();
  for (engine::Component* hint : {first_hint_.Get(), second_hint_.Get()}) {
    if (hint != nullptr && hints != nullptr)
      hints->SetPuzzleActiveByKey(CrossSceneReference::KeyOf(hint), true);
  }
  if (SaveManager* saves = SaveManager::Instance())
    scene_restored_ = saves->SceneRestored.Add(this, &SubmarineLift::OnSceneRestored);
  HasRequired();
}

void SubmarineLift::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  scene_restored_ = engine::ScopedSubscription();
}

void SubmarineLift::Update() {
  if (mode_ == kReleasing || mode_ == kHalted || mode_ == kStopped) return;
  // UpdateBottomClips uses the animation and the bottom clip without null checks and relies on
  // this guard.
  if (!HasRequired()) return;
  UpdateMotion();
  UpdateBottomClips();
  UpdateTilt();
}

// Only the two lever limits change direction_; between them the lift keeps travelling the way it
// last went. Without a lever the height stays as it is, but the body is still placed.
void SubmarineLift::UpdateMotion() {
  if (PuzzleItemRotateBetweenPoints* lever = lever_.Get()) {
    int previous = direction_;
    if (lever->IsAtUpperLimit()) {
      // Raised on every update while the lever rests up and the lift waits at the top.
      if (direction_ == 1 && height_ == top_) LeverPulledAtTop.Invoke(this, engine::EventArgs{});
      direction_ = invert_lever_ ? 0 : 1;
    } else if (lever->IsAtLowerLimit()) {
      direction_ = invert_lever_ ? 1 : 0;
    }

    if (direction_ == 1) {
      if (height_ < top_) {
        Travel(max_speed_, /*up=*/true);
      } else {
        // The clamp below brings the height onto the end one frame earlier and leaves the speed as
        // it was, so a speed still above zero here tells an arrival from a lift at rest.
        if (velocity_ > 0.0f) PlayIfSet(top_impact_sound_.Get());
        velocity_ = 0.0f;
        if (!at_end_) {
          at_end_ = true;
          ReachedTop.Invoke(this, engine::EventArgs{});
        }
      }
    } else {
      if (height_ > bottom_) {
        Travel(-max_speed_, /*up=*/false);
      } else {
        if (velocity_ < 0.0f) PlayIfSet(bottom_impact_sound_.Get());
        velocity_ = 0.0f;
        if (!at_end_) {
          at_end_ = true;
          ReachedBottom.Invoke(this, engine::EventArgs{});
        }
      }
    }

    float old_height = height_;
    // Clamp returns the bound itself at an end, which is why the exact comparisons of height_ with
    // top_ and bottom_ hold.
    height_ = engine::Mathf::Clamp(height_ + velocity_ * engine::Time::DeltaTime(), bottom_, top_);
    if (old_height > splash_height_ && height_ <= splash_height_) PlayIfSet(splash_sound_.Get());

    if (direction_ != previous) {
      // Judged after this frame's move, hence the margin: leaving the top at 22 with 60 frames a
      // second gives a speed of -0.375 and a height of 21.99375, which still counts as an end.
      bool at_end = std::fabs(height_ - top_) <= 0.1f || std::fabs(height_ - bottom_) <= 0.1f;
      PlayIfSet(at_end ? lever_at_end_sound_.Get() : lever_midway_sound_.Get());
    }
    UpdateMovingLoop();
  }
  PlaceLift();
}

void SubmarineLift::Travel(float target, bool up) {
  at_end_ = false;
  target_velocity_ = target;
  // The acceleration while gaining speed in the direction of travel, else the deceleration.
  float gap = target_velocity_ - velocity_;
  // A reversal counts as gaining: going down at -7.5 with a target of 7.5 the gap is 15, so
  // acceleration_ governs the braking as well.
  bool gaining = up ? gap > 0.0f : gap < 0.0f;
  float rate = gaining ? acceleration_ : deceleration_;
  velocity_ += gap * rate * engine::Time::DeltaTime();
}

// Volume and pitch follow the speed as a share of the top speed. With a top speed of 7.5 the loop
// is stopped up to a speed of 0.75. A top speed of zero gives a share of 0 instead of a division
// by zero.
void SubmarineLift::UpdateMovingLoop() {
  AudioEventSource* loop = moving_loop_.Get();
  if (loop == nullptr) return;
  float fraction = max_speed_ > 0.0f ? std::fabs(velocity_) / max_speed_ : 0.0f;
  loop->SetVolume(fraction);
  loop->SetPitch(engine::Mathf::Lerp(min_loop_pitch_, max_loop_pitch_, fraction));
  if (fraction <= 0.1f) {
    if (loop->IsPlaying()) loop->Stop();
  } else if (!loop->IsPlaying()) {
    loop->Play();
  }
}

void SubmarineLift::PlaceLift() {
  if (engine::Transform* lift = lift_transform_.Get())
    lift->SetLocalPosition(lift_start_local_position_ + engine::Vector3(0.0f, 1.0f, 0.0f) * height_);
}

// Chooses what happens on arrival: the release goes before the lower bottom, and the bottom clip
// is what remains. Leaving kFree makes the choice once per visit.
void SubmarineLift::UpdateBottomClips() {
  engine::Animation* animation = animation_.Get();
  engine::AnimationClip* clip = bottom_clip_.Get();
  engine::AnimationState* state = bottom_state_.Get();
  if (height_ == bottom_) {
    // A lift that has docked, such as one sent on to a lower bottom or tilted while docked, keeps
    // its mode. It has to rise to reverse_clip_height_, or be reset, before a descent can release
    // or halt it.
    if (mode_ != kFree) return;
    if (is_tilted_forward_ && !release_suppressed_) {
      PlayReleaseClip();
    } else if (lower_bottom_enabled_) {
      HaltAtLowerBottom();
    } else {
      if (state != nullptr) state->SetSpeed(1.0f);
      animation->Play(clip->Name());
      PlayClipAudio(clip, false);
      mode_ = kBottomClipPlayed;
    }
  } else if (height_ >= reverse_clip_height_ && mode_ != kFree) {
    // Played backward, the clip has to begin at its end, otherwise there would be nothing left to
    // run through.
    if (state != nullptr) {
      state->SetSpeed(-1.0f);
      state->SetTime(state->Length());
    }
    animation->Play(clip->Name());
    PlayClipAudio(clip, true);
    mode_ = kFree;
  }
}

void SubmarineLift::PlayClipAudio(engine::AnimationClip* clip, bool reversed) {
  AnimationClipAudio* audio = clip_audio_.Get();
  if (audio != nullptr && clip != nullptr) audio->PlayForClip(clip->Name(), reversed);
}

// The mode is set before Started is raised, so a handler that asks IsReleasing gets true. Without
// a release clip the lift still enters the mode, and PlayClipAudio ignores the null clip.
void SubmarineLift::PlayReleaseClip() {
  engine::Animation* animation = animation_.Get();
  animation->Stop();
  engine::AnimationClip* release = release_clip_.Get();
  if (release != nullptr) {
    animation->Play(release->Name());
  } else {
    engine::Log::Error("SubmarineLift: there is no release clip to play", this);
  }
  mode_ = kReleasing;
  PlayIfSet(release_sound_.Get());
  StopIfSet(moving_loop_.Get());
  PlayClipAudio(release, false);
  Started.Invoke(this, engine::EventArgs{});
}

void SubmarineLift::HaltAtLowerBottom() {
  animation_.Get()->Stop();
  mode_ = kHalted;
  StopIfSet(moving_loop_.Get());
  Stopped.Invoke(this, engine::EventArgs{});
  PlayIfSet(lower_bottom_sound_.Get());
}

void SubmarineLift::UpdateTilt() {
  engine::Transform* tilt = tilt_transform_.Get();
  if (tilt == nullptr) return;
  float angle = 0.0f;
  if (is_tilted_forward_ && !release_suppressed_ && mode_ == kBottomClipPlayed) {
    // Without a usable height the tilt is full at the bottom and gone above it.
    float t = tilt_height_ > 0.0f ? engine::Mathf::Clamp01(height_ / tilt_height_)
                                  : (height_ > 0.0f ? 1.0f : 0.0f);
    // With an angle of -4 and a tilt height of 2, a lift at height 1 has t = 0.5 and tilts by -2;
    // from height 2 up it is back in its start rotation.
    angle = engine::Mathf::SmoothStep(tilt_angle_, 0.0f, t);
  }
  tilt->SetRotation(tilt_start_rotation_ * engine::Quaternion::Euler(tilt_axis_ * angle));
}

void SubmarineLift::SuppressRelease() {
  release_suppressed_ = true;
  HintManager* hints = HintManager::Instance();
  if (first_hint_.Get() != nullptr && hints != nullptr)
    hints->SetHintAvailable(first_hint_.Get(), false);
}

void SubmarineLift::EnableLowerBottom() {
  CapturePoses();
  lower_bottom_enabled_ = true;
  // Measured from where the lift started, not from 0.
  bottom_ = lift_start_local_position_.y - lower_bottom_depth_;
  HintManager* hints = HintManager::Instance();
  if (second_hint_.Get() != nullptr && hints != nullptr)
    hints->SetHintAvailable(second_hint_.Get(), true);
}

void SubmarineLift::StopAnimation() {
  if (engine::Animation* animation = animation_.Get()) animation->Stop();
  mode_ = kStopped;
}

// Changes the height only as a number; the next Update moves the body, and a lever at a limit sets
// direction_ again there. This also frees a releasing, halted or stopped lift.
void SubmarineLift::ResetToTop() {
  height_ = top_;
  mode_ = kFree;
  direction_ = 1;
  StopIfSet(moving_loop_.Get());
  engine::Animation* animation = animation_.Get();
  engine::AnimationClip* clip = bottom_clip_.Get();
  if (animation == nullptr || clip == nullptr) {
    HasRequired();
    return;
  }
  animation->Play(clip->Name());
  // Fast backward: the clip runs back to its start.
  if (engine::AnimationState* state = StateOf(clip)) state->SetSpeed(-100.0f);
}

engine::AnimationState* SubmarineLift::StateOf(engine::AnimationClip* clip) {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr || clip == nullptr) return nullptr;
  return animation->GetState(clip->Name());
}

// LoadState places the body but not the tilt, and Update is skipped in the frozen modes, so the
// tilt is brought in line here. Restores of other scenes are ignored.
void SubmarineLift::OnSceneRestored(engine::Object*, const SceneRestoredEventArgs& args) {
  engine::Scene* scene = GetGameObject()->GetScene();
  if (scene != nullptr && args.scene_name == scene->Name()) UpdateTilt();
}

std::unique_ptr<SavedState> SubmarineLift::CreateSavedState() {
  return std::make_unique<SubmarineLiftState>();
}

void SubmarineLift::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  auto* record = dynamic_cast<SubmarineLiftState*>(&state);
  if (record == nullptr) return;
  record->mode = mode_;
  record->is_tilted_forward = is_tilted_forward_;
  record->release_suppressed = release_suppressed_;
  record->height = height_;
  record->lower_bottom_enabled = lower_bottom_enabled_;
  record->bottom = bottom_;
  record->direction = direction_;
}

// Works before or after Start. A record of another type leaves the present values, which are then
// applied again. Missing parts end the load after the values are taken, so the mode still holds.
void SubmarineLift::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  CapturePoses();
  if (const auto* record = dynamic_cast<const SubmarineLiftState*>(&state)) {
    mode_ = record->mode;
    is_tilted_forward_ = record->is_tilted_forward;
    release_suppressed_ = record->release_suppressed;
    height_ = record->height;
    lower_bottom_enabled_ = record->lower_bottom_enabled;
    bottom_ = record->bottom;
    direction_ = record->direction;
    restored_ = true;
  }
  if (!HasRequired()) return;
  engine::Animation* animation = animation_.Get();
  animation->Stop();
  if (mode_ == kStopped) return;  // left wherever the scene placed it
  if (mode_ == kReleasing || mode_ == kBottomClipPlayed) {
    // The clip's end is shown; a state must play to take part in the pose.
    engine::AnimationClip* clip = mode_ == kReleasing ? release_clip_.Get() : bottom_clip_.Get();
    engine::AnimationState* state = StateOf(clip);
    if (state != nullptr) {
      animation->Play(clip->Name());
      // Speed 0 holds the state at its last frame while Sample writes the pose; Stop then ends
      // playback with the pose left in place.
      state->SetSpeed(0.0f);
      state->SetTime(state->Length());
      animation->Sample();
      animation->Stop();
    }
  }
  PlaceLift();
}

void SubmarineLift::RegisterType(engine::TypeBuilder<SubmarineLift>& t) {
  using C = SubmarineLift;
  t.Base<SaveableBehaviour>()
      .Field("Lever", &C::lever_)
      .Field("InvertLever", &C::invert_lever_)
      .Field("MaxSpeed", &C::max_speed_)
      .Field("Acceleration", &C::acceleration_)
      .Field("Deceleration", &C::deceleration_)
      .Field("TopHeight", &C::top_height_)
      .Field("LowerBottomDepth", &C::lower_bottom_depth_)
      .Field("SplashHeight", &C::splash_height_)
      .Field("Animation", &C::animation_)
      .Field("BottomClip", &C::bottom_clip_)
      .Field("ReleaseClip", &C::release_clip_)
      .Field("LiftTransform", &C::lift_transform_)
      .Field("TiltTransform", &C::tilt_transform_)
      .Field("TiltAxis", &C::tilt_axis_)
      .Field("ReverseClipHeight", &C::reverse_clip_height_)
      .Field("TiltAngle", &C::tilt_angle_)
      .Field("TiltHeight", &C::tilt_height_)
      .Field("MinLoopPitch", &C::min_loop_pitch_)
      .Field("MaxLoopPitch", &C::max_loop_pitch_)
      .Field("LeverAtEndSound", &C::lever_at_end_sound_)
      .Field("MovingLoop", &C::moving_loop_)
      .Field("LeverMidwaySound", &C::lever_midway_sound_)
      .Field("TopImpactSound", &C::top_impact_sound_)
      .Field("BottomImpactSound", &C::bottom_impact_sound_)
      .Field("ReleaseSound", &C::release_sound_)
      .Field("SplashSound", &C::splash_sound_)
      .Field("LowerBottomSound", &C::lower_bottom_sound_)
      .Field("FirstHint", &C::first_hint_)
      .Field("SecondHint", &C::second_hint_)
      .Message("SuppressRelease", &C::SuppressRelease)
      .Message("EnableLowerBottom", &C::EnableLowerBottom)
      .Message("StopAnimation", &C::StopAnimation)
      .Message("ResetToTop", &C::ResetToTop);
}

}  // namespace cindral
