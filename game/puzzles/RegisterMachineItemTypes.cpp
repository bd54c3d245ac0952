/*
 * Enters five component types by name in the registry passed in and two saved records in the
 * global SavedStateRegistry. The curve slider and pull slider get no record of their own here.
 * RegisterPuzzleTypes does not call this function, so it needs its own call.
 */
#include "game/puzzles/RegisterMachineItemTypes.h"

#include "game/camera/PointNetworkPiece.h"
#include "game/puzzles/PuzzleItemCurveSlider.h"
#include "game/puzzles/PuzzleItemPointNetwork.h"
#include "game/puzzles/PuzzleItemPullSlider.h"
#include "game/puzzles/PuzzleItemSegmentFollower.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterMachineItemTypes(engine::TypeRegistry& registry) {
  registry.Register<PointNetworkPiece>("PointNetworkPiece");
  registry.Register<PuzzleItemPointNetwork>("PuzzleItemPointNetwork");
  registry.Register<PuzzleItemCurveSlider>("PuzzleItemCurveSlider");
  registry.Register<PuzzleItemPullSlider>("PuzzleItemPullSlider");
  registry.Register<PuzzleItemSegmentFollower>("PuzzleItemSegmentFollower");

  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<PointNetworkState>("PointNetworkState");
  records.Register<SegmentFollowerState>("SegmentFollowerState");
}

}  // namespace cindral
