#include "game/levels/dollshouse/DollsHouseComponent.h"

#include <memory>

namespace cindral::levels {

DollsHouseComponent::DollsHouseComponent()
    : engine::GraphComponent(std::make_unique<DollsHouse>()) {}

bool DollsHouseComponent::GetFlag(const std::string& name) const {
  DollsHouse* graph = Graph();
  return graph != nullptr && graph->Flag(name);
}

void DollsHouseComponent::SetFlag(const std::string& name, bool value) {
  if (DollsHouse* graph = Graph()) graph->SetFlag(name, value);
}

// The tutorial hears no such message; its own component does nothing with them either.
void DollsHouseComponent::OnApplicationPause(bool) {}
void DollsHouseComponent::OnApplicationQuit() {}

void DollsHouseComponent::RegisterType(engine::TypeBuilder<DollsHouseComponent>& t) {
  t.Base<engine::GraphComponent>().Description(DollsHouse::kMenuPath);
}

}  // namespace cindral::levels
