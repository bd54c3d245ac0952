/*
 * Checks which picture a page index ends up showing, how textures are loaded, shared, unloaded and
 * localised, and how the collected and unseen counters move. The fixture writes six pages and runs
 * a collection past its start; the picture tests then use one helper that applies a page and waits
 * for the load. The collected count is the zero-based number of the latest page: it starts at -1,
 * so the first pickup makes it 0.
 */
#include "game/frontend/PageCollection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/PageCollectionTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

class PageCollectionTest : public engine::testing::EngineTest, public testing::PagePictures {
 protected:
  // English goes in after French, and the tests expect names without _fr until they switch to
  // French.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    testing::UseStringTable("fr", {{"title", "titre"}});
    testing::UseStringTable("en", {{"title", "title"}});
    WritePagePictures(DataFolder(), 6);
    collection_ = MakePageCollection(6);
    Step();  // Start; without a controller it warns
    // Drops the start warning, so tests that count warnings begin at zero.
    Logged().Clear();
  }

  // The name of the picture the material shows once its load is over.
  std::string Shown(engine::Material& material, int index) {
    // Clears the property first, so a picture left by an earlier call cannot pass for the result
    // of this one.
    material.SetTexture(kProperty, nullptr);
    collection_->ApplyPageTexture(&material, kProperty, index);
    EXPECT_TRUE(StepUntil([&] { return !collection_->IsLoading(); }, 10));
    engine::Texture* texture = material.GetTexture(kProperty);
    return texture != nullptr ? texture->Name() : "(none)";
  }

  static constexpr const char* kProperty = "_MainTex";
  PageCollection* collection_ = nullptr;
  engine::Material material_;
};

TEST_F(PageCollectionTest, IndicesOutsideTheCollectedRangeShowWrappedFallbackPictures) {
  struct Case {
    int collected, index;
    const char* shown;
  };
  // A count of c opens indices 0 to 2c+1, cut off at the six pages: 0 opens p0 and p1, 2 opens p0
  // to p5, and 10 opens no more than that. Outside that range an even index shows cover and an odd
  // one blank, negative ones included.
  const Case cases[] = {
      {-1, 0, "cover"}, {-1, 1, "blank"}, {-1, 5, "blank"},  // nothing collected yet
      {0, 0, "p0"},     {0, 1, "p1"},     {0, 2, "cover"},  {0, 3, "blank"},
      {2, 5, "p5"},     {2, 6, "cover"},  {2, -1, "blank"}, {2, -2, "cover"},
      {10, 5, "p5"},    {10, 6, "cover"}, {10, 7, "blank"},
  };
  for (const Case& c : cases) {
    collection_->SetCounts(c.collected, 0);
    EXPECT_EQ(Shown(material_, c.index), c.shown)
        << "index " << c.index << " with " << c.collected << " collected";
  }
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
}

TEST_F(PageCollectionTest, ALoadedPictureIsPutOnAtOnceAndUnloadedWhenNotKept) {
  collection_->SetCounts(2, 0);
  ASSERT_EQ(Shown(material_, 1), "p1");
  engine::Texture2D* loaded = collection_->Pages()[1].texture.Get();
  ASSERT_NE(loaded, nullptr);
  engine::Material other;
  // Page 1 is in memory already, so a second material gets the same texture within the call, with
  // no step in between.
  collection_->ApplyPageTexture(&other, kProperty, 1);
  EXPECT_FALSE(collection_->IsLoading());
  EXPECT_EQ(other.GetTexture(kProperty), loaded);
  collection_->UnloadExcept({0, 1});
  EXPECT_EQ(collection_->Pages()[1].texture.Get(), loaded);
  collection_->UnloadExcept({2, 3});
  EXPECT_EQ(collection_->Pages()[1].texture.Get(), nullptr);
}

TEST_F(PageCollectionTest, WithoutFallbackPicturesAnOutOfRangeIndexShowsNothingAndWarnsOnce) {
  collection_->SetFallbackPages({});
  collection_->SetCounts(0, 0);
  EXPECT_EQ(Shown(material_, -1), "(none)");
  EXPECT_EQ(Shown(material_, 7), "(none)");
  // Both -1 and 7 miss, yet the log holds one warning for the two.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1) << Logged().Dump();
  EXPECT_EQ(Shown(material_, 0), "p0");
}

