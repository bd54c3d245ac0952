#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/vscript/BoundObject.h"
#include "engine/vscript/DrivenNode.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/GraphSubscriptions.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/MethodStepNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// Base of graph logic classes. A graph declares its pieces in its constructor, in its own
// orders, and writes only handlers and relays; this base runs the lifecycle all graphs share:
//
//   OnAwake    nodes' OnAwake, then the node-event handlers are added
//   OnStart    HookUpScene, registered, nodes' OnStart
//   OnEnable   ResyncScene, registered, "Graph Events" enable, nodes' OnEnable
//   OnDisable  "Graph Events" disable, nodes' OnDisable, UnsubscribeScene, not registered
//   OnUpdate   SubscribeSharedEvents, nodes' OnUpdate, then every running driven node advances
//   OnDestroy  "Graph Events" destroy, nodes' OnDestroy, then the node-event handlers go
//
// "Nodes" are the node objects and nested graphs given to AddNode or declared, in node order;
// SetOwner passes the owner on in the same order.
//
// A graph is best declared as data (see GraphTable for the link syntax):
//
//   Lever() {
//     Var("V001", false).Expose("leverPulled");
//     Bind("O001", "Lever").Events<PuzzleItemSolvedEvent>();
//     Node<WaitNode>("N001").Set("Duration", 2.0f);
//     Node<SetBoolNode>("N002");
//     Link("O001.OnSolved", "N001.In");
//     Link("N001.After Delay", "N002.Set True");
//     Link("N002.Target", "V001");
//   }
//
// Its relays follow one contract: linked values are copied in (a binding after its
// change-detected copy; list sockets grow, never shrink), the input runs, value outputs are
// copied out, a driven node is marked running, then every linked output flag is read and the
// set ones are followed in socket order, each link's chain to its end before the next. Per
// frame: polled nodes and nested graphs in declaration order, then running driven nodes (each
// flag read at its turn), unless the graph gives its own order. An exception inside a chain is
// logged and ends that chain only; the raiser goes on.
class ScriptGraph : public GraphLogic {
 public:
  ScriptGraph();
  ~ScriptGraph() override;

  // The graph's class name, for log lines.
  std::string GraphName() const;

  // The named-object lookup of every graph that was not given one (the game controller's).
  // Without either, GameObject::Find.
  static void SetDefaultNameLookup(NameLookup lookup);
  // This graph's lookup, passed on to its nested graphs.
  void SetNameLookup(NameLookup lookup);
  GameObject* FindNamed(const std::string& name) const;

  // True while the graph's scene subscriptions are in force; while false every lookup and every
  // change-detected copy is done unconditionally.
  bool IsRegistered() const { return registered_; }

  // First start: shared events, then each binding is looked up and resynced.
  virtual void HookUpScene();
  // The same without name lookups.
  virtual void ResyncScene();
  // Shared event sources that are missing (or all of them while not registered) are found again
  // and subscribed.
  virtual void SubscribeSharedEvents();
  // Removes every scene and shared subscription; variables keep their values.
  virtual void UnsubscribeScene();

  void SetOwner(GameObject* owner) override;
  void OnAwake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void RegisterType(TypeBuilder<ScriptGraph>& t) { t.Base<GraphLogic>(); }

  // The declaration, or null for a graph written only by hand.
  GraphTable* Table() const { return table_.get(); }
  GraphTable& EnsureTable();
  // Runs the chain of an external input (parameters in declared order); false (logged) when
  // the graph has no such input.
  bool RunExternalInput(const std::string& name, const std::vector<Variant>& params = {});
  // The event of an external output; null when there is none.
  Event<EventArgs>* ExternalOutputEvent(const std::string& name);
  // Node objects by label, for tests and tools.
  template <class N>
  N* NodeAs(const std::string& label) const {
    return table_ ? dynamic_cast<N*>(table_->FindNode(label)) : nullptr;
  }
  // A variable by label or exposed name; null when there is none.
  const Variant* VariableValue(const std::string& name) const;
  bool SetVariableValue(const std::string& name, const Variant& value);
  // Nodes by class, bindings, variables, links and subscriptions; declared graphs only.
  std::string DescribeStructure();

  // Handles returned by the declarations.
  class VariableDecl {
   public:
    VariableDecl(GraphTable& table, int index) : table_(table), index_(index) {}
    // Exposed on the component (and kept by a state saver placed beside it).
    VariableDecl& Expose(std::string name);
    // The component kind of a bound list's objects (for skeleton scenes).
    VariableDecl& Kind(std::string kind);

