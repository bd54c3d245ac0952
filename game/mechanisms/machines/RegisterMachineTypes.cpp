/*
 * Enters the machine components in the type registry the caller passes, and the save records of
 * three of them in the global SavedStateRegistry. Each component and record is registered under a
 * string equal to its C++ type name. The two kinds of registration go to different places, so a
 * machine with a save record needs both.
 */
#include "game/mechanisms/machines/RegisterMachineTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/machines/AnatomicalModelPiece.h"
#include "game/mechanisms/machines/FaceLockSequence.h"
#include "game/mechanisms/machines/FaceLockSlot.h"
#include "game/mechanisms/machines/FaceSequenceController.h"
#include "game/mechanisms/machines/LeverRotationDrive.h"
#include "game/mechanisms/machines/PuzzleItemStepSequence.h"
#include "game/mechanisms/machines/SubmarineLift.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/animation/AnimationClipAudio.h"
#include "game/scenefx/setpieces/MaterialFader.h"

namespace cindral {

// The saved-state registry is global while the type registry is a parameter, so calling this for a
// second TypeRegistry would enter the three records globally again.
void RegisterMachineTypes(engine::TypeRegistry& registry) {
  registry.Register<PuzzleItemStepSequence>("PuzzleItemStepSequence");

  // The box sequence and the fader of its doors.
  SavedStateRegistry::Global().Register<FaceLockSequenceState>("FaceLockSequenceState");
  registry.Register<FaceLockSlot>("FaceLockSlot");
  registry.Register<FaceLockSequence>("FaceLockSequence");
  registry.Register<FaceSequenceController>("FaceSequenceController");
  registry.Register<MaterialFader>("MaterialFader");

  // The submarine lift, its tilt drive and the clip sounds the lift plays.
  SavedStateRegistry::Global().Register<SubmarineLiftState>("SubmarineLiftState");
  registry.Register<SubmarineLift>("SubmarineLift");
  registry.Register<LeverRotationDrive>("LeverRotationDrive");
  registry.Register<AnimationClipAudio>("AnimationClipAudio");

  SavedStateRegistry::Global().Register<AnatomicalModelPieceState>("AnatomicalModelPieceState");
  registry.Register<AnatomicalModelPiece>("AnatomicalModelPiece");
}

}  // namespace cindral
