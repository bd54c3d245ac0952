/*
 * Hands out the pieces in list order through an index that wraps on a looping track and otherwise
 * stays at the end, so that Next() keeps returning null.
 */
#include "game/scenefx/views/SceneryTrack.h"

namespace cindral {

SceneryItem* SceneryTrack::Next() {
  int count = static_cast<int>(items_.size());
  if (count == 0) return nullptr;
  if (next_index_ >= count) {
    if (!loop_) return nullptr;
    // With three pieces the fourth call finds index 3 and goes back to 0.
    next_index_ -= count;
  }
  return items_[next_index_++].Get();
}

void SceneryTrack::RegisterType(engine::TypeBuilder<SceneryTrack>& t) {
  t.Base<engine::Behaviour>()
      .Field("Items", &SceneryTrack::items_)
      .Field("Loop", &SceneryTrack::loop_)
      .Field("NextTrack", &SceneryTrack::next_track_)
      .Field("VisibleCount", &SceneryTrack::visible_count_);
}

}  // namespace cindral
