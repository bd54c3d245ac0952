#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Get Components (Vector3)": X, Y and Z of Input Vector3.
class GetComponentsVector3Node : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Get Components (Vector3)";
  void In(const Vector3& value) { value_ = value; }
  float X() const { return value_.x; }
  float Y() const { return value_.y; }
  float Z() const { return value_.z; }
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<GetComponentsVector3Node>& a);
  static void RegisterType(TypeBuilder<GetComponentsVector3Node>& t) { t.Base<GraphLogic>(); }

 private:
  Vector3 value_;
};

}  // namespace engine
