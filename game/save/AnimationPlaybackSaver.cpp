/*
 * Works out how many whole turns to take off a driving item's total angle, and holds the result as
 * pending until ClearPendingOffset is called.
 */
#include "game/save/AnimationPlaybackSaver.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

float AnimationPlaybackSaver::TurnOffsetFor(float total_angle) {
  const float n = std::fabs(total_angle) / 360.0f;
  // The angle left over is between 0 and 720. For 1441, n is just over 4, so i becomes 4 and 1
  // degree remains; for 1440, i stays 2 and 720 remain.
  if (total_angle >= 0.0f) {
    if (n < 2.0f) return 0.0f;
    int i = 2;
    while (static_cast<float>(i + 2) < n) i += 2;
    return -360.0f * static_cast<float>(i);
  }
  // A negative angle is lifted to 0 or above: -1 gets 720 and becomes 719.
  int i = 2;
  while (static_cast<float>(i) < n) i += 2;
  return 360.0f * static_cast<float>(i);
}

void AnimationPlaybackSaver::RebaseTurnOffset() {
  PuzzleItemRotatable* item = driving_item_.Get();
  if (item == nullptr) {
    engine::Log::Warning(engine::Str("Animation playback saver on '", GetGameObject()->Name(),
                                     "': no driving item, no turn offset"),
                         this);
    return;
  }
  turn_offset_ = TurnOffsetFor(item->TotalAngle());
  // An offset of 0 is marked pending too.
  offset_pending_ = true;
}

void AnimationPlaybackSaver::RegisterType(engine::TypeBuilder<AnimationPlaybackSaver>& t) {
  t.Base<engine::Behaviour>()
      .Description("Common/Savers/Animation Playback Saver")
      .Field("drivingItem", &AnimationPlaybackSaver::driving_item_);
}

}  // namespace cindral
