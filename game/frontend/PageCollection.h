#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/io/ResourceRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameEventArgs.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// One area (scene) that holds pages, and how many of them were picked up there.
struct PageAreaEntry {
  std::string area_name;
  int pages_in_area = 1;
  int collected = 0;

  static void RegisterStruct(engine::StructBuilder<PageAreaEntry>& b) {
    b.Field("areaName", &PageAreaEntry::area_name)
        .Field("pagesInArea", &PageAreaEntry::pages_in_area)
        .Field("collected", &PageAreaEntry::collected);
  }
};

// A page picture: its resource name and the texture once loaded.
struct PageSlot {
  std::string resource_name;
  engine::Ref<engine::Texture2D> texture;

  static void RegisterStruct(engine::StructBuilder<PageSlot>& b) {
    b.Field("resourceName", &PageSlot::resource_name).Field("texture", &PageSlot::texture);
  }
};

struct PageAreaRecord {
  std::string area_name;
  int collected = 0;

  static void RegisterStruct(engine::StructBuilder<PageAreaRecord>& b) {
    b.Field("areaName", &PageAreaRecord::area_name).Field("collected", &PageAreaRecord::collected);
  }
};

// The saved counters and the per-area tallies.
struct PageCollectionState : SavedState {
  int collected_count = -1;
  int unseen_count = 0;
  std::vector<PageAreaRecord> areas;

  static void RegisterFields(SavedStateBuilder<PageCollectionState>& b) {
    b.Base<SavedState>()
        .Field("collectedCount", &PageCollectionState::collected_count)
        .Field("unseenCount", &PageCollectionState::unseen_count)
        .Field("areas", &PageCollectionState::areas);
  }
};

// The scene singleton behind the book of collected pages: counts the pages gained (per area,
// plus an area's left-behind pages once it is complete), the pages not yet turned to, and
// serves the page pictures from the resources on demand in the current language.
class PageCollection : public SaveableBehaviour {
 public:
  static constexpr const char* kResourceFolder = "Pages/";

  // Raised after a language change has unloaded the pictures.
  engine::Event<engine::EventArgs> PagesChanged;

  static PageCollection* Instance();

  void CollectPage(const std::string& area_name);
  void MarkOneSeen();
  int SeenCount() const { return collected_count_ - unseen_count_; }
  bool HasUnseen() const { return has_unseen_; }
  bool IsLoading() const;
  int CollectedCount() const { return collected_count_; }
  int UnseenCount() const { return unseen_count_; }

  // Puts page `index` (or, outside the collected range, a wrapped fallback picture) on the
  // material under the property, at once when loaded, else when its load ends.
  void ApplyPageTexture(engine::Material* material, std::string property, int index);
  void UnloadExcept(const std::set<int>& indices);
  void UnloadAll();
  // Replaces the pictures set in the scene data within the collected range by the current
  // language's.
  void ReloadLoaded();

  // The counts without touching the save.
  void SetCounts(int collected, int unseen);
  void SetAreas(std::vector<PageAreaEntry> areas) { areas_ = std::move(areas); }
  const std::vector<PageAreaEntry>& Areas() const { return areas_; }
  void SetPages(std::vector<PageSlot> pages) { pages_ = std::move(pages); }
  const std::vector<PageSlot>& Pages() const { return pages_; }
  void SetFallbackPages(std::vector<PageSlot> pages) { fallback_pages_ = std::move(pages); }
  const std::vector<PageSlot>& FallbackPages() const { return fallback_pages_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PageCollection>& t);

 private:
  // The slot that shows the index, and whether it is a fallback; null when there is none.
  // The index becomes the slot's index in its list.
  PageSlot* ChooseSlot(int& index, bool& fallback);
  void StoreTexture(int index, bool fallback, engine::Texture2D* texture);
  std::string ResourcePath(const PageSlot& slot, bool fallback) const;
  engine::Coroutine LoadPage(engine::Ref<engine::Material> material, std::string property,
                             int index, bool fallback);
  void OnLanguageChanged();
  void OnAreaCompleteShown(const std::string& area);
  PageAreaEntry* FindArea(const std::string& area);

  std::vector<PageAreaEntry> areas_;
  std::vector<PageSlot> pages_;
  std::vector<PageSlot> fallback_pages_;
  int collected_count_ = -1;
  int unseen_count_ = 0;
  bool has_unseen_ = false;
  std::vector<std::shared_ptr<engine::ResourceRequest>> loading_;
  bool warned_no_fallback_ = false;
  engine::ScopedSubscription language_changed_;
  engine::ScopedSubscription area_complete_shown_;
};

}  // namespace cindral