TEST_F(PageCollectionTest, ALanguageSwitchUnloadsThePicturesAndTheReaderReappliesThem) {
  collection_->SetCounts(0, 0);
  ASSERT_EQ(Shown(material_, 0), "p0");
  int changes = 0;
  // Declared after the counter it captures, so the subscription is destroyed before the counter.
  engine::ScopedSubscription on_change =
      collection_->PagesChanged.Add([&](engine::Object*, const engine::EventArgs&) {
        ++changes;
        collection_->ApplyPageTexture(&material_, kProperty, 0);
      });
  Localization::SetLanguage("fr");
  // The handler has run by the time SetLanguage returns, so its new load is already requested when
  // the wait below begins.
  EXPECT_EQ(changes, 1);
  ASSERT_TRUE(StepUntil([&] { return !collection_->IsLoading(); }, 10));
  ASSERT_NE(material_.GetTexture(kProperty), nullptr);
  EXPECT_EQ(material_.GetTexture(kProperty)->Name(), "p0_fr");
  EXPECT_EQ(Shown(material_, 1), "p1_fr");
  EXPECT_EQ(Shown(material_, 2), "cover") << "fallback pictures are not localised";
}

TEST_F(PageCollectionTest, ACompletedAreaAddsItsLeftBehindPagesAsCollectedAndUnseen) {
  auto* controller = engine::GameObject::Create("Controller")->AddComponent<CindralController>();
  auto* collection = MakePageCollection(6, "Book2");
  collection->SetAreas({{"Garden", 5, 0}, {"Kitchen", 3, 0}});
  Step();  // Start subscribes
  collection->CollectPage("Garden");
  collection->CollectPage("Garden");
  for (int i = 0; i < 3; ++i) collection->CollectPage("Kitchen");
  collection->CollectPage("Nowhere");  // counts, but no area tally
  // Six pickups from -1 give 5; the one from Nowhere counts here too.
  EXPECT_EQ(collection->CollectedCount(), 5);
  EXPECT_EQ(collection->Areas()[0].collected, 2);
  struct Case {
    const char* area;
    int collected, unseen;
    bool has_unseen;
  };
  // The cases run in order on the same collection, so the rows hold running totals: Kitchen adds 3
  // - 3 = 0, Garden adds 5 - 2 = 3 (5 becomes 8), and Unknown changes nothing.
  const Case cases[] = {
      {"Kitchen", 5, 0, false},  // all three picked up: nothing added
      {"Garden", 8, 3, true},    // 2 of 5: three more
      {"Unknown", 8, 3, true},
  };
  for (const Case& c : cases) {
    controller->NotifyAreaCompleteShown(c.area);
    EXPECT_EQ(collection->CollectedCount(), c.collected) << c.area;
    EXPECT_EQ(collection->UnseenCount(), c.unseen) << c.area;
    EXPECT_EQ(collection->HasUnseen(), c.has_unseen) << c.area;
  }
  EXPECT_EQ(collection->Areas()[0].collected, 2) << "the area's own tally stays";
  // One call more than there are unseen pages: the fourth leaves the count at 0, not -1. Seen is
  // then 8 - 0 = 8.
  for (int i = 0; i < 4; ++i) collection->MarkOneSeen();
  EXPECT_EQ(collection->UnseenCount(), 0);
  EXPECT_FALSE(collection->HasUnseen());
  EXPECT_EQ(collection->SeenCount(), 8);
}

TEST_F(PageCollectionTest, TheCountersAndAreaTalliesSurviveASave) {
  collection_->SetAreas({{"Garden", 5, 0}, {"Kitchen", 3, 0}});
  collection_->CollectPage("Garden");
  collection_->CollectPage("Kitchen");
  collection_->SetCounts(collection_->CollectedCount(), 1);
  std::unique_ptr<SavedState> state = collection_->CaptureState();
  auto* restored = MakePageCollection(6, "Restored");
  // Kitchen moves from second to first and Attic is new. A restore by position would give Attic
  // the saved 1 of Kitchen; matching by name leaves it at 0.
  restored->SetAreas({{"Kitchen", 3, 0}, {"Attic", 1, 0}});
  restored->RestoreMarkedFields(*state);
  restored->LoadState(*state, 1);
  EXPECT_EQ(restored->CollectedCount(), 1);
  EXPECT_EQ(restored->UnseenCount(), 1);
  EXPECT_TRUE(restored->HasUnseen());
  EXPECT_EQ(restored->Areas()[0].collected, 1);
  EXPECT_EQ(restored->Areas()[1].collected, 0) << "a saved area without an entry is skipped";
}

TEST_F(PageCollectionTest, SubscriptionsEndWithTheCollection) {
  auto* controller = engine::GameObject::Create("Controller")->AddComponent<CindralController>();
  auto* collection = MakePageCollection(6, "Short-lived");
  // Start has to run before the destruction, or there would be no subscriptions to end.
  Step();
  engine::DestroyImmediate(collection->GetGameObject());
  Localization::SetLanguage("fr");                // would reach a freed collection
  controller->NotifyAreaCompleteShown("Garden");  // likewise
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
