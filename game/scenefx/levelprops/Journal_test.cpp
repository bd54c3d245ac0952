// The journal by real drags on its cover and page: opening solves it once, each turn moves the
// images on by two, the end is reported once, closing returns to the start, a language change
// reloads the images, bad level data is reported and skipped, and the solved journal is saved.
#include "game/scenefx/levelprops/Journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/scenefx/levelprops/JournalCover.h"
#include "game/scenefx/levelprops/JournalPage.h"
#include "game/scenefx/levelprops/JournalTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// Each finger centre shares x and y with its hinge and differs by 0.5 in z. Drag carries the
// finger round that centre at a radius of 0.4.
const Vector3 kCover(0, 0, 5);
const Vector3 kPage(2, 0, 5);
const Vector3 kCoverFinger(0, 0, 4.5f);
const Vector3 kPageFinger(2, 0, 4.5f);

// Owns the shader, materials and blank texture that the journal's faces use, and counts the
// journal's two events. SetUp prepares the definitions, images and scene; a test then calls Build
// with the variation it needs before it drags anything.
class JournalTest : public testing::JournalTouchTest {
 protected:
  void SetUp() override {
    JournalTouchTest::SetUp();
    Define("Journal", 2);
    Define("Cover", 2);
    Define("Page", 1);
    ASSERT_NO_FATAL_FAILURE(WriteJournalImages(5));
    // The journal's images are looked up under this property, and Shown reads the same one back
    // from the materials.
    shader_.AddProperty({Journal::kTextureProperty, engine::ShaderPropertyType::kTexture, 0.0f,
                         {}, ""});
    for (engine::Material* m : {&left_, &front_, &back_, &right_}) m->SetShader(&shader_);
    MakeGameScene();
  }

