#include "engine/vscript/RegisterVscriptTypes.h"

#include "engine/vscript/AddIntNode.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareFloatNode.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/GraphEventsNode.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ManualSwitchNode.h"
#include "engine/vscript/MethodStepNode.h"
#include "engine/vscript/PlayAnimationNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMasterComponent.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "engine/vscript/SetStringNode.h"

namespace engine {

void RegisterVscriptTypes(TypeRegistry& registry) {
  registry.Register<GraphLogic>("GraphLogic");
  registry.Register<ScriptGraph>("ScriptGraph");
  registry.Register<GraphComponent>("GraphComponent");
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
  registry.Register<MethodStepNode>("MethodStepNode");
  registry.Register<SetBoolNode>("SetBoolNode");
  registry.Register<SetFloatNode>("SetFloatNode");
  registry.Register<SetStringNode>("SetStringNode");
}

}  // namespace engine
