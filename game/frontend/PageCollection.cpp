/*
 * Keeps the count of collected pages and turns a page index into a picture on a material.
 * ApplyPageTexture has ChooseSlot pick a real or a fallback slot; a filled slot is used at once,
 * while an empty one starts LoadPage, which also keeps the texture in the slot for later requests.
 * The collected count decides how far the real pictures reach, so a gained page or a loaded save
 * changes what the next request shows. A language change empties the real slots, then tells
 * listeners to ask again.
 */
#include "game/frontend/PageCollection.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "game/core/CindralController.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizeTexture.h"

namespace cindral {

namespace {
// Set in Awake, so Instance returns null until a collection has awoken, and one that awakes later
// takes the place of the earlier.
engine::Ref<PageCollection> g_page_collection;
}  // namespace

PageCollection* PageCollection::Instance() { return g_page_collection.Get(); }

void PageCollection::Awake() {
  SaveableBehaviour::Awake();
  g_page_collection = this;
}

void PageCollection::Start() {
  language_changed_ = Localization::LanguageChanged().Add(
      [this](engine::Object*, const engine::EventArgs&) { OnLanguageChanged(); });
  if (CindralController* controller = CindralController::Instance()) {
    area_complete_shown_ = controller->AreaCompleteShown.Add(
        [this](engine::Object*, const SubLevelEventArgs& e) { OnAreaCompleteShown(e.Name); });
  } else {
    engine::Log::Warning(
        "PageCollection: no game controller; completed areas add no left-behind pages", this);
  }
  ReloadLoaded();
}

void PageCollection::OnDestroy() {
  // Both events outlive the collection (the language service, a controller in another scene).
  language_changed_.Reset();
  area_complete_shown_.Reset();
  SaveableBehaviour::OnDestroy();
}

// The total rises even when the area is unknown; only the area's tally is skipped. The unseen
// count is left alone, so a page gained here counts as seen at once.
void PageCollection::CollectPage(const std::string& area_name) {
  ++collected_count_;
  if (PageAreaEntry* entry = FindArea(area_name)) {
    ++entry->collected;
    engine::Log::Info(engine::Str("PageCollection: page ", entry->collected, " of ",
                                  entry->pages_in_area, " collected in ", area_name),
                      this);
  }
}

void PageCollection::MarkOneSeen() {
  // The flag is down once the count has reached 0, which keeps further calls from making it
  // negative.
  if (!has_unseen_) return;
  --unseen_count_;
  if (unseen_count_ <= 0) has_unseen_ = false;
}

bool PageCollection::IsLoading() const { return !loading_.empty(); }

void PageCollection::SetCounts(int collected, int unseen) {
  collected_count_ = collected;
  unseen_count_ = unseen;
  has_unseen_ = unseen_count_ > 0;
}

// The pointer leads into areas_ and is good only until that vector is replaced or resized.
PageAreaEntry* PageCollection::FindArea(const std::string& area) {
  auto it = std::find_if(areas_.begin(), areas_.end(),
                         [&](const PageAreaEntry& e) { return e.area_name == area; });
  return it == areas_.end() ? nullptr : &*it;
}

void PageCollection::OnAreaCompleteShown(const std::string& area) {
  PageAreaEntry* entry = FindArea(area);
  if (entry == nullptr) return;
  int remaining = entry->pages_in_area - entry->collected;
  engine::Log::Info(
      engine::Str("PageCollection: ", area, " complete, ", remaining, " of its pages left behind"),
      this);
  // Both counts rise together, so SeenCount does not change. For an area of 3 pages with 1
  // collected, 2 are added to each.
  collected_count_ += remaining;
  unseen_count_ += remaining;
  if (remaining > 0) has_unseen_ = true;
}

PageSlot* PageCollection::ChooseSlot(int& index, bool& fallback) {
  auto page_count = static_cast<long long>(pages_.size());
  // The wider type keeps doubling the count, and taking the absolute value of the lowest int, from
  // overflowing.
  long long wide = index;
  // Each collected page opens two more indices on top of the first two: a count of 0 allows 0 and
  // 1, a count of 1 allows 0 to 3. The initial -1 allows none, so every index falls back.
  fallback = wide < 0 || wide >= page_count || wide > 2LL * collected_count_ + 1;
  if (!fallback) return &pages_[static_cast<size_t>(index)];
  if (fallback_pages_.empty()) {
    if (!warned_no_fallback_) {
      engine::Log::Warning(engine::Str("PageCollection: page ", index,
                                       " needs a fallback picture, but there are none; it shows "
                                       "no picture"),
                           this);
      warned_no_fallback_ = true;
    }
    return nullptr;
  }
  // Negative and too large indices wrap around the fallback list: with 3 pictures, -4 gives 4 % 3
  // = 1.
  index = static_cast<int>(std::llabs(wide) % static_cast<long long>(fallback_pages_.size()));
  return &fallback_pages_[static_cast<size_t>(index)];
}

std::string PageCollection::ResourcePath(const PageSlot& slot, bool fallback) const {
  // Fallback pictures keep their plain name in every language, which is why a language change need
  // not unload them.
  return kResourceFolder +
         (fallback ? slot.resource_name : LocalizeTexture::GetLocalizedName(slot.resource_name));
}

void PageCollection::ApplyPageTexture(engine::Material* material, std::string property, int index) {
  if (material == nullptr) {
    engine::Log::Error(engine::Str("PageCollection: no material to show page ", index, " on"),
                       this);
    return;
  }
  bool fallback = false;
  PageSlot* slot = ChooseSlot(index, fallback);
  if (slot == nullptr) return;
  if (engine::Texture2D* texture = slot->texture.Get()) {
    material->SetTexture(property, texture);
    return;
  }
  // The call returns before the picture is there, and the material keeps its old texture until
  // then. The index passed on is the one ChooseSlot wrote, valid in the list that the fallback
  // flag names.
  StartCoroutine(LoadPage(material, std::move(property), index, fallback));
}

// The material is held as a Ref and looked up again after the wait, since it may be gone by then;
// the texture is stored in its slot either way.
engine::Coroutine PageCollection::LoadPage(engine::Ref<engine::Material> material,
                                           std::string property, int index, bool fallback) {
  std::vector<PageSlot>& list = fallback ? fallback_pages_ : pages_;
  if (index < 0 || static_cast<size_t>(index) >= list.size()) co_return;
  std::string path = ResourcePath(list[static_cast<size_t>(index)], fallback);
  std::shared_ptr<engine::ResourceRequest> request =
      engine::Resources::LoadAsync<engine::Texture2D>(path);
  loading_.push_back(request);
  co_await request;
  // Removed before the result is examined, so a failed load does not leave IsLoading true.
  std::erase(loading_, request);
  auto* texture = request->AssetAs<engine::Texture2D>();
  if (texture == nullptr) texture = engine::Resources::Load<engine::Texture2D>(path);
  if (texture == nullptr) {
    engine::Log::Warning(engine::Str("PageCollection: no page picture at ", path), this);
    co_return;
  }
  StoreTexture(index, fallback, texture);
  if (engine::Material* target = material.Get()) target->SetTexture(property, texture);
}

void PageCollection::StoreTexture(int index, bool fallback, engine::Texture2D* texture) {
  std::vector<PageSlot>& list = fallback ? fallback_pages_ : pages_;
  PageSlot& slot = list[static_cast<size_t>(index)];
  // Loads start only for empty slots, so a previous texture means that something else filled the
  // slot during the wait.
  engine::Texture2D* previous = slot.texture.Get();
  if (previous != nullptr && previous != texture && index > 2 * collected_count_)
    engine::Resources::UnloadAsset(previous);
  slot.texture = texture;
}

// Walks the real pages only. Clearing the reference makes the next request for that page load it
// anew.
void PageCollection::UnloadExcept(const std::set<int>& indices) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (indices.contains(static_cast<int>(i))) continue;
    if (engine::Texture2D* texture = pages_[i].texture.Get())
      engine::Resources::UnloadAsset(texture);
    pages_[i].texture = nullptr;
  }
}

