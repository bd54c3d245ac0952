#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"
#include "engine/scene/Component.h"
#include "engine/vscript/BoundObject.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/SocketValues.h"

namespace engine {

// How a graph advances a node each frame.
enum class NodeFrameKind {
  kNone,
  kPolled,  // every frame, whatever its state (animation and sound players)
  kDriven,  // only while its driven flag is set (delays); the flag takes the update's result
};

// What a graph knows of one node class (or of one event component class): its input sockets
// with their defaults, its input operations, its output flags, its value outputs, its events
// (with the values their arguments carry) and how it is advanced per frame. Declarative graphs
// make every relay and handler from it; one adapter exists per class.
class NodeAdapterBase {
 public:
  // Receives one raise of an event: the sender and the argument values, in the event's order.
  using EventSink = std::function<void(Object* sender, const std::vector<Variant>& args)>;

  struct Socket {
    std::string name;
    Variant initial;
    // The component the node acts on, on each object the socket holds (a registered type
    // name, or several between '|' when any of them does); empty when it takes any object or
    // none.
    std::string needs;
    // The node reports a missing one itself (and stops there); otherwise the graph does.
    bool needs_reported_by_node = false;
  };
  // What an event component needs of the object it is added to before its events can come: a
  // component, and optionally a list field of it that must not be empty.
  struct Requirement {
    std::string component;
    std::string non_empty_field;
    // Finds it on an object; null: by the registered type name `component`.
    BoundObjectBase::ComponentFinder find = nullptr;
    // Only a graph that hears this event needs the field filled; empty: any of its events.
    std::string for_event;
  };
  struct Input {
    std::string name;
    // False ends the chain at this step (an error already logged).
    std::function<bool(GraphLogic& node, SocketValues& sockets)> call;
  };
  struct Output {
    std::string name;
    std::function<bool(const GraphLogic& node)> get;
  };
  struct Value {
    std::string name;
    std::function<Variant(const GraphLogic& node)> get;
  };
  struct EventInfo {
    std::string name;
    std::vector<std::string> args;
    // Adds the sink to this event of `source` (the node, or the component on a bound object).
    std::function<Subscription(Object& source, const Object* owner, EventSink sink)> add;
  };

  explicit NodeAdapterBase(std::string class_name) : class_name_(std::move(class_name)) {}

  const std::string& ClassName() const { return class_name_; }
  const std::string& FriendlyName() const { return friendly_name_; }
  const std::vector<Socket>& Sockets() const { return sockets_; }
  const std::vector<Input>& Inputs() const { return inputs_; }
  const std::vector<Output>& Outputs() const { return outputs_; }
  const std::vector<Value>& Values() const { return values_; }
  const std::vector<EventInfo>& Events() const { return events_; }
  NodeFrameKind FrameKind() const { return frame_kind_; }
  // Advances the node; for a driven node, whether it still runs.
  bool Advance(GraphLogic& node) const { return update_ ? update_(node) : false; }
  // A driven node that reads its linked sockets again at every driven check: the graph feeds
  // their links anew, as a relay does, and hands them to Refresh before the update.
  bool RefreshesWhenDriven() const { return static_cast<bool>(refresh_); }
  void Refresh(GraphLogic& node, const SocketValues& sockets) const {
    if (refresh_) refresh_(node, sockets);
  }
  // Sockets beyond the listed ones may be declared per node (method steps take their
  // arguments so).
  bool OpenSockets() const { return open_sockets_; }
  // What a component's events need of its object: for a component that only raises its own
  // events, the component itself; an event component lists what it reads (empty: nothing).
  std::vector<Requirement> Requirements() const;
  // The first component on the object of a type named in `needs` ("A" or "A|B"); null for none.
  static Component* FindNeeded(const GameObject& object, std::string_view needs);

  // A new node of the class; null for an event component's adapter.
  std::unique_ptr<GraphLogic> Create() const { return create_ ? create_() : nullptr; }
  // The component on an object (added when missing for event components); null for a node's
  // adapter.
  BoundObjectBase::ComponentFinder ComponentFinder() const { return find_component_; }
  // An event component: added by the graph that binds it, never by a scene.
  bool IsEventComponent() const { return event_component_; }

