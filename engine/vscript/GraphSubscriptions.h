#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

// Handlers of a graph on events that do not move: its nodes' output events and its nested
// graphs' external outputs. Declared once (constructor), added as a group (Awake) and removed
// as a group (OnDestroy). Adding again first removes, so a handler is never subscribed twice.
class GraphSubscriptions {
 public:
  GraphSubscriptions() = default;
  GraphSubscriptions(const GraphSubscriptions&) = delete;
  GraphSubscriptions& operator=(const GraphSubscriptions&) = delete;
  ~GraphSubscriptions();

  // The event must outlive this list (a node the graph owns).
  template <class Args, class G>
  void Declare(Event<Args>& event, G* graph, void (G::*handler)(Object*, const Args&)) {
    Event<Args>* target = &event;
    hooks_.push_back({[target, graph, handler] { return target->Add(graph, handler); }, {}});
  }

  // A handler added by `add`, which must stay valid as long as this list.
  void Declare(std::function<Subscription()> add) { hooks_.push_back({std::move(add), {}}); }

  void Subscribe();
  void Unsubscribe();
  bool IsSubscribed() const { return subscribed_; }
  int DeclaredCount() const { return static_cast<int>(hooks_.size()); }

 private:
  struct Hook {
    std::function<Subscription()> add;
    Subscription active;
  };
  std::vector<Hook> hooks_;
  bool subscribed_ = false;
};

}  // namespace engine
