/*
 * Fills two registries in one pass. Component types go by name into the TypeRegistry that the
 * caller passes in: first the shared puzzle types, then the items mixed with the scene parts that
 * work beside them. Saved records then go into the global SavedStateRegistry, with PuzzleItemState
 * at the head because other records build on it. The last step hands the same TypeRegistry to
 * RegisterDriveMachineTypes, which adds its own components and records under the same ordering.
 */
#include "game/puzzles/RegisterPuzzleTypes.h"

#include "game/puzzles/lightpanels/LightPanelRig.h"
#include "game/puzzles/lightpanels/LightPanelSpinner.h"
#include "game/puzzles/items/NoiseRotorDisplay.h"
#include "game/puzzles/items/ObservatoryViewRig.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemActivatorCombo.h"
#include "game/puzzles/items/PuzzleItemBells.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/items/PuzzleItemCollidingRotateBetweenPointsTweaked.h"
#include "game/puzzles/framework/PuzzleItemCombo.h"
#include "game/puzzles/framework/PuzzleItemDoNothing.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"
#include "game/puzzles/items/PuzzleItemGlobe.h"
#include "game/puzzles/items/PuzzleItemGlowHold.h"
#include "game/puzzles/items/PuzzleItemGlyphDial.h"
#include "game/puzzles/items/PuzzleItemGrandfatherClock.h"
#include "game/puzzles/items/PuzzleItemHandle.h"
#include "game/puzzles/items/PuzzleItemHubCellRiddleBarrel.h"
#include "game/puzzles/items/PuzzleItemInventoryCheck.h"
#include "game/puzzles/items/PuzzleItemJoystick.h"
#include "game/puzzles/items/PuzzleItemKnightMaze.h"
#include "game/puzzles/items/PuzzleItemKnightTiles.h"
#include "game/puzzles/items/PuzzleItemLaser.h"
#include "game/puzzles/machines/PuzzleItemLiftControl.h"
#include "game/puzzles/machines/PuzzleItemLiftLever.h"
#include "game/puzzles/machines/PuzzleItemLiftSwitch.h"
#include "game/puzzles/families/PuzzleItemLightBar.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanel.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanelAnimated.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanelSampled.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanelTouch.h"
#include "game/puzzles/items/PuzzleItemLimitSound.h"
#include "game/puzzles/items/PuzzleItemMagnet.h"
#include "game/puzzles/items/PuzzleItemMagnetMazeSlider.h"
#include "game/puzzles/items/PuzzleItemMaterialPulse.h"
#include "game/puzzles/items/PuzzleItemMount.h"
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"
#include "game/puzzles/framework/PuzzleItemNoInteractionMessage.h"
#include "game/puzzles/items/PuzzleItemNotchAnimation.h"
#include "game/puzzles/items/PuzzleItemNoiseRotor.h"
#include "game/puzzles/framework/PuzzleItemORCombo.h"
#include "game/puzzles/items/PuzzleItemObservatoryPath.h"
#include "game/puzzles/items/PuzzleItemOffsetPress.h"
#include "game/puzzles/items/PuzzleItemPathMarker.h"
#include "game/puzzles/families/PuzzleItemPathSlider.h"
#include "game/puzzles/machines/PuzzleItemPathSliderMultiple.h"
#include "game/puzzles/items/PuzzleItemPatternKeypad.h"
#include "game/puzzles/items/PuzzleItemRevealSurface.h"
#include "game/puzzles/items/PuzzleItemProximityTarget.h"
#include "game/puzzles/items/PuzzleItemReparentSlide.h"
#include "game/puzzles/items/PuzzleItemRingDialLock.h"
#include "game/puzzles/items/PuzzleItemRotatingMirror.h"
#include "game/puzzles/items/PuzzleItemScreenDragRotate.h"
#include "game/puzzles/items/PuzzleItemScreenSpace.h"
#include "game/puzzles/items/PuzzleItemSegmentViewport.h"
#include "game/puzzles/items/PuzzleItemSelector.h"
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/puzzles/items/PuzzleItemStepRotator.h"
#include "game/puzzles/framework/PuzzleItemTapEvents.h"
#include "game/puzzles/items/PuzzleItemToneDial.h"
#include "game/puzzles/framework/PuzzleItemVisibleWhenActive.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/puzzles/framework/PuzzleStateRegistryState.h"
#include "game/puzzles/machines/RegisterDriveMachineTypes.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/audio/AudioEmitter.h"
#include "game/scenefx/scene/ColliderToggle.h"
#include "game/scenefx/itemparts/LinkedActivator.h"
#include "game/scenefx/observatory/MarkerConfirmation.h"
#include "game/scenefx/materials/MaterialFloatFader.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"
#include "game/scenefx/materials/MaterialValueAnimator.h"
#include "game/scenefx/materials/SaveableMaterialState.h"