  // Drives a node by names, for tests and developer tools: the default sockets with some set;
  // an input, an output flag or a value output. Unknown names log an error and give nothing.
  SocketValues SocketsWith(
      std::initializer_list<std::pair<std::string, Variant>> values = {}) const;
  bool Call(GraphLogic& node, const std::string& input, SocketValues& sockets) const;
  bool Call(GraphLogic& node, const std::string& input,
            std::initializer_list<std::pair<std::string, Variant>> values = {}) const;
  bool Flag(const GraphLogic& node, const std::string& output) const;
  Variant ValueOf(const GraphLogic& node, const std::string& value) const;

  // Index by name, or -1. A name matches its declared name or an alias of it; failing that,
  // the one name that has the same letters and digits (case, spaces and punctuation aside, and
  // a leading word "On"), so that "ValidItemDropped" finds "Valid Item Dropped" and
  // "SegmentChange" finds "On Segment Change".
  int FindSocket(const std::string& name) const;
  int FindInput(const std::string& name) const;
  int FindOutput(const std::string& name) const;
  int FindValue(const std::string& name) const;
  int FindEvent(const std::string& name) const;
  // The event that carries an argument of that name and the argument's place; false if none.
  bool FindEventArg(const std::string& name, int& event, int& arg) const;
  // Every event that carries an argument of that name, with the argument's place.
  std::vector<std::pair<int, int>> FindEventArgs(const std::string& name) const;
  // Other names under which a socket, input, output, event or argument is found.
  const std::vector<std::pair<std::string, std::string>>& Aliases() const { return aliases_; }
  // Names of one kind (sockets; inputs; outputs, events and values; event arguments) that
  // only the loose match tells apart; empty when every name is found as written.
  std::vector<std::string> AmbiguousNames() const;

 protected:
  template <class N>
  friend class NodeAdapter;
  template <class N>
  friend const NodeAdapterBase& AdapterFor();

  std::string class_name_;
  std::string friendly_name_;
  std::vector<Socket> sockets_;
  std::vector<Input> inputs_;
  std::vector<Output> outputs_;
  std::vector<Value> values_;
  std::vector<EventInfo> events_;
  std::vector<std::pair<std::string, std::string>> aliases_;  // alias, declared name
  std::vector<Requirement> requirements_;
  NodeFrameKind frame_kind_ = NodeFrameKind::kNone;
  std::function<bool(GraphLogic&)> update_;
  std::function<void(GraphLogic&, const SocketValues&)> refresh_;
  std::function<std::unique_ptr<GraphLogic>()> create_;
  BoundObjectBase::ComponentFinder find_component_ = nullptr;
  bool open_sockets_ = false;
  bool event_component_ = false;
};

// Class name without namespaces, for structure dumps and log lines.
std::string ShortClassName(const std::type_info& type);

template <class N>
const NodeAdapterBase& AdapterFor();

// The typed builder a class's DescribeSockets fills:
//
//   static void DescribeSockets(NodeAdapter<WaitNode>& a) {
//     int duration = a.Socket("Duration", 1.0f);
//     a.Input("In", [=](WaitNode& n, const SocketValues& s) { n.In(s.Float(duration)); })
//         .Output("After Delay", &WaitNode::AfterDelay)
//         .Driven([](WaitNode& n) { return n.Update(); });
//   }
template <class N>
class NodeAdapter {
 public:
  explicit NodeAdapter(NodeAdapterBase& base) : base_(base) {}

