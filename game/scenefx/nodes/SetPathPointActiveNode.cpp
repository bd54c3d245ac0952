/*
 * Switches the link with a given number on or off in the PathSliderNetwork of each target object.
 * The number is checked against each network's own link count, so one call can switch a link on
 * one object and log an error for another.
 */
#include "game/scenefx/nodes/SetPathPointActiveNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void SetPathPointActiveNode::In(const std::vector<engine::GameObject*>& dynamic_points,
                                int connection, bool enabled) {
  for (engine::GameObject* object : dynamic_points) {
    if (!engine::IsAlive(object)) continue;
    auto* network = object->GetComponent<PathSliderNetwork>();
    // An object without a network is skipped silently; a wrong link number is logged.
    if (network == nullptr) continue;
    // Links count from 0: with three links, 0 to 2 pass and 3 is refused. The cast keeps the
    // comparison signed.
    if (connection < 0 || connection >= static_cast<int>(network->Links().size())) {
      engine::Log::Error(
          engine::Str(Placement(), " (Set Path Point Active): '", object->Name(), "' has no link ",
                      connection, " (it has ", network->Links().size(), "); nothing switches"),
          object);
      continue;
    }
    network->SetLink(connection, enabled);
  }
}

void SetPathPointActiveNode::DescribeSockets(engine::NodeAdapter<SetPathPointActiveNode>& a) {
  int points = a.Socket("Dynamic Points", engine::VariantList{});
  int connection = a.Socket("Connection", 0);
  int enabled = a.Socket("Enabled", true);
  a.Needs(points, "PathSliderNetwork");
  a.Input("In", [=](SetPathPointActiveNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(points), s.Int(connection), s.Bool(enabled));
   }).Output("Out", &SetPathPointActiveNode::Out);
}

void SetPathPointActiveNode::RegisterType(engine::TypeBuilder<SetPathPointActiveNode>& t) {
  // No description is set because the class declares no kDescription.
  t.Base<engine::GraphLogic>().Category(kCategory);
}

}  // namespace cindral
