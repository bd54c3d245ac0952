/*
 * Sets the clip's state up once at start, so an animation or clip name assigned later does not
 * change it.
 */
#include "game/mechanisms/driven/RotationDrivenAnimationBase.h"

#include "game/mechanisms/driven/DriverAngle.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationDrivenAnimationBase::Start() {
  state_ = DriverAngle::SetUpState(animation_.Get(), clip_name_);
}

void RotationDrivenAnimationBase::SetDriver(PuzzleItemRotatable* driver) { driver_ = driver; }

}  // namespace cindral
