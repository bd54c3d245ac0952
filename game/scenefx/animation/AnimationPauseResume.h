#pragma once

#include <map>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/animation/AnimationStateRecords.h"

namespace cindral {

// Remembers, at each pause, which states of its object's animation were playing with their
// time and speed, and plays exactly those again from there on resume.
class AnimationPauseResume : public engine::Behaviour {
 public:
  struct StateRecord {
    bool playing = false;
    float time = 0.0f;
    float speed = 1.0f;
  };

  const std::map<std::string, StateRecord>& Records() const { return records_.All(); }

  void Start() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<AnimationPauseResume>& t);

 private:
  void OnPaused(engine::Object*, const engine::EventArgs&);
  void OnResumed(engine::Object*, const engine::EventArgs&);

  engine::Ref<engine::Animation> animation_;
  AnimationStateRecords<StateRecord> records_;
  engine::ScopedSubscription paused_;
  engine::ScopedSubscription resumed_;
};

}  // namespace cindral
