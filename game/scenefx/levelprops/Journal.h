#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class JournalCover;
class JournalPage;

// Which resource fills which page of the journal.
struct JournalPageEntry {
  int page_number = 0;
  std::string resource_name;  // without the language suffix

  static void RegisterStruct(engine::StructBuilder<JournalPageEntry>& b) {
    b.Field("pageNumber", &JournalPageEntry::page_number)
        .Field("resourceName", &JournalPageEntry::resource_name);
  }
};

// A book with turnable pages: the master item of a cover and one page. It streams the page
// images of the current language from the resources, shows four at a time (left, both sides
// of the turning page, right) and moves them on by two each time the page is turned over, back
// to the start whenever the cover closes. Opening the cover fully the first time solves it and
// makes the page turnable; the first time the index passes the last page, ReachedEnd.
class Journal : public PuzzleItem {
 public:
  static constexpr const char* kResourceFolder = "Journal/";
  static constexpr const char* kTextureProperty = "_MainTex";

  engine::Event<engine::EventArgs> ReachedEnd;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnStateChanged(int state) override;

  // The page number shown on the left.
  int CurrentIndex() const { return index_; }
  bool HasReachedEnd() const { return end_reached_; }
  int PageCount() const { return static_cast<int>(images_.size()); }
  // The image at a page number: the slot (maybe empty) inside the array, else the blank.
  engine::Texture2D* ImageAt(int n) const;

  // The handlers attached to the page, the cover and the language.
  void OnPageTurned();
  void OnCoverClosed();
  void OnCoverOpened();
  void Reload();

  void SetPage(JournalPage* page) { page_ = page; }
  void SetCover(JournalCover* cover) { cover_ = cover; }
  void SetRenderers(engine::Renderer* left, engine::Renderer* turning, engine::Renderer* right);
  void SetPageCount(int count) { images_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
  void SetBlankImage(engine::Texture2D* blank) { blank_image_ = blank; }
  void SetCollisionDistance(float distance) { collision_distance_ = distance; }
  void SetPageEntries(std::vector<JournalPageEntry> entries) { entries_ = std::move(entries); }

  // What level graphs hear of it.
  static void DescribeSockets(engine::NodeAdapter<Journal>& a) {
    a.Raises("Reached End", &Journal::ReachedEnd).InheritsEvents<PuzzleItem>();
  }
  static void RegisterType(engine::TypeBuilder<Journal>& t);

 private:
  void LoadImages();
  void ApplyImages();
  // A page number that is outside the images is reported and skipped.
  bool IsPageInRange(const JournalPageEntry& entry) const;
  void SetTexture(engine::Material* material, int n);

  engine::Ref<JournalPage> page_;
  engine::Ref<JournalCover> cover_;
  engine::Ref<engine::Renderer> left_renderer_;
  engine::Ref<engine::Renderer> turning_renderer_;
  engine::Ref<engine::Renderer> right_renderer_;
  std::vector<engine::Ref<engine::Texture2D>> images_;
  engine::Ref<engine::Texture2D> blank_image_;
  float collision_distance_ = 0.23f;
  std::vector<JournalPageEntry> entries_;

  int index_ = 0;
  bool end_reached_ = false;
  bool turning_materials_logged_ = false;
  engine::ScopedSubscription language_changed_;
};

}  // namespace cindral