  // The journal of five pages with its cover and page; it starts with the next frame.
  void Build(int turning_materials = 2, bool with_page = true) {
    cover_ = MakeItem<JournalCover>("Cover", kCover);
    page_ = with_page ? MakeItem<JournalPage>("Page", kPage) : nullptr;
    for (PuzzleItemFreeRotateBetweenPoints* item :
         std::vector<PuzzleItemFreeRotateBetweenPoints*>{cover_, page_}) {
      // The page is null when the journal is built without one.
      if (item == nullptr) continue;
      engine::GameObject* centre = engine::GameObject::Create("Centre", item->GetTransform());
      // The pivot stays at the item's own position while its centre of mass lies half a unit to
      // the side, so turning the item carries the centre round the hinge. The half-turned page
      // test relies on this when it makes the two centres meet.
      centre->GetTransform()->SetLocalPosition({0.5f, 0, 0});
      item->SetCentreOfMass(centre->GetTransform());
    }
    journal_ = MakeItem<Journal>("Journal", {-2, 0, 8});
    journal_->SetCover(cover_);
    journal_->SetPage(page_);
    journal_->SetPageCount(5);
    journal_->SetBlankImage(&blank_);
    std::vector<JournalPageEntry> entries;
    // Entry 3, for example, is {3, "p3"}, matching the file name that WriteJournalImages gave the
    // fourth image.
    for (int i = 0; i < 5; ++i) entries.push_back({i, "p" + std::to_string(i)});
    journal_->SetPageEntries(entries);
    std::vector<engine::Material*> turning = {&front_, &back_};
    // With 1 only the front material is left, so the turning page has no back face; with 2 the
    // list is unchanged.
    turning.resize(static_cast<size_t>(turning_materials));
    // Shown relies on this order of calls: renderer 0 is the left side, 1 the turning page and 2
    // the right side.
    engine::MeshRenderer* left = Renderer("Left", {&left_});
    engine::MeshRenderer* middle = Renderer("Turning", turning);
    engine::MeshRenderer* right = Renderer("Right", {&right_});
    journal_->SetRenderers(left, middle, right);
    journal_->ReachedEnd.Add([this](engine::Object* sender, const engine::EventArgs&) {
      EXPECT_EQ(sender, journal_);
      ++ends_;
    });
    journal_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solves_; });
    // The journal gets its first frame only after its links, entries, renderers and handlers are
    // all in place.
    Step();
  }

  engine::MeshRenderer* Renderer(const std::string& name, std::vector<engine::Material*> m) {
    auto* renderer =
        engine::GameObject::CreateIn(game_scene_, name)->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(m);
    renderers_.push_back(renderer);
    return renderer;
  }

  // What the four faces show: the page number of the image, or -1 for the blank one.
  std::vector<int> Shown() {
    std::vector<int> out;
    auto number = [this](engine::Material* m) {
      // Gives -1 for the blank texture and -2 for a missing or unknown one, so a face without an
      // image cannot pass for a blank face.
      engine::Texture* t = m != nullptr ? m->GetTexture(Journal::kTextureProperty) : nullptr;
      if (t == &blank_) return -1;
      // Images are compared by address with those the journal holds now, so after a reload a face
      // still showing an old texture would not match its number.
      for (int i = 0; i < 5; ++i)
        if (t != nullptr && t == journal_->ImageAt(i)) return i;
      return -2;
    };
    out.push_back(number(renderers_[0]->Material()));
    // The turning renderer adds one number per material, so the result has four entries normally
    // and three when only one turning material was given.
    std::vector<engine::Material*> turning = renderers_[1]->Materials();
    for (engine::Material* m : turning) out.push_back(number(m));
    out.push_back(number(renderers_[2]->Material()));
    return out;
  }

  // The drags overshoot on purpose: opening carries the finger to 120 degrees although the cover
  // stops at 90, and closing carries it 30 degrees past zero. The hinge's limits, not the finger,
  // decide where the item ends.
  void OpenCover() { Drag(kCoverFinger, 0.0f, 120.0f); }
  void CloseCover() { Drag(kCoverFinger, 90.0f, -30.0f); }
  void TurnPage() { Drag(kPageFinger, 0.0f, 120.0f); }

  engine::Shader shader_;
  engine::Material left_, front_, back_, right_;
  engine::Texture2D blank_{1, 1};
  std::vector<engine::MeshRenderer*> renderers_;
  JournalCover* cover_ = nullptr;
  JournalPage* page_ = nullptr;
  Journal* journal_ = nullptr;
  int ends_ = 0;
  int solves_ = 0;
};

