#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Get Position and Rotation": the target's world position and rotation, or
// its local ones with Get Local; zero for a missing target.
class GetPositionAndRotationNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Get Position and Rotation";
  void In(GameObject* target, bool local);
  const Vector3& Position() const { return position_; }
  const Vector3& Rotation() const { return rotation_; }
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<GetPositionAndRotationNode>& a);
  static void RegisterType(TypeBuilder<GetPositionAndRotationNode>& t) { t.Base<GraphLogic>(); }

 private:
  Vector3 position_;
  Vector3 rotation_;  // Euler angles in degrees
};

}  // namespace engine
