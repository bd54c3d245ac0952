// The book of collected pages, opened by solving its item and turned by real touches on its
// page-turn handles.
#include "game/frontend/PageBookViewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CindralController.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/PageCollection.h"
#include "game/frontend/PageCollectionTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/StreamedMaterialItem.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// The two fronts have a z 0.5 smaller than the handles they belong to, and the drags circle around
// these points rather than the handle positions.
const Vector3 kLeftHandle(-1.2f, 0, 5), kRightHandle(1.2f, 0, 5);
const Vector3 kLeftFront(-1.2f, 0, 4.5f), kRightFront(1.2f, 0, 4.5f);

// Each test gets a closed book in a new scene, in which nothing has started before the first Step.
// The raw pointers belong to that scene, so a Restart leaves them stale until MakeBookScene has
// set them again.
class PageBookViewerTest : public testing::FamilyTest, public testing::PagePictures {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    WritePagePictures(DataFolder(), 8);
    testing::UseStringTable("fr", {{"title", "titre"}});
    testing::UseStringTable("en", {{"title", "title"}});
    MakeBookScene();
  }

  void MakeBookScene() {
    // Shows and Picture find renderers by position. Without the clear, a second run after Restart
    // would leave the old entries at 0 to 2 and put the new ones at 3 to 5.
    renderers_.clear();
    // Shows tells materials apart by how their names begin, so none of these three names may be
    // the beginning of another.
    closed_material_.SetName("Closed");
    open_turning_.SetName("OpenTurning");
    open_page_.SetName("OpenPage");
    Define("Left", PuzzleItem::kDisabled);
    Define("Right", PuzzleItem::kDisabled);
    Define("Solve", PuzzleItem::kActive);
    MakeGameScene();
    collection_ = MakePageCollection(8);
    // With a collected count of 1, real pictures reach index 2 * 1 + 1 = 3. So p0 to p3 can be
    // shown, and index 4 already gets a fallback although eight pages exist.
    collection_->SetCounts(1, 1);  // two spreads collected, one not yet seen
    left_ = MakeItem<StreamedMaterialItem>("Left", kLeftHandle);
    // The ranges mirror each other around the rest angle 0: the left handle turns down to -180,
    // the right one up to 180.
    left_->SetRange(-180.0f, 0.0f);
    right_ = MakeItem<StreamedMaterialItem>("Right", kRightHandle);
    right_->SetRange(0.0f, 180.0f);
    solve_ = MakeItem<PuzzleItem>("Solve", {0, -2, 5});
    engine::GameObject* book = engine::GameObject::CreateIn(game_scene_, "Book");
    closed_ = engine::GameObject::CreateIn(game_scene_, "ClosedCover")
                  ->AddComponent<VisibilityController>();
    open_ = engine::GameObject::CreateIn(game_scene_, "OpenSpread")
                ->AddComponent<VisibilityController>();
    hidden_on_load_ = engine::GameObject::CreateIn(game_scene_, "Ribbon");
    viewer_ = book->AddComponent<PageBookViewer>();
    viewer_->SetHandles(left_, right_);
    // PageRenderer appends to renderers_, and C++ does not fix the order in which arguments are
    // evaluated. Making the first two before the call keeps the positions the tests rely on: 0
    // left, 1 turning, 2 right.
    engine::Renderer* left_page = PageRenderer("LeftPage", 2);
    engine::Renderer* turning_page = PageRenderer("TurningPage", 1);
    viewer_->SetPageRenderers(left_page, turning_page, PageRenderer("RightPage", 2));
    viewer_->SetSolveItem(solve_);
    viewer_->SetVisibility(closed_, open_);
    viewer_->SetOpenMaterials(&open_turning_, &open_page_);
    viewer_->SetHideOnLoadObject(hidden_on_load_);
  }

  // Every slot starts with the closed material, so a check for an open material passes only after
  // the viewer has swapped it in. The tests look for it in slot 1 of the side pages and slot 0 of
  // the turning page.
  engine::Renderer* PageRenderer(const std::string& name, int slots) {
    auto* renderer =
        engine::GameObject::CreateIn(game_scene_, name)->AddComponent<engine::MeshRenderer>();
    std::vector<engine::Material*> shared;
    for (int i = 0; i < slots; ++i) shared.push_back(&closed_material_);
    renderer->SetSharedMaterials(shared);
    renderers_.push_back(renderer);
    return renderer;
  }

  // Solves the item, and waits until the book has opened and its handles woke.
  void OpenBook() {
    Step();  // everything starts
    solve_->ItemSolved();
    // A failed ASSERT leaves only this helper; the calling test carries on with a book that may
    // still be closed.
    ASSERT_TRUE(viewer_->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return viewer_->HandlesActive(); }, 120));
    Step();
  }

  // Drags the handle's far side from rest to its other end with a finger and lets go.
  void Turn(StreamedMaterialItem* handle) {
    bool forward = handle == right_;
    const Vector3& centre = forward ? kRightFront : kLeftFront;
    // The arc spans 185 degrees for a range of 180, which leaves 5 to spare at the end. The right
    // handle is dragged from 0 up to 185, the left from 180 down to -5, each in the direction of
    // its own range.
    DragArc(centre, 0.4f, forward ? 0.0f : 180.0f, forward ? 185.0f : -5.0f, 40);
    Up();
    Hold(10);
  }

  // The slot holds the material or the renderer's own copy of it.
  bool Shows(int renderer, size_t slot, const engine::Material& material) const {
    std::vector<engine::Material*> shared = renderers_[renderer]->SharedMaterials();
    return slot < shared.size() && shared[slot] != nullptr &&
           shared[slot]->Name().starts_with(material.Name());
  }

  // The name of the picture on a renderer's slot under the property, once loaded.
  std::string Picture(int renderer, size_t slot, const char* property) {
    // The result of the wait is not checked: after 10 steps the slot is read as it stands, and a
    // bracketed text in the failure message tells a missing slot from a missing picture.
    StepUntil([&] { return !collection_->IsLoading(); }, 10);
    std::vector<engine::Material*> materials = renderers_[renderer]->Materials();
    if (slot >= materials.size() || materials[slot] == nullptr) return "(no slot)";
    engine::Texture* texture = materials[slot]->GetTexture(property);
    return texture != nullptr ? texture->Name() : "(none)";
  }

  PageCollection* collection_ = nullptr;
  StreamedMaterialItem* left_ = nullptr;
  StreamedMaterialItem* right_ = nullptr;
  PuzzleItem* solve_ = nullptr;
  VisibilityController* closed_ = nullptr;
  VisibilityController* open_ = nullptr;
  engine::GameObject* hidden_on_load_ = nullptr;
  PageBookViewer* viewer_ = nullptr;
  std::vector<engine::Renderer*> renderers_;
  engine::Material closed_material_, open_turning_, open_page_;
};

