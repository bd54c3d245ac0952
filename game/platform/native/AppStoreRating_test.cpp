// The rating plug-in: the store address from the configuration, and the rated flag kept across
// restarts only once the store page really opened.
#include "game/platform/native/AppStoreRating.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Application.h"
#include "engine/native/NativeApplication.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

// Every test starts with the id 123456 and a template that holds the placeholder twice, so an
// address with only the first one filled in would fail.
class AppStoreRatingTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Configure();
  }
  // Shared by SetUp and Restart, so a new world starts from the same id and template whatever a
  // test had set before.
  void Configure() {
    engine::NativeConfiguration::Set(AppStoreRating::kAppIdKey, "123456");
    engine::NativeConfiguration::Set(AppStoreRating::kUrlTemplateKey,
                                     "store://host/app/idAPP_ID?ref=APP_ID");
  }
  // A new World over the same folders: the app started again.
  void Restart() {
    // The settings are copied first because the old world is gone after the reset; it is destroyed
    // before the new one is made, so the two never run side by side.
    engine::WorldSettings settings = world_->Settings();
    world_.reset();
    world_ = std::make_unique<engine::World>(settings);
    Configure();
  }
};

TEST_F(AppStoreRatingTest, TheAddressComesFromTheConfiguration) {
  struct Case {
    const char* id;
    const char* url_template;
    const char* url;
  };
  // The id is read as a number, so "0042" ends up as 42, and the empty template in that row gives
  // way to the default one. An empty id, trailing letters or a minus sign yield no address at all.
  const Case cases[] = {
      {"123456", "store://host/app/idAPP_ID?ref=APP_ID", "store://host/app/id123456?ref=123456"},
      {"0042", "", "itms-apps://itunes.apple.com/app/id42"},
      {"", "store://host/app/idAPP_ID", ""},
      {"12ab", "store://host/app/idAPP_ID", ""},
      {"-5", "store://host/app/idAPP_ID", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    engine::NativeConfiguration::Set(AppStoreRating::kAppIdKey, c.id);
    engine::NativeConfiguration::Set(AppStoreRating::kUrlTemplateKey, c.url_template);
    EXPECT_EQ(AppStoreRating::RatingUrl(), c.url);
  }
  // Checked once after the loop: it proves that a rejected id was logged, not which one.
  EXPECT_NE(Logged().Dump().find("is not a store id"), std::string::npos);
}

TEST_F(AppStoreRatingTest, AFreshInstallIsUnratedAndARatingSurvivesARestart) {
  EXPECT_FALSE(StoreRatingHasRatedApp());
  EXPECT_TRUE(StoreRatingRateApp());
  EXPECT_EQ(engine::Application::OpenedUrls().back(), "store://host/app/id123456?ref=123456");
  EXPECT_TRUE(StoreRatingHasRatedApp());
  Restart();
  // This answer comes from the new world, so the flag must have been stored and not just kept in
  // memory.
  EXPECT_TRUE(StoreRatingHasRatedApp());
}

TEST_F(AppStoreRatingTest, AStorePageThatDidNotOpenLeavesTheAppUnrated) {
  engine::NativeApplication::ScriptOpenURLResult(false);
  EXPECT_FALSE(StoreRatingRateApp());
  EXPECT_FALSE(StoreRatingHasRatedApp());
  EXPECT_NE(Logged().Dump().find("did not open"), std::string::npos);
  // Without a store id nothing is opened at all.
  engine::NativeApplication::ScriptOpenURLResult(true);
  engine::NativeConfiguration::Set(AppStoreRating::kAppIdKey, "");
  // The count is compared before and after, since the failed attempt above may already have left
  // an entry in the list.
  size_t opened = engine::Application::OpenedUrls().size();
  EXPECT_FALSE(StoreRatingRateApp());
  EXPECT_EQ(engine::Application::OpenedUrls().size(), opened);
  Restart();
  EXPECT_FALSE(StoreRatingHasRatedApp());
}

}  // namespace
}  // namespace cindral
