/*
 * Registers the point network, slider and follower components with the caller's registry, then two
 * saved records with the global one. Neither list reads from the other.
 */
#include "game/puzzles/machines/RegisterMachineItemTypes.h"

#include "game/camera/PointNetworkPiece.h"
#include "game/puzzles/machines/PuzzleItemCurveSlider.h"
#include "game/puzzles/machines/PuzzleItemPointNetwork.h"
#include "game/puzzles/machines/PuzzleItemPullSlider.h"
#include "game/puzzles/machines/PuzzleItemSegmentFollower.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterMachineItemTypes(engine::TypeRegistry& registry) {
  registry.Register<PointNetworkPiece>("PointNetworkPiece");
  registry.Register<PuzzleItemPointNetwork>("PuzzleItemPointNetwork");
  registry.Register<PuzzleItemCurveSlider>("PuzzleItemCurveSlider");
  registry.Register<PuzzleItemPullSlider>("PuzzleItemPullSlider");
  registry.Register<PuzzleItemSegmentFollower>("PuzzleItemSegmentFollower");

  // The records never go to the registry parameter. Only the network and the segment follower have
  // one here; the pieces and both sliders add none.
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<PointNetworkState>("PointNetworkState");
  records.Register<SegmentFollowerState>("SegmentFollowerState");
}

}  // namespace cindral
