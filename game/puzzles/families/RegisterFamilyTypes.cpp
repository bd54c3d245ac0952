/*
 * Enters the puzzle families under their names in two registries: saved-state records go to the
 * global SavedStateRegistry, item and helper types to the registry the caller passes. Most records
 * come first, the two steam ones stand among the steam machines, and three narrower functions then
 * add their own groups to the same type registry. Every entry pairs a template argument with a
 * string written out by hand, so renaming a class does not rename its entry.
 */
#include "game/puzzles/families/RegisterFamilyTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/DragGridNode.h"
#include "game/puzzles/families/PlaceItemTable.h"
#include "game/puzzles/families/PuzzleItemAutoRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemCollidingRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemCollidingRotateSegments.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemCollidingSliderWithGravity.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/families/PuzzleItemDrag2DVariant.h"
#include "game/puzzles/families/PuzzleItemFlintMultiSpark.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPointsWithSpring.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSound.h"
#include "game/puzzles/families/PuzzleItemMultiNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemNotchedSliderCombo.h"
#include "game/puzzles/families/PuzzleItemNotchedSliderVariable.h"
#include "game/puzzles/families/PuzzleItemOneWayRotate.h"
#include "game/puzzles/families/PuzzleItemPlaceItem.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateAtAngle.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSolution.h"
#include "game/puzzles/families/PuzzleItemRotateButton.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/puzzles/families/PuzzleItemRotateCogButton.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentCombo.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentsWithLimits.h"
#include "game/puzzles/families/PuzzleItemSafeDial.h"
#include "game/puzzles/families/PuzzleItemSegmentPathMover.h"
#include "game/puzzles/families/PuzzleItemSegmentsEmpty.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"
#include "game/puzzles/families/PuzzleItemSteamPistonCollidingValves.h"
#include "game/puzzles/families/PuzzleItemSteamPistonDoubleActingBase.h"
#include "game/puzzles/families/PuzzleItemSteamPistonGauge.h"
#include "game/puzzles/families/PuzzleItemSteamPistonPressureBase.h"
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"
#include "game/puzzles/families/PuzzleItemSteamPistonTwoValves.h"
#include "game/puzzles/families/PuzzleItemSpinningCube.h"
#include "game/puzzles/families/PuzzleItemSpinningCubeFace.h"
#include "game/puzzles/families/PuzzleItemSubmarineHologram.h"
#include "game/puzzles/families/ColourHolder.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"
#include "game/puzzles/families/RegisterBoardAndGlowTypes.h"
#include "game/puzzles/families/RegisterInstrumentTypes.h"
#include "game/puzzles/families/RegisterTouchItemTypes.h"
#include "game/puzzles/families/SpinningCubeItem.h"
#include "game/puzzles/families/StreamedMaterialItem.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The argument decides only where the item types go. Records reach the same global registry
// whatever is passed, so a second call with a fresh TypeRegistry enters the records there again.
void RegisterFamilyTypes(engine::TypeRegistry& registry) {
  // Kept as a reference so that the entries land in the shared registry and not in a copy. The
  // steam records further down use it too.
  SavedStateRegistry& records = SavedStateRegistry::Global();
  // Records can build on one another: PuzzleItemWeatherVaneState, for example, derives from this
  // one and adds a switch count. A derived record is a type of its own, so entering the base does
  // not enter it.
  records.Register<PuzzleItemRotatableState>("PuzzleItemRotatableState");
  records.Register<PuzzleItemRotateSegmentsWithLimitsState>(
      "PuzzleItemRotateSegmentsWithLimitsState");
  records.Register<PuzzleItemSafeDialState>("PuzzleItemSafeDialState");
  // Record names follow no single pattern. Some carry the PuzzleItem prefix and others, like this
  // one for PuzzleItemFlintMultiSpark, do not, so a record's name cannot be worked out from its
  // item's name.
  records.Register<FlintMultiSparkState>("FlintMultiSparkState");
  records.Register<RotateGlowState>("RotateGlowState");
  records.Register<PuzzleItemSliderState>("PuzzleItemSliderState");
  // The plain and the variable notched slider have separate records, so a field added to one of
  // these types has to be considered for the other as well.
  records.Register<NotchedSliderState>("NotchedSliderState");
  records.Register<NotchedSliderVariableState>("NotchedSliderVariableState");
  records.Register<CollidingSliderState>("CollidingSliderState");
  records.Register<CollidingSliderWithGravityState>("CollidingSliderWithGravityState");
  records.Register<Drag2DState>("Drag2DState");
  records.Register<PuzzleItemPlaceItemState>("PuzzleItemPlaceItemState");
  records.Register<SegmentPathMoverState>("SegmentPathMoverState");
  records.Register<PuzzleItemRotateButtonState>("PuzzleItemRotateButtonState");
  // The cube and its faces are recorded separately, matching the two separate item types entered
  // below.
  records.Register<PuzzleItemSpinningCubeState>("PuzzleItemSpinningCubeState");
  records.Register<PuzzleItemSpinningCubeFaceState>("PuzzleItemSpinningCubeFaceState");

  // From here the entries go to the caller's registry. An item class describes its base and fields
  // in its own static RegisterType, as PuzzleItemWorkshopTiles does, so a new field needs no
  // change in this list, while a new class needs its header and a line.
  registry.Register<PuzzleItemRotatable>("PuzzleItemRotatable");
  registry.Register<PuzzleItemFreeRotate>("PuzzleItemFreeRotate");
  registry.Register<PuzzleItemFreeRotateBetweenPoints>("PuzzleItemFreeRotateBetweenPoints");
  registry.Register<PuzzleItemFreeRotateBetweenPointsWithSpring>(
      "PuzzleItemFreeRotateBetweenPointsWithSpring");
  registry.Register<PuzzleItemFreeRotateWithSolution>("PuzzleItemFreeRotateWithSolution");
  registry.Register<PuzzleItemFreeRotateWithSound>("PuzzleItemFreeRotateWithSound");
  registry.Register<PuzzleItemFlintMultiSpark>("PuzzleItemFlintMultiSpark");
  registry.Register<PuzzleItemOneWayRotate>("PuzzleItemOneWayRotate");
  registry.Register<PuzzleItemRotateBetweenPoints>("PuzzleItemRotateBetweenPoints");
  // Not a rotating item by name, though it stands among them; look for an entry by its full name
  // and not by its neighbours.
  registry.Register<StreamedMaterialItem>("StreamedMaterialItem");
  registry.Register<PuzzleItemAutoRotateBetweenPoints>("PuzzleItemAutoRotateBetweenPoints");
  registry.Register<PuzzleItemRotateBetweenPointsWithSegments>(
      "PuzzleItemRotateBetweenPointsWithSegments");
  registry.Register<PuzzleItemRotateSegments>("PuzzleItemRotateSegments");
  registry.Register<PuzzleItemRotateSegmentsWithLimits>("PuzzleItemRotateSegmentsWithLimits");
  registry.Register<PuzzleItemRotateSegmentCombo>("PuzzleItemRotateSegmentCombo");
  registry.Register<PuzzleItemSegmentsEmpty>("PuzzleItemSegmentsEmpty");
  // Three similar names are three different types: SpinningCubeItem, PuzzleItemSpinningCube and
  // PuzzleItemSpinningCubeFace. Only the last two have a record of matching name above.
  registry.Register<SpinningCubeItem>("SpinningCubeItem");
  registry.Register<PuzzleItemSpinningCube>("PuzzleItemSpinningCube");
  registry.Register<PuzzleItemSpinningCubeFace>("PuzzleItemSpinningCubeFace");
  registry.Register<PuzzleItemRotateBetweenPointsWithSolution>(
      "PuzzleItemRotateBetweenPointsWithSolution");
  registry.Register<PuzzleItemSafeDial>("PuzzleItemSafeDial");
  registry.Register<PuzzleItemSubmarineHologram>("PuzzleItemSubmarineHologram");
  registry.Register<PuzzleItemRotateAtAngle>("PuzzleItemRotateAtAngle");
  registry.Register<PuzzleItemRotateGlow>("PuzzleItemRotateGlow");
  registry.Register<PuzzleItemSwitch>("PuzzleItemSwitch");
  // Of the two button types here, only this one has a record named after it above.
  registry.Register<PuzzleItemRotateButton>("PuzzleItemRotateButton");
  registry.Register<PuzzleItemRotateCogButton>("PuzzleItemRotateCogButton");
  registry.Register<PuzzleItemSlider>("PuzzleItemSlider");
  registry.Register<PuzzleItemSpringSlider>("PuzzleItemSpringSlider");
  // The steam machines fed by valve handles.
  registry.Register<PuzzleItemSteamPistonPressureBase>("PuzzleItemSteamPistonPressureBase");
  registry.Register<PuzzleItemSteamPistonThreeValves>("PuzzleItemSteamPistonThreeValves");
  registry.Register<PuzzleItemSteamPistonGauge>("PuzzleItemSteamPistonGauge");
  // These two lines write to the global records and not to the caller's registry, unlike the lines
  // around them. Only the receiver's name tells them apart.
  records.Register<SteamPistonState>("SteamPistonState");
  records.Register<SteamPistonCollidingValvesState>("SteamPistonCollidingValvesState");
  registry.Register<PuzzleItemSteamPistonDoubleActingBase>("PuzzleItemSteamPistonDoubleActingBase");
  // Its record, entered just above, drops the PuzzleItem prefix, so a search for the full class
  // name does not find it.
  registry.Register<PuzzleItemSteamPistonCollidingValves>("PuzzleItemSteamPistonCollidingValves");
  registry.Register<PuzzleItemSteamPistonTwoValves>("PuzzleItemSteamPistonTwoValves");
  registry.Register<ColourHolder>("ColourHolder");
  registry.Register<PuzzleItemSegmentPathMover>("PuzzleItemSegmentPathMover");
  // Of the four notched sliders, this one and the variable one have a record of matching name; the
  // multi and combo ones have none in this function.
  registry.Register<PuzzleItemNotchedSlider>("PuzzleItemNotchedSlider");
  registry.Register<PuzzleItemMultiNotchedSlider>("PuzzleItemMultiNotchedSlider");
  registry.Register<PuzzleItemNotchedSliderVariable>("PuzzleItemNotchedSliderVariable");
  registry.Register<PuzzleItemNotchedSliderCombo>("PuzzleItemNotchedSliderCombo");
  registry.Register<PuzzleItemCollidingRotateBetweenPoints>(
      "PuzzleItemCollidingRotateBetweenPoints");
  registry.Register<PuzzleItemCollidingRotateSegments>("PuzzleItemCollidingRotateSegments");
  // Both colliding sliders have a record of their own above, while the two colliding rotating
  // items before them have none by that name here.
  registry.Register<PuzzleItemCollidingSlider>("PuzzleItemCollidingSlider");
  registry.Register<PuzzleItemCollidingSliderWithGravity>("PuzzleItemCollidingSliderWithGravity");
  // Drag2DState is the only record here named for 2D dragging, while the item and its variant are
  // entered as two types.
  registry.Register<PuzzleItemDrag2D>("PuzzleItemDrag2D");
  registry.Register<PuzzleItemDrag2DVariant>("PuzzleItemDrag2DVariant");
  registry.Register<DragGridNode>("DragGridNode");
  registry.Register<PuzzleItemReceiveInventory>("PuzzleItemReceiveInventory");
  registry.Register<PuzzleItemPlaceItem>("PuzzleItemPlaceItem");
  registry.Register<PlaceItemTable>("PlaceItemTable");
  // The three calls receive the same registry by reference, so their types join the ones above.
  // This one brings in PuzzleItemAnimatedButton and PuzzleItemWorkshopTiles; a type that belongs
  // to one of these groups is entered there and not repeated in this list.
  RegisterBoardAndGlowTypes(registry);
  RegisterInstrumentTypes(registry);
  RegisterTouchItemTypes(registry);
}

}  // namespace cindral
