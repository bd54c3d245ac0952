/*
 * Keeps the tree of debug menu pages and draws one page at a time. A parent shares ownership of
 * its children, a child holds only a weak link back, and the World's module holds the root. Draw
 * sets up the skin and the layout, DrawEntries draws a button for each child page and then the
 * entries, and a press changes page_to_show, which Draw returns for the caller to act on.
 * Callbacks may change the page while it draws, so the lists are copied and removed entries wait
 * in a queue until a flush.
 */
#include "game/platform/DebugMenuPage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Gui.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/GuiLayout.h"

namespace cindral {
namespace {

using engine::GuiLayout;

// The menu's tree and its page-removed event belong to the World.
struct DebugMenuPageStatics : engine::WorldModule {
  std::shared_ptr<DebugMenuPage> root;
  engine::Event<DebugMenuPageArgs> page_removed;
};

// Null outside a World: SetRoot then does nothing and CurrentRoot gives null.
DebugMenuPageStatics* Statics() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<DebugMenuPageStatics>() : nullptr;
}

// The default entries' callbacks, one of each for every page.
const DebugMenuEntry::EntryCallback& BackCallback() {
  static const DebugMenuEntry::EntryCallback callback = [](DebugMenuEntry&) {
    return static_cast<int>(DebugMenuEntry::kBack);
  };
  return callback;
}

const DebugMenuEntry::EntryCallback& CloseCallback() {
  static const DebugMenuEntry::EntryCallback callback = [](DebugMenuEntry&) {
    return static_cast<int>(DebugMenuEntry::kClose);
  };
  return callback;
}

// The skin values a page changes while it draws, put back however the drawing ends (a
// callback that throws is caught by the World, which must not leave the skin enlarged).
class SkinGuard {
 public:
  // Must be made before the skin is changed, as it records the values found at that moment.
  explicit SkinGuard(engine::GuiSkin& skin)
      : skin_(skin),
        button_(skin.Button().FontSize()),
        box_(skin.Box().FontSize()),
        label_(skin.Label().FontSize()),
        text_area_(skin.TextArea().FontSize()),
        text_field_(skin.TextField().FontSize()),
        label_wrap_(skin.Label().WordWrap()),
        label_clipping_(skin.Label().Clipping()) {}
  SkinGuard(const SkinGuard&) = delete;
  SkinGuard& operator=(const SkinGuard&) = delete;
  ~SkinGuard() {
    skin_.Button().SetFontSize(button_);
    skin_.Box().SetFontSize(box_);
    skin_.Label().SetFontSize(label_);
    skin_.TextArea().SetFontSize(text_area_);
    skin_.TextField().SetFontSize(text_field_);
    skin_.Label().SetWordWrap(label_wrap_);
    skin_.Label().SetClipping(label_clipping_);
  }

 private:
  // Held by reference, so the skin has to outlive the guard.
  engine::GuiSkin& skin_;
  int button_, box_, label_, text_area_, text_field_;
  bool label_wrap_;
  engine::TextClipping label_clipping_;
};

}  // namespace

// Records the parent but does not list the page among its children; FindOrCreatePage does that.
std::shared_ptr<DebugMenuPage> DebugMenuPage::Create(std::string name,
                                                     const std::shared_ptr<DebugMenuPage>& parent,
                                                     engine::Object* tag) {
  return std::shared_ptr<DebugMenuPage>(new DebugMenuPage(std::move(name), parent, tag));
}

DebugMenuPage::DebugMenuPage(std::string name, const std::shared_ptr<DebugMenuPage>& parent,
                             engine::Object* tag)
    : name_(std::move(name)), parent_(parent), tag_(tag) {
  AddDefaultEntry();
}

std::shared_ptr<DebugMenuPage> DebugMenuPage::Root() {
  engine::Log::Error("DebugMenuPage.Root is obsolete: reach the pages through DebugMenu");
  return CurrentRoot();
}

void DebugMenuPage::SetRoot(std::shared_ptr<DebugMenuPage> page) {
  if (DebugMenuPageStatics* s = Statics()) s->root = std::move(page);
}

std::shared_ptr<DebugMenuPage> DebugMenuPage::CurrentRoot() {
  DebugMenuPageStatics* s = Statics();
  return s != nullptr ? s->root : nullptr;
}

engine::Event<DebugMenuPageArgs>& DebugMenuPage::PageRemoved() {
  // Lets callers have a valid reference without a World; its handlers are separate from those of a
  // World's event.
  static engine::Event<DebugMenuPageArgs> outside_a_world;
  DebugMenuPageStatics* s = Statics();
  return s != nullptr ? s->page_removed : outside_a_world;
}

