/*
 * Puts a graph's named buttons on a debug menu page while the node is enabled and turns a press
 * into an event. Enabling adds one entry per name; disabling finds the entries again by name and
 * removes them. A press runs the entry's callback, which reaches the node through a weak
 * reference, raises the event and tells the menu to close.
 */
#include "game/nodes/DebugMenuEventNode.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/platform/DebugMenu.h"

namespace cindral {

DebugMenuEventNode::DebugMenuEventNode() = default;

DebugMenuEventNode::~DebugMenuEventNode() = default;

void DebugMenuEventNode::OnEnable() { Register(); }

void DebugMenuEventNode::OnDisable() { Unregister(); }

void DebugMenuEventNode::Register() {
  if (!DebugMenu::IsEnabled()) return;
  auto page = DebugMenu::FindOrCreatePage(kPageName, true);
  if (!page) return;
  // Held weakly: a removed entry lingers until the page's next flush.
  engine::Ref<DebugMenuEventNode> self(this);
  auto callback = [self](DebugMenuEntry& pressed) {
    if (!self) {
      engine::Log::Error(engine::Str("The debug menu button '", pressed.Name(),
                                     "' outlived its Debug Menu Event"));
      return static_cast<int>(DebugMenuEntry::kStay);
    }
    return self->OnButton(pressed);
  };
  for (auto it = button_names_.rbegin(); it != button_names_.rend(); ++it)
    page->AddEntry(std::make_shared<DebugMenuEntry>(*it, callback), DebugMenuPage::kReplace);
}

// Entries are found by the names held at this moment, so button_names_ must not change while the
// node is enabled, or an entry under an old name stays on the page.
void DebugMenuEventNode::Unregister() {
  if (!DebugMenu::IsEnabled()) return;
  auto page = DebugMenu::FindOrCreatePage(kPageName, false);
  if (!page) return;
  for (auto it = button_names_.rbegin(); it != button_names_.rend(); ++it)
    if (auto entry = page->FindEntry(*it)) page->RemoveEntry(entry);
}

int DebugMenuEventNode::OnButton(const DebugMenuEntry& entry) {
  // With no handlers nothing is raised, yet the menu still closes.
  if (OnButtonPressed.HasHandlers()) Raise(OnButtonPressed, ButtonArgs{entry.Name()});
  return DebugMenuEntry::kClose;
}

void DebugMenuEventNode::RegisterType(engine::TypeBuilder<DebugMenuEventNode>& t) {
  t.Base<engine::GraphEventNode>()
      .Field("buttonNames", &DebugMenuEventNode::button_names_)
      .Description(kDescription);
}

}  // namespace cindral
