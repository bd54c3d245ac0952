/*
 * Passes the layer name to the LayerSaver of each live target that has one; the node sets no layer
 * itself, so what happens to children and to unknown names is decided by the saver.
 */
#include "game/scenefx/nodes/MoveHeirarchyToLayer.h"

#include "engine/scene/GameObject.h"
#include "game/scenefx/scene/LayerSaver.h"

namespace cindral {

void MoveHeirarchyToLayer::In(const std::vector<engine::GameObject*>& target,
                              const std::string& layer) {
  for (engine::GameObject* object : target) {
    // Null or destroyed entries are skipped one at a time, so the rest of the list is still
    // handled.
    if (!engine::IsAlive(object)) continue;
    if (auto* saver = object->GetComponent<LayerSaver>()) saver->SetLayer(layer);
  }
}

void MoveHeirarchyToLayer::DescribeSockets(engine::NodeAdapter<MoveHeirarchyToLayer>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int layer = a.Socket("Layer", std::string());
  a.Needs(target, "LayerSaver");
  a.Input("In",
          [=](MoveHeirarchyToLayer& n, const engine::SocketValues& s) {
            n.In(s.Objects(target), s.Text(layer));
          })
      .Output("Out", &MoveHeirarchyToLayer::Out);
}

void MoveHeirarchyToLayer::RegisterType(engine::TypeBuilder<MoveHeirarchyToLayer>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
