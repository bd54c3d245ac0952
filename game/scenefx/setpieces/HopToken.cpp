/*
 * Moves a puzzle token between the slots of its owner, either one slot along or by a hop over the
 * next token, when its button is released. Configure must come first, as it turns the owner's
 * measures into the offsets that the moves use. StartMove and MoveHome enter the new slot in the
 * owner's table at once and lay out a path of four points; FixedUpdate then walks the token along
 * it through lifting, sliding, lowering and finishing. A player's move disables all buttons until
 * it has finished, while tokens going home wait in the air until the owner reports that all have
 * arrived.
 */
#include "game/scenefx/setpieces/HopToken.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/puzzles/items/PuzzleItemSoundSequence.h"

namespace cindral {

using engine::Vector3;

void HopToken::Awake() {
  button_ = GetComponent<PuzzleItemButton>();
  if (PuzzleItemButton* button = button_.Get())
    released_ = button->ButtonReleased.Add(this, &HopToken::OnButtonReleased);
  else
    engine::Log::Error("HopToken: no button on the token; it never moves", this);
  animation_ = ButtonAnimation{};
}

void HopToken::Configure(PuzzleItemSoundSequence* owner) {
  owner_ = owner;
  // Without an owner the offsets keep their old values; the moves check for the owner themselves.
  if (owner == nullptr) return;
  step_vector_ = slide_direction_ * owner->SlotSpacing();
  // With a slot spacing of 2 and a jump distance of 2 a hop covers 4 units. The offsets are
  // computed here and not refreshed later, so a change of the owner's measures needs another
  // Configure.
  hop_vector_ = step_vector_ * static_cast<float>(jump_distance_);
  lift_vector_ = lift_direction_ * owner->LiftHeight();
  bounce_lift_vector_ = lift_direction_ * owner->BounceLift();
}

void HopToken::SetAudioSources(engine::AudioSource* slide, engine::AudioSource* slide_left,
                               engine::AudioSource* slide_right) {
  slide_source_ = slide;
  slide_left_source_ = slide_left;
  slide_right_source_ = slide_right;
}

bool HopToken::InRange(bool single) const {
  const PuzzleItemSoundSequence* owner = owner_.Get();
  if (owner == nullptr) return false;
  int n = single ? 1 : jump_distance_;
  int target = slot_ + Sign() * n;
  // With 7 slots, a token in slot 5 and a sign of 1, a jump of 2 aims at slot 7 and is refused; a
  // single step to 6 is in range.
  return target >= 0 && target < owner->SlotCount();
}

bool HopToken::CanSlide() const {
  // InRange must come first: it is false without an owner and for a slot outside the table, so the
  // lookup after it is never reached then.
  return InRange(true) && owner_->GetSlot(slot_ + Sign()) == nullptr;
}

bool HopToken::CanHop() const {
  // A hop needs a free landing slot and a token directly ahead to jump over. With nothing ahead,
  // the token slides instead.
  return InRange(false) && owner_->GetSlot(slot_ + Sign() * jump_distance_) == nullptr &&
         owner_->GetSlot(slot_ + Sign()) != nullptr;
}

void HopToken::OnButtonReleased(engine::Object*, const engine::EventArgs&) {
  PuzzleItemSoundSequence* owner = owner_.Get();
  if (owner == nullptr) {
    engine::Log::Error("HopToken: no owning puzzle; the token does not move", this);
    return;
  }
  // A release during a move is ignored, or it would replace the path halfway.
  if (!IsIdle()) return;
  if (CanSlide()) {
    StartMove(true, ButtonAnimation::kPlayerMove, false);
  } else if (InRange(false) && CanHop()) {
    StartMove(false, ButtonAnimation::kPlayerMove, false);
  } else if (InRange(false)) {
    StartMove(false, ButtonAnimation::kPlayerMove, true);  // the landing slot is taken
  } else {
    return;  // nowhere to go: the buttons stay enabled
  }
  // Reached for a bounce as well; FixedUpdate enables the buttons again when the token has
  // finished.
  owner->SetAllButtonsState(PuzzleItem::kDisabled);
}

void HopToken::StartMove(bool single, int kind, bool bounce) {
  PuzzleItemSoundSequence* owner = owner_.Get();
  int sign = direction_ == 0 ? 1 : -1;
  // Any kind other than the player's move runs against the token's own direction.
  if (kind != ButtonAnimation::kPlayerMove) sign = -sign;
  // A bouncing token returns to its slot, so the table keeps it there throughout.
  if (!bounce) {
    // The old entry must be cleared before slot_ changes, since slot_ is its index.
    owner->SetSlot(slot_, nullptr);
    // A hop covers jumpDistance slots, as its range and landing tests do.
    slot_ += sign * (single ? 1 : jump_distance_);
    owner->SetSlot(slot_, this);
  }
  Vector3 disp = single ? step_vector_ : hop_vector_;
  Vector3 end_raise = bounce ? bounce_lift_vector_ : Vector3::Zero();
  Vector3 p = GetTransform()->LocalPosition();
  Vector3 along = disp * static_cast<float>(sign);
  // Start, raised start, raised target, final place. For a hop of 2 with a lift of 0.5 the token
  // goes up 0.5, across 2 and down 0.5. A bounce ends raised by the bounce lift, above the token
  // that holds the landing slot.
  animation_.positions = {p, p + lift_vector_, p + lift_vector_ + along, p + end_raise + along};
  animation_.slide_length = disp.Magnitude();
  animation_.progress = 0.0f;
  animation_.pause_timer = 0.0f;
  animation_.segment_done = false;
  animation_.stage = ButtonAnimation::kLifting;
  animation_.move_kind = kind;
  animation_.bounce = bounce ? 1 : 0;
}

void HopToken::MoveHome(int direction) {
  PuzzleItemSoundSequence* owner = owner_.Get();
  if (owner == nullptr) {
    engine::Log::Error("HopToken: no owning puzzle; the token cannot go home", this);
    return;
  }
  Vector3 disp = step_vector_ * static_cast<float>(home_offset_);
  slot_ += home_offset_;
  // Writes the new entry and leaves the old one alone: clearing it here could erase another token
  // already sent to that slot.
  owner->SetSlot(slot_, this);
  // The two groups pass each other at different heights.
  Vector3 lift =
      lift_direction_ * (direction == 0 ? owner->LiftHeight() : owner->ResetLiftHeight());
  Vector3 p = GetTransform()->LocalPosition();
  animation_.positions = {p, p + lift, p + lift + disp, p + disp};
  animation_.slide_length = disp.Magnitude();
  animation_.progress = 0.0f;
  animation_.pause_timer = 0.0f;
  animation_.segment_done = false;
  animation_.stage = ButtonAnimation::kLifting;
  animation_.move_kind = ButtonAnimation::kResetMove;
  animation_.bounce = 0;
}

// Moves the token one fixed step from a to b and returns true once the segment is over and the
// owner's pause has passed. The caller must then clear segment_done, or the next segment would be
// skipped. The distance sets the duration, not the path: 2 units at speed 4 add 0.04 of progress
// in a step of 0.02 s, about 25 steps.
bool HopToken::Advance(const Vector3& a, const Vector3& b, float distance, float speed) {
  const float dt = engine::Time::FixedDeltaTime();
  if (animation_.segment_done) {
    animation_.pause_timer += dt;
    const PuzzleItemSoundSequence* owner = owner_.Get();
    return animation_.pause_timer > (owner != nullptr ? owner->PauseTime() : 0.0f);
  }
  GetTransform()->SetLocalPosition(Vector3::Lerp(a, b, animation_.progress));
  // A segment of no length (a hop of zero slots) ends at once.
  animation_.progress += distance > 0.0f ? speed / distance * dt : 1.0f;
  if (animation_.progress >= 1.0f) {
    animation_.segment_done = true;
    GetTransform()->SetLocalPosition(b);
    animation_.progress = 0.0f;
    animation_.pause_timer = 0.0f;
  }
  return false;
}

void HopToken::PlaySource(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.Get()) s->Play();
}

