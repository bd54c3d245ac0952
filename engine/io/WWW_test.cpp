/*
 * Runs real requests against a local test server, stepping the World's frames until they finish.
 * The fixture sets short timeouts and a small body limit so that failures can be provoked quickly.
 * The cases cover parallel requests, statuses and bodies, time-outs, the size limit, refused
 * addresses, coroutines, dead owners and a World that ends mid-request.
 */
#include "engine/io/WWW.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/WebRequests.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/HttpTestServer.h"

namespace engine {
namespace {

using Answer = testing::HttpTestServer::Answer;

// Fetches in a coroutine and keeps what came.
class Fetcher : public Behaviour {
 public:
  // The placeholder lets a test tell a fetch still running from an empty answer.
  std::string got = "(waiting)";
  Coroutine Fetch(std::string url) {
    std::shared_ptr<WWW> request = WWW::Get(url);
    // Error and body are read only after the wait, when the request is done.
    co_await std::shared_ptr<AsyncOperation>(request);
    got = request->Error().empty() ? request->Text() : "error: " + request->Error();
  }
};

class WWWTest : public testing::EngineTest {
 protected:
  static constexpr size_t kBodyLimit = 1024;

  void ConfigureWorld(WorldSettings& settings) override {
    settings.web_connect_timeout = 2.0f;
    // In seconds: long enough for the 0.3 delay of the slow answer below, short enough to keep the
    // silent case quick.
    settings.web_request_timeout = 0.4f;
    settings.web_max_body_bytes = kBodyLimit;
  }
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<Fetcher>("WebFetcher");
    ASSERT_TRUE(server_.Start()) << server_.Error();
    MakeScene();
  }
  void TearDown() override {
    EngineTest::TearDown();  // the World first: its transfers end before the server does
    server_.Stop();
  }

  // Steps frames until the request is done; false means StepUntilReal gave up first.
  bool Finish(const std::shared_ptr<WWW>& request) {
    return StepUntilReal([&] { return request->IsDone(); });
  }

  testing::HttpTestServer server_;
};

TEST_F(WWWTest, TwoAtOnceWithoutBlockingTheFrame) {
  server_.Set("/slow", Answer{200, "slow body", 0.3});
  server_.Set("/fast", Answer{200, "fast body"});
  auto slow = WWW::Get(server_.Url("/slow?cb=17"));
  auto fast = WWW::Get(server_.Url("/fast?cb=42&x=1"));
  Step();
  EXPECT_FALSE(slow->IsDone()) << "a frame never waits for an answer";
  ASSERT_TRUE(Finish(fast));
  EXPECT_FALSE(slow->IsDone());
  EXPECT_EQ(fast->Text(), "fast body");
  ASSERT_TRUE(Finish(slow));
  EXPECT_EQ(slow->Error(), "");
  EXPECT_EQ(slow->Text(), "slow body");
  EXPECT_EQ(slow->ResponseCode(), 200);
  auto requests = server_.Requests();
  // Both requests are under way together, so the server may see them in either order; sorting
  // makes the comparison stable.
  std::sort(requests.begin(), requests.end());
  EXPECT_EQ(requests, (std::vector<std::string>{"/fast?cb=42&x=1", "/slow?cb=17"}));
  EXPECT_EQ(GetWorld().Module<WebRequests>().ActiveCount(), 0);
}

TEST_F(WWWTest, StatusesBodiesAndErrors) {
  struct Case {
    const char* path;
    Answer answer;
    std::string error;
    std::string text;
  };
  // The length is given because the first byte is zero and would otherwise end the string at once.
  const std::string binary("\0\x01\xff", 3);
  const Case cases[] = {
      {"/ok", {200, "plain"}, "", "plain"},
      {"/marked", {200, "\xEF\xBB\xBFmarked"}, "", "marked"},
      {"/binary", {200, binary}, "", binary},
      {"/empty", {204, ""}, "", ""},
      // Status 400 and up is an error; the body still reads.
      {"/missing", {404, "no such page"}, "404 Not Found", "no such page"},
      {"/broken", {500, "oops"}, "500 Internal Server Error", "oops"},
      {"/limit", {200, std::string(kBodyLimit, 'x')}, "", std::string(kBodyLimit, 'x')},
  };
  std::vector<std::shared_ptr<WWW>> requests;
  // All requests are started before the first is awaited, so the cases also run side by side.
  for (const Case& c : cases) {
    server_.Set(c.path, c.answer);
    requests.push_back(WWW::Get(server_.Url(c.path)));
  }
  for (size_t i = 0; i < requests.size(); ++i) {
    const Case& c = cases[i];
    ASSERT_TRUE(Finish(requests[i])) << c.path;
    EXPECT_EQ(requests[i]->Error(), c.error) << c.path;
    EXPECT_EQ(requests[i]->Failed(), !c.error.empty()) << c.path;
    EXPECT_EQ(requests[i]->Text(), c.text) << c.path;
    EXPECT_EQ(requests[i]->ResponseCode(), c.answer.status) << c.path;
  }
  // The 3 bytes of the mark plus the 6 of "marked" make 9, though Text() returned only 6.
  EXPECT_EQ(requests[1]->Bytes().size(), 9u) << "the mark stays in the bytes";
  EXPECT_EQ(requests[2]->Bytes(), (std::vector<uint8_t>{0x00, 0x01, 0xff}));
}

TEST_F(WWWTest, SilenceTimesOut) {
  server_.Set("/silent", Answer{200, "", 0.0, true});
  auto request = WWW::Get(server_.Url("/silent"));
  ASSERT_TRUE(Finish(request));
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
  // No answer came, so ErrorOf() returned before it read a status.
  EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WWWTest, ABodyOverTheLimitIsRefused) {
  // 1025 bytes, one over; the /limit case above shows that exactly 1024 pass.
  server_.Set("/big", Answer{200, std::string(kBodyLimit + 1, 'x')});
  auto request = WWW::Get(server_.Url("/big"));
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request->Error(), "The response is larger than the limit of 1024 bytes");
  // OnBody refuses a chunk that would cross the limit, so the stored part never exceeds it.
  EXPECT_LE(request->Bytes().size(), kBodyLimit);
}

