/*
 * Runs a lift from two controls: the point a knob starts from picks the direction in which the
 * lift body is pushed, and a lever's limits send the moving part down or up. A lever hit just
 * starts a move; StepLift then carries it from state to state, with the lever off and the game
 * input blocked until the part has arrived. While the item is active, Update runs knob, body, zone
 * and lift in that order, since the body and zone steps use the command the knob step has chosen.
 * Sound, animation, blend shape and sway all follow the part's progress.
 */
#include "game/puzzles/machines/PuzzleItemLiftControl.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/CindralController.h"
#include "game/core/GameUtils.h"
#include "game/core/TouchInterface.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kOnPoint = 0.001f;

// The source's loop flag is left as it is, so a caller that wants a single play has to clear it
// first. Without a clip the source goes on with whatever it was playing.
void PlayClip(engine::AudioSource* source, engine::AudioClip* clip) {
  if (source == nullptr || clip == nullptr) return;
  source->SetClip(clip);
  source->Play();
}
}  // namespace

void PuzzleItemLiftControl::SetDirectionPoints(PathSliderPoint* up, PathSliderPoint* down,
                                               PathSliderPoint* right, PathSliderPoint* left) {
  up_point_ = up;
  down_point_ = down;
  right_point_ = right;
  left_point_ = left;
}

void PuzzleItemLiftControl::SetStops(PathSliderPoint* a, PathSliderPoint* b,
                                     PathSliderPoint* no_lower) {
  stop_a_ = a;
  stop_b_ = b;
  no_lower_point_ = no_lower;
}

// A time of zero or less makes the move finish in its first step.
void PuzzleItemLiftControl::SetMove(engine::Transform* part, float time, float distance) {
  moving_part_ = part;
  move_time_ = time;
  move_distance_ = distance;
}

void PuzzleItemLiftControl::Start() {
  PuzzleItem::Start();
  // This is the world position from which Update measures the part's offset after a load.
  if (engine::Transform* part = moving_part_.Get()) part_start_ = part->Position();
  if (PathFollower* body = lift_body_.Get()) {
    // Extends whatever the body already reports to.
    PathFollower::PointEventHandler previous = body->SlidOverPoint;
    engine::Ref<PuzzleItemLiftControl> self(this);
    // The earlier handler runs first. The lift is reached through a Ref tested on each report,
    // because OnDestroy leaves this wrapper on the body.
    body->SlidOverPoint = [previous, self](PathFollower* follower, PathSliderPoint* point) {
      if (previous) previous(follower, point);
      if (PuzzleItemLiftControl* lift = self.Get()) lift->OnBodyArrived(follower, point);
    };
  }
  if (PuzzleItemSlider* lever = lever_.Get()) {
    lever->UpperLimitHit.Add(this, &PuzzleItemLiftControl::OnLeverUpper);
    lever->LowerLimitHit.Add(this, &PuzzleItemLiftControl::OnLeverLower);
  }
  if (engine::Animation* animation = part_animation_.Get()) {
    if (engine::AnimationClip* clip = animation->Clip()) {
      animation_state_ = animation->GetState(clip->Name());
      // With its speed at zero the clip does not run by itself; SetAnimationTime moves it in step
      // with the part.
      if (engine::AnimationState* state = animation_state_.Get()) state->SetSpeed(0.0f);
      animation->Play(clip->Name());
    }
  }
}

// blocked_ is set only while this lift holds a block on the input, so a second call does nothing.
// That is why the end of a move, OnDisable and OnDestroy can all call it.
void PuzzleItemLiftControl::ReleaseBlock() {
  if (CindralController* controller = blocked_.Get()) controller->UnblockInput();
  blocked_.Reset();
}

void PuzzleItemLiftControl::OnDisable() {
  // A move cut short must not leave the input blocked for good.
  ReleaseBlock();
}

void PuzzleItemLiftControl::OnDestroy() {
  ReleaseBlock();
  if (PuzzleItemSlider* lever = lever_.Get()) {
    lever->UpperLimitHit.Remove(this, &PuzzleItemLiftControl::OnLeverUpper);
    lever->LowerLimitHit.Remove(this, &PuzzleItemLiftControl::OnLeverLower);
  }
  PuzzleItem::OnDestroy();
}

void PuzzleItemLiftControl::EnableLever() {
  // Both lever handlers ask for kCommandNone, so the lever is of no use until the command is
  // cleared too.
  knob_command_ = kCommandNone;
  if (PuzzleItemSlider* lever = lever_.Get()) {
    lever->SetEnabled(true);
    lever->SetStateSilently(kActive);
  }
}

