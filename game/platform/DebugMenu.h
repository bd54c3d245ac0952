#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cindral {

// One button of the developer debug menu; its callback answers whether the menu may close.
struct DebugMenuEntry {
  std::string name;
  std::function<bool(const DebugMenuEntry&)> callback;
};

struct DebugMenuPage {
  std::string name;
  std::vector<std::shared_ptr<DebugMenuEntry>> entries;
};

// The developer debug menu: named pages of buttons. It is switched off in the shipped
// configuration, and every registration checks IsEnabled first; only the page and entry model
// is kept here, with nothing that draws it.
class DebugMenu {
 public:
  static bool IsEnabled() { return kEnabled; }
  static DebugMenu* Instance();

  // Null when the page is missing and create is false.
  DebugMenuPage* FindOrCreatePage(const std::string& page_name, bool create);
  void AddEntry(DebugMenuPage& page, std::shared_ptr<DebugMenuEntry> entry);
  // The first entry of that name, or null.
  std::shared_ptr<DebugMenuEntry> FindEntry(const DebugMenuPage& page, const std::string& name);
  void RemoveEntry(DebugMenuPage& page, const std::shared_ptr<DebugMenuEntry>& entry);
  void RemovePage(const DebugMenuPage& page);

 private:
  static constexpr bool kEnabled = false;

  std::vector<std::unique_ptr<DebugMenuPage>> pages_;
};

}  // namespace cindral
