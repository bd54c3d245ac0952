/*
 * Runs a sliding handle whose track is short until two fingers hold its two grips, and long from
 * then on once it has been pulled past a threshold. Touch handlers record which finger holds which
 * grip and pass only the driving finger to the base slider, which turns it into velocity. Update
 * then picks the track length, steers a released handle onto its target, switches the faces and
 * lets the base slider make the move. The pulled-out flag divides the two phases: once it is set,
 * touches go straight to the base and the grips no longer matter.
 */
#include "game/puzzles/machines/PuzzleItemCurveSlider.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/DebugDraw.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/SlideMath.h"

namespace cindral {

std::string PuzzleItemCurveSlider::MissingTrack() const {
  return SlideMath::TrackLacks(SlideAxis(), rest_length_);
}

using engine::Mathf;
using engine::Vector3;

// With lengths of 1 and 3 the poses are at 0, 1 and 3. Without a usable track there are no poses
// to give.
std::vector<PuzzleItem::RestPose> PuzzleItemCurveSlider::RestPoses() {
  if (!MissingTrack().empty()) return {};
  return {SlidPose(0.0f, "at the start of its track"),
          SlidPose(rest_length_, "at the end of its track"),
          SlidPose(pulled_length_, "at the end of its track pulled out")};
}

// Two fingers hold it, and a solved handle stays usable.
PuzzleItemCurveSlider::PuzzleItemCurveSlider() {
  SetAllowMultiTouch(true);
  SetDisableOnSolve(false);
}

void PuzzleItemCurveSlider::Start() {
  // The slider's own start checks the length.
  SetLength(rest_length_);
  PuzzleItemSlider::Start();
  // Set again so that the handle begins on its short track whatever the base start did with the
  // length.
  SetLength(rest_length_);
  SetSolutionFraction(pulled_length_);
}

// Tests the ray against this grip's collider alone, so the handle standing in front doesn't block
// it. The caller passes a separate logged flag for each grip, so one missing grip doesn't silence
// the report about the other. An inactive grip is a plain miss and logs nothing.
bool PuzzleItemCurveSlider::GripHit(const engine::Ref<PuzzleItem>& grip, const engine::Ray& ray,
                                    const char* which, bool& logged) {
  PuzzleItem* item = grip.Get();
  engine::Collider* collider = item != nullptr ? item->GetComponent<engine::Collider>() : nullptr;
  if (collider == nullptr) {
    if (!logged)
      engine::Log::Error(engine::Str("The curve slider's ", which,
                                     " is missing or has no collider; that grip cannot be held"),
                         this);
    logged = true;
    return false;
  }
  if (item->GetState() != kActive) return false;
  engine::RaycastHit hit;
  return collider->Raycast(ray, hit, Mathf::Infinity);
}

void PuzzleItemCurveSlider::OnTouchStart(TouchRecord& touch) {
  if (pulled_out_) {
    PuzzleItemSlider::OnTouchStart(touch);
    return;
  }
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) {
    engine::Log::Error("A touch on the curve slider has no camera; it is ignored", this);
    return;
  }
  const engine::Vector2& p = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(Vector3(p.x, p.y, 0.0f));
  int finger = touch.FingerId();
  if (GripHit(grip1_, ray, "Grip1", grip1_logged_)) {
    grip1_touch_ = finger;
    // The first finger on a grip drives. If finger 0 takes the first grip and finger 1 the second,
    // finger 1 is recorded but finger 0 goes on driving.
    if (grip2_touch_ == -1) driving_touch_ = finger;
  }
  if (GripHit(grip2_, ray, "Grip2", grip2_logged_)) {
    grip2_touch_ = finger;
    if (grip1_touch_ == -1) driving_touch_ = finger;
  }
  // A finger that hit neither grip isn't the driving one, so the base never sees it and the handle
  // doesn't follow.
  if (finger == driving_touch_) PuzzleItemSlider::OnTouchStart(touch);
}

void PuzzleItemCurveSlider::OnTouchMove(TouchRecord& touch) {
  if (pulled_out_) {
    PuzzleItemSlider::OnTouchMove(touch);
    return;
  }
  if (touch.FingerId() != driving_touch_) return;
  // The base goes first because the damping below scales the velocity it leaves behind.
  PuzzleItemSlider::OnTouchMove(touch);
  float d = GetDisplacement();
  DebugDraw::Log(engine::Str("Curve slider displacement ", d), this);
  if (GetSpeedAlongAxis() > 0.0f) {
    const engine::AnimationCurve& curve =
        grip1_touch_ != -1 && grip2_touch_ != -1 ? two_grip_curve_ : one_grip_curve_;
    // The curve is read one step ahead, at d plus its change since the last Update: 0.4 then 0.5
    // reads it at 0.6. Inward motion skips this and keeps its full speed.
    MutableVelocity() *= curve.Evaluate(d + (d - previous_displacement_));
  }
}