void DebugMenuPage::AddDefaultEntry() {
  // The constructor calls this once parent_ is set, so a page with a living parent gets the back
  // entry and a root gets the close entry.
  bool has_parent = !parent_.expired();
  AddEntry(std::make_shared<DebugMenuEntry>(has_parent ? kBackText : kCloseText,
                                            has_parent ? BackCallback() : CloseCallback()),
           kReplace);
}

std::shared_ptr<DebugMenuPage> DebugMenuPage::FindOrCreatePage(const std::string& name,
                                                               engine::Object* tag, bool at_front) {
  // An existing page is returned as it is; tag and at_front are then ignored.
  if (auto page = FindPage(name)) return page;
  // shared_from_this needs this page to be held by a shared_ptr already, as one from Create is.
  auto page = Create(name, shared_from_this(), tag);
  if (at_front) {
    children_.insert(children_.begin(), page);
  } else {
    children_.push_back(page);
  }
  return page;
}

std::shared_ptr<DebugMenuPage> DebugMenuPage::FindPage(const std::string& name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

std::shared_ptr<DebugMenuEntry> DebugMenuPage::FindEntry(const std::string& name) const {
  for (const auto& entry : entries_)
    if (entry->Name() == name) return entry;
  return nullptr;
}

// Puts new entries at the front, so the default entry, added first by the constructor, stays last:
// adding A and then B gives B, A, default. For a name already present, modes 0 and 1 replace the
// old entry, kKeepOld drops the new one, and a mode that is none of these keeps both.
void DebugMenuPage::AddEntry(std::shared_ptr<DebugMenuEntry> entry, int mode) {
  if (!entry) {
    engine::Log::Error(engine::Str("A null entry was added to the debug page '", name_, "'"));
    return;
  }
  if (auto existing = FindEntry(entry->Name())) {
    if (mode == 0 || mode == 1) {
      // Only queued, so both are in the list until the next flush; FindEntry already finds the new
      // one, which stands in front.
      RemoveEntry(existing);
    } else if (mode == kKeepOld) {
      return;
    }
  }
  entries_.insert(entries_.begin(), std::move(entry));
}

// Takes effect at the next flush in DrawEntries; until then FindEntry can still return the entry.
void DebugMenuPage::RemoveEntry(const std::shared_ptr<DebugMenuEntry>& entry) {
  pending_removals_.push_back(entry);
}

void DebugMenuPage::FlushRemovedEntries() {
  for (const auto& entry : pending_removals_) {
    auto it = std::find(entries_.begin(), entries_.end(), entry);
    // An entry that has gone already, as after Clear, is passed over.
    if (it != entries_.end()) entries_.erase(it);
  }
  pending_removals_.clear();
}

// Empties the list at once rather than through the queue; a draw under way goes on with its copy.
void DebugMenuPage::Clear() {
  entries_.clear();
  AddDefaultEntry();
}

// Raises no PageRemoved event, which Remove does for a single page.
void DebugMenuPage::ClearPages() { children_.clear(); }

void DebugMenuPage::Remove() {
  auto parent = parent_.lock();
  // The root, or a page whose parent is gone, is left as it is and raises no event.
  if (!parent) return;
  auto self = shared_from_this();  // the parent held the last share, perhaps
  std::erase(parent->children_, self);
  // Raised after the page has left its parent's list, so handlers see the tree without it. They
  // should not keep the pointer: self holds the page only until this returns.
  PageRemoved().Invoke(nullptr, DebugMenuPageArgs{this});
}

void DebugMenuPage::Open() {
  // A width of 0 makes DrawEntries measure the content afresh after each opening.
  measured_area_ = engine::Rect();
  Opened.Invoke(nullptr, DebugMenuPageArgs{this});
}

void DebugMenuPage::Close() { Closed.Invoke(nullptr, DebugMenuPageArgs{this}); }

// kStay leaves page_to_show alone, so an earlier press in the same draw still counts. kBack on a
// page without a parent gives null, which closes the menu as kClose does.
void DebugMenuPage::RunEntry(DebugMenuEntry& entry, std::shared_ptr<DebugMenuPage>& page_to_show) {
  int action = entry.Draw();
  if (action == DebugMenuEntry::kBack) {
    page_to_show = Parent();
  } else if (action == DebugMenuEntry::kClose) {
    page_to_show = nullptr;
  }
}

std::shared_ptr<DebugMenuPage> DebugMenuPage::Draw(int font_size, bool keep_skin) {
  auto self = shared_from_this();  // a callback may take this page out of the tree
  engine::GuiSkin& skin = engine::Gui::Skin();
  // With keep-skin set the skin is the caller's: nothing is changed, nothing put back.
  std::optional<SkinGuard> saved;
  engine::GuiStyle style;
  // font_size counts only in this branch; with keep_skin the style keeps its defaults.
  if (!keep_skin) {
    saved.emplace(skin);
    style.SetFontSize(font_size);
    skin.Button().SetFontSize(font_size);
    skin.Box().SetFontSize(font_size);
    skin.Label().SetFontSize(font_size);
    skin.TextArea().SetFontSize(font_size);
    skin.TextField().SetFontSize(font_size);
    skin.Label().SetWordWrap(true);
    skin.Label().SetClipping(engine::TextClipping::kOverflow);
  }
  auto screen_width = static_cast<float>(engine::Screen::Width());
  GuiLayout::BeginHorizontal(style, {GuiLayout::MinWidth(screen_width)});
  GuiLayout::BeginVertical("", style, {GuiLayout::MinWidth(200.0f)});
  GuiLayout::Box(name_);
  // Giving back the page itself means stay, another page means go there, and null means close.
  std::shared_ptr<DebugMenuPage> page_to_show = self;
  DrawEntries(page_to_show);
  GuiLayout::EndVertical();
  // A second column, beside the entries, for what the Drawing handlers add.
  GuiLayout::BeginVertical("", style);
  if (Drawing.HasHandlers()) Drawing.Invoke(nullptr, DebugMenuPageArgs{this});
  GuiLayout::EndVertical();
  GuiLayout::EndHorizontal();
  return page_to_show;
}

void DebugMenuPage::DrawEntries(std::shared_ptr<DebugMenuPage>& page_to_show) {
  engine::GuiSkin& skin = engine::Gui::Skin();
  auto screen_width = static_cast<float>(engine::Screen::Width());
  // Read before the bar is widened, to be put back after the scroll view.
  float scrollbar_width = skin.VerticalScrollbar().FixedWidth();
  // Read once: a callback that changes it must not unbalance this frame's groups.
  bool scrollable = scrollable_;
  if (scrollable) {
    GuiLayout::BeginVertical();
    // A screen 1000 wide gives a bar 30 wide.
    skin.VerticalScrollbar().SetFixedWidth(0.03f * screen_width);
    skin.VerticalScrollbarThumb().SetFixedWidth(0.03f * screen_width);
    scroll_position_ =
        GuiLayout::BeginScrollView(scroll_position_, {GuiLayout::MinWidth(measured_area_.width)});
  }
  GuiLayout::BeginVertical();
  // Copies: buttons' callbacks may add, remove or clear while they run.
  std::vector<std::shared_ptr<DebugMenuPage>> children = children_;
  for (const auto& child : children) {
    if (GuiLayout::Button(engine::Str(kChildPrefix, child->name_, kChildSuffix)))
      page_to_show = child;
  }
  // Flushed before the copy is taken, so entries removed since the last draw are not drawn again.
  FlushRemovedEntries();
  std::vector<std::shared_ptr<DebugMenuEntry>> entries = entries_;
  // Leaves out the last entry, which is drawn further down. The test adds 1 to i because size() -
  // 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < entries.size(); ++i) RunEntry(*entries[i], page_to_show);
  if (scrollable) {
    GuiLayout::EndVertical();
    // Measured once per opening, on a repaint, from the group just ended. Content 300 wide on a
    // screen 1000 wide gives 300 + 30 = 330, the least width of the scroll view from the next draw
    // on.
    if (measured_area_.width == 0.0f &&
        engine::GuiEvent::Current().Type() == engine::GuiEventType::kRepaint) {
      measured_area_ = GuiLayout::GetLastRect();
      measured_area_.width += skin.VerticalScrollbar().FixedWidth();
    }
    GuiLayout::EndScrollView(true);
    skin.VerticalScrollbar().SetFixedWidth(scrollbar_width);
    skin.VerticalScrollbarThumb().SetFixedWidth(scrollbar_width);
    GuiLayout::EndVertical();
    // Gives the EndVertical at the end a group to close, as it has without scrolling.
    GuiLayout::BeginVertical();
  }
  // The default entry, below the scroll view.
  if (!entries.empty()) RunEntry(*entries.back(), page_to_show);
  GuiLayout::EndVertical();
  // Entries removed by this draw's callbacks leave the list now, when the loop is done.
  FlushRemovedEntries();
}

}  // namespace cindral
