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

// Keeps its object's animation moving on real time while the game is paused (time scale 0):
// the states playing at the pause advance by the unscaled frame time and stop at their ends
// instead of wrapping. Enabled only during a pause.
class PausedAnimationDriver : public engine::Behaviour {
 public:
  struct StateRecord {
    bool playing = false;
    float weight = 0.0f;
    float speed = 1.0f;
  };

  const std::map<std::string, StateRecord>& Records() const { return records_.All(); }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<PausedAnimationDriver>& t);

 private:
  void OnPaused(engine::Object*, const engine::EventArgs&);
  void OnResumed(engine::Object*, const engine::EventArgs&);
  void RecordStates();

  engine::Ref<engine::Animation> animation_;
  AnimationStateRecords<StateRecord> records_;
  engine::ScopedSubscription paused_;
  engine::ScopedSubscription resumed_;
  bool started_ = false;
};

}  // namespace cindral