TEST_F(WWWTest, OnlyWebAddressesAreFetched) {
  // Two schemes curl is told not to use, then two texts that are no web address, the last one
  // empty.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url", ""}) {
    auto request = WWW::Get(url);
    ASSERT_TRUE(Finish(request)) << url;
    EXPECT_FALSE(request->Error().empty()) << url;
    EXPECT_TRUE(request->Bytes().empty()) << url;
  }
}

TEST_F(WWWTest, ACoroutineAwaitsTheAnswer) {
  server_.Set("/doc", Answer{200, "the document"});
  server_.Set("/gone", Answer{404, ""});
  auto* ok = GameObject::Create("Ok")->AddComponent<Fetcher>();
  ok->StartCoroutine(ok->Fetch(server_.Url("/doc")));
  auto* missing = GameObject::Create("Missing")->AddComponent<Fetcher>();
  missing->StartCoroutine(missing->Fetch(server_.Url("/gone")));
  ASSERT_TRUE(StepUntilReal([&] { return ok->got != "(waiting)" && missing->got != "(waiting)"; }));
  EXPECT_EQ(ok->got, "the document");
  EXPECT_EQ(missing->got, "error: 404 Not Found");
}

TEST_F(WWWTest, NoCallOnceTheOwnerIsGone) {
  // The 0.2 delay keeps both requests open while their owners are destroyed after the first
  // Step().
  server_.Set("/late", Answer{200, "late", 0.2});
  // One owner waits in a coroutine, one through a handler; both go mid-request.
  GameObject* waiting = GameObject::Create("Waiting");
  auto* fetcher = waiting->AddComponent<Fetcher>();
  fetcher->StartCoroutine(fetcher->Fetch(server_.Url("/late")));
  GameObject* handled = GameObject::Create("Handled");
  int calls = 0;
  int unowned_calls = 0;
  auto request = WWW::Get(server_.Url("/late"));
  request->Then(handled, [&](WWW&) { ++calls; });
  request->Then(nullptr, [&](WWW&) { ++unowned_calls; });
  Step();
  Destroy(waiting);
  DestroyImmediate(handled);
  ASSERT_TRUE(Finish(request));
  // The fetcher's own request is a separate transfer and may end later, so wait until none is
  // left.
  ASSERT_TRUE(StepUntilReal([&] { return GetWorld().Module<WebRequests>().ActiveCount() == 0; }));
  Step();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(unowned_calls, 1);
  // Done already: a new handler runs at once.
  request->Then(nullptr, [&](WWW& r) { unowned_calls += r.Text() == "late" ? 10 : 100; });
  // The earlier 1 plus 10 for the right body; a wrong body would have added 100 and given 101.
  EXPECT_EQ(unowned_calls, 11);
}

TEST_F(WWWTest, ARequestOutlivingItsWorldEndsAborted) {
  server_.Set("/slow", Answer{200, "slow", 1.0});
  auto request = WWW::Get(server_.Url("/slow"));
  Step();
  // Destroying the World destroys its WebRequests, whose destructor completes the open request as
  // aborted.
  world_.reset();
  EXPECT_TRUE(request->IsDone());
  EXPECT_NE(request->Error().find("aborted"), std::string::npos);
  auto orphan = WWW::Get(server_.Url("/slow"));
  EXPECT_TRUE(orphan->IsDone()) << "no World: done at once";
  EXPECT_FALSE(orphan->Error().empty());
}

}  // namespace
}  // namespace engine
