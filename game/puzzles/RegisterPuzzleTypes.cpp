#include "game/puzzles/RegisterPuzzleTypes.h"

#include "game/puzzles/LightPanelRig.h"
#include "game/puzzles/LightPanelSpinner.h"
#include "game/puzzles/NoiseRotorDisplay.h"
#include "game/puzzles/ObservatoryViewRig.h"
#include "game/puzzles/PuzzleItem.h"
#include "game/puzzles/PuzzleItemActivatorCombo.h"
#include "game/puzzles/PuzzleItemBells.h"
#include "game/puzzles/PuzzleItemButton.h"
#include "game/puzzles/PuzzleItemCollidingRotateBetweenPointsTweaked.h"
#include "game/puzzles/PuzzleItemCombo.h"
#include "game/puzzles/PuzzleItemDoNothing.h"
#include "game/puzzles/PuzzleItemEmpty.h"
#include "game/puzzles/PuzzleItemEnterSubLevel.h"
#include "game/puzzles/PuzzleItemGlobe.h"
#include "game/puzzles/PuzzleItemGlowHold.h"
#include "game/puzzles/PuzzleItemGlyphDial.h"
#include "game/puzzles/PuzzleItemGrandfatherClock.h"
#include "game/puzzles/PuzzleItemHandle.h"
#include "game/puzzles/PuzzleItemHubCellRiddleBarrel.h"
#include "game/puzzles/PuzzleItemInventoryCheck.h"
#include "game/puzzles/PuzzleItemJoystick.h"
#include "game/puzzles/PuzzleItemKnightMaze.h"
#include "game/puzzles/PuzzleItemKnightTiles.h"
#include "game/puzzles/PuzzleItemLaser.h"
#include "game/puzzles/PuzzleItemLiftControl.h"
#include "game/puzzles/PuzzleItemLiftLever.h"
#include "game/puzzles/PuzzleItemLiftSwitch.h"
#include "game/puzzles/PuzzleItemLightBar.h"
#include "game/puzzles/PuzzleItemLightPanel.h"
#include "game/puzzles/PuzzleItemLightPanelAnimated.h"
#include "game/puzzles/PuzzleItemLightPanelSampled.h"
#include "game/puzzles/PuzzleItemLightPanelTouch.h"
#include "game/puzzles/PuzzleItemLimitSound.h"
#include "game/puzzles/PuzzleItemMagnet.h"
#include "game/puzzles/PuzzleItemMagnetMazeSlider.h"
#include "game/puzzles/PuzzleItemMaterialPulse.h"
#include "game/puzzles/PuzzleItemMount.h"
#include "game/puzzles/PuzzleItemMultiModeRotor.h"
#include "game/puzzles/PuzzleItemNoInteractionMessage.h"
#include "game/puzzles/PuzzleItemNotchAnimation.h"
#include "game/puzzles/PuzzleItemNoiseRotor.h"
#include "game/puzzles/PuzzleItemORCombo.h"
#include "game/puzzles/PuzzleItemObservatoryPath.h"
#include "game/puzzles/PuzzleItemOffsetPress.h"
#include "game/puzzles/PuzzleItemPathMarker.h"
#include "game/puzzles/PuzzleItemPathSlider.h"
#include "game/puzzles/PuzzleItemPathSliderMultiple.h"
#include "game/puzzles/PuzzleItemPatternKeypad.h"
#include "game/puzzles/PuzzleItemRevealSurface.h"
#include "game/puzzles/PuzzleItemProximityTarget.h"
#include "game/puzzles/PuzzleItemReparentSlide.h"
#include "game/puzzles/PuzzleItemRingDialLock.h"
#include "game/puzzles/PuzzleItemRotatingMirror.h"
#include "game/puzzles/PuzzleItemScreenDragRotate.h"
#include "game/puzzles/PuzzleItemScreenSpace.h"
#include "game/puzzles/PuzzleItemSegmentViewport.h"
#include "game/puzzles/PuzzleItemSelector.h"
#include "game/puzzles/PuzzleItemSolveRelay.h"
#include "game/puzzles/PuzzleItemSolvedEvent.h"
#include "game/puzzles/PuzzleItemState.h"
#include "game/puzzles/PuzzleItemStepRotator.h"
#include "game/puzzles/PuzzleItemTapEvents.h"
#include "game/puzzles/PuzzleItemToneDial.h"
#include "game/puzzles/PuzzleItemVisibleWhenActive.h"
#include "game/puzzles/PuzzleStateDefinition.h"
#include "game/puzzles/PuzzleStateRegistry.h"
#include "game/puzzles/PuzzleStateRegistryState.h"
#include "game/puzzles/RegisterDriveMachineTypes.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/AudioEmitter.h"
#include "game/scenefx/ColliderToggle.h"
#include "game/scenefx/LinkedActivator.h"
#include "game/scenefx/MarkerConfirmation.h"
#include "game/scenefx/MaterialFloatFader.h"
#include "game/scenefx/MaterialInstanceSlot.h"
#include "game/scenefx/MaterialValueAnimator.h"
#include "game/scenefx/SaveableMaterialState.h"

