/*
 * Defines the base's empty constructor and destructor and registers Behaviour as its base type.
 */
#include "engine/vscript/GraphEventNode.h"

namespace engine {

GraphEventNode::GraphEventNode() = default;

GraphEventNode::~GraphEventNode() = default;

void GraphEventNode::RegisterType(TypeBuilder<GraphEventNode>& t) { t.Base<Behaviour>(); }

}  // namespace engine
