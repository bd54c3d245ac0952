#pragma once

#include <functional>
#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"
#include "engine/vscript/BoundObject.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"
#include "engine/vscript/SocketValues.h"

namespace engine {

// A graph step that calls an operation of a component on a bound object. A missing component
// is logged as an error naming the graph, the step and the object, and skips the call (the
// result keeps its last value) while the chain goes on; a missing object is a fault of the
// level data too: it logs an error naming the graph and the step, and ends only the chain it
// is in. "Skipped" is set after a step that made no call.
class MethodStepNode : public GraphLogic {
 public:
  using Call = std::function<Variant(Component& component, const SocketValues& sockets)>;
  // The graph's name, asked for when a line is logged: a step declared by a shared base's
  // constructor then names the graph it ends up in.
  using GraphNameFn = std::function<std::string()>;

  MethodStepNode(GraphNameFn graph, std::string label, BoundObjectBase* binding,
                 std::string binding_label, BoundObjectBase::ComponentFinder find, Call call);
  ~MethodStepNode() override;

  // Graphs whose method calls treat a missing object as a missing component: skipped without a
  // word, and the chain goes on.
  void SetSkipsMissingObject(bool skips) { skips_missing_object_ = skips; }
  // A call the graph cannot do without: a missing object is logged as an error naming the
  // graph and the step, and the chain goes on (through Out and Skipped).
  void SetReportsSkips(bool reports) { reports_skips_ = reports; }
  // The component's class, for log lines and the level check.
  void SetComponentName(std::string name) { component_name_ = std::move(name); }
  const std::string& ComponentName() const { return component_name_; }
  // The graph's registered flag: the step reads its binding as any relay does (a changed object
  // takes the graph's handlers while registered).
  void SetRegisteredFlag(const bool* registered) { registered_ = registered; }

  // False when the chain ends here.
  bool In(const SocketValues& sockets);
  bool Out() const { return true; }
  bool Skipped() const { return !called_; }
  const Variant& Result() const { return result_; }
  bool WasCalled() const { return called_; }
  // The binding whose component it calls.
  const std::string& BindingLabel() const { return binding_label_; }

  static void DescribeSockets(NodeAdapter<MethodStepNode>& a);
  static void RegisterType(TypeBuilder<MethodStepNode>& t) { t.Base<GraphLogic>(); }

 private:
  std::string GraphName() const { return graph_ ? graph_() : std::string(); }

  GraphNameFn graph_;
  std::string label_;
  BoundObjectBase* binding_;
  std::string binding_label_;
  std::string component_name_;
  BoundObjectBase::ComponentFinder find_;
  Call call_;
  Variant result_;
  bool called_ = false;
  const bool* registered_ = nullptr;
  bool skips_missing_object_ = false;
  bool reports_skips_ = false;
};

}  // namespace engine
