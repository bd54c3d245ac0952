/*
 * Shows, hides or flips a list of objects on request from a graph. TurnOn and TurnOff share
 * SetVisible, while Toggle has its own loop because each object's new state depends on its current
 * one. In both loops a VisibilityController takes precedence over a bare Renderer. The matching
 * event goes out once per call, after the whole list has been handled.
 */
#include "game/nodes/ToggleVisibilityNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

void ToggleVisibilityNode::TurnOn(const std::vector<engine::GameObject*>& target) {
  SetVisible(target, true);
  TurnedOn.Invoke(this);
}

void ToggleVisibilityNode::TurnOff(const std::vector<engine::GameObject*>& target) {
  SetVisible(target, false);
  TurnedOff.Invoke(this);
}

// Each target is flipped on its own, so a mixed list stays mixed: two plain renderers that are on
// and off end up off and on.
void ToggleVisibilityNode::Toggle(const std::vector<engine::GameObject*>& target) {
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    // The renderer is left alone when there is a controller, so that the script reason is the only
    // thing changed here.
    if (auto* controller = object->GetComponent<VisibilityController>()) {
      controller->ToggleForReason(VisibilityReason::kScript);
    } else if (auto* renderer = object->GetComponent<engine::Renderer>()) {
      renderer->SetEnabled(!renderer->Enabled());
    }
  }
  Toggled.Invoke(this);
}

void ToggleVisibilityNode::SetVisible(const std::vector<engine::GameObject*>& target,
                                      bool visible) {
  for (engine::GameObject* object : target) {
    // Destroyed or null entries are passed over without ending the loop, so the remaining targets
    // are still switched.
    if (!engine::IsAlive(object)) continue;
    if (auto* controller = object->GetComponent<VisibilityController>()) {
      controller->SetVisibleForReason(visible, VisibilityReason::kScript);
      continue;
    }
    engine::Log::Warning(
        engine::Str("Toggle Visibility: ", object->Name(),
                    " has no VisibilityController; its renderer is switched instead"),
        object);
    // An object with neither component gets the warning above but is otherwise unchanged.
    if (auto* renderer = object->GetComponent<engine::Renderer>()) renderer->SetEnabled(visible);
  }
}

// The lambdas capture the socket index by value, because they run after this function has
// returned.
void ToggleVisibilityNode::DescribeSockets(engine::NodeAdapter<ToggleVisibilityNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  a.Needs(target, "VisibilityController|Renderer");
  a.Input("Turn On", [=](ToggleVisibilityNode& n,
                         const engine::SocketValues& s) { n.TurnOn(s.Objects(target)); })
      .Input("Turn Off", [=](ToggleVisibilityNode& n,
                             const engine::SocketValues& s) { n.TurnOff(s.Objects(target)); })
      .Input("Toggle", [=](ToggleVisibilityNode& n,
                           const engine::SocketValues& s) { n.Toggle(s.Objects(target)); })
      .Output("Out", &ToggleVisibilityNode::Out)
      .Raises("Turned On", &ToggleVisibilityNode::TurnedOn)
      .Raises("Turned Off", &ToggleVisibilityNode::TurnedOff)
      .Raises("Toggled", &ToggleVisibilityNode::Toggled);
}

}  // namespace cindral
