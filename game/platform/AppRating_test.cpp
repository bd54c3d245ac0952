// The rating bridge: the prompt is offered on an iPhone build until a store page has opened,
// and nothing is asked of the plug-in elsewhere.
#include "game/platform/AppRating.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Application.h"
#include "engine/native/NativeApplication.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/testing/EngineTest.h"
#include "game/platform/native/AppStoreRating.h"

namespace cindral {
namespace {

// Gives the plug-in an app id before each test; the platform is chosen by the test itself.
class AppRatingTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::NativeConfiguration::Set(AppStoreRating::kAppIdKey, "77");
  }
};

// Walks one player through a failed opening and then a successful one. Only the second may count
// as rated, so the prompt must still be offered in between.
TEST_F(AppRatingTest, ThePromptStaysUntilTheStorePageOpened) {
  GetWorld().MutableSettings().platform = "IPhonePlayer";
  EXPECT_TRUE(AppRating::ShouldPrompt());
  engine::NativeApplication::ScriptOpenURLResult(false);
  EXPECT_FALSE(AppRating::RateIfIPhone());
  EXPECT_TRUE(AppRating::ShouldPrompt());
  EXPECT_NE(Logged().Dump().find("prompt stays offered"), std::string::npos);
  engine::NativeApplication::ScriptOpenURLResult(true);
  EXPECT_TRUE(AppRating::RateIfIPhone());
  EXPECT_FALSE(AppRating::ShouldPrompt());
  EXPECT_TRUE(AppRating::HasRatedApp());
}

TEST_F(AppRatingTest, OffTheIPhoneNothingIsOfferedOrOpened) {
  GetWorld().MutableSettings().platform = "LinuxPlayer";
  EXPECT_FALSE(AppRating::ShouldPrompt());
  EXPECT_FALSE(AppRating::RateIfIPhone());
  // An empty list shows that RateIfIPhone returned before any page was requested, not that an
  // opening failed.
  EXPECT_TRUE(engine::Application::OpenedUrls().empty());
  // Asks the plug-in directly, because the bridge's own HasRatedApp is false on this platform
  // whatever has been recorded.
  EXPECT_FALSE(AppStoreRating::HasRatedApp());
}

}  // namespace
}  // namespace cindral