TEST_F(PageBookViewerTest, SolvingTheItemOpensTheBookAndWakesTheHandles) {
  Step();
  EXPECT_FALSE(open_->IsVisible());
  EXPECT_TRUE(closed_->IsVisible());
  int opened = 0;
  viewer_->Opened.Add([&](engine::Object*, const engine::EventArgs&) { ++opened; });
  // No Step runs between this call and the checks after it, so the event, both covers and the
  // materials must change within the call. Only the handles wake later, hence the check that the
  // left one is still inactive.
  solve_->ItemSolved();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(viewer_->IsOpen());
  EXPECT_TRUE(open_->IsVisible());
  EXPECT_FALSE(closed_->IsVisible());
  EXPECT_TRUE(Shows(1, 0, open_turning_));
  EXPECT_TRUE(Shows(0, 1, open_page_));
  EXPECT_FALSE(left_->IsActive());
  ASSERT_TRUE(StepUntil([&] { return viewer_->HandlesActive(); }, 120));
  EXPECT_TRUE(left_->IsActive());
  EXPECT_TRUE(right_->IsActive());
  Step();
  // A spread at page 0 takes four pictures in a row: p0 left, p1 and p2 on the two sides of the
  // turning page, p3 right. Turning forward brings the back side, p2, to the left, which fits a
  // step of two pages.
  EXPECT_EQ(Picture(0, 1, PageBookViewer::kPageProperty), "p0");
  EXPECT_EQ(Picture(1, 0, PageBookViewer::kFrontProperty), "p1");
  EXPECT_EQ(Picture(1, 0, PageBookViewer::kBackProperty), "p2");
  EXPECT_EQ(Picture(2, 1, PageBookViewer::kPageProperty), "p3");
}

