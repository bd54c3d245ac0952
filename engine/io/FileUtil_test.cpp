/*
 * Exercises the file helpers against a real data folder: atomic replacement, injected failures,
 * listing, removal, keeping damaged files aside, and the two path checks, one on text alone and
 * one that follows symbolic links. Tests on the fixture build their files with the helpers or with
 * plain system calls, then compare folder contents, file contents and captured log messages. The
 * fail point is shared by the whole process, so the fixture resets it after each test. The data
 * folder starts out holding a "persistent" folder, which tests comparing a full listing either
 * remove first or expect to see.
 */
#include "engine/io/FileUtil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/FolderBounds.h"
#include "engine/base/StringUtil.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileUtilTest : public testing::EngineTest {
 protected:
  // The reset matters when a test stops early on a failed ASSERT: a fail point still set, above
  // all one held with kAlways, would make the writes of later tests in this process fail.
  void TearDown() override {
    FileUtil::SetFailPointForTests(FileUtil::FailPoint::kNone);
    EngineTest::TearDown();
  }
  std::string PathOf(const std::string& name) const { return (DataFolder() / name).string(); }
  // The EXPECT separates a file that is empty from one that could not be read, since both would
  // give back an empty string here.
  std::string Read(const std::string& name) const {
    std::string text;
    EXPECT_TRUE(FileUtil::ReadFile(PathOf(name), text)) << name;
    return text;
  }
  // Everything in the data folder, temporaries included.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    // Names beginning with a dot are listed too, so a forgotten temporary shows up. The iterator
    // gives no fixed order, hence the sort before comparing.
    for (const auto& e : fs::directory_iterator(DataFolder())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FileUtilTest, AtomicWriteReplacesTheWholeFile) {
  // With this folder gone, the final listing must be exactly save.xml; a temporary left by one of
  // the four writes would make it differ.
  fs::remove_all(DataFolder() / "persistent");
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("save.xml"), "a long first version of the file"));
  // Shorter than the first version on purpose: bytes written over the old ones in place would
  // leave the tail of the long text behind.
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("save.xml"), "short"));
  EXPECT_EQ(Read("save.xml"), "short");
  // The explicit length of 4 keeps the bytes after the NUL. Built from the bare literal, the
  // string would end after "a" and the test would no longer cover binary data.
  std::string binary("a\0b\xff", 4);
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("save.xml"), binary));
  EXPECT_EQ(Read("save.xml"), binary);
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("save.xml"), ""));
  EXPECT_EQ(Read("save.xml"), "");
  EXPECT_EQ(Entries(), std::vector<std::string>{"save.xml"});
}

TEST_F(FileUtilTest, InjectedFailuresKeepTheOldFileAndLeaveNoTemporary) {
  fs::remove_all(DataFolder() / "persistent");
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("save.xml"), "old"));
  for (auto point : {FileUtil::FailPoint::kWriteTemporary, FileUtil::FailPoint::kBeforeRename}) {
    SCOPED_TRACE(static_cast<int>(point));
    // Without this, the second round could pass on the message logged by the first.
    Logged().Clear();
    // The count defaults to 1, so the write below uses the failure up and the next round starts
    // fresh.
    FileUtil::SetFailPointForTests(point);
    EXPECT_FALSE(FileUtil::WriteFileAtomic(PathOf("save.xml"), "new"));
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, "the old file is kept"));
    EXPECT_EQ(Read("save.xml"), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.xml"});
  }
  // An injected failure is used up; the next write goes through.
  EXPECT_TRUE(FileUtil::WriteFileAtomic(PathOf("save.xml"), "new"));
  EXPECT_EQ(Read("save.xml"), "new");
}

TEST_F(FileUtilTest, FailPointCanHoldUntilReset) {
  // Two failing writes in a row show that the failure is not used up as a counted one would be.
  // The file never existed before, so it must still be absent afterwards.
  FileUtil::SetFailPointForTests(FileUtil::FailPoint::kBeforeRename, FileUtil::kAlways);
  EXPECT_FALSE(FileUtil::WriteFileAtomic(PathOf("a"), "1"));
  EXPECT_FALSE(FileUtil::WriteFileAtomic(PathOf("a"), "2"));
  EXPECT_FALSE(FileUtil::Exists(PathOf("a")));
  FileUtil::SetFailPointForTests(FileUtil::FailPoint::kNone);
  EXPECT_TRUE(FileUtil::WriteFileAtomic(PathOf("a"), "3"));
}