void PuzzleItemLiftControl::DisableLever() {
  // kCommandOff matches no direction in StepBody and is refused by both lever handlers.
  knob_command_ = kCommandOff;
  if (PuzzleItemSlider* lever = lever_.Get()) {
    lever->SetEnabled(false);
    lever->SetStateSilently(kDisabled);
    lever->CancelTouches();
  }
}

void PuzzleItemLiftControl::RestartFollower() {
  if (ParentFollower* follower = follower_.Get()) follower->ResetAndEnable();
}

// Stores the two ends as raised and lowered whichever way the move goes, so StepLift and the saved
// state need not know which was the start. Lowering from height 5 to 3 and raising from 3 to 5
// both store raised 5 and lowered 3.
void PuzzleItemLiftControl::BeginMove(int state, const Vector3& from, const Vector3& to) {
  RestartFollower();
  lift_state_ = state;
  raised_position_ = state == kLowering ? from : to;
  lowered_position_ = state == kLowering ? to : from;
  move_timer_ = 0.0f;
  DisableLever();
  // At most one block is taken at a time, to match the single release in ReleaseBlock.
  if (blocked_.Get() == nullptr) {
    if (CindralController* controller = CindralController::Instance()) {
      controller->BlockInput();
      blocked_ = controller;
    }
  }
}

void PuzzleItemLiftControl::OnLeverLower(engine::Object*, const engine::EventArgs&) {
  engine::Transform* part = moving_part_.Get();
  const PathFollower* body = lift_body_.Get();
  if (!IsActive() || knob_command_ != kCommandNone || lift_state_ != kRaised || part == nullptr ||
      body == nullptr || body->FromPoint() == no_lower_point_.Get())
    return;
  // Lets the near-lowered sounds play again, once in this lowering.
  near_lowered_played_ = false;
  const Vector3 raised = part->LocalPosition();
  // The direction points from lowered to raised: with (0, 1, 0) and a distance of 2, a part at
  // height 5 goes down to 3.
  BeginMove(kLowering, raised, raised - move_direction_ * move_distance_);
}

void PuzzleItemLiftControl::OnLeverUpper(engine::Object*, const engine::EventArgs&) {
  engine::Transform* part = moving_part_.Get();
  if (!IsActive() || knob_command_ != kCommandNone || lift_state_ != kLowered || part == nullptr)
    return;
  const Vector3 lowered = part->LocalPosition();
  // Raising enters kRaising and not the move itself, so that StepLift can fire the stop events
  // before the part leaves.
  BeginMove(kRaising, lowered, lowered + move_direction_ * move_distance_);
}

void PuzzleItemLiftControl::OnBodyArrived(PathFollower*, PathSliderPoint* point) {
  // Reaching a point ends the running command, and the point itself becomes the body's target.
  knob_command_ = kCommandNone;
  PathFollower* body = lift_body_.Get();
  if (body != nullptr && point != nullptr)
    body->SetTargetLocalPosition(point->GetTransform()->LocalPosition());
}

// The from point only tells which segment the body is on, so its projection along that segment
// must be close to zero as well.
bool PuzzleItemLiftControl::BodyStandsOn(const PathSliderPoint* point) const {
  const PathFollower* body = lift_body_.Get();
  return point != nullptr && body != nullptr && body->FromPoint() == point &&
         std::abs(body->ProjectOnSegment(body->GetTransform()->LocalPosition())) <= kOnPoint;
}

void PuzzleItemLiftControl::StepKnob() {
  PathFollower* knob = control_knob_.Get();
  PathFollower* body = lift_body_.Get();
  // Without the latch the command is worked out afresh each frame; with it the last one carries
  // over. The locks are lifted here and StepBody locks the body again for a direction, so this
  // step has to come first.
  if (!latched_) knob_command_ = kCommandNone;
  if (knob != nullptr) knob->SetInputLocked(false);
  if (body != nullptr) body->SetInputLocked(false);
  if (lift_state_ != kRaised || knob == nullptr) return;
  const PathSliderPoint* from = knob->FromPoint();
  // A sideways command carried over under the latch keeps the up and down points from taking over.
  // The vertical flag below is worked out after that block, so a command set there already shuts
  // out left and right.
  const bool horizontal_latched =
      (knob_command_ == kCommandRight || knob_command_ == kCommandLeft) && latched_;
  if (!horizontal_latched) {
    if (from == up_point_.Get() && from != nullptr) {
      RestartFollower();
      latched_ = true;
      knob_command_ = kCommandUp;
    } else if (from == down_point_.Get() && from != nullptr) {
      RestartFollower();
      latched_ = true;
      knob_command_ = kCommandDown;
    }
  }
  const bool vertical_latched =
      (knob_command_ == kCommandUp || knob_command_ == kCommandDown) && latched_;
  if (!vertical_latched) {
    if (from == left_point_.Get() && from != nullptr) {
      knob_command_ = kCommandLeft;
      RestartFollower();
    } else if (from == right_point_.Get() && from != nullptr) {
      knob_command_ = kCommandRight;
      RestartFollower();
    }
  }
}

