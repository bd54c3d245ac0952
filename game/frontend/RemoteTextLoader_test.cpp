/*
 * Runs the plain and signed downloads against a local test server and checks what the callbacks
 * receive, which requests the server sees and what is left in the scene. The usual path is to set
 * the server's answers, start a download with Received::Callback(), call Settle() until no loader
 * remains, then compare. Received collects the results as strings, so a missing, repeated or
 * unexpected callback shows up as a different list.
 */
#include "game/frontend/RemoteTextLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Md5.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/frontend/DownloadTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// What the callbacks of one test received: the text, or "(none)".
struct Received {
  // In order of arrival; its length is the number of callbacks.
  std::vector<std::string> calls;
  // The lambda holds a pointer to this object, so a Received must outlive the downloads it was
  // given to; the tests settle before it leaves scope.
  RemoteTextLoader::DownloadCallback Callback() {
    return [this](const engine::WWW* request) {
      calls.push_back(request != nullptr ? request->Text() : "(none)");
    };
  }
};

class RemoteTextLoaderTest : public testing::DownloadTest {
 protected:
  // The path of a request without its query.
  static std::string PathOf(const std::string& request) {
    // Without a '?' find gives npos, and substr then returns the whole request.
    return request.substr(0, request.find('?'));
  }
  // Download objects are named after addresses, which hold slashes: no path lookup.
  static engine::GameObject* ObjectNamed(const std::string& name) {
    // Searching the roots is enough, as the loader creates its objects without a parent.
    for (engine::GameObject* o : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
      if (o->Name() == name && !o->IsDestroyed()) return o;
    return nullptr;
  }
  static std::string QueryOf(const std::string& request) {
    size_t mark = request.find('?');
    // Keeps the '?', so the result can be compared with kCacheBusterQuery, which starts with it
    // too.
    return mark == std::string::npos ? "" : request.substr(mark);
  }
};

TEST_F(RemoteTextLoaderTest, SingleDownloadHandsOverTheRequestOrNone) {
  struct Case {
    const char* path;
    Answer answer;
    std::string expected;
  };
  // The first answer keeps its space and line break, so the text must arrive untrimmed. The last
  // body is 64 * 1024 + 1 = 65537 bytes, one more than 64 KiB, and must be refused despite its
  // status 200.
  const Case cases[] = {
      {"/version.txt", {200, " 7\n"}, " 7\n"},
      {"/missing.txt", {404, "not here"}, "(none)"},
      {"/broken.txt", {500, "oops"}, "(none)"},
      {"/silent.txt", {200, "", 0.0, true}, "(none)"},  // ends by the request time-out
      {"/huge.txt", {200, std::string(64 * 1024 + 1, 'x')}, "(none)"},
  };
  for (const Case& c : cases) {
    server_.Set(c.path, c.answer);
    Received received;
    RemoteTextLoader::StartDownload(server_.Url(c.path), received.Callback());
    // Checked before any step: the object exists as soon as StartDownload returns.
    ASSERT_NE(ObjectNamed(RemoteTextLoader::kObjectPrefix + server_.Url(c.path)), nullptr)
        << c.path;
    ASSERT_TRUE(Settle()) << c.path;
    EXPECT_EQ(received.calls, std::vector<std::string>{c.expected}) << c.path;
    EXPECT_EQ(ObjectNamed(RemoteTextLoader::kObjectPrefix + server_.Url(c.path)), nullptr)
        << c.path << ": the download object is gone";
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << "transport failures are the caller's to tell";
}

TEST_F(RemoteTextLoaderTest, SignedDownloadAcceptsOnlyWhatTheKeyVerifies) {
  // Holds a two-byte UTF-8 character and a final line break, so a change of encoding or line ends
  // on the way would spoil the signature.
  const std::string data = "<TextOverridesDocument>caf\xC3\xA9</TextOverridesDocument>\n";
  const KeyPair& publisher = KeyPair::Publisher();
  const std::string signature = publisher.SignDocument(data);
  auto raw = engine::Md5::Hash(data);
  // A correct signature by this key must still fail, which shows that the key size is checked
  // apart from the signature.
  const KeyPair weak(512);

  struct Case {
    const char* what;
    std::string served;
    std::string signature;
    std::string key;  // "(missing)": no key resource
    bool accepted;
    // A signature that does not match is refused without an error in the log; a key that cannot be
    // used logs one, since that is a fault of the build and not of the server's answer.
    int errors;
  };
  std::string changed = data;
  // Index 3 is the 'x' of "<TextOverridesDocument>"; 0x78 ^ 0x20 = 0x58 makes it 'X'. The length
  // stays the same, so the content alone gives the change away.
  changed[3] = static_cast<char>(changed[3] ^ 0x20);
  const Case cases[] = {
      {"as signed", data, signature, publisher.PublicKeyXml(), true, 0},
      {"one byte changed", changed, signature, publisher.PublicKeyXml(), false, 0},
      {"signed over lowercase hex", data, publisher.Sign(engine::Md5::HexHash(data, false)),
       publisher.PublicKeyXml(), false, 0},
      {"signed over the raw digest", data, publisher.Sign(std::string(raw.begin(), raw.end())),
       publisher.PublicKeyXml(), false, 0},
      {"signature cut short", data, signature.substr(0, signature.size() - 1),
       publisher.PublicKeyXml(), false, 0},
      {"signature with a byte more", data, signature + '\0', publisher.PublicKeyXml(), false, 0},
      {"no signature", data, "", publisher.PublicKeyXml(), false, 0},
      {"signed by another key", data, KeyPair::Stranger().SignDocument(data),
       publisher.PublicKeyXml(), false, 0},
      {"empty key", data, signature, "", false, 1},
      {"missing key", data, signature, "(missing)", false, 1},
      {"malformed key", data, signature, "<RSAKeyValue><Modulus>AQAB", false, 1},
      {"key under 1024 bits", data, weak.SignDocument(data), weak.PublicKeyXml(), false, 1},
  };
  for (const Case& c : cases) {
    // The key resource outlasts a round, so each case writes or removes it before its download
    // starts.
    if (c.key == "(missing)") {
      RemoveResource(RemoteTextLoader::kKeyResource);
    } else {
      WriteResource(RemoteTextLoader::kKeyResource, c.key);
    }
    server_.Set("/doc.xml", Answer{200, c.served});
    server_.Set("/doc.xml.sig", Answer{200, c.signature});
    // The error count below is per case, so entries of the round before must go.
    Logged().Clear();
    Received received;
    RemoteTextLoader::StartSignedDownload(server_.Url("/doc.xml"), server_.Url("/doc.xml.sig"),
                                          received.Callback());
    ASSERT_TRUE(Settle()) << c.what;
    EXPECT_EQ(received.calls, std::vector<std::string>{c.accepted ? c.served : "(none)"}) << c.what;
    EXPECT_EQ(Logged().Count(LogLevel::kError), c.errors) << c.what << "\n" << Logged().Dump();
    EXPECT_EQ(ObjectNamed(RemoteTextLoader::kSignedObjectPrefix + server_.Url("/doc.xml")), nullptr)
        << c.what;
  }
}

TEST_F(RemoteTextLoaderTest, TheSignatureComesFirstAndItsFailureStopsTheDownload) {
  Publish("/good.xml", "<a/>");
  server_.Set("/bad.xml", Answer{200, "<b/>"});
  server_.Set("/bad.xml.sig", Answer{404, ""});
  server_.Set("/late.xml", Answer{200, "<c/>"});
  // The last field makes the server stay silent, so this signature request ends by its time-out.
  server_.Set("/late.xml.sig", Answer{200, "", 0.0, true});
  Received received;
  RemoteTextLoader::StartSignedDownload(server_.Url("/good.xml"), server_.Url("/good.xml.sig"),
                                        received.Callback());
  // Settling after each start keeps the downloads apart, which makes the order of both calls and
  // requests below certain.
  ASSERT_TRUE(Settle());
  RemoteTextLoader::StartSignedDownload(server_.Url("/bad.xml"), server_.Url("/bad.xml.sig"),
                                        received.Callback());
  ASSERT_TRUE(Settle());
  RemoteTextLoader::StartSignedDownload(server_.Url("/late.xml"), server_.Url("/late.xml.sig"),
                                        received.Callback());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(received.calls, (std::vector<std::string>{"<a/>", "(none)", "(none)"}));
  std::vector<std::string> paths;
  for (const std::string& r : server_.Requests()) paths.push_back(PathOf(r));
  // The good document costs two requests, the other two one each: four in all, with neither
  // "/bad.xml" nor "/late.xml" among them.
  EXPECT_EQ(paths, (std::vector<std::string>{"/good.xml.sig", "/good.xml", "/bad.xml.sig",
                                             "/late.xml.sig"}))
      << "a failed or silent signature request never asks for the data";
}

TEST_F(RemoteTextLoaderTest, DownloadsOfOneFrameRunApartWithFreshCacheBusters) {
  Publish("/one.xml", "<one/>");
  Publish("/two.xml", "<two/>");
  server_.Set("/v.txt", Answer{200, "3"});
  Received received;
  RemoteTextLoader::StartSignedDownload(server_.Url("/one.xml"), server_.Url("/one.xml.sig"),
                                        received.Callback());
  RemoteTextLoader::StartSignedDownload(server_.Url("/two.xml"), server_.Url("/two.xml.sig"),
                                        received.Callback());
  RemoteTextLoader::StartDownload(server_.Url("/v.txt"), received.Callback());
  RemoteTextLoader::StartDownload(server_.Url("/v.txt"), received.Callback());
  // All four exist side by side before the first step, including the two for the same address,
  // whose objects share a name.
  EXPECT_EQ(LoadersAlive(), 4);
  ASSERT_TRUE(Settle());
  // A multiset, because the order in which parallel downloads finish is not fixed, while the two
  // equal "3" results must both be counted.
  std::multiset<std::string> got(received.calls.begin(), received.calls.end());
  EXPECT_EQ(got, (std::multiset<std::string>{"<one/>", "<two/>", "3", "3"}));
  std::set<std::string> queries;
  for (const std::string& r : server_.Requests()) {
    std::string query = QueryOf(r);
    // rfind from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(query.rfind(RemoteTextLoader::kCacheBusterQuery, 0), 0u) << r;
    queries.insert(query);
  }
  // Two signed downloads with two requests each and two single ones: 2 * 2 + 2 = 6.
  EXPECT_EQ(server_.RequestCount(), 6);
  EXPECT_EQ(queries.size(), 6u) << "every request draws its own suffix";
}

TEST_F(RemoteTextLoaderTest, CacheBusterDrawsFromTheSharedGenerator) {
  // Seeding twice with the same number must replay the same suffix, which proves that the shared
  // generator is the source.
  engine::Random::InitState(99);
  std::string first = RemoteTextLoader::CacheBuster();
  std::string second = RemoteTextLoader::CacheBuster();
  engine::Random::InitState(99);
  EXPECT_EQ(RemoteTextLoader::CacheBuster(), first);
  EXPECT_NE(first, second);
  // Cuts off the fixed query text and leaves the number.
  std::string digits = first.substr(std::string(RemoteTextLoader::kCacheBusterQuery).size());
  ASSERT_FALSE(digits.empty());
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << first;
  EXPECT_LE(std::stoll(digits), 2147483646LL);
}

TEST_F(RemoteTextLoaderTest, AFailingCallbackStillCleansUp) {
  Publish("/doc.xml", "<doc/>");
  server_.Set("/v.txt", Answer{200, "1"});
  auto throwing = [](const engine::WWW*) { throw std::runtime_error("handler broke"); };
  RemoteTextLoader::StartDownload(server_.Url("/v.txt"), throwing);
  RemoteTextLoader::StartSignedDownload(server_.Url("/doc.xml"), server_.Url("/doc.xml.sig"),
                                        throwing);
  // Both loaders share this host, so each must remove itself and leave the host and the other
  // loader alone.
  engine::GameObject* host = engine::GameObject::Create("Host");
  RemoteTextLoader::StartDownloadOn(server_.Url("/v.txt"), throwing, host);
  RemoteTextLoader::StartSignedDownloadOn(server_.Url("/doc.xml"), server_.Url("/doc.xml.sig"),
                                          throwing, host);
  ASSERT_TRUE(Settle()) << "every loader is removed";
  EXPECT_EQ(ObjectNamed(RemoteTextLoader::kObjectPrefix + server_.Url("/v.txt")), nullptr);
  EXPECT_EQ(ObjectNamed(RemoteTextLoader::kSignedObjectPrefix + server_.Url("/doc.xml")), nullptr);
  EXPECT_EQ(ObjectNamed("Host"), host) << "a given object stays";
  // One for each of the four throwing callbacks.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 4);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "handler broke"));
}

TEST_F(RemoteTextLoaderTest, NoObjectToRunOnIsOneCallbackWithNone) {
  engine::GameObject* sleeping = engine::GameObject::Create("Sleeping");
  sleeping->SetActive(false);
  Received received;
  RemoteTextLoader::StartDownloadOn(server_.Url("/v.txt"), received.Callback(), nullptr);
  RemoteTextLoader::StartSignedDownloadOn(server_.Url("/d"), server_.Url("/s"), received.Callback(),
                                          sleeping);
  // No step has run: both callbacks came from inside the start calls.
  EXPECT_EQ(received.calls, (std::vector<std::string>{"(none)", "(none)"}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  EXPECT_EQ(LoadersAlive(), 0);
  // The refusal comes before any request, so these paths need no answer on the server.
  EXPECT_EQ(server_.RequestCount(), 0);
}

TEST_F(RemoteTextLoaderTest, ASceneChangeEndsTheDownloadWithoutACallback) {
  engine::Scene* first = engine::SceneManager::GetActiveScene();
  // Each answer is held back for 0.2 s, so the downloads are still running when their scene is
  // unloaded.
  server_.Set("/doc.xml", Answer{200, "<doc/>", 0.2});
  server_.Set("/doc.xml.sig", Answer{200, KeyPair::Publisher().SignDocument("<doc/>"), 0.2});
  server_.Set("/v.txt", Answer{200, "1", 0.2});
  Received received;
  RemoteTextLoader::StartSignedDownload(server_.Url("/doc.xml"), server_.Url("/doc.xml.sig"),
                                        received.Callback());
  RemoteTextLoader::StartDownload(server_.Url("/v.txt"), received.Callback());
  Step();
  // The next scene is made before the first is unloaded, so the test goes on with a scene in
  // place.
  MakeScene("Next");
  engine::SceneManager::UnloadSceneAsync(first);
  ASSERT_TRUE(Settle());
  // A few more steps give a late callback the chance to show itself.
  Step(5);
  EXPECT_TRUE(received.calls.empty());
  EXPECT_EQ(LoadersAlive(), 0);
}

}  // namespace
}  // namespace cindral
