#pragma once

#include <functional>

namespace engine {

// A node that the graph advances every frame while it runs (a delay), with the continuation
// linked from its completion output. The node's input relay calls Run; the graph's update calls
// Advance: running := the node's update, and when that returned true and the completion flag
// is set, the continuation runs in the same frame.
class DrivenNode {
 public:
  DrivenNode(std::function<bool()> update, std::function<bool()> completed,
             std::function<void()> continuation);

  // For delay-shaped nodes: bool Update() and bool AfterDelay() const. The node must be declared
  // before this member so that it outlives it.
  template <class N, class G>
  DrivenNode(N& node, G* graph, void (G::*after_delay)())
      : DrivenNode([&node] { return node.Update(); }, [&node] { return node.AfterDelay(); },
                   [graph, after_delay] { (graph->*after_delay)(); }) {}

  DrivenNode(const DrivenNode&) = delete;
  DrivenNode& operator=(const DrivenNode&) = delete;

  void Run() { running_ = true; }
  bool IsRunning() const { return running_; }
  void Advance();

 private:
  std::function<bool()> update_;
  std::function<bool()> completed_;
  std::function<void()> continuation_;
  bool running_ = false;
};

}  // namespace engine