void PuzzleItemLiftControl::StepBody(float dt) {
  PathFollower* body = lift_body_.Get();
  if (body == nullptr) return;
  // At speed 2 and a frame of 0.02 seconds, the step is 0.04 along one axis.
  const float s = body_speed_ * dt;
  Vector3 delta;
  switch (knob_command_) {
    case kCommandUp: delta = {0, s, 0}; break;
    case kCommandDown: delta = {0, -s, 0}; break;
    case kCommandRight: delta = {s, 0, 0}; break;
    case kCommandLeft: delta = {-s, 0, 0}; break;
    // Without a direction the lock below is skipped, and the body stays open to touch as StepKnob
    // left it.
    default: return;
  }
  body->ClampToTargetRadius(delta);
  body->SetInputLocked(true);
}

void PuzzleItemLiftControl::StepZone() {
  const engine::Collider* zone = zone_.Get();
  const PathFollower* body = lift_body_.Get();
  if (knob_command_ == kCommandNone || zone == nullptr || body == nullptr) return;
  const Vector3 from = body->GetTransform()->Position();
  const Vector3 to = zone->Bounds().Center() - from;
  engine::RaycastHit hit;
  // A body exactly at the centre has no ray to cast and counts as inside. The first look reports
  // only a body that is inside; later looks report only a change. With in_zone_ true, a hit fires
  // LeftZone and clears in_zone_, so the next hit is silent.
  const bool hit_zone =
      to.Magnitude() > 0.0f && zone->Raycast(engine::Ray(from, to), hit, to.Magnitude());
  // The ray from inside the zone misses its surface; from outside it meets it.
  if (!zone_seen_ ? !hit_zone : hit_zone != !in_zone_) {
    if (hit_zone) {
      LeftZone.Invoke(this);
    } else {
      EnteredZone.Invoke(this);
    }
  }
  zone_seen_ = true;
  in_zone_ = !hit_zone;
}

void PuzzleItemLiftControl::SetAnimationTime(float t) {
  if (engine::AnimationState* state = animation_state_.Get()) state->SetNormalizedTime(t);
}

void PuzzleItemLiftControl::ApplyNearLowered(bool lowering) {
  engine::Transform* part = moving_part_.Get();
  LevelValue* sway = sway_target_.Get();
  if (ParentFollower* follower = follower_.Get()) {
    float scale = 1.0f;
    if (lowering && sway != nullptr) {
      // The cosine between the sway target's right axis and world up shrinks the follower's scale
      // as the two line up. With a threshold of 0.5 and an upright scale of 0.2, a cosine of 0.75
      // is halfway and gives 0.6.
      const float c = Vector3::Dot(Vector3::Up(), sway->GetTransform()->Right());
      if (c > upright_cosine_)
        scale = Mathf::Lerp(1.0f, upright_follower_scale_,
                            Mathf::InverseLerp(upright_cosine_, 1.0f, c));
    }
    follower->SetScale(scale);
  }
  const float d = part != nullptr ? (part->LocalPosition() - lowered_position_).Magnitude() : 0.0f;
  if (d < blend_distance_ && blend_distance_ > 0.0f) {
    // Grows from 0 at the blend distance to 1 at the lowered position: with a distance of 0.4, a
    // part 0.1 away gives 0.75 and a blend weight of 75.
    const float e = (blend_distance_ - d) / blend_distance_;
    if (engine::SkinnedMeshRenderer* mesh = blend_mesh_.Get()) mesh->SetBlendShapeWeight(0, 100.0f * e);
    if (sway != nullptr) sway->SetLevel(Mathf::Lerp(sway_level_normal_, sway_level_lowered_, e));
    if (lowering && !near_lowered_played_) {
      near_lowered_played_ = true;
      PlayClip(source_b_.Get(), near_lowered_clip_b_.Get());
      PlayClip(source_c_.Get(), near_lowered_clip_c_.Get());
    }
  } else {
    if (engine::SkinnedMeshRenderer* mesh = blend_mesh_.Get()) mesh->SetBlendShapeWeight(0, 0.0f);
    if (sway != nullptr) sway->SetLevel(sway_level_normal_);
  }
}

