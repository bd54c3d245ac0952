#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/vscript/BoundObject.h"
#include "engine/vscript/DrivenNode.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/GraphSubscriptions.h"

namespace engine {

// Base of graph logic classes. A graph declares its pieces in its constructor, in its own
// orders, and writes only handlers and relays; this base runs the lifecycle all graphs share:
//
//   OnAwake    nodes' OnAwake, then the node-event handlers are added
//   OnStart    HookUpScene, registered, nodes' OnStart
//   OnEnable   ResyncScene, registered, nodes' OnEnable
//   OnDisable  nodes' OnDisable, UnsubscribeScene, not registered
//   OnUpdate   SubscribeSharedEvents, nodes' OnUpdate, then every running driven node advances
//   OnDestroy  nodes' OnDestroy, then the node-event handlers are removed
//
// "Nodes" are the node objects and nested graphs given to AddNode, in node order; SetOwner
// passes the owner on in the same order.
class ScriptGraph : public GraphLogic {
 public:
  ScriptGraph();
  ~ScriptGraph() override;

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

 protected:
  // Declarations, called from the graph's constructor. The pieces are members of the graph.
  template <class N>
  N& AddNode(N& node) {
    static_assert(std::is_base_of_v<GraphLogic, N>);
    nodes_.push_back(&node);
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
  std::vector<GraphLogic*> nodes_;
  std::vector<ScriptGraph*> nested_;
  std::vector<BoundObjectBase*> bindings_;
  std::vector<BoundObjectBase*> shared_;
  std::vector<DrivenNode*> driven_;
  GraphSubscriptions node_events_;
  NameLookup lookup_;
  NameLookup find_;  // FindNamed, made once for the binding passes
  bool registered_ = false;
};

}  // namespace engine
