/*
 * Raises InEditor with the node as sender when the application reports the editor and a handler is
 * attached; otherwise the chain ends here, as there is no other output.
 */
#include "game/scenefx/nodes/IsInEditorNode.h"

#include "engine/io/Application.h"

namespace cindral {

void IsInEditorNode::In() {
  if (engine::Application::IsEditor() && InEditor.HasHandlers()) InEditor.Invoke(this);
}

void IsInEditorNode::DescribeSockets(engine::NodeAdapter<IsInEditorNode>& a) {
  a.Input("In", [](IsInEditorNode& n, const engine::SocketValues&) { n.In(); })
      .Raises("In Editor", &IsInEditorNode::InEditor);
}

void IsInEditorNode::RegisterType(engine::TypeBuilder<IsInEditorNode>& t) {
  t.Base<engine::GraphLogic>().Category(kCategory);
}

}  // namespace cindral