// Lowering goes through kLowering, kLoweredArrived and kLowered, raising through kRaising,
// kRaisingMove and kRaised. kLoweredArrived and kRaising each last one step and fire the stop
// events, after the part has come down or before it goes up.
void PuzzleItemLiftControl::StepLift(float dt) {
  engine::Transform* part = moving_part_.Get();
  engine::AudioSource* loop = loop_source_.Get();
  switch (lift_state_) {
    case kLowering:
    case kRaisingMove: {
      const bool lowering = lift_state_ == kLowering;
      move_timer_ = std::min(move_timer_ + dt, move_time_);
      // A move of no time is over at once instead of dividing by it.
      const float f = move_time_ > 0.0f ? move_timer_ / move_time_ : 1.0f;
      // Cosine easing, slow at both ends: a quarter of the time gives about 0.15 and half of it
      // 0.5.
      const float w = 0.5f - 0.5f * std::cos(f * Mathf::PI);
      if (part != nullptr)
        part->SetLocalPosition(lowering ? Vector3::Lerp(raised_position_, lowered_position_, w)
                                        : Vector3::Lerp(lowered_position_, raised_position_, w));
      // Clip time 1 is the lowered pose, so raising runs the clip backwards.
      SetAnimationTime(lowering ? w : 1.0f - w);
      const bool done = std::abs(f - 1.0f) <= 0.0001f;
      if (done && !lowering) {
        lift_state_ = kRaised;
        EnableLever();
        ReleaseBlock();
      } else if (done) {
        // Lever and input stay locked for one more step, until the arrival events have fired.
        lift_state_ = kLoweredArrived;
      }
      // The state may have changed just above, so the direction of this step's move is passed in.
      ApplyNearLowered(lowering);
      if (loop != nullptr && move_loop_clip_.Get() != nullptr) {
        if (lift_state_ == kLowering || lift_state_ == kRaisingMove) {
          if (!loop->IsPlaying()) {
            loop->SetClip(move_loop_clip_.Get());
            loop->SetLoop(true);
            loop->Play();
          }
        } else if (lift_state_ == kRaised) {
          loop->Stop();
          // The arrival sound plays once: the source still loops from the move.
          loop->SetLoop(false);
          PlayClip(loop, raised_clip_.Get());
        }
      }
      break;
    }
    case kLoweredArrived:
      if (BodyStandsOn(stop_a_.Get())) {
        LoweredAtStopA.Invoke(this);
      } else if (BodyStandsOn(stop_b_.Get())) {
        LoweredAtStopB.Invoke(this);
      }
      lift_state_ = kLowered;
      if (loop != nullptr && move_loop_clip_.Get() != nullptr) loop->Stop();
      EnableLever();
      ReleaseBlock();
      break;
    case kRaising:
      if (BodyStandsOn(stop_a_.Get())) {
        RaisingAtStopA.Invoke(this);
      } else if (BodyStandsOn(stop_b_.Get())) {
        RaisingAtStopB.Invoke(this);
      }
      lift_state_ = kRaisingMove;
      if (loop != nullptr) {
        loop->Stop();
        // Played apart from the loop source, which the move needs for its own sound in the next
        // step.
        if (engine::AudioClip* clip = stop_clip_.Get())
          GameUtils::PlayOneShotAt(clip, AmbientAudioManager::EffectsGroup(),
                                   loop->GetTransform()->Position(), 1.0f);
      }
      if (raise_start_clip_b_.Get() != nullptr) {
        PlayClip(source_b_.Get(), raise_start_clip_b_.Get());
        PlayClip(source_c_.Get(), raise_start_clip_c_.Get());
      }
      break;
    default:
      break;
  }
}

void PuzzleItemLiftControl::Update() {
  const float dt = engine::Time::DeltaTime();
  // Put off from LoadState to the next Update and done even when the item is not active. The
  // follower is given the distance the part has moved from the position noted in Start.
  if (restore_pending_) {
    restore_pending_ = false;
    if (ParentFollower* follower = follower_.Get(); follower != nullptr && moving_part_.Get())
      follower->SnapToParent(moving_part_.Get()->Position() - part_start_);
  }
  if (IsActive()) {
    StepKnob();
    StepBody(dt);
    StepZone();
    StepLift(dt);
  }
  if (PathFollower* knob = control_knob_.Get()) {
    const TouchInterface* touch = knob->GetTouchInterface();
    // This comes last and also runs while inactive: an untouched knob is sent to its home and
    // locked, which overrides the unlocking in StepKnob.
    if (touch == nullptr || touch->TouchCount() == 0) {
      if (const engine::Transform* home = knob->Home())
        knob->SetTargetLocalPosition(home->LocalPosition());
      knob->SetInputLocked(true);
    }
  }
}

