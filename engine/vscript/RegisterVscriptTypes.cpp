/*
 * Makes the scripting runtime's types known to a type registry under fixed names. One function
 * does it all in a flat list: the graph base classes and components come first, then the nodes and
 * event types. Each entry pairs a C++ type with a string. The compiler does not check that the two
 * agree, so a renamed class or a copied line needs both halves looked at.
 */
#include "engine/vscript/RegisterVscriptTypes.h"

#include "engine/vscript/AddIntNode.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareFloatNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/DestroyNode.h"
#include "engine/vscript/GetComponentsVector3Node.h"
#include "engine/vscript/GetDistanceNode.h"
#include "engine/vscript/GetGameObjectByNameNode.h"
#include "engine/vscript/GetPositionAndRotationNode.h"
#include "engine/vscript/GlobalUpdateEvent.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/GraphEventsNode.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/InputEvents.h"
#include "engine/vscript/InputEventsFilterNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ManualSwitchNode.h"
#include "engine/vscript/MethodStepNode.h"
#include "engine/vscript/ParticlesNode.h"
#include "engine/vscript/PlayAnimationCrossFadingNode.h"
#include "engine/vscript/PlayAnimationNode.h"
#include "engine/vscript/PlayAudioSourceOneShotNode.h"
#include "engine/vscript/ReplaceValueAtIndexNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMasterComponent.h"
#include "engine/vscript/SendCustomEventNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "engine/vscript/SetNormalizedAnimationPositionNode.h"
#include "engine/vscript/SetParentNode.h"
#include "engine/vscript/SetStringNode.h"
#include "engine/vscript/StopAnimationNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "engine/vscript/UScriptEvents.h"

namespace engine {

// A new node type needs two edits here: its header among the includes, because the template
// argument must be a declared type, and its own line in this list. Every name below appears once
// and equals the class name.
void RegisterVscriptTypes(TypeRegistry& registry) {
  registry.Register<GraphLogic>("GraphLogic");
  // ScriptGraph's RegisterType names GraphLogic as its base, as do those of several nodes below;
  // GraphLogic itself is the entry before this one.
  registry.Register<ScriptGraph>("ScriptGraph");
  registry.Register<GraphComponent>("GraphComponent");
  // GraphEventNode and GraphEventsNode, further down, are two separate types whose names differ by
  // one letter.
  registry.Register<GraphEventNode>("GraphEventNode");
  registry.Register<ScriptMasterComponent>("ScriptMasterComponent");
  registry.Register<PlayAnimationNode>("PlayAnimationNode");
  registry.Register<AddIntNode>("AddIntNode");
  registry.Register<CompareBoolNode>("CompareBoolNode");
  registry.Register<CompareFloatNode>("CompareFloatNode");
  registry.Register<CompareIntNode>("CompareIntNode");
  registry.Register<CompareStringNode>("CompareStringNode");
  registry.Register<GraphEventsNode>("GraphEventsNode");
  registry.Register<LogNode>("LogNode");
  registry.Register<ManualSwitchNode>("ManualSwitchNode");
  // ScriptGraph::Method constructs this node itself, with the call to make, instead of going
  // through the adapter's Create as ScriptGraph::Node does. It still uses the adapter of this type
  // for its sockets.
  registry.Register<MethodStepNode>("MethodStepNode");
  registry.Register<SetBoolNode>("SetBoolNode");
  registry.Register<SetFloatNode>("SetFloatNode");
  registry.Register<SetStringNode>("SetStringNode");
  registry.Register<CompareGameObjectsNode>("CompareGameObjectsNode");
  registry.Register<CustomEvent>("CustomEvent");
  registry.Register<DestroyNode>("DestroyNode");
  registry.Register<GetComponentsVector3Node>("GetComponentsVector3Node");
  registry.Register<GetDistanceNode>("GetDistanceNode");
  registry.Register<GetGameObjectByNameNode>("GetGameObjectByNameNode");
  registry.Register<GetPositionAndRotationNode>("GetPositionAndRotationNode");
  registry.Register<GlobalUpdateEvent>("GlobalUpdateEvent");
  registry.Register<InputEvents>("InputEvents");
  registry.Register<InputEventsFilterNode>("InputEventsFilterNode");
  registry.Register<ParticlesNode>("ParticlesNode");
  registry.Register<PlayAnimationCrossFadingNode>("PlayAnimationCrossFadingNode");
  registry.Register<PlayAudioSourceOneShotNode>("PlayAudioSourceOneShotNode");
  // One entry serves both the Transform and the GameObject form of the node, since its list holds
  // Variants and does not depend on the element type.
  registry.Register<ReplaceValueAtIndexNode>("ReplaceValueAtIndexNode");
  registry.Register<SendCustomEventNode>("SendCustomEventNode");
  registry.Register<SetNormalizedAnimationPositionNode>("SetNormalizedAnimationPositionNode");
  registry.Register<SetParentNode>("SetParentNode");
  registry.Register<StopAnimationNode>("StopAnimationNode");
  registry.Register<ToggleComponentNode>("ToggleComponentNode");
  registry.Register<UScriptEvents>("UScriptEvents");
}

}  // namespace engine
