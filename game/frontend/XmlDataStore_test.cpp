/*
 * Drives XmlDataStore<StoreSample> against a test server and a persistent folder on disk. Serve
 * and WriteCache prepare the remote and the local side, RunUpdate takes an update to its end, and
 * ReadLocal shows what reached the disk. The tests cover the version comparison, the order of
 * caching, recording and announcing, failed downloads, Load, Save, the built-in copy and a store
 * destroyed during an update. Where a test loops over cases in the same folder, each round first
 * puts back the files it depends on.
 */
#include "game/frontend/XmlDataStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/io/XmlSerializer.h"
#include "game/frontend/DownloadTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// A string, a number and a list take three kinds of field through the serialiser. The defaulted ==
// compares them all, so a single expectation covers the whole object.
struct StoreSample {
  std::string title;
  int count = 0;
  std::vector<std::string> tags;
  static void RegisterStruct(engine::StructBuilder<StoreSample>& b) {
    b.Field("title", &StoreSample::title)
        .Field("count", &StoreSample::count)
        .Field("tags", &StoreSample::tags);
  }
  bool operator==(const StoreSample&) const = default;
};

const char* kServed =
    "<StoreSample><title>Second edition</title><count>2</count>"
    "<tags><string>a</string><string>b</string></tags></StoreSample>";
// Must stay equal to what kServed deserializes to. kCachedSample differs from it in each field, so
// a test can tell which of the two a store holds.
const StoreSample kServedSample{"Second edition", 2, {"a", "b"}};
const StoreSample kCachedSample{"First edition", 1, {}};

class XmlDataStoreTest : public testing::DownloadTest {
 protected:
  // A second store made in the same test stands for a new start: it has no data and version 0, and
  // knows only what the files tell it.
  std::unique_ptr<XmlDataStore<StoreSample>> MakeStore() {
    auto store = std::make_unique<XmlDataStore<StoreSample>>();
    store->SetName("sample");
    store->SetBaseUrl(server_.Url("/remote/"));
    return store;
  }
  // The server's version, data and signature (by default a correct one).
  void Serve(const std::string& version, const std::string& data,
             const std::string* signature = nullptr) {
    // The three paths are the base path and name from MakeStore plus the store's extensions, so
    // both functions have to change together.
    server_.Set("/remote/sample.version", Answer{200, version});
    server_.Set("/remote/sample.xml", Answer{200, data});
    server_.Set("/remote/sample.sig",
                Answer{200, signature ? *signature : KeyPair::Publisher().SignDocument(data)});
  }
  std::string Persistent(const std::string& file) const {
    return (DataFolder() / "persistent" / file).string();
  }
  void WriteLocal(const std::string& file, const std::string& text) {
    std::ofstream(Persistent(file), std::ios::binary) << text;
  }
  // The marker text keeps an absent file apart from an empty one, which would read as "".
  std::string ReadLocal(const std::string& file) const {
    std::string text;
    return engine::FileUtil::ReadFile(Persistent(file), text) ? text : "(missing)";
  }
  // A cache of kCachedSample at version 1, as an earlier accepted update leaves it.
  void WriteCache() {
    WriteLocal("sample.xml", engine::XmlSerializer::Serialize(kCachedSample));
    WriteLocal("sample.version", "1");
  }
  // Matches on the path followed by a question mark, so version and signature requests do not
  // count, nor would a data request without a query string.
  bool DataWasAsked() const {
    auto requests = server_.Requests();
    return std::any_of(requests.begin(), requests.end(),
                       [](const std::string& r) { return r.rfind("/remote/sample.xml?", 0) == 0; });
  }
  // Runs one update to its end; counts the DataUpdated raises.
  int RunUpdate(XmlDataStore<StoreSample>& store) {
    int raised = 0;
    // The subscription ends with this function, so a later raise cannot reach the counter after it
    // is gone.
    engine::ScopedSubscription s =
        store.DataUpdated.Add([&](engine::Object*, const auto&) { ++raised; });
    store.RequestUpdate();
    // RequestUpdate only starts the download; without settling first, the count would be returned
    // before the callbacks had run.
    EXPECT_TRUE(Settle());
    return raised;
  }
};

