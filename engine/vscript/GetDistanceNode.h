#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Get Distance": the distance between the world positions of A and B; 0 when
// either is missing.
class GetDistanceNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Get Distance";
  void In(GameObject* a, GameObject* b);
  float Distance() const { return distance_; }
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<GetDistanceNode>& a);
  static void RegisterType(TypeBuilder<GetDistanceNode>& t) { t.Base<GraphLogic>(); }

 private:
  float distance_ = 0.0f;
};

}  // namespace engine
