/*
 * Runs one step of a graph: it relays the binding, finds the component on the held object, calls
 * the stored function and keeps the result. In's return value says whether the chain continues,
 * and called_ says separately whether a call was made, so a skipped step can still return true.
 */
#include "engine/vscript/MethodStepNode.h"

#include "engine/base/StringUtil.h"
#include "engine/vscript/ScriptRuntime.h"

namespace engine {

MethodStepNode::MethodStepNode(GraphNameFn graph, std::string label, BoundObjectBase* binding,
                               std::string binding_label, BoundObjectBase::ComponentFinder find,
                               Call call)
    : graph_(std::move(graph)),
      label_(std::move(label)),
      binding_(binding),
      binding_label_(std::move(binding_label)),
      find_(find),
      call_(std::move(call)) {}

MethodStepNode::~MethodStepNode() = default;

bool MethodStepNode::In(const SocketValues& sockets) {
  // Cleared first so that every early return below leaves Skipped set. result_ is left alone, so
  // Result keeps the value of the last call made.
  called_ = false;
  // Comes before HeldObject, so the object is read after the relay has run. Without a registered
  // flag there is no relay.
  if (binding_ != nullptr && registered_ != nullptr) binding_->RelayCopy(*registered_);
  GameObject* object = binding_ != nullptr ? binding_->HeldObject() : nullptr;
  if (object == nullptr) {
    // Tested before skips_missing_object_, so with both settings on the missing object is still
    // logged.
    if (reports_skips_) {
      ScriptRuntime::Log(Str("Graph '", GraphName(), "': step '", label_, "' needs the object of '",
                             binding_label_, "', which is missing; the chain goes on without it"),
                         ScriptRuntime::kError);
      return true;
    }
    if (skips_missing_object_) return true;
    ScriptRuntime::Log(Str("Graph '", GraphName(), "': step '", label_, "' needs the object of '",
                           binding_label_, "', which is missing; the chain ends here"),
                       ScriptRuntime::kError);
    return false;
  }
  Component* component = find_ != nullptr ? find_(object) : nullptr;
  if (component == nullptr) {
    // A step without what it calls does nothing: a fault of the level data, never silent.
    ScriptRuntime::Log(Str("Graph '", GraphName(), "': step '", label_, "' finds no ",
                           component_name_.empty() ? std::string("component") : component_name_,
                           " on '", object->Name(), "'; the chain goes on without it"),
                       ScriptRuntime::kError);
    return true;
  }
  result_ = call_(*component, sockets);
  called_ = true;
  return true;
}

void MethodStepNode::DescribeSockets(NodeAdapter<MethodStepNode>& a) {
  a.Input("In", [](MethodStepNode& n, const SocketValues& s) { return n.In(s); })
      .Output("Out", &MethodStepNode::Out)
      .Output("Skipped", &MethodStepNode::Skipped)
      .Value("Result", [](const MethodStepNode& n) { return n.Result(); })
      .OpenSockets();
}

}  // namespace engine
