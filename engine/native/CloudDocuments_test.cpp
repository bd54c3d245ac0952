// The cloud container stand-in: listing, download states, versions, and the message bridge.
#include "engine/native/CloudDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/FileUtil.h"
#include "engine/native/CloudMetadataQuery.h"
#include "engine/native/NativeAlert.h"
#include "engine/native/NativeMessageBridge.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// The pattern has to cover the whole name, so "Slot.save.tmp" fails against "*.save" although it
// contains the suffix. A star may stand for nothing, which is why ".save" matches, while a
// question mark takes exactly one character: "a?c" accepts "abc" and refuses "ac".
TEST(CloudDocumentsPattern, GlobsLikeTheListingPredicate) {
  struct Case {
    const char* name;
    const char* pattern;
    bool ignore_case;
    bool match;
  } cases[] = {
      {"Slot.save", "*.save", false, true},  {"Slot.SAVE", "*.save", true, true},
      {"Slot.SAVE", "*.save", false, false}, {"Slot.save.tmp", "*.save", true, false},
      {".save", "*.save", true, true},       {"a.b.save", "*.save", true, true},
      {"abc", "a?c", false, true},           {"ac", "a?c", false, false},
      {"anything", "*", false, true},        {"x.sav", "*.save", true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CloudDocuments::MatchesPattern(c.name, c.pattern, c.ignore_case), c.match)
        << c.name << " " << c.pattern;
}

// Gives each test a signed-in container: the account folder lies inside the test's data folder,
// and folder_ is the Documents directory that the listings and queries look at.
class CloudDocumentsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    docs_ = CloudDocuments::Current();
    account_ = (DataFolder() / "account").string();
    // The account has to be set first, because the container path is empty while signed out and
    // folder_ would then be a relative path.
    docs_->SetAccountFolder(account_);
    folder_ = (std::filesystem::path(docs_->UbiquityContainerPath()) / "Documents").string();
    FileUtil::CreateDirectories(folder_);
  }
  // A file written straight to this path, without SetUbiquitous, counts as another device's and
  // starts out as not downloaded.
  std::string InCloud(const std::string& name) { return folder_ + "/" + name; }

  std::shared_ptr<CloudDocuments> docs_;
  std::string account_;
  std::string folder_;
};

TEST_F(CloudDocumentsTest, SignedOutMeansNoContainer) {
  docs_->SetAccountFolder("");
  EXPECT_EQ(docs_->UbiquityContainerPath(), "");
  EXPECT_FALSE(docs_->StartDownloading(InCloud("a.save"), nullptr));
}

TEST_F(CloudDocumentsTest, OtherDevicesFilesDownloadBeforeTheyAreCurrent) {
  ASSERT_TRUE(FileUtil::WriteFileAtomic(InCloud("other.save"), "from elsewhere"));
  // With two frames per download, the first Step after StartDownloading still shows kDownloading
  // and the second shows kCurrent.
  docs_->SetDownloadFrames(2);
  CloudMetadataQuery query(docs_, folder_, "*.save");
  int gathered = 0, updated = 0;
  query.GatheringFinished.Add([&](Object*, const EventArgs&) { ++gathered; });
  query.Updated.Add([&](Object*, const EventArgs&) { ++updated; });
  query.Start();
  Step();
  ASSERT_EQ(gathered, 1);
  ASSERT_EQ(query.ResultCount(), 1u);
  EXPECT_EQ(query.Results()[0].status, CloudDownloadStatus::kNotDownloaded);
  ASSERT_TRUE(docs_->StartDownloading(InCloud("other.save"), nullptr));
  Step();
  EXPECT_EQ(query.Results()[0].status, CloudDownloadStatus::kDownloading);
  Step();
  EXPECT_EQ(query.Results()[0].status, CloudDownloadStatus::kCurrent);
  // Two updates: not downloaded to downloading, then downloading to current. The first listing
  // raised GatheringFinished instead and is not counted here.
  EXPECT_EQ(updated, 2);

  // Written here: current at once. Written by another device: to be downloaded again.
  std::string local = (DataFolder() / "mine.save").string();
  ASSERT_TRUE(FileUtil::WriteFileAtomic(local, "mine"));
  // The file is moved into the container, not copied, so the local path is gone afterwards.
  ASSERT_TRUE(docs_->SetUbiquitous(local, InCloud("mine.save"), nullptr));
  EXPECT_FALSE(FileUtil::Exists(local));
  ASSERT_TRUE(FileUtil::WriteFileAtomic(InCloud("other.save"), "changed elsewhere"));
  Step();
  // The new file is listed ahead of other.save, and the indexes below rely on that order.
  ASSERT_EQ(query.ResultCount(), 2u);
  EXPECT_EQ(query.Results()[0].status, CloudDownloadStatus::kCurrent);  // mine.save
  EXPECT_EQ(query.Results()[1].status, CloudDownloadStatus::kNotDownloaded);
  query.Stop();
}

