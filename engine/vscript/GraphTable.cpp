/*
 * Turns a graph's labelled declarations into index-based records and runs its control and value
 * flow over them. Declarations are stored first; Resolve, which works once, then turns link texts
 * into targets, feeds and sinks and declares the event handlers. From then on an event or an
 * external input runs a route, which writes its arguments into sinks and runs its targets in
 * order. Running a node feeds its sockets, calls the input, writes its linked values and follows
 * the outputs that are set, depth first. AdvanceFrame moves on the polled and driven nodes and the
 * nested graphs.
 */
#include "engine/vscript/GraphTable.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/vscript/GraphEventsNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptRuntime.h"

namespace engine {
namespace {

// Only the first dot splits: "O001.Filled.Sender" gives the label "O001" and the socket
// "Filled.Sender". An end without a dot is all label and leaves the socket empty, which callers
// read as "no socket named".
void Split(const std::string& end, std::string& label, std::string& socket) {
  size_t dot = end.find('.');
  label = end.substr(0, dot);
  socket = dot == std::string::npos ? std::string() : end.substr(dot + 1);
}

// Declared sockets and a node's extra ones share one index space, the extra ones behind the
// declared. With 3 declared sockets, extra_sockets[1] has index 4. Returns -1 for a name in
// neither.
int SocketIndex(const GraphTable::Node& node, const std::string& name) {
  int index = node.adapter->FindSocket(name);
  if (index >= 0) return index;
  for (size_t i = 0; i < node.extra_sockets.size(); ++i)
    if (node.extra_sockets[i] == name) return static_cast<int>(node.adapter->Sockets().size() + i);
  return -1;
}

const char* KindName(Variant::Kind kind) {
  switch (kind) {
    case Variant::Kind::kBool:
      return "bool";
    case Variant::Kind::kInt:
      return "int";
    case Variant::Kind::kFloat:
      return "float";
    case Variant::Kind::kString:
      return "string";
    case Variant::Kind::kObject:
      return "object";
    case Variant::Kind::kList:
      return "list";
    default:
      return "value";
  }
}

}  // namespace

GraphTable::GraphTable(ScriptGraph& graph) : graph_(graph) {}

GraphTable::~GraphTable() = default;

// Only logs, at error level, and returns; a caller that cannot go on has to leave by itself.
void GraphTable::Fail(const std::string& message) const {
  ScriptRuntime::Log(Str("Graph '", graph_.GraphName(), "': ", message), ScriptRuntime::kError);
}

// Contains a failure inside a chain: logged, and only that chain ends.
template <class F>
static void Guarded(const ScriptGraph& graph, const char* what, const std::string& label, F&& run) {
  // Nothing is rolled back: variables, bindings and sockets written before the throw keep their
  // new values.
  try {
    run();
  } catch (const std::exception& e) {
    ScriptRuntime::Log(Str("Graph '", graph.GraphName(), "': ", what, " '", label,
                           "' failed: ", e.what(), "; that chain ends there"),
                       ScriptRuntime::kError);
  } catch (...) {
    ScriptRuntime::Log(Str("Graph '", graph.GraphName(), "': ", what, " '", label,
                           "' failed; that chain ends there"),
                       ScriptRuntime::kError);
  }
}

// The initial value fixes the variable's kind for good, and WriteVariable converts later values to
// it. A variable begun with an int 0 therefore stays an int even when a float is written to it.
// The returned index is its identity in every ValueRef.
int GraphTable::AddVariable(std::string label, Variant initial) {
  Variable variable;
  variable.label = std::move(label);
  variable.kind = initial.GetKind();
  variable.value = std::move(initial);
  variables_.push_back(std::move(variable));
  return static_cast<int>(variables_.size()) - 1;
}

int GraphTable::AddBinding(std::string label, std::unique_ptr<BoundObject<>> object) {
  Binding binding;
  binding.label = std::move(label);
  binding.object = std::move(object);
  bindings_.push_back(std::move(binding));
  return static_cast<int>(bindings_.size()) - 1;
}

// A node's own adapter, if given, is used in place of the shared one. Only the address of the
// shared adapter is kept, so it must outlive the table. A node that could not be made still gets
// its slot: its label resolves and its links are kept, and a run that reaches it logs the failure
// and ends there.
int GraphTable::AddNode(std::string label, const NodeAdapterBase& adapter,
                        std::unique_ptr<GraphLogic> node,
                        std::unique_ptr<NodeAdapterBase> own_adapter) {
  Node slot;
  slot.label = std::move(label);
  slot.own_adapter = std::move(own_adapter);
  slot.adapter = slot.own_adapter ? slot.own_adapter.get() : &adapter;
  slot.owned = std::move(node);
  slot.object = slot.owned.get();
  std::vector<Variant> initial;
  for (const NodeAdapterBase::Socket& socket : slot.adapter->Sockets())
    initial.push_back(socket.initial);
  slot.sockets = SocketValues(std::move(initial));
  // These three run parallel to the adapter's outputs, values and events and are indexed by
  // position. A route of -1 means that the event has none yet; ResolveLink or HookEvents fills it
  // in.
  slot.output_links.resize(slot.adapter->Outputs().size());
  slot.value_links.resize(slot.adapter->Values().size());
  slot.event_routes.assign(slot.adapter->Events().size(), -1);
  if (slot.object == nullptr) {
    Fail(Str("node '", slot.label, "' could not be made"));
  } else {
    slot.object->SetPlacement(&graph_, slot.label);
  }
  // The slot's raw pointers lead to objects outside the slot itself, so they stay good when it is
  // moved.
  nodes_.push_back(std::move(slot));
  return static_cast<int>(nodes_.size()) - 1;
}

// A constant replaces the socket's initial value and stays until a link feeds the socket. An
// unknown name is accepted only by an adapter with open sockets, where it becomes an extra one;
// elsewhere it is logged and the value dropped. Setting the same socket twice keeps the last value
// but counts both.
void GraphTable::SetConstant(int node, const std::string& socket, Variant value) {
  Node& slot = nodes_[static_cast<size_t>(node)];
  int index = SocketIndex(slot, socket);
  if (index < 0) {
    if (!slot.adapter->OpenSockets()) {
      Fail(Str("node '", slot.label, "' (", slot.adapter->ClassName(), ") has no socket '", socket,
               "'"));
      return;
    }
    slot.extra_sockets.push_back(socket);
    // With 2 declared sockets, the first extra one gets index 2, the same number SocketIndex will
    // find for it later.
    index = static_cast<int>(slot.adapter->Sockets().size() + slot.extra_sockets.size() - 1);
  }
  slot.sockets.At(index) = std::move(value);
  ++slot.constant_count;
}

// The socket is looked up now and not in Resolve, so it has to exist by this call. RunInputAt
// checks the need after feeding, so a link or a constant can satisfy it.
void GraphTable::AddNeed(int node, const std::string& socket) {
  Node& slot = nodes_[static_cast<size_t>(node)];
  int index = SocketIndex(slot, socket);
  if (index < 0) {
    Fail(Str("node '", slot.label, "' (", slot.adapter->ClassName(), ") has no socket '", socket,
             "' to need"));
    return;
  }
  slot.needs.push_back(index);
}

int GraphTable::AddProperty(Property property) {
  properties_.push_back(std::move(property));
  return static_cast<int>(properties_.size()) - 1;
}

// The nested graph is not owned here: only its address is kept, so it must live as long as the
// table uses it.
int GraphTable::AddNested(std::string label, ScriptGraph& graph) {
  nested_.push_back({std::move(label), &graph});
  return static_cast<int>(nested_.size()) - 1;
}

int GraphTable::AddExternalInput(std::string label, std::string name,
                                 std::vector<std::string> params, Entry entry) {
  // The label is copied into the route before the next statement moves it away, so these two
  // cannot be swapped. Each input gets a route of its own even when nothing is linked to it, and
  // RunExternalInput relies on that.
  routes_.push_back({label, {}, {}, -1});
  inputs_.push_back({std::move(label), std::move(name), std::move(params),
                     static_cast<int>(routes_.size()) - 1, std::move(entry)});
  return static_cast<int>(inputs_.size()) - 1;
}

int GraphTable::AddExternalOutput(std::string label, std::string name, Event<EventArgs>* event) {
  ExternalOutput output;
  output.label = std::move(label);
  output.name = std::move(name);
  // Without an event from the caller the output makes one and owns it. It sits on the heap, so the
  // pointer below stays good when the record is moved into outputs_. An event passed in is only
  // pointed to and must outlive the table.
  if (event == nullptr) {
    output.owned = std::make_unique<Event<EventArgs>>();
    event = output.owned.get();
  }
  output.event = event;
  outputs_.push_back(std::move(output));
  return static_cast<int>(outputs_.size()) - 1;
}

// Stores the text only, so a link may name labels that are declared after it. Once Resolve has
// run, a link added here is no longer looked at; the same holds for gates and re-entry guards.
void GraphTable::AddLink(std::string from, std::string to) {
  links_.emplace_back(std::move(from), std::move(to));
}

void GraphTable::AddGate(std::string trigger, std::string flag) {
  gates_.emplace_back(std::move(trigger), std::move(flag));
}

void GraphTable::AddNoReentry(std::string trigger) { no_reentry_.push_back(std::move(trigger)); }

// The order of the kinds below is their precedence. If a variable and a node had the same label,
// the variable would be found and no link could reach the node. Within one kind the first declared
// wins.
GraphTable::LabelRef GraphTable::FindLabel(const std::string& label) const {
  auto find = [&](const auto& items, LabelRef::Kind kind) -> LabelRef {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].label == label) return {kind, static_cast<int>(i)};
    return {};
  };
  for (LabelRef ref : {find(variables_, LabelRef::kVariable), find(bindings_, LabelRef::kBinding),
                       find(properties_, LabelRef::kProperty), find(nodes_, LabelRef::kNode),
                       find(nested_, LabelRef::kNested), find(inputs_, LabelRef::kInput),
                       find(outputs_, LabelRef::kOutput)}) {
    if (ref.kind != LabelRef::kNone) return ref;
  }
  return {};
}