  // Declares an input socket; its index in SocketValues.
  int Socket(std::string name, Variant initial = Variant()) {
    NodeAdapterBase::Socket socket;
    socket.name = std::move(name);
    socket.initial = std::move(initial);
    base_.sockets_.push_back(std::move(socket));
    return static_cast<int>(base_.sockets_.size()) - 1;
  }
  // The node acts on a `component` of each object the socket holds: the graph that runs it
  // logs an error naming itself, the node and the object when one lacks it (the node then
  // skips that object, as it must), and the level check reads it.
  NodeAdapter& Needs(int socket, std::string component) {
    base_.sockets_[static_cast<size_t>(socket)].needs = std::move(component);
    return *this;
  }
  // The same for a node that reports the missing component itself.
  NodeAdapter& NeedsReportedByNode(int socket, std::string component) {
    Needs(socket, std::move(component));
    base_.sockets_[static_cast<size_t>(socket)].needs_reported_by_node = true;
    return *this;
  }
  // An event component that hears another component of its object: its events come only when
  // the object has `component` (one of several between '|'; the graph checks it as it starts),
  // with a non-empty list field `non_empty_field` when given, for a graph that hears
  // `for_event` (any event when empty; the level check reads the field in the written scenes).
  NodeAdapter& Requires(std::string component, std::string non_empty_field = std::string(),
                        std::string for_event = std::string()) {
    base_.requirements_.push_back(
        {std::move(component), std::move(non_empty_field), nullptr, std::move(for_event)});
    return *this;
  }
  template <class F>
  NodeAdapter& Input(std::string name, F call) {
    base_.inputs_.push_back(
        {std::move(name), [call](GraphLogic& node, SocketValues& sockets) {
           if constexpr (std::is_same_v<decltype(call(Self(node), sockets)), bool>) {
             return call(Self(node), sockets);
           } else {
             call(Self(node), sockets);
             return true;
           }
         }});
    return *this;
  }
  template <class M>
  NodeAdapter& Output(std::string name, bool (M::*getter)() const) {
    static_assert(std::is_base_of_v<M, N>);
    base_.outputs_.push_back(
        {std::move(name), [getter](const GraphLogic& node) { return (Self(node).*getter)(); }});
    return *this;
  }
  template <class F>
  NodeAdapter& OutputFn(std::string name, F get) {
    base_.outputs_.push_back(
        {std::move(name), [get](const GraphLogic& node) -> bool { return get(Self(node)); }});
    return *this;
  }
  template <class F>
  NodeAdapter& Value(std::string name, F get) {
    base_.values_.push_back(
        {std::move(name), [get](const GraphLogic& node) { return Variant(get(Self(node))); }});
    return *this;
  }
  // An event of the class, in the class's event order; `args` names the values a handler may
  // copy out of its argument object.
  template <class Args, class M>
  NodeAdapter& Raises(
      std::string name, ::engine::Event<Args> M::*event,
      std::vector<std::pair<std::string, std::function<Variant(const Args&)>>> args = {}) {
    static_assert(std::is_base_of_v<M, N>);
    NodeAdapterBase::EventInfo info;
    info.name = std::move(name);
    std::vector<std::function<Variant(const Args&)>> getters;
    for (auto& [arg_name, get] : args) {
      info.args.push_back(arg_name);
      getters.push_back(std::move(get));
    }
    info.add = [event, getters](Object& source, const Object* owner,
                                NodeAdapterBase::EventSink sink) {
      return (static_cast<M&>(static_cast<N&>(source)).*event)
          .Add(owner, [getters, sink](Object* sender, const Args& a) {
            std::vector<Variant> values;
            values.reserve(getters.size());
            for (const auto& get : getters) values.push_back(get(a));
            sink(sender, values);
          });
    };
    base_.events_.push_back(std::move(info));
    return *this;
  }
  // Advanced every frame; the result is ignored.
  template <class F>
  NodeAdapter& Polled(F update) {
    base_.frame_kind_ = NodeFrameKind::kPolled;
    base_.update_ = [update](GraphLogic& node) -> bool {
      if constexpr (std::is_void_v<decltype(update(std::declval<N&>()))>) {
        update(Self(node));
        return true;
      } else {
        return static_cast<bool>(update(Self(node)));
      }
    };
    return *this;
  }
  // Advanced while its driven flag is set; the update returns whether it still runs.
  template <class F>
  NodeAdapter& Driven(F update) {
    base_.frame_kind_ = NodeFrameKind::kDriven;
    base_.update_ = [update](GraphLogic& node) -> bool { return update(Self(node)); };
    return *this;
  }
  // Before each driven check, the sockets with their links fed again (see RefreshesWhenDriven).
  template <class F>
  NodeAdapter& RefreshedWhenDriven(F refresh) {
    base_.refresh_ = [refresh](GraphLogic& node, const SocketValues& sockets) {
      refresh(Self(node), sockets);
    };
    return *this;
  }
  NodeAdapter& OpenSockets() {
    base_.open_sockets_ = true;
    return *this;
  }
  // The events of a described base class, after the class's own: a component is heard as its
  // class declares its events first and then those it inherits (a puzzle item's own events,
  // then "On Solved", "On UnSolved" and "LockedTouch").
  template <class B>
  NodeAdapter& InheritsEvents() {
    static_assert(std::is_base_of_v<B, N> && !std::is_same_v<B, N>);
    const NodeAdapterBase& inherited = AdapterFor<B>();
    for (const NodeAdapterBase::EventInfo& event : inherited.Events())
      base_.events_.push_back(event);
    for (const auto& alias : inherited.Aliases()) base_.aliases_.push_back(alias);
    return *this;
  }
  // Another name for a declared socket, input, output, event or argument (a spelling the level
  // data uses).
  NodeAdapter& Alias(std::string alias, std::string name) {
    base_.aliases_.emplace_back(std::move(alias), std::move(name));
    return *this;
  }

