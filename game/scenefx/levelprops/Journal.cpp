/*
 * Runs a book by keeping one page index and giving four consecutive images, counted from it, to
 * the renderers. Start loads the images, shows them and hands callbacks to the page and the cover;
 * from then on these callbacks move or reset the index and apply the images again. A language
 * change reloads the images at the same index. The loaded textures are held in the image slots and
 * unloaded when replaced or when the journal is destroyed.
 */
#include "game/scenefx/levelprops/Journal.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/frontend/LocalizeTexture.h"
#include "game/frontend/Localization.h"
#include "game/scenefx/levelprops/JournalCover.h"
#include "game/scenefx/levelprops/JournalPage.h"

namespace cindral {

void Journal::Start() {
  PuzzleItem::Start();
  LoadImages();
  if (JournalCover* cover = cover_.Get()) cover->SetState(GetState());
  index_ = 0;
  ApplyImages();
  // The callbacks hold a Ref and test it at each call, so a page or cover that outlasts the
  // journal calls nothing.
  engine::Ref<Journal> self(this);
  if (JournalPage* page = page_.Get()) {
    page->SetReset([self] {
      if (Journal* journal = self.Get()) journal->OnPageTurned();
    });
  }
  if (JournalCover* cover = cover_.Get()) {
    cover->SetClosed([self] {
      if (Journal* journal = self.Get()) journal->OnCoverClosed();
    });
    cover->SetOpened([self] {
      if (Journal* journal = self.Get()) journal->OnCoverOpened();
    });
  }
  language_changed_ = Localization::LanguageChanged().Add(
      this, [this](engine::Object*, const engine::EventArgs&) { Reload(); });
}

void Journal::OnStateChanged(int state) {
  if (JournalPage* page = page_.Get()) page->SetState(state);
  if (JournalCover* cover = cover_.Get()) cover->SetState(state);
}

void Journal::Update() {
  if (!IsActive()) return;
  JournalCover* cover = cover_.Get();
  JournalPage* page = page_.Get();
  if (cover == nullptr || page == nullptr) return;
  // A cover or page resting at a limit cannot collide, so distances are measured only while both
  // are part way.
  if (!cover->IsBetweenLimits() || !page->IsBetweenLimits()) return;
  engine::Transform* cover_centre = cover->CentreOfMass();
  engine::Transform* page_centre = page->CentreOfMass();
  if (cover_centre == nullptr || page_centre == nullptr) return;
  // The moving cover pushes a half-turned page back instead of passing through it.
  float distance = engine::Vector3::Distance(cover_centre->Position(), page_centre->Position());
  if (distance < collision_distance_) page->ResetPage();
}

void Journal::OnDestroy() {
  PuzzleItem::OnDestroy();
  for (const JournalPageEntry& entry : entries_) {
    // Skips bad entries silently, as LoadImages has already reported them. Only slots named by an
    // entry are unloaded; images set in other slots and the blank are left alone.
    if (entry.page_number < 0 || entry.page_number >= PageCount()) continue;
    engine::Ref<engine::Texture2D>& slot = images_[static_cast<size_t>(entry.page_number)];
    if (engine::Texture2D* texture = slot.Get()) engine::Resources::UnloadAsset(texture);
    slot.Reset();
  }
  language_changed_.Reset();
}

bool Journal::IsPageInRange(const JournalPageEntry& entry) const {
  if (entry.page_number >= 0 && entry.page_number < PageCount()) return true;
  engine::Log::Error(engine::Str("The journal ", GetGameObject()->Name(), " has no page ",
                                 entry.page_number, " for '", entry.resource_name,
                                 "'; it has ", PageCount(), " pages"),
                     this);
  return false;
}

void Journal::LoadImages() {
  for (const JournalPageEntry& entry : entries_) {
    if (!IsPageInRange(entry)) continue;
    std::string path = kResourceFolder + LocalizeTexture::GetLocalizedName(entry.resource_name);
    // Anything that is not a texture counts as missing.
    engine::Texture2D* texture = engine::Resources::Load<engine::Texture2D>(path);
    engine::Ref<engine::Texture2D>& slot = images_[static_cast<size_t>(entry.page_number)];
    // Loading may return the texture already in the slot, which must not be unloaded then. When
    // the new image is missing, the old one still goes and the slot ends up empty.
    if (engine::Texture2D* old = slot.Get(); old != nullptr && old != texture) {
      engine::Resources::UnloadAsset(old);
    }
    slot = texture;
  }
}

engine::Texture2D* Journal::ImageAt(int n) const {
  // An empty slot inside the range gives null, not the blank; the blank stands only for numbers
  // outside the range.
  if (n >= 0 && n < PageCount()) return images_[static_cast<size_t>(n)].Get();
  return blank_image_.Get();
}

void Journal::SetTexture(engine::Material* material, int n) {
  if (material != nullptr) material->SetTexture(kTextureProperty, ImageAt(n));
}

// At index 0 the left shows 0, the turning page 1 and 2, and the right 3. One turn later these are
// 2, 3, 4 and 5, so the back of the turned page becomes the left and the former right becomes the
// new front.
void Journal::ApplyImages() {
  if (engine::Renderer* left = left_renderer_.Get()) SetTexture(left->Material(), index_);
  if (engine::Renderer* turning = turning_renderer_.Get()) {
    std::vector<engine::Material*> materials = turning->Materials();
    // Logged once, since this method runs again at each turn, reload and report of a closed cover.
    if (materials.size() < 2 && !turning_materials_logged_) {
      turning_materials_logged_ = true;
      engine::Log::Error(engine::Str("The journal's turning page has ", materials.size(),
                                     " materials, not one a side; the missing side is skipped"),
                         this);
    }
    if (!materials.empty()) SetTexture(materials[0], index_ + 1);
    if (materials.size() >= 2) SetTexture(materials[1], index_ + 2);
  }
  if (engine::Renderer* right = right_renderer_.Get()) SetTexture(right->Material(), index_ + 3);
}

void Journal::OnPageTurned() {
  index_ += 2;
  // With 5 pages the index goes 0, 2, 4 and then 6, which is cut to 5; all four images are then
  // the blank. Closing the cover does not clear end_reached_, so the event is raised once only.
  if (index_ >= PageCount()) {
    index_ = PageCount();
    if (!end_reached_) {
      end_reached_ = true;
      ReachedEnd.Invoke(this);
    }
  }
  ApplyImages();
}

// The cover reports this on every frame it rests closed, so it must give the same result when
// repeated.
void Journal::OnCoverClosed() {
  index_ = 0;
  ApplyImages();
}

void Journal::OnCoverOpened() {
  // The cover goes on reporting while it rests open; this check lets the first report alone solve
  // the journal.
  if (IsSolved()) return;
  if (JournalPage* page = page_.Get()) {
    page->SetState(kActive);
  } else {
    engine::Log::Error("The journal has no page to make turnable; it is solved all the same",
                       this);
  }
  ItemSolved();
}

// The materials keep the texture they were last given, so new images appear only after they are
// applied again.
void Journal::Reload() {
  LoadImages();
  ApplyImages();
}

void Journal::SetRenderers(engine::Renderer* left, engine::Renderer* turning,
                           engine::Renderer* right) {
  left_renderer_ = left;
  turning_renderer_ = turning;
  right_renderer_ = right;
}

void Journal::RegisterType(engine::TypeBuilder<Journal>& t) {
  t.Base<PuzzleItem>()
      .Field("page", &Journal::page_)
      .Field("cover", &Journal::cover_)
      .Field("leftRenderer", &Journal::left_renderer_)
      .Field("turningRenderer", &Journal::turning_renderer_)
      .Field("rightRenderer", &Journal::right_renderer_)
      .Field("images", &Journal::images_)
      .Field("blankImage", &Journal::blank_image_)
      .Field("collisionDistance", &Journal::collision_distance_)
      .Field("pageEntries", &Journal::entries_)
      .Message("Reload", &Journal::Reload);
}

}  // namespace cindral
