/*
 * Turns the pieces of a ring with two pairs of buttons: one pair lifts, turns and lowers a handle
 * and shifts the choice of engaged pieces by one, the other gives the engaged pieces a quarter
 * turn. All pieces but two are engaged at a time, chosen by ring_offset_. A press only sets mode_,
 * the targets and the enabled state; Update then moves towards the targets frame by frame and
 * disables the component at the end. While mode_ is not idle further presses are dropped, so steps
 * never overlap. CheckSolution runs in Start and after every piece turn.
 */
#include "game/puzzles/items/PuzzleItemStepRotator.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr float kQuarterTurn = 90.0f;
// How close a solution point has to be to a check point to count as lying on it; the turns end
// within a tolerance, so exact equality would be too strict.
constexpr float kPointTolerance = 0.001f;
}  // namespace

void PuzzleItemStepRotator::Start() {
  PuzzleItem::Start();
  // Update has work only during a step, so the component stays disabled until a button press
  // starts one.
  SetEnabled(false);
  // Two pieces are always left out, so fewer than three would leave none to turn. Returning here
  // leaves the buttons without a subscription.
  if (pieces_.size() < 3) {
    ReportConfigurationError(
        "Pieces", engine::Str("a ring needs at least three pieces, it has ", pieces_.size()));
    return;
  }
  engaged_count_ = static_cast<int>(pieces_.size()) - 2;
  // The targets are indexed like engaged_, which RebuildEngaged always fills with engaged_count_
  // entries, so the sizes must stay equal.
  piece_targets_.assign(engaged_count_, Quaternion::Identity());
  secondary_targets_.assign(engaged_count_, Quaternion::Identity());
  RebuildEngaged();
  if (PuzzleItemButton* b = lift_forward_button_.Get())
    b->ButtonPressed.Add(this, &PuzzleItemStepRotator::LiftForward);
  if (PuzzleItemButton* b = lift_back_button_.Get())
    b->ButtonPressed.Add(this, &PuzzleItemStepRotator::LiftBack);
  if (PuzzleItemButton* b = turn_forward_button_.Get())
    b->ButtonPressed.Add(this, &PuzzleItemStepRotator::TurnForward);
  if (PuzzleItemButton* b = turn_back_button_.Get())
    b->ButtonPressed.Add(this, &PuzzleItemStepRotator::TurnBack);
  // Sets the indicators to match the arrangement the ring starts with, before anything has been
  // turned.
  CheckSolution();
  SetEnabled(false);
}

// Mirrors the subscriptions made in Start; a button added there needs its Remove here as well.
void PuzzleItemStepRotator::Unsubscribe() {
  if (PuzzleItemButton* b = lift_forward_button_.Get())
    b->ButtonPressed.Remove(this, &PuzzleItemStepRotator::LiftForward);
  if (PuzzleItemButton* b = lift_back_button_.Get())
    b->ButtonPressed.Remove(this, &PuzzleItemStepRotator::LiftBack);
  if (PuzzleItemButton* b = turn_forward_button_.Get())
    b->ButtonPressed.Remove(this, &PuzzleItemStepRotator::TurnForward);
  if (PuzzleItemButton* b = turn_back_button_.Get())
    b->ButtonPressed.Remove(this, &PuzzleItemStepRotator::TurnBack);
}

void PuzzleItemStepRotator::OnDestroy() {
  Unsubscribe();
  PuzzleItem::OnDestroy();
}

// Call this before Start. It only stores the buttons, while Start subscribes to them and
// Unsubscribe goes to whichever buttons are stored at that time.
void PuzzleItemStepRotator::SetButtons(PuzzleItemButton* lift_forward, PuzzleItemButton* lift_back,
                                       PuzzleItemButton* turn_forward,
                                       PuzzleItemButton* turn_back) {
  lift_forward_button_ = lift_forward;
  lift_back_button_ = lift_back;
  turn_forward_button_ = turn_forward;
  turn_back_button_ = turn_back;
}

