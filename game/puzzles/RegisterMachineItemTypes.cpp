#include "game/puzzles/RegisterMachineItemTypes.h"

#include "game/camera/PointNetworkPiece.h"
#include "game/puzzles/PuzzleItemPointNetwork.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterMachineItemTypes(engine::TypeRegistry& registry) {
  registry.Register<PointNetworkPiece>("PointNetworkPiece");
  registry.Register<PuzzleItemPointNetwork>("PuzzleItemPointNetwork");

  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<PointNetworkState>("PointNetworkState");
}

}  // namespace cindral