   private:
    GraphTable& table_;
    int index_;
  };
  class BindingDecl {
   public:
    BindingDecl(GraphTable& table, int index) : table_(table), index_(index) {}
    // The graph hears every event of C on the bound object, in C's event order; an event
    // component is added when missing, a game component never is.
    template <class C>
    BindingDecl& Events() {
      return Hear(AdapterFor<C>(), nullptr);
    }
    // Only the events named (found as a link finds them), still in C's event order; a name C
    // does not raise is logged and left out.
    template <class C>
    BindingDecl& Events(std::initializer_list<std::string_view> only) {
      return Hear(AdapterFor<C>(), &only);
    }
    // The component kind the object carries (for skeleton scenes).
    BindingDecl& Kind(std::string kind);
    // A further component kind of the same object: an object one step hears and another
    // shows or hides carries both.
    BindingDecl& AlsoKind(std::string kind);
    // The parent object's name (for skeleton scenes).
    BindingDecl& Parent(std::string parent);
    // The object belongs to another scene, which the graph also reaches by that scene's name:
    // it is found only while that scene is loaded. A start that finds nothing is no fault, and
    // a skeleton scene makes no object for it.
    BindingDecl& InAnotherScene();

   private:
    GraphTable::Binding& Get();
    BindingDecl& Hear(const NodeAdapterBase& adapter,
                      const std::initializer_list<std::string_view>* only);
    GraphTable& table_;
    int index_;
  };
  class NodeDecl {
   public:
    NodeDecl(GraphTable& table, int index) : table_(table), index_(index) {}
    // A constant socket value.
    NodeDecl& Set(const std::string& socket, Variant value);
    // An object socket the node cannot do without in this graph: when it is empty as an input
    // runs, an error names the graph and the step and only that chain ends (as a method step
    // on a missing object does).
    NodeDecl& Needs(const std::string& socket);

   private:
    GraphTable& table_;
    int index_;
  };

 protected:
  // Declarations, called from the graph's constructor, in the Part's orders.
  VariableDecl Var(std::string label, Variant initial);
  // A binding looked up by literal name at Start.
  BindingDecl Bind(std::string label, std::string object_name);
  // A binding to the scene's script master, looked up at Start like a named one.
  BindingDecl Bind(std::string label, BindToScriptMaster);
  // A list variable of scene objects, one element per name, fixed in size. At Start, at its
  // place among the bindings, each element that is none (or every one while the graph is not
  // registered) is looked up by its name; re-hooks leave it alone. It keeps no previous
  // copies and hears no events; linked into a list socket it gives its elements in turn.
  VariableDecl BindList(std::string label, std::vector<std::string> names);
  // A binding that only relays write (an object a node found, the current face).
  BindingDecl BindUnnamed(std::string label);
  // A shared event source, looked up again every frame while missing: the script master, or an
  // object by name.
  BindingDecl BindShared(std::string label, BindToScriptMaster);
  BindingDecl BindShared(std::string label, std::string object_name);
  // Where the shared-event pass stands among the bindings declared so far (default: first).
  void SharedEventsHere() { shared_pass_at_ = static_cast<int>(bindings_.size()); }
  template <class N>
  NodeDecl Node(std::string label) {
    const NodeAdapterBase& adapter = AdapterFor<N>();
    std::unique_ptr<GraphLogic> node = adapter.Create();
    GraphLogic* object = node.get();
    int index = EnsureTable().AddNode(std::move(label), adapter, std::move(node));
    AddManaged(object, nullptr);
    return NodeDecl(*table_, index);
  }
  // A method step: calls `call` on the binding's C. A missing component skips the call (the
  // result keeps its last value) and the chain goes on; a missing object logs an error and ends
  // only that chain. Outputs "Out" and "Result"; arguments are sockets declared with Set.
  template <class C, class F>
  NodeDecl Method(std::string label, const std::string& binding, F call) {
    auto step = std::make_unique<MethodStepNode>(
        [this] { return GraphName(); }, label, FindBindingObject(binding), binding, &BoundObjectBase::FindComponent<C>,
        [call](Component& c, const SocketValues& s) -> Variant {
          if constexpr (std::is_void_v<decltype(call(static_cast<C&>(c), s))>) {
            call(static_cast<C&>(c), s);
            return Variant();
          } else {
            return Variant(call(static_cast<C&>(c), s));
          }
        });
    step->SetSkipsMissingObject(method_skips_missing_object_);
    step->SetComponentName(ShortClassName(typeid(C)));
    step->SetRegisteredFlag(&registered_);
    GraphLogic* object = step.get();
    int index =
        EnsureTable().AddNode(std::move(label), AdapterFor<MethodStepNode>(), std::move(step));
    AddManaged(object, nullptr);
    return NodeDecl(*table_, index);
  }
  // Method steps declared after this skip a missing object as they skip a missing component
  // (the level data may leave an object out), instead of ending the chain.
  void MethodsSkipMissingObjects() { method_skips_missing_object_ = true; }
  // The method step's call is one the graph cannot do without: when its object or component
  // is missing, an error names the graph and the step and the chain goes on through the step's
  // "Skipped" output (where the graph puts what stands in for the call).
  void MethodReportsSkips(const std::string& label);
  // A property of the binding's C, read and written as a value ("P001"): a read gives the
  // type's default when the object or the component is missing; a write is skipped then.
  template <class C, class T>
  void Property(std::string label, const std::string& binding, T (C::*get)() const,
                void (C::*set)(T)) {
    GraphTable::Property property;
    property.label = std::move(label);
    property.fallback = Variant(std::remove_cvref_t<T>{});
    property.get = [get](GameObject* object, Variant& out) {
      C* c = object != nullptr ? object->GetComponent<C>() : nullptr;
      if (c == nullptr) return false;
      out = Variant((c->*get)());
      return true;
    };
    if (set != nullptr) {
      property.set = [set](GameObject* object, const Variant& value) {
        if (C* c = object != nullptr ? object->GetComponent<C>() : nullptr)
          (c->*set)(value.Get<std::remove_cvref_t<T>>());
      };
    }
    AddProperty(std::move(property), binding);
  }
  // The same through functions, for a value C keeps in a type of its own (a list of
  // transforms): `get` gives it as a value, `set` takes one; a read without the object or the
  // component gives `fallback`, a write is skipped then.
  template <class C>
  void PropertyFn(std::string label, const std::string& binding, Variant fallback,
                  std::function<Variant(const C&)> get,
                  std::function<void(C&, const Variant&)> set) {
    GraphTable::Property property;
    property.label = std::move(label);
    property.fallback = std::move(fallback);
    property.get = [get = std::move(get)](GameObject* object, Variant& out) {
      C* c = object != nullptr ? object->GetComponent<C>() : nullptr;
      if (c == nullptr || !get) return false;
      out = get(*c);
      return true;
    };
    if (set) {
      property.set = [set = std::move(set)](GameObject* object, const Variant& value) {
        if (C* c = object != nullptr ? object->GetComponent<C>() : nullptr) set(*c, value);
      };
    }
    AddProperty(std::move(property), binding);
  }
  // A graph nested in this one, held by the graph, at its place in node order.
  void Nest(std::string label, ScriptGraph& nested);
  // This graph's external sockets.
  void ExternalInput(std::string label, std::string name, std::vector<std::string> params = {});
  void ExternalOutput(std::string label, std::string name);
  // The same for a graph written by hand: the entry runs with the input's parameters (in
  // declared order), and the output is an event the graph raises itself; a declared host then
  // links them like any nested graph's.
  void ExternalInput(std::string label, std::string name, std::vector<std::string> params,
                     GraphTable::Entry entry);
  void ExternalOutput(std::string label, std::string name, Event<EventArgs>& event);
  void Link(std::string from, std::string to);
  // The trigger ("O002.OnSolved", "N004.Finished") runs its chain only while the bool variable
  // `flag` is true, and clears it as it passes: once for each time the flag is set. An event
  // that finds it false does nothing, and what it carries is not stored.
  void GateOnce(std::string trigger, std::string flag);
  // The trigger's handler does not re-enter itself: a raise while it runs is dropped with a
  // warning naming the graph and the trigger.
  void NoReentry(std::string trigger);
  // The graph's own per-frame order of polled nodes, nested graphs and driven nodes.
  void UpdateOrder(std::vector<std::string> labels);