TEST_F(XmlDataStoreTest, NamesFilesAndAddresses) {
  auto store = MakeStore();
  EXPECT_EQ(store->DataFilePath(), Persistent("sample.xml"));
  EXPECT_EQ(store->VersionFilePath(), Persistent("sample.version"));
  EXPECT_EQ(store->DataUrl(), server_.Url("/remote/sample.xml"));
  EXPECT_EQ(store->SignatureUrl(), server_.Url("/remote/sample.sig"));
  EXPECT_EQ(store->VersionUrl(), server_.Url("/remote/sample.version"));
  EXPECT_EQ(store->Data(), nullptr);
  EXPECT_EQ(store->Version(), 0);
}

// Only a strictly greater remote version asks for data.
TEST_F(XmlDataStoreTest, TheVersionDecidesWhetherDataIsAsked) {
  struct Case {
    const char* local;  // "(missing)": no version file
    const char* remote;
    int local_version;
    bool asked;
    const char* version_after;
  };
  // "(missing)" against "1" is 0 < 1 and asks for data; against "0" it is 0 >= 0 and does not. In
  // the third row " 3\n" reads as 3, and the remote text is stored with its blanks. "-5" against
  // "junk" is -5 < -1, so data is fetched while the version file keeps "-5".
  const Case cases[] = {
      {"3", "3", 3, false, "3"},
      {"3", "2", 3, false, "3"},
      {" 3\n", "\t4 \r\n", 3, true, "\t4 \r\n"},
      {"(missing)", "1", 0, true, "1"},
      {"(missing)", "0", 0, false, "(missing)"},
      {"junk", "1", 0, true, "1"},
      // A remote text that is not a number counts as -1 and is never recorded.
      {"-5", "junk", -5, true, "-5"},
      {"0", "junk", 0, false, "0"},
  };
  for (const Case& c : cases) {
    // Otherwise the version recorded by an earlier row would act as the local one in a "(missing)"
    // row.
    std::filesystem::remove(Persistent("sample.version"));
    if (std::string(c.local) != "(missing)") WriteLocal("sample.version", c.local);
    Serve(c.remote, kServed);
    auto store = MakeStore();
    // The request list grows from row to row, so only entries after this count belong to the
    // current one; DataWasAsked would also see the earlier ones.
    int before = server_.RequestCount();
    RunUpdate(*store);
    // Version stays at the number read locally, even in rows where the update was accepted: 3 in
    // the third row, although 4 is then on disk.
    EXPECT_EQ(store->Version(), c.local_version) << c.local;
    auto requests = server_.Requests();
    bool asked = std::any_of(requests.begin() + before, requests.end(), [](const std::string& r) {
      return r.rfind("/remote/sample.xml?", 0) == 0;
    });
    EXPECT_EQ(asked, c.asked) << c.local << " / " << c.remote;
    EXPECT_EQ(ReadLocal("sample.version"), c.version_after) << c.local << " / " << c.remote;
  }
}

