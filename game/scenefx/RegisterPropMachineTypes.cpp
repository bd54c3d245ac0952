/*
 * Enters nine components into the caller's type registry and, for the first three of them, a
 * saved-state record into the global one.
 */
#include "game/scenefx/RegisterPropMachineTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/itemparts/NeedleGauge.h"
#include "game/scenefx/itemparts/PressableItem.h"
#include "game/scenefx/motion/SpinUpRotator.h"
#include "game/scenefx/setpieces/CameraMonitorLift.h"
#include "game/scenefx/setpieces/GravityFallMover.h"
#include "game/scenefx/setpieces/PieceSequenceMachine.h"
#include "game/scenefx/setpieces/RenderTextureCapture.h"
#include "game/scenefx/setpieces/RotorGroupDriver.h"
#include "game/scenefx/setpieces/RotorWheel.h"

namespace cindral {

void RegisterPropMachineTypes(engine::TypeRegistry& registry) {
  // Fetched first because the records are entered in between the components. As a reference it
  // writes to the shared registry itself.
  SavedStateRegistry& records = SavedStateRegistry::Global();
  registry.Register<CameraMonitorLift>("CameraMonitorLift");
  // Component and record form a pair across two registries: CameraMonitorLift goes to the
  // caller's, CameraMonitorLiftState to the global one. The next two components follow the same
  // pattern; those from PressableItem on have no record here.
  records.Register<CameraMonitorLiftState>("CameraMonitorLiftState");
  registry.Register<RenderTextureCapture>("RenderTextureCapture");
  records.Register<RenderTextureCaptureState>("RenderTextureCaptureState");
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