namespace cindral {

// A new item needs its header above and a line in the component part. If it saves fields in a
// record of its own, that record needs a second line in the lower part, below its base. The lift
// control shows the pair: PuzzleItemLiftControl here and PuzzleItemLiftControlState further down.
void RegisterPuzzleTypes(engine::TypeRegistry& registry) {
  // The names are string literals and do not follow a rename of the C++ type, so type and string
  // have to be changed with care for whatever looks the name up.
  registry.Register<PuzzleStateDefinition>("PuzzleStateDefinition");
  registry.Register<PuzzleStateRegistry>("PuzzleStateRegistry");
  // The base class of the items, registered as a type in its own right and ahead of the classes
  // that derive from it, such as PuzzleItemJoystick.
  registry.Register<PuzzleItem>("PuzzleItem");
  registry.Register<LinkedActivator>("LinkedActivator");
  // The lights the knight board fades.
  registry.Register<MaterialInstanceSlot>("MaterialInstanceSlot");
  registry.Register<MaterialFloatFader>("MaterialFloatFader");
  // The colours the colliding lid flashes.
  registry.Register<MaterialValueAnimator>("MaterialValueAnimator");
  registry.Register<PuzzleItemActivatorCombo>("PuzzleItemActivatorCombo");
  registry.Register<PuzzleItemBells>("PuzzleItemBells");
  registry.Register<PuzzleItemButton>("PuzzleItemButton");
  registry.Register<PuzzleItemEnterSubLevel>("PuzzleItemEnterSubLevel");
  // The string repeats the full type name, ending included. A shortened form would be a different
  // key.
  registry.Register<PuzzleItemCollidingRotateBetweenPointsTweaked>(
      "PuzzleItemCollidingRotateBetweenPointsTweaked");
  registry.Register<PuzzleItemCombo>("PuzzleItemCombo");
  registry.Register<PuzzleItemDoNothing>("PuzzleItemDoNothing");
  registry.Register<PuzzleItemEmpty>("PuzzleItemEmpty");
  registry.Register<PuzzleItemGlobe>("PuzzleItemGlobe");
  registry.Register<PuzzleItemGlowHold>("PuzzleItemGlowHold");
  registry.Register<PuzzleItemGlyphDial>("PuzzleItemGlyphDial");
  registry.Register<PuzzleItemGrandfatherClock>("PuzzleItemGrandfatherClock");
  registry.Register<PuzzleItemHandle>("PuzzleItemHandle");
  registry.Register<PuzzleItemHubCellRiddleBarrel>("PuzzleItemHubCellRiddleBarrel");
  registry.Register<PuzzleItemInventoryCheck>("PuzzleItemInventoryCheck");
  registry.Register<PuzzleItemJoystick>("PuzzleItemJoystick");
  registry.Register<PuzzleItemKnightMaze>("PuzzleItemKnightMaze");
  registry.Register<PuzzleItemKnightTiles>("PuzzleItemKnightTiles");
  registry.Register<PuzzleItemLaser>("PuzzleItemLaser");
  registry.Register<PuzzleItemLiftControl>("PuzzleItemLiftControl");
  registry.Register<PuzzleItemLiftLever>("PuzzleItemLiftLever");
  registry.Register<PuzzleItemLightBar>("PuzzleItemLightBar");
  // The spinner and the rig are separate types from the light panel items that follow, so each has
  // its own entry.
  registry.Register<LightPanelSpinner>("LightPanelSpinner");
  registry.Register<LightPanelRig>("LightPanelRig");
  registry.Register<PuzzleItemLightPanel>("PuzzleItemLightPanel");
  registry.Register<PuzzleItemLightPanelAnimated>("PuzzleItemLightPanelAnimated");
  registry.Register<PuzzleItemLightPanelSampled>("PuzzleItemLightPanelSampled");
  registry.Register<PuzzleItemLightPanelTouch>("PuzzleItemLightPanelTouch");
  // The list is only roughly alphabetical, and this entry stands apart from the other lift items.
  // Search for a name before adding it, so that it is not registered twice.
  registry.Register<PuzzleItemLiftSwitch>("PuzzleItemLiftSwitch");
  registry.Register<PuzzleItemMagnet>("PuzzleItemMagnet");
  registry.Register<PuzzleItemMagnetMazeSlider>("PuzzleItemMagnetMazeSlider");
  registry.Register<PuzzleItemMaterialPulse>("PuzzleItemMaterialPulse");
  registry.Register<PuzzleItemNoInteractionMessage>("PuzzleItemNoInteractionMessage");
  registry.Register<PuzzleItemNotchAnimation>("PuzzleItemNotchAnimation");
  // These are scene parts and not puzzle items. The emitter and the collider toggle also have
  // records below, AudioEmitterState and ColliderToggleState.
  registry.Register<AudioEmitter>("AudioEmitter");
  registry.Register<ColliderToggle>("ColliderToggle");
  // Despite the ending of its name, this goes into the component registry and not among the saved
  // records.
  registry.Register<SaveableMaterialState>("SaveableMaterialState");
  registry.Register<PuzzleItemMount>("PuzzleItemMount");
  registry.Register<PuzzleItemMultiModeRotor>("PuzzleItemMultiModeRotor");
  registry.Register<NoiseRotorDisplay>("NoiseRotorDisplay");
  registry.Register<PuzzleItemNoiseRotor>("PuzzleItemNoiseRotor");
  // What the observatory's buttons drive.
  registry.Register<ObservatoryViewRig>("ObservatoryViewRig");
  registry.Register<PuzzleItemObservatoryPath>("PuzzleItemObservatoryPath");
  // The capitals in OR belong to the name and must match in type and string.
  registry.Register<PuzzleItemORCombo>("PuzzleItemORCombo");
  registry.Register<PuzzleItemPathMarker>("PuzzleItemPathMarker");
  registry.Register<PuzzleItemLimitSound>("PuzzleItemLimitSound");
  registry.Register<PuzzleItemOffsetPress>("PuzzleItemOffsetPress");
  registry.Register<PuzzleItemPathSlider>("PuzzleItemPathSlider");
  registry.Register<PuzzleItemPathSliderMultiple>("PuzzleItemPathSliderMultiple");
  registry.Register<PuzzleItemPatternKeypad>("PuzzleItemPatternKeypad");
  registry.Register<MarkerConfirmation>("MarkerConfirmation");
  registry.Register<PuzzleItemProximityTarget>("PuzzleItemProximityTarget");
  registry.Register<PuzzleItemRevealSurface>("PuzzleItemRevealSurface");
  registry.Register<PuzzleItemReparentSlide>("PuzzleItemReparentSlide");
  registry.Register<PuzzleItemRingDialLock>("PuzzleItemRingDialLock");
  registry.Register<PuzzleItemRotatingMirror>("PuzzleItemRotatingMirror");
  registry.Register<PuzzleItemScreenDragRotate>("PuzzleItemScreenDragRotate");
  registry.Register<PuzzleItemScreenSpace>("PuzzleItemScreenSpace");
  registry.Register<PuzzleItemSegmentViewport>("PuzzleItemSegmentViewport");
  registry.Register<PuzzleItemSelector>("PuzzleItemSelector");
  registry.Register<PuzzleItemSolveRelay>("PuzzleItemSolveRelay");
  registry.Register<PuzzleItemSolvedEvent>("PuzzleItemSolvedEvent");
  registry.Register<PuzzleItemStepRotator>("PuzzleItemStepRotator");
  registry.Register<PuzzleItemVisibleWhenActive>("PuzzleItemVisibleWhenActive");
  registry.Register<PuzzleItemTapEvents>("PuzzleItemTapEvents");
  registry.Register<PuzzleItemToneDial>("PuzzleItemToneDial");

  // Bases before the records derived from them.
  SavedStateRegistry& records = SavedStateRegistry::Global();
  // This must stay the first record. A record can name it as its base, as JoystickState does with
  // Base<PuzzleItemState>(), and the base has to be known by then. Since the records are global, a
  // second call with a fresh TypeRegistry would still register into this same set.
  records.Register<PuzzleItemState>("PuzzleItemState");
  // Some records drop the PuzzleItem prefix, as here, and others keep it, as
  // PuzzleItemKnightTilesState does. The string follows the C++ spelling in each case, so copy the
  // type name and do not derive it from the item's name.
  records.Register<ButtonState>("ButtonState");
  records.Register<ScreenDragRotateState>("ScreenDragRotateState");
  records.Register<MagnetMazeState>("MagnetMazeState");
  records.Register<ReparentSlideState>("ReparentSlideState");
  records.Register<SelectorState>("SelectorState");
  records.Register<AudioEmitterState>("AudioEmitterState");
  records.Register<ColliderToggleState>("ColliderToggleState");
  records.Register<MountState>("MountState");
  records.Register<PuzzleItemJoystickState>("PuzzleItemJoystickState");
  records.Register<MultiModeRotorState>("MultiModeRotorState");
  records.Register<PuzzleItemLiftControlState>("PuzzleItemLiftControlState");
  records.Register<PuzzleItemScreenSpaceState>("PuzzleItemScreenSpaceState");
  records.Register<PuzzleItemKnightTilesState>("PuzzleItemKnightTilesState");
  // Records are not limited to puzzle items: this one belongs to a material fader, and the view
  // rig has one below. Components without a line here, such as MaterialInstanceSlot, have no
  // record registered by this function.
  records.Register<MaterialFloatFaderState>("MaterialFloatFaderState");
  records.Register<PuzzleItemPatternKeypadState>("PuzzleItemPatternKeypadState");
  records.Register<PuzzleItemLightPanelState>("PuzzleItemLightPanelState");
  records.Register<ObservatoryViewRigState>("ObservatoryViewRigState");
  // The state registry is registered twice over, as a component near the top and here through its
  // record, because the two registries are separate.
  records.Register<PuzzleStateRegistryState>("PuzzleStateRegistryState");
  // Kept last so that PuzzleItemState is in place before DriveState and RailPullState are added.
  // Moved above the record block, the call would register those two ahead of it. It takes only the
  // component registry, as it fetches the global record registry itself.
  RegisterDriveMachineTypes(registry);
}

}  // namespace cindral