// Finds the route of that label or makes an empty one, so two links from "O001.Filled" end up as
// two targets of a single route. Callers keep the index, which stays good when more routes are
// added. RunRoute holds a reference into routes_, so routes are made while declaring and
// resolving, not while chains run.
int GraphTable::RouteFor(const std::string& label) {
  for (size_t i = 0; i < routes_.size(); ++i)
    if (routes_[i].label == label) return static_cast<int>(i);
  routes_.push_back({label, {}, {}, -1});
  return static_cast<int>(routes_.size()) - 1;
}

bool GraphTable::ResolveTarget(const std::string& to, Target& target) {
  std::string label, socket;
  Split(to, label, socket);
  LabelRef ref = FindLabel(label);
  if (ref.kind == LabelRef::kNode) {
    const Node& node = nodes_[static_cast<size_t>(ref.index)];
    int input = node.adapter->FindInput(socket);
    // An end without a socket means the node's only input: "N002" equals "N002.In" when In is all
    // it has. With two inputs the bare label is refused.
    if (socket.empty() && node.adapter->Inputs().size() == 1) input = 0;
    if (input < 0) return false;
    target = {Target::kInput, ref.index, input};
    return true;
  }
  if (ref.kind == LabelRef::kOutput && socket.empty()) {
    target = {Target::kExternalOutput, ref.index, -1};
    return true;
  }
  if (ref.kind == LabelRef::kNested) {
    ScriptGraph* child = nested_[static_cast<size_t>(ref.index)].graph;
    // The inputs are looked up in the child's own table, which is why Resolve prepares the nested
    // graphs before the links. An input matches by name or by label, and the first match wins.
    GraphTable* table = child->Table();
    if (table == nullptr) return false;
    for (size_t i = 0; i < table->inputs_.size(); ++i) {
      if (table->inputs_[i].name != socket && table->inputs_[i].label != socket) continue;
      target = {Target::kNestedInput, ref.index, static_cast<int>(i)};
      return true;
    }
  }
  return false;
}

// The whole end is taken as a label. "N001.Target" is thus no sink, and ResolveLink goes on to
// treat it as a node's socket.
bool GraphTable::ResolveSink(const std::string& to, ValueRef& sink) {
  LabelRef ref = FindLabel(to);
  switch (ref.kind) {
    case LabelRef::kVariable:
      sink = {ValueRef::kVariable, ref.index, -1};
      return true;
    case LabelRef::kBinding:
      sink = {ValueRef::kBinding, ref.index, -1};
      return true;
    case LabelRef::kProperty:
      sink = {ValueRef::kProperty, ref.index, -1};
      return true;
    default:
      return false;
  }
}

// "Input.Parameter" of a nested graph's external input, by the input's name or label.
bool GraphTable::ResolveNestedParam(int nested, const std::string& socket, NestedFeed& feed) const {
  const GraphTable* table = nested_[static_cast<size_t>(nested)].graph->Table();
  if (table == nullptr) return false;
  for (size_t i = 0; i < table->inputs_.size(); ++i) {
    const ExternalInput& input = table->inputs_[i];
    for (const std::string& input_name : {input.name, input.label}) {
      // The input's full name is compared as a prefix instead of splitting at a dot, because the
      // name may hold dots itself: for an input "Door.Open", "Door.Open.Speed" means its parameter
      // Speed. The size test requires at least one character behind the dot.
      if (socket.size() <= input_name.size() + 1 ||
          socket.compare(0, input_name.size(), input_name) != 0 || socket[input_name.size()] != '.')
        continue;
      auto param =
          std::find(input.params.begin(), input.params.end(), socket.substr(input_name.size() + 1));
      // No failure yet: another input's name may be a prefix of the same text too.
      if (param == input.params.end()) continue;
      feed.nested = nested;
      feed.input = static_cast<int>(i);
      feed.param = static_cast<int>(param - input.params.begin());
      return true;
    }
  }
  return false;
}

