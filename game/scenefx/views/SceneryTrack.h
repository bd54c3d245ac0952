#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/views/SceneryItem.h"

namespace cindral {

// An ordered run of scenery pieces handed out one by one; it can start again after its last
// piece or hand over to a following track.
class SceneryTrack : public engine::Behaviour {
 public:
  // The next piece, or null once a track that does not loop has run out.
  SceneryItem* Next();

  const std::vector<engine::Ref<SceneryItem>>& Items() const { return items_; }
  void SetItems(std::vector<engine::Ref<SceneryItem>> items) { items_ = std::move(items); }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  SceneryTrack* NextTrack() const { return next_track_.Get(); }
  void SetNextTrack(SceneryTrack* track) { next_track_ = track; }
  int VisibleCount() const { return visible_count_; }
  void SetVisibleCount(int count) { visible_count_ = count; }
  int NextIndex() const { return next_index_; }

  static void RegisterType(engine::TypeBuilder<SceneryTrack>& t);

 private:
  std::vector<engine::Ref<SceneryItem>> items_;
  bool loop_ = false;
  engine::Ref<SceneryTrack> next_track_;
  int visible_count_ = 2;
  int next_index_ = 0;
};

}  // namespace cindral
