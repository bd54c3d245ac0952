/*
 * Enters the drive machine components by name in the registry passed in, and their saved records
 * in the global SavedStateRegistry. RegisterPuzzleTypes calls it as its last step, when
 * PuzzleItemState is already registered.
 */
#include "game/puzzles/RegisterDriveMachineTypes.h"

#include "game/puzzles/PuzzleDriveController.h"
#include "game/puzzles/PuzzleItemCrankMachine.h"
#include "game/puzzles/PuzzleItemRailPull.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/LocalSpringMover.h"

namespace cindral {

void RegisterDriveMachineTypes(engine::TypeRegistry& registry) {
  registry.Register<LocalSpringMover>("LocalSpringMover");
  registry.Register<PuzzleDriveController>("PuzzleDriveController");
  registry.Register<PuzzleItemCrankMachine>("PuzzleItemCrankMachine");
  registry.Register<PuzzleItemRailPull>("PuzzleItemRailPull");

  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<DriveState>("DriveState");
  records.Register<RailPullState>("RailPullState");
}

}  // namespace cindral