TEST_F(CloudDocumentsTest, ConflictVersionsReplaceResolveAndGo) {
  std::string item = InCloud("slot.save");
  ASSERT_TRUE(FileUtil::WriteFileAtomic(item, "current"));
  docs_->AddConflictVersion(item, "first");
  CloudFileVersion second = docs_->AddConflictVersion(item, "second");
  ASSERT_EQ(docs_->UnresolvedConflictVersions(item).size(), 2u);
  EXPECT_TRUE(docs_->CurrentVersion(item).is_current);
  // Replacing writes the version's bytes over the item but settles no conflict: both versions stay
  // unresolved, so resolving one of them below leaves one.
  ASSERT_TRUE(docs_->ReplaceItemWithVersion(second, item, nullptr));
  std::string bytes;
  ASSERT_TRUE(FileUtil::ReadFile(item, bytes));
  EXPECT_EQ(bytes, "second");
  docs_->SetResolved(docs_->UnresolvedConflictVersions(item)[0]);
  EXPECT_EQ(docs_->UnresolvedConflictVersions(item).size(), 1u);
  ASSERT_TRUE(docs_->RemoveOtherVersions(item, nullptr));
  EXPECT_TRUE(docs_->UnresolvedConflictVersions(item).empty());
  // Versions live beside the documents, never in the listing.
  EXPECT_EQ(docs_->List(folder_, "*").size(), 1u);
}

// Collects the texts it is sent. RegisterType binds OnAnswer under its name, which is what lets
// the bridge reach it from a string.
class Receiver : public Behaviour {
 public:
  std::vector<std::string> answers;
  void OnAnswer(std::string text) { answers.push_back(text); }
  static void RegisterType(TypeBuilder<Receiver>& t) {
    t.Base<Behaviour>().Message("OnAnswer", &Receiver::OnAnswer);
  }
};

TEST_F(CloudDocumentsTest, NativeAnswersReachNamedObjectsOnTheNextFrame) {
  TypeRegistry::Global().Register<Receiver>("NativeTestReceiver");
  MakeScene();
  auto* receiver = GameObject::Create("Controller")->AddComponent<Receiver>();
  NativeAlert::Alert alert;
  alert.title = "Title";
  alert.actions.push_back(
      {"Yes", [] { NativeMessageBridge::SendMessage("Controller", "OnAnswer", "true"); }});
  alert.actions.push_back(
      {"No", [] { NativeMessageBridge::SendMessage("Controller", "OnAnswer", "false"); }});
  ASSERT_TRUE(NativeAlert::Present(alert));
  EXPECT_FALSE(NativeAlert::Present(alert));
  ASSERT_TRUE(NativeAlert::Press("No"));
  EXPECT_FALSE(NativeAlert::IsShowing());
  // Press ran the handler at once, but the handler only queued a message, so nothing arrives until
  // the frame ends.
  EXPECT_TRUE(receiver->answers.empty());
  Step();
  EXPECT_EQ(receiver->answers, std::vector<std::string>{"false"});

  // A message for a missing object is dropped with an error naming that object, not kept for a
  // later frame, hence the pending count of 0.
  NativeMessageBridge::SendMessage("Nobody", "OnAnswer", "true");
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Nobody"));
  EXPECT_EQ(NativeMessageBridge::PendingCount(), 0);
}

}  // namespace
}  // namespace engine
