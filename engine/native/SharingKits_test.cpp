/*
 * Drives the Facebook and Twitter sharing kits through scripted answers and checks what their
 * callbacks hear. Configuration keys come first, because initialisation depends on them; a Script
 * call then fixes the outcome and delay before the request it is meant for. Step runs frames until
 * the answer falls due, and the callbacks append short texts to a list, so one comparison covers
 * both which callbacks ran and in what order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/native/FacebookKit.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/native/TwitterKit.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class SharingKitsTest : public testing::EngineTest {
 protected:
  // Creates the streaming assets folder first, as the write needs it to exist. A failed ASSERT
  // leaves this helper, not the calling test.
  void WriteConfiguration(const std::string& json) {
    std::string folder = GetWorld().Settings().streaming_assets_path;
    ASSERT_TRUE(FileUtil::CreateDirectories(folder));
    ASSERT_TRUE(FileUtil::WriteFileAtomic(
        (std::filesystem::path(folder) / NativeConfiguration::kFileName).string(), json));
  }
};

TEST_F(SharingKitsTest, KeysComeFromTheConfigurationAndAreNeverLogged) {
  // The entry "odd" holds a number to provoke the "is not text" message, while the two Twitter
  // values share the piece "secret-" for the search at the end.
  WriteConfiguration(R"({"facebook.appId": "fb-123", "twitter.consumerKey": "ck-secret-1",
                         "twitter.consumerSecret": "cs-secret-2", "odd": 5})");
  EXPECT_EQ(NativeConfiguration::Get(FacebookKit::kAppIdKey), "fb-123");
  // An absent key reads as empty text, which is the very condition Init tests for.
  EXPECT_EQ(NativeConfiguration::Get("missing"), "");
  EXPECT_TRUE(TwitterKit::Init());
  // Blanking the secret alone leaves the key in place, so Init gets as far as the message about
  // the secret. The failed Init must also undo the earlier successful one.
  NativeConfiguration::Set(TwitterKit::kConsumerSecretKey, "");
  EXPECT_FALSE(TwitterKit::Init());
  EXPECT_FALSE(TwitterKit::IsInitialized());
  std::string log = Logged().Dump();
  EXPECT_NE(log.find("consumer secret is not configured"), std::string::npos) << log;
  EXPECT_NE(log.find("'odd' is not text"), std::string::npos) << log;
  // One search covers both values, since "ck-secret-1" and "cs-secret-2" contain "secret-". The
  // kit's own message has "secret is", without the hyphen, and so does not match.
  EXPECT_EQ(log.find("secret-"), std::string::npos) << "a key's value was logged: " << log;
}

TEST_F(SharingKitsTest, FacebookInitialisesThenSharesHidingTheGame) {
  std::vector<std::string> heard;
  // The flag is true when the game comes back into view and false when the dialog covers it.
  auto hide = [&](bool shown) { heard.push_back(shown ? "game shown" : "game hidden"); };
  // Without an application id the kit stays uninitialised, and says so.
  FacebookKit::Init([&] { heard.push_back("init done"); }, hide);
  // The init callback is expected even though initialisation fails, so callers have to ask
  // IsInitialized for the outcome.
  Step(2);
  EXPECT_FALSE(FacebookKit::IsInitialized());
  EXPECT_EQ(heard, std::vector<std::string>{"init done"});
  EXPECT_NE(Logged().Dump().find("no application id"), std::string::npos);

  NativeConfiguration::Set(FacebookKit::kAppIdKey, "fb-123");
  heard.clear();
  FacebookKit::Init([&] { heard.push_back("init done"); }, hide);
  Step(2);
  ASSERT_TRUE(FacebookKit::IsInitialized());
  FacebookKit::ActivateApp();
  struct Case {
    FacebookKit::ShareResult result;
    std::vector<std::string> heard;
  };
  // The result fields are cancelled, error and post id, in that order. Every case expects the game
  // to be shown again before the result is reported.
  const Case cases[] = {
      {{false, "", "post-9"}, {"game hidden", "game shown", "shared post-9"}},
      {{true, "", ""}, {"game hidden", "game shown", "cancelled"}},
      {{false, "network down", ""}, {"game hidden", "game shown", "failed: network down"}},
  };
  for (const Case& c : cases) {
    heard.clear();
    // With a delay of 2 the answer arrives in the third frame: the first Step shows just the
    // hiding, and the next two bring the rest.
    FacebookKit::ScriptShare(c.result, 2);
    FacebookKit::ShareLink({"https://example.com/app", "Title", "Text", ""},
                           [&](const FacebookKit::ShareResult& r) {
                             // Cancellation is tested before the error, and a post id counts as
                             // success when neither is set.
                             heard.push_back(r.cancelled        ? "cancelled"
                                             : !r.error.empty() ? "failed: " + r.error
                                                                : "shared " + r.post_id);
                           });
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"game hidden"});
    Step(2);
    EXPECT_EQ(heard, c.heard);
  }
  // The refused initialisation counts too, which makes two.
  EXPECT_EQ(FacebookKit::InitRequests(), 2);
  EXPECT_EQ(FacebookKit::AppActivations(), 1);
  ASSERT_EQ(FacebookKit::Shares().size(), 3u);
  EXPECT_EQ(FacebookKit::Shares()[0].content_url, "https://example.com/app");
  EXPECT_EQ(FacebookKit::Shares()[0].title, "Title");
}

TEST_F(SharingKitsTest, TwitterLogsInAndComposes) {
  std::vector<std::string> heard;
  auto on_session = [&](const TwitterKit::Session& s) {
    heard.push_back("session " + s.user_name);
  };
  auto on_error = [&](const TwitterKit::Error& e) {
    heard.push_back("error " + std::to_string(e.code) + " " + e.message);
  };
  // Before a start, every request fails through its callback.
  TwitterKit::LogIn(on_session, on_error);
  // The refusal is scheduled with 0 frames, so it arrives at the end of this frame and not inside
  // LogIn.
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"error -1 The Twitter kit is not initialised"});

  NativeConfiguration::Set(TwitterKit::kConsumerKeyKey, "k");
  NativeConfiguration::Set(TwitterKit::kConsumerSecretKey, "s");
  ASSERT_TRUE(TwitterKit::Init());
  EXPECT_FALSE(TwitterKit::ActiveSession());
  heard.clear();
  // The scripted error replaces the default 401, and the delay of 1 means the answer comes with
  // the second Step.
  TwitterKit::ScriptLogIn(false, 1, {89, "Invalid or expired token"});
  TwitterKit::LogIn(on_session, on_error);
  Step(2);
  TwitterKit::ScriptLogIn(true, 1);
  TwitterKit::LogIn(on_session, on_error);
  Step(2);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"error 89 Invalid or expired token", "session player"}));
  ASSERT_TRUE(TwitterKit::ActiveSession());

  struct Case {
    TwitterKit::Outcome outcome;
    std::string heard;
  };
  // The id is "tweet-1" because the sent case runs first; the counter rises with each compose
  // request. The 500 error is the kit's default, as the script gives none.
  const Case cases[] = {{TwitterKit::Outcome::kSent, "sent tweet-1"},
                        {TwitterKit::Outcome::kFailed, "error 500 The tweet could not be sent"},
                        {TwitterKit::Outcome::kCancelled, "cancelled"}};
  for (const Case& c : cases) {
    heard.clear();
    TwitterKit::ScriptCompose(c.outcome, 1);
    TwitterKit::Compose(
        *TwitterKit::ActiveSession(), "", "Look https://example.com", {},
        [&](const std::string& id) { heard.push_back("sent " + id); }, on_error,
        [&] { heard.push_back("cancelled"); });
    Step();
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{c.heard});
  }
  // The refused, the failed and the successful log-in are all counted.
  EXPECT_EQ(TwitterKit::LogInRequests(), 3);
  ASSERT_EQ(TwitterKit::Composed().size(), 3u);
  EXPECT_EQ(TwitterKit::Composed()[0].text, "Look https://example.com");
  EXPECT_EQ(TwitterKit::Composed()[0].user_name, "player");
}

}  // namespace
}  // namespace engine