void PuzzleItemStepRotator::ReportShortArray(const char* field) {
  // One flag serves all the arrays, so only the first short one is logged, and CheckSolution can
  // run after every turn without repeating it.
  if (short_array_logged_) return;
  short_array_logged_ = true;
  engine::Log::Error(
      engine::Str("Configuration error in ", GetGameObject()->Path(), "#", TypeName(), ", field ",
                  field, ": shorter than Pieces; the pieces beyond it are skipped"),
      this);
}

// Five pieces give three engaged ones: offset 0 picks 2, 3, 4, offset 1 picks 3, 4, 0 and offset
// -1 picks 1, 2, 3. The offset is never wrapped and may go negative, hence the positive modulo.
void PuzzleItemStepRotator::RebuildEngaged() {
  engaged_.clear();
  engaged_secondary_.clear();
  const int n = static_cast<int>(pieces_.size());
  // A modulo by zero pieces would be undefined.
  if (n == 0) return;
  for (int i = 0; i < engaged_count_; ++i) {
    int k = MathUtil::PositiveModulo(ring_offset_ + i + 2, n);
    engaged_.push_back(pieces_[k]);
    // Kept beside its piece (none where the companions end), so each turns with its own.
    engaged_secondary_.push_back(k < static_cast<int>(secondary_pieces_.size())
                                     ? secondary_pieces_[k]
                                     : engine::Ref<Transform>());
  }
}

void PuzzleItemStepRotator::LiftForward(engine::Object*, const engine::EventArgs&) {
  StartLiftStep(1.0f);
}
void PuzzleItemStepRotator::LiftBack(engine::Object*, const engine::EventArgs&) {
  StartLiftStep(-1.0f);
}
void PuzzleItemStepRotator::TurnForward(engine::Object*, const engine::EventArgs&) {
  StartPieceTurn(1.0f);
}
void PuzzleItemStepRotator::TurnBack(engine::Object*, const engine::EventArgs&) {
  StartPieceTurn(-1.0f);
}

void PuzzleItemStepRotator::StartLiftStep(float direction) {
  if (mode_ != kIdle || IsMisconfigured()) return;
  Transform* handle = handle_.Get();
  // Tested before ring_offset_ changes, so a step that cannot be carried out leaves the choice of
  // pieces as it was.
  if (handle == nullptr) {
    if (!handle_missing_logged_) {
      handle_missing_logged_ = true;
      engine::Log::Error(engine::Str("PuzzleItemStepRotator '", GetGameObject()->Name(),
                                     "': no Handle to lift; the lift step is skipped"),
                         this);
    }
    return;
  }
  direction_ = direction;
  // Listeners hear this before the ring shifts, so they still find the engaged pieces of the step
  // before.
  HandleLifting.Invoke(this);
  SetEnabled(true);
  mode_ = kLiftStep;
  lift_phase_ = 1;
  // The choice shifts as the lift begins, not when the handle is down again. Piece turns are
  // refused until mode_ is idle, so none can use the new choice early.
  ring_offset_ += static_cast<int>(direction);
  RebuildEngaged();
  // In the handle's local space, from where it stands now.
  rise_target_ = handle->LocalPosition() + lift_axis_ * lift_distance_;
}

void PuzzleItemStepRotator::StartPieceTurn(float direction) {
  if (mode_ != kIdle || IsMisconfigured()) return;
  direction_ = direction;
  PiecesTurning.Invoke(this);
  SetEnabled(true);
  mode_ = kPieceTurn;
  turning_ = true;
  // A forward press gives +90 degrees and a back press -90. The step is multiplied on the right of
  // the local rotation, so it turns about the piece's own axis as it currently lies.
  Quaternion piece_step = Quaternion::AngleAxis(direction * kQuarterTurn, piece_axis_);
  Quaternion secondary_step = Quaternion::AngleAxis(direction * kQuarterTurn, secondary_axis_);
  // Targets build on the current rotation, which is why a turn may begin only once the last one
  // has ended. A missing piece keeps an old target that nothing reads.
  for (size_t i = 0; i < engaged_.size(); ++i) {
    if (Transform* piece = engaged_[i].Get())
      piece_targets_[i] = piece->LocalRotation() * piece_step;
    if (Transform* secondary = engaged_secondary_[i].Get())
      secondary_targets_[i] = secondary->LocalRotation() * secondary_step;
  }
}