// Follows one journal from locked page to reported end and back to the start. Five pages at two
// per turn give the indices 0, 2, 4 and then 5, as the last step is cut off at the page count.
TEST_F(JournalTest, OpeningSolvesOnceAndTurnsReachTheEndOnce) {
  Build();
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(page_->GetState(), PuzzleItem::kLocked);
  // The same drag that turns the page later has no effect while the page is locked.
  TurnPage();
  EXPECT_EQ(journal_->CurrentIndex(), 0) << "the page turns only once the cover is open";

  OpenCover();
  EXPECT_NEAR(cover_->TotalAngle(), 90.0f, 0.01f);
  EXPECT_EQ(solves_, 1);
  EXPECT_EQ(page_->GetState(), PuzzleItem::kActive);

  TurnPage();
  EXPECT_EQ(journal_->CurrentIndex(), 2);
  EXPECT_NEAR(page_->TotalAngle(), 0.0f, 0.01f) << "the page is back at its place";
  EXPECT_EQ(page_->GetTouchInterface()->TouchCount(), 0);
  // Five pages: the last spread shows the blank on one side.
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, -1}));
  // Index 4 still has page 4 to show, so the end is not due yet.
  TurnPage();
  EXPECT_EQ(journal_->CurrentIndex(), 4);
  EXPECT_EQ(ends_, 0);
  TurnPage();
  EXPECT_EQ(journal_->CurrentIndex(), 5);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(Shown(), (std::vector<int>{-1, -1, -1, -1}));
  // The index already equals the page count, so a further turn must not raise the event a second
  // time.
  TurnPage();
  EXPECT_EQ(ends_, 1) << "the end is reported once";

  // Closing goes back to the first spread without undoing the solve, which is why the second
  // opening leaves the count at 1.
  CloseCover();
  EXPECT_EQ(journal_->CurrentIndex(), 0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
  OpenCover();
  EXPECT_EQ(solves_, 1);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(JournalTest, TheMovingCoverPushesAHalfTurnedPageBack) {
  Build();
  OpenCover();
  // Both items are set halfway by angle, without a finger, so the page has no other reason to fall
  // back to zero than the meeting of the two centres.
  page_->SetAngle(45.0f);
  cover_->SetAngle(45.0f);
  // Both centres of mass meet.
  cover_->CentreOfMass()->SetPosition(page_->CentreOfMass()->Position());
  Step();
  EXPECT_NEAR(page_->TotalAngle(), 0.0f, 0.01f);
}

TEST_F(JournalTest, ALanguageChangeReloadsEveryImageWithoutMovingTheIndex) {
  Build();
  OpenCover();
  TurnPage();
  // No frame is stepped after the change: the new images have to be in place as soon as the table
  // is in use.
  testing::UseStringTable("fr", {{"HELLO", "Bonjour"}});
  EXPECT_EQ(journal_->CurrentIndex(), 2);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Loading the same path again is expected to give the very texture the journal holds, so
    // comparing pointers is enough.
    EXPECT_EQ(journal_->ImageAt(i),
              engine::Resources::Load<engine::Texture2D>("Journal/p" + std::to_string(i) + "_fr"));
  }
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, -1}));
}

TEST_F(JournalTest, BadLevelDataIsReportedAndSkipped) {
  // One turning material instead of two and no page at all, so a single journal meets several
  // kinds of bad data.
  Build(/*turning_materials=*/1, /*with_page=*/false);
  // Five pages allow the indices 0 to 4, so 7 lies above the range and -1 below it.
  journal_->SetPageEntries({{7, "p1"}, {-1, "p2"}});
  journal_->Reload();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "has no page 7"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "has no page -1"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "1 materials"));
  // The faces are left, front and right. Number 2 is absent because it belongs to the back face,
  // which has no material here; the right side still shows 3 and does not move up.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 3}));
  // Opening without a page solves all the same, with an error.
  OpenCover();
  EXPECT_EQ(solves_, 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no page to make turnable"));
}

TEST_F(JournalTest, TheSolvedJournalIsSavedAndNotSolvedAgain) {
  Build();
  OpenCover();
  ASSERT_TRUE(journal_->IsSolved());
  // The save is taken while the solved journal still exists, before the restart.
  std::string saved = SavedGameScene();

  Restart();
  // The definitions and the scene are set up again as in SetUp before any item is made.
  Define("Journal", 2);
  Define("Cover", 2);
  Define("Page", 1);
  MakeGameScene();
  // These pointers belong to the scene before the restart. The solve count is cleared too, so that
  // it covers only what happens after it.
  renderers_.clear();
  solves_ = 0;
  cover_ = MakeItem<JournalCover>("Cover", kCover);
  page_ = MakeItem<JournalPage>("Page", kPage);
  journal_ = MakeItem<Journal>("Journal", {-2, 0, 8});
  journal_->SetCover(cover_);
  journal_->SetPage(page_);
  journal_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solves_; });
  // Loading comes after the items are made and linked but before their first frame, so the journal
  // starts with its saved state and the handler would notice a solve during the load.
  LoadGameScene(saved);
  Step();
  EXPECT_TRUE(journal_->IsSolved());
  // Called directly, without a drag, to show that an opened cover does not solve a journal that
  // was loaded as solved.
  journal_->OnCoverOpened();
  EXPECT_EQ(solves_, 0);
}

}  // namespace
}  // namespace cindral
