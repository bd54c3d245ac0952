#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Compare GameObjects": without tag or name comparison, Same when A and B
// are the same object or both none; comparing by tag and/or name, Same when both exist and the
// chosen tags and names match. Report Null writes a warning for each input that is none.
class CompareGameObjectsNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Compare GameObjects";
  void In(GameObject* a, GameObject* b, bool by_tag, bool by_name, bool report_null);
  bool Same() const { return same_; }
  bool Different() const { return !same_; }

  static void DescribeSockets(NodeAdapter<CompareGameObjectsNode>& a);
  static void RegisterType(TypeBuilder<CompareGameObjectsNode>& t) { t.Base<GraphLogic>(); }

 private:
  bool same_ = false;
};

}  // namespace engine
