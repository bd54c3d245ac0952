/*
 * Runs a memory puzzle: pieces dip one after another to show a sequence, and the player then
 * pushes the sliders of the same index in that order. Winding the crank to its upper limit sends
 * the handles home, and once all are back a new sequence is drawn and played frame by frame from
 * Update. The right order solves the item; a wrong push sends the handles home and leaves the
 * puzzle idle until the crank is wound again. maze_state_ decides which slider events count, so
 * those arriving in another state are dropped.
 */
#include "game/puzzles/items/PuzzleItemKnightMaze.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

using engine::Str;
using engine::Vector3;

namespace {
// How near a piece must come to its rest or raised position to be there.
constexpr float kPieceTolerance = 0.001f;
}  // namespace

void PuzzleItemKnightMaze::SetRevealTarget(VisibilityController* target) {
  reveal_target_ = target;
}

// The type itself is the key under which ShowReveal sets visibility, so it is registered before
// the item can use it. RegisterType registers the same key with the same value.
void PuzzleItemKnightMaze::Awake() {
  PuzzleItem::Awake();
  VisibilityController::RegisterKey(typeid(PuzzleItemKnightMaze), true);
}

// Gives null both for an index out of range and for an empty reference, so callers need a single
// check.
PuzzleItemSlider* PuzzleItemKnightMaze::Handle(int i) const {
  if (i < 0 || i >= static_cast<int>(handles_.size())) return nullptr;
  return handles_[static_cast<size_t>(i)].Get();
}

// The list sizes are checked before the loop because it indexes pieces_ directly. Longer lists
// pass, and entries after the sixth are ignored. A missing reveal target only warns, since the
// puzzle can be solved without it.
bool PuzzleItemKnightMaze::CheckConfiguration() {
  if (static_cast<int>(handles_.size()) < kHandleCount) {
    ReportConfigurationError("Handles", Str(handles_.size(), " handles where six are needed"));
    return false;
  }
  if (static_cast<int>(pieces_.size()) < kHandleCount) {
    ReportConfigurationError("Pieces", Str(pieces_.size(), " pieces where six are needed"));
    return false;
  }
  for (int i = 0; i < kHandleCount; ++i) {
    if (Handle(i) == nullptr) {
      ReportConfigurationError("Handles", Str("handle ", i, " is missing"));
      return false;
    }
    if (pieces_[static_cast<size_t>(i)].Get() == nullptr) {
      ReportConfigurationError("Pieces", Str("piece ", i, " is missing"));
      return false;
    }
  }
  if (crank_.Get() == nullptr) {
    ReportConfigurationError("Crank", "the reference is missing");
    return false;
  }
  // This number ends up as the last entry of the sequence and indexes the pieces and their
  // positions. A value of 6 would reach past the six that are set up.
  if (final_handle_ < 0 || final_handle_ >= kHandleCount) {
    ReportConfigurationError("FinalHandle", Str("handle ", final_handle_, " is not one of 0..5"));
    return false;
  }
  if (reveal_target_.Get() == nullptr) {
    engine::Log::Warning(
        "PuzzleItemKnightMaze: no RevealTarget; nothing is shown after three right handles", this);
  }
  return true;
}