namespace cindral {

void RegisterPuzzleTypes(engine::TypeRegistry& registry) {
  registry.Register<PuzzleStateDefinition>("PuzzleStateDefinition");
  registry.Register<PuzzleStateRegistry>("PuzzleStateRegistry");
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
  registry.Register<LightPanelSpinner>("LightPanelSpinner");
  registry.Register<LightPanelRig>("LightPanelRig");
  registry.Register<PuzzleItemLightPanel>("PuzzleItemLightPanel");
  registry.Register<PuzzleItemLightPanelAnimated>("PuzzleItemLightPanelAnimated");
  registry.Register<PuzzleItemLightPanelSampled>("PuzzleItemLightPanelSampled");
  registry.Register<PuzzleItemLightPanelTouch>("PuzzleItemLightPanelTouch");
  registry.Register<PuzzleItemLiftSwitch>("PuzzleItemLiftSwitch");
  registry.Register<PuzzleItemMagnet>("PuzzleItemMagnet");
  registry.Register<PuzzleItemMagnetMazeSlider>("PuzzleItemMagnetMazeSlider");
  registry.Register<PuzzleItemMaterialPulse>("PuzzleItemMaterialPulse");
  registry.Register<PuzzleItemNoInteractionMessage>("PuzzleItemNoInteractionMessage");
  registry.Register<PuzzleItemNotchAnimation>("PuzzleItemNotchAnimation");
  registry.Register<AudioEmitter>("AudioEmitter");
  registry.Register<ColliderToggle>("ColliderToggle");
  registry.Register<SaveableMaterialState>("SaveableMaterialState");
  registry.Register<PuzzleItemMount>("PuzzleItemMount");
  registry.Register<PuzzleItemMultiModeRotor>("PuzzleItemMultiModeRotor");
  registry.Register<NoiseRotorDisplay>("NoiseRotorDisplay");
  registry.Register<PuzzleItemNoiseRotor>("PuzzleItemNoiseRotor");
  // What the observatory's buttons drive.
  registry.Register<ObservatoryViewRig>("ObservatoryViewRig");
  registry.Register<PuzzleItemObservatoryPath>("PuzzleItemObservatoryPath");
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
  records.Register<PuzzleItemState>("PuzzleItemState");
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
  records.Register<MaterialFloatFaderState>("MaterialFloatFaderState");
  records.Register<PuzzleItemPatternKeypadState>("PuzzleItemPatternKeypadState");
  records.Register<PuzzleItemLightPanelState>("PuzzleItemLightPanelState");
  records.Register<ObservatoryViewRigState>("ObservatoryViewRigState");
  records.Register<PuzzleStateRegistryState>("PuzzleStateRegistryState");
  RegisterDriveMachineTypes(registry);
}

}  // namespace cindral
