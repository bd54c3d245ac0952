/*
 * Runs the file checks against real entries in a temporary folder: a text file, a pipe, links to
 * both, a socket and a device. The fixture builds the folder anew for each test and removes it
 * afterwards. The table test puts each path through all three functions, so that kind, reason and
 * read result must agree.
 */
#include "engine/base/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::path(::testing::TempDir()) / ("regular-file-" + std::to_string(::getpid()));
    // Clears what an aborted run may have left; mkfifo and create_symlink fail when the name
    // already exists.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The temporary stream closes at the end of the statement, so the text is on file before a
    // test reads it.
    std::ofstream(folder_ / "file.txt") << "text";
    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink(folder_ / "file.txt", folder_ / "link");
    fs::create_symlink(folder_ / "pipe", folder_ / "pipe-link");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string At(const char* name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

// Each kind of path as the readers see it: a pipe or a device is refused at once, never read
// (a pipe with no writer used to hold its reader for ever).
TEST_F(RegularFileTest, OnlyARegularFileIsReadAndEveryOtherKindIsNamed) {
  struct Case {
    std::string path;
    FileKind kind;
    const char* why;  // empty: read
  };
  const Case cases[] = {
      {At("file.txt"), FileKind::kRegular, ""},
      {At("link"), FileKind::kRegular, ""},
      {At("missing"), FileKind::kMissing, "it does not exist"},
      {"", FileKind::kMissing, "it does not exist"},
      {folder_.string(), FileKind::kFolder, "it is a folder, not a regular file"},
      {At("pipe"), FileKind::kNamedPipe, "it is a named pipe, not a regular file"},
      {At("pipe-link"), FileKind::kNamedPipe, "it is a named pipe, not a regular file"},
      {"/dev/null", FileKind::kDevice, "it is a device, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(KindOfFile(c.path), c.kind);
    EXPECT_EQ(NotARegularFile(c.path), c.why);
    // A marker value, to show that a refused read leaves out untouched.
    std::string out = "kept";
    std::string why;
    // An empty reason in the table doubles as the expectation that the read succeeds.
    EXPECT_EQ(ReadRegularFile(c.path, out, &why), *c.why == '\0');
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(out, *c.why == '\0' ? "text" : "kept");
  }
}

// kAllow excuses only a missing path; whatever exists there must still be a regular file.
TEST_F(RegularFileTest, AFileAboutToBeWrittenMayBeMissingButNotAnotherKind) {
  EXPECT_EQ(NotARegularFile(At("missing"), IfMissing::kAllow), "");
  EXPECT_EQ(NotARegularFile(At("file.txt"), IfMissing::kAllow), "");
  EXPECT_EQ(NotARegularFile(At("pipe"), IfMissing::kAllow),
            "it is a named pipe, not a regular file");
  EXPECT_EQ(NotARegularFile("/dev/null", IfMissing::kAllow), "it is a device, not a regular file");
  EXPECT_EQ(NotARegularFile(folder_.string(), IfMissing::kAllow),
            "it is a folder, not a regular file");
}

TEST_F(RegularFileTest, ASocketIsNamed) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = At("socket");
  // sun_path is a short fixed array, and the strict comparison leaves room for the terminating
  // null copied below.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // Binding alone creates the socket's entry in the folder; nothing has to listen on it.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(NotARegularFile(path), "it is a socket, not a regular file");
  ::close(fd);
}

}  // namespace
}  // namespace engine