 private:
  static N& Self(GraphLogic& node) { return static_cast<N&>(node); }
  static const N& Self(const GraphLogic& node) { return static_cast<const N&>(node); }

  NodeAdapterBase& base_;
};

// Where a class's adapter comes from: its static DescribeSockets, unless a specialisation
// describes a class that cannot carry one. A class does not inherit its base's description.
template <class N>
struct NodeSockets {
  static void Describe(NodeAdapter<N>& adapter) requires requires { N::DescribeSockets(adapter); }
  { N::DescribeSockets(adapter); }
};

// Whether N can be named in a graph declaration.
template <class N>
concept DescribesSockets = requires(NodeAdapter<N>& adapter) {
  NodeSockets<N>::Describe(adapter);
};

namespace detail {
template <class N, class = void>
struct HasFriendlyName : std::false_type {};
template <class N>
struct HasFriendlyName<N, std::void_t<decltype(N::kFriendlyName)>> : std::true_type {};
}  // namespace detail

// The one adapter of N (a node on GraphLogic, or an event source component).
template <class N>
const NodeAdapterBase& AdapterFor() {
  static const NodeAdapterBase adapter = [] {
    NodeAdapterBase base(ShortClassName(typeid(N)));
    if constexpr (detail::HasFriendlyName<N>::value) base.friendly_name_ = N::kFriendlyName;
    NodeAdapter<N> builder(base);
    NodeSockets<N>::Describe(builder);
    if constexpr (std::is_base_of_v<GraphLogic, N>) {
      if constexpr (std::is_default_constructible_v<N> && !std::is_abstract_v<N>)
        base.create_ = [] { return std::unique_ptr<GraphLogic>(std::make_unique<N>()); };
    } else {
      static_assert(std::is_base_of_v<Component, N>, "an adapter is for a node or a component");
      base.find_component_ = &BoundObjectBase::FindOrAddEventComponent<N>;
      base.event_component_ = std::is_base_of_v<GraphEventNode, N>;
    }
    return base;
  }();
  return adapter;
}

// The registry keeps the adapter of every registered class that describes its sockets, so that
// tools and tests can find it by type name.
template <class T>
requires DescribesSockets<T>
void TypeRegistered(TypeInfo& info, T*) { info.SetExtension<NodeAdapterBase>(&AdapterFor<T>()); }
// The adapter of a registered class, or null when it describes no sockets.
inline const NodeAdapterBase* AdapterOf(const TypeInfo& type) {
  return type.Extension<NodeAdapterBase>();
}

}  // namespace engine