TEST_F(FileUtilTest, WriteIntoAMissingFolderOrOverAFolderFails) {
  EXPECT_FALSE(FileUtil::WriteFileAtomic(PathOf("missing/save.xml"), "x"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "missing/save.xml"));
  // "persistent" is a folder; it stays one, with nothing left beside it.
  EXPECT_FALSE(FileUtil::WriteFileAtomic(PathOf("persistent"), "x"));
  EXPECT_TRUE(fs::is_directory(DataFolder() / "persistent"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"persistent"});
}

// A write given a named pipe used to rename its temporary over it: what is there is no file of
// the game's, and stays as it was.
TEST_F(FileUtilTest, WriteOverANamedPipeIsRefusedAndThePipeStays) {
  // A real pipe with no process at the other end: a plain blocking open for reading would wait
  // here for ever, so the test finishing at all is part of the result.
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(FileUtil::WriteFileAtomic(PathOf("pipe"), "x"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                "it is a named pipe, not a regular file; it is left as it is"))
      << Logged().Dump();
  EXPECT_TRUE(fs::is_fifo(DataFolder() / "pipe"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"persistent", "pipe"}));
  // A value set beforehand shows that a refused read leaves the caller's string alone instead of
  // clearing it.
  std::string out = "kept";
  EXPECT_FALSE(FileUtil::ReadFile(PathOf("pipe"), out));
  EXPECT_EQ(out, "kept");
}

TEST_F(FileUtilTest, ReadFileFailsQuietlyOnMissingFilesAndFolders) {
  std::string out = "kept";
  EXPECT_FALSE(FileUtil::ReadFile(PathOf("nothing"), out));
  EXPECT_FALSE(FileUtil::ReadFile(PathOf("persistent"), out));
  EXPECT_EQ(out, "kept");
  // A missing file can be an ordinary case, so it is left to the caller to decide whether it is
  // worth a message.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(FileUtilTest, FoldersListingAndRemoval) {
  std::string folder = PathOf("a/b");
  ASSERT_TRUE(FileUtil::CreateDirectories(folder));
  EXPECT_TRUE(FileUtil::CreateDirectories(folder));  // already there
  // Created out of order and with mixed case, so that the listing has to sort the names and match
  // the extension whatever its case.
  for (const char* name : {"z.json", "a.JSON", "notes.txt"})
    ASSERT_TRUE(FileUtil::WriteFileAtomic(folder + "/" + name, "{}"));
  ASSERT_TRUE(FileUtil::CreateDirectories(folder + "/sub.json"));  // a folder is not a file
  EXPECT_EQ(FileUtil::ListFiles(folder, "json"), (std::vector<std::string>{"a.JSON", "z.json"}));
  EXPECT_EQ(FileUtil::ListFiles(folder, ".json"), FileUtil::ListFiles(folder, "json"));
  // No extension means no filter: notes.txt joins the two JSON files, while the folder sub.json is
  // still not counted.
  EXPECT_EQ(FileUtil::ListFiles(folder).size(), 3u);
  EXPECT_TRUE(FileUtil::ListFiles(PathOf("nowhere")).empty());
  // What is left out can be named: a folder or a pipe with the extension.
  ASSERT_EQ(::mkfifo((folder + "/pipe.json").c_str(), 0600), 0);
  std::vector<std::string> left_out;
  EXPECT_EQ(FileUtil::ListFiles(folder, "json", &left_out),
            (std::vector<std::string>{"a.JSON", "z.json"}));
  // The folder was made before the pipe, so this order comes from sorting and not from creation.
  EXPECT_EQ(left_out, (std::vector<std::string>{"pipe.json", "sub.json"}));
  EXPECT_TRUE(FileUtil::Remove(folder + "/pipe.json"));

  EXPECT_TRUE(FileUtil::Remove(folder + "/z.json"));
  EXPECT_FALSE(FileUtil::Exists(folder + "/z.json"));
  EXPECT_TRUE(FileUtil::Remove(folder + "/z.json"));  // already gone
  // a.JSON, notes.txt and sub.json are still inside; removal does not descend into a folder.
  EXPECT_FALSE(FileUtil::Remove(folder));             // not empty
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Cannot remove"));
}