void PuzzleItemCurveSlider::OnTouchEnd(TouchRecord& touch) {
  if (pulled_out_) return;
  int finger = touch.FingerId();
  if (finger == grip1_touch_) {
    // Driving passes to the finger on the other grip, or to -1 if that grip is free.
    if (driving_touch_ == finger) driving_touch_ = grip2_touch_;
    grip1_touch_ = -1;
  }
  if (finger == grip2_touch_) {
    if (driving_touch_ == finger) driving_touch_ = grip1_touch_;
    grip2_touch_ = -1;
  }
}

void PuzzleItemCurveSlider::SetSnapFlag(bool on) {
  if (SaveableEnabledBase* target = snap_flag_target_.Get()) target->SetEngaged(on);
}

void PuzzleItemCurveSlider::SetFacesLocked(bool locked) {
  for (const auto& ref : unlock_faces_) {
    Face* face = ref.Get();
    if (face == nullptr) continue;
    if (locked) {
      face->Lock();
    } else {
      face->Unlock();
    }
  }
}

// The base update comes last on both paths because it moves the handle with the length and
// velocity chosen here.
void PuzzleItemCurveSlider::Update() {
  float d = GetDisplacement();
  if (pulled_out_) {
    SetLength(pulled_length_);
    bool snap = false;
    if (IsTouched()) {
      if (IsSolved()) SetSnapFlag(false);
    } else if (MathUtil::ApproxEqual(d, target_displacement_, target_tolerance_)) {
      float dt = engine::Time::DeltaTime();
      // A frame that takes no time cannot carry it onto the target.
      if (dt > 0.0f) {
        float b = target_displacement_ - d;
        float w =
            Mathf::Lerp(GetSpeedAlongAxis(), Mathf::Sign(b) * spring_speed_, MathUtil::Damp(0.5f));
        // Moving on at w would pass the target in this frame, so the speed is cut to land exactly
        // on it. With b = 0.05, dt = 0.02 and w = 10 the move would be 0.2; b / dt gives 2.5,
        // which covers just 0.05.
        if (std::fabs(w * dt) > std::fabs(b) && Mathf::Sign(w * dt) == Mathf::Sign(b)) {
          SetSnapFlag(true);
          snap = true;
          w = b / dt;
        }
        MutableVelocity() = SlideDirection() * w;
      }
    }
    // The flag makes each event fire once per crossing, not every frame. Exactly at the unlock
    // displacement still counts as locked.
    if (d > unlock_displacement_ && !faces_unlocked_) {
      faces_unlocked_ = true;
      SetFacesLocked(false);
      FacesUnlocked.Invoke(this);
    } else if (d <= unlock_displacement_ && faces_unlocked_) {
      faces_unlocked_ = false;
      SetFacesLocked(true);
      FacesLocked.Invoke(this);
    }
    if (snap) {
      ItemSolved();
      // Set before the base update, which still has the last move onto the target to make in this
      // frame.
      SetUnsolveWhenMoved(false);
      PuzzleItemSlider::Update();
      previous_displacement_ = GetDisplacement();
      return;
    }
  } else if (grip1_touch_ == -1 || grip2_touch_ == -1) {
    SetLength(rest_length_);
  } else {
    if (Length() < pulled_length_) SetLength(pulled_length_);
    // Checked only while both grips are held. From here on the handle stays long, and gravity is
    // turned off so that it doesn't slide back when released.
    if (d > pull_threshold_) {
      pulled_out_ = true;
      SetGravityScale(0.0f);
      Pulled.Invoke(this);
    }
  }
  // Only a frame that snaps returns before this, so a handle that is touched or off its target
  // loses its solved state.
  if (IsSolved()) Unsolve();
  PuzzleItemSlider::Update();
  previous_displacement_ = GetDisplacement();
}

void PuzzleItemCurveSlider::LoadState(const SavedState& state, int version) {
  PuzzleItemSlider::LoadState(state, version);
  // The base call has to restore the pulled-out flag first; gravity is then turned off again to
  // match it.
  if (pulled_out_) SetGravityScale(0.0f);
}

// Only the two SaveField entries here go into a save; finger ids and the previous displacement
// start afresh. OnTouchEnd is no override, so its Message entry is what lets it be called by name.
void PuzzleItemCurveSlider::RegisterType(engine::TypeBuilder<PuzzleItemCurveSlider>& t) {
  using C = PuzzleItemCurveSlider;
  t.Base<PuzzleItemSlider>()
      .Field("RestLength", &C::rest_length_)
      .Field("PulledLength", &C::pulled_length_)
      .Field("PullThreshold", &C::pull_threshold_)
      .Field("TargetDisplacement", &C::target_displacement_)
      .Field("TargetTolerance", &C::target_tolerance_)
      .Field("SpringSpeed", &C::spring_speed_)
      .Field("UnlockFaces", &C::unlock_faces_)
      .Field("UnlockDisplacement", &C::unlock_displacement_)
      .Field("SnapFlagTarget", &C::snap_flag_target_)
      .Field("Grip1", &C::grip1_)
      .Field("Grip2", &C::grip2_)
      .Field("OneGripCurve", &C::one_grip_curve_)
      .Field("TwoGripCurve", &C::two_grip_curve_)
      .SaveField("PulledOut", &C::pulled_out_)
      .SaveField("FacesUnlocked", &C::faces_unlocked_)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