void HopToken::StopSources() {
  for (const auto* source : {&slide_source_, &slide_left_source_, &slide_right_source_})
    if (engine::AudioSource* s = source->Get()) s->Stop();
}

void HopToken::FixedUpdate() {
  PuzzleItemSoundSequence* owner = owner_.Get();
  if (owner == nullptr || animation_.stage == ButtonAnimation::kIdle) return;
  ButtonAnimation& a = animation_;
  switch (a.stage) {
    case ButtonAnimation::kLifting:
      if (Advance(a.positions[0], a.positions[1], owner->LiftHeight(), owner->LiftSpeed())) {
        a.segment_done = false;
        a.stage = ButtonAnimation::kSliding;
        PlaySource(slide_source_);
        // The side is read from the path, not from the direction, so a bounce on its way back gets
        // the sound of the opposite side.
        PlaySource(a.positions[2].x < a.positions[1].x ? slide_left_source_ : slide_right_source_);
      }
      break;
    case ButtonAnimation::kSliding:
      if (Advance(a.positions[1], a.positions[2], a.slide_length, owner->SlideSpeed())) {
        StopSources();
        a.segment_done = false;
        if (a.move_kind == ButtonAnimation::kResetMove) {
          // Leaving the sliding stage before reporting means that a token is counted once per trip
          // home.
          a.stage = ButtonAnimation::kWaiting;
          owner->IncrementCount();
        } else {
          a.stage = ButtonAnimation::kLowering;
          const auto& clips = owner->LandingClips();
          if (!clips.empty()) {
            int index = engine::Random::Range(0, static_cast<int>(clips.size()));
            if (engine::AudioClip* clip = clips[static_cast<size_t>(index)].Get())
              GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
          }
        }
      }
      break;
    case ButtonAnimation::kWaiting:
      // Tokens hang at the raised end until the last one has arrived, then lower together.
      if (owner->AllArrived()) {
        a.stage = ButtonAnimation::kLowering;
        const auto& tokens = owner->Tokens();
        // All tokens pass through here, so the first one in the list alone plays the clip;
        // otherwise it would sound once per token.
        if (!tokens.empty() && tokens.front().Get() == this) {
          if (engine::AudioClip* clip = owner->AllHomeClip())
            GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
        }
      }
      break;
    case ButtonAnimation::kLowering:
      // The lift height is passed even where the drop is shorter, as at the end of a bounce, so
      // lowering takes as long as a full lift.
      if (Advance(a.positions[2], a.positions[3], owner->LiftHeight(), owner->LiftSpeed())) {
        a.segment_done = false;
        a.stage = ButtonAnimation::kFinishing;
      }
      break;
    case ButtonAnimation::kFinishing:
      if (a.bounce == 1 && a.move_kind == ButtonAnimation::kPlayerMove) {
        // Back the way it came.
        std::reverse(a.positions.begin(), a.positions.end());
        // The new kind lets the second arrival at this stage end the move; still marked as a
        // player's move with a bounce, it would reverse for ever.
        a.move_kind = ButtonAnimation::kBounceReturn;
        a.stage = ButtonAnimation::kLifting;
      } else if (a.move_kind == ButtonAnimation::kBounceReturn) {
        // The token is back in its old slot, so neither the button's rest position nor the
        // solution needs another look.
        owner->SetAllButtonsState(PuzzleItem::kActive);
        a.stage = ButtonAnimation::kIdle;
      } else {
        // The button's rest position has to follow the token to its new place, after a move home
        // too.
        if (PuzzleItemButton* button = button_.Get())
          button->SetRestPosition(GetTransform()->LocalPosition());
        // Set before the owner is called: if CheckSolved starts another move on this token, a
        // later write of idle would cancel it.
        a.stage = ButtonAnimation::kIdle;
        // A move home leaves the buttons as they are and does not test for a solution.
        if (a.move_kind == ButtonAnimation::kPlayerMove) {
          owner->SetAllButtonsState(PuzzleItem::kActive);
          owner->CheckSolved();
        }
      }
      break;
    default:
      break;
  }
}

void HopToken::RegisterType(engine::TypeBuilder<HopToken>& t) {
  using C = HopToken;
  // The authored values are directions and a slot count; Configure scales them by the owner's
  // measures.
  t.Base<engine::Behaviour>()
      .Field("slideDirection", &C::slide_direction_)
      .Field("liftDirection", &C::lift_direction_)
      .Field("jumpDistance", &C::jump_distance_);
}

}  // namespace cindral