TEST_F(PageBookViewerTest, HandlesTurnThePagesBothWaysWithTheEndSpreadAndTheWrapToStart) {
  OpenBook();
  struct Case {
    bool forward;
    int page;
    const char* left_picture;  // on the left page after the turn
  };
  // The cases share one book, so their order matters: each starts at the page the one before it
  // reached. The last goes from -4 to 0, where a plain step of two would give -2.
  const Case cases[] = {
      {true, 2, "p2"},     // the second collected spread
      {true, 4, "cover"},  // beyond what was collected: fallback pictures
      {false, 2, "p2"},    // from past the end, straight back to the end spread
      {false, 0, "p0"},
      {false, -2, "cover"},  // before the cover
      {false, -4, "cover"},
      {true, 0, "p0"},  // far enough back: the next forward turn wraps to the start
  };
  for (const Case& c : cases) {
    int turned = 0;
    // The subscription is destroyed at the end of each pass, before the counter its callback
    // refers to.
    engine::ScopedSubscription counting =
        (c.forward ? right_ : left_)
            ->PageTurned.Add([&](engine::Object*, const engine::EventArgs&) { ++turned; });
    Turn(c.forward ? right_ : left_);
    EXPECT_EQ(turned, 1) << "to page " << c.page;
    EXPECT_EQ(viewer_->CurrentPage(), c.page);
    EXPECT_FALSE(viewer_->ShowEnd());
    EXPECT_FALSE(viewer_->WrapToStart());
    EXPECT_NEAR((c.forward ? right_ : left_)->TotalAngle(), 0.0f, 0.5f) << "springs back";
    EXPECT_EQ(Picture(0, 1, PageBookViewer::kPageProperty), c.left_picture) << c.page;
  }
  // The count starts at 1, and MarkOneSeen does nothing once it has reached 0, so the later turns
  // cannot push it below.
  EXPECT_EQ(collection_->UnseenCount(), 0) << "turning to the second spread saw its page";
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PageBookViewerTest, AHandleLetGoHalfwayEasesBackWithoutTurning) {
  OpenBook();
  int turned = 0;
  right_->PageTurned.Add([&](engine::Object*, const engine::EventArgs&) { ++turned; });
  // The drag stops at 90 of the handle's 180 degrees, and the finger stays down so that the turn
  // can be seen in progress before the release.
  DragArc(kRightFront, 0.4f, 0.0f, 90.0f, 20);
  EXPECT_TRUE(right_->IsMidTurn());
  Up();
  EXPECT_TRUE(StepUntil([&] { return !right_->IsMidTurn(); }, 300));
  EXPECT_EQ(turned, 0);
  EXPECT_EQ(viewer_->CurrentPage(), 0);
}

TEST_F(PageBookViewerTest, ASavedOpenBookComesBackOpenAtItsPage) {
  OpenBook();
  Turn(right_);
  ASSERT_EQ(viewer_->CurrentPage(), 2);
  std::string saved = SavedGameScene();

  Restart();
  MakeBookScene();
  // The rebuilt book is closed, so whatever the checks find open came from the save. Loading comes
  // before the first Step, which means that the viewer's start runs on a restored book.
  LoadGameScene(saved);
  Step(2);
  EXPECT_TRUE(viewer_->IsOpen());
  EXPECT_TRUE(viewer_->HandlesActive());
  EXPECT_EQ(viewer_->CurrentPage(), 2);
  EXPECT_TRUE(open_->IsVisible()) << "start keeps a restored book open";
  EXPECT_FALSE(closed_->IsVisible());
  EXPECT_FALSE(hidden_on_load_->ActiveSelf());
  EXPECT_TRUE(Shows(2, 1, open_page_));
  EXPECT_TRUE(left_->IsActive());
  EXPECT_TRUE(right_->IsActive());
  Turn(left_);  // the restored book turns at once, with the first touch
  EXPECT_EQ(viewer_->CurrentPage(), 0);
}

TEST_F(PageBookViewerTest, ALanguageSwitchReloadsTheOpenSpread) {
  OpenBook();
  ASSERT_EQ(Picture(0, 1, PageBookViewer::kPageProperty), "p0");
  // The collection empties its slots and raises PagesChanged, and the book must then ask for its
  // pictures again. Checking p0 and p3 covers both outer pages of the spread.
  Localization::SetLanguage("fr");
  EXPECT_EQ(Picture(0, 1, PageBookViewer::kPageProperty), "p0_fr");
  EXPECT_EQ(Picture(2, 1, PageBookViewer::kPageProperty), "p3_fr");
}

TEST_F(PageBookViewerTest, TheBookLetsGoOfTheCollectionAndHandlesWhenDestroyed) {
  OpenBook();
  // The viewer is gone as soon as this call returns, so viewer_ must not be used below. Each event
  // the book listened to is then raised, and a subscription left behind would call into the
  // destroyed object.
  engine::DestroyImmediate(viewer_->GetGameObject());
  Turn(right_);  // the handle still turns, with no book listening
  Localization::SetLanguage("fr");
  collection_->PagesChanged.Invoke(collection_, {});
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
