/*
 * Enters twenty puzzle mechanism types into the caller's type registry in one straight run, with
 * no branches and no saved-state records. The types are drawn from several parts of the game, not
 * just the scene effects: some headers live under the puzzle folders and two under the platform
 * folder.
 */
#include "game/scenefx/RegisterMechanismFxTypes.h"

#include "game/platform/SliderPathNetwork.h"
#include "game/platform/SliderPathPoint.h"
#include "game/puzzles/families/PuzzleItemCentrifugalSlider.h"
#include "game/puzzles/families/PuzzleItemMathChain.h"
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"
#include "game/puzzles/families/PuzzleItemTelegraph.h"
#include "game/puzzles/items/PuzzleItemSoundSequence.h"
#include "game/scenefx/beams/LaserBeam.h"
#include "game/scenefx/itemparts/RotatableCoupling.h"
#include "game/scenefx/itemparts/SliderTilt.h"
#include "game/scenefx/motion/HeadingFollower.h"
#include "game/scenefx/setpieces/CentrifugalSliderDriver.h"
#include "game/scenefx/setpieces/ConnectorNetwork.h"
#include "game/scenefx/setpieces/ConnectorNode.h"
#include "game/scenefx/setpieces/ConnectorPiece.h"
#include "game/scenefx/setpieces/HopToken.h"
#include "game/scenefx/setpieces/MathOperationSwitchLink.h"
#include "game/scenefx/setpieces/MathOperationToggle.h"
#include "game/scenefx/setpieces/PuzzleItemSlidersAndRing.h"
#include "game/scenefx/setpieces/Spinner.h"

namespace cindral {

// The registry is taken by reference, so the entries land in the caller's object and remain after
// the function returns.
void RegisterMechanismFxTypes(engine::TypeRegistry& registry) {
  registry.Register<LaserBeam>("LaserBeam");
  registry.Register<ConnectorNetwork>("ConnectorNetwork");
  registry.Register<ConnectorNode>("ConnectorNode");
  registry.Register<ConnectorPiece>("ConnectorPiece");
  registry.Register<RotatableCoupling>("RotatableCoupling");
  registry.Register<HeadingFollower>("HeadingFollower");
  registry.Register<SliderTilt>("SliderTilt");
  registry.Register<PuzzleItemSlidersAndRing>("PuzzleItemSlidersAndRing");
  // This puzzle item comes from the puzzle families folder while its driver, on the next line,
  // comes from the set pieces, so the header's folder does not tell where a type is registered.
  registry.Register<PuzzleItemCentrifugalSlider>("PuzzleItemCentrifugalSlider");
  registry.Register<CentrifugalSliderDriver>("CentrifugalSliderDriver");
  registry.Register<HopToken>("HopToken");
  registry.Register<PuzzleItemSoundSequence>("PuzzleItemSoundSequence");
  registry.Register<MathOperationToggle>("MathOperationToggle");
  registry.Register<MathOperationSwitchLink>("MathOperationSwitchLink");
  registry.Register<PuzzleItemMathChain>("PuzzleItemMathChain");
  registry.Register<Spinner>("Spinner");
  registry.Register<PuzzleItemTelegraph>("PuzzleItemTelegraph");
  // The path point and its network are two independent entries. Registering SliderPathNetwork does
  // not name SliderPathPoint, so both lines have to stay.
  registry.Register<SliderPathPoint>("SliderPathPoint");
  registry.Register<SliderPathNetwork>("SliderPathNetwork");
  registry.Register<PuzzleItemSlidingTiles>("PuzzleItemSlidingTiles");
}

}  // namespace cindral
