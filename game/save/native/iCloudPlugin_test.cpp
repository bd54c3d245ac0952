// The cloud plug-in against the container stand-in: listing, downloads, conflicts, uploads,
// updates of the local folder and deletions.
#include "game/save/native/iCloudPlugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/native/NativeAlert.h"
#include "engine/native/NativeApplication.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::FileUtil;
using engine::LogLevel;

// Fixture with the cloud signed in and the local save folder at hand. The helpers write files
// straight into either folder, past the plug-in, so a cloud file put there stands for another
// device's save and is known to the plug-in only once the listing has caught up.
class PluginTest : public testing::CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    local_ = engine::Application::PersistentDataPath();
    ASSERT_EQ(iCloud_IsAvailable(), 1);
  }

  // The ASSERT leaves only this helper when the write fails; the test body runs on with the
  // failure recorded. The same holds for PutLocal.
  void PutCloud(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(FileUtil::WriteFileAtomic(CloudFolder() + "/" + name, bytes));
  }
  void PutLocal(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(FileUtil::WriteFileAtomic(local_ + "/" + name, bytes));
  }
  std::string Local(const std::string& name) { return local_ + "/" + name; }

  // Lets the listing catch up, then steps until the plug-in has brought the local folder up to
  // date.
  bool Update() {
    // The step comes before the first try because an update against a stale listing could succeed
    // at once without the file just written.
    Step();
    return StepUntil([this] { return iCloud_UpdateDirectoryFromCloud(local_.c_str()); }, 20);
  }

  std::string local_;
};

// Walks one file through the three answers of the score query: all bits set before it is listed, 0
// while its download runs, and its real score 7 afterwards. Callers must therefore not read 0 as
// "no cloud copy".
TEST_F(PluginTest, ListedFilesCountOnlyOnceDownloaded) {
  engine::CloudDocuments::Current()->SetDownloadFrames(3);
  PutCloud("A.save", SaveBytes("A", 7));
  EXPECT_EQ(iCloud_GetProgressValue("A.save"), iCloudPlugin::kNoCloudCopy);  // not listed yet
  Step();
  EXPECT_EQ(iCloud_GetProgressValue("A.save"), 0u);  // listed, downloading
  // With the download still outstanding the update refuses, so the local folder is not judged
  // against a half-fetched cloud.
  EXPECT_FALSE(iCloud_UpdateDirectoryFromCloud(local_.c_str()));
  ASSERT_TRUE(Update());
  EXPECT_EQ(iCloud_GetProgressValue("A.save"), 7u);
  EXPECT_EQ(ScoreOfFile(Local("A.save")), 7u);
  EXPECT_EQ(iCloud_GetProgressValue("Other.save"), iCloudPlugin::kNoCloudCopy);
}

// The current version scores 600 and the conflicts 500 and 700. The winner is neither the current
// one nor the lowest, so 700 can only come from comparing all three, and no version may stay
// unresolved.
TEST_F(PluginTest, ConflictsKeepTheHighestScoreAndTheCurrentOnATie) {
  PutCloud("S.save", SaveBytes("S", 600));
  auto docs = engine::CloudDocuments::Current();
  docs->AddConflictVersion(CloudPath("S"), SaveBytes("S", 500));
  docs->AddConflictVersion(CloudPath("S"), SaveBytes("S", 700));
  ASSERT_TRUE(Update());
  EXPECT_EQ(iCloud_GetProgressValue("S.save"), 700u);
  EXPECT_TRUE(docs->UnresolvedConflictVersions(CloudPath("S")).empty());

  // Both copies score 700, so the score cannot tell which one won. The extra bytes at the end mark
  // the challenger, and the comparison of the whole file shows that it lost.
  docs->AddConflictVersion(CloudPath("S"), SaveBytes("S", 700, 0) + "tie");
  iCloudPlugin::Resolve(CloudPath("S"));
  std::string bytes;
  ASSERT_TRUE(FileUtil::ReadFile(CloudPath("S"), bytes));
  EXPECT_EQ(bytes, SaveBytes("S", 700));  // the current version stayed
}

