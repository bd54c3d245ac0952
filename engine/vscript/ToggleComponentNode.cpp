/*
 * Switches named components on a list of objects and then raises one event for the whole run. The
 * three inputs share Apply and differ only in the mode bound to them; Flip does the switching for
 * one component and reports whether it could.
 */
#include "engine/vscript/ToggleComponentNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The enabled flag of the kinds that have one; false when the component has none.
bool Flip(Component* component, ToggleComponentNode::Mode mode) {
  // Only kToggle looks at the present state; kOn and kOff give the same result however often they
  // run.
  auto next = [mode](bool enabled) {
    return mode == ToggleComponentNode::Mode::kOn    ? true
           : mode == ToggleComponentNode::Mode::kOff ? false
                                                     : !enabled;
  };
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
    behaviour->SetEnabled(next(behaviour->Enabled()));
  } else if (auto* collider = dynamic_cast<Collider*>(component)) {
    collider->SetEnabled(next(collider->Enabled()));
  } else if (auto* renderer = dynamic_cast<Renderer*>(component)) {
    renderer->SetEnabled(next(renderer->Enabled()));
  } else {
    // The component is left as it was, and Apply turns this result into a warning.
    return false;
  }
  return true;
}

}  // namespace

void ToggleComponentNode::Apply(Mode mode, const std::vector<GameObject*>& targets,
                                const std::vector<std::string>& component_names) {
  for (GameObject* target : targets) {
    if (target == nullptr) continue;
    for (const std::string& name : component_names) {
      Component* component = target->GetComponent(name);
      // A missing component is logged with its target and the loop goes on, so one wrong name does
      // not keep the others from being switched.
      if (component == nullptr) {
        Log::Error(Str(Placement(), " (Toggle Component): '", target->Name(), "' has no ", name,
                       "; nothing is switched there"),
                   target);
        continue;
      }
      if (!Flip(component, mode))
        Log::Warning(
            Str("Toggle Component: '", name, "' on '", target->Name(), "' cannot be switched"));
    }
  }
  // Chosen by mode alone and raised after all targets are done, even when nothing was switched.
  Event<EventArgs>& done = mode == Mode::kOn ? TurnedOn : mode == Mode::kOff ? TurnedOff : Toggled;
  if (done.HasHandlers()) done.Invoke(this);
}

void ToggleComponentNode::DescribeSockets(NodeAdapter<ToggleComponentNode>& a) {
  int target = a.Socket("Target", VariantList{});
  int names = a.Socket("Component Name", VariantList{});
  // Builds the handler for one mode; mode and socket indexes are copied into it because it
  // outlives this call.
  auto input = [=](Mode mode) {
    return [=](ToggleComponentNode& n, const SocketValues& s) {
      n.Apply(mode, s.Objects(target), s.Texts(names));
    };
  };
  a.Input("Turn On", input(Mode::kOn))
      .Input("Turn Off", input(Mode::kOff))
      .Input("Toggle", input(Mode::kToggle))
      .Output("Out", &ToggleComponentNode::Out)
      .Raises("Turned On", &ToggleComponentNode::TurnedOn)
      .Raises("Turned Off", &ToggleComponentNode::TurnedOff)
      .Raises("Toggled", &ToggleComponentNode::Toggled);
}

}  // namespace engine
