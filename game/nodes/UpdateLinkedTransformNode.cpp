/*
 * Updates the links of given objects on request from a graph. In receives the objects of the
 * Target socket and takes one route for each live one: LinkedTransform when the object has it,
 * otherwise CrossSceneLink, otherwise nothing.
 */
#include "game/nodes/UpdateLinkedTransformNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/nodes/CrossSceneLink.h"
#include "game/scenefx/levelprops/LinkedTransform.h"

namespace cindral {

void UpdateLinkedTransformNode::In(const std::vector<engine::GameObject*>& target) {
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    if (auto* linked = object->GetComponent<LinkedTransform>()) {
      linked->UpdateLinked();
      // An object with both components is updated through LinkedTransform alone.
      continue;
    }
    auto* link = object->GetComponent<CrossSceneLink>();
    if (link == nullptr) continue;
    engine::Log::Info(engine::Str("Updating the linked transform of ", link->Key()), object);
    link->WriteToBlackboard();
  }
}

void UpdateLinkedTransformNode::RegisterType(engine::TypeBuilder<UpdateLinkedTransformNode>& t) {
  t.Base<engine::GraphLogic>();
}

void UpdateLinkedTransformNode::DescribeSockets(engine::NodeAdapter<UpdateLinkedTransformNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  a.Needs(target, "LinkedTransform|CrossSceneLink");
  // The socket index is captured by value because the handler runs after this function's locals
  // are gone.
  a.Input("In", [=](UpdateLinkedTransformNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target));
   }).Output("Out", &UpdateLinkedTransformNode::Out);
}

}  // namespace cindral
