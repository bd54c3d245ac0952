#include "game/scenefx/RegisterPropMachineTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/CameraMonitorLift.h"
#include "game/scenefx/GravityFallMover.h"
#include "game/scenefx/NeedleGauge.h"
#include "game/scenefx/PieceSequenceMachine.h"
#include "game/scenefx/PressableItem.h"
#include "game/scenefx/RotorGroupDriver.h"
#include "game/scenefx/RotorWheel.h"
#include "game/scenefx/SpinUpRotator.h"

namespace cindral {

void RegisterPropMachineTypes(engine::TypeRegistry& registry) {
  SavedStateRegistry& records = SavedStateRegistry::Global();
  registry.Register<CameraMonitorLift>("CameraMonitorLift");
  records.Register<CameraMonitorLiftState>("CameraMonitorLiftState");
  registry.Register<GravityFallMover>("GravityFallMover");
  records.Register<GravityFallMoverState>("GravityFallMoverState");
  registry.Register<PressableItem>("PressableItem");
  registry.Register<NeedleGauge>("NeedleGauge");
  registry.Register<PieceSequenceMachine>("PieceSequenceMachine");
  registry.Register<SpinUpRotator>("SpinUpRotator");
  registry.Register<RotorWheel>("RotorWheel");
  registry.Register<RotorGroupDriver>("RotorGroupDriver");
}

}  // namespace cindral
