#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Variant.h"
#include "engine/vscript/BoundObject.h"
#include "engine/vscript/NodeAdapter.h"
#include "engine/vscript/SocketValues.h"

namespace engine {

class GraphEventsNode;
class ScriptGraph;

// The declaration of a graph as data, and the relays and handlers made from it: variables,
// bindings, nodes with their sockets, method and property steps, nested graphs, external
// sockets and the links between them. Links name their ends as "Label" or "Label.Socket":
//
//   "V001"             a variable, a binding or a property (a value)
//   "N003.A"           an input socket (a value goes in)
//   "N003.In"          an input operation (a chain goes on there)
//   "N003.True"        an output flag, "N004.Finished" an event, "N005.Result" a value output
//   "O002.OnSolved"    an event of a binding's component, "O009.Text" a value its event carries
//   "G001.Begin"       a nested graph's external input; "G001.External_1" its external output;
//                      "G001.Begin.Effect" a parameter of that input (a value goes in)
//   "X001"             this graph's external input (as a source) or output (as a target)
//
// Declaration errors (an unknown label or socket) are logged when the graph is resolved and the
// link is left out; the graph still runs.
class GraphTable {
 public:
  // Where a value is read from or written to.
  struct ValueRef {
    enum Kind : uint8_t { kNone, kVariable, kBinding, kProperty, kNodeValue, kConstant };
    Kind kind = kNone;
    int index = -1;
    int sub = -1;
  };
  // Where a chain goes on.
  struct Target {
    enum Kind : uint8_t { kInput, kExternalOutput, kNestedInput };
    Kind kind = kInput;
    int index = -1;
    int sub = -1;
  };

  struct Variable {
    std::string label;
    std::string exposed;  // the name the component and the saver know it by; empty if hidden
    Variant value;
    Variant::Kind kind = Variant::Kind::kNull;
    // A list of scene objects looked up by these names at Start (one element each).
    std::vector<std::string> looked_up;
    std::string object_kind;  // their component kind, for skeleton scenes
  };
  struct Binding {
    std::string label;
    std::unique_ptr<BoundObject<>> object;
    const NodeAdapterBase* events = nullptr;  // the component whose events the graph hears
    std::vector<int> heard;                   // which of them, in the component's event order
    std::string kind;                         // the component kind, for skeleton scenes
    std::vector<std::string> also;            // further kinds the same object carries
    std::string parent;                       // the parent object's name, for skeleton scenes
    bool shared = false;
    // The object lives in another scene and is found only while that one is loaded.
    bool elsewhere = false;
  };
  struct Property {
    std::string label;
    int binding = -1;
    Variant fallback;  // read when the object or its component is missing
    std::function<bool(GameObject* object, Variant& out)> get;
    std::function<void(GameObject* object, const Variant& value)> set;
  };
  struct Feed {
    int socket = -1;
    int element = -1;  // the list element, or -1 for a whole socket
    ValueRef source;
  };
  struct Node {
    std::string label;
    const NodeAdapterBase* adapter = nullptr;
    std::unique_ptr<NodeAdapterBase> own_adapter;  // method steps
    std::unique_ptr<GraphLogic> owned;
    GraphLogic* object = nullptr;
    SocketValues sockets;
    std::vector<std::string> extra_sockets;  // for adapters with open sockets
    std::vector<Feed> feeds;
    std::vector<std::vector<Target>> output_links;   // per output flag
    std::vector<int> linked_outputs;                 // outputs with links, in socket order
    std::vector<std::vector<ValueRef>> value_links;  // per value output
    std::vector<int> event_routes;                   // per event, or -1
    bool driven = false;
    int constant_count = 0;
    std::vector<int> needs;  // object sockets without which the input ends its chain
  };
  struct Nested {
    std::string label;
    ScriptGraph* graph = nullptr;
  };
  struct Route {
    std::string label;  // "O002.OnSolved", for log lines and dumps
    std::vector<std::pair<int, ValueRef>> arg_links;
    std::vector<Target> targets;
    int gate = -1;            // a bool variable the route waits for and clears, or -1
    bool no_reentry = false;  // a raise while its handler runs is dropped
    bool running = false;
  };
  // Called with an external input's parameters after its route (graphs written by hand).
  using Entry = std::function<void(const std::vector<Variant>& params)>;
  struct ExternalInput {
    std::string label;
    std::string name;
    std::vector<std::string> params;
    int route = -1;
    Entry entry;
  };
  struct ExternalOutput {
    std::string label;
    std::string name;
    std::unique_ptr<Event<EventArgs>> owned;
    Event<EventArgs>* event = nullptr;  // owned, or the graph's own member
  };
  // A value linked into a parameter of a nested graph's external input.
  struct NestedFeed {
    int nested = -1;
    int input = -1;
    int param = -1;
    ValueRef source;
  };
  struct FrameStep {
    enum Kind : uint8_t { kPolled, kDriven, kNested };
    Kind kind = kPolled;
    int index = -1;
  };

  explicit GraphTable(ScriptGraph& graph);
  ~GraphTable();
  GraphTable(const GraphTable&) = delete;
  GraphTable& operator=(const GraphTable&) = delete;

