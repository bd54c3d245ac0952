#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/GuiClient.h"
#include "game/platform/DebugMenuEntry.h"
#include "game/platform/DebugMenuPage.h"

namespace cindral {

// The developer debug menu's switch and its host. The switch is off by default (the shipped
// configuration): every registration asks IsEnabled first and registers nothing, StartUp makes
// no host, and a host draws nothing. Switched on, StartUp (from the scene loader's wake) makes
// one persistent host, which shows a small button that opens the menu at its root page and
// then draws the page shown until a page closes the menu.
class DebugMenu : public engine::Behaviour, public engine::GuiClient {
 public:
  static constexpr const char* kRootName = "Debug Menu";
  static constexpr const char* kOpenText = "Debug";

  // The current World's switch; off in every new World.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);
  // Makes the host when the menu is on and there is none.
  static void StartUp();
  // The live host, or null.
  static DebugMenu* Instance();

  // The root page, made on first use; null while the menu is off.
  static std::shared_ptr<DebugMenuPage> RootPage();
  // The root's child page of that name (made when missing and create is set); null while off.
  static std::shared_ptr<DebugMenuPage> FindOrCreatePage(const std::string& name, bool create);

  void Awake() override;
  void OnDestroy() override;
  void OnGui() override;

  // Opens the menu at the root page, or closes it.
  void Show();
  void Hide();
  bool IsOpen() const { return open_; }
  // The page drawn while open, or null.
  const std::shared_ptr<DebugMenuPage>& CurrentPage() const { return current_; }
  // The font size the pages are drawn in (0: from the screen height).
  int FontSize() const;
  void SetFontSize(int size) { font_size_ = size; }

  static void RegisterType(engine::TypeBuilder<DebugMenu>& t);

 private:
  void ShowPage(std::shared_ptr<DebugMenuPage> page);
  void OnPageRemoved(engine::Object* sender, const DebugMenuPageArgs& args);

  int font_size_ = 0;
  bool open_ = false;
  std::shared_ptr<DebugMenuPage> current_;
  engine::ScopedSubscription page_removed_;
};

}  // namespace cindral