void PuzzleItemStepRotator::Update() {
  if (mode_ == kLiftStep) {
    UpdateLiftStep();
  } else if (mode_ == kPieceTurn) {
    UpdatePieceTurn();
  }
}

void PuzzleItemStepRotator::UpdateLiftStep() {
  Transform* handle = handle_.Get();
  if (handle == nullptr) {  // destroyed mid-step: end it rather than hang
    mode_ = kIdle;
    lift_phase_ = 0;
    SetEnabled(false);
    return;
  }
  const float dt = engine::Time::DeltaTime();
  // Phase 1 raises the handle, 2 turns it and 3 lowers it. Each phase sets the next one's target
  // on arriving, from where the handle then is.
  switch (lift_phase_) {
    case 1:
      handle->SetLocalPosition(
          Vector3::MoveTowards(handle->LocalPosition(), rise_target_, move_speed_ * dt));
      if (MathUtil::ApproxEqualVector3Default(handle->LocalPosition(), rise_target_)) {
        // With a turn_angle_ of 60, for example, forward adds 60 degrees and back takes 60 away.
        turn_target_ =
            handle->LocalRotation() * Quaternion::AngleAxis(turn_angle_ * direction_, turn_axis_);
        lift_phase_ = 2;
      }
      break;
    case 2:
      handle->SetLocalRotation(
          Quaternion::RotateTowards(handle->LocalRotation(), turn_target_, turn_speed_ * dt));
      if (MathUtil::ApproxEqualQuaternionDefault(handle->LocalRotation(), turn_target_)) {
        // Takes off the same distance the rise added, so the handle comes back down to its
        // starting height.
        lower_target_ = handle->LocalPosition() - lift_axis_ * lift_distance_;
        lift_phase_ = 3;
      }
      break;
    case 3:
      handle->SetLocalPosition(
          Vector3::MoveTowards(handle->LocalPosition(), lower_target_, move_speed_ * dt));
      // MoveTowards does not go past its target, so the comparison is met in the end and the next
      // press is accepted.
      if (MathUtil::ApproxEqualVector3Default(handle->LocalPosition(), lower_target_)) {
        mode_ = kIdle;
        lift_phase_ = 0;
        SetEnabled(false);
      }
      break;
    default:
      break;
  }
}

void PuzzleItemStepRotator::UpdatePieceTurn() {
  if (!turning_) return;
  const float step = piece_turn_speed_ * engine::Time::DeltaTime();
  bool all_there = true;
  for (size_t i = 0; i < engaged_.size(); ++i) {
    // A missing piece is passed over without clearing all_there, so one destroyed during the turn
    // cannot keep the step from ending.
    if (Transform* piece = engaged_[i].Get()) {
      piece->SetLocalRotation(
          Quaternion::RotateTowards(piece->LocalRotation(), piece_targets_[i], step));
      if (!MathUtil::ApproxEqualQuaternionDefault(piece->LocalRotation(), piece_targets_[i]))
        all_there = false;
    }
    // Companions are not waited for: they turn the same 90 degrees at the same speed as their
    // pieces and so arrive with them.
    if (Transform* secondary = engaged_secondary_[i].Get())
      secondary->SetLocalRotation(
          Quaternion::RotateTowards(secondary->LocalRotation(), secondary_targets_[i], step));
  }
  if (!all_there) return;
  // Runs only after the last rotation of the turn has been applied, since it compares world
  // positions that depend on it.
  CheckSolution();
  turning_ = false;
  mode_ = kIdle;
  SetEnabled(false);
}