void PuzzleItemKnightMaze::Start() {
  PuzzleItem::Start();
  // Leaving here means no events are subscribed and no piece is moved.
  if (!CheckConfiguration()) return;
  // The final handle is kept out of the draw, so it appears once, at the end. With FinalHandle 2
  // the pool is 0, 1, 3, 4, 5.
  pool_.clear();
  for (int i = 0; i < kHandleCount; ++i)
    if (i != final_handle_) pool_.push_back(i);
  PuzzleItemAutoRotateBetweenPoints* crank = crank_.Get();
  crank->HitUpperLimit.Add(this, &PuzzleItemKnightMaze::OnCrankWound);
  crank->HitLowerLimit.Add(this, &PuzzleItemKnightMaze::OnCrankUnwound);
  crank->SetPushSpeed(0.0f);
  for (int i = 0; i < kHandleCount; ++i) {
    PuzzleItemSlider* handle = Handle(i);
    handle->UpperLimitHit.Add(this, &PuzzleItemKnightMaze::OnHandlePushed);
    handle->LowerLimitHit.Add(this, &PuzzleItemKnightMaze::OnHandleReturned);
  }
  for (int i = 0; i < kHandleCount; ++i) {
    engine::Transform* piece = pieces_[static_cast<size_t>(i)].Get();
    // The position set in the scene is taken as the lowered one, so it has to be read before the
    // piece is lifted. Pieces wait in the raised position.
    rest_[static_cast<size_t>(i)] = piece->LocalPosition();
    raised_[static_cast<size_t>(i)] =
        rest_[static_cast<size_t>(i)] + piece_lift_direction_ * piece_lift_;
    piece->SetLocalPosition(raised_[static_cast<size_t>(i)]);
  }
}

void PuzzleItemKnightMaze::SetHandleStates(int state) {
  for (int i = 0; i < kHandleCount; ++i)
    if (PuzzleItemSlider* handle = Handle(i)) handle->SetState(state);
}

// A handle already home has no return to report, so it is counted at once; the others are counted
// by OnHandleReturned as they arrive. With four at home the count starts at 4 and two returns
// complete it. The caller must zero handles_home_ first.
void PuzzleItemKnightMaze::SendHomeCountingThoseThere() {
  for (int i = 0; i < kHandleCount; ++i) {
    PuzzleItemSlider* handle = Handle(i);
    if (handle == nullptr) continue;
    if (handle->IsAtStart()) {
      ++handles_home_;
    } else {
      handle->AutoMoveCancellingTouches(0.0f);
    }
  }
}

void PuzzleItemKnightMaze::ShowReveal(bool visible) {
  if (VisibilityController* target = reveal_target_.Get())
    target->SetVisible<PuzzleItemKnightMaze>(visible);
}

void PuzzleItemKnightMaze::OnCrankWound(engine::Object*, const engine::EventArgs&) {
  if (IsMisconfigured()) return;
  handles_home_ = 0;
  // The handles stay disabled until the whole sequence has been shown.
  SetHandleStates(kDisabled);
  SendHomeCountingThoseThere();
  // When every handle is already home no return event will follow, so the turn has to start from
  // here.
  if (handles_home_ == kHandleCount) {
    maze_state_ = kShowingSequence;
    NewTurn();
  } else {
    maze_state_ = kHandlesReturning;
    state_after_home_ = kShowingSequence;
  }
}

// Draws the sequence without repeats by removing each pick from a copy of the pool, which stays
// whole for the next turn. From 0, 1, 3, 4, 5 a draw of r = 2 takes 3 and leaves 0, 1, 4, 5. The
// crank is also set moving, and keeps its push speed until OnCrankUnwound clears it.
void PuzzleItemKnightMaze::NewTurn() {
  if (PuzzleItemAutoRotateBetweenPoints* crank = crank_.Get()) {
    crank->SetPushSpeed(crank_acceleration_);
    crank->Wake();
  }
  working_ = pool_;
  for (int k = 0; k < kSequenceLength - 1; ++k) {
    if (working_.empty()) break;
    int r = engine::Random::Range(0, static_cast<int>(working_.size()));
    sequence_[static_cast<size_t>(k)] = working_[static_cast<size_t>(r)];
    working_.erase(working_.begin() + r);
  }
  sequence_[kSequenceLength - 1] = final_handle_;
  display_phase_ = 1;
  sequence_position_ = 0;
}

// Empty references are filtered out first, so an unfilled slot in the list cannot be picked and
// cost a sound.
void PuzzleItemKnightMaze::PlayRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
  std::vector<engine::AudioClip*> present;
  for (const auto& clip : clips)
    if (clip.Get() != nullptr) present.push_back(clip.Get());
  PlayEffectClip(GameUtils::RandomElement(present));
}

