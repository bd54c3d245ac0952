#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "game/platform/DebugMenuEntry.h"

namespace cindral {

class DebugMenuPage;

// The page an event of the debug menu is about.
struct DebugMenuPageArgs {
  DebugMenuPage* page = nullptr;
};

// A page of the developer debug menu: a title, child pages (drawn as buttons that open them),
// entries (newest first) and the page's default entry, last: back to the parent, or close on
// the root. Entries taken out during a frame stay until the next flush, so an entry may remove
// itself from its own callback. Pages are shared: the tree holds its children, and whoever
// registered a page may keep it.
class DebugMenuPage : public std::enable_shared_from_this<DebugMenuPage> {
 public:
  // What AddEntry does with an entry of the same name already on the page.
  enum AddMode { kReplace = 0, kReplaceToo = 1, kKeepOld = 2, kKeepBoth = 3 };

  static constexpr const char* kBackText = "Back";
  static constexpr const char* kCloseText = "Close";
  static constexpr const char* kChildPrefix = "[ ";
  static constexpr const char* kChildSuffix = " ]";

  static std::shared_ptr<DebugMenuPage> Create(std::string name,
                                               const std::shared_ptr<DebugMenuPage>& parent,
                                               engine::Object* tag);
  DebugMenuPage(const DebugMenuPage&) = delete;
  DebugMenuPage& operator=(const DebugMenuPage&) = delete;

  // The current World's root page, or null. Kept for old callers: it logs an error each call,
  // since pages are reached through DebugMenu, which knows whether the menu is on.
  static std::shared_ptr<DebugMenuPage> Root();
  static void SetRoot(std::shared_ptr<DebugMenuPage> page);
  // The same, without the log line.
  static std::shared_ptr<DebugMenuPage> CurrentRoot();
  // Raised with a page that Remove took out of the tree (the current World's event).
  static engine::Event<DebugMenuPageArgs>& PageRemoved();

  const std::string& Name() const { return name_; }
  std::shared_ptr<DebugMenuPage> Parent() const { return parent_.lock(); }
  engine::Object* Tag() const { return tag_.Get(); }
  const std::vector<std::shared_ptr<DebugMenuPage>>& Children() const { return children_; }
  const std::vector<std::shared_ptr<DebugMenuEntry>>& Entries() const { return entries_; }
  size_t PendingRemovalCount() const { return pending_removals_.size(); }

  bool Scrollable() const { return scrollable_; }
  void SetScrollable(bool scrollable) { scrollable_ = scrollable; }
  const engine::Vector2& ScrollPosition() const { return scroll_position_; }
  // The entries column of a scrollable page, measured on the first repaint after Open.
  const engine::Rect& MeasuredArea() const { return measured_area_; }

  // The child of that name, made (with this page as parent and the tag) when missing.
  std::shared_ptr<DebugMenuPage> FindOrCreatePage(const std::string& name, engine::Object* tag,
                                                  bool at_front);
  std::shared_ptr<DebugMenuPage> FindPage(const std::string& name) const;
  std::shared_ptr<DebugMenuEntry> FindEntry(const std::string& name) const;

  void AddEntry(std::shared_ptr<DebugMenuEntry> entry, int mode);
  // Queued: the entry goes at the next flush.
  void RemoveEntry(const std::shared_ptr<DebugMenuEntry>& entry);
  void FlushRemovedEntries();
  // Only the default entry is left (the removal queue is kept).
  void Clear();
  void ClearPages();
  // Out of the parent's children, with PageRemoved raised; the root stays.
  void Remove();

  void Open();
  void Close();

  // Draws the page with the immediate-mode GUI; the page to show after this event: this one, a
  // child, the parent, or null when the menu is to close.
  std::shared_ptr<DebugMenuPage> Draw(int font_size, bool keep_skin);
  // Draws the entry and applies its action code to the page to show.
  void RunEntry(DebugMenuEntry& entry, std::shared_ptr<DebugMenuPage>& page_to_show);

  engine::Event<DebugMenuPageArgs> Opened;
  engine::Event<DebugMenuPageArgs> Closed;
  // Raised inside the page's own group beside the entries, for pages that draw more.
  engine::Event<DebugMenuPageArgs> Drawing;

 private:
  DebugMenuPage(std::string name, const std::shared_ptr<DebugMenuPage>& parent,
                engine::Object* tag);
  void AddDefaultEntry();
  void DrawEntries(std::shared_ptr<DebugMenuPage>& page_to_show);

  std::string name_;
  std::weak_ptr<DebugMenuPage> parent_;
  std::vector<std::shared_ptr<DebugMenuPage>> children_;
  std::vector<std::shared_ptr<DebugMenuEntry>> entries_;
  std::vector<std::shared_ptr<DebugMenuEntry>> pending_removals_;
  engine::Ref<engine::Object> tag_;
  bool scrollable_ = false;
  engine::Vector2 scroll_position_;
  engine::Rect measured_area_;
};

}  // namespace cindral
