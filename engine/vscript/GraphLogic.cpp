/*
 * Stores the owner and builds the text that says where the logic sits.
 */
#include "engine/vscript/GraphLogic.h"

#include "engine/base/StringUtil.h"
#include "engine/vscript/ScriptGraph.h"

namespace engine {

GraphLogic::GraphLogic() = default;

GraphLogic::~GraphLogic() = default;

void GraphLogic::SetOwner(GameObject* owner) { owner_ = owner; }

// Label N002 in a graph named Door gives: Graph 'Door': node 'N002'.
std::string GraphLogic::Placement() const {
  if (placed_in_ == nullptr) return "Node";
  return Str("Graph '", placed_in_->GraphName(), "': node '", label_, "'");
}

}  // namespace engine
