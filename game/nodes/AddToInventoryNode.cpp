#include "game/nodes/AddToInventoryNode.h"

#include "engine/base/Log.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void AddToInventoryNode::In(const std::vector<std::string>& target, bool suppress_message) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) {
    engine::Log::Error("Add to inventory: there is no inventory");
    return;
  }
  std::weak_ptr<int> alive = alive_token_;
  for (const std::string& name : target) {
    if (!inventory->HasItem(name)) continue;
    inventory->AddItem(
        name,
        [this, alive] {
          if (alive.lock() && OnDismissed.HasHandlers()) OnDismissed.Invoke(this);
        },
        suppress_message);
  }
}

void AddToInventoryNode::RegisterType(engine::TypeBuilder<AddToInventoryNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void AddToInventoryNode::DescribeSockets(engine::NodeAdapter<AddToInventoryNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int suppress = a.Socket("Suppress Message", false);
  a.Input("In", [=](AddToInventoryNode& n,
                    const engine::SocketValues& s) { n.In(s.Texts(target), s.Bool(suppress)); })
      .Output("Out", &AddToInventoryNode::Out)
      .Raises("On Dismissed", &AddToInventoryNode::OnDismissed)
      .Alias("Dismissed", "On Dismissed");
}

}  // namespace cindral
