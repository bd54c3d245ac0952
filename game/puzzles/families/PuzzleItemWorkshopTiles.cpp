/*
 * Ties the reset button and the reset clip to the sliding-tile base. A move enables the button and
 * a reset disables it; IsResetFinished is then called repeatedly, and the stage and timer members
 * carry the sequence from one call to the next.
 */
#include "game/puzzles/families/PuzzleItemWorkshopTiles.h"

#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace cindral {

void PuzzleItemWorkshopTiles::Start() {
  PuzzleItemSlidingTiles::Start();
  // The button may be absent, so every use checks for null.
  if (PuzzleItemButton* button = ResetButton()) button->SetState(kDisabled);
  reset_animation_ = GetComponent<engine::Animation>();
}

void PuzzleItemWorkshopTiles::OnTileMoved() {
  if (PuzzleItemButton* button = ResetButton()) button->SetState(kActive);
  PuzzleItemSlidingTiles::OnTileMoved();
}

void PuzzleItemWorkshopTiles::OnResetStarted() {
  if (PuzzleItemButton* button = ResetButton()) button->SetState(kDisabled);
}

// Stages run 0 to 4 and back to 0, which leaves the board ready for another reset.
bool PuzzleItemWorkshopTiles::IsResetFinished() {
  engine::Animation* animation = reset_animation_.Get();
  engine::AnimationState* clip = animation != nullptr ? animation->GetState(reset_clip_) : nullptr;
  if (clip == nullptr) {
    // Without its animation the board still gets its tiles back, at once.
    engine::Log::Error("PuzzleItemWorkshopTiles: no animation holding the reset clip '" +
                           reset_clip_ + "'; the tiles are put back without it",
                       this);
    RestoreInitialTilePositions();
    // Clears any half-run sequence, so the next reset begins at stage 0.
    reset_stage_ = 0;
    reset_timer_ = 0.0f;
    return true;
  }
  switch (reset_stage_) {
    case 0:
      clip->SetSpeed(1.0f);
      clip->SetTime(0.0f);
      animation->Play(reset_clip_);
      reset_stage_ = 1;
      return false;
    case 1:
      if (!animation->IsPlaying(reset_clip_)) reset_stage_ = 2;
      return false;
    case 2:
      reset_timer_ += engine::Time::DeltaTime();
      // With the default 0.5 seconds at 60 frames a second, the tiles return after about 31 calls.
      if (reset_timer_ > reset_delay_) {
        RestoreInitialTilePositions();
        // Zeroed so the next reset waits the full delay.
        reset_timer_ = 0.0f;
        reset_stage_ = 3;
      }
      return false;
    case 3:
      clip->SetSpeed(-1.0f);
      // Backward play has to begin at the clip's end.
      clip->SetTime(clip->Length());
      animation->Play(reset_clip_);
      reset_stage_ = 4;
      return false;
    case 4:
      if (animation->IsPlaying(reset_clip_)) return false;
      reset_stage_ = 0;
      return true;
    default:
      return false;
  }
}

void PuzzleItemWorkshopTiles::RegisterType(engine::TypeBuilder<PuzzleItemWorkshopTiles>& t) {
  using C = PuzzleItemWorkshopTiles;
  t.Base<PuzzleItemSlidingTiles>()
      .Description("Uses the sliding tiles base for its core functionality")
      .Field("ResetDelay", &C::reset_delay_)
      .Field("ResetClip", &C::reset_clip_);
}

}  // namespace cindral
