#include "game/platform/DebugMenu.h"

#include <algorithm>

namespace cindral {

DebugMenu* DebugMenu::Instance() {
  static DebugMenu menu;
  return &menu;
}

DebugMenuPage* DebugMenu::FindOrCreatePage(const std::string& page_name, bool create) {
  for (const auto& page : pages_)
    if (page->name == page_name) return page.get();
  if (!create) return nullptr;
  pages_.push_back(std::make_unique<DebugMenuPage>());
  pages_.back()->name = page_name;
  return pages_.back().get();
}

void DebugMenu::AddEntry(DebugMenuPage& page, std::shared_ptr<DebugMenuEntry> entry) {
  if (entry) page.entries.push_back(std::move(entry));
}

std::shared_ptr<DebugMenuEntry> DebugMenu::FindEntry(const DebugMenuPage& page,
                                                     const std::string& name) {
  for (const auto& entry : page.entries)
    if (entry->name == name) return entry;
  return nullptr;
}

void DebugMenu::RemoveEntry(DebugMenuPage& page, const std::shared_ptr<DebugMenuEntry>& entry) {
  std::erase(page.entries, entry);
}

void DebugMenu::RemovePage(const DebugMenuPage& page) {
  std::erase_if(pages_, [&](const auto& p) { return p.get() == &page; });
}

}  // namespace cindral
