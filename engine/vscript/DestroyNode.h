#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Destroy", a driven node: In takes the targets and a delay in seconds of
// scaled time; the graph's updates count it down and destroy the targets that still exist
// (Destroyed is set on that update); the update after that reports the node done.
class DestroyNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Destroy";

  void In(const std::vector<GameObject*>& targets, float delay);
  bool Update();
  bool Out() const { return true; }
  bool Destroyed() const { return destroyed_; }

  static void DescribeSockets(NodeAdapter<DestroyNode>& a);
  static void RegisterType(TypeBuilder<DestroyNode>& t) { t.Base<GraphLogic>(); }

 private:
  std::vector<Ref<GameObject>> targets_;
  float remaining_ = 0.0f;
  bool pending_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