// Decides from the source's kind and socket whether the link carries control, a value to be read
// later, or a value to be written at once. A link that does not resolve is logged and left out,
// and the others still work.
void GraphTable::ResolveLink(const std::string& from, const std::string& to) {
  std::string from_label, from_socket, to_label, to_socket;
  Split(from, from_label, from_socket);
  Split(to, to_label, to_socket);
  LabelRef source = FindLabel(from_label);
  auto bad = [&](const char* why) { Fail(Str("link '", from, "' -> '", to, "' left out: ", why)); };
  // Targets run in the order in which their links were declared, and a link declared twice runs
  // its target twice.
  auto add_control = [&](std::vector<Target>& targets) {
    Target target;
    if (!ResolveTarget(to, target)) return bad("no such input");
    targets.push_back(target);
    ++link_count_;
  };
  // A value into a node's socket, or into a parameter of a nested graph's input.
  auto add_feed = [&](ValueRef value) {
    LabelRef dest = FindLabel(to_label);
    if (dest.kind == LabelRef::kNested) {
      NestedFeed feed;
      if (!ResolveNestedParam(dest.index, to_socket, feed)) return bad("no such parameter");
      feed.source = value;
      nested_feeds_.push_back(feed);
      ++link_count_;
      return;
    }
    if (dest.kind != LabelRef::kNode) return bad("a value goes into a node's socket");
    Node& node = nodes_[static_cast<size_t>(dest.index)];
    int socket = SocketIndex(node, to_socket);
    if (socket < 0) return bad("no such socket");
    Feed feed{socket, -1, value};
    // The value the socket holds now, initial or constant, decides whether it is a list. Each link
    // into a list is numbered by those before it, so three links get elements 0, 1 and 2; a plain
    // socket keeps -1. FeedSockets relies on the first being 0.
    if (node.sockets.At(socket).AsList() != nullptr) {
      feed.element = static_cast<int>(std::count_if(
          node.feeds.begin(), node.feeds.end(), [&](const Feed& f) { return f.socket == socket; }));
    }
    node.feeds.push_back(feed);
    ++link_count_;
  };

  switch (source.kind) {
    case LabelRef::kVariable:
    case LabelRef::kBinding:
    case LabelRef::kProperty:
      // A socket on a binding names an event or an argument and is handled below the switch. On a
      // variable or a property it is an error, reported at the very end.
      if (!from_socket.empty()) break;
      add_feed({source.kind == LabelRef::kVariable  ? ValueRef::kVariable
                : source.kind == LabelRef::kBinding ? ValueRef::kBinding
                                                    : ValueRef::kProperty,
                source.index, -1});
      return;
    case LabelRef::kNode: {
      Node& node = nodes_[static_cast<size_t>(source.index)];
      // Outputs are tried before events and events before values, so a name that appears in two of
      // these means the earlier kind.
      if (int output = node.adapter->FindOutput(from_socket); output >= 0) {
        std::vector<Target>& targets = node.output_links[static_cast<size_t>(output)];
        add_control(targets);
        // The list of targets is still empty if add_control refused the first link, and then the
        // output must not count as linked. Sorting makes FollowOutputs go by the adapter's order:
        // links from output 2 and then output 0 give {0, 2}.
        if (!targets.empty() && std::find(node.linked_outputs.begin(), node.linked_outputs.end(),
                                          output) == node.linked_outputs.end()) {
          node.linked_outputs.push_back(output);
          std::sort(node.linked_outputs.begin(), node.linked_outputs.end());
        }
        return;
      }
      if (int event = node.adapter->FindEvent(from_socket); event >= 0) {
        // Routes go by the declared name, however the link spells it.
        int route = RouteFor(Str(from_label, ".", node.adapter->Events()[event].name));
        node.event_routes[static_cast<size_t>(event)] = route;
        add_control(routes_[static_cast<size_t>(route)].targets);
        return;
      }
      if (int value = node.adapter->FindValue(from_socket); value >= 0) {
        ValueRef sink;
        // A value into a variable, binding or property is written each time the node has run. A
        // value into a socket is a feed, read only when the receiving node runs.
        if (ResolveSink(to, sink)) {
          node.value_links[static_cast<size_t>(value)].push_back(sink);
          ++link_count_;
        } else {
          add_feed({ValueRef::kNodeValue, source.index, value});
        }
        return;
      }
      return bad("no such output, event or value");
    }
    case LabelRef::kNested: {
      ScriptGraph* child = nested_[static_cast<size_t>(source.index)].graph;
      if (child->ExternalOutputEvent(from_socket) == nullptr) return bad("no such external output");
      add_control(routes_[static_cast<size_t>(RouteFor(from))].targets);
      return;
    }
    case LabelRef::kInput: {
      ExternalInput& input = inputs_[static_cast<size_t>(source.index)];
      Route& route = routes_[static_cast<size_t>(input.route)];
      // The bare label is control, as in "X001" -> "N001.In". With a socket it names one of the
      // input's parameters, which can only go into a sink; it is stored by its position in params,
      // since the caller passes values by position.
      if (from_socket.empty()) return add_control(route.targets);
      auto param = std::find(input.params.begin(), input.params.end(), from_socket);
      ValueRef sink;
      if (param == input.params.end() || !ResolveSink(to, sink)) return bad("no such parameter");
      route.arg_links.emplace_back(static_cast<int>(param - input.params.begin()), sink);
      ++link_count_;
      return;
    }
    default:
      return bad("unknown label");
  }
  // A binding's event or event argument.
  if (source.kind == LabelRef::kBinding) {
    Binding& binding = bindings_[static_cast<size_t>(source.index)];
    if (binding.events == nullptr) return bad("the binding hears no events");
    // A binding may hear only some events of its component. HookEvents adds handlers for those
    // alone, so a link from another event would never run and is refused here.
    auto heard = [&binding](int event) {
      return std::find(binding.heard.begin(), binding.heard.end(), event) != binding.heard.end();
    };
    if (int event = binding.events->FindEvent(from_socket); event >= 0) {
      if (!heard(event)) return bad("the binding does not hear that event");
      std::string route_label = Str(from_label, ".", binding.events->Events()[event].name);
      add_control(routes_[static_cast<size_t>(RouteFor(route_label))].targets);
      return;
    }
    // An argument: "Argument" of the first event that carries it, or "Event.Argument" of that
    // event (events that share an argument name).
    int event = -1, arg = -1;
    // Tries the whole socket as an argument name first, then each dot as the border between event
    // and argument. "Filled.Sender.Name" is tried as event "Filled" with "Sender.Name", then as
    // "Filled.Sender" with "Name". The search stops at the first split that gives an argument.
    if (!binding.events->FindEventArg(from_socket, event, arg)) {
      for (size_t dot = from_socket.find('.'); dot != std::string::npos && event < 0;
           dot = from_socket.find('.', dot + 1)) {
        int named = binding.events->FindEvent(from_socket.substr(0, dot));
        if (named < 0) continue;
        for (const auto& place : binding.events->FindEventArgs(from_socket.substr(dot + 1))) {
          if (place.first != named) continue;
          event = place.first;
          arg = place.second;
        }
      }
    }
    ValueRef sink;
    if (event < 0) return bad("no such event");
    // A bare argument name stands for the first event that carries it. If the binding does not
    // hear that one, the link needs the "Event.Argument" form to reach another.
    if (!heard(event)) return bad("the binding does not hear that event");
    if (!ResolveSink(to, sink)) return bad("an event value goes into a variable");
    std::string route_label = Str(binding.label, ".", binding.events->Events()[event].name);
    routes_[static_cast<size_t>(RouteFor(route_label))].arg_links.emplace_back(arg, sink);
    ++link_count_;
    return;
  }
  // Only a variable or a property with a socket gets this far, since each path for a binding
  // returns.
  bad("a value has no socket");
}

