/*
 * Adds the drive machine components to the registry the caller passes in, and their saved records
 * to the one SavedStateRegistry::Global() returns. The two steps share no data, so a caller that
 * passes a registry of its own still changes the global record registry.
 */
#include "game/puzzles/machines/RegisterDriveMachineTypes.h"

#include "game/puzzles/machines/PathSliderDriver.h"
#include "game/puzzles/machines/PuzzleDriveController.h"
#include "game/puzzles/machines/PuzzleItemAnimatedPathRotor.h"
#include "game/puzzles/machines/PuzzleItemCrankMachine.h"
#include "game/puzzles/machines/PuzzleItemFollowPath.h"
#include "game/puzzles/machines/PuzzleItemRailPull.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/motion/LocalSpringMover.h"

namespace cindral {

void RegisterDriveMachineTypes(engine::TypeRegistry& registry) {
  // The name is a separate string, so renaming the C++ class does not change the name it is
  // registered under.
  registry.Register<LocalSpringMover>("LocalSpringMover");
  registry.Register<PathSliderDriver>("PathSliderDriver");
  registry.Register<PuzzleDriveController>("PuzzleDriveController");
  registry.Register<PuzzleItemAnimatedPathRotor>("PuzzleItemAnimatedPathRotor");
  registry.Register<PuzzleItemFollowPath>("PuzzleItemFollowPath");
  registry.Register<PuzzleItemCrankMachine>("PuzzleItemCrankMachine");
  registry.Register<PuzzleItemRailPull>("PuzzleItemRailPull");

  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<DriveState>("DriveState");
  records.Register<RailPullState>("RailPullState");
  records.Register<PathSliderDriverState>("PathSliderDriverState");
}

}  // namespace cindral