void PageCollection::UnloadAll() { UnloadExcept({}); }

void PageCollection::ReloadLoaded() {
  // Also protects the cast below: the initial -1 would give -2, which becomes a huge size_t and
  // would let the loop cover every page.
  if (collected_count_ <= 0) return;
  size_t count = std::min(pages_.size(), static_cast<size_t>(2 * collected_count_));
  for (size_t i = 0; i < count; ++i) {
    PageSlot& slot = pages_[i];
    if (slot.texture.Get() == nullptr) continue;
    std::string path = ResourcePath(slot, false);
    if (auto* texture = engine::Resources::Load<engine::Texture2D>(path)) {
      slot.texture = texture;
    } else {
      // The slot keeps the picture it had when the current language has none.
      engine::Log::Warning(engine::Str("PageCollection: no page picture at ", path), this);
    }
  }
}

void PageCollection::OnLanguageChanged() {
  // The slots must be empty before the event is raised, or listeners asking for their pages would
  // get the old language's textures back.
  UnloadAll();
  PagesChanged.Invoke(this, {});
}

std::unique_ptr<SavedState> PageCollection::CreateSavedState() {
  return std::make_unique<PageCollectionState>();
}

void PageCollection::SaveState(SavedState& state) {
  auto* record = dynamic_cast<PageCollectionState*>(&state);
  if (record == nullptr) return;
  record->collected_count = collected_count_;
  record->unseen_count = unseen_count_;
  // Clearing first keeps a record that is saved into twice from listing its areas twice.
  record->areas.clear();
  for (const PageAreaEntry& entry : areas_)
    record->areas.push_back(PageAreaRecord{entry.area_name, entry.collected});
}

void PageCollection::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const PageCollectionState*>(&state);
  if (record == nullptr) return;
  collected_count_ = record->collected_count;
  unseen_count_ = record->unseen_count;
  // Saved areas that the scene does not have are skipped, and the number of pages in an area stays
  // as the scene sets it.
  for (const PageAreaRecord& saved : record->areas)
    if (PageAreaEntry* entry = FindArea(saved.area_name)) entry->collected = saved.collected;
  if (unseen_count_ != 0) {
    engine::Log::Info(engine::Str("PageCollection: ", unseen_count_, " pages not seen yet"), this);
    // The flag is not part of the record, so it is derived here from the loaded count; MarkOneSeen
    // would otherwise ignore the restored unseen pages.
    has_unseen_ = true;
  }
}

void PageCollection::RegisterType(engine::TypeBuilder<PageCollection>& t) {
  t.Base<SaveableBehaviour>()
      .Field("areas", &PageCollection::areas_)
      .Field("pages", &PageCollection::pages_)
      .Field("fallbackPages", &PageCollection::fallback_pages_)
      .Field("collectedCount", &PageCollection::collected_count_)
      .Field("unseenCount", &PageCollection::unseen_count_);
}

}  // namespace cindral
