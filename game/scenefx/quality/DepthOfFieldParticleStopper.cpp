/*
 * Applies the quality settings before asking them about depth of field, and where it is not
 * allowed ends emission while particles already out live on.
 */
#include "game/scenefx/quality/DepthOfFieldParticleStopper.h"

#include "engine/render/ParticleSystem.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void DepthOfFieldParticleStopper::Start() {
  GraphicsQualitySettings::Apply();
  if (GraphicsQualitySettings::Current().DepthOfFieldAllowed()) return;
  if (auto* system = GetComponent<engine::ParticleSystem>())
    system->Stop(/*with_children=*/true, engine::ParticleSystemStopBehavior::StopEmitting);
}

}  // namespace cindral
