#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Destroys its object once none of its particle systems plays any more (at once when it has
// none); looping systems keep it for good.
class ParticleAutoDestroy : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetSystems(std::vector<engine::Ref<engine::ParticleSystem>> systems) {
    systems_ = std::move(systems);
  }
  void SetCollectAtStart(bool collect) { collect_at_start_ = collect; }

  static void RegisterType(engine::TypeBuilder<ParticleAutoDestroy>& t);

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> systems_;
  bool collect_at_start_ = true;
};

}  // namespace cindral
