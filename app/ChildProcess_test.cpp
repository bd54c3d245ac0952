#include "app/ChildProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/StringUtil.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;

class ChildProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / engine::Str("cindral-child-", ::getpid());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Read(const fs::path& file) const {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder_;
};

// The child's exit code comes back whether it is waited for or polled, and its output and
// errors both go to its log.
TEST_F(ChildProcessTest, TheExitCodeAndTheOutputOfTheChildComeBack) {
  ChildProcess child;
  std::string why;
  ASSERT_TRUE(child.Start({"/bin/sh", "-c", "echo out; echo err >&2; exit 3"}, folder_ / "a.log",
                          &why))
      << why;
  EXPECT_EQ(child.Wait(), 3);
  EXPECT_FALSE(child.Running());
  EXPECT_EQ(child.Poll(), 3);
  EXPECT_EQ(Read(folder_ / "a.log"), "out\nerr\n");

  ChildProcess slow;
  ASSERT_TRUE(slow.Start({"/bin/sh", "-c", "sleep 0.3"}, folder_ / "b.log", &why)) << why;
  EXPECT_EQ(slow.Poll(), std::nullopt);
  EXPECT_TRUE(slow.Running());
  std::optional<int> code;
  for (int k = 0; k < 100 && !code; ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    code = slow.Poll();
  }
  EXPECT_EQ(code, 0);
}

// A program that is not there does not start, and says so; one killed ends with -1.
TEST_F(ChildProcessTest, AProgramThatIsNotThereDoesNotStartAndAKilledOneEndsWithMinusOne) {
  ChildProcess missing;
  std::string why;
  EXPECT_FALSE(missing.Start({(folder_ / "no-such-program").string()}, folder_ / "c.log", &why));
  EXPECT_NE(why.find("no-such-program"), std::string::npos) << why;
  EXPECT_EQ(missing.Wait(), -1);

  ChildProcess killed;
  ASSERT_TRUE(killed.Start({"/bin/sh", "-c", "kill -9 $$"}, folder_ / "d.log", &why)) << why;
  EXPECT_EQ(killed.Wait(), -1);
}

}  // namespace
}  // namespace cindral::app