// Covers the three outcomes of the comparison: 10 against 11 is refused and leaves the cloud file
// alone, 11 against 11 replaces it, and a higher score replaces it too. A tie goes to the local
// file, unlike in conflict resolution, where the cloud's current version stays.
TEST_F(PluginTest, UploadsReplaceUnlessTheCloudHasMoreProgress) {
  PutCloud("S.save", SaveBytes("S", 11));
  ASSERT_TRUE(Update());
  PutLocal("S.save", SaveBytes("S", 10));
  EXPECT_FALSE(iCloud_MoveFileToCloud(Local("S.save").c_str()));
  EXPECT_EQ(ScoreOfFile(CloudPath("S")), 11u);
  PutLocal("S.save", SaveBytes("S", 11));
  EXPECT_TRUE(iCloud_MoveFileToCloud(Local("S.save").c_str()));
  EXPECT_TRUE(Logged().Contains("iCloudPlugin Replacing existing file"));
  EXPECT_TRUE(FileUtil::Exists(Local("S.save")));  // a replaced copy stays local too
  // Header words compare unsigned: a saturated score beats every lower one.
  PutLocal("S.save", SaveBytes("S", 0, 42));
  // Read as a signed 32-bit number, 4200000000 would be -94967296 and lose to 11, so this upload
  // succeeds only with an unsigned comparison.
  EXPECT_TRUE(iCloud_MoveFileToCloud(Local("S.save").c_str()));
  EXPECT_EQ(ScoreOfFile(CloudPath("S")), 4200000000u);
}

// With no cloud copy to replace, the upload moves the file, so the local folder lacks it until the
// next update copies it back. Code that reads a save right after its first upload must allow for
// that gap.
TEST_F(PluginTest, AFirstUploadMovesTheFileAndTheUpdateBringsItBack) {
  PutLocal("New.save", SaveBytes("New", 1));
  EXPECT_TRUE(iCloud_MoveFileToCloud(Local("New.save").c_str()));
  EXPECT_FALSE(FileUtil::Exists(Local("New.save")));
  EXPECT_TRUE(FileUtil::Exists(CloudPath("New")));
  ASSERT_TRUE(Update());
  EXPECT_EQ(ScoreOfFile(Local("New.save")), 1u);
  // An upload of a missing file is reported as reached, with a warning.
  EXPECT_TRUE(iCloud_MoveFileToCloud(Local("Gone.save").c_str()));
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Source file does not exist"));
}

// A local file is deleted only if an earlier listing held it and the present one does not. Being
// absent from the cloud is not enough, since a save that was never uploaded looks the same.
TEST_F(PluginTest, OnlyFilesSeenInTheCloudAndGoneFromItAreDeletedLocally) {
  PutLocal("LocalOnly.save", SaveBytes("LocalOnly", 3));
  // An empty listing (a container not indexed yet) deletes nothing.
  ASSERT_TRUE(Update());
  EXPECT_TRUE(FileUtil::Exists(Local("LocalOnly.save")));

  PutCloud("Shared.save", SaveBytes("Shared", 2));
  // Other keeps the listing from becoming empty once Shared is gone; an empty listing deletes
  // nothing, and Shared would then stay.
  PutCloud("Other.save", SaveBytes("Other", 2));
  ASSERT_TRUE(Update());
  ASSERT_TRUE(FileUtil::Exists(Local("Shared.save")));
  // Another device deletes Shared.
  ASSERT_TRUE(FileUtil::Remove(CloudPath("Shared")));
  Step();
  ASSERT_TRUE(Update());
  EXPECT_FALSE(FileUtil::Exists(Local("Shared.save")));
  EXPECT_TRUE(FileUtil::Exists(Local("LocalOnly.save")));  // never in the cloud: kept
  EXPECT_TRUE(FileUtil::Exists(Local("Other.save")));
}

