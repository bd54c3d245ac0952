#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/EffectGroupToggle.h"
#include "game/scenefx/LayerSaver.h"
#include "game/scenefx/LightBlend.h"
#include "game/scenefx/LightBlendTrigger.h"
#include "game/scenefx/LightFlicker.h"
#include "game/scenefx/LightIntensityProperty.h"
#include "game/scenefx/LightQualityGate.h"
#include "game/scenefx/LightSaver.h"
#include "game/scenefx/MaterialAnimatorBase.h"
#include "game/scenefx/MaterialFloatProperty.h"
#include "game/scenefx/MotionAlternator.h"
#include "game/scenefx/NoiseLight.h"
#include "game/scenefx/SolveGlowFader.h"

namespace cindral {

void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  registry.Register<EffectGroupToggle>("EffectGroupToggle");

  // Float targets and what drives them.
  registry.Register<MaterialAnimatorBase>("MaterialAnimatorBase");
  registry.Register<MaterialFloatProperty>("MaterialFloatProperty");
  registry.Register<LightIntensityProperty>("LightIntensityProperty");
  registry.Register<MotionAlternator>("MotionAlternator");
  registry.Register<SolveGlowFader>("SolveGlowFader");

  // Lights.
  registry.Register<LightBlend>("LightBlend");
  registry.Register<LightBlendTrigger>("LightBlendTrigger");
  registry.Register<LightFlicker>("LightFlicker");
  registry.Register<LightQualityGate>("LightQualityGate");
  registry.Register<NoiseLight>("NoiseLight");

  // Savers of engine state.
  registry.Register<LayerSaver>("LayerSaver");
  registry.Register<LightSaver>("LightSaver");
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<LayerSaverState>("LayerSaverState");
  records.Register<LightSaverState>("LightSaverState");
}

}  // namespace cindral
