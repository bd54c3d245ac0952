/*
 * Keeps a running count of matching colliders from paired enter and exit events. Both handlers ask
 * Counts first, so what is ignored on entering is also ignored on leaving as long as the tag stays
 * the same.
 */
#include "game/scenefx/scene/TagTriggerCounter.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void TagTriggerCounter::Start() {
  // Only warns: the tag is read anew at each event, so one set later still takes effect.
  if (tag_.empty())
    engine::Log::Warning("A tag trigger counter has no tag to count; it stays unoccupied", this);
}

bool TagTriggerCounter::Counts(const engine::Collider* other) const {
  return other != nullptr && !tag_.empty() && other->GetGameObject()->CompareTag(tag_);
}

void TagTriggerCounter::OnTriggerEnter(engine::Collider* other) {
  if (!Counts(other)) return;
  occupied_ = true;
  ++count_;
}

void TagTriggerCounter::OnTriggerExit(engine::Collider* other) {
  if (!Counts(other)) return;
  --count_;
  // With two inside, the first exit leaves 1 and stays occupied; the second reaches 0 and clears
  // it.
  if (count_ <= 0) occupied_ = false;
}

void TagTriggerCounter::RegisterType(engine::TypeBuilder<TagTriggerCounter>& t) {
  t.Base<engine::Behaviour>()
      .Field("occupied", &TagTriggerCounter::occupied_)
      .Field("count", &TagTriggerCounter::count_)
      .Field("tag", &TagTriggerCounter::tag_)
      .Message("OnTriggerEnter", &TagTriggerCounter::OnTriggerEnter)
      .Message("OnTriggerExit", &TagTriggerCounter::OnTriggerExit);
}

}  // namespace cindral