// The timer is tested before dt is added, and a finished wait already counts the current frame
// towards the next one. With a delay of 0.5 and dt 0.25, starting from 0, the third call is due
// and leaves the timer at 0.25, so the next wait is due two calls later.
bool PuzzleItemKnightMaze::WaitStep(float dt) {
  bool due = step_timer_ >= step_delay_;
  if (due) step_timer_ = 0.0f;
  step_timer_ += dt;
  return due;
}

// Returns true once the piece is within kPieceTolerance of the target, so rounding cannot keep a
// phase from ending.
bool PuzzleItemKnightMaze::MovePiece(engine::Transform& piece, const Vector3& target, float step) {
  piece.SetLocalPosition(Vector3::MoveTowards(piece.LocalPosition(), target, step));
  return MathUtil::ApproxEqualVector3(piece.LocalPosition(), target, kPieceTolerance);
}

void PuzzleItemKnightMaze::Update() {
  if (IsMisconfigured() || maze_state_ != kShowingSequence) return;
  ShowSequence(engine::Time::DeltaTime());
}

void PuzzleItemKnightMaze::ShowSequence(float dt) {
  int index = sequence_[static_cast<size_t>(sequence_position_)];
  engine::Transform* piece = pieces_[static_cast<size_t>(index)].Get();
  if (piece == nullptr) return;
  const Vector3& rest = rest_[static_cast<size_t>(index)];
  const Vector3& raised = raised_[static_cast<size_t>(index)];
  float step = piece_speed_ * dt;
  // The phases do not run in numeric order: 1 waits before the first piece, 2 lowers, 4 waits, 3
  // raises, 5 waits and moves on. Later pieces go from 5 straight to 2, because the wait in 5
  // already separates them.
  switch (display_phase_) {
    case 1:
      if (WaitStep(dt)) {
        PlayRandom(lower_sounds_);
        display_phase_ = 2;
      }
      break;
    case 2:
      if (MovePiece(*piece, rest, step)) display_phase_ = 4;
      break;
    case 4:
      if (WaitStep(dt)) {
        PlayRandom(raise_sounds_);
        display_phase_ = 3;
      }
      break;
    case 3:
      if (MovePiece(*piece, raised, step)) display_phase_ = 5;
      break;
    case 5:
      if (!WaitStep(dt)) break;
      ++sequence_position_;
      if (sequence_position_ >= kSequenceLength) {
        sequence_position_ = 0;
        SetHandleStates(kActive);
        // Raised when the sequence has been shown, with the handles already active but maze_state_
        // not yet switched, so a push made by a listener here would be ignored.
        AllHandlesMovedToCenter.Invoke(this);
        maze_state_ = kWaitingForHandles;
        display_phase_ = 0;
      } else {
        PlayRandom(lower_sounds_);
        display_phase_ = 2;
      }
      break;
    default:
      break;
  }
}

void PuzzleItemKnightMaze::OnHandlePushed(engine::Object* sender, const engine::EventArgs&) {
  if (IsMisconfigured() || maze_state_ != kWaitingForHandles) return;
  auto* pushed = dynamic_cast<PuzzleItemSlider*>(sender);
  if (pushed == nullptr) {
    engine::Log::Error("PuzzleItemKnightMaze: a handle push came from something not a slider",
                       this);
    return;
  }
  // A pushed handle is locked out, so it cannot be pushed twice in one attempt.
  pushed->SetState(kDisabled);
  // Handles are compared by identity with the next expected one. For a sequence 3, 0, 5, 2,
  // pushing 3 and then 5 fails at the second step. The reveal appears when one push is left.
  if (pushed == Handle(sequence_[static_cast<size_t>(progress_)])) {
    ++progress_;
    if (progress_ == kSequenceLength - 1) ShowReveal(true);
    if (progress_ < kSequenceLength) return;
    if (PuzzleItemAutoRotateBetweenPoints* crank = crank_.Get()) crank->SetState(kDisabled);
    for (int i = 0; i < kHandleCount; ++i) {
      PuzzleItemSlider* handle = Handle(i);
      if (handle == nullptr) continue;
      handle->CancelTouches();
      handle->SetState(kActive);
      // The last handle pushed stays where it is while the others go home. Their return events are
      // not counted, because the state becomes idle and not kHandlesReturning.
      if (handle != pushed) handle->AutoMoveCancellingTouches(0.0f);
    }
    maze_state_ = kIdle;
    progress_ = 0;
    ItemSolved();
    return;
  }
  // The state is set before the handles are sent off, so their returns are counted. The handle
  // just pushed is at its upper limit, so at least one return is still to come and the all-home
  // case of OnCrankWound does not arise.
  progress_ = 0;
  maze_state_ = kHandlesReturning;
  state_after_home_ = kIdle;
  ShowReveal(false);
  handles_home_ = 0;
  SendHomeCountingThoseThere();
}

