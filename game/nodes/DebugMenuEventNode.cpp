#include "game/nodes/DebugMenuEventNode.h"

#include <memory>

#include "game/platform/DebugMenu.h"

namespace cindral {

DebugMenuEventNode::DebugMenuEventNode() = default;

DebugMenuEventNode::~DebugMenuEventNode() = default;

void DebugMenuEventNode::OnEnable() { Register(); }

void DebugMenuEventNode::OnDisable() { Unregister(); }

void DebugMenuEventNode::Register() {
  if (!DebugMenu::IsEnabled()) return;
  DebugMenu* menu = DebugMenu::Instance();
  DebugMenuPage* page = menu->FindOrCreatePage(kPageName, true);
  for (auto it = button_names_.rbegin(); it != button_names_.rend(); ++it) {
    auto entry = std::make_shared<DebugMenuEntry>();
    entry->name = *it;
    entry->callback = [this](const DebugMenuEntry& pressed) { return OnButton(pressed); };
    menu->AddEntry(*page, std::move(entry));
  }
}

void DebugMenuEventNode::Unregister() {
  if (!DebugMenu::IsEnabled()) return;
  DebugMenu* menu = DebugMenu::Instance();
  DebugMenuPage* page = menu->FindOrCreatePage(kPageName, false);
  if (page == nullptr) return;
  for (auto it = button_names_.rbegin(); it != button_names_.rend(); ++it)
    if (auto entry = menu->FindEntry(*page, *it)) menu->RemoveEntry(*page, entry);
}

bool DebugMenuEventNode::OnButton(const DebugMenuEntry& entry) {
  if (OnButtonPressed.HasHandlers()) Raise(OnButtonPressed, ButtonArgs{entry.name});
  return true;
}

void DebugMenuEventNode::RegisterType(engine::TypeBuilder<DebugMenuEventNode>& t) {
  t.Base<engine::GraphEventNode>()
      .Field("buttonNames", &DebugMenuEventNode::button_names_)
      .Description(kDescription);
}

}  // namespace cindral