  // Declarations, called from the graph's constructor. The pieces are members of the graph.
  template <class N>
  N& AddNode(N& node) {
    static_assert(std::is_base_of_v<GraphLogic, N>);
    nodes_.push_back(&node);
    managed_.push_back(false);
    if constexpr (std::is_base_of_v<ScriptGraph, N>) nested_.push_back(&node);
    return node;
  }
  // A variable bound by name (or written by relays) whose handlers follow its object.
  void Bind(BoundObjectBase& variable) { bindings_.push_back(&variable); }
  // A holder of a shared event component, found again whenever it is missing.
  void BindShared(BoundObjectBase& holder) { shared_.push_back(&holder); }
  void Drive(DrivenNode& node) { driven_.push_back(&node); }
  // A handler on an event of a node or nested graph, added in OnAwake.
  template <class Args, class G>
  void OnNodeEvent(Event<Args>& event, G* graph, void (G::*handler)(Object*, const Args&)) {
    node_events_.Declare(event, graph, handler);
  }

 private:
  friend class GraphTable;
  void AddManaged(GraphLogic* node, ScriptGraph* nested);
  BoundObjectBase* FindBindingObject(const std::string& label);
  void AddProperty(GraphTable::Property property, const std::string& binding);
  void RaiseGraphEvents(int which);
  void ListHandUpdated();
  void LookUpLists(size_t at);

  std::vector<GraphLogic*> nodes_;
  std::vector<bool> managed_;  // declared pieces: the table advances them, not OnUpdate
  std::vector<GraphLogic*> hand_updated_;
  bool hand_updated_listed_ = false;
  std::vector<ScriptGraph*> nested_;
  std::vector<BoundObjectBase*> bindings_;
  std::vector<BoundObjectBase*> shared_;
  // Bound lists: the variable, and how many bindings come before it.
  std::vector<std::pair<int, size_t>> lists_;
  std::vector<DrivenNode*> driven_;
  GraphSubscriptions node_events_;
  NameLookup lookup_;
  NameLookup find_;  // FindNamed, made once for the binding passes
  std::unique_ptr<GraphTable> table_;
  int shared_pass_at_ = 0;
  bool method_skips_missing_object_ = false;
  bool registered_ = false;
};

}  // namespace engine
