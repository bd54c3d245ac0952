/*
 * Switches off three kinds of HUD flashing through the one HudRoot instance. The node keeps no
 * state of its own, so running it again just repeats the same calls.
 */
#include "game/nodes/ClearFlashHudNode.h"

#include <string>

#include "engine/base/Log.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

void ClearFlashHudNode::In() {
  HudRoot* hud = HudRoot::Instance();
  // Out is constant, so it reads true after this early return too.
  if (hud == nullptr) {
    engine::Log::Error("Clear Flash HUD: there is no HUD");
    return;
  }
  hud->FlashInventoryItem(std::string());
  hud->SetBackButtonFlashing(false);
  hud->SetGogglesButtonFlashing(false);
}

void ClearFlashHudNode::RegisterType(engine::TypeBuilder<ClearFlashHudNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void ClearFlashHudNode::DescribeSockets(engine::NodeAdapter<ClearFlashHudNode>& a) {
  a.Input("In", [](ClearFlashHudNode& n, const engine::SocketValues&) {
     n.In();
   }).Output("Out", &ClearFlashHudNode::Out);
}

}  // namespace cindral
