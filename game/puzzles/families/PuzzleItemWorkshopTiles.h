#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"

namespace cindral {

// A sliding-tile board whose reset button is usable only after a tile has moved, and whose
// reset plays the board's own animation out, pauses, puts the tiles back where they started and
// plays the animation back before the board can be used again.
class PuzzleItemWorkshopTiles : public PuzzleItemSlidingTiles {
 public:
  void Start() override;

  void OnTileMoved() override;
  void OnResetStarted() override;
  // One stage of the reset sequence a call; true only on its last.
  bool IsResetFinished() override;

  int ResetStage() const { return reset_stage_; }
  void SetResetClip(const std::string& clip) { reset_clip_ = clip; }
  void SetResetDelay(float seconds) { reset_delay_ = seconds; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemWorkshopTiles>& t);

 private:
  float reset_delay_ = 0.5f;
  std::string reset_clip_;

  int reset_stage_ = 0;
  engine::Ref<engine::Animation> reset_animation_;
  float reset_timer_ = 0.0f;
};

}  // namespace cindral
