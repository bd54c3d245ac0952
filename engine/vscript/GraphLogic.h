#pragma once

#include <string>
#include <utility>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

class ScriptGraph;

// Base of graph logic objects and of the script nodes they hold. A graph gives every node and
// nested graph its owner, and passes on the lifecycle its component receives, so a node that
// holds something for its owner (an input block) can let go when the owner is disabled.
//
// The hooks carry an On prefix so that they never collide with a node's own inputs and drives
// (a delay node's Update returns whether it still runs).
class GraphLogic : public Object {
 public:
  GraphLogic();
  ~GraphLogic() override;

  // The object the graph runs on; null until set, and once that object is destroyed.
  GameObject* Owner() const { return owner_.Get(); }
  virtual void SetOwner(GameObject* owner);

  // "Graph 'G': node 'N'" for the log lines of a node a graph declared; "Node" otherwise.
  std::string Placement() const;
  // Set by the graph that declares the node.
  void SetPlacement(const ScriptGraph* graph, std::string label) {
    placed_in_ = graph;
    label_ = std::move(label);
  }

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnUpdate() {}
  virtual void OnDestroy() {}

  static void RegisterType(TypeBuilder<GraphLogic>& t) {}

 private:
  Ref<GameObject> owner_;
  // The declaring graph owns the node, so it outlives it.
  const ScriptGraph* placed_in_ = nullptr;
  std::string label_;
};

}  // namespace engine