TEST_F(FileUtilTest, CreateDirectoriesOverAFileFails) {
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("file"), "x"));
  // A parent on the way is a regular file, which cannot hold a folder.
  EXPECT_FALSE(FileUtil::CreateDirectories(PathOf("file/sub")));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Cannot create the folder"));
}

// The id of a process that has ended (and been reaped), as a killed game's would be.
pid_t EndedProcessId() {
  pid_t child = ::fork();
  // _exit skips the exit handlers and stream flushing the child copied from the test process, so
  // nothing buffered is printed twice. Waiting for the child then matters as well: until it is
  // reaped, its id still belongs to an existing process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FileUtilTest, StaleTemporariesOfEndedProcessesGoWhenTheFolderIsNextWritten) {
  fs::remove_all(DataFolder() / "persistent");
  pid_t ended = EndedProcessId();
  struct Case {
    std::string name;
    bool removed;
  };
  // A temporary's name is a dot, the target's name, ".tmp-", the process id, "-" and a number.
  // With an ended process 4321, ".Demo.save.tmp-4321-3" goes, while the same name without the
  // leading dot, without "-3", with "-x" for the number or with no id stays. A name that merely
  // resembles the pattern may be somebody's file.
  const Case cases[] = {
      {Str(".Demo.save.tmp-", ended, "-3"), true},
      {Str(".prefs.json.tmp-", ended, "-0"), true},
      {Str(".Demo.save.tmp-", ::getpid(), "-7"), false},   // ours: perhaps another thread's
      {Str(".Demo.save.tmp-", ::getppid(), "-1"), false},  // a running process's
      {Str("Demo.save.tmp-", ended, "-3"), false},          // not our naming
      {Str(".Demo.save.tmp-", ended), false},
      {Str(".Demo.save.tmp-", ended, "-x"), false},
      {".Demo.save.tmp--3", false},
  };
  // These writes go through the same cleaning, so an early entry may vanish while later ones are
  // being made. That is why existence is checked only after the last write.
  for (const Case& c : cases) ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf(c.name), "partial"));
  // The target has a name unrelated to the leftovers: cleaning covers the folder, not just
  // temporaries of the file being written.
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("Other.save"), "whole"));
  for (const Case& c : cases) {
    EXPECT_EQ(FileUtil::Exists(PathOf(c.name)), !c.removed) << c.name;
    if (c.removed) {
      EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, c.name)) << c.name;
    }
  }
  EXPECT_EQ(Read("Other.save"), "whole");
}

TEST_F(FileUtilTest, DamagedFilesAreKeptAsideUnderFreeNames) {
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("Slot.save"), "first"));
  EXPECT_EQ(FileUtil::KeepDamagedAside(PathOf("Slot.save")), PathOf("Slot.save.damaged"));
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PathOf("Slot.save"), "second"));
  // ".damaged" is taken by the first copy, so numbering starts at 2. The contents checked below
  // prove that neither copy replaced the other.
  EXPECT_EQ(FileUtil::KeepDamagedAside(PathOf("Slot.save")), PathOf("Slot.save.damaged.2"));
  EXPECT_EQ(Read("Slot.save.damaged"), "first");
  EXPECT_EQ(Read("Slot.save.damaged.2"), "second");
  EXPECT_FALSE(FileUtil::Exists(PathOf("Slot.save")));
  EXPECT_EQ(FileUtil::KeepDamagedAside(PathOf("Missing.save")), "");
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Missing.save"));
}