void PuzzleItemStepRotator::CheckSolution() {
  const int n = static_cast<int>(pieces_.size());
  if (n == 0) return;
  int correct = 0;
  bool all = true;
  // Piece j, its indicator and its check point share one index across the three arrays.
  for (int j = 0; j < n; ++j) {
    ThreeStateMotion* indicator = nullptr;
    if (j < static_cast<int>(piece_indicators_.size()))
      indicator = piece_indicators_[j].Get();
    else if (!piece_indicators_.empty())
      ReportShortArray("PieceIndicators");
    Transform* check =
        j < static_cast<int>(check_points_.size()) ? check_points_[j].Get() : nullptr;
    // Check points are required, so even an empty array is reported, while indicators may be left
    // out altogether and are reported only when some are given but too few.
    if (j >= static_cast<int>(check_points_.size())) ReportShortArray("CheckPoints");
    bool found = false;
    if (check != nullptr) {
      Vector3 at = check->Position();
      // Any solution point will do, not just the one with the same index, so their order does not
      // matter and pieces may stand in for each other.
      for (const engine::Ref<Transform>& point : solution_points_) {
        const Transform* p = point.Get();
        if (p != nullptr && MathUtil::ApproxEqualVector3(p->Position(), at, kPointTolerance)) {
          found = true;
          break;
        }
      }
    }
    if (found) {
      ++correct;
      if (indicator != nullptr) indicator->MoveToTargetA();
    } else {
      // A piece that cannot be checked is never right.
      if (indicator != nullptr) indicator->MoveToTargetB();
      all = false;
    }
  }
  // Three right pieces of five give 0.6. n cannot be 0 here because of the return at the top.
  const float fraction = static_cast<float>(correct) / static_cast<float>(n);
  for (const engine::Ref<ThreeStateMotion>& ref : progress_indicators_) {
    ThreeStateMotion* progress = ref.Get();
    if (progress == nullptr) continue;
    // Both targets get the same fraction, so the count decides where the indicator goes and the
    // comparison below only picks which move is made. With the count unchanged, neither move is
    // started.
    progress->SetTargetA(fraction);
    progress->SetTargetB(fraction);
    if (last_correct_ < correct)
      progress->MoveToTargetA();
    else if (last_correct_ > correct)
      progress->MoveToTargetB();
  }
  // Stored after the loop, so every progress indicator is compared with the same earlier count.
  last_correct_ = correct;
  // Comes last, when the indicators have already been told about the final arrangement.
  if (all) ItemSolved();
}

void PuzzleItemStepRotator::RegisterType(engine::TypeBuilder<PuzzleItemStepRotator>& t) {
  using C = PuzzleItemStepRotator;
  // Registers only the setup. ring_offset_, mode_ and the targets belong to the running component
  // and have no registered name.
  t.Base<PuzzleItem>()
      .Field("Handle", &C::handle_)
      .Field("LiftAxis", &C::lift_axis_)
      .Field("TurnAxis", &C::turn_axis_)
      .Field("SecondaryAxis", &C::secondary_axis_)
      .Field("PieceAxis", &C::piece_axis_)
      .Field("LiftForwardButton", &C::lift_forward_button_)
      .Field("LiftBackButton", &C::lift_back_button_)
      .Field("TurnForwardButton", &C::turn_forward_button_)
      .Field("TurnBackButton", &C::turn_back_button_)
      .Field("Pieces", &C::pieces_)
      .Field("SecondaryPieces", &C::secondary_pieces_)
      .Field("CheckPoints", &C::check_points_)
      .Field("SolutionPoints", &C::solution_points_)
      .Field("PieceIndicators", &C::piece_indicators_)
      .Field("ProgressIndicators", &C::progress_indicators_)
      .Field("MoveSpeed", &C::move_speed_)
      .Field("TurnSpeed", &C::turn_speed_)
      .Field("LiftDistance", &C::lift_distance_)
      .Field("PieceTurnSpeed", &C::piece_turn_speed_)
      .Field("TurnAngle", &C::turn_angle_);
}

}  // namespace cindral