std::unique_ptr<SavedState> PuzzleItemLiftControl::CreateSavedState() {
  return std::make_unique<PuzzleItemLiftControlState>();
}

void PuzzleItemLiftControl::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemLiftControlState*>(&state);
  if (record == nullptr) return;
  // The move timer is not part of the record, so a move cannot be resumed midway.
  record->lift_state = lift_state_;
  record->raised_position = raised_position_;
  record->lowered_position = lowered_position_;
  record->in_zone = in_zone_;
  record->latched = latched_;
}

void PuzzleItemLiftControl::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  restore_pending_ = true;
  const auto* record = dynamic_cast<const PuzzleItemLiftControlState*>(&state);
  if (record == nullptr) return;
  int saved = record->lift_state;
  // Mid-move states come back as the rest they were heading for.
  if (saved == kLowering || saved == kLoweredArrived) saved = kLowered;
  // Numbers outside the range of states are taken as raised too, so they never reach StepLift.
  if (saved == kRaising || saved == kRaisingMove || saved < 0 || saved > kLowering) saved = kRaised;
  lift_state_ = saved;
  raised_position_ = record->raised_position;
  lowered_position_ = record->lowered_position;
  in_zone_ = record->in_zone;
  latched_ = record->latched;
  // The blend shape, part and clip are all put at their lowered end. For a raised lift they are
  // left where they are.
  if (lift_state_ == kLowered) {
    if (engine::SkinnedMeshRenderer* mesh = blend_mesh_.Get()) mesh->SetBlendShapeWeight(0, 100.0f);
    if (engine::Transform* part = moving_part_.Get()) part->SetLocalPosition(lowered_position_);
    SetAnimationTime(1.0f);
  }
}

void PuzzleItemLiftControl::RegisterType(engine::TypeBuilder<PuzzleItemLiftControl>& t) {
  using C = PuzzleItemLiftControl;
  // These fields are setup; the running state travels in PuzzleItemLiftControlState instead.
  t.Base<PuzzleItem>()
      .Field("ControlKnob", &C::control_knob_)
      .Field("LiftBody", &C::lift_body_)
      .Field("Lever", &C::lever_)
      .Field("UpPoint", &C::up_point_)
      .Field("DownPoint", &C::down_point_)
      .Field("RightPoint", &C::right_point_)
      .Field("LeftPoint", &C::left_point_)
      .Field("StopA", &C::stop_a_)
      .Field("StopB", &C::stop_b_)
      .Field("NoLowerPoint", &C::no_lower_point_)
      .Field("BodySpeed", &C::body_speed_)
      .Field("MoveTime", &C::move_time_)
      .Field("MoveDistance", &C::move_distance_)
      .Field("MovingPart", &C::moving_part_)
      .Field("MoveDirection", &C::move_direction_)
      .Field("PartAnimation", &C::part_animation_)
      .Field("Zone", &C::zone_)
      .Field("BlendMesh", &C::blend_mesh_)
      .Field("BlendDistance", &C::blend_distance_)
      .Field("SwayTarget", &C::sway_target_)
      .Field("Follower", &C::follower_)
      .Field("SwayLevelLowered", &C::sway_level_lowered_)
      .Field("SwayLevelNormal", &C::sway_level_normal_)
      .Field("UprightCosine", &C::upright_cosine_)
      .Field("UprightFollowerScale", &C::upright_follower_scale_)
      .Field("LoopSource", &C::loop_source_)
      .Field("SourceB", &C::source_b_)
      .Field("SourceC", &C::source_c_)
      .Field("StopClip", &C::stop_clip_)
      .Field("MoveLoopClip", &C::move_loop_clip_)
      .Field("RaisedClip", &C::raised_clip_)
      .Field("NearLoweredClipB", &C::near_lowered_clip_b_)
      .Field("NearLoweredClipC", &C::near_lowered_clip_c_)
      .Field("RaiseStartClipB", &C::raise_start_clip_b_)
      .Field("RaiseStartClipC", &C::raise_start_clip_c_);
}

}  // namespace cindral