// Acts on the sixth handle home and then follows state_after_home_: a new turn after the crank was
// wound, or idle with the handles usable again after a wrong push.
void PuzzleItemKnightMaze::OnHandleReturned(engine::Object*, const engine::EventArgs&) {
  if (IsMisconfigured() || maze_state_ != kHandlesReturning) return;
  if (++handles_home_ != kHandleCount) return;
  maze_state_ = state_after_home_;
  if (maze_state_ == kShowingSequence) {
    NewTurn();
  } else if (maze_state_ == kIdle) {
    SetHandleStates(kActive);
    display_phase_ = 0;
  }
}

void PuzzleItemKnightMaze::OnCrankUnwound(engine::Object*, const engine::EventArgs&) {
  PuzzleItemAutoRotateBetweenPoints* crank = crank_.Get();
  if (crank == nullptr) return;
  // A solved puzzle keeps its crank disabled; otherwise it becomes usable for another turn. The
  // push speed is cleared in both cases.
  if (!IsSolved()) crank->SetState(kActive);
  crank->SetPushSpeed(0.0f);
}

// Reached by name through the message registered below. Disabling the crank comes with cancelling
// its touches, so a finger already turning it loses its hold too.
void PuzzleItemKnightMaze::LockCrank() {
  PuzzleItemAutoRotateBetweenPoints* crank = crank_.Get();
  if (crank == nullptr) {
    engine::Log::Error("PuzzleItemKnightMaze: LockCrank without a crank", this);
    return;
  }
  crank->SetState(kDisabled);
  if (TouchInterface* receiver = crank->GetTouchInterface()) receiver->CancelAllTouches();
}

void PuzzleItemKnightMaze::RegisterType(engine::TypeBuilder<PuzzleItemKnightMaze>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemKnightMaze), true);
  t.Base<PuzzleItem>()
      .Description("Knight chess-style puzzle")
      .Field("Handles", &PuzzleItemKnightMaze::handles_)
      .Field("Pieces", &PuzzleItemKnightMaze::pieces_)
      .Field("Crank", &PuzzleItemKnightMaze::crank_)
      .Field("RevealTarget", &PuzzleItemKnightMaze::reveal_target_)
      .Field("PieceLift", &PuzzleItemKnightMaze::piece_lift_)
      .Field("PieceLiftDirection", &PuzzleItemKnightMaze::piece_lift_direction_)
      .Field("PieceSpeed", &PuzzleItemKnightMaze::piece_speed_)
      .Field("StepDelay", &PuzzleItemKnightMaze::step_delay_)
      .Field("CrankAcceleration", &PuzzleItemKnightMaze::crank_acceleration_)
      .Field("LowerSounds", &PuzzleItemKnightMaze::lower_sounds_)
      .Field("RaiseSounds", &PuzzleItemKnightMaze::raise_sounds_)
      .Field("FinalHandle", &PuzzleItemKnightMaze::final_handle_)
      .Message("LockCrank", &PuzzleItemKnightMaze::LockCrank);
}

}  // namespace cindral
