/*
 * Checks a list of particle systems every frame and destroys the owning object on the first frame
 * in which none is playing.
 */
#include "game/scenefx/scene/ParticleAutoDestroy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cindral {

void ParticleAutoDestroy::Start() {
  // With collection off, the list given through SetSystems or the registered field is used as it
  // stands; otherwise it is replaced here.
  if (!collect_at_start_) return;
  systems_.clear();
  for (engine::ParticleSystem* system :
       GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>())
    systems_.emplace_back(system);
}

void ParticleAutoDestroy::Update() {
  // A reference that reads null counts as finished.
  for (const auto& system : systems_)
    if (const engine::ParticleSystem* s = system.Get(); s != nullptr && s->IsPlaying()) return;
  engine::Destroy(GetGameObject());
}

void ParticleAutoDestroy::RegisterType(engine::TypeBuilder<ParticleAutoDestroy>& t) {
  t.Base<engine::Behaviour>()
      .Field("particleSystems", &ParticleAutoDestroy::systems_)
      .Field("collectAtStart", &ParticleAutoDestroy::collect_at_start_);
}

}  // namespace cindral