  // Declaration (the graph's constructor).
  int AddVariable(std::string label, Variant initial);
  int AddBinding(std::string label, std::unique_ptr<BoundObject<>> object);
  int AddNode(std::string label, const NodeAdapterBase& adapter, std::unique_ptr<GraphLogic> node,
              std::unique_ptr<NodeAdapterBase> own_adapter = nullptr);
  void SetConstant(int node, const std::string& socket, Variant value);
  // The node's object socket must hold a live object when an input runs: otherwise an error
  // names the graph, the step and the socket, and that chain ends there.
  void AddNeed(int node, const std::string& socket);
  int AddProperty(Property property);
  int AddNested(std::string label, ScriptGraph& graph);
  int AddExternalInput(std::string label, std::string name, std::vector<std::string> params,
                       Entry entry = nullptr);
  // Null: the table owns the event.
  int AddExternalOutput(std::string label, std::string name, Event<EventArgs>* event = nullptr);
  void AddLink(std::string from, std::string to);
  // The trigger's route runs only while the bool variable is true, and clears it as it passes.
  void AddGate(std::string trigger, std::string flag);
  void AddNoReentry(std::string trigger);
  void SetUpdateOrder(std::vector<std::string> labels) { update_order_ = std::move(labels); }

  // Turns the links into routes and hooks; once, at Awake.
  void Resolve();
  bool IsResolved() const { return resolved_; }

  // After the bindings' first look-up: an error for each named binding or list element that
  // found no object, and for each binding whose object lacks the component the events it
  // hears need.
  void ReportUnfound() const;

  // Runtime.
  void RunRoute(int route, Object* sender, const std::vector<Variant>& args);
  void RunInput(int node, int input);
  // The same by label and input name (tests and tools); false when there is none.
  bool RunInput(const std::string& node, const std::string& input);
  // Runs the input once more as a relay does but follows none of its output flags: for a step
  // whose chain went past it before a reload and that only has its wait to take up again (its
  // events still run their chains). False when there is no such node or input.
  bool RunInputAgain(const std::string& node, const std::string& input);
  // Polled nodes, nested graphs and driven nodes of one frame, in update order.
  void AdvanceFrame();
  // Runs an external input's chain, with its parameters; false when there is no such input.
  bool RunExternalInput(const std::string& name, const std::vector<Variant>& params);
  Event<EventArgs>* FindExternalOutput(const std::string& name);

  // Lookups for tests, components and the state saver.
  const std::vector<Variable>& Variables() const { return variables_; }
  const std::vector<Binding>& Bindings() const { return bindings_; }
  const std::vector<Node>& Nodes() const { return nodes_; }
  const std::vector<Nested>& NestedGraphs() const { return nested_; }
  const std::vector<GraphEventsNode*>& GraphEvents() const { return graph_events_; }
  Variable& VariableAt(int index) { return variables_[static_cast<size_t>(index)]; }
  Binding& BindingAt(int index) { return bindings_[static_cast<size_t>(index)]; }
  Variable* FindVariable(const std::string& label_or_exposed);
  Binding* FindBinding(const std::string& label);
  GraphLogic* FindNode(const std::string& label) const;
  // Writes a variable, converted to its declared type; false when there is none.
  bool WriteVariable(Variable& variable, const Variant& value);
  bool IsDriven(const std::string& label) const;
  // Where the chains from an output flag, an event (a node's or a binding's) or an external
  // input go on, in link order, as "Label.Input" ("N004.Finished" gives {"N005.In"}); resolved
  // tables only, empty when nothing is linked there. For structure tests.
  std::vector<std::string> LinksFrom(const std::string& from) const;
  // The starts of chains that are neither a node's nor a binding's, as LinksFrom takes them:
  // the external inputs ("X001") and what the nested graphs raise ("G001.External_1").
  std::vector<std::string> ChainSources() const;

  // Nodes by class, bindings with their events, variables, links and subscriptions.
  std::string Describe() const;
  // A fault in the declaration, logged as an error naming the graph.
  void Fail(const std::string& message) const;

 private:
  struct LabelRef {
    enum Kind : uint8_t { kNone, kVariable, kBinding, kProperty, kNode, kNested, kInput, kOutput };
    Kind kind = kNone;
    int index = -1;
  };
  LabelRef FindLabel(const std::string& label) const;
  // True, with a line naming what came, when the graph's scene is being torn down: a chain is
  // not started there.
  bool InTornDownScene(const std::string& what) const;
  void ResolveLink(const std::string& from, const std::string& to);
  void ResolveGate(const std::string& trigger, const std::string& flag);
  // The route of an event of a binding or a node ("O002.OnSolved"); -1 (with `why`) for none.
  int TriggerRoute(const std::string& trigger, const char*& why);
  bool ResolveTarget(const std::string& to, Target& target);
  bool ResolveSink(const std::string& to, ValueRef& sink);
  bool ResolveNestedParam(int nested, const std::string& socket, NestedFeed& feed) const;
  int RouteFor(const std::string& label);
  void BuildFrameSteps();
  void HookEvents();

  Variant Read(const ValueRef& source);
  void Write(const ValueRef& sink, const Variant& value);
  void RunTarget(const Target& target);
  // Logs each object a socket holds that lacks the component the node declares it acts on.
  void ReportMissingNeeds(const Node& node) const;
  void RunInputAt(int node, int input, bool follow_outputs);
  void FollowOutputs(Node& node);

  ScriptGraph& graph_;
  std::vector<Variable> variables_;
  std::vector<Binding> bindings_;
  std::vector<Property> properties_;
  std::vector<Node> nodes_;
  std::vector<Nested> nested_;
  std::vector<ExternalInput> inputs_;
  std::vector<ExternalOutput> outputs_;
  std::vector<NestedFeed> nested_feeds_;
  std::vector<Route> routes_;
  std::vector<std::pair<std::string, std::string>> links_;
  std::vector<std::pair<std::string, std::string>> gates_;
  std::vector<std::string> no_reentry_;
  std::vector<Variant> constants_;
  std::vector<std::string> update_order_;
  std::vector<FrameStep> frame_steps_;
  std::vector<GraphEventsNode*> graph_events_;
  int link_count_ = 0;
  bool resolved_ = false;
};

}  // namespace engine