// Gates and re-entry guards take only events of bindings and nodes, not external inputs or outputs
// of nested graphs. The route is made if no link has done so yet. On failure the result is -1 and
// why is set; on success why is left alone.
int GraphTable::TriggerRoute(const std::string& trigger, const char*& why) {
  std::string label, socket;
  Split(trigger, label, socket);
  LabelRef source = FindLabel(label);
  std::string route_label;
  if (source.kind == LabelRef::kBinding) {
    const Binding& binding = bindings_[static_cast<size_t>(source.index)];
    int event = binding.events != nullptr ? binding.events->FindEvent(socket) : -1;
    // The comma operator sets why first and then yields the -1 that is returned.
    if (event < 0) return why = "no such event", -1;
    if (std::find(binding.heard.begin(), binding.heard.end(), event) == binding.heard.end())
      return why = "the binding does not hear that event", -1;
    route_label = Str(label, ".", binding.events->Events()[static_cast<size_t>(event)].name);
  } else if (source.kind == LabelRef::kNode) {
    const Node& node = nodes_[static_cast<size_t>(source.index)];
    int event = node.adapter->FindEvent(socket);
    if (event < 0) return why = "no such event", -1;
    route_label = Str(label, ".", node.adapter->Events()[static_cast<size_t>(event)].name);
  } else {
    return why = "the trigger is no event of a binding or a node", -1;
  }
  return RouteFor(route_label);
}

void GraphTable::ResolveGate(const std::string& trigger, const std::string& flag) {
  auto bad = [&](const char* why) {
    Fail(Str("gate on '", trigger, "' armed by '", flag, "' left out: ", why));
  };
  LabelRef armed = FindLabel(flag);
  // RunRoute reads the flag as a bool and writes false back, so a variable of another kind is
  // refused.
  if (armed.kind != LabelRef::kVariable ||
      variables_[static_cast<size_t>(armed.index)].kind != Variant::Kind::kBool)
    return bad("the flag is no bool variable");
  const char* why = nullptr;
  int route = TriggerRoute(trigger, why);
  if (route < 0) return bad(why);
  // A route has a single gate, so a second one on the same trigger replaces the first.
  routes_[static_cast<size_t>(route)].gate = armed.index;
}

void GraphTable::Resolve() {
  if (resolved_) return;
  // Set before the work, so a graph that is reached again while its nested graphs resolve returns
  // at once.
  resolved_ = true;
  // Nested graphs come first, because links and hooks of this graph read their inputs and outputs.
  // Links, gates and guards then make or find routes by label, and HookEvents attaches handlers to
  // those same routes. The frame steps need only the nodes and the nested graphs.
  for (Nested& nested : nested_) nested.graph->EnsureTable().Resolve();
  for (const auto& [from, to] : links_) ResolveLink(from, to);
  for (const auto& [trigger, flag] : gates_) ResolveGate(trigger, flag);
  for (const std::string& trigger : no_reentry_) {
    const char* why = nullptr;
    int route = TriggerRoute(trigger, why);
    if (route < 0) {
      Fail(Str("re-entry guard on '", trigger, "' left out: ", why));
      continue;
    }
    routes_[static_cast<size_t>(route)].no_reentry = true;
  }
  HookEvents();
  BuildFrameSteps();
  for (Node& node : nodes_)
    if (auto* events = dynamic_cast<GraphEventsNode*>(node.object)) graph_events_.push_back(events);
}

// Has a side effect: it logs each chain it holds back, so it should be asked only when something
// would otherwise run. A graph without an owner, or an owner without a scene, counts as not torn
// down.
bool GraphTable::InTornDownScene(const std::string& what) const {
  const GameObject* owner = graph_.Owner();
  const Scene* scene = owner != nullptr ? owner->GetScene() : nullptr;
  if (scene == nullptr || !scene->IsTornDown()) return false;
  // What the going objects raise (a camera put back on a face as the inventory goes, an item
  // that unsolves) is no play, and the managers a step would ask may be gone already.
  ScriptRuntime::Log(Str("Graph '", graph_.GraphName(), "': '", what, "' came while the scene ",
                         scene->Name(), " is torn down; its chain is not run"),
                     ScriptRuntime::kInfo);
  return true;
}

void GraphTable::HookEvents() {
  // Makes the handler for one route. It captures the table and the route's index, so the table
  // must outlive each subscription made with it. Guarded keeps an exception from reaching whoever
  // raised the event.
  auto sink = [this](int route) {
    return [this, route](Object* sender, const std::vector<Variant>& args) {
      const Route& r = routes_[static_cast<size_t>(route)];
      // A raise that leads nowhere is no chain, torn down or not.
      bool leads_on = !r.targets.empty() || !r.arg_links.empty();
      if (leads_on && InTornDownScene(r.label)) return;
      Guarded(graph_, "handler of", r.label, [&] { RunRoute(route, sender, args); });
    };
  };
  // Scene events: every event the binding hears, in the component's order, linked or not.
  for (Binding& binding : bindings_) {
    if (binding.events == nullptr) continue;
    const NodeAdapterBase* adapter = binding.events;
    for (int heard : binding.heard) {
      size_t e = static_cast<size_t>(heard);
      int route = RouteFor(Str(binding.label, ".", adapter->Events()[e].name));
      binding.object->AddHook(adapter->ComponentFinder(),
                              [this, adapter, e, route, sink](Component* component) {
                                return adapter->Events()[e].add(*component, &graph_, sink(route));
                              });
    }
  }
  // Node events and nested graphs' outputs, node by node in node order.
  for (GraphLogic* piece : graph_.nodes_) {
    for (Node& node : nodes_) {
      if (node.object != piece || node.object == nullptr) continue;
      for (size_t e = 0; e < node.adapter->Events().size(); ++e) {
        int route = RouteFor(Str(node.label, ".", node.adapter->Events()[e].name));
        node.event_routes[e] = route;
        GraphLogic* object = node.object;
        const NodeAdapterBase* adapter = node.adapter;
        // This only declares the handler. Nothing is heard until the graph's subscriptions are
        // added, so Resolve has to come before that.
        graph_.node_events_.Declare([this, object, adapter, e, route, sink] {
          return adapter->Events()[e].add(*object, &graph_, sink(route));
        });
      }
    }
    for (Nested& nested : nested_) {
      if (nested.graph != piece || nested.graph->Table() == nullptr) continue;
      for (ExternalOutput& output : nested.graph->Table()->outputs_) {
        int route = RouteFor(Str(nested.label, ".", output.name));
        Event<EventArgs>* event = output.event;
        graph_.node_events_.Declare([this, event, route, sink] {
          auto handler = sink(route);
          // An external output carries no values, so its route gets an empty argument list and
          // only its targets have something to do.
          return event->Add(&graph_, [handler](Object* sender, const EventArgs&) {
            static const std::vector<Variant> kNoArgs;
            handler(sender, kNoArgs);
          });
        });
      }
    }
  }
}

