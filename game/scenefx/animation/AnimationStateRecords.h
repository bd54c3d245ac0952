#pragma once

#include <map>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"

namespace cindral {

// Per-state records of an animation kept by name across a pause: made once for the states
// there are at start (a later state of a name replaces the earlier's record); states that
// appear afterwards have none and are skipped.
template <class Record>
class AnimationStateRecords {
 public:
  void Reset(engine::Animation* animation) {
    records_.clear();
    if (animation == nullptr) return;
    for (int i = 0; i < animation->StateCount(); ++i)
      records_[animation->StateAt(i)->Name()] = Record{};
  }
  // Calls record(state, playing, record) for every state that has a record.
  template <class F>
  void Capture(engine::Animation* animation, F&& record) {
    if (animation == nullptr) return;
    for (int i = 0; i < animation->StateCount(); ++i) {
      engine::AnimationState* state = animation->StateAt(i);
      auto it = records_.find(state->Name());
      if (it != records_.end()) record(*state, animation->IsPlaying(state->Name()), it->second);
    }
  }
  const std::map<std::string, Record>& All() const { return records_; }

 private:
  std::map<std::string, Record> records_;
};

}  // namespace cindral
