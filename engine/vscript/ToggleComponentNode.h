#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Toggle Component": on every target that exists, each named component (a
// behaviour, a collider or a renderer, by registered type name) is switched on, off or over;
// targets without it are skipped. Then Turned On, Turned Off or Toggled is raised once.
class ToggleComponentNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Toggle Component";
  enum class Mode { kOn, kOff, kToggle };
  void Apply(Mode mode, const std::vector<GameObject*>& targets,
             const std::vector<std::string>& component_names);
  bool Out() const { return true; }

  Event<EventArgs> TurnedOn;
  Event<EventArgs> TurnedOff;
  Event<EventArgs> Toggled;

  static void DescribeSockets(NodeAdapter<ToggleComponentNode>& a);
  static void RegisterType(TypeBuilder<ToggleComponentNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
