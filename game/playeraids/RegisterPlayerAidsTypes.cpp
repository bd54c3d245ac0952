/*
 * Enters the goggles, hint, inventory and HUD types, with a few effect helpers, under string
 * names. Two registries are filled: engine types go into the one the caller passes, and
 * saved-state records go into the global saved-state registry. Every name repeats its class name
 * in full. There are no branches and no result, so one call goes through the whole list.
 */
#include "game/playeraids/RegisterPlayerAidsTypes.h"

#include "game/playeraids/AnimatedWorldCanvas.h"
#include "game/playeraids/CompareGogglesStateNode.h"
#include "game/playeraids/FullScreenMoviePlayer.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/GogglesOverlayEffect.h"
#include "game/playeraids/GogglesNullSymbol.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/GogglesVisibility.h"
#include "game/playeraids/HintHud.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/HudFlasher.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/ImageFlashFX.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemData.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/InventoryManagerState.h"
#include "game/playeraids/InventoryViewer.h"
#include "game/playeraids/InventoryViewerSlot.h"
#include "game/playeraids/LensLayerCamera.h"
#include "game/playeraids/LensRevealTarget.h"
#include "game/playeraids/PostFXStackMirror.h"
#include "game/playeraids/PrefabSpawner.h"
#include "game/playeraids/QualityLayoutSwitcher.h"
#include "game/playeraids/RealTimeMover.h"
#include "game/playeraids/ReceiverTriggerVolume.h"
#include "game/playeraids/ScriptedEffectSwitch.h"
#include "game/playeraids/SplineLineDrawer.h"
#include "game/playeraids/TextBannerSizer.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved-state entries do not follow the argument. A caller that passes a registry of its own
// keeps the engine types apart, but the records still land in the global saved-state registry.
void RegisterPlayerAidsTypes(engine::TypeRegistry& registry) {
  registry.Register<GogglesController>("GogglesController");
  SavedStateRegistry::Global().Register<GogglesSavedState>("GogglesSavedState");
  registry.Register<GogglesOverlayEffect>("GogglesOverlayEffect");
  registry.Register<GogglesReactiveBase>("GogglesReactiveBase");
  registry.Register<GogglesVisibility>("GogglesVisibility");
  registry.Register<CompareGogglesStateNode>("CompareGogglesStateNode");
  registry.Register<GogglesNullSymbol>("GogglesNullSymbol");
  registry.Register<PostFXStackMirror>("PostFXStackMirror");
  registry.Register<ScriptedEffectSwitch>("ScriptedEffectSwitch");
  // This is the record that the switch's CreateSavedState makes. Its one field is described in the
  // record's own RegisterFields, so a new field there needs no change here.
  SavedStateRegistry::Global().Register<ScriptedEffectSwitchState>("ScriptedEffectSwitchState");
  // No record is paired with the drawer, because it derives from the plain Behaviour and has no
  // state to save.
  registry.Register<SplineLineDrawer>("SplineLineDrawer");
  registry.Register<LensRevealTarget>("LensRevealTarget");
  SavedStateRegistry::Global().Register<LensRevealTargetState>("LensRevealTargetState");
  registry.Register<LensLayerCamera>("LensLayerCamera");
  SavedStateRegistry::Global().Register<LensLayerCameraState>("LensLayerCameraState");

  registry.Register<HintLink>("HintLink");
  registry.Register<HintManager>("HintManager");
  // The endings of the record names vary, SavedState here and State for the effect switch, so the
  // string has to be copied from the class and cannot be built from the component's name.
  SavedStateRegistry::Global().Register<HintManagerSavedState>("HintManagerSavedState");
  registry.Register<HintHud>("HintHud");
  registry.Register<HintTextManager>("HintTextManager");

  registry.Register<InventoryItemData>("InventoryItemData");
  registry.Register<InventoryManager>("InventoryManager");
  registry.Register<InventoryItemInstance>("InventoryItemInstance");
  registry.Register<InventoryViewer>("InventoryViewer");
  registry.Register<InventoryViewerSlot>("InventoryViewerSlot");
  registry.Register<InventoryDroppedOnReceiverEvent>("InventoryDroppedOnReceiverEvent");
  registry.Register<InventoryItemPickup>("InventoryItemPickup");
  SavedStateRegistry::Global().Register<InventoryManagerState>("InventoryManagerState");

  registry.Register<HudRoot>("HudRoot");
  registry.Register<HudFlasher>("HudFlasher");
  registry.Register<WorldSpaceUiPanel>("WorldSpaceUiPanel");
  registry.Register<AnimatedWorldCanvas>("AnimatedWorldCanvas");
  registry.Register<QualityLayoutSwitcher>("QualityLayoutSwitcher");
  // The sizer has no record either: it starts over from a closed banner each time it is enabled.
  registry.Register<TextBannerSizer>("TextBannerSizer");

  registry.Register<ImageFlashFX>("ImageFlashFX");
  registry.Register<FullScreenMoviePlayer>("FullScreenMoviePlayer");
  registry.Register<PrefabSpawner>("PrefabSpawner");
  // The volume's componentNames field and its two trigger messages come from its own RegisterType;
  // only the type and its name are given here.
  registry.Register<ReceiverTriggerVolume>("ReceiverTriggerVolume");
  registry.Register<RealTimeMover>("RealTimeMover");
}

}  // namespace cindral
