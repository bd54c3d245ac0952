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
// (Destroyed is set on that update); the update after that reports the node done. While it
// counts, the graph hands it its Target links again before each update (Retarget), so the
// objects destroyed are those the linked variables hold when the delay runs out. Out means the
// input was taken: set by In, cleared by the next update, so it never continues a chain from
// the graph's updates.
class DestroyNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Destroy";

  void In(const std::vector<GameObject*>& targets, float delay);
  // The targets, read again while the delay runs; ignored once it has run out.
  void Retarget(const std::vector<GameObject*>& targets);
  bool Update();
  bool Out() const { return immediate_; }
  bool Destroyed() const { return destroyed_; }

  static void DescribeSockets(NodeAdapter<DestroyNode>& a);
  static void RegisterType(TypeBuilder<DestroyNode>& t) { t.Base<GraphLogic>(); }

 private:
  std::vector<Ref<GameObject>> targets_;
  float remaining_ = 0.0f;
  bool pending_ = false;
  bool destroyed_ = false;
  bool immediate_ = false;
};

}  // namespace engine
