#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Plays its particle systems one after another, in a loop, with a delay between plays that
// goes from the slow delay (rate 0) to the fast one (rate 1).
class ParticleSequencer : public engine::Behaviour {
 public:
  void Start() override { timer_ = slow_delay_; }
  void Update() override;

  void SetRate(float rate) { rate_ = rate; }
  float Rate() const { return rate_; }
  int NextIndex() const { return next_index_; }
  void SetSystems(std::vector<engine::Ref<engine::ParticleSystem>> systems) {
    systems_ = std::move(systems);
  }
  void SetDelays(float slow, float fast) {
    slow_delay_ = slow;
    fast_delay_ = fast;
  }

  static void RegisterType(engine::TypeBuilder<ParticleSequencer>& t);

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> systems_;
  float slow_delay_ = 3.0f;
  float fast_delay_ = 1.0f;
  float timer_ = 0.0f;
  float rate_ = 0.0f;
  int next_index_ = 0;
};

}  // namespace cindral
