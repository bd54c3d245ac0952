#include "game/mechanisms/machines/RegisterMachineTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/machines/LeverRotationDrive.h"
#include "game/mechanisms/machines/SubmarineLift.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/AnimationClipAudio.h"

namespace cindral {

void RegisterMachineTypes(engine::TypeRegistry& registry) {
  SavedStateRegistry::Global().Register<SubmarineLiftState>("SubmarineLiftState");

  registry.Register<SubmarineLift>("SubmarineLift");
  registry.Register<LeverRotationDrive>("LeverRotationDrive");
  // The clip sounds that the lift plays.
  registry.Register<AnimationClipAudio>("AnimationClipAudio");
}

}  // namespace cindral