// Fixes the order of a frame's work. Polled nodes and nested graphs come first, in the graph's
// order, and driven nodes after all of them: a polled A, a driven B and a nested C, declared in
// that order, advance as A, C, B. An explicit update order overrides this.
void GraphTable::BuildFrameSteps() {
  std::vector<FrameStep> every;  // declaration order
  std::vector<FrameStep> driven;
  for (GraphLogic* piece : graph_.nodes_) {
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i].object != piece) continue;
      NodeFrameKind kind = nodes_[i].adapter->FrameKind();
      if (kind == NodeFrameKind::kPolled)
        every.push_back({FrameStep::kPolled, static_cast<int>(i)});
      if (kind == NodeFrameKind::kDriven)
        driven.push_back({FrameStep::kDriven, static_cast<int>(i)});
    }
    for (size_t i = 0; i < nested_.size(); ++i)
      if (nested_[i].graph == piece) every.push_back({FrameStep::kNested, static_cast<int>(i)});
  }
  every.insert(every.end(), driven.begin(), driven.end());
  if (update_order_.empty()) {
    frame_steps_ = std::move(every);
    return;
  }
  auto label_of = [this](const FrameStep& step) -> const std::string& {
    return step.kind == FrameStep::kNested ? nested_[static_cast<size_t>(step.index)].label
                                           : nodes_[static_cast<size_t>(step.index)].label;
  };
  // A step is taken out of the list once it is placed, so a label named twice is reported the
  // second time as advanced by nobody.
  for (const std::string& label : update_order_) {
    auto it = std::find_if(every.begin(), every.end(),
                           [&](const FrameStep& step) { return label_of(step) == label; });
    if (it == every.end()) {
      Fail(Str("update order names '", label, "', which is advanced by nobody"));
      continue;
    }
    frame_steps_.push_back(*it);
    every.erase(it);
  }
  // What the update order forgot still runs, behind the named steps and in its default order.
  for (const FrameStep& step : every) {
    Fail(Str("update order leaves out '", label_of(step), "'; it is advanced last"));
    frame_steps_.push_back(step);
  }
}

// Gives the value as it is at this moment; nothing is cached between two reads. An empty source
// reads as an empty Variant.
Variant GraphTable::Read(const ValueRef& source) {
  switch (source.kind) {
    case ValueRef::kVariable:
      return variables_[static_cast<size_t>(source.index)].value;
    case ValueRef::kBinding: {
      BoundObject<>& object = *bindings_[static_cast<size_t>(source.index)].object;
      object.RelayCopy(graph_.IsRegistered());
      return Variant(static_cast<Object*>(object.Get()));
    }
    case ValueRef::kProperty: {
      const Property& property = properties_[static_cast<size_t>(source.index)];
      GameObject* object = nullptr;
      if (property.binding >= 0) {
        BoundObject<>& bound = *bindings_[static_cast<size_t>(property.binding)].object;
        bound.RelayCopy(graph_.IsRegistered());
        object = bound.Get();
      }
      Variant value;
      // A property without a binding, or whose object is missing, calls its getter with null, so a
      // getter must cope with that. The fallback is used when there is no getter or when it
      // returns false.
      if (property.get && property.get(object, value)) return value;
      return property.fallback;
    }
    case ValueRef::kNodeValue: {
      const Node& node = nodes_[static_cast<size_t>(source.index)];
      if (node.object == nullptr) {
        Fail(Str("node '", node.label, "' does not exist; its value reads as none"));
        return Variant();
      }
      return node.adapter->Values()[static_cast<size_t>(source.sub)].get(*node.object);
    }
    case ValueRef::kConstant:
      return constants_[static_cast<size_t>(source.index)];
    case ValueRef::kNone:
      break;
  }
  return Variant();
}

// Converts to the kind fixed by the initial value, which keeps a gate's flag a bool whatever is
// linked into it. Objects, lists and the remaining kinds are stored as they come. The result is
// true in every case.
bool GraphTable::WriteVariable(Variable& variable, const Variant& value) {
  switch (variable.kind) {
    case Variant::Kind::kBool:
      variable.value = value.AsBool();
      break;
    case Variant::Kind::kInt:
      variable.value = value.AsInt();
      break;
    case Variant::Kind::kFloat:
      variable.value = value.AsFloat();
      break;
    case Variant::Kind::kString:
      variable.value = value.AsString();
      break;
    default:
      variable.value = value;
      break;
  }
  return true;
}

void GraphTable::Write(const ValueRef& sink, const Variant& value) {
  switch (sink.kind) {
    case ValueRef::kVariable:
      WriteVariable(variables_[static_cast<size_t>(sink.index)], value);
      break;
    case ValueRef::kBinding:
      // A value that is not a GameObject, a component or none for example, fails the cast and
      // clears the binding.
      bindings_[static_cast<size_t>(sink.index)].object->Set(
          dynamic_cast<GameObject*>(value.AsObject()));
      break;
    case ValueRef::kProperty: {
      const Property& property = properties_[static_cast<size_t>(sink.index)];
      GameObject* object = property.binding >= 0
                               ? bindings_[static_cast<size_t>(property.binding)].object->Get()
                               : nullptr;
      // Without an object the write is dropped silently. A property that has no binding can
      // therefore be read but not written.
      if (property.set && object != nullptr) property.set(object, value);
      break;
    }
    default:
      break;
  }
}

// The order matters: the re-entry guard, then the gate, then arguments into sinks, then the
// targets, which can thus already read the new argument values.
void GraphTable::RunRoute(int route, Object* sender, const std::vector<Variant>& args) {
  (void)sender;
  Route& r = routes_[static_cast<size_t>(route)];
  if (r.no_reentry) {
    if (r.running) {
      ScriptRuntime::Log(Str("Graph '", graph_.GraphName(), "': '", r.label,
                             "' raised again while its handler runs; dropped"),
                         ScriptRuntime::kWarning);
      // This return comes before the guard object below exists, so the dropped raise does not
      // clear the flag of the run still in progress.
      return;
    }
    r.running = true;
  }
  // Clears the flag however the run ends: at the end, at a closed gate or by an exception. Without
  // it, one failed chain would block the route for good.
  struct Done {
    Route& r;
    ~Done() { r.running = false; }
  } done{r};
  if (r.gate >= 0) {
    Variable& armed = variables_[static_cast<size_t>(r.gate)];
    // The gate lets one raise through for each arming. With the flag true, the first raise clears
    // it and runs; a second does nothing until something sets the flag again. Clearing comes
    // before the targets, so that a chain can arm its own gate anew.
    if (!armed.value.AsBool()) return;
    armed.value = false;
  }
  // A raise with fewer arguments than linked is no error: the sinks of the missing ones keep their
  // values.
  for (const auto& [arg, sink] : r.arg_links)
    if (arg >= 0 && arg < static_cast<int>(args.size()))
      Write(sink, args[static_cast<size_t>(arg)]);
  for (const Target& target : r.targets) RunTarget(target);
}

