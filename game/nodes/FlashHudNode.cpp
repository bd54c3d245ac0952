/*
 * Starts flashing on the HUD parts the graph picks, in one call and without keeping any state.
 */
#include "game/nodes/FlashHudNode.h"

#include "engine/base/Log.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

void FlashHudNode::In(const std::string& item_name, bool inv_back, bool goggles,
                      const std::string& lens, bool hints, bool exit_level_button) {
  HudRoot* hud = HudRoot::Instance();
  if (hud == nullptr) {
    engine::Log::Error("Flash HUD: there is no HUD");
    return;
  }
  // An empty name means no item was chosen, and a false flag leaves its button as it is: this node
  // can start a flash but not stop one.
  if (!item_name.empty()) hud->FlashInventoryItem(item_name);
  if (inv_back) hud->SetBackButtonFlashing(true);
  if (goggles) hud->SetGogglesButtonFlashing(true);
  if (hints) hud->SetHintButtonFlashing(true);
}

void FlashHudNode::RegisterType(engine::TypeBuilder<FlashHudNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void FlashHudNode::DescribeSockets(engine::NodeAdapter<FlashHudNode>& a) {
  int item = a.Socket("Item Name", std::string());
  int inv_back = a.Socket("InvBack", false);
  int goggles = a.Socket("Goggles", false);
  int lens = a.Socket("Lens", std::string());
  int hints = a.Socket("Hints", false);
  int exit_level = a.Socket("Exit Level Button", false);
  a.Input("In", [=](FlashHudNode& n, const engine::SocketValues& s) {
     // The order must follow In's parameters; the compiler would not notice two swapped flags,
     // since they are all bool.
     n.In(s.Text(item), s.Bool(inv_back), s.Bool(goggles), s.Text(lens), s.Bool(hints),
          s.Bool(exit_level));
   }).Output("Out", &FlashHudNode::Out);
}

}  // namespace cindral
