#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Get GameObject By Name": the scene object of that name (or path), or none.
// Found and Not Found tell which.
class GetGameObjectByNameNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Get GameObject By Name";
  void In(const std::string& name);
  GameObject* Result() const { return found_.Get(); }
  bool Out() const { return true; }
  bool Found() const { return found_.Get() != nullptr; }
  bool NotFound() const { return found_.Get() == nullptr; }

  static void DescribeSockets(NodeAdapter<GetGameObjectByNameNode>& a);
  static void RegisterType(TypeBuilder<GetGameObjectByNameNode>& t) { t.Base<GraphLogic>(); }

 private:
  Ref<GameObject> found_;
};

}  // namespace engine