TEST(FileUtilPaths, SafeRelativePaths) {
  struct Case {
    const char* text;
    bool safe;
  };
  // Refusal goes by whole segments: "..name" is an ordinary name, while ".." between separators is
  // not. A leading, doubled or trailing separator makes an empty segment, which is how
  // "/etc/passwd", "a//b" and "a/" fail. Both kinds of slash count on every platform.
  const Case cases[] = {
      {"save.xml", true},     {"Levels/Attic/puzzle", true},
      {"a\\b", true},         {"name.with.dots", true},
      {"..name", true},       {"", false},
      {"/etc/passwd", false}, {"\\server\\share", false},
      {"C:/Windows", false},  {"..", false},
      {"a/../b", false},      {"a\\..\\b", false},
      {"a//b", false},        {"a/", false},
      {"./a", false},         {"a/./b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileUtil::IsSafeRelativePath(c.text), c.safe) << c.text;
  // The length of 3 carries the NUL into the check; as a C string this would be just "a".
  EXPECT_FALSE(FileUtil::IsSafeRelativePath(std::string("a\0b", 3)));
}

// A path safe as text can still lead out of its folder through a symbolic link.
TEST_F(FileUtilTest, APathInsideAFolderIsInsideWithItsLinksFollowed) {
  ASSERT_TRUE(FileUtil::CreateDirectories(PathOf("content/areas")));
  ASSERT_TRUE(FileUtil::CreateDirectories(PathOf("elsewhere")));
  fs::create_directory_symlink(PathOf("elsewhere"), PathOf("content/out"));
  fs::create_directory_symlink(PathOf("content/areas"), PathOf("content/in"));
  const std::string content = PathOf("content");
  struct Case {
    const char* path;
    bool inside;
  };
  // Garden.json is never created, so the answer must also hold for a path that does not exist yet.
  // "content/areas/../../elsewhere/x" climbs out by its dots, and "contents/x" shares the folder's
  // leading letters without lying in it, so comparing text prefixes would not do.
  const Case cases[] = {
      {"content/areas/Garden.json", true},
      {"content/in/Garden.json", true},
      {"content/out/Garden.json", false},
      {"content/areas/../../elsewhere/x", false},
      {"elsewhere/x", false},
      {"contents/x", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsInsideFolder(PathOf(c.path), content), c.inside) << c.path;
  // The folder itself reached through a link: what lies in it is inside.
  fs::create_directory_symlink(content, PathOf("alias"));
  EXPECT_TRUE(IsInsideFolder(PathOf("content/areas/x"), PathOf("alias")));
}

// A refusal names the link to mend: the first part below the folder that leads out of it, a
// link to a file as well as one to a folder.
TEST_F(FileUtilTest, WhatLeadsOutOfAFolderIsTheLinkOnTheWayNamed) {
  ASSERT_TRUE(FileUtil::CreateDirectories(PathOf("content/areas")));
  ASSERT_TRUE(FileUtil::CreateDirectories(PathOf("elsewhere")));
  std::ofstream(PathOf("elsewhere/x.json")) << "{}";
  fs::create_directory_symlink(PathOf("elsewhere"), PathOf("content/out"));
  fs::create_directory_symlink(PathOf("content/areas"), PathOf("content/in"));
  fs::create_symlink(PathOf("elsewhere/x.json"), PathOf("content/areas/x.json"));
  const std::string content = PathOf("content");
  // The message gives the link's resolved target, so the expected text is resolved too, in case
  // the data folder is itself reached through a link.
  const std::string elsewhere = fs::weakly_canonical(PathOf("elsewhere")).string();
  struct Case {
    const char* path;
    std::string says;  // empty: inside
  };
  // In "content/in/x.json" the link "in" stays inside and is passed over; the file link x.json
  // below it is the one named, spelled as the caller's path reaches it. For
  // "content/out/deeper/Garden.json" the target shown is that of "out", without the rest of the
  // path. A path that never enters the folder has no link to blame and gets the shorter wording.
  const Case cases[] = {
      {"content/areas/Garden.json", ""},
      {"content/in/Garden.json", ""},
      {"content/out/deeper/Garden.json", "the symbolic link '" + PathOf("content/out") +
                                             "' leads out of '" + content + "', to '" + elsewhere +
                                             "'"},
      {"content/in/x.json", "the symbolic link '" + PathOf("content/in/x.json") +
                                "' leads out of '" + content + "', to '" + elsewhere + "/x.json'"},
      {"elsewhere/x.json", "'" + PathOf("elsewhere/x.json") + "' lies outside '" + content + "'"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WhyOutsideFolder(PathOf(c.path), content), c.says) << c.path;
}

}  // namespace
}  // namespace engine