TEST_F(XmlDataStoreTest, AnAcceptedUpdateIsCachedRecordedThenAnnounced) {
  WriteCache();
  Serve("2\n", kServed);
  auto store = MakeStore();
  ASSERT_TRUE(store->Load());
  EXPECT_EQ(*store->Data(), kCachedSample);
  // Filled inside the handler, because reading the files after RunUpdate would not show that they
  // were written before the raise.
  std::string data_when_raised, version_when_raised;
  engine::ScopedSubscription s = store->DataUpdated.Add([&](engine::Object*, const auto&) {
    data_when_raised = ReadLocal("sample.xml");
    version_when_raised = ReadLocal("sample.version");
  });
  // RunUpdate adds a handler of its own for the count; the one above runs on the same raise.
  EXPECT_EQ(RunUpdate(*store), 1);
  ASSERT_NE(store->Data(), nullptr);
  EXPECT_EQ(*store->Data(), kServedSample);
  // The cache holds the serialiser's own rendering, not the served text byte for byte.
  EXPECT_EQ(data_when_raised, engine::XmlSerializer::Serialize(kServedSample));
  EXPECT_NE(data_when_raised, kServed);
  EXPECT_EQ(version_when_raised, "2\n");

  // A fresh World reads an equal object from the cache, and asks for no data at version 2.
  world_.reset();
  // The new world gets the same folders, so the files are what carries over from the first one.
  engine::WorldSettings settings;
  settings.persistent_data_path = (DataFolder() / "persistent").string();
  settings.resources_path = (DataFolder() / "resources").string();
  world_ = std::make_unique<engine::World>(settings);
  MakeScene();
  auto fresh = MakeStore();
  ASSERT_TRUE(fresh->Load());
  EXPECT_EQ(*fresh->Data(), kServedSample);
  int before = server_.RequestCount();
  EXPECT_EQ(RunUpdate(*fresh), 0);
  EXPECT_EQ(server_.RequestCount(), before + 1) << "the version only";
}

// Nothing is recorded until the data verified, read and was cached, so the next start asks
// again.
TEST_F(XmlDataStoreTest, AFailedUpdateRecordsNothingAndIsFetchedAgain) {
  // A proper signature over a different text, so it is the match with the served data that fails.
  const std::string wrong = KeyPair::Publisher().SignDocument("something else");
  // Well-formed XML whose count cannot become an int: it passes verification and fails only in
  // ReadData.
  const std::string unreadable = "<StoreSample><count>many</count></StoreSample>";
  struct Case {
    const char* what;
    Answer data;
    std::string signature;
    const char* error;
  };
  // The first three cases reach OnDataReceived as a null request; the last one arrives with data
  // and is turned down by the parser. The first signs the empty body, so its failure comes from
  // the 404 and not from the signature.
  const Case cases[] = {
      {"data missing", {404, ""}, KeyPair::Publisher().SignDocument(""), "no verified data"},
      {"signature rejected", {200, kServed}, wrong, "no verified data"},
      {"data cut off by the time-out", {200, "", 0.0, true}, wrong, "no verified data"},
      {"signed data that does not read",
       {200, unreadable},
       KeyPair::Publisher().SignDocument(unreadable),
       "does not read"},
  };
  for (const Case& c : cases) {
    // Needed in each round, because the good update that ends a round leaves the second edition
    // and version 2 behind.
    WriteCache();
    const std::string cache_before = ReadLocal("sample.xml");
    server_.Set("/remote/sample.version", Answer{200, "2"});
    server_.Set("/remote/sample.xml", c.data);
    server_.Set("/remote/sample.sig", Answer{200, c.signature});
    auto store = MakeStore();
    ASSERT_TRUE(store->Load());
    // Cleared after Load, so the count of exactly one error covers the update alone.
    Logged().Clear();
    EXPECT_EQ(RunUpdate(*store), 0) << c.what;
    EXPECT_EQ(*store->Data(), kCachedSample) << c.what;
    EXPECT_EQ(ReadLocal("sample.xml"), cache_before) << c.what;
    EXPECT_EQ(ReadLocal("sample.version"), "1") << c.what;
    EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << c.what << "\n" << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.error)) << c.what;

    // The next start asks again, and a good answer is taken.
    Serve("2", kServed);
    // This store never calls Load, so its data can only come from the download. The version file
    // still says 1, and 2 > 1 asks again.
    auto next = MakeStore();
    EXPECT_EQ(RunUpdate(*next), 1) << c.what;
    EXPECT_EQ(*next->Data(), kServedSample) << c.what;
    EXPECT_EQ(ReadLocal("sample.version"), "2") << c.what;
  }
}

