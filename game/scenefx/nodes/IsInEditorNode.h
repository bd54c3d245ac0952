#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Is In Editor" condition: raises In Editor when the game runs inside the editor, and
// nothing on a device.
class IsInEditorNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Is In Editor";
  static constexpr const char* kCategory = "Conditions/Cindral";

  void In();

  engine::Event<engine::EventArgs> InEditor;  // output "In Editor"

  static void DescribeSockets(engine::NodeAdapter<IsInEditorNode>& a);
  static void RegisterType(engine::TypeBuilder<IsInEditorNode>& t);
};

}  // namespace cindral