// Runs the target's whole chain before returning, so the first target's chain is finished when the
// second begins.
void GraphTable::RunTarget(const Target& target) {
  switch (target.kind) {
    case Target::kInput:
      RunInput(target.index, target.sub);
      break;
    case Target::kExternalOutput: {
      Event<EventArgs>& event = *outputs_[static_cast<size_t>(target.index)].event;
      // Raised only with someone to hear it.
      if (event.HasHandlers()) event.Invoke(&graph_);
      break;
    }
    case Target::kNestedInput: {
      ScriptGraph* child = nested_[static_cast<size_t>(target.index)].graph;
      GraphTable* table = child->Table();
      if (table == nullptr) break;
      const ExternalInput& input = table->inputs_[static_cast<size_t>(target.sub)];
      // The parameters linked to this input, in its declared order; unlinked ones are none,
      // which reads as the default of whatever type takes them.
      std::vector<Variant> params(input.params.size());
      // With parameters Speed and Door and a link only to Door, params becomes {none, door}. The
      // sources are read here, just before the call. Of two links to one parameter, the later
      // wins.
      for (const NestedFeed& feed : nested_feeds_)
        if (feed.nested == target.index && feed.input == target.sub)
          params[static_cast<size_t>(feed.param)] = Read(feed.source);
      child->RunExternalInput(input.name, params);
      break;
    }
  }
}

// Feeds a list socket link by link: a single value fills one element, a list value (a list
// variable, another node's list) its own elements in turn. Of single values only, the list
// grows to its links and never shrinks; with a list among them it is exactly what was fed.
template <class R>
static void FeedList(GraphTable::Node& node, size_t first, R&& read) {
  // The caller passes the socket's first feed, and the loop collects the others from there on. A
  // list of 3 followed by a single value fills elements 0 to 3, and the socket is cut to 4. Two
  // single values in a list of 5 replace the first two and leave the other three.
  const int socket = node.feeds[first].socket;
  int offset = 0;
  bool spliced = false;
  for (size_t j = first; j < node.feeds.size(); ++j) {
    const GraphTable::Feed& feed = node.feeds[j];
    if (feed.socket != socket) continue;
    // The list pointer below leads into this local value, so it must live through the splicing.
    Variant value = read(feed.source);
    if (const VariantList* list = value.AsList()) {
      spliced = true;
      for (const Variant& element : *list) node.sockets.SetElement(socket, offset++, element);
    } else {
      node.sockets.SetElement(socket, offset++, std::move(value));
    }
  }
  if (!spliced) return;
  if (VariantList* list = node.sockets.At(socket).AsList())
    list->resize(static_cast<size_t>(offset));
}

// A relay's first step: every linked socket takes its links' current values.
template <class R>
static void FeedSockets(GraphTable::Node& node, R&& read) {
  // A plain socket with two links ends up with the later one's value. List feeds with element 1
  // and up are skipped, as FeedList took them along with element 0. Sockets without a feed keep
  // what they hold.
  for (size_t i = 0; i < node.feeds.size(); ++i) {
    const GraphTable::Feed& feed = node.feeds[i];
    if (feed.element < 0) {
      node.sockets.At(feed.socket) = read(feed.source);
    } else if (feed.element == 0) {
      // The socket's other links with it.
      FeedList(node, i, read);
    }
  }
}

// The objects a socket holds, components standing for their objects; null elements are left
// out (a binding that found nothing was reported when the graph started).
static void EachHeldObject(const Variant& value, const std::function<void(Object*)>& each) {
  if (const VariantList* list = value.AsList()) {
    for (const Variant& element : *list)
      if (Object* held = element.AsObject(); IsAlive(held)) each(held);
  } else if (Object* held = value.AsObject(); IsAlive(held)) {
    each(held);
  }
}

// "A" or "A or B" for a need of several types.
static std::string NeedText(const std::string& needs) {
  std::string text = needs;
  // The search goes on from the same position, which is enough because the inserted text has no
  // bar: "A|B|C" becomes "A or B or C".
  for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at))
    text.replace(at, 1, " or ");
  return text;
}

// Reports without stopping: the node is called all the same and has to skip the object. This sets
// it apart from node.needs, where an empty socket ends the chain. The message comes with each run
// that finds the object lacking.
void GraphTable::ReportMissingNeeds(const Node& node) const {
  const std::vector<NodeAdapterBase::Socket>& sockets = node.adapter->Sockets();
  for (size_t s = 0; s < sockets.size(); ++s) {
    const NodeAdapterBase::Socket& socket = sockets[s];
    if (socket.needs.empty() || socket.needs_reported_by_node) continue;
    EachHeldObject(node.sockets.At(static_cast<int>(s)), [&](Object* held) {
      auto* component = dynamic_cast<Component*>(held);
      GameObject* object =
          component != nullptr ? component->GetGameObject() : dynamic_cast<GameObject*>(held);
      if (object == nullptr || NodeAdapterBase::FindNeeded(*object, socket.needs) != nullptr)
        return;
      Fail(Str("node '", node.label, "' (", node.adapter->ClassName(), "): '", socket.name,
               "' holds '", object->Name(), "', which has no ", NeedText(socket.needs),
               "; the node does nothing with it"));
    });
  }
}

// A report for the start of a graph. It changes nothing, and the graph runs on with what it has.
void GraphTable::ReportUnfound() const {
  for (const Binding& binding : bindings_) {
    const BoundObject<>& bound = *binding.object;
    // A shared source is looked for again every frame while it is missing.
    if (binding.shared) continue;
    GameObject* object = bound.HeldObject();
    if (object == nullptr) {
      // A binding marked elsewhere may be missing without a word, and so may one that has no name
      // because relays write it.
      if (binding.elsewhere) continue;
      if (bound.BindsScriptMaster())
        Fail(Str("binding '", binding.label, "' finds no script master in its scene"));
      else if (!bound.BindingName().empty())
        Fail(Str("binding '", binding.label, "' finds no object '", bound.BindingName(),
                 "' in its scene; the steps it feeds do nothing"));
      continue;
    }
    if (binding.events == nullptr || binding.heard.empty()) continue;
    for (const NodeAdapterBase::Requirement& need : binding.events->Requirements()) {
      Component* component = need.find != nullptr
                                 ? need.find(object)
                                 : NodeAdapterBase::FindNeeded(*object, need.component);
      // (A list field it needs filled is level data that may come later than the start; the
      // level check reads it in the written scenes.)
      if (component != nullptr) continue;
      Fail(Str("binding '", binding.label, "' hears ", binding.events->ClassName(), " on '",
               object->Name(), "', which has no ", NeedText(need.component),
               "; its events never come"));
    }
  }
  for (const Variable& variable : variables_) {
    const VariantList* elements = variable.value.AsList();
    if (elements == nullptr) continue;
    // Name k belongs to element k of the list, and an empty name means that nothing was looked up
    // there. With the names {"A", "", "C"} and only the first element found, just "C" is reported.
    for (size_t k = 0; k < variable.looked_up.size(); ++k) {
      if (variable.looked_up[k].empty()) continue;
      if (k < elements->size() && IsAlive((*elements)[k].AsObject())) continue;
      Fail(Str("list '", variable.label, "' finds no object '", variable.looked_up[k],
               "' in its scene; the steps it feeds do nothing with it"));
    }
  }
}

void GraphTable::RunInput(int index, int input) { RunInputAt(index, input, true); }

