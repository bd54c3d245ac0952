/*
 * Wires a small graph that reacts to a relay's Changed event by reading two flags from one
 * blackboard record. When both are true it refreshes the held items, shows the added message for
 * the codex item and clears the notice flag. The component only wraps this graph for use on an
 * object.
 */
#include "game/levels/japan/JPN_ParchmentCodex.h"

#include <memory>
#include <string>

#include "game/levels/CrossAreaData.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/playeraids/InventoryManager.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"

namespace cindral::levels {

JPN_ParchmentCodex::JPN_ParchmentCodex() {
  Bind("O001", kRelayObject).Events<SegmentSelectorRelay>();
  Bind("O002", kInventoryHost).Kind("InventoryManager");

  Node<GetBoolFromBlackboardNode>("N001")
      .Set("Object Name Reference", kRecord)
      .Set("Variable Name", kEnablingFlag);
  Node<GetBoolFromBlackboardNode>("N002")
      .Set("Object Name Reference", kRecord)
      .Set("Variable Name", kNoticeFlag);
  // Only the notice flag is cleared. The enabling flag stays set, so raising the notice again lets
  // the next change show the message again.
  Node<SetBlackboardBoolNode>("N003")
      .Set("Object Name Reference", kRecord)
      .Set("Variable Name", kNoticeFlag)
      .Set("Value", false);
  Method<InventoryManager>("M001", "O002",
                           [](InventoryManager& inventory, const engine::SocketValues&) {
                             inventory.RefreshHeldItemInstances();
                           });
  Method<InventoryManager>("M002", "O002",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             // Text 0 is the Name value set on this step below.
                             inventory.ShowAddedMessageByName(s.Text(0));
                           })
      .Set("Name", std::string(kCodexItem));

  // The relay changed: both flags set, the icons again, the message, the notice consumed.
  Link("O001.Changed", "N001.In");
  // Only the True outputs are linked, so a false flag ends the run with nothing changed.
  Link("N001.True", "N002.In");
  Link("N002.True", "M001.In");
  Link("M001.Out", "M002.In");
  Link("M002.Out", "N003.In");
}

JPN_ParchmentCodex_Component::JPN_ParchmentCodex_Component()
    : engine::GraphComponent(std::make_unique<JPN_ParchmentCodex>()) {}

}  // namespace cindral::levels
