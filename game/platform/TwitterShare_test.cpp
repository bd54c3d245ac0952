// The share flow: the kit started once a run, log-in when there is no session, exactly one
// share-ended per flow, and a refused or failed start asked again on the next share.
#include "game/platform/TwitterShare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/native/NativeConfiguration.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::TwitterKit;

// Records both share events in the order they are raised, so a test can compare a whole flow with
// one list. The keys are set before each test, and a test that needs a refused start changes them
// itself.
class TwitterShareTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::NativeConfiguration::Set(TwitterKit::kConsumerKeyKey, "key");
    engine::NativeConfiguration::Set(TwitterKit::kConsumerSecretKey, "secret");
    started_ = TwitterShare::ShareStarted().Add(
        [this](engine::Object*, const engine::EventArgs&) { heard_.push_back("started"); });
    ended_ = TwitterShare::ShareEnded().Add(
        [this](engine::Object*, const engine::EventArgs&) { heard_.push_back("ended"); });
  }

  std::vector<std::string> heard_;
  // Declared after heard_, so both subscriptions are destroyed before the list that their handlers
  // write to.
  engine::ScopedSubscription started_;
  engine::ScopedSubscription ended_;
};

// Runs four flows in one world, which also shows that the kit is not started again between them.
// Each flow must give one start and one end, whatever the result and whether or not a log-in came
// first.
TEST_F(TwitterShareTest, EachOutcomeEndsTheFlowOnce) {
  struct Case {
    const char* name;
    bool session;
    TwitterKit::Outcome outcome;
    const char* logged;
  };
  const Case cases[] = {
      {"sent with a session", true, TwitterKit::Outcome::kSent, "tweet sent, id tweet-"},
      {"sent after log-in", false, TwitterKit::Outcome::kSent, "tweet sent"},
      {"failed", true, TwitterKit::Outcome::kFailed, "the tweet failed: The tweet could not"},
      {"cancelled", true, TwitterKit::Outcome::kCancelled, "the tweet was cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard_.clear();
    Logged().Clear();
    // Set anew for each case, because a log-in in one case could otherwise leave a session for the
    // next.
    TwitterKit::SetActiveSession(c.session ? std::optional<TwitterKit::Session>({"ann", "7"})
                                           : std::nullopt);
    TwitterKit::ScriptCompose(c.outcome, 1);
    // The kit's counter runs on through the cases, so only the difference counts: 0 with a
    // session, 1 without.
    int log_ins = TwitterKit::LogInRequests();
    TwitterShare::Share("Solved the kitchen", "https://example.com/game");
    Step(4);
    EXPECT_EQ(heard_, (std::vector<std::string>{"started", "ended"}));
    EXPECT_EQ(TwitterKit::LogInRequests(), log_ins + (c.session ? 0 : 1));
    // Text and link are joined by the one-space separator; the image and the hashtags stay empty
    // because Share passes none.
    EXPECT_EQ(TwitterKit::Composed().back().text, "Solved the kitchen https://example.com/game");
    EXPECT_TRUE(TwitterKit::Composed().back().image_uri.empty());
    EXPECT_TRUE(TwitterKit::Composed().back().hashtags.empty());
    EXPECT_NE(Logged().Dump().find(c.logged), std::string::npos) << Logged().Dump();
  }
  // Started once for the whole run.
  EXPECT_EQ(TwitterKit::InitRequests(), 1);
}

// Init succeeds here and only the log-in fails, so the kit flag must be dropped by the failure
// handler for the second share to start the kit again.
TEST_F(TwitterShareTest, AFailedLogInEndsWithoutStartingAndRestartsTheKitNextTime) {
  TwitterKit::ScriptLogIn(false, 1, {401, "refused"});
  TwitterShare::Share("text", "link");
  Step(3);
  // No start is heard, because share-started is raised only when the compose step is reached.
  EXPECT_EQ(heard_, std::vector<std::string>{"ended"});
  EXPECT_FALSE(TwitterShare::KitStarted());
  EXPECT_NE(Logged().Dump().find("log-in failed (401): refused"), std::string::npos);
  EXPECT_TRUE(TwitterKit::Composed().empty());

  heard_.clear();
  TwitterKit::ScriptLogIn(true, 1);
  TwitterShare::Share("text", "link");
  Step(4);
  // One request came from each share; without the reset after the failure the count would stay at
  // 1.
  EXPECT_EQ(TwitterKit::InitRequests(), 2);
  EXPECT_EQ(heard_, (std::vector<std::string>{"started", "ended"}));
}

// The flag stores the answer of Init, so a refusal leaves it false and the next Share asks again:
// two shares, two requests. The flow still has to end for listeners when the kit did not start.
TEST_F(TwitterShareTest, ARefusedStartIsAskedAgainOnceTheKeysAreThere) {
  engine::NativeConfiguration::Set(TwitterKit::kConsumerSecretKey, "");
  TwitterShare::Share("text", "link");
  Step(3);
  EXPECT_FALSE(TwitterShare::KitStarted());
  // The kit answered the log-in with its not-started error: one end, no start.
  EXPECT_EQ(heard_, std::vector<std::string>{"ended"});

  heard_.clear();
  engine::NativeConfiguration::Set(TwitterKit::kConsumerSecretKey, "secret");
  TwitterShare::Share("text", "link");
  Step(4);
  EXPECT_TRUE(TwitterShare::KitStarted());
  EXPECT_EQ(TwitterKit::InitRequests(), 2);
  EXPECT_EQ(heard_, (std::vector<std::string>{"started", "ended"}));
}

// Both shares are made before the log-in is answered. The text is read only when the answer comes,
// so by then "second" and "b" have overwritten the first pair.
TEST_F(TwitterShareTest, ASecondShareReplacesThePendingText) {
  TwitterKit::ScriptLogIn(true, 2);
  TwitterShare::Share("first", "a");
  TwitterShare::Share("second", "b");
  Step(5);
  ASSERT_FALSE(TwitterKit::Composed().empty());
  // The test fixes the text of each request and not their number, since each of the two shares
  // asked for a log-in of its own.
  for (const auto& request : TwitterKit::Composed()) EXPECT_EQ(request.text, "second b");
}

}  // namespace
}  // namespace cindral