// Runs one input from start to end: feed the sockets, check the needs, call the node, write its
// values, mark it driven, follow its outputs. A caller that passes false for follow_outputs gets
// everything but the last step.
void GraphTable::RunInputAt(int index, int input, bool follow_outputs) {
  Node& node = nodes_[static_cast<size_t>(index)];
  if (node.object == nullptr) {
    Fail(Str("node '", node.label, "' does not exist; the chain ends there"));
    return;
  }
  // Must come before the needs are checked, since a needed socket is often filled only by its
  // link.
  FeedSockets(node, [this](const ValueRef& source) { return Read(source); });
  const NodeAdapterBase& adapter = *node.adapter;
  for (int need : node.needs) {
    if (node.sockets.Object(need) != nullptr) continue;
    Fail(Str("step '", node.label, "' (", adapter.ClassName(), ") needs '",
             adapter.Sockets()[static_cast<size_t>(need)].name,
             "', which is missing; the chain ends here"));
    return;
  }
  ReportMissingNeeds(node);
  bool go_on = false;
  {
    // The inner block ends the scope right after the call, so that the nodes run through the
    // outputs are not logged as part of this step.
    ScriptRuntime::StepScope running(node.object);
    go_on = adapter.Inputs()[static_cast<size_t>(input)].call(*node.object, node.sockets);
  }
  // An input that returns false ends the chain here: no value is written, the node is not marked
  // as driven, and no output is followed.
  if (!go_on) return;
  // Values are written before the outputs run, so the next nodes read the new ones. The getter is
  // called once per linked value, and its sinks all receive that same result.
  for (size_t v = 0; v < node.value_links.size(); ++v) {
    if (node.value_links[v].empty()) continue;
    Variant value = adapter.Values()[v].get(*node.object);
    for (const ValueRef& sink : node.value_links[v]) Write(sink, value);
  }
  // From now on AdvanceFrame advances the node each frame, until its Advance returns false.
  if (adapter.FrameKind() == NodeFrameKind::kDriven) node.driven = true;
  if (follow_outputs) FollowOutputs(node);
}

// True means that the node and its input exist, not that the run succeeded; a failure inside it is
// logged by Guarded.
bool GraphTable::RunInput(const std::string& label, const std::string& input) {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].label != label) continue;
    int index = nodes_[i].adapter->FindInput(input);
    if (index < 0) return false;
    Guarded(graph_, "input", label, [&] { RunInput(static_cast<int>(i), index); });
    return true;
  }
  return false;
}

// Like RunInput by label, but the outputs are not followed. Value links are still written, and a
// driven node is still marked as driven.
bool GraphTable::RunInputAgain(const std::string& label, const std::string& input) {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].label != label) continue;
    int index = nodes_[i].adapter->FindInput(input);
    if (index < 0) return false;
    Guarded(graph_, "input", label, [&] { RunInputAt(static_cast<int>(i), index, false); });
    return true;
  }
  return false;
}

void GraphTable::FollowOutputs(Node& node) {
  // Every linked flag is read before any chain runs: a chain may change the node.
  uint64_t set = 0;
  // Bit k of the mask stands for linked_outputs[k], not for output k, and 64 bits limit a node to
  // its first 64 linked outputs. With linked_outputs {1, 3} and only output 3 set, the mask is 2
  // and just the targets of output 3 run.
  const size_t count = std::min<size_t>(node.linked_outputs.size(), 64);
  for (size_t k = 0; k < count; ++k) {
    int output = node.linked_outputs[k];
    if (node.adapter->Outputs()[static_cast<size_t>(output)].get(*node.object)) set |= 1ull << k;
  }
  for (size_t k = 0; k < count; ++k) {
    if ((set & (1ull << k)) == 0) continue;
    for (const Target& target : node.output_links[static_cast<size_t>(node.linked_outputs[k])])
      RunTarget(target);
  }
}

void GraphTable::AdvanceFrame() {
  for (const FrameStep& step : frame_steps_) {
    if (step.kind == FrameStep::kNested) {
      // Goes through the child's own OnUpdate, so the child decides what its frame does.
      nested_[static_cast<size_t>(step.index)].graph->OnUpdate();
      continue;
    }
    Node& node = nodes_[static_cast<size_t>(step.index)];
    if (node.object == nullptr) continue;
    if (step.kind == FrameStep::kPolled) {
      // A polled node advances in each frame and its result is ignored; what it has to say comes
      // through its events or values.
      Guarded(graph_, "update of", node.label, [&] { node.adapter->Advance(*node.object); });
    } else if (node.driven) {
      // Runs only after an input has marked the node as driven. An exception before Advance
      // returns leaves the mark set, so the node is tried again in the next frame.
      Guarded(graph_, "driven check of", node.label, [&] {
        // Such a node sees its linked sockets change while it runs; others keep the values from
        // their last input.
        if (node.adapter->RefreshesWhenDriven()) {
          FeedSockets(node, [this](const ValueRef& source) { return Read(source); });
          node.adapter->Refresh(*node.object, node.sockets);
        }
        node.driven = node.adapter->Advance(*node.object);
        // While the node still runs, the outputs that are set are followed in each frame. In the
        // frame where Advance returns false, none are.
        if (node.driven) FollowOutputs(node);
      });
    }
  }
}

// Returns whether the graph has such an input. In a torn down scene that is still true, although
// nothing runs, so a caller does not take the input for unknown.
bool GraphTable::RunExternalInput(const std::string& name, const std::vector<Variant>& params) {
  for (const ExternalInput& input : inputs_) {
    if (input.name != name && input.label != name) continue;
    if (InTornDownScene(input.name)) return true;
    Guarded(graph_, "external input", input.name, [&] {
      // The linked steps run before the entry function. If one of them throws, the entry is not
      // called.
      RunRoute(input.route, &graph_, params);
      if (input.entry) input.entry(params);
    });
    return true;
  }
  return false;
}

Event<EventArgs>* GraphTable::FindExternalOutput(const std::string& name) {
  for (ExternalOutput& output : outputs_)
    if (output.name == name || output.label == name) return output.event;
  return nullptr;
}

GraphTable::Variable* GraphTable::FindVariable(const std::string& name) {
  // The test for an empty exposed name keeps a search for "" from matching the first variable that
  // is not exposed.
  for (Variable& variable : variables_)
    if (variable.label == name || (!variable.exposed.empty() && variable.exposed == name))
      return &variable;
  return nullptr;
}

GraphTable::Binding* GraphTable::FindBinding(const std::string& label) {
  for (Binding& binding : bindings_)
    if (binding.label == label) return &binding;
  return nullptr;
}

// Null has two meanings here: no such label, or a declared node that could not be made.
GraphLogic* GraphTable::FindNode(const std::string& label) const {
  for (const Node& node : nodes_)
    if (node.label == label) return node.object;
  for (const Nested& nested : nested_)
    if (nested.label == label) return nested.graph;
  return nullptr;
}

bool GraphTable::IsDriven(const std::string& label) const {
  for (const Node& node : nodes_)
    if (node.label == label) return node.driven;
  return false;
}

