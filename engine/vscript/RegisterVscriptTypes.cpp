#include "engine/vscript/RegisterVscriptTypes.h"

#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/PlayAnimationNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMasterComponent.h"

namespace engine {

void RegisterVscriptTypes(TypeRegistry& registry) {
  registry.Register<GraphLogic>("GraphLogic");
  registry.Register<ScriptGraph>("ScriptGraph");
  registry.Register<GraphComponent>("GraphComponent");
  registry.Register<GraphEventNode>("GraphEventNode");
  registry.Register<ScriptMasterComponent>("ScriptMasterComponent");
  registry.Register<PlayAnimationNode>("PlayAnimationNode");
}

}  // namespace engine