TEST_F(XmlDataStoreTest, LoadKeepsDataWhenTheFileDoesNotRead) {
  auto store = MakeStore();
  store->SetData(kCachedSample);
  EXPECT_FALSE(store->Load());
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "no cached data at"));
  // An empty file, a field of the wrong type, a foreign root element and cut-off XML. ReadData
  // deserializes into a temporary and moves it over only on success, which is why the cached
  // sample survives each of them.
  for (const char* bad : {"", "<StoreSample><count>x</count></StoreSample>", "<Other/>", "<a"}) {
    WriteLocal("sample.xml", bad);
    EXPECT_FALSE(store->Load()) << bad;
    EXPECT_EQ(*store->Data(), kCachedSample) << bad;
  }
  // Another path reads as well.
  WriteLocal("elsewhere.xml", kServed);
  EXPECT_TRUE(store->Load(Persistent("elsewhere.xml")));
  EXPECT_EQ(*store->Data(), kServedSample);
  // A cache that is absent or does not read is logged as information, so five failed loads leave
  // no error.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(XmlDataStoreTest, SaveReplacesTheFileWhole) {
  auto store = MakeStore();
  EXPECT_FALSE(store->Save()) << "nothing to save yet";
  store->SetData(kCachedSample);
  ASSERT_TRUE(store->Save());
  store->SetData(kServedSample);
  ASSERT_TRUE(store->Save()) << "an existing file is replaced";
  EXPECT_EQ(ReadLocal("sample.xml"), engine::XmlSerializer::Serialize(kServedSample));
  // A write that fails leaves the old file as it was.
  engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kWriteTemporary);
  // Memory now holds the first edition and the disk the second, so the last comparison shows
  // whether the failed write touched the file.
  store->SetData(kCachedSample);
  EXPECT_FALSE(store->Save());
  engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kNone);
  EXPECT_EQ(ReadLocal("sample.xml"), engine::XmlSerializer::Serialize(kServedSample));
}

// A built-in copy that does not read never replaces a cache with a default.
TEST_F(XmlDataStoreTest, LoadFromResources) {
  auto store = MakeStore();
  EXPECT_FALSE(store->LoadFromResources()) << "no resource";
  EXPECT_EQ(store->Data(), nullptr);

  WriteResource("sample", kServed);
  EXPECT_TRUE(store->LoadFromResources());
  EXPECT_EQ(*store->Data(), kServedSample);

  // With a cache present the default goes to memory only, so object and file differ afterwards.
  // Once the file is removed below, the same resource leads to a saved default.
  WriteResource("sample", "<StoreSample><count>x</count></StoreSample>");
  WriteCache();
  EXPECT_FALSE(store->LoadFromResources());
  EXPECT_EQ(*store->Data(), StoreSample{});
  EXPECT_EQ(ReadLocal("sample.xml"), engine::XmlSerializer::Serialize(kCachedSample));

  std::filesystem::remove(Persistent("sample.xml"));
  EXPECT_FALSE(store->LoadFromResources());
  EXPECT_EQ(ReadLocal("sample.xml"), engine::XmlSerializer::Serialize(StoreSample{}));
}

TEST_F(XmlDataStoreTest, AStoreGoneMidUpdateIsNotCalled) {
  Serve("5", kServed);
  server_.Set("/remote/sample.version", Answer{200, "5", 0.2});
  auto store = MakeStore();
  store->RequestUpdate();
  Step();
  // Destroys the cell that the callback's weak pointer refers to. Version 5 would beat the local
  // 0, so the absence of a data request shows that OnVersionReceived did not run.
  store.reset();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(DataWasAsked());
  EXPECT_EQ(ReadLocal("sample.version"), "(missing)");
}

}  // namespace
}  // namespace cindral