// Lists the starting points other than events of nodes and bindings. A nested graph adds its
// outputs only once it has a table.
std::vector<std::string> GraphTable::ChainSources() const {
  std::vector<std::string> sources;
  for (const ExternalInput& input : inputs_) sources.push_back(input.label);
  for (const Nested& nested : nested_) {
    GraphTable* inner = nested.graph != nullptr ? nested.graph->Table() : nullptr;
    if (inner == nullptr) continue;
    for (const ExternalOutput& output : inner->outputs_)
      sources.push_back(Str(nested.label, ".", output.name));
  }
  return sources;
}

// Lists control links only; values fed or written are left out. The answer comes from resolved
// targets, so a refused link does not appear, and an unknown or unlinked source gives an empty
// list.
std::vector<std::string> GraphTable::LinksFrom(const std::string& from) const {
  std::string label, socket;
  Split(from, label, socket);
  const std::vector<Target>* targets = nullptr;
  auto route_named = [this](const std::string& route_label) -> const std::vector<Target>* {
    for (const Route& route : routes_)
      if (route.label == route_label) return &route.targets;
    return nullptr;
  };
  LabelRef ref = FindLabel(label);
  if (ref.kind == LabelRef::kNode) {
    const Node& node = nodes_[static_cast<size_t>(ref.index)];
    if (int output = node.adapter->FindOutput(socket); output >= 0) {
      targets = &node.output_links[static_cast<size_t>(output)];
    } else if (int event = node.adapter->FindEvent(socket); event >= 0) {
      targets = route_named(Str(label, ".", node.adapter->Events()[event].name));
    }
  } else if (ref.kind == LabelRef::kBinding) {
    const Binding& binding = bindings_[static_cast<size_t>(ref.index)];
    if (binding.events != nullptr) {
      if (int event = binding.events->FindEvent(socket); event >= 0)
        targets = route_named(Str(label, ".", binding.events->Events()[event].name));
    }
  } else if (ref.kind == LabelRef::kNested) {
    targets = route_named(from);
  } else if (ref.kind == LabelRef::kInput && socket.empty()) {
    targets = &routes_[static_cast<size_t>(inputs_[static_cast<size_t>(ref.index)].route)].targets;
  }
  std::vector<std::string> out;
  if (targets == nullptr) return out;
  for (const Target& target : *targets) {
    switch (target.kind) {
      case Target::kInput: {
        const Node& node = nodes_[static_cast<size_t>(target.index)];
        out.push_back(
            Str(node.label, ".", node.adapter->Inputs()[static_cast<size_t>(target.sub)].name));
        break;
      }
      case Target::kExternalOutput:
        out.push_back(outputs_[static_cast<size_t>(target.index)].label);
        break;
      case Target::kNestedInput: {
        const Nested& nested = nested_[static_cast<size_t>(target.index)];
        out.push_back(Str(nested.label, ".",
                          nested.graph->Table()->inputs_[static_cast<size_t>(target.sub)].name));
        break;
      }
    }
  }
  return out;
}

std::string GraphTable::Describe() const {
  std::string out = Str("graph ", graph_.GraphName(), "\n");
  // The map sorts by class name, so the text does not depend on the order in which classes were
  // first used; within a class the labels keep theirs.
  std::map<std::string, std::vector<std::string>> by_class;
  for (const Node& node : nodes_) by_class[node.adapter->ClassName()].push_back(node.label);
  out += Str("nodes ", nodes_.size(), "\n");
  for (const auto& [name, labels] : by_class) {
    out += Str("  ", name, " x", labels.size(), ":");
    for (const std::string& label : labels) out += " " + label;
    out += "\n";
  }
  int scene_events = 0, shared_events = 0, node_events = 0;
  out += Str("bindings ", bindings_.size(), "\n");
  for (const Binding& binding : bindings_) {
    const BoundObject<>& object = *binding.object;
    out += Str("  ", binding.label, " ");
    if (object.BindsScriptMaster()) {
      out += "<script master>";
    } else if (object.BindingName().empty()) {
      out += "<written by relays>";
    } else {
      out += Str("\"", object.BindingName(), "\"");
    }
    if (binding.shared) out += " shared";
    if (binding.elsewhere) out += " elsewhere";
    if (!binding.kind.empty()) out += Str(" kind ", binding.kind);
    if (binding.events != nullptr) {
      out += Str(" events ", binding.events->ClassName(), " (");
      for (size_t h = 0; h < binding.heard.size(); ++h)
        out += Str(h == 0 ? "" : ", ",
                   binding.events->Events()[static_cast<size_t>(binding.heard[h])].name);
      out += ")";
      int count = static_cast<int>(binding.heard.size());
      (binding.shared ? shared_events : scene_events) += count;
    }
    out += "\n";
  }
  out += Str("variables ", variables_.size(), "\n");
  for (const Variable& variable : variables_) {
    out += Str("  ", variable.label, " ", KindName(variable.kind), " ", variable.value.ToString());
    if (!variable.exposed.empty()) out += Str(" exposed ", variable.exposed);
    if (!variable.looked_up.empty()) {
      out += " looked up";
      for (size_t k = 0; k < variable.looked_up.size(); ++k)
        out += Str(k == 0 ? " " : ", ", "\"", variable.looked_up[k], "\"");
    }
    out += "\n";
  }
  if (!properties_.empty()) {
    out += Str("properties ", properties_.size(), "\n");
    for (const Property& property : properties_)
      out += Str("  ", property.label, " on ",
                 property.binding >= 0 ? bindings_[static_cast<size_t>(property.binding)].label
                                       : std::string("?"),
                 "\n");
  }
  // Counts declared events, whether or not a link uses them, since HookEvents subscribes to
  // unlinked ones as well.
  for (const Node& node : nodes_) node_events += static_cast<int>(node.adapter->Events().size());
  out += Str("nested ", nested_.size(), "\n");
  for (const Nested& nested : nested_) {
    out += Str("  ", nested.label, " ", nested.graph->GraphName(), "\n");
    if (GraphTable* table = nested.graph->Table())
      node_events += static_cast<int>(table->outputs_.size());
  }
  for (const ExternalInput& input : inputs_)
    out += Str("external input ", input.label, " \"", input.name, "\"\n");
  for (const ExternalOutput& output : outputs_)
    out += Str("external output ", output.label, " \"", output.name, "\"\n");
  // The number of links declared, including those that Resolve refused.
  out += Str("links ", links_.size(), "\n");
  for (const auto& [trigger, flag] : gates_) out += Str("gate ", trigger, " armed by ", flag, "\n");
  for (const std::string& trigger : no_reentry_) out += Str("no re-entry ", trigger, "\n");
  // What each frame advances, in order (resolved graphs only).
  if (resolved_) {
    out += "per frame:";
    // A star marks a driven node, which advances only while it is running.
    for (const FrameStep& step : frame_steps_) {
      const std::string& label = step.kind == FrameStep::kNested
                                     ? nested_[static_cast<size_t>(step.index)].label
                                     : nodes_[static_cast<size_t>(step.index)].label;
      out += Str(" ", label, step.kind == FrameStep::kDriven ? "*" : "");
    }
    out += "\n";
  }
  out += Str("subscriptions: node events ", node_events, ", scene events ", scene_events,
             ", shared events ", shared_events, "\n");
  return out;
}

}  // namespace engine
