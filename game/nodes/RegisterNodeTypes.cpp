/*
 * Enters the script nodes, event components and cutscene clips into the type registry the caller
 * passes, as one flat list grouped by comments. The single saved record type goes elsewhere, into
 * the global SavedStateRegistry, as the last step. The function keeps no state of its own and
 * makes no objects; it only ties C++ classes to names. The blackboard, visibility and cross-scene
 * classes are entered by RegisterBlackboardTypes, and neither function calls the other, so a
 * program that wants both sets has to call both.
 */
#include "game/nodes/RegisterNodeTypes.h"

#include "game/nodes/AddTelemetryCheckpointNode.h"
#include "game/nodes/AddToGogglesNode.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/AllInputsValidNode.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/AreMetalEnhancementsEnabled.h"
#include "game/nodes/AreMobileCamerasEnabledNode.h"
#include "game/nodes/CameraShakeNode.h"
#include "game/nodes/ChangeSliderSolvedPositionNode.h"
#include "game/nodes/CheckAllItemsSolvedNode.h"
#include "game/nodes/CheckFreeRotateSolutionNode.h"
#include "game/nodes/CheckPathSliderBetweenPointsNode.h"
#include "game/nodes/ClearFlashHudNode.h"
#include "game/nodes/CompareInventoryItemNode.h"
#include "game/nodes/CompareSwitchStateNode.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/CutsceneAudioEventClip.h"
#include "game/nodes/CutsceneCrossSceneEventClip.h"
#include "game/nodes/CutsceneFadeClip.h"
#include "game/nodes/CutsceneGogglesClip.h"
#include "game/nodes/CutsceneVisibilityClip.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/DebugMenuEventNode.h"
#include "game/nodes/EnableCameraZoomNode.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/FireLightingBlowoutEffect.h"
#include "game/nodes/FlashHudNode.h"
#include "game/nodes/FocusOnFaceInstantNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/ForceSliderMoveNode.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/nodes/LevelCompleteNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LockedTouchEventNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/LogicalOrNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/SliderFindNewPathNode.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/SubLevelLockEvent.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/UScriptStateSaverState.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/UpdateLinkedTransformNode.h"
#include "game/nodes/WaitForTouchNode.h"
#include "game/nodes/WaitNode.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// Adding a node class takes two edits here, its include and its Register line. The string repeats
// the class name letter for letter, and the compiler does not compare the two, so renaming a class
// means changing both by hand.
void RegisterNodeTypes(engine::TypeRegistry& registry) {
  registry.Register<WaitNode>("WaitNode");
  // Fades, helpers and save nodes.
  registry.Register<FadeNode>("FadeNode");
  registry.Register<LogicalAndNode>("LogicalAndNode");
  registry.Register<LogicalOrNode>("LogicalOrNode");
  // The string follows the class name even where that name lacks the Node ending, as here, so
  // "GameLoadedEventNode" would not match the entry.
  registry.Register<GameLoadedEvent>("GameLoadedEvent");
  registry.Register<SaveProgressNode>("SaveProgressNode");
  // A type of its own, not a variant of SaveProgressNode: both derive straight from GraphLogic, so
  // each needs its entry.
  registry.Register<SaveProgressAndCheckpointNode>("SaveProgressAndCheckpointNode");
  registry.Register<SubLevelLoadedEvent>("SubLevelLoadedEvent");
  registry.Register<SubLevelLockEvent>("SubLevelLockEvent");
  // The counterpart of this entry is the UScriptStateSaverState record registered at the end of
  // the function; keep the two together when either is renamed or removed.
  registry.Register<UScriptStateSaver>("UScriptStateSaver");
  // Face, camera and touch nodes.
  registry.Register<FocusOnFaceNode>("FocusOnFaceNode");
  registry.Register<FocusOnFaceInstantNode>("FocusOnFaceInstantNode");
  registry.Register<AnimateToPointWithinFaceNode>("AnimateToPointWithinFaceNode");
  registry.Register<TriggerCutsceneNode>("TriggerCutsceneNode");
  registry.Register<LockFaceNode>("LockFaceNode");
  registry.Register<UnlockFaceNode>("UnlockFaceNode");
  registry.Register<CameraShakeNode>("CameraShakeNode");
  registry.Register<EnableCameraZoomNode>("EnableCameraZoomNode");
  registry.Register<CopyTransformNode>("CopyTransformNode");
  registry.Register<UpdateLinkedTransformNode>("UpdateLinkedTransformNode");
  registry.Register<LevelCompleteNode>("LevelCompleteNode");
  registry.Register<WaitForTouchNode>("WaitForTouchNode");
  registry.Register<LockedTouchEventNode>("LockedTouchEventNode");
  registry.Register<DebugMenuEventNode>("DebugMenuEventNode");
  registry.Register<DebugCommandEventNode>("DebugCommandEventNode");
  // Player-aid and item nodes.
  registry.Register<AddTelemetryCheckpointNode>("AddTelemetryCheckpointNode");
  registry.Register<AddToGogglesNode>("AddToGogglesNode");
  registry.Register<AddToInventoryNode>("AddToInventoryNode");
  registry.Register<ToggleGogglesNode>("ToggleGogglesNode");
  registry.Register<FlashHudNode>("FlashHudNode");
  registry.Register<ClearFlashHudNode>("ClearFlashHudNode");
  registry.Register<FireLightingBlowoutEffect>("FireLightingBlowoutEffect");
  registry.Register<ForceSliderMoveNode>("ForceSliderMoveNode");
  // For this class RegisterType gives only the GraphLogic base and a description. Its "Slider"
  // socket is declared apart from that, in DescribeSockets.
  registry.Register<SliderFindNewPathNode>("SliderFindNewPathNode");
  registry.Register<ChangeSliderSolvedPositionNode>("ChangeSliderSolvedPositionNode");
  // Condition nodes.
  registry.Register<AreMetalEnhancementsEnabled>("AreMetalEnhancementsEnabled");
  registry.Register<AreMobileCamerasEnabledNode>("AreMobileCamerasEnabledNode");
  registry.Register<CheckAllItemsSolvedNode>("CheckAllItemsSolvedNode");
  registry.Register<CheckFreeRotateSolutionNode>("CheckFreeRotateSolutionNode");
  registry.Register<AllInputsValidNode>("AllInputsValidNode");
  registry.Register<CheckPathSliderBetweenPointsNode>("CheckPathSliderBetweenPointsNode");
  registry.Register<CompareInventoryItemNode>("CompareInventoryItemNode");
  registry.Register<CompareSwitchStateNode>("CompareSwitchStateNode");
  // The game's cutscene clips.
  registry.Register<CutsceneAudioEventClip>("CutsceneAudioEventClip");
  registry.Register<CutsceneFadeClip>("CutsceneFadeClip");
  // The other cross-scene event classes, CrossSceneEventManager and CheckIncomingEventNode, are
  // registered by RegisterBlackboardTypes; this clip is listed here with the rest of the cutscene
  // clips.
  registry.Register<CutsceneCrossSceneEventClip>("CutsceneCrossSceneEventClip");
  registry.Register<CutsceneGogglesClip>("CutsceneGogglesClip");
  registry.Register<CutsceneVisibilityClip>("CutsceneVisibilityClip");
  // This goes to the global record registry and not to the registry argument, so the call has an
  // effect outside the TypeRegistry it was given, even when that is a local one.
  SavedStateRegistry::Global().Register<UScriptStateSaverState>("UScriptStateSaverState");
}

}  // namespace cindral
