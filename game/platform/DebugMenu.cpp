/*
 * Keeps the debug menu's switch and host per World and moves the host between pages. Drawing
 * drives it: OnGui draws the current page, and the page it gets back decides whether to stay,
 * change or close. ShowPage closes the old page before it opens the new one, while Hide closes
 * without a successor. Switching the menu off stops the drawing but keeps the open page, so
 * switching it on again shows that page.
 */
#include "game/platform/DebugMenu.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/GuiLayout.h"
#include "engine/ui/GuiStyle.h"

namespace cindral {
namespace {

struct DebugMenuStatics : engine::WorldModule {
  bool enabled = false;
  engine::Ref<DebugMenu> host;
};

// Null outside a World: the menu then reads as off, and SetEnabled does nothing.
DebugMenuStatics* Statics() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<DebugMenuStatics>() : nullptr;
}

}  // namespace

bool DebugMenu::IsEnabled() {
  DebugMenuStatics* s = Statics();
  return s != nullptr && s->enabled;
}

void DebugMenu::SetEnabled(bool enabled) {
  if (DebugMenuStatics* s = Statics()) s->enabled = enabled;
}

void DebugMenu::StartUp() {
  if (!IsEnabled() || Instance() != nullptr) return;
  engine::GameObject::Create("DebugMenu")->AddComponent<DebugMenu>();
}

DebugMenu* DebugMenu::Instance() {
  DebugMenuStatics* s = Statics();
  return s != nullptr ? s->host.Get() : nullptr;
}

std::shared_ptr<DebugMenuPage> DebugMenu::RootPage() {
  if (!IsEnabled()) return nullptr;
  auto root = DebugMenuPage::CurrentRoot();
  if (!root) {
    root = DebugMenuPage::Create(kRootName, nullptr, nullptr);
    DebugMenuPage::SetRoot(root);
  }
  return root;
}

std::shared_ptr<DebugMenuPage> DebugMenu::FindOrCreatePage(const std::string& name, bool create) {
  auto root = RootPage();
  if (!root) return nullptr;
  // Looks at the root's own children, not at deeper pages; a new page goes last and has no tag.
  return create ? root->FindOrCreatePage(name, nullptr, false) : root->FindPage(name);
}

void DebugMenu::Awake() {
  DebugMenuStatics* s = Statics();
  if (s != nullptr) {
    if (s->host && s->host.Get() != this)
      engine::Log::Warning("A second debug menu host woke; it replaces the first", this);
    s->host = this;
  }
  engine::DontDestroyOnLoad(GetGameObject());
  page_removed_ = DebugMenuPage::PageRemoved().Add(this, &DebugMenu::OnPageRemoved);
}

void DebugMenu::OnDestroy() {
  page_removed_.Reset();
  DebugMenuStatics* s = Statics();
  // A host that has been replaced must not clear its successor's entry.
  if (s != nullptr && s->host.Get() == this) s->host.Reset();
}

int DebugMenu::FontSize() const {
  if (font_size_ > 0) return font_size_;
  // A screen 1080 high gives 1080 / 32 = 33, unless the default size is larger.
  return std::max(engine::GuiStyle::kDefaultFontSize, engine::Screen::Height() / 32);
}

void DebugMenu::Show() {
  if (!IsEnabled()) return;
  open_ = true;
  ShowPage(RootPage());
}

void DebugMenu::Hide() {
  if (current_) current_->Close();
  current_.reset();
  open_ = false;
}

void DebugMenu::ShowPage(std::shared_ptr<DebugMenuPage> page) {
  // Without this, showing the current page again would raise its Closed and Opened events.
  if (current_ == page) return;
  if (current_) current_->Close();
  current_ = std::move(page);
  if (!current_) {
    open_ = false;
    return;
  }
  current_->Open();
}

void DebugMenu::OnGui() {
  if (!IsEnabled()) return;
  if (!open_ || !current_) {
    open_ = false;
    if (engine::GuiLayout::Button(kOpenText)) Show();
    return;
  }
  // Held: the page may leave the tree while it draws.
  std::shared_ptr<DebugMenuPage> page = current_;
  std::shared_ptr<DebugMenuPage> next = page->Draw(FontSize(), false);
  // Compared with the page drawn, not with current_: if a callback removed that page and returned
  // kStay, OnPageRemoved has already picked the root, and this leaves it so.
  if (next != page) {
    if (next) {
      ShowPage(std::move(next));
    } else {
      Hide();
    }
  }
}

void DebugMenu::OnPageRemoved(engine::Object*, const DebugMenuPageArgs& args) {
  // A page shown (or under the page shown) that leaves the tree hands back to the root.
  for (auto page = current_; page; page = page->Parent()) {
    if (page.get() == args.page) {
      // While the menu is off RootPage gives null, and this closes the menu instead.
      ShowPage(RootPage());
      return;
    }
  }
}

void DebugMenu::RegisterType(engine::TypeBuilder<DebugMenu>& t) {
  t.Base<engine::Behaviour>().Field("fontSize", &DebugMenu::font_size_);
}

}  // namespace cindral