TEST_F(PluginTest, InvalidHeadersScoreZero) {
  std::string bytes = SaveBytes("Bad", 9);
  // Changing one byte of the version word voids the header, so the file scores 0 although its
  // score field still holds 9.
  bytes[0] = 3;  // version word
  PutCloud("Bad.save", bytes);
  PutCloud("Short.save", "abc");
  ASSERT_TRUE(Update());
  EXPECT_EQ(iCloud_GetProgressValue("Bad.save"), 0u);
  EXPECT_EQ(iCloud_GetProgressValue("Short.save"), 0u);
  // A damaged local copy is replaced by a valid cloud one, and kept beside it.
  PutCloud("Slot.save", SaveBytes("Slot", 4));
  // The unreadable local copy counts as 0 and loses to the cloud's 4. Its bytes survive under the
  // added ".damaged" suffix.
  PutLocal("Slot.save", "damaged");
  Step();
  ASSERT_TRUE(Update());
  EXPECT_EQ(ScoreOfFile(Local("Slot.save")), 4u);
  std::string kept;
  ASSERT_TRUE(FileUtil::ReadFile(Local("Slot.save.damaged"), kept));
  EXPECT_EQ(kept, "damaged");
}

TEST_F(PluginTest, DeleteRemovesTheCloudFile) {
  PutCloud("S.save", SaveBytes("S", 1));
  ASSERT_TRUE(Update());
  iCloud_DeleteFile("S.save");
  EXPECT_FALSE(FileUtil::Exists(CloudPath("S")));
  // Deleting a file that is already gone is only logged, so a repeated delete does no harm.
  iCloud_DeleteFile("S.save");
  EXPECT_TRUE(Logged().Contains("iCloudPlugin DeleteFile: File does not exist"));
}

// Signing out and in again takes effect when the foreground notification arrives, so each account
// change is followed by one before availability is asked.
TEST_F(PluginTest, AccountChangesAreFollowedOnForeground) {
  engine::CloudDocuments::Current()->SetAccountFolder("");
  engine::NativeApplication::PostWillEnterForeground();
  EXPECT_EQ(iCloud_IsAvailable(), 0);
  SignIn();
  engine::NativeApplication::PostWillEnterForeground();
  EXPECT_EQ(iCloud_IsAvailable(), 1);
}

// Runs uploads on a second thread against steps, queries and updates on this one. B moves away on
// its first upload and comes back with an update, so later rounds meet it both present and
// missing, and it must end up in the cloud with its score of 5.
TEST_F(PluginTest, UploadsFromAnotherThreadMeetListingUpdates) {
  PutCloud("A.save", SaveBytes("A", 1));
  PutLocal("B.save", SaveBytes("B", 5));
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < 200; ++i) iCloud_MoveFileToCloud(Local("B.save").c_str());
    done = true;
  });
  while (!done) {
    Step();
    iCloud_GetProgressValue("A.save");
    iCloud_UpdateDirectoryFromCloud(local_.c_str());
  }
  // The join must come before the last checks: it ends the uploads and keeps the thread from being
  // destroyed while joinable, which would terminate the program.
  writer.join();
  EXPECT_TRUE(Update());
  EXPECT_EQ(ScoreOfFile(CloudPath("B")), 5u);
}

TEST_F(PluginTest, TheAlertAnswersByMessage) {
  iCloud_DisplayAlertBox("T", "M", "Yes", "No", "Obj", "Method");
  const engine::NativeAlert::Alert* alert = engine::NativeAlert::Current();
  ASSERT_NE(alert, nullptr);
  ASSERT_EQ(alert->actions.size(), 2u);
  EXPECT_EQ(alert->actions[0].title, "Yes");
  EXPECT_EQ(alert->actions[1].title, "No");
  // Index 0 is the yes button, and its answer travels as the text "true" to the object and method
  // named in the call.
  EXPECT_TRUE(engine::NativeAlert::Press(0));
  EXPECT_TRUE(Logged().Contains("SendMessage: Obj, Method, true"));
}

}  // namespace
}  // namespace cindral
