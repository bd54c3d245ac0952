/*
 * Puts the scene-effect node classes into a type registry, each under a string equal to its C++
 * class name. The caller passes the registry in, and the function makes one Register call after
 * another, so it keeps no state of its own and reports no result. These strings are lookup keys:
 * the adapter test asks the global registry for the same names. They are separate from the
 * friendly name that a node's adapter gives.
 */
#include "game/scenefx/nodes/RegisterSceneFxNodeTypes.h"

#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/GetFloatFromBlackboardNode.h"
#include "game/scenefx/nodes/GetIntFromBlackboardNode.h"
#include "game/scenefx/nodes/GetStringFromBlackboardNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlayAnimationPlayableNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlayNodeBase.h"
#include "game/scenefx/nodes/PlayPortalAnimationNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/ScreenFlashNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetBlackboardFloatNode.h"
#include "game/scenefx/nodes/SetBlackboardIntNode.h"
#include "game/scenefx/nodes/SetBlackboardStringNode.h"
#include "game/scenefx/nodes/SetCameraCullingMaskNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetInventoryItemExtraDescriptionIndexNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetItemUnsolvedNode.h"
#include "game/scenefx/nodes/SetPathPointActiveNode.h"
#include "game/scenefx/nodes/SetPathSliderPointUseableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/SetSliderPointTrackingNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"
#include "game/scenefx/nodes/ShowTextNode.h"

namespace cindral {

// Must have run on a registry before these names are looked up in it. A new node class needs its
// include above, a line in the matching group here and a Check line in the adapter test; that test
// lists its classes by hand, so it cannot notice a class left out of both places.
void RegisterSceneFxNodeTypes(engine::TypeRegistry& registry) {
  // Animation and audio.
  registry.Register<PlayNodeBase>("PlayNodeBase");
  // From here on the classes are nodes that the adapter test creates and runs; PlayNodeBase above
  // is registered too but is not among those it checks.
  registry.Register<PlaySavedAnimationNode>("PlaySavedAnimationNode");
  registry.Register<PlayAnimationPlayableNode>("PlayAnimationPlayableNode");
  registry.Register<PlayPortalAnimationNode>("PlayPortalAnimationNode");
  registry.Register<PlayAudioEventSourceNode>("PlayAudioEventSourceNode");
  // Blackboard.
  registry.Register<GetBoolFromBlackboardNode>("GetBoolFromBlackboardNode");
  registry.Register<GetFloatFromBlackboardNode>("GetFloatFromBlackboardNode");
  registry.Register<GetIntFromBlackboardNode>("GetIntFromBlackboardNode");
  registry.Register<GetStringFromBlackboardNode>("GetStringFromBlackboardNode");
  registry.Register<SetBlackboardBoolNode>("SetBlackboardBoolNode");
  registry.Register<SetBlackboardFloatNode>("SetBlackboardFloatNode");
  registry.Register<SetBlackboardIntNode>("SetBlackboardIntNode");
  registry.Register<SetBlackboardStringNode>("SetBlackboardStringNode");
  // Puzzles, hints and inventory.
  registry.Register<SetPuzzleStateNode>("SetPuzzleStateNode");
  registry.Register<SetItemUnsolvedNode>("SetItemUnsolvedNode");
  registry.Register<SetHintAvailableNode>("SetHintAvailableNode");
  registry.Register<SetHintSetNode>("SetHintSetNode");
  registry.Register<SetInventoryItemStateNode>("SetInventoryItemStateNode");
  registry.Register<SetInventoryItemExtraDescriptionIndexNode>(
      "SetInventoryItemExtraDescriptionIndexNode");
  registry.Register<PlaceInventoryItemNode>("PlaceInventoryItemNode");
  // Cross-scene events, camera masks and paths.
  registry.Register<SendCrossSceneEventNode>("SendCrossSceneEventNode");
  registry.Register<SetCameraCullingMaskNode>("SetCameraCullingMaskNode");
  registry.Register<SetPathPointActiveNode>("SetPathPointActiveNode");
  registry.Register<SetPathSliderPointUseableNode>("SetPathSliderPointUseableNode");
  registry.Register<SetSliderPointTrackingNode>("SetSliderPointTrackingNode");
  // Messages and flashes.
  registry.Register<ShowMessageNode>("ShowMessageNode");
  registry.Register<ShowTextNode>("ShowTextNode");
  // Key and label differ: the registry knows this class as ScreenFlashNode, while its friendly
  // name is "Screen flash". Changing one does not change the other.
  registry.Register<ScreenFlashNode>("ScreenFlashNode");
}

}  // namespace cindral
